// The nembra executable; `nembra --help` lists the options (app/Arguments.h).
#include <SDL.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <system_error>
#include <vector>

#include "app/Arguments.h"
#include "core/store/DataFolderLock.h"
#include "engine/audio/SdlAudioSystem.h"
#include "engine/audio/SoundSynth.h"
#include "engine/platform/Engine.h"
#include "engine/platform/Log.h"
#include "engine/platform/Paths.h"
#include "engine/platform/Settings.h"
#include "engine/platform/Time.h"
#include "engine/scene/SceneManager.h"
#include "engine/services/Services.h"
#include "engine/video/RenderSystem.h"
#include "engine/video/SdlVideoSystem.h"
#include "engine/video/VideoSystem.h"
#include "lessons/LessonScenes.h"
#include "play/scenes/GameScenes.h"
#include "play/scenes/LaunchScenesBuilder.h"
#include "play/scenes/MainSceneBuilder.h"

namespace {
namespace fs = std::filesystem;
using namespace nembra_app;

// The data folder must be a folder the game can write in: made when missing.
bool UsableDataFolder(const fs::path& dir, std::string& problem) {
    // The calls given an error code report trouble through it instead of throwing, so it can end
    // up in the problem text.
    std::error_code ec;
    if (fs::exists(dir, ec) && !fs::is_directory(dir, ec)) {
        problem = "the data folder " + dir.string() + " is a file, not a folder";
        return false;
    }
    // Makes missing parents too, and reports no error when the folder is already there.
    fs::create_directories(dir, ec);
    if (ec || !fs::is_directory(dir)) {
        problem = "the data folder " + dir.string() + " cannot be made: " + ec.message();
        return false;
    }
    // Creating a real file is the test, since a folder can exist and still refuse writes, as on a
    // read-only mount. The probe is removed again, and a failed removal doesn't count against the
    // folder.
    const fs::path probe = dir / ".nembra-write-test";
    if (std::FILE* f = std::fopen(probe.c_str(), "wb")) {
        std::fclose(f);
        fs::remove(probe, ec);
        return true;
    }
    problem = "the data folder " + dir.string() + " cannot be written to";
    return false;
}

// A window that shows nothing (SDL's offscreen and dummy drivers) is no window.
bool ShowsOnScreen(std::string& driver) {
    // SDL returns null when no video driver is running, which becomes an empty name and counts as
    // not showing. The name is handed back in either case so that the caller can put it in its
    // message.
    const char* name = SDL_GetCurrentVideoDriver();
    driver = name ? name : "";
    return !driver.empty() && driver != "offscreen" && driver != "dummy";
}

// Runs the game from opening the video system to shutting down, and returns the exit code. The
// arguments, the folders and the settings must be dealt with before this is called.
int RunGame(const Arguments& a) {
    std::unique_ptr<engine::VideoSystem> video;
    if (!a.headless) {
        // Without a desktop session SDL would fall back to a driver that shows nothing; say so
        // before starting SDL at all (an explicit SDL_VIDEODRIVER is the user's choice).
        const auto set = [](const char* name) {
            // A variable that is set but empty counts as unset.
            const char* value = std::getenv(name);
            return value && *value;
        };
        if (!set("DISPLAY") && !set("WAYLAND_DISPLAY") && !set("SDL_VIDEODRIVER")) {
            engine::Log::Error(
                "No display: neither DISPLAY nor WAYLAND_DISPLAY is set; start with --headless to "
                "run without a window");
            return kExitFailure;
        }
        // The window stays in its own pointer until both checks pass, so an early return destroys
        // it.
        auto window = std::make_unique<engine::SdlVideoSystem>();
        std::string driver;
        if (!window->Open("Nembra")) {
            engine::Log::Error("No display to open a window on; start with --headless to run without one");
            return kExitFailure;
        }
        if (!ShowsOnScreen(driver)) {
            engine::Log::Error("No display: SDL's video driver \"", driver,
                               "\" shows nothing; start with --headless to run without a window");
            return kExitFailure;
        }
        video = std::move(window);
    } else {
        video = std::make_unique<engine::HeadlessVideoSystem>();
    }

    int code = kExitOk;
    // Holds a reference to the video system, so it is declared after it and destroyed before it.
    // The engine gets the address of this local, which is why each return from here on removes it
    // first.
    engine::RenderSystem render(*video);
    engine::Engine::AddSystem(&render);
    // The game's sounds: a window run plays them (made on a worker meanwhile), a headless one
    // records them (made only if something reads their samples).
    engine::SoundSynth::RegisterResources("Audio", video->IsHeadless() ? engine::SoundSynth::Making::OnFirstUse
                                                                       : engine::SoundSynth::Making::InBackground);
    if (!video->IsHeadless()) engine::SdlAudioSystem::Install();
    ProjectNembra::GameScenes::Register();
    ProjectNembra::LaunchScenesBuilder::Register();
    ProjectNembra::LessonScenes::Register();
    const std::string first = a.scene.empty() ? "FirstScene" : a.scene;
    // Asked only after the three Register calls above, because the name can come from any of them.
    // A wrong --scene name ends here with a message, before anything is loaded.
    if (!engine::SceneManager::HasBuilder(first)) {
        engine::Log::Error("Cannot start: there is no scene \"", first, "\" (--scene)");
        engine::Engine::Shutdown();
        engine::Engine::RemoveSystem(&render);
        return kExitFailure;
    }
    engine::SceneManager::LoadSceneAsync(first);

    if (video->IsHeadless()) {
        // Without --frames the value is -1 and one frame runs; --frames 0 runs none.
        engine::Engine::RunFrames(a.frames < 0 ? 1 : a.frames);
        if (a.frames == 0) render.DrawFrame();  // a screenshot still shows the first frame
    } else {
        // 60 frames a second on the wall clock; each frame steps the fixed frame clock.
        const uint64_t frequency = SDL_GetPerformanceFrequency();
        // Whole ticks per frame: a counter of 1,000,000,000 ticks a second gives 16,666,666, with
        // the fraction dropped.
        const uint64_t frameTicks = frequency / 60;
        uint64_t next = SDL_GetPerformanceCounter();
        // A negative count never ends the loop by itself; then only PollEvents returning false
        // does. Once the count is reached, events are not polled again.
        for (int done = 0; (a.frames < 0 || done < a.frames) && video->PollEvents(); ++done) {
            engine::Engine::Step(engine::Time::kDefaultFrameTime);
            // The deadline moves on by a fixed step and isn't measured from the end of the sleep,
            // so small oversleeps don't add up.
            next += frameTicks;
            const uint64_t now = SDL_GetPerformanceCounter();
            // Ticks become whole milliseconds rounded down: 5,400,000 ticks left at 1,000,000,000
            // a second sleep 5 ms, and the next deadline makes up the rest. A late frame moves the
            // deadline to now, so a long stall isn't followed by a burst of frames without pauses.
            if (now < next) SDL_Delay(static_cast<uint32_t>((next - now) * 1000 / frequency));
            else next = now;
        }
    }
    // Saved before the shutdown below, while the scenes and the render system are still in place.
    // A failed save changes the exit code but doesn't skip the shutdown.
    if (!a.screenshot.empty()) {
        if (video->SaveScreenshot(a.screenshot)) {
            engine::Log::Info("Saved the frame to ", a.screenshot);
        } else {
            engine::Log::Error("Could not save the frame to ", a.screenshot);
            code = kExitFailure;
        }
    }
    // Every path ends the scenes before the systems they use go away.
    engine::Engine::Shutdown();
    engine::Engine::RemoveSystem(&render);
    return code;
}

}  // namespace

