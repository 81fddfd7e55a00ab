#pragma once
// Reading JSON that comes from outside the game (remote configuration, push messages, the
// local back end's account file): a text that is too long, nested too deep or not JSON is
// refused with a log line naming its source, and the caller keeps its defaults. It parses
// through JsonInput, with tighter bounds than the game's own content gets.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

namespace engine {

class OutsideJson {
public:
    static constexpr std::size_t kMaxBytes = 256 * 1024;
    static constexpr int kMaxDepth = 16;

    static std::optional<nlohmann::json> Parse(const std::string& text, const std::string& source,
                                               std::size_t maxBytes = kMaxBytes, int maxDepth = kMaxDepth);
    // A whole decimal number in int32 range, optionally signed, nothing else around it.
    static std::optional<std::int32_t> WholeNumber(const std::string& text);
    // Reads a whole file of at most maxBytes; empty when missing or unreadable.
    static std::optional<std::string> ReadFile(const std::string& path, std::size_t maxBytes = kMaxBytes);
    // Writes a file whole through a temporary file and a rename, so a crash leaves the old
    // content or the new one. Logs and returns false on failure.
    static bool WriteFileAtomically(const std::string& path, const std::string& content);
};

}  // namespace engine
