#pragma once
// A generic helper kept with the game's entry types.
#include <charconv>
#include <cstdint>
#include <sstream>
#include <string>

#include "engine/platform/Log.h"

namespace ProjectNembra {

class Program {
public:
    // The integer written in x's text form (as streamed), surrounding spaces and a leading
    // "+" allowed. Text that is not a whole int32 is logged and gives 0.
    template <class T>
    static std::int32_t Index(const T& x) {
        std::ostringstream out;
        out << x;
        const std::string text = out.str();
        std::size_t first = text.find_first_not_of(" \t\r\n");
        std::size_t last = text.find_last_not_of(" \t\r\n");
        std::int32_t value = 0;
        if (first != std::string::npos) {
            if (text[first] == '+' && first < last && text[first + 1] != '-') ++first;
            const char* begin = text.data() + first;
            const char* end = text.data() + last + 1;
            auto [ptr, ec] = std::from_chars(begin, end, value);
            if (ec == std::errc() && ptr == end) return value;
        }
        engine::Log::Error("Program.Index: \"", text, "\" is not a whole number; using 0");
        return 0;
    }
};

}  // namespace ProjectNembra
