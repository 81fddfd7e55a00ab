/*
 * Sends a line to the installed sink or, without one, to stderr; the level filters sit only on the
 * stderr path, so quiet and verbose hide nothing that reaches Write from a sink.
 */
#include "engine/platform/Log.h"

#include <cstdio>

namespace engine {
namespace {
Log::Sink& CurrentSink() {
    static Log::Sink sink;
    return sink;
}
bool& Quiet() {
    static bool quiet = false;
    return quiet;
}
bool& VerboseFlag() {
    static bool verbose = false;
    return verbose;
}
}  // namespace

void Log::Write(LogLevel level, const std::string& line) {
    if (auto& sink = CurrentSink()) {
        sink(level, line);
        return;
    }
    if (level == LogLevel::Debug && !VerboseFlag()) return;
    if (level == LogLevel::Info && Quiet()) return;
    const char* tag = level == LogLevel::Error ? "[error]" : level == LogLevel::Debug ? "[debug]" : "[info] ";
    std::fprintf(stderr, "%s %s\n", tag, line.c_str());
}

Log::Sink Log::SetSink(Sink sink) {
    // Moved out before the slot is overwritten, so the caller can put it back with another
    // SetSink.
    Sink old = std::move(CurrentSink());
    CurrentSink() = std::move(sink);
    return old;
}

void Log::SetQuiet(bool quiet) { Quiet() = quiet; }
void Log::SetVerbose(bool verbose) { VerboseFlag() = verbose; }
bool Log::Verbose() { return VerboseFlag(); }
bool Log::HasSink() { return static_cast<bool>(CurrentSink()); }

}  // namespace engine
