/*
 * Drives the looks of the centre, the target zone and the obstacles through fades, deaths and
 * revivals, and checks the colours, alphas, scales and active flags they leave. UpdateColors comes
 * first: it gives the centre and the target zone their colours with alpha 0, and FadeIn then
 * raises the alphas. Calls to Run let time pass between the steps, so a test can look at a change
 * part way and again shortly after its end. The times add up within a test, and most end points
 * leave a little slack instead of hitting the last moment exactly. Obstacles have no fade and are
 * painted in one call.
 */
#include "LooksFixture.h"

#include "engine/video/ParticleSystem.h"
#include "engine/video/SpriteRenderer.h"
#include "themes/looks/CenterStyle.h"
#include "themes/looks/ObstacleStyle.h"
#include "themes/looks/TargetZoneStyle.h"

using namespace ProjectNembra;
using engine::Color;

namespace {

// The two colours differ in every channel except alpha, so a sprite painted with the wrong one is
// noticed.
const Color kBase{0.2f, 0.4f, 0.6f, 1};
const Color kDiamond{0.9f, 0.8f, 0.1f, 1};

// Builds a player with a particle system of its own and two children: FastEffect, with another
// system, and Center, which carries the look under test.
class CenterStyleTest : public LooksTest {
protected:
    engine::Object* player = nullptr;
    engine::Object* centre = nullptr;
    engine::ParticleSystem* burst = nullptr;
    engine::ParticleSystem* trail = nullptr;
    CenterStyle* look = nullptr;

