/*
 * Checks small display helpers, each on objects built by hand: shadow copies, the sprite list of a
 * particle system, the dotted line, the sorting layer and the plain obstacle record. Some helpers
 * act when their method is called, others on waking or on each frame, so the tests differ in
 * whether they set fields on an inactive object, call a method or run a frame first. Several end
 * with a helper that lacks the component it works on, where getting through without a fault is the
 * whole check.
 */
#include <memory>
#include <string>

#include "../PlayFixture.h"
#include "../contacts/ContactRig.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/platform/Engine.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"
#include "engine/video/LineRenderer.h"
#include "engine/video/Material.h"
#include "engine/video/ParticleSystem.h"
#include "engine/video/Sprite.h"
#include "engine/video/SpriteRenderer.h"
#include "play/contacts/CollisionDetection.h"
#include "play/effects/DottedLine.h"
#include "play/effects/InstallSprites.h"
#include "play/effects/Obstacle.h"
#include "play/effects/SetSortingLayer.h"
#include "play/effects/SetupShadowInherit.h"
#include "themes/looks/SpriteFactory.h"

using namespace ProjectNembra;
using engine::Engine;
using engine::Object;

namespace {

// The contact fixture is used for its physics reset, since colliders are created here. No test in
// this group makes a player.
class EffectHelpers : public play_test::ContactTest {};

std::shared_ptr<engine::Sprite> Shape(SpriteDescription::Shape shape) {
    return SpriteFactory::Get(SpriteDescription::MakeShape(shape));
}

TEST_F(EffectHelpers, ShadowCopiesAreNamedWhiteScaledAndFreeOfContactsAndClearRemovesOnlyThem) {
    Object* root = Object::Create("Obstacle");
    root->AddComponent<engine::SpriteRenderer>()->SetSprite(Shape(SpriteDescription::Shape::Circle));
    Object* part = Object::Create("Part", root->transform());
    // The part gets an offset and a turn so that a wrong copy shows. The copy hangs below the part
    // and has to sit at local zero; repeating {2, 1} and 30 degrees would apply them twice.
    part->transform().SetLocalPosition({2, 1, 0});
    part->transform().SetLocalRotation(30);
    part->AddComponent<engine::SpriteRenderer>()->SetSprite(Shape(SpriteDescription::Shape::Ring));
    // The collider and the detector are there to be left out of the copy. A shadow that kept them
    // would take part in contacts like the obstacle itself.
    part->AddComponent<engine::CircleCollider2D>();
    part->AddComponent<CollisionDetection>();
    auto* tool = root->AddComponent<SetupShadowInherit>();

    tool->Setup();
    Object* copy = Object::Find("Part ShadowObject");
    ASSERT_NE(copy, nullptr);
    EXPECT_NE(Object::Find("Obstacle ShadowObject"), nullptr);
    EXPECT_EQ(copy->transform().Parent(), &part->transform());
    auto* sprite = copy->GetComponent<engine::SpriteRenderer>();
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->GetSprite(), part->GetComponent<engine::SpriteRenderer>()->GetSprite());
    EXPECT_FLOAT_EQ(sprite->GetColor().r, 1);
    EXPECT_FLOAT_EQ(sprite->GetColor().a, 0.25f);
    EXPECT_FLOAT_EQ(copy->transform().LocalScale().x, 1.07f);
    EXPECT_FLOAT_EQ(copy->transform().LocalScale().y, 1.07f);
    EXPECT_FLOAT_EQ(copy->transform().LocalScale().z, 0);
    EXPECT_FLOAT_EQ(copy->transform().LocalPosition().x, 0);
    EXPECT_FLOAT_EQ(copy->transform().LocalRotation(), 0);
    EXPECT_EQ(copy->GetComponent<engine::Collider2D>(), nullptr);
    EXPECT_EQ(copy->GetComponent<CollisionDetection>(), nullptr);
    // Setup copies only what was there before it: two renderers, two copies.
    EXPECT_EQ(root->GetComponentsInChildren<engine::SpriteRenderer>().size(), 4u);

    // Clear only marks the copies, and they disappear when the next frame runs. The copy pointer
    // may therefore be read before RunFrames but not after it, where the object is looked up by
    // name instead.
    tool->Clear();
    EXPECT_TRUE(copy->IsPendingDestroy());
    EXPECT_FALSE(part->IsPendingDestroy());
    EXPECT_FALSE(root->IsPendingDestroy());
    Engine::RunFrames(1);
    EXPECT_EQ(Object::Find("Part ShadowObject"), nullptr);
    EXPECT_EQ(root->GetComponentsInChildren<engine::SpriteRenderer>().size(), 2u);
    EXPECT_NE(part->GetComponent<engine::Collider2D>(), nullptr);
}

