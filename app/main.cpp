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

#include "engine/Camera.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/Paths.h"
#include "engine/Settings.h"
#include "engine/Time.h"
#include "engine/video/LineRenderer.h"
#include "engine/video/Material.h"
#include "engine/video/ParticleSystem.h"
#include "engine/video/PostEffects.h"
#include "engine/video/RenderSystem.h"
#include "engine/video/SdlVideoSystem.h"
#include "engine/video/Sprite.h"
#include "engine/video/SpriteRenderer.h"
#include "engine/video/VideoSystem.h"

namespace {

// A stand-in picture until the game's scenes exist: a gradient sky, a few glowing discs on
// an orbit line, and a spray of sparks, seen through a camera with bloom.
void BuildTestScene() {
    using namespace engine;
    Object* cameraObject = Object::Create("Main Camera");
    cameraObject->SetTag("MainCamera");
    cameraObject->transform().SetPosition({0, 0, -10});
    auto* camera = cameraObject->AddComponent<Camera>();
    camera->SetOrthographicSize(8);
    camera->SetBackgroundColor({0.05f, 0.05f, 0.1f, 1});
    auto* fx = cameraObject->AddComponent<PostEffects>();
    fx->SetBloom(true);
    fx->SetBloomThreshold(0.6f);
    fx->SetBloomSoftness(0.3f);
    fx->SetBloomAmount(1.0f);

    Object* background = Object::Create("Background");
    background->transform().SetLocalScale({10, 17, 1});
    auto* sky = background->AddComponent<SpriteRenderer>();
    sky->SetSprite(Sprite::Square(100));
    auto material = Material::Create("Background");
    material->SetColor("_ColorFrom", {0.09f, 0.11f, 0.25f, 1});
    material->SetColor("_ColorTo", {0.42f, 0.16f, 0.38f, 1});
    sky->SetSharedMaterial(material);
    sky->SetSortingOrder(-10);

    Object* orbit = Object::Create("Orbit");
    auto* line = orbit->AddComponent<LineRenderer>();
    line->SetLoop(true);
    for (int i = 0; i < 48; ++i) {
        const Vec2 p = Vec2::FromAngleDeg(i * 7.5f) * 3.0f;
        line->SetPositionCount(i + 1);
        line->SetPosition(i, p);
    }
    line->SetStartWidth(0.06f);
    line->SetEndWidth(0.06f);
    line->SetStartColor({1, 1, 1, 0.35f});
    line->SetEndColor({1, 1, 1, 0.35f});
    line->SetSortingOrder(-1);

    const Color colours[3] = {{1.0f, 0.78f, 0.25f, 1}, {0.3f, 0.85f, 1.0f, 1}, {1.0f, 0.35f, 0.5f, 1}};
    auto disc = Sprite::Circle(128, 128);
    auto glow = Sprite::Glow(256, 0.2f, 128);
    for (int i = 0; i < 3; ++i) {
        Object* body = Object::Create("Satellite");
        body->transform().SetPosition(Vec2::FromAngleDeg(90.0f + i * 120.0f) * 3.0f);
        auto* main = body->AddComponent<SpriteRenderer>();
        main->SetSprite(disc);
        main->SetColor(colours[i]);
        main->SetSortingOrder(3);
        Object* bloom = Object::Create("Bloom", body->transform());
        bloom->transform().SetLocalScale({2.2f, 2.2f, 1});
        auto* halo = bloom->AddComponent<SpriteRenderer>();
        halo->SetSprite(glow);
        halo->SetColor(colours[i].WithAlpha(0.5f));
        halo->SetSortingOrder(2);
    }
    Object* centre = Object::Create("Center");
    auto* core = centre->AddComponent<SpriteRenderer>();
    core->SetSprite(Sprite::Diamond(96, 96, 128));
    core->SetColor({1, 1, 1, 1});
    core->SetSortingOrder(4);
    auto* sparks = centre->AddComponent<ParticleSystem>();
    sparks->SetStartLifetime({1.0f, 2.0f});
    sparks->SetStartSpeed({0.5f, 2.0f});
    sparks->SetStartSize({0.1f, 0.3f});
    sparks->SetStartColor(MinMaxGradient::TwoColors({1, 0.9f, 0.5f, 1}, {0.5f, 0.8f, 1, 1}));
    sparks->SetColorOverLifetime(Gradient::FromTo({1, 1, 1, 1}, {1, 1, 1, 0}));
    sparks->SetRateOverTime(60);
    sparks->SetSortingOrder(5);
    sparks->SetBlendMode(BlendMode::Additive);
}

}  // namespace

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
        BuildTestScene();

        if (video->IsHeadless()) {
            engine::Engine::RunFrames(frames < 0 ? 1 : frames);
            if (frames == 0) render.DrawFrame();  // a screenshot still shows the scene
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
