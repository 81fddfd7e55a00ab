/*
 * Gives the intro tests a scene, a clock and a readable view of the camera's target group. Build
 * or a test itself must set intro before the helpers that read it are used. StepTime sums a
 * script's delays into the absolute times that RunTo expects, and Members turns the group into
 * names that can be compared in one check.
 */
#pragma once
// The intro's scene built in code into an empty world, with the time driven in whole frames
// of the fixed frame clock (Engine::RunSeconds).
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/camera/TargetGroup.h"
#include "engine/platform/Engine.h"
#include "engine/platform/Paths.h"
#include "engine/scene/Object.h"
#include "engine/scene/SceneManager.h"
#include "kit/TestDataDir.h"
#include "kit/WorldReset.h"
#include "lessons/intro/IntroSceneBuilder.h"
#include "lessons/intro/IntroScript.h"
#include "lessons/intro/Scenerio_01.h"
#include "themes/looks/WorldText.h"

// When step k fires with the script's delays.
inline float StepTime(const ProjectNembra::IntroScript& script, int k) {
    float t = 0;
    // The step's own delay counts too: with delays 1, 2 and 0.5, step 1 fires at 3. k must be
    // below the number of steps.
    for (int i = 0; i <= k; ++i) t += script.steps[static_cast<size_t>(i)].delay;
    return t;
}

class IntroTest : public ::testing::Test {
protected:
    void SetUp() override {
        WorldReset::Play();
        dataDir_ = MakeTestDataDir("nembra-intro");
        engine::Paths::SetDataDir(dataDir_);
        engine::Paths::SetContentDir(NEMBRA_CONTENT_DIR);
    }
    void TearDown() override {
        WorldReset::Play();
        // With an error code remove_all reports a failed delete without throwing, so leftover
        // files cannot fail a test.
        std::error_code ec;
        std::filesystem::remove_all(dataDir_, ec);
    }

    ProjectNembra::Scenerio_01* Build(
        const ProjectNembra::IntroScript& script = ProjectNembra::IntroScript::Default()) {
        engine::Scene& scene = engine::SceneManager::CreateScene(ProjectNembra::IntroSceneBuilder::kSceneName);
        intro = ProjectNembra::IntroSceneBuilder::Build(scene, script);
        return intro;
    }

    // Seconds since the intro's timeline started; the first frame starts it.
    void RunTo(float seconds) {
        // Only the rest is run: RunTo(3) and then RunTo(5) runs 2 s more, and a time already
        // passed runs nothing. Time run directly through the engine is not counted in clock_.
        if (seconds > clock_) engine::Engine::RunSeconds(seconds - clock_);
        clock_ = seconds > clock_ ? seconds : clock_;
    }

    engine::TargetGroup* Group() const { return intro->targetGroup.Get(); }
    // The group's members by the intro's names for them, in place order.
    std::vector<std::string> Members() const {
        std::vector<std::string> out;
        engine::TargetGroup* g = Group();
        if (!g) return out;
        for (int i = 0; i < g->Count(); ++i) out.push_back(NameOf(g->Target(i)));
        return out;
    }
    std::string NameOf(const engine::Object* o) const {
        // An emptied place still yields an entry, so the names keep the group's order and count.
        if (!o) return "(gone)";
        const std::pair<const engine::Object*, const char*> named[] = {
            {intro->Orbit.Get(), "Orbit"},
            {intro->FriendOrbit.Get(), "FriendOrbit"},
            {intro->Center.Get(), "Center"},
            {intro->Pivot.Get(), "Pivot"},
            {intro->MovementPivot.Get(), "MovementPivot"},
            {intro->Targetzone.Get(), "Targetzone"},
            {intro->FinalPivot.Get(), "FinalPivot"},
            {Object(intro->text1), "text1"},
            {Object(intro->text2), "text2"},
            {Object(intro->text3), "text3"},
            {Object(intro->text4), "text4"},
            {Object(intro->text5), "text5"},
        };
        for (const auto& [object, name] : named)
            if (object == o) return name;
        // An object outside the table shows up under its own name, which makes an unexpected
        // member readable in a failed check.
        return o->Name();
    }
    static const engine::Object* Object(const engine::Handle<ProjectNembra::WorldText>& t) {
        return t ? &t->gameObject() : nullptr;
    }
    static bool On(const engine::Handle<ProjectNembra::WorldText>& t) { return t && t->gameObject().ActiveSelf(); }

    ProjectNembra::Scenerio_01* intro = nullptr;
    std::filesystem::path dataDir_;
    float clock_ = 0;
};
