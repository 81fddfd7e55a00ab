#pragma once
// The one error type of the stored-value files. Its fault tells a caller what went wrong:
// a value that cannot be stored at all, no file at the path, a file whose bytes cannot be
// decoded, or the operating system refusing a file operation.
#include <stdexcept>
#include <string>

namespace ZelkoraAddOns {

enum class SaveFileFault {
    Refused,  // the value cannot be encoded (null value, string too long, empty key); nothing was opened
    Missing,  // there is no file at the path (nothing stored yet)
    Damaged,  // the file's bytes do not decode (empty, cut short, bad gzip check, bad counts)
    Io,       // opening, reading, writing or renaming a file failed, or the path is no regular file
};

class SaveFileError : public std::runtime_error {
public:
    SaveFileError(SaveFileFault fault, const std::string& what) : std::runtime_error(what), fault_(fault) {}
    SaveFileFault Fault() const { return fault_; }

private:
    SaveFileFault fault_;
};

}  // namespace ZelkoraAddOns
