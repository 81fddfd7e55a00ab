#include <string>
#include <vector>

#include "IntroFixture.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/video/SpriteRenderer.h"
#include "play/player/Orbitor.h"
#include "play/player/PlayerController.h"

using namespace ProjectNembra;
using Names = std::vector<std::string>;

namespace {

const IntroScript kScript = IntroScript::Default();

float At(int step) { return StepTime(kScript, step); }

// A script of the built-in timing whose steps carry no caption at all.
IntroScript Captionless() {
    IntroScript s = IntroScript::Default();
    for (IntroScript::Step& step : s.steps) step.caption = -1;
    return s;
}

TEST_F(IntroTest, TheGroupMovesItsAttentionStepByStep) {
    Build();
    struct Case {
        int step;
        Names members;
    };
    // What the group holds once each step's moves have ended (checked just before the next step).
    const Case cases[] = {
        {0, Names{"text1"}},
        {1, Names{"text1", "Orbit"}},
        {2, Names{"text2", "Center"}},
        {3, Names{"text3", "Pivot"}},
        {4, Names{"MovementPivot", "Targetzone"}},
        {5, Names{"text4", "FriendOrbit"}},
        {6, Names{"text5", "Center"}},
    };
    EXPECT_EQ(Members(), (Names{"text1"}));
    for (const Case& c : cases) {
        RunTo(At(c.step + 1) - 0.1f);
        EXPECT_EQ(Members(), c.members) << "after step " << c.step;
        // Every member the step brought in has been weighted in fully.
        for (int i = 0; i < Group()->Count(); ++i)
            if (c.step != 4 || i == 1) {
                EXPECT_NEAR(Group()->Weight(i), 1.0f, 1e-4f) << c.step << " member " << i;
            }
    }
    RunTo(At(7) + 4);
    EXPECT_EQ(Members(), (Names{"Center", "Targetzone"}));
    EXPECT_NEAR(Group()->Radius(0), 5.0f, 1e-4f);
    EXPECT_NEAR(Group()->Radius(1), 2.5f, 1e-4f);

    intro->FinalIt();
    EXPECT_EQ(Members(), (Names{"FinalPivot"}));
    EXPECT_TRUE(intro->Final->ActiveSelf());
    EXPECT_EQ(intro->playerController->transform().Position(), (engine::Vec3{0, -16.6f, 0}));
}

TEST_F(IntroTest, TheSatelliteFliesIntoTheZoneAndTheFriendJoinsOnANewStage) {
    Build();
    PlayerController* player = intro->playerController.Get();
    ASSERT_EQ(player->orbitCount, 1);  // the friend is away at first
    EXPECT_FALSE(intro->Friend->ActiveSelf());

    // Step 4 selects the own satellite; alone, it pulls the centre into the zone.
    RunTo(At(4) + 1.1f);
    EXPECT_TRUE(intro->touchSelectable->IsSelected());
    RunTo(At(5) - 0.1f);
    EXPECT_TRUE(player->isFinished);                  // the zone was reached
    EXPECT_FALSE(intro->Orbit->ActiveInHierarchy());  // and the satellite died into the centre
    EXPECT_NEAR(Group()->Weight(0), 0.0f, 1e-4f);     // the flight's focus faded out fully
    EXPECT_NEAR(Group()->Radius(1), 10.0f, 1e-4f);    // the zone's room grew fully

    // Step 5: a new stage, and the friend joins.
    RunTo(At(5) + 2.6f);
    // Put there at once; what is left of the flight's speed dies away.
    EXPECT_NEAR(player->transform().Position().x, 30.0f, 0.05f);
    EXPECT_NEAR(player->transform().Position().y, 16.0f, 0.05f);
    RunTo(At(6) - 0.1f);
    EXPECT_TRUE(intro->Friend->ActiveSelf());
    EXPECT_EQ(player->orbitCount, 2);
    EXPECT_FALSE(player->isFinished);
    EXPECT_TRUE(intro->Orbit->ActiveInHierarchy());

    // Step 6: the zone moves in and narrows.
    RunTo(At(6) + 0.6f);
    EXPECT_EQ(intro->Targetzone->transform().Position(), (engine::Vec3{15, 30, 0}));
    EXPECT_FLOAT_EQ(intro->targetZoneCollider->Radius(), 1.8f);
}

TEST_F(IntroTest, CaptionsSwitchHalfASecondAfterTheirStep) {
    Build();
    struct Case {
        int step;
        bool t1, t2, t3, t4, t5;  // on after the switch
    };
    const Case cases[] = {
        {0, true, true, true, true, true},      // step 0 switches nothing
        {1, true, false, false, true, true},    //
        {2, false, true, false, true, true},    //
        {3, false, false, true, true, true},    //
        {4, false, false, false, true, true},   //
        {5, false, false, false, true, true},   // nor does step 5
        {6, false, false, false, false, true},  //
        {7, false, false, false, false, false},
    };
    for (const Case& c : cases) {
        RunTo(At(c.step) + 0.4f);
        const bool before[] = {On(intro->text1), On(intro->text2), On(intro->text3), On(intro->text4),
                               On(intro->text5)};
        RunTo(At(c.step) + 0.6f);
        const bool after[] = {On(intro->text1), On(intro->text2), On(intro->text3), On(intro->text4), On(intro->text5)};
        const bool want[] = {c.t1, c.t2, c.t3, c.t4, c.t5};
        for (int i = 0; i < 5; ++i) {
            EXPECT_EQ(after[i], want[i]) << "step " << c.step << " text" << i + 1;
            if (c.step > 0) {
                // Nothing switched between the previous step's switch and this one's.
                const Case& prev = cases[c.step - 1];
                const bool had[] = {prev.t1, prev.t2, prev.t3, prev.t4, prev.t5};
                EXPECT_EQ(before[i], had[i]) << "before step " << c.step << " text" << i + 1;
            }
        }
    }
}

TEST_F(IntroTest, ACaptionFadesInAfterItsStepsWait) {
    Build();
    struct Case {
        int step;
        engine::Handle<WorldText> text;
        float wait;
    };
    const Case cases[] = {{0, intro->text1, 4.7f}, {2, intro->text2, 1.0f}, {5, intro->text4, 4.0f}};
    for (const Case& c : cases) {
        const float fade = kScript.steps[static_cast<size_t>(c.step)].textFadeDelay;
        RunTo(At(c.step) + c.wait - 0.1f);
        EXPECT_EQ(c.text->Alpha(), 0.0f) << "step " << c.step;
        RunTo(At(c.step) + c.wait + fade / 2);
        EXPECT_GT(c.text->Alpha(), 0.2f) << "step " << c.step;
        EXPECT_LT(c.text->Alpha(), 1.0f) << "step " << c.step;
        RunTo(At(c.step) + c.wait + fade + 0.1f);
        EXPECT_FLOAT_EQ(c.text->Alpha(), 1.0f) << "step " << c.step;
    }
}

TEST_F(IntroTest, TheLogoShowsAfterTheFirstStepAndLeavesBeforeItsCaption) {
    Build();
    EXPECT_FALSE(intro->Logo->ActiveSelf());
    RunTo(At(0) + 0.6f);
    EXPECT_TRUE(intro->Logo->ActiveSelf());
    RunTo(At(0) + 1.6f);
    EXPECT_NEAR(intro->logoSprite->GetColor().a, 0.75f, 1e-4f);
    RunTo(At(0) + 4.1f);
    EXPECT_FALSE(intro->Logo->ActiveSelf());
}

TEST_F(IntroTest, StepsWithoutACaptionFadeNothingAndAFirstStepWithoutOneLeavesTheLogoOn) {
    Build(Captionless());
    const engine::Handle<WorldText> texts[] = {intro->text1, intro->text2, intro->text3, intro->text4, intro->text5};
    for (float t : {At(0) + 6.5f, At(3) + 3.0f, At(6) + 3.0f}) {
        RunTo(t);
        EXPECT_TRUE(intro->Logo->ActiveSelf()) << t;
        for (const auto& text : texts) EXPECT_EQ(text->Alpha(), 0.0f) << t;
    }
}

TEST_F(IntroTest, AddingAMemberThatIsThereOrRemovingOneThatIsNotChangesNothing) {
    Build();
    engine::Object* orbit = intro->Orbit.Get();
    // Already in the group, with a room of its own, before step 1 adds it.
    Group()->AddMember(orbit, 1, 9);
    RunTo(At(1) + 0.6f);
    EXPECT_EQ(Members(), (Names{"text1", "Orbit"}));
    EXPECT_EQ(Group()->Radius(1), 9.0f);
    // Gone again before step 2 takes it out.
    Group()->RemoveMember(orbit);
    RunTo(At(2) + 0.6f);
    EXPECT_EQ(Members(), (Names{"text2"}));
    RunTo(At(3) - 0.1f);
    EXPECT_EQ(Members(), (Names{"text2", "Center"}));
}

TEST_F(IntroTest, StepFoursLongMovesStopWhenTheSatelliteIsSwitchedOff) {
    Build();
    // Two seconds into the 4-s moves (from 4.5 s after step 4 fired).
    RunTo(At(4) + 6.5f);
    const float weight = Group()->Weight(0);
    const float radius = Group()->Radius(1);
    EXPECT_GT(weight, 0.05f);
    EXPECT_LT(weight, 0.95f);
    EXPECT_GT(radius, 4.5f);
    EXPECT_LT(radius, 9.5f);
    intro->Orbit->SetActive(false);
    RunTo(At(4) + 9.0f);
    EXPECT_EQ(Group()->Weight(0), weight);
    EXPECT_EQ(Group()->Radius(1), radius);
    // Switched on again, they stay stopped.
    intro->Orbit->SetActive(true);
    RunTo(At(4) + 9.5f);
    EXPECT_EQ(Group()->Weight(0), weight);
}

TEST_F(IntroTest, StepsPastTheSeventhOnlyFadeTheirCaption) {
    IntroScript s = IntroScript::Default();
    s.steps.push_back({6.0f, 0, 1.0f});
    Build(s);
    const float eighth = StepTime(s, 8);
    RunTo(eighth - 0.1f);
    const Names before = Members();
    const bool text1On = On(intro->text1);
    RunTo(eighth + 3.0f);
    EXPECT_EQ(Members(), before);
    EXPECT_EQ(On(intro->text1), text1On);
    EXPECT_FLOAT_EQ(intro->text1->Alpha(), 1.0f);
}

TEST_F(IntroTest, TheIntroEndsWithItsScene) {
    Build();
    RunTo(At(4) + 5.0f);  // moves, fades and delayed calls of every kind are pending
    engine::SceneManager::UnloadSceneAsync(IntroSceneBuilder::kSceneName);
    engine::Engine::RunSeconds(40.0f);
    EXPECT_EQ(engine::Object::FindObjectOfType<Scenerio_01>(true), nullptr);
}

}  // namespace
