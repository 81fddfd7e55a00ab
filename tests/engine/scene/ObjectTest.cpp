/*
 * Checks the life of objects and components: the order of their callbacks, switching on and off,
 * parent chains, searches and destruction. Recorder components write their callbacks into the
 * journal j and count their updates, so a test can compare both with what it expects. Adding or
 * switching a component calls it at once, while Start waits for the next frame and destruction for
 * the end of one. Engine::Step runs a single frame, which is why many checks come in pairs, before
 * and after it.
 */
#include "../EngineFixture.h"

using namespace engine;
using Journal = std::vector<std::string>;

TEST_F(EngineTest, ComponentLifecycleRunsInOrder) {
    Object* o = Object::Create("a");
    auto* r = o->AddComponent<Recorder>(j, "a");
    // Both calls are made inside AddComponent, before any frame has run.
    EXPECT_EQ(j, (Journal{"a.Awake", "a.OnEnable"}));
    Engine::Step();
    EXPECT_EQ(j.back(), "a.Start");
    // Start and the first Update fall in the same frame; updates are counted and do not enter the
    // journal.
    EXPECT_EQ(r->updates, 1);
    Object::Destroy(o);
    EXPECT_TRUE(o->IsAlive());  // destruction waits for the end of the frame
    Engine::Step();
    EXPECT_EQ(j, (Journal{"a.Awake", "a.OnEnable", "a.Start", "a.OnDisable", "a.OnDestroy"}));
}

TEST_F(EngineTest, InactiveObjectDefersAwakeUntilActivated) {
    Object* o = Object::Create("a");
    o->SetActive(false);
    auto* r = o->AddComponent<Recorder>(j, "a");
    Engine::Step();
    // Not even Awake has run, so a component on an inactive object must not count on its set-up
    // having been done.
    EXPECT_TRUE(j.empty());
    EXPECT_EQ(r->updates, 0);
    o->SetActive(true);
    EXPECT_EQ(j, (Journal{"a.Awake", "a.OnEnable"}));
    o->SetActive(false);
    EXPECT_EQ(j.back(), "a.OnDisable");
}

TEST_F(EngineTest, ParentDeactivationReachesChildrenButNotInactiveOnes) {
    Object* parent = Object::Create("p");
    Object* child = Object::Create("c", parent->transform());
    Object* off = Object::Create("off", parent->transform());
    child->AddComponent<Recorder>(j, "c");
    off->SetActive(false);
    off->AddComponent<Recorder>(j, "off");
    // Drops the Awake and OnEnable of the child, so that what follows holds only the switches of
    // the parent.
    j.clear();
    parent->SetActive(false);
    EXPECT_EQ(j, (Journal{"c.OnDisable"}));
    parent->SetActive(true);
    // "off" has its own switch turned off and gets no call; turning on the parent does not turn it
    // on.
    EXPECT_EQ(j, (Journal{"c.OnDisable", "c.OnEnable"}));
    EXPECT_FALSE(off->ActiveInHierarchy());
}

TEST_F(EngineTest, HandlesTestAbsentAfterDestroy) {
    Object* o = Object::Create("a");
    Handle<Object> ho(o);
    Handle<Recorder> hc(o->AddComponent<Recorder>(j, "a"));
    Object* child = Object::Create("child", o->transform());
    Handle<Object> hchild(child);
    Object::Destroy(o);
    // Destroy only marks the object, so the handles still count as present until the frame ends.
    EXPECT_TRUE(ho && hc && hchild);
    Engine::Step();
    EXPECT_FALSE(ho);
    EXPECT_FALSE(hc);
    // The child was never destroyed by name; it goes with its parent.
    EXPECT_FALSE(hchild);
    EXPECT_TRUE(ho.IsDestroyed());
}

TEST_F(EngineTest, DestroyingAComponentKeepsItsObject) {
    Object* o = Object::Create("a");
    Handle<Recorder> hc(o->AddComponent<Recorder>(j, "a"));
    // Given a component, Destroy removes just that one and leaves the object it sits on.
    Object::Destroy(hc.Get());
    Engine::Step();
    EXPECT_FALSE(hc);
    EXPECT_TRUE(o->IsAlive());
    EXPECT_EQ(o->GetComponent<Recorder>(), nullptr);
}

