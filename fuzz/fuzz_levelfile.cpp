// Feeds arbitrary text to the level file reader: it must either give a level that passes its
// own checks or fail with an error that names the file, and never crash or hang.
#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/platform/Log.h"
#include "play/levels/LevelFile.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool silenced = [] {
        engine::Log::SetSink([](engine::LogLevel, const std::string&) {});
        return true;
    }();
    (void)silenced;
    const std::string text(reinterpret_cast<const char*>(data), size);
    const auto result = ProjectNembra::LevelFile::Parse(text, "Fuzz.json");
    if (result.level.has_value() == result.error.has_value()) __builtin_trap();
    if (result.error && result.error->What().find("Fuzz.json") == std::string::npos) __builtin_trap();
    if (result.level && ProjectNembra::LevelFile::Validate(*result.level)) __builtin_trap();
    return 0;
}
