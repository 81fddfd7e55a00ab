#pragma once
// The memory reading the memory label shows: the device's total memory and the memory in
// use, both in kilobytes. On Linux the total is MemTotal of /proc/meminfo and the use is
// the process's own resident size (VmRSS of /proc/self/status); a file that cannot be read
// or lacks its line gives 0 for that figure.
#include <cstdint>
#include <filesystem>

namespace ProjectNembra {

struct MemoryInfo {
    int64_t totalSize = 0;  // kilobytes
    int64_t usedSize = 0;   // kilobytes
};

class MemoryQuery {
public:
    virtual ~MemoryQuery() = default;
    virtual MemoryInfo Read() = 0;
};

class ProcMemoryQuery : public MemoryQuery {
public:
    ProcMemoryQuery(std::filesystem::path meminfo = "/proc/meminfo", std::filesystem::path status = "/proc/self/status")
        : meminfo_(std::move(meminfo)), status_(std::move(status)) {}
    MemoryInfo Read() override;

    // The kilobytes on the line "<key>: <n> kB" of a /proc file; 0 when absent or unreadable.
    static int64_t ReadKilobytes(const std::filesystem::path& file, const char* key);

private:
    std::filesystem::path meminfo_;
    std::filesystem::path status_;
};

}  // namespace ProjectNembra
