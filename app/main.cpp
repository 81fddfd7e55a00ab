// The nembra executable.
#include <cstring>
#include <string>

#include "engine/Log.h"
#include "engine/Paths.h"
#include "engine/Settings.h"

int main(int argc, char** argv) {
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        if (arg == "--data-dir" && i + 1 < argc) engine::Paths::SetDataDir(argv[++i]);
        else if (arg == "--content" && i + 1 < argc) engine::Paths::SetContentDir(argv[++i]);
    }
    engine::Settings::LoadDefault();
    engine::Log::Info("Nembra starting; data folder ", engine::Paths::PersistentDataPath().string());
    engine::Log::Info("Settings: ", engine::Settings::All().dump());
    return 0;
}
