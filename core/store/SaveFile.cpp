/*
 * Turns a payload into file bytes and back, and moves those bytes to and from disk. On the way out
 * Pack compresses and then scrambles, and WriteBytes puts the result in place; on the way in
 * ReadBytes collects the file and Unpack reverses the two steps in the opposite order. Each step
 * throws SaveFileError itself, so the fault kind is settled where the problem is found. The only
 * state that outlives a call is the atomic counter behind the temporary file names.
 */
#include "core/store/SaveFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <zlib.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstring>
#include <string>

#include "engine/platform/Log.h"

namespace ZelkoraAddOns {
namespace fs = std::filesystem;
using engine::Log;

namespace {

// The code comes in as a parameter and is not read from errno here, because WriteBytes also
// reports the code that Close saved.
[[noreturn]] void ThrowIo(const std::string& what, const fs::path& path, int error) {
    throw SaveFileError(SaveFileFault::Io, Log::Join(what, " ", path.string(), ": ", std::strerror(error)));
}

[[noreturn]] void ThrowDamaged(const std::string& what) { throw SaveFileError(SaveFileFault::Damaged, what); }

// Closes a descriptor when it goes out of scope, unless it was closed by hand.
class FileHandle {
public:
    explicit FileHandle(int fd) : fd_(fd) {}
    // A handle is the single owner of its descriptor; a copy would close the same number twice.
    FileHandle(const FileHandle&) = delete;
    FileHandle& operator=(const FileHandle&) = delete;
    ~FileHandle() {
        if (fd_ >= 0) ::close(fd_);
    }
    int Get() const { return fd_; }
    // Returns 0 or the errno of close.
    int Close() {
        const int fd = fd_;
        // Cleared before the close, and even when it fails, so the destructor cannot close a
        // number that another open may have been given meanwhile.
        fd_ = -1;
        return ::close(fd) == 0 ? 0 : errno;
    }

private:
    int fd_;
};

// write may take fewer bytes than offered, so the loop carries on from the count done; a signal
// that interrupts it before any byte is taken just repeats the call.
void WriteAll(int fd, std::span<const std::uint8_t> bytes, const fs::path& path) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0) {
            if (errno == EINTR) continue;
            ThrowIo("cannot write", path, errno);
        }
        done += static_cast<std::size_t>(n);
    }
}

// Makes a finished rename durable. A folder that cannot be synced still holds the new file.
void SyncFolder(const fs::path& folder) {
    // A bare file name has an empty parent path, which means the current folder.
    const int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

}  // namespace

// Each decimal digit beyond the third multiplies the stride by ten: 999 bytes give 1, 1000 give
// 10, and 25000 give 100 (rest goes 25, 2, 0). From 1000 bytes up, between 100 and 1000 bytes are
// touched whatever the size.
std::size_t SaveFile::Stride(std::size_t n) {
    if (n < 1000) return 1;
    std::size_t stride = 1;
    for (std::size_t rest = n / 1000; rest > 0; rest /= 10) stride *= 10;
    return stride;
}

std::array<std::uint8_t, 4> SaveFile::KeyBytes(std::string_view key) {
    // Must come first: the length minus one would wrap round for an empty key and index far
    // outside it.
    if (key.empty()) throw SaveFileError(SaveFileFault::Refused, "the key is empty");
    // A key of 9 characters gives p = 2 and the indexes 2, 4, 6 and 8. Below 5 characters p is 0
    // and all four bytes are the first character. 4p never passes the last index.
    const std::size_t p = (key.size() - 1) / 4;
    return {static_cast<std::uint8_t>(key[p]), static_cast<std::uint8_t>(key[2 * p]),
            static_cast<std::uint8_t>(key[3 * p]), static_cast<std::uint8_t>(key[4 * p])};
}

