/*
 * Guards the way in and out for JSON text and small files. Parse checks size, then nesting, and
 * only then hands the text to JsonInput; a refusal comes back as an empty optional.
 * WriteFileAtomically fills a temporary file, flushes it and renames it over the target, in that
 * order, so readers of the target never see a half-written file.
 */
#include "engine/platform/OutsideJson.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/platform/Log.h"
#include "engine/resources/JsonInput.h"

namespace engine {

std::optional<nlohmann::json> OutsideJson::Parse(const std::string& text, const std::string& source,
                                                 std::size_t maxBytes, int maxDepth) {
    if (text.size() > maxBytes) {
        Log::Error(source, ": ignored, ", text.size(), " bytes is more than ", maxBytes);
        return std::nullopt;
    }
    if (JsonInput::Depth(text, maxDepth) > maxDepth) {
        Log::Error(source, ": ignored, nested deeper than ", maxDepth, " levels");
        return std::nullopt;
    }
    std::string error;
    std::optional<nlohmann::json> value = JsonInput::Parse(text, &error);
    if (!value) Log::Error(source, ": ignored, ", error);
    return value;
}

std::optional<std::int32_t> OutsideJson::WholeNumber(const std::string& text) {
    if (text.empty() || text.size() > 12) return std::nullopt;
    const char* first = text.data();
    const char* last = text.data() + text.size();
    // std::from_chars takes a leading minus but not a plus, so the plus is stepped over here.
    if (*first == '+') ++first;
    std::int32_t value = 0;
    auto [end, ec] = std::from_chars(first, last, value);
    // Refuses a value out of range such as "2147483648", trailing characters as in "12px", and a
    // lone sign.
    if (ec != std::errc() || end != last || first == last) return std::nullopt;
    return value;
}

std::optional<std::string> OutsideJson::ReadFile(const std::string& path, std::size_t maxBytes) {
    std::error_code ec;
    // A missing file or a folder is an ordinary empty result, without a log line.
    if (!std::filesystem::is_regular_file(path, ec)) return std::nullopt;
    const auto size = std::filesystem::file_size(path, ec);
    if (ec) return std::nullopt;
    if (size > maxBytes) {
        Log::Error(path, ": ignored, ", size, " bytes is more than ", maxBytes);
        return std::nullopt;
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

bool OutsideJson::WriteFileAtomically(const std::string& path, const std::string& content) {
    std::error_code ec;
    std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ec);
    // Beside the target, so both names normally share a file system, which rename needs.
    const std::string temp = path + ".tmp";
    // Mode 0600 lets only the owner read or write the file; O_TRUNC discards a leftover from an
    // earlier run.
    const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0) {
        Log::Error("cannot write ", temp, ": ", std::strerror(errno));
        return false;
    }
    std::size_t done = 0;
    bool ok = true;
    while (done < content.size()) {
        // write may take fewer bytes than asked: if 4096 of 10000 go out, the next pass sends the
        // other 5904.
        const ssize_t n = ::write(fd, content.data() + done, content.size() - done);
        if (n < 0) {
            if (errno == EINTR) continue;
            ok = false;
            break;
        }
        done += static_cast<std::size_t>(n);
    }
    // The data must reach the disk before the rename, or a crash could leave the new name on
    // incomplete content.
    if (ok && ::fsync(fd) != 0) ok = false;
    ::close(fd);
    if (ok && ::rename(temp.c_str(), path.c_str()) != 0) ok = false;
    if (!ok) {
        Log::Error("cannot write ", path, ": ", std::strerror(errno));
        ::unlink(temp.c_str());
    }
    return ok;
}

}  // namespace engine
