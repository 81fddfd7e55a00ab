/*
 * Steps visual components through frames of known length and compares their state with values
 * worked out by hand: trails, sprite animation, particle zones, blur, resolution, shadows, the
 * minimap and a spinner. Parts that read their settings on waking are built on an inactive object,
 * filled in and only then switched on. The trail also reads the current frame time at that moment,
 * so its tests run one frame of the wanted length first. The zone and show-if-player tests need
 * the player and follow its attempt flag; the others work on bare objects.
 */
#include <memory>
#include <vector>

#include "../PlayFixture.h"
#include "../contacts/ContactRig.h"
#include "core/registry/Gaming.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/platform/Engine.h"
#include "engine/platform/Time.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"
#include "engine/ui/RectTransform.h"
#include "engine/video/LineRenderer.h"
#include "engine/video/ParticleSystem.h"
#include "engine/video/PostEffects.h"
#include "engine/video/Sprite.h"
#include "engine/video/SpriteRenderer.h"
#include "play/effects/AnimationFList.h"
#include "play/effects/BlurHooks.h"
#include "play/effects/FixedTrailRenderer.h"
#include "play/effects/MinimapFullSize.h"
#include "play/effects/NavigationOverlay.h"
#include "play/effects/ObstacleShadow.h"
#include "play/effects/PlayParticlesZone.h"
#include "play/effects/ResolutionManager.h"
#include "play/effects/Rotate2D.h"
#include "play/effects/ShowIfPlayer.h"
#include "play/player/PlayerController.h"
#include "themes/looks/SpriteFactory.h"
#include "themes/palettes/ColorPalette.h"

using namespace ProjectNembra;
using engine::Engine;
using engine::Object;
using engine::Vec2;
using engine::Vec3;