int main(int argc, char** argv) {
    // Skips the program name; with an argc of 0 both ends of the range are argv, which gives an
    // empty list.
    const ParsedArguments parsed = ParseArguments(std::vector<std::string>(argv + (argc > 0 ? 1 : 0), argv + argc));
    // Errors come before --help and --version, so "--help --bogus" is refused with code 2.
    if (!parsed.ok()) {
        std::fprintf(stderr, "nembra: %s\n", parsed.error.c_str());
        return kExitUsage;
    }
    const Arguments& a = parsed.arguments;
    if (a.help) {
        std::fputs(UsageText().c_str(), stdout);
        return kExitOk;
    }
    if (a.version) {
        std::puts(VersionText().c_str());
        return kExitOk;
    }
    engine::Log::SetVerbose(a.verbose);
    // An option that was not given leaves the path setting untouched.
    if (a.dataDir) engine::Paths::SetDataDir(*a.dataDir);
    if (a.contentDir) engine::Paths::SetContentDir(*a.contentDir);
#ifdef NEMBRA_SOURCE_CONTENT_DIR
    engine::Paths::AddContentCandidate(NEMBRA_SOURCE_CONTENT_DIR);
#endif

    std::string problem;
    // Checked before the lock below is asked for on the same folder.
    if (!UsableDataFolder(engine::Paths::PersistentDataPath(), problem)) {
        engine::Log::Error("Cannot start: ", problem);
        return kExitFailure;
    }
    if (!engine::Paths::HasContent()) {
        std::string places;
        for (const auto& p : engine::Paths::ContentCandidates()) places += " " + p.string();
        engine::Log::Error("Cannot start: no content folder (a folder with levels/) found; looked in", places,
                           "; give one with --content");
        return kExitFailure;
    }
    // A folder named with --content must exist as a folder itself, even if the search above was
    // satisfied.
    if (a.contentDir && !std::filesystem::is_directory(*a.contentDir)) {
        engine::Log::Error("Cannot start: the content folder ", *a.contentDir, " is not a folder");
        return kExitFailure;
    }

    // One game per data folder: a second one would write the same stored values.
    ZelkoraAddOns::DataFolderLock dataLock;
    // The lock object is a local of main, so it lives until RunGame has returned.
    const auto locked = dataLock.Acquire(engine::Paths::PersistentDataPath());
    // Only Held stops the start. Unavailable is logged and the game goes on, so a folder that
    // can't be locked remains playable.
    if (locked == ZelkoraAddOns::DataFolderLock::Result::Held) {
        const std::string message = "Nembra is already running with the data folder " +
                                    engine::Paths::PersistentDataPath().string() + "; close it first.";
        engine::Log::Error(message);
        // SDL allows a simple message box before it is initialised, which matters because the
        // window is opened later, in RunGame.
        if (!a.headless) SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_INFORMATION, "Nembra", message.c_str(), nullptr);
        return kExitAlreadyRunning;
    }
    if (locked == ZelkoraAddOns::DataFolderLock::Result::Unavailable)
        engine::Log::Error("The data folder cannot be locked (", dataLock.Reason(), "); going on");

    engine::Settings::LoadDefault();
    engine::Log::Info("Nembra starting; data folder ", engine::Paths::PersistentDataPath().string(),
                      "; content folder ", engine::Paths::ContentPath().string());
    engine::Log::Info("Settings: ", engine::Settings::All().dump());
    // Queued after the lock check, so a refused second start adds no gifts to the folder in use,
    // and before RunGame, so they are there when the game begins.
    for (const std::string& g : a.giftLives) engine::LocalBackEnd::QueueGiftInFile(g);
    // Only the local push service can take injected messages; with another kind the cast gives
    // null and the messages are not used.
    if (auto* push = dynamic_cast<engine::LocalPushService*>(&engine::Services::Push()))
        for (const std::string& m : a.pushes) push->InjectJson(m, "--push");
    return RunGame(a);
}
