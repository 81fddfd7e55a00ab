#pragma once
// The one way text becomes JSON in the game: every reader of content, settings and level
// files parses through here. Input is bounded before nlohmann sees it: a document nested
// deeper than kMaxDepth containers (arrays and objects), or longer than kMaxBytes, is
// refused with a message that says so, because the recursive walks over a parsed value
// (merging, copying, printing) would run out of stack on a hostile file. Nothing is
// thrown and nothing is logged; the caller names its file in its own error line.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace engine {

class JsonInput {
public:
    static constexpr int kMaxDepth = 64;
    static constexpr std::size_t kMaxBytes = 64u * 1024u * 1024u;
    // The error of a file that cannot be opened (callers may word it their own way).
    static constexpr const char* kCannotOpen = "cannot open the file";

    // The parsed value, or nothing with error (when given) set to why. comments lets // and
    // /* */ comments stand in the text (theme assets allow them).
    static std::optional<nlohmann::json> Parse(std::string_view text, std::string* error = nullptr,
                                               bool comments = false);
    // Reads and parses a file; a file that cannot be opened gives "cannot open the file".
    static std::optional<nlohmann::json> ReadFile(const std::filesystem::path& file, std::string* error = nullptr,
                                                  bool comments = false);
    // Reads a whole file into text, refusing one larger than kMaxBytes before reading it;
    // false with error (when given) set to why.
    static bool ReadText(const std::filesystem::path& file, std::string& text, std::string* error = nullptr);
    // How deeply containers nest in text (0 for a plain value), counting only brackets
    // outside strings; stops counting once past limit.
    static int Depth(std::string_view text, int limit = kMaxDepth);
};

}  // namespace engine
