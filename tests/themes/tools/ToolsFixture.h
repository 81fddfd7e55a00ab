#pragma once
// Colour-tool tests: an empty world on the virtual clock with the log collected, and a
// "Background" sprite whose shared material carries the background colour.
#include <memory>

#include "../looks/LooksFixture.h"
#include "engine/video/Material.h"
#include "engine/video/SpriteRenderer.h"
#include "themes/tools/SceneBackground.h"

class ToolsTest : public LooksTest {
protected:
    static constexpr engine::Color kBackground{0.2f, 0.3f, 0.4f, 1};
    std::shared_ptr<engine::Material> backgroundMat;

    void AddBackground(engine::Color color = kBackground) {
        engine::Object* background = engine::Object::Create(ProjectNembra::SceneBackground::kObjectName);
        backgroundMat = engine::Material::Create("background");
        backgroundMat->SetColor(ProjectNembra::SceneBackground::kColorProperty, color);
        background->AddComponent<engine::SpriteRenderer>()->SetSharedMaterial(backgroundMat);
    }
    // Runs one frame, so that components added since start.
    static void Frame() { engine::Engine::RunFrames(1); }
};