TEST_F(EffectHelpers, InstallSpritesAddsItsListToTheParticleSystemInOrder) {
    Object* o = Object::Create("Sparks");
    auto* system = o->AddComponent<engine::ParticleSystem>();
    auto* install = o->AddComponent<InstallSprites>();
    // Two different shapes, so that finding the second one at index 1 proves the order and not
    // just the count.
    install->sprites = {Shape(SpriteDescription::Shape::Circle), Shape(SpriteDescription::Shape::Ring)};
    install->Setup();
    ASSERT_EQ(system->TextureSheetSprites().size(), 2u);
    EXPECT_EQ(system->TextureSheetSprites()[1], install->sprites[1]);
    // Without a particle system it does nothing.
    auto* alone = Object::Create("Alone")->AddComponent<InstallSprites>();
    alone->sprites = {Shape(SpriteDescription::Shape::Circle)};
    alone->Setup();
}

TEST_F(EffectHelpers, DottedLineRepeatsItsTextureOncePerWidthAndIgnoresAZeroWidth) {
    // The expected scale is 1 / width, so 0.5 gives 2 and 0.25 gives 4. The rows depend on their
    // order: the zero row expects the 4 left by the row before it.
    struct Case {
        float width, scaleX;
    };
    // A zero width keeps the last scale instead of dividing by zero.
    const Case cases[] = {{0.5f, 2}, {0.25f, 4}, {0, 4}, {1, 1}};
    Object* o = Object::Create("Dots");
    auto* line = o->AddComponent<engine::LineRenderer>();
    line->SetSharedMaterial(engine::Material::Create("Dots"));
    auto* dots = o->AddComponent<DottedLine>();
    ASSERT_EQ(dots->lineRenderer.Get(), line);
    for (const Case& c : cases) {
        line->SetStartWidth(c.width);
        Engine::RunFrames(1);
        EXPECT_FLOAT_EQ(dots->width, c.width);
        EXPECT_FLOAT_EQ(line->SharedMaterial()->MainTextureScale().x, c.scaleX) << c.width;
        EXPECT_FLOAT_EQ(line->SharedMaterial()->MainTextureScale().y, 1);
    }
    // A line without a material, and an object without a line, are left alone.
    line->SetSharedMaterial(nullptr);
    Object::Create("Bare")->AddComponent<DottedLine>();
    Engine::RunFrames(1);
}

TEST_F(EffectHelpers, SortingLayerAppliesDefaultAndItsOrderAtWakeAndOnRequest) {
    Object* o = Object::Create("Sorted");
    // Inactive while the values are set, because the component applies its order on waking. The
    // sprite starts with "Front" and 9, so "Default" and 3 afterwards can only come from the
    // sorter.
    o->SetActive(false);
    auto* sprite = o->AddComponent<engine::SpriteRenderer>();
    sprite->SetSortingLayerName("Front");
    sprite->SetSortingOrder(9);
    auto* sorter = o->AddComponent<SetSortingLayer>();
    sorter->sortingOrder = 3;
    o->SetActive(true);
    EXPECT_EQ(sorter->_renderer.Get(), sprite);
    EXPECT_EQ(sprite->SortingLayerName(), "Default");
    EXPECT_EQ(sprite->SortingOrder(), 3);
    // SetLayer stores the order as well as applying it, so the field and the renderer agree
    // afterwards. Negative orders are allowed.
    sorter->SetLayer(-2);
    EXPECT_EQ(sorter->sortingOrder, -2);
    EXPECT_EQ(sprite->SortingOrder(), -2);
    // Nothing to sort: no fault.
    Object::Create("Empty")->AddComponent<SetSortingLayer>()->SetLayer(1);
}

TEST_F(EffectHelpers, AnObstacleRecordStartsEmpty) {
    // The full name is needed: inside a test of this fixture, plain Obstacle means the member
    // template of ContactTest that creates obstacles.
    const ProjectNembra::Obstacle o;
    EXPECT_TRUE(o.obstacleId.empty());
    EXPECT_EQ(o.sprite, nullptr);
    EXPECT_FALSE(o.isColorful);
}

}  // namespace
