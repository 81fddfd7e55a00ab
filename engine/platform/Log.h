#pragma once
// Logging at debug, info and error level. Lines go to stderr unless a sink is installed
// (tests); a sink gets every level. On stderr, debug lines (per-tap and per-frame chatter)
// show only when verbose.
#include <functional>
#include <sstream>
#include <string>
#include <string_view>

namespace engine {

enum class LogLevel { Debug, Info, Error };

class Log {
public:
    using Sink = std::function<void(LogLevel, const std::string&)>;

    static void Write(LogLevel level, const std::string& line);
    // Replaces the output; an empty sink restores stderr. Returns the previous sink.
    static Sink SetSink(Sink sink);
    // When quiet, info lines are dropped from stderr (error lines still show).
    static void SetQuiet(bool quiet);
    // When verbose, debug lines show on stderr too.
    static void SetVerbose(bool verbose);
    static bool Verbose();

    template <class... A>
    static void Debug(const A&... parts) {
        if (Verbose() || HasSink()) Write(LogLevel::Debug, Join(parts...));
    }
    template <class... A>
    static void Info(const A&... parts) {
        Write(LogLevel::Info, Join(parts...));
    }
    template <class... A>
    static void Error(const A&... parts) {
        Write(LogLevel::Error, Join(parts...));
    }

    static bool HasSink();

    template <class... A>
    static std::string Join(const A&... parts) {
        std::ostringstream out;
        (out << ... << parts);
        return out.str();
    }
};

}  // namespace engine
