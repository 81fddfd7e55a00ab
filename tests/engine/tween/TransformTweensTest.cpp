#include "engine/tween/TransformTweens.h"

#include <functional>

#include "../EngineFixture.h"

using namespace engine;

namespace {

class TransformTweensTest : public EngineTest {};

using Maker = std::function<TweenRef(Transform&)>;
struct Case {
    const char* name;
    Maker make;
    std::function<Vec3(const Transform&)> read;
    Vec3 end;
};

const Case kCases[] = {
    {"Move",
     [](Transform& t) {
         return tweens::Move(t, {4, 2, 0}, 1.0f);
     },
     [](const Transform& t) { return t.Position(); },
     {4, 2, 0}},
    {"LocalMove",
     [](Transform& t) {
         return tweens::LocalMove(t, {4, 2, 0}, 1.0f);
     },
     [](const Transform& t) { return t.LocalPosition(); },
     {4, 2, 0}},
    {"Scale",
     [](Transform& t) {
         return tweens::Scale(t, {2, 3, 1}, 1.0f);
     },
     [](const Transform& t) { return t.LocalScale(); },
     {2, 3, 1}},
    {"UniformScale",
     [](Transform& t) { return tweens::Scale(t, 2.0f, 1.0f); },
     [](const Transform& t) { return t.LocalScale(); },
     {2, 2, 2}},
};

TEST_F(TransformTweensTest, ReachTheirEndValue) {
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        Object* parent = Object::Create("parent");
        parent->transform().SetPosition({10, 0, 0});
        Object* o = Object::Create("o", parent->transform());
        TweenRef t = c.make(o->transform());
        Engine::RunSeconds(0.5f);
        EXPECT_NE(c.read(o->transform()), c.end);
        Engine::RunSeconds(0.6f);
        EXPECT_EQ(c.read(o->transform()), c.end);
        EXPECT_FALSE(t.IsActive());
    }
}

TEST_F(TransformTweensTest, DieWithTheirObject) {
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        Object* o = Object::Create("o");
        int updates = 0;
        TweenRef t = c.make(o->transform()).OnUpdate([&] { ++updates; });
        Engine::RunSeconds(0.25f);
        ASSERT_GT(updates, 0);
        Object::Destroy(o);
        const int before = updates;
        // A write into the freed transform would be caught by the sanitizers.
        Engine::RunSeconds(1.0f);
        EXPECT_FALSE(t.IsActive());
        EXPECT_LE(updates, before + 1);  // at most the frame in which it was destroyed
    }
    EXPECT_EQ(Tween::ActiveCount(), 0);
}

TEST_F(TransformTweensTest, NeverWriteIntoADestroyedObjectEvenWhenRelinked) {
    // The tween is tied to something else that outlives the object: the setter's own
    // check must still keep it from writing.
    Object* keeper = Object::Create("keeper");
    Object* o = Object::Create("o");
    int updates = 0;
    TweenRef t = tweens::Move(o->transform(), {5, 0, 0}, 1.0f).SetLink(keeper->Watch()).OnUpdate([&] { ++updates; });
    Engine::RunSeconds(0.25f);
    Object::Destroy(o);
    Engine::RunSeconds(1.0f);
    // Still running on its new link, but writing nowhere.
    EXPECT_GT(updates, 30);
    EXPECT_EQ(keeper->transform().Position(), (Vec3{0, 0, 0}));
    EXPECT_FALSE(t.IsActive());  // completed on its own time
}

TEST_F(TransformTweensTest, StartValueIsReadWhenTheTweenStarts) {
    Object* o = Object::Create("o");
    TweenRef t = tweens::Move(o->transform(), {10, 0, 0}, 1.0f).SetEase(Ease::Linear).SetDelay(0.5f);
    Engine::RunSeconds(0.25f);
    o->transform().SetPosition({6, 0, 0});
    Engine::RunSeconds(0.75f);  // half way through the pass from 6 to 10
    EXPECT_NEAR(o->transform().Position().x, 8.0f, 0.1f);
}

}  // namespace
