#pragma once
// Keeps one running game per data folder. Acquire creates the folder when needed and holds
// an exclusive lock (flock) on "<folder>/nembra.lock" until the lock is released or
// destroyed, or the process ends (the system drops it even after a crash). A second
// instance on the same folder finds it held: Acquire answers Held and the caller says so
// and stops, so that two games never write the same stored values over each other.
//
// Where the lock cannot be taken at all (no folder can be made, a file system without
// locks) Acquire answers Unavailable with the reason: the caller goes on, since nothing
// then tells that another instance runs.
#include <filesystem>
#include <string>

namespace ZelkoraAddOns {

class DataFolderLock {
public:
    static constexpr const char* kFileName = "nembra.lock";

    enum class Result {
        Acquired,     // this instance holds the folder
        Held,         // another instance holds it
        Unavailable,  // no lock can be taken here (see Reason)
    };

    DataFolderLock() = default;
    ~DataFolderLock();
    DataFolderLock(const DataFolderLock&) = delete;
    DataFolderLock& operator=(const DataFolderLock&) = delete;

    Result Acquire(const std::filesystem::path& folder);
    void Release();
    bool Holds() const { return fd_ >= 0; }
    // Why the last Acquire did not succeed.
    const std::string& Reason() const { return reason_; }

private:
    int fd_ = -1;
    std::string reason_;
};

}  // namespace ZelkoraAddOns