    void SetUp() override {
        LooksTest::SetUp();
        player = engine::Object::Create("Player");
        // The tree is put together while inactive. Added to an active object, CenterStyle checks
        // for its parts at once, as the test with the bare object shows, so children and colours
        // are in place before the player is switched on.
        player->SetActive(false);
        burst = player->AddComponent<engine::ParticleSystem>();
        trail = engine::Object::Create("FastEffect", player->transform())->AddComponent<engine::ParticleSystem>();
        centre = engine::Object::Create("Center", player->transform());
        look = CenterStyle::BuildParts(*centre);
        look->baseColor = kBase;
        look->diamondColor = kDiamond;
        // Red at 0 and green at 0.5, with no key at 1, so the end of the gradient depends on the
        // last key being held.
        look->colorKey = {{{1, 0, 0, 1}, 0.0f}, {{0, 1, 0, 1}, 0.5f}};
        player->SetActive(true);
        engine::Engine::RunFrames(1);
        look->UpdateColors();
    }
    // Both conditions are needed, because the look hides its idle particles by switching their
    // object off.
    bool ParticlesOn() const {
        return look->CenterParticle->gameObject().ActiveSelf() && look->CenterParticle->IsPlaying();
    }
};

// Only alpha is 0; the colour itself is already set, so a fade has nothing but alpha to change.
// The shadow takes the base colour.
TEST_F(CenterStyleTest, UpdateColorsLeavesTheCentreInvisible) {
    EXPECT_TRUE(log->errors.empty());
    EXPECT_EQ(look->CenterBaseCircle->GetColor(), kBase.WithAlpha(0));
    EXPECT_EQ(look->CenterDiamond->GetColor(), kDiamond.WithAlpha(0));
    EXPECT_EQ(look->Shadow->GetColor(), kBase.WithAlpha(0));
    EXPECT_FALSE(look->CenterParticle->gameObject().ActiveSelf());
}

TEST_F(CenterStyleTest, DeathParticlesTakeTheRandomGradientButNotTheTrails) {
    // The idle particles sit below the player, so they are death particles too and take
    // the gradient instead of the base colour.
    ASSERT_EQ(look->DeathAnims.size(), 2u);
    // These are the two systems in DeathAnims: the one on the player itself and the idle one below
    // the centre. The player's tree holds three, and the trail is left out.
    for (engine::ParticleSystem* p : {burst, look->CenterParticle.Get()}) {
        EXPECT_EQ(p->StartColor().mode, engine::MinMaxGradient::Mode::RandomColor);
        EXPECT_EQ(p->StartColor().gradient.Evaluate(0), Color(1, 0, 0, 1));
        // The last key sits at 0.5, and its green holds from there to 1.
        EXPECT_EQ(p->StartColor().gradient.Evaluate(1), Color(0, 1, 0, 1));
    }
    EXPECT_EQ(trail->StartColor().mode, engine::MinMaxGradient::Mode::Color);
}

TEST_F(CenterStyleTest, SlowFadeShowsTheDiamondAfterASecond) {
    look->FadeIn(true);
    // At 0.9 s the base circle is part way, while the diamond and the particles are still waiting
    // for the first second to pass.
    Run(0.9f);
    EXPECT_GT(look->CenterBaseCircle->GetColor().a, 0);
    EXPECT_LT(look->CenterBaseCircle->GetColor().a, 1);
    EXPECT_EQ(look->CenterDiamond->GetColor().a, 0);
    EXPECT_FALSE(ParticlesOn());
    // Now at 1.4 s: the diamond has started and the particles run, though the base circle has not
    // finished.
    Run(0.5f);
    EXPECT_GT(look->CenterDiamond->GetColor().a, 0);
    EXPECT_TRUE(ParticlesOn());
    EXPECT_LT(look->CenterBaseCircle->GetColor().a, 1);
    // At 3.1 s all the fades are over. The shadow stops at 0.2, not at full alpha.
    Run(1.7f);
    EXPECT_NEAR(look->CenterBaseCircle->GetColor().a, 1, 1e-4f);
    EXPECT_NEAR(look->CenterDiamond->GetColor().a, 1, 1e-4f);
    EXPECT_NEAR(look->Shadow->GetColor().a, 0.2f, 1e-4f);
}

TEST_F(CenterStyleTest, QuickFadeShowsEverythingInASecond) {
    look->FadeIn(false);
    // The quick fade starts the particles within the call itself, before any time has passed.
    EXPECT_TRUE(ParticlesOn());
    Run(0.5f);
    EXPECT_GT(look->CenterDiamond->GetColor().a, 0.3f);
    EXPECT_LT(look->CenterDiamond->GetColor().a, 1);
    // Brings the total to 1.05 s, just past the end of the fade.
    Run(0.55f);
    EXPECT_NEAR(look->CenterBaseCircle->GetColor().a, 1, 1e-4f);
    EXPECT_NEAR(look->CenterDiamond->GetColor().a, 1, 1e-4f);
    EXPECT_NEAR(look->Shadow->GetColor().a, 0.2f, 1e-4f);
}

TEST_F(CenterStyleTest, DieSwellsShrinksAndSwitchesOffThenReviveRestores) {
    look->FadeIn(false);
    // Lets the fade finish first, so that the alpha checked after the revival is known to be 1.
    Run(1.1f);
    look->Die();
    EXPECT_FALSE(look->CenterParticle->gameObject().ActiveSelf());
    // The swelling peaks at 1.2 times the size around 0.3 s. The tolerance allows for a frame that
    // does not fall exactly on the peak.
    Run(0.3f);
    EXPECT_NEAR(centre->transform().LocalScale().x, 1.2f, 0.02f);
    // 0.65 s after Die the centre has shrunk to nothing and its object is off.
    Run(0.35f);
    EXPECT_FALSE(centre->ActiveSelf());
    EXPECT_EQ(centre->transform().LocalScale().x, 0);

    look->Revive();
    EXPECT_TRUE(centre->ActiveSelf());
    EXPECT_EQ(centre->transform().LocalScale(), (engine::Vec3{1, 1, 1}));
    EXPECT_TRUE(ParticlesOn());
    EXPECT_NEAR(look->CenterBaseCircle->GetColor().a, 1, 1e-4f);  // sprites keep their alphas
}

// Revive does not stop a death that is still running. It restores scale and active flag at once,
// but the remaining steps go on and switch the centre off again, so a revival lasts only after the
// death has ended.
TEST_F(CenterStyleTest, ReviveDuringTheDeathIsUndoneByItsLastStep) {
    look->Die();
    Run(0.15f);
    look->Revive();
    EXPECT_EQ(centre->transform().LocalScale().x, 1);
    EXPECT_TRUE(centre->ActiveSelf());
    Run(0.6f);
    EXPECT_FALSE(centre->ActiveSelf());
}

TEST_F(CenterStyleTest, MissingPartsAndColoursAreLoggedAndSkipped) {
    engine::Object* bare = engine::Object::Create("Bare");
    // The object is active and has no children, so the error is logged while the component is
    // being added.
    auto* style = bare->AddComponent<CenterStyle>();
    EXPECT_TRUE(log->HasError("CenterStyle \"Bare\": missing parts"));
    style->UpdateColors();
    EXPECT_TRUE(log->HasError("no death colours"));
    // Without parts the commands must still run through without a crash. The 1.5 s cover the whole
    // death, and Revive then leaves the object active.
    style->FadeIn(true);
    style->Die();
    Run(1.5f);
    style->Revive();
    EXPECT_TRUE(bare->ActiveSelf());
}

class TargetZoneStyleTest : public LooksTest {};

TEST_F(TargetZoneStyleTest, FadeInBringsCircleAndShadowToTheirAlphas) {
    engine::Object* zone = engine::Object::Create("TargetZone");
    TargetZoneStyle* look = TargetZoneStyle::BuildParts(*zone);
    // BuildParts makes a separate shadow sprite. Were both the same renderer, the different end
    // alphas below could not hold.
    ASSERT_NE(look->circleSprite.Get(), look->shadowSprite.Get());
    look->circleColor = {0, 1, 0.5f, 1};
    look->UpdateColors();
    EXPECT_EQ(look->circleSprite->GetColor(), Color(0, 1, 0.5f, 0));
    EXPECT_EQ(look->shadowSprite->GetColor(), Color(0, 1, 0.5f, 0));
    look->FadeIn();
    Run(0.5f);
    // Half way through the time the alpha is already above 0.5, so the fade is faster at its start
    // than at its end.
    EXPECT_GT(look->circleSprite->GetColor().a, 0.5f);
    EXPECT_LT(look->circleSprite->GetColor().a, 1);
    Run(0.55f);
    EXPECT_NEAR(look->circleSprite->GetColor().a, 1, 1e-4f);
    // The shadow of the target zone ends at 0.1, half of what the centre's shadow reaches.
    EXPECT_NEAR(look->shadowSprite->GetColor().a, 0.1f, 1e-4f);

    look->Die();
    Run(0.7f);
    EXPECT_FALSE(zone->ActiveSelf());
}

TEST_F(TargetZoneStyleTest, WithoutAShadowSetTheCircleServesAsShadow) {
    engine::Object* zone = engine::Object::Create("TargetZone");
    auto* circle = zone->AddComponent<engine::SpriteRenderer>();
    engine::Object::Create("Shadow", zone->transform())->AddComponent<engine::SpriteRenderer>();
    // Added last, because the sprites are looked up by the time this call returns. The child named
    // "Shadow" is not picked up by its name; the shadow falls back to the object's own renderer.
    auto* look = zone->AddComponent<TargetZoneStyle>();
    EXPECT_EQ(look->circleSprite.Get(), circle);
    EXPECT_EQ(look->shadowSprite.Get(), circle);
}

class ObstacleStyleTest : public LooksTest {};

// Sprites are counted parent first and then down each branch: the group, a, aa, b, c. So aa gets
// the third shade before b, although it lies deeper, and c as the fifth stays white.
TEST_F(ObstacleStyleTest, PaintsTheFirstFourSpritesDarkestFirst) {
    engine::Object* group = engine::Object::Create("Obstacles");
    auto* own = group->AddComponent<engine::SpriteRenderer>();
    engine::Object* a = engine::Object::Create("a", group->transform());
    auto* ra = a->AddComponent<engine::SpriteRenderer>();
    auto* raa = engine::Object::Create("aa", a->transform())->AddComponent<engine::SpriteRenderer>();
    auto* rb = engine::Object::Create("b", group->transform())->AddComponent<engine::SpriteRenderer>();
    auto* rc = engine::Object::Create("c", group->transform())->AddComponent<engine::SpriteRenderer>();
    auto* style = group->AddComponent<ObstacleStyle>();
    ObstacleColor shades{{0.1f, 0, 0, 1}, {0.2f, 0, 0, 1}, {0.3f, 0, 0, 1}, {0.4f, 0, 0, 1}};
    style->Paint(shades);
    EXPECT_EQ(own->GetColor(), shades.DarkColor);
    EXPECT_EQ(ra->GetColor(), shades.MediumDarkColor);
    EXPECT_EQ(raa->GetColor(), shades.MediumLightColor);
    EXPECT_EQ(rb->GetColor(), shades.LightColor);
    EXPECT_EQ(rc->GetColor(), Color::White());
    EXPECT_TRUE(log->errors.empty());
}

TEST_F(ObstacleStyleTest, ASmallGroupIsPaintedAsFarAsItGoesAndLogged) {
    engine::Object* group = engine::Object::Create("Obstacles");
    auto* own = group->AddComponent<engine::SpriteRenderer>();
    auto* style = group->AddComponent<ObstacleStyle>();
    ObstacleColor shades{{0.1f, 0, 0, 1}, {0.2f, 0, 0, 1}, {0.3f, 0, 0, 1}, {0.4f, 0, 0, 1}};
    style->Paint(shades);
    // The single sprite gets the darkest shade before the shortage is logged; having too few does
    // not cancel the painting.
    EXPECT_EQ(own->GetColor(), shades.DarkColor);
    EXPECT_TRUE(log->HasError("4 are needed"));
}

}  // namespace
