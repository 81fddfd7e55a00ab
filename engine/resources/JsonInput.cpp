/*
 * Turns text or a file into a JSON value, reporting failure through the return value and an
 * optional message. ReadFile chains ReadText and Parse, and stops at the first that fails. Parse
 * checks length, then nesting, and only then lets nlohmann build the value, whose exceptions it
 * turns into the message.
 */
#include "engine/resources/JsonInput.h"

#include <fstream>
#include <sstream>

namespace engine {

int JsonInput::Depth(std::string_view text, int limit) {
    int depth = 0;
    int deepest = 0;
    bool inString = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (inString) {
            if (c == '\\') ++i;
            else if (c == '"') inString = false;
            continue;
        }
        switch (c) {
            case '"': inString = true; break;
            case '[':
            case '{':
                if (++depth > deepest) deepest = depth;
                // One level too many settles it: with limit 64 the scan stops at the 65th open
                // container and returns 65, which Parse sees as over the limit.
                if (deepest > limit) return deepest;
                break;
            case ']':
            case '}':
                // An unmatched closing bracket must not push the count below zero and hide later
                // nesting; the parser reports the bracket itself.
                if (depth > 0) --depth;
                break;
            default: break;
        }
    }
    return deepest;
}

std::optional<nlohmann::json> JsonInput::Parse(std::string_view text, std::string* error, bool comments) {
    auto fail = [&](std::string why) -> std::optional<nlohmann::json> {
        if (error) *error = std::move(why);
        return std::nullopt;
    };
    if (text.size() > kMaxBytes)
        return fail("the text is larger than " + std::to_string(kMaxBytes / (1024 * 1024)) + " MB");
    if (Depth(text) > kMaxDepth)
        return fail("not valid JSON: nested deeper than " + std::to_string(kMaxDepth) + " levels");
    try {
        return nlohmann::json::parse(text, nullptr, /*allow_exceptions=*/true, comments);
    } catch (const nlohmann::json::exception& e) {
        return fail(std::string("not valid JSON: ") + e.what());
    }
}

bool JsonInput::ReadText(const std::filesystem::path& file, std::string& text, std::string* error) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        if (error) *error = kCannotOpen;
        return false;
    }
    std::error_code ec;
    const auto size = std::filesystem::file_size(file, ec);
    // When the size cannot be told, reading goes ahead, and Parse still checks the length of what
    // was read.
    if (!ec && size > kMaxBytes) {
        if (error) *error = "the text is larger than " + std::to_string(kMaxBytes / (1024 * 1024)) + " MB";
        return false;
    }
    std::ostringstream out;
    out << in.rdbuf();
    text = std::move(out).str();
    return true;
}

std::optional<nlohmann::json> JsonInput::ReadFile(const std::filesystem::path& file, std::string* error,
                                                  bool comments) {
    std::string text;
    if (!ReadText(file, text, error)) return std::nullopt;
    return Parse(text, error, comments);
}

}  // namespace engine