// XOR undoes itself, and the positions depend on the length alone, so the second call restores the
// bytes only if the length has not changed in between.
void SaveFile::Scramble(std::span<std::uint8_t> bytes, std::string_view key) {
    const auto k = KeyBytes(key);
    const std::size_t stride = Stride(bytes.size());
    std::size_t turn = 0;
    // turn counts touched bytes, not positions, so the four key bytes rotate evenly at any stride.
    for (std::size_t i = 0; i < bytes.size(); i += stride) bytes[i] ^= k[turn++ & 3];
}

SaveFile::Bytes SaveFile::Compress(std::span<const std::uint8_t> payload) {
    // Checked before the casts below, which narrow the sizes to zlib's uInt.
    if (payload.size() > kMaxPayloadBytes) {
        throw SaveFileError(SaveFileFault::Refused, Log::Join("a payload of ", payload.size(), " bytes is too large"));
    }
    z_stream zs{};
    // 15 is the largest window; adding 16 selects the gzip wrapper in place of the zlib one.
    if (deflateInit2(&zs, Z_DEFAULT_COMPRESSION, Z_DEFLATED, 15 + 16, 8, Z_DEFAULT_STRATEGY) != Z_OK) {
        throw SaveFileError(SaveFileFault::Io, "cannot start the compressor");
    }
    // The bound covers deflate's worst case; the margin covers the gzip header and trailer.
    Bytes out(deflateBound(&zs, static_cast<uLong>(payload.size())) + 32);
    zs.next_in = const_cast<Bytef*>(payload.data());
    zs.avail_in = static_cast<uInt>(payload.size());
    zs.next_out = out.data();
    zs.avail_out = static_cast<uInt>(out.size());
    // All the input and enough room are there at once, so a single call must reach the end of the
    // stream; any other result is a failure.
    const int rc = deflate(&zs, Z_FINISH);
    const std::size_t produced = zs.total_out;
    deflateEnd(&zs);
    if (rc != Z_STREAM_END) throw SaveFileError(SaveFileFault::Io, Log::Join("compression failed (", rc, ")"));
    out.resize(produced);
    return out;
}

SaveFile::Bytes SaveFile::Decompress(std::span<const std::uint8_t> data) {
    if (data.empty()) ThrowDamaged("the file is empty");
    z_stream zs{};
    if (inflateInit2(&zs, 15 + 16) != Z_OK) throw SaveFileError(SaveFileFault::Io, "cannot start the decompressor");
    zs.next_in = const_cast<Bytef*>(data.data());
    zs.avail_in = static_cast<uInt>(std::min<std::size_t>(data.size(), kMaxFileBytes));
    Bytes out;
    std::string failure;
    for (;;) {
        const std::size_t produced = zs.total_out;
        // The buffer starts at 256 bytes and doubles (512, 1024, ...), up to one byte past the
        // payload limit. If that is full and the stream has not ended, want no longer exceeds
        // produced and the payload is refused.
        const std::size_t want = std::min(produced + std::max<std::size_t>(256, produced), kMaxPayloadBytes + 1);
        if (want <= produced) {
            failure = "the payload is larger than the limit";
            break;
        }
        out.resize(want);
        // Set again on each turn, since resize may have moved the buffer.
        zs.next_out = out.data() + produced;
        zs.avail_out = static_cast<uInt>(want - produced);
        const int rc = inflate(&zs, Z_NO_FLUSH);
        // zlib reports the end only after the gzip checksum and length have matched.
        if (rc == Z_STREAM_END) break;
        // Z_BUF_ERROR only means that no progress was possible. With the output full, the next
        // turn offers more room.
        if (rc == Z_OK || rc == Z_BUF_ERROR) {
            // Input used up while there was still room for output: the member is cut short.
            if (zs.avail_in == 0 && zs.avail_out > 0) {
                failure = "the gzip data is cut short";
                break;
            }
            continue;
        }
        failure = std::string("bad gzip data: ") + (zs.msg ? zs.msg : "zlib error " + std::to_string(rc));
        break;
    }
    const std::size_t produced = zs.total_out;
    // Each break leads here, so the inflate state is released before a failure is thrown.
    inflateEnd(&zs);
    if (!failure.empty()) ThrowDamaged(failure);
    out.resize(produced);
    return out;
}