TEST_F(EngineTest, DisabledComponentGetsNoUpdatesAndStartsWhenEnabled) {
    Object* o = Object::Create("a");
    auto* r = o->AddComponent<Recorder>(j, "a");
    r->SetEnabled(false);
    Engine::RunFrames(3);
    EXPECT_EQ(r->updates, 0);
    // Start is held back, not skipped: it runs in the first frame after the component is enabled.
    EXPECT_EQ(std::count(j.begin(), j.end(), "a.Start"), 0);
    r->SetEnabled(true);
    Engine::Step();
    EXPECT_EQ(std::count(j.begin(), j.end(), "a.Start"), 1);
    EXPECT_EQ(r->updates, 1);
}

TEST_F(EngineTest, WorldTransformFollowsParentChain) {
    Object* p = Object::Create("p");
    p->transform().SetLocalPosition({10, 0});
    p->transform().SetLocalRotation(90);
    p->transform().SetLocalScale({2, 2, 1});
    Object* c = Object::Create("c", p->transform());
    c->transform().SetLocalPosition({1, 0});
    // The parent's scale, rotation and position apply in that order: (1, 0) becomes (2, 0), then
    // (0, 2) after a quarter turn, then (10, 2).
    Vec3 w = c->transform().Position();
    EXPECT_NEAR(w.x, 10, 1e-5);
    EXPECT_NEAR(w.y, 2, 1e-5);
    // Setting the world position has to undo the parent's transform: (-10, 0) turned back by 90
    // degrees is (0, 10), halved to a local (0, 5).
    c->transform().SetPosition({0, 0});
    Vec3 back = c->transform().Position();
    EXPECT_NEAR(back.x, 0, 1e-5);
    EXPECT_NEAR(back.y, 0, 1e-5);
    // Re-parenting keeps the world position.
    c->transform().SetParent(nullptr);
    EXPECT_NEAR(c->transform().Position().x, 0, 1e-5);
    // The old parent must forget the child as well.
    EXPECT_EQ(p->transform().ChildCount(), 0);
}

TEST_F(EngineTest, FindsComponentsAcrossScenesActiveOnlyUnlessAsked) {
    Scene& a = SceneManager::CreateScene("A");
    Scene& b = SceneManager::CreateScene("B");
    Object* oa = Object::Create("oa", &a);
    Object* ob = Object::Create("ob", &b);
    ob->AddComponent<Recorder>(j, "b");
    // The component is disabled though its object is active, so the plain search must pass over it
    // and find the one in scene B.
    oa->AddComponent<Recorder>(j, "a")->SetEnabled(false);
    Recorder* first = Object::FindObjectOfType<Recorder>();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(&first->gameObject(), ob);
    // With true, the disabled component is counted too.
    EXPECT_EQ(Object::FindObjectsOfType<Recorder>(true).size(), 2u);
    ob->SetActive(false);
    // One component is now on an inactive object and the other is disabled, so nothing is left to
    // find.
    EXPECT_EQ(Object::FindObjectOfType<Recorder>(), nullptr);
    EXPECT_EQ(Object::Find("oa"), oa);
}

TEST_F(EngineTest, DestroyFromOnDestroyIsProcessedTheSameFrame) {
    struct Chain : Component {
        Handle<Object> next;
        // This adds to the objects to be destroyed while they are being worked through; the
        // newcomer must still be reached in the same frame.
        void OnDestroy() override { Object::Destroy(next.Get()); }
    };
    Object* a = Object::Create("a");
    Object* b = Object::Create("b");
    a->AddComponent<Chain>()->next = Handle<Object>(b);
    Handle<Object> hb(b);
    Object::Destroy(a);
    Engine::Step();
    EXPECT_FALSE(hb);
}

