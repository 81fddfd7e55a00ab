// The nembra executable.
//   --headless         no window; frames are drawn in memory
//   --frames N         run N frames on the fixed frame clock, then exit
//   --screenshot F     after the frames, save the last frame to F (PNG)
//   --data-dir D, --content C   folders for stored data and content
#include <SDL.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>

#include "engine/audio/SdlAudioSystem.h"
#include "engine/audio/SoundSynth.h"
#include "engine/platform/Engine.h"
#include "engine/platform/Log.h"
#include "engine/platform/Paths.h"
#include "engine/platform/Settings.h"
#include "engine/platform/Time.h"
#include "engine/scene/SceneManager.h"
#include "engine/video/RenderSystem.h"
#include "engine/video/SdlVideoSystem.h"
#include "engine/video/VideoSystem.h"
#include "play/scenes/GameScenes.h"
#include "play/scenes/MainSceneBuilder.h"

int main(int argc, char** argv) {
    bool headless = false;
    int frames = -1;
    std::string screenshot;
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        if (arg == "--data-dir" && i + 1 < argc) engine::Paths::SetDataDir(argv[++i]);
        else if (arg == "--content" && i + 1 < argc) engine::Paths::SetContentDir(argv[++i]);
        else if (arg == "--headless") headless = true;
        else if (arg == "--frames" && i + 1 < argc) frames = std::max(0, std::atoi(argv[++i]));
        else if (arg == "--screenshot" && i + 1 < argc) screenshot = argv[++i];
        else engine::Log::Info("Ignoring unknown argument ", arg);
    }
    engine::Settings::LoadDefault();
    engine::Log::Info("Nembra starting; data folder ", engine::Paths::PersistentDataPath().string());
    engine::Log::Info("Settings: ", engine::Settings::All().dump());

    std::unique_ptr<engine::VideoSystem> video;
    if (!headless) {
        auto window = std::make_unique<engine::SdlVideoSystem>();
        if (window->Open("Nembra")) video = std::move(window);
        else engine::Log::Error("No window; running headless");
    }
    if (!video) video = std::make_unique<engine::HeadlessVideoSystem>();

    {
        engine::RenderSystem render(*video);
        engine::Engine::AddSystem(&render);
        // The game's sounds: a window run plays them (made on a worker meanwhile), a headless
        // one records them (made only if something reads their samples).
        engine::SoundSynth::RegisterResources("Audio", video->IsHeadless() ? engine::SoundSynth::Making::OnFirstUse
                                                                           : engine::SoundSynth::Making::InBackground);
        if (!video->IsHeadless()) engine::SdlAudioSystem::Install();
        ProjectNembra::GameScenes::Register();
        engine::SceneManager::LoadSceneAsync(ProjectNembra::MainSceneBuilder::kSceneName);

        if (video->IsHeadless()) {
            engine::Engine::RunFrames(frames < 0 ? 1 : frames);
            if (frames == 0) render.DrawFrame();  // a screenshot still shows the first frame
        } else {
            // 60 frames a second on the wall clock; each frame steps the fixed frame clock.
            const uint64_t frequency = SDL_GetPerformanceFrequency();
            const uint64_t frameTicks = frequency / 60;
            uint64_t next = SDL_GetPerformanceCounter();
            for (int done = 0; (frames < 0 || done < frames) && video->PollEvents(); ++done) {
                engine::Engine::Step(engine::Time::kDefaultFrameTime);
                next += frameTicks;
                const uint64_t now = SDL_GetPerformanceCounter();
                if (now < next) SDL_Delay(static_cast<uint32_t>((next - now) * 1000 / frequency));
                else next = now;
            }
        }
        if (!screenshot.empty()) {
            if (video->SaveScreenshot(screenshot)) engine::Log::Info("Saved the frame to ", screenshot);
            else return 1;
        }
        engine::Engine::Shutdown();
        engine::Engine::RemoveSystem(&render);
    }
    return 0;
}
