#pragma once
// Stored files that cannot be used, made on purpose: what a save path can hold that the
// game cannot read (a file it may not open, a folder, a FIFO, a moment with no file
// descriptors left) or cannot decode (damaged bytes, bytes cut short, a file written with
// another key). A Snapshot of a path tells whether it was left exactly as it was.
//
// Tests run as root on some machines; root opens any file, so a denied permission cannot
// be made there: SkipReason names that case.
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <system_error>
#include <vector>

namespace readfaults {

using Bytes = std::vector<std::uint8_t>;

enum class Fault {
    PermissionDenied,  // a good file that may not be opened
    Directory,         // a folder where the file should be
    Fifo,              // a named pipe where the file should be (opening it could block)
    NoDescriptors,     // a good file, read while no descriptor can be opened (see DescriptorLimit)
    DamagedBytes,      // bytes that are no stored value
    CutShort,          // a good file without its last bytes
    WrongKey,          // a good value scrambled with another key
};

inline const char* Name(Fault f) {
    switch (f) {
        case Fault::PermissionDenied: return "permission denied";
        case Fault::Directory: return "a folder at the path";
        case Fault::Fifo: return "a FIFO at the path";
        case Fault::NoDescriptors: return "no descriptors left";
        case Fault::DamagedBytes: return "damaged bytes";
        case Fault::CutShort: return "cut short";
        case Fault::WrongKey: return "another key";
    }
    return "?";
}

// The file is there but cannot be read (as opposed to read but not decoded).
inline bool IsUnreadable(Fault f) {
    return f == Fault::PermissionDenied || f == Fault::Directory || f == Fault::Fifo || f == Fault::NoDescriptors;
}

// The sanitizers' own checks open descriptors (a pipe to probe memory) in the middle of the
// code under test; with none left they report errors that are not there.
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_UNDEFINED__)
#define NEMBRA_READFAULTS_SANITIZED 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(undefined_behavior_sanitizer)
#define NEMBRA_READFAULTS_SANITIZED 1
#endif
#endif

// Why running out of descriptors cannot be made here; empty when it can.
inline std::string NoDescriptorsSkipReason() {
#ifdef NEMBRA_READFAULTS_SANITIZED
    return "built with the sanitizers, whose checks need descriptors of their own";
#else
    return "";
#endif
}

// Why the fault cannot be made here; empty when it can.
inline std::string SkipReason(Fault f) {
    if (f == Fault::PermissionDenied && ::geteuid() == 0)
        return "running as root, which opens any file: a denied permission cannot be made";
    if (f == Fault::NoDescriptors) return NoDescriptorsSkipReason();
    return "";
}

inline Bytes ReadAll(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), {});
}

inline void WriteAll(const std::filesystem::path& file, const Bytes& bytes) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

// Puts the fault at `file`. good: the bytes of a good stored file; otherKey: the same
// value as stored with another key.
inline void Make(Fault f, const std::filesystem::path& file, const Bytes& good, const Bytes& otherKey) {
    std::error_code ec;
    std::filesystem::create_directories(file.parent_path(), ec);
    std::filesystem::remove_all(file, ec);
    switch (f) {
        case Fault::PermissionDenied:
            WriteAll(file, good);
            ::chmod(file.c_str(), 0);
            break;
        case Fault::Directory:
            std::filesystem::create_directory(file);
            WriteAll(file / "inside", {1, 2, 3});
            break;
        case Fault::Fifo: ::mkfifo(file.c_str(), 0644); break;
        case Fault::NoDescriptors: WriteAll(file, good); break;
        case Fault::DamagedBytes: WriteAll(file, {0x1F, 0x8B, 0x08, 0x00, 0x13, 0x37, 0x00}); break;
        case Fault::CutShort:
            WriteAll(file, Bytes(good.begin(), good.end() - std::min<std::size_t>(4, good.size())));
            break;
        case Fault::WrongKey: WriteAll(file, otherKey); break;
    }
}

// Gives the permissions back so that the folder can be removed.
inline void Undo(Fault f, const std::filesystem::path& file) {
    if (f == Fault::PermissionDenied) ::chmod(file.c_str(), 0644);
}

// While it lives no new file descriptor can be opened (open fails with EMFILE).
class DescriptorLimit {
public:
    DescriptorLimit() {
        ::getrlimit(RLIMIT_NOFILE, &saved_);
        const int lowestFree = ::dup(0);
        if (lowestFree >= 0) ::close(lowestFree);
        rlimit low = saved_;
        low.rlim_cur = lowestFree >= 0 ? static_cast<rlim_t>(lowestFree) : 0;
        ::setrlimit(RLIMIT_NOFILE, &low);
    }
    ~DescriptorLimit() { ::setrlimit(RLIMIT_NOFILE, &saved_); }
    DescriptorLimit(const DescriptorLimit&) = delete;
    DescriptorLimit& operator=(const DescriptorLimit&) = delete;

private:
    rlimit saved_{};
};

// What is at a path: its kind, mode, inode and bytes.
struct Snapshot {
    bool exists = false;
    mode_t mode = 0;
    ino_t inode = 0;
    Bytes bytes;
    bool operator==(const Snapshot&) const = default;

    static Snapshot Of(const std::filesystem::path& file) {
        Snapshot s;
        struct stat info {};
        if (::lstat(file.c_str(), &info) != 0) return s;
        s.exists = true;
        s.mode = info.st_mode;
        s.inode = info.st_ino;
        if (S_ISREG(info.st_mode)) {
            // Read by descriptor with the permissions lifted for the moment, so that a
            // denied file can be compared too.
            ::chmod(file.c_str(), info.st_mode | S_IRUSR);
            s.bytes = ReadAll(file);
            ::chmod(file.c_str(), info.st_mode & 07777);
        }
        return s;
    }
};

}  // namespace readfaults