TEST_F(EngineTest, UpdatesFollowEverySwitchAndMoveUpTheChain) {
    // Whether an object takes part depends on its whole parent chain: a switch or a move
    // anywhere above it counts at once.
    Object* top = Object::Create("top");
    Object* mid = Object::Create("mid", top->transform());
    Object* leaf = Object::Create("leaf", mid->transform());
    Object* elsewhere = Object::Create("elsewhere");
    auto* r = leaf->AddComponent<Recorder>(j, "leaf");
    Engine::Step();
    ASSERT_EQ(r->updates, 1);
    EXPECT_TRUE(leaf->ActiveInHierarchy());

    top->SetActive(false);
    EXPECT_FALSE(leaf->ActiveInHierarchy());
    Engine::Step();
    EXPECT_EQ(r->updates, 1);

    // The move takes mid and its child out from under the inactive object, so leaf is active again
    // without being touched itself.
    mid->transform().SetParent(&elsewhere->transform());
    EXPECT_TRUE(leaf->ActiveInHierarchy());
    Engine::Step();
    EXPECT_EQ(r->updates, 2);

    elsewhere->SetActive(false);
    top->SetActive(true);
    // Turning on top does not help leaf, which now hangs below the inactive "elsewhere".
    EXPECT_FALSE(leaf->ActiveInHierarchy());
    leaf->transform().SetParent(&top->transform());
    EXPECT_TRUE(leaf->ActiveInHierarchy());
    Engine::Step();
    EXPECT_EQ(r->updates, 3);
    // mid stayed behind when leaf moved away, and its parent is still switched off.
    EXPECT_FALSE(mid->ActiveInHierarchy());
}

TEST_F(EngineTest, ComponentsWithoutPerFrameCallsLeaveTheOthersInTheirOrder) {
    struct Idle : Component {};
    // Notes its per-frame calls in the order they happen; Idle overrides none and must not shift
    // the others.
    struct Noting : Component {
        Noting(std::vector<std::string>& journal, std::string name) : journal(journal), name(std::move(name)) {}
        void Update() override { journal.push_back(name + ".Update"); }
        void LateUpdate() override { journal.push_back(name + ".LateUpdate"); }
        // A reference, so the notes land in the fixture's own journal.
        std::vector<std::string>& journal;
        std::string name;
    };
    Object* a = Object::Create("a");
    a->AddComponent<Idle>();
    a->AddComponent<Noting>(j, "a1");
    a->AddComponent<Idle>();
    a->AddComponent<Noting>(j, "a2");
    Object* b = Object::Create("b");
    b->AddComponent<Idle>();
    b->AddComponent<Noting>(j, "b");
    // The order must also hold in later frames, once it is known which components have per-frame
    // calls.
    for (int frame = 0; frame < 3; ++frame) {
        j.clear();
        Engine::Step();
        // All updates come before the first late update; within each round the order is that of
        // the objects, then of their components.
        EXPECT_EQ(j, (Journal{"a1.Update", "a2.Update", "b.Update", "a1.LateUpdate", "a2.LateUpdate", "b.LateUpdate"}))
            << "frame " << frame;
    }
}

TEST_F(EngineTest, AComponentAddedToAnIdleObjectIsCalledFromItsFirstFrame) {
    struct Idle : Component {};
    Object* quiet = Object::Create("quiet");
    quiet->AddComponent<Idle>();
    Object* empty = Object::Create("empty");
    Engine::RunFrames(3);  // both objects are known to have nothing to do by now
    // One object held an idle component and the other none at all; either way the new component
    // must be picked up in the very next frame.
    auto* late = quiet->AddComponent<Recorder>(j, "late");
    auto* first = empty->AddComponent<Recorder>(j, "first");
    Engine::Step();
    EXPECT_EQ(late->updates, 1);
    EXPECT_EQ(first->updates, 1);
    Engine::RunFrames(3);
    // The single step and three more frames make 4, so no frame was missed or counted twice.
    EXPECT_EQ(late->updates, 4);
    EXPECT_EQ(first->updates, 4);
}