namespace {

class Effects : public play_test::ContactTest {};

// ---------------------------------------------------------------- trail

TEST_F(Effects, TrailCapacityIsItsTimeOverTheFrameTimeAtWakeAndNeverDividesByZero) {
    // Capacity is time / frame cut to a whole number: 0.5 / 0.025 = 20. At a sixtieth of a second
    // the result is 29, not 30, because the float nearest 1/60 lies slightly above it and the
    // quotient ends just below 30. A zero or negative frame time gives no capacity at all.
    struct Case {
        float time, frame;
        int capacity;
    };
    const Case cases[] = {{0.5f, 0.025f, 20}, {0.5f, 1.0f / 60.0f, 29}, {0.5f, 0, 0}, {0, 0.02f, 0}, {0.5f, -1, 0}};
    for (const Case& c : cases) EXPECT_EQ(FixedTrailRenderer::Capacity(c.time, c.frame), c.capacity) << c.frame;
}

TEST_F(Effects, TrailGrowsByOnePointEverySecondFrameUpToItsCapacity) {
    // This frame sets the frame time that the trail reads on waking; without it the capacity would
    // come from whatever frame length was in force before.
    Engine::RunFrames(1, 0.025f);
    Object* o = Object::Create("Trail");
    o->SetActive(false);
    auto* trail = o->AddComponent<FixedTrailRenderer>();
    trail->time = 0.5f;
    trail->lr = o->AddComponent<engine::LineRenderer>();
    o->SetActive(true);
    ASSERT_EQ(trail->amountOfPositions, 20);
    std::vector<int> sizes;
    for (int f = 0; f < 50; ++f) {
        // The object has to move on every frame, because a trail at rest hides its line. After the
        // last pass, f = 49, it stands at x = 50, where the head is expected.
        o->transform().SetPosition({static_cast<float>(f + 1), 0, 0});
        Engine::RunFrames(1, 0.025f);
        sizes.push_back(trail->currentSize);
    }
    // One new point in every two frames means 20 points need about 40 frames, so 50 are enough to
    // fill the trail. The limit of one would also hold for a trail that never grew, so the next
    // check asks for real growth between frames 8 and 10.
    for (size_t i = 2; i < sizes.size(); ++i) EXPECT_LE(sizes[i] - sizes[i - 2], 1);
    EXPECT_EQ(sizes[10] - sizes[8], 1);
    EXPECT_EQ(sizes.back(), 20);
    EXPECT_EQ(trail->lr->PositionCount(), 20);
    // The head is drawn at the object.
    EXPECT_NEAR(trail->lr->GetPosition(0).x, 50, 1e-4f);
}

TEST_F(Effects, AStillTrailHidesItsLineAndMovingShowsItAgain) {
    Engine::RunFrames(1, 0.025f);
    Object* o = Object::Create("Trail");
    o->SetActive(false);
    auto* trail = o->AddComponent<FixedTrailRenderer>();
    trail->lr = o->AddComponent<engine::LineRenderer>();
    Object* follower = Object::Create("Follower");
    trail->particle = &follower->transform();
    o->SetActive(true);
    o->transform().SetPosition({3, 3, 0});
    // After the jump to {3, 3} the object rests for several frames, which hides the line, while
    // the follower still has to be carried to the trail's position.
    Engine::RunFrames(4, 0.025f);
    EXPECT_FALSE(trail->lr->Enabled());
    EXPECT_NEAR(follower->transform().Position().x, 3, 1e-4f);
    o->transform().SetPosition({5, 3, 0});
    Engine::RunFrames(1, 0.025f);
    EXPECT_TRUE(trail->lr->Enabled());
}

TEST_F(Effects, ATrailWokenOnAZeroFrameTimeHoldsNoPointsAndDrawsNothing) {
    Engine::RunFrames(1, 0.0f);
    Object* o = Object::Create("Trail");
    auto* trail = o->AddComponent<FixedTrailRenderer>();
    trail->lr = o->AddComponent<engine::LineRenderer>();
    o->transform().SetPosition({1, 1, 0});
    // These six frames have their normal length again, yet the trail stays empty: the capacity is
    // fixed on waking and not worked out anew.
    Engine::RunFrames(6);
    EXPECT_EQ(trail->amountOfPositions, 0);
    EXPECT_EQ(trail->lr->PositionCount(), 0);
}

// ---------------------------------------------------------------- animation list

TEST_F(Effects, SpriteListRunsForthAndBackShowingTheEndFramesTwice) {
    Object* o = Object::Create("Anim");
    o->SetActive(false);
    auto* r = o->AddComponent<engine::SpriteRenderer>();
    auto* anim = o->AddComponent<AnimationFList>();
    using Shape = SpriteDescription::Shape;
    // Three sprites are the fewest that have a middle one, so the walk back can be told apart from
    // a jump to the start.
    for (Shape shape : {Shape::Circle, Shape::Ring, Shape::Diamond})
        anim->SpriteList.push_back(SpriteFactory::Get(SpriteDescription::MakeShape(shape)));
    anim->SpeedOfChange = 0.1f;
    o->SetActive(true);
    std::vector<int> shown;
    Engine::RunFrames(1);
    shown.push_back(anim->Current);
    // One change is due every 0.1 seconds. The turn at either end uses up a change without moving,
    // so the indexes run 1, 2, 2, 1, 0, 0 and then repeat after six changes. The first entry is
    // already 1, as the first frame moves on from sprite 0.
    for (int i = 0; i < 8; ++i) {
        Engine::RunSeconds(0.1f);
        shown.push_back(anim->Current);
    }
    EXPECT_EQ(shown, (std::vector<int>{1, 2, 2, 1, 0, 0, 1, 2, 2}));
    EXPECT_EQ(r->GetSprite(), anim->SpriteList[2]);
}

// ---------------------------------------------------------------- zone, show-if-player

TEST_F(Effects, ParticleZonePlaysOnceForTheFirstSatelliteOfAnAttempt) {
    MakePlayer(3);
    GoLive();
    Object* z = Object::Create("Zone");
    z->transform().SetPosition({40, 40, 0});
    z->AddComponent<engine::CircleCollider2D>(1.0f)->SetIsTrigger(true);
    auto* zone = z->AddComponent<PlayParticlesZone>();
    auto* particles = Object::Create("Particles")->AddComponent<engine::ParticleSystem>();
    // With play on awake off, only the zone can have started the system when IsPlaying is read.
    particles->SetPlayOnAwake(false);
    zone->particleSystems.emplace_back(particles);
    z->transform().SetPosition(scene.sats[1]->transform().Position());
    Step();
    EXPECT_TRUE(zone->isReached);
    EXPECT_TRUE(particles->IsPlaying());
    // Stopped by hand so that a second start would be visible. The zone then leaves and meets
    // another satellite, which must not play the effect again in the same attempt.
    particles->Stop();
    z->transform().SetPosition({40, 40, 0});
    Step();
    z->transform().SetPosition(scene.sats[2]->transform().Position());
    Step();
    EXPECT_FALSE(particles->IsPlaying());
}

TEST_F(Effects, ShowIfPlayerFollowsTheAttemptEitherWay) {
    MakePlayer(1);
    for (bool showIfDeath : {true, false}) {
        Object* target = Object::Create("Shown");
        auto* show = Object::Create("ShowIf")->AddComponent<ShowIfPlayer>();
        show->playerController = player;
        show->whichObject = target;
        show->ShowIfPlayerDeath = showIfDeath;
        // The object is shown when isFinished equals ShowIfPlayerDeath, so for each setting both
        // states of the attempt are tried. The component is destroyed at the end of the pass, so
        // it is no longer at work in the next one.
        player->isFinished = true;
        Step();
        EXPECT_EQ(target->ActiveSelf(), showIfDeath);
        player->isFinished = false;
        Step();
        EXPECT_EQ(target->ActiveSelf(), !showIfDeath);
        Object::Destroy(&show->gameObject());
    }
}

// ---------------------------------------------------------------- view helpers

TEST_F(Effects, BlurHooksSetTheMenuBloomAndBringThePalettesBack) {
    auto* effect = Object::Create("Camera")->AddComponent<engine::PostEffects>();
    effect->SetBloomAmount(0.8f);
    BlurHooks::BlurActive(*effect);
    EXPECT_TRUE(effect->Blur());
    EXPECT_FLOAT_EQ(effect->BloomAmount(), BlurHooks::kMenuBloom);
    BlurHooks::BlurDisable(*effect);  // no palette registered: unchanged
    EXPECT_FLOAT_EQ(effect->BloomAmount(), BlurHooks::kMenuBloom);
    auto palette = std::make_shared<ColorPalette>();
    // Different from the 0.8 the effect started with: the bloom comes back from the registered
    // palette, not from a value remembered when the blur began.
    palette->BloomAmount = 1.4f;
    Gaming::colorPalette = palette;
    BlurHooks::BlurDisable(*effect);
    EXPECT_FLOAT_EQ(effect->BloomAmount(), 1.4f);
    EXPECT_FLOAT_EQ(effect->BlurAmount(), 0);
}

TEST_F(Effects, ResolutionKeepsTheScreensShape) {
    // The height follows from the screen's shape: 1080 * 2532 / 1170 = 2337.2, cut to 2337.
    const auto s = ResolutionManager::For(1080, 1170, 2532);
    EXPECT_EQ(s.width, 1080);
    EXPECT_EQ(s.height, 2337);
    const auto none = ResolutionManager::For(1080, 0, 0);
    EXPECT_EQ(none.width, 0);  // no screen: left alone
}

TEST_F(Effects, ShadowFallsFiveTenthsAwayFromTheShadowDirection) {
    // The shadow finds this object by its name, so the constant has to be used here. At {-10, 0}
    // it pushes the shadow 0.2 along positive x and not at all along y, so a part at {3, 4} casts
    // its shadow at {3.2, 4}.
    Object* dir = Object::Create(ObstacleShadow::kShadowDirName);
    dir->transform().SetPosition({-10, 0, 0});
    Object* part = Object::Create("Part");
    part->transform().SetPosition({3, 4, 0});
    Object* parentOfShadow = Object::Create("Group");
    auto* shadow = Object::Create("Shadow", parentOfShadow->transform())->AddComponent<ObstacleShadow>();
    shadow->ShadowParent = &part->transform();
    shadow->SetPosition();
    EXPECT_NEAR(shadow->forceDir.x, 0.2f, 1e-5f);
    EXPECT_NEAR(shadow->transform().LocalPosition().x, 3.2f, 1e-5f);
    EXPECT_NEAR(shadow->transform().LocalPosition().y, 4.0f, 1e-5f);
}

TEST_F(Effects, MinimapTogglesItsScaleAndGlidesItsAnchors) {
    Object* nav = Object::Create("Navigation");
    auto* overlay = nav->AddComponent<NavigationOverlay>();
    Object* big = Object::Create("Big");
    auto* bigRect = big->AddComponent<engine::RectTransform>();
    bigRect->SetAnchors({0.1f, 0.1f}, {0.9f, 0.6f});
    Object* small = Object::Create("Small");
    // Inactive until the overlay and the big rectangle are set, so the minimap wakes with all its
    // references. The anchors given above are the ones it has to return to after the second
    // toggle.
    small->SetActive(false);
    auto* smallRect = small->AddComponent<engine::RectTransform>();
    smallRect->SetAnchors({0.7f, 0.8f}, {0.95f, 0.95f});
    auto* minimap = small->AddComponent<MinimapFullSize>();
    minimap->navigationSystem = overlay;
    minimap->bigTransform = bigRect;
    small->SetActive(true);
    minimap->Toggle();
    EXPECT_TRUE(minimap->isBig);
    EXPECT_FLOAT_EQ(overlay->minimapScale, 0.5f);
    // The scale changes at once but the anchors glide, so they are read only after 0.3 seconds,
    // when the movement has to be over.
    Engine::RunSeconds(0.3f);
    EXPECT_NEAR(smallRect->AnchorMin().x, 0.1f, 1e-4f);
    minimap->Toggle();
    EXPECT_FLOAT_EQ(overlay->minimapScale, 0.35f);
    Engine::RunSeconds(0.3f);
    EXPECT_NEAR(smallRect->AnchorMax().y, 0.95f, 1e-4f);
}

TEST_F(Effects, MinimapPlacesPointsAroundThePlayerAndKeepsFarOnesOnItsEdge) {
    auto* overlay = Object::Create("Navigation")->AddComponent<NavigationOverlay>();
    // A point lands at 0.5 plus its distance from the player divided by the world width shown, so
    // a quarter of the width gives 0.75. Points beyond the map are held at its edge, 0 or 1. With
    // the large scale the width doubles, and the same point moves to 0.5 + 0.125 = 0.625.
    const Vec2 mid = overlay->MapAnchor({10, 10}, {10, 10});
    EXPECT_FLOAT_EQ(mid.x, 0.5f);
    const Vec2 right = overlay->MapAnchor({0, 0}, {NavigationOverlay::kWorldAcross / 4, 0});
    EXPECT_FLOAT_EQ(right.x, 0.75f);
    const Vec2 far = overlay->MapAnchor({0, 0}, {0, -1000});
    EXPECT_FLOAT_EQ(far.y, 0);
    overlay->SetMinimapScale(0.7f);  // large: twice the world across
    EXPECT_FLOAT_EQ(overlay->MapAnchor({0, 0}, {NavigationOverlay::kWorldAcross / 4, 0}).x, 0.625f);
}

TEST_F(Effects, SpinnerTurnsBySpeedTimesTheFrameTime) {
    auto* spin = Object::Create("Spin")->AddComponent<Rotate2D>();
    // Ten frames of 0.02 seconds at a speed of 20 make 4 degrees. One frame turns 0.4, so the
    // tolerance of 0.5 accepts a start one frame late but not two.
    Engine::RunFrames(10, 0.02f);
    EXPECT_NEAR(spin->transform().LocalRotation(), 20 * 0.02f * 10, 0.5f);
}

}  // namespace