SaveFile::Bytes SaveFile::Pack(std::span<const std::uint8_t> payload, std::string_view key) {
    KeyBytes(key);  // refuse an empty key before any work
    Bytes bytes = Compress(payload);
    Scramble(bytes, key);
    return bytes;
}

// Takes the bytes by value so that they can be unscrambled in place. The key is not checked
// separately: a wrong one normally shows up as Damaged, when inflate meets bytes that are not
// valid gzip.
SaveFile::Bytes SaveFile::Unpack(Bytes fileBytes, std::string_view key) {
    Scramble(fileBytes, key);
    return Decompress(fileBytes);
}

void SaveFile::WriteBytes(const fs::path& path, std::span<const std::uint8_t> bytes) {
    // The temporary file is this writer's own: created new (never opened over another
    // writer's), named after the process and a counter.
    static std::atomic<unsigned> counter{0};
    fs::path temp;
    int fd = -1;
    // A name already taken, perhaps left by an earlier process with the same id, leads to another
    // try with the next counter value. Any other error, or the 101st clash, ends the loop.
    for (int tries = 0; fd < 0; ++tries) {
        temp = path;
        temp += Log::Join(".", ::getpid(), "-", counter.fetch_add(1), ".tmp");
        fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0644);
        if (fd < 0 && (errno != EEXIST || tries >= 100)) ThrowIo("cannot create", temp, errno);
    }
    FileHandle file(fd);
    try {
        WriteAll(file.Get(), bytes, temp);
        // Flushed before the rename; otherwise a crash could leave the final name on content that
        // never reached the disk.
        if (::fsync(file.Get()) != 0) ThrowIo("cannot flush", temp, errno);
        // Closed by hand, because an error from close would be lost in the destructor.
        if (const int error = file.Close(); error != 0) ThrowIo("cannot close", temp, error);
        if (::rename(temp.c_str(), path.c_str()) != 0) ThrowIo("cannot replace", path, errno);
    } catch (...) {
        ::unlink(temp.c_str());
        throw;
    }
    // Outside the try block: the new file is already in place and no temporary file is left to
    // remove.
    SyncFolder(path.parent_path());
}

SaveFile::Bytes SaveFile::ReadBytes(const fs::path& path) {
    // Non-blocking, so that a FIFO or a device at the path cannot hold the game up; only a
    // regular file is read.
    FileHandle file(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (file.Get() < 0) {
        // No such file, or a part of the path is no folder: either way nothing is stored there.
        if (errno == ENOENT || errno == ENOTDIR)
            throw SaveFileError(SaveFileFault::Missing, Log::Join("no file at ", path.string()));
        ThrowIo("cannot open", path, errno);
    }
    struct stat info {};
    if (::fstat(file.Get(), &info) != 0) ThrowIo("cannot inspect", path, errno);
    if (!S_ISREG(info.st_mode)) {
        throw SaveFileError(SaveFileFault::Io, Log::Join(path.string(), " is not a regular file"));
    }
    Bytes bytes;
    // The reported size is only a hint for the allocation, clamped to 0 and the file limit; the
    // loop reads to the real end even if the file changes size.
    bytes.reserve(static_cast<std::size_t>(std::max<off_t>(0, std::min<off_t>(info.st_size, kMaxFileBytes))));
    std::uint8_t chunk[4096];
    for (;;) {
        const ssize_t n = ::read(file.Get(), chunk, sizeof chunk);
        if (n < 0) {
            if (errno == EINTR) continue;
            ThrowIo("cannot read", path, errno);
        }
        if (n == 0) break;
        bytes.insert(bytes.end(), chunk, chunk + n);
        // Tested after each chunk, so a growing or oversized file costs at most 4096 bytes beyond
        // the limit.
        if (bytes.size() > kMaxFileBytes)
            ThrowDamaged(Log::Join(path.string(), " is larger than ", kMaxFileBytes, " bytes"));
    }
    return bytes;
}

}  // namespace ZelkoraAddOns
