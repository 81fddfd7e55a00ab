/*
 * Drives SceneManager through load and unload requests and checks what each frame step makes of
 * them. A scene is a name registered with a builder function that fills the scene it is handed.
 * Requests return an operation at once, and the tests call Engine::Step before they expect its
 * completion. Components write to the journal j, so its entries show which callbacks ran and when.
 */
#include "../EngineFixture.h"

using namespace engine;
using Journal = std::vector<std::string>;

namespace {
// Looks for a sibling component when it wakes, as scene components do.
class Seeker : public Component {
public:
    // Stays null when no Recorder existed at the time of Awake, which is how the load test notices
    // a wake-up that came too early.
    Recorder* found = nullptr;
    void Awake() override { found = Object::FindObjectOfType<Recorder>(); }
};
}  // namespace

TEST_F(EngineTest, LoadCompletesOnALaterFrameAndAwakesAfterTheWholeSceneIsBuilt) {
    Seeker* seeker = nullptr;
    SceneManager::Register("Level1", [&](Scene& s) {
        // The seeker is added before the Recorder exists. An Awake run straight from AddComponent
        // would find nothing and leave found null.
        seeker = Object::Create("seeker", &s)->AddComponent<Seeker>();
        Object::Create("rec", &s)->AddComponent<Recorder>(j, "rec");
        EXPECT_TRUE(j.empty());  // nothing wakes while the scene is being built
    });
    bool done = false;
    SceneManager::LoadSceneAsync("Level1", LoadSceneMode::Additive)->completed.Add([&](AsyncOperation& op) {
        done = op.Succeeded();
    });
    // The request alone loads nothing; the scene counts as loaded only after the step below.
    EXPECT_FALSE(SceneManager::IsLoaded("Level1"));
    Engine::Step();
    EXPECT_TRUE(done);
    EXPECT_TRUE(SceneManager::IsLoaded("Level1"));
    // Asserted, not just expected, because the next line dereferences the pointer.
    ASSERT_NE(seeker, nullptr);
    EXPECT_NE(seeker->found, nullptr);
}

TEST_F(EngineTest, SingleLoadReplacesScenesButKeepsDontDestroyOnLoadObjects) {
    SceneManager::Register("A", [](Scene& s) { Object::Create("a", &s); });
    SceneManager::Register("B", [](Scene& s) { Object::Create("b", &s); });
    // No mode is passed here or for B, and the default is the replacing one: after B the scene
    // count is 1, not 2.
    SceneManager::LoadSceneAsync("A");
    Engine::Step();
    Object* keeper = Object::Create("keeper");
    Object::DontDestroyOnLoad(keeper);
    // A Handle can still be tested after its object has ended, where a raw pointer would dangle.
    // It reads false once "a" is gone.
    Handle<Object> a(Object::Find("a"));
    SceneManager::LoadSceneAsync("B");
    Engine::Step();
    EXPECT_FALSE(a);
    EXPECT_EQ(SceneManager::SceneCount(), 1);
    EXPECT_EQ(SceneManager::GetSceneAt(0)->Name(), "B");
    EXPECT_EQ(Object::Find("keeper"), keeper);
}

TEST_F(EngineTest, UnloadEndsTheScenesObjectsAndReportsCompletion) {
    SceneManager::Register("L", [&](Scene& s) { Object::Create("r", &s)->AddComponent<Recorder>(j, "r"); });
    SceneManager::LoadSceneAsync("L", LoadSceneMode::Additive);
    Engine::Step();
    Handle<Scene> scene(SceneManager::GetSceneByName("L"));
    int completions = 0;
    // Adds 1 only for a successful operation, so a total of 1 means exactly one successful
    // completion.
    SceneManager::UnloadSceneAsync("L")->completed.Add([&](AsyncOperation& op) { completions += op.Succeeded(); });
    EXPECT_TRUE(SceneManager::IsLoaded("L"));
    Engine::Step();
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(SceneManager::IsLoaded("L"));
    EXPECT_FALSE(scene);
    // The last journal entry is the destroy call, so the component wrote nothing after it.
    EXPECT_EQ(j.back(), "r.OnDestroy");
}

TEST_F(EngineTest, UnknownOrFailingScenesReportFailureAndLeaveNothingLoaded) {
    // The builder throws after it has made an object, so the failed load must also drop what was
    // already built; Find("half") checks that.
    SceneManager::Register("Broken", [](Scene& s) {
        Object::Create("half", &s);
        throw std::runtime_error("levels/Broken.json: field 'obstacles' is not a list");
    });
    int failures = 0;
    // Counts failures only. The expected 3 are a builder that throws, a name that was never
    // registered and an unload of a scene that is not loaded, all finished by one step.
    auto count = [&](AsyncOperation& op) { failures += !op.Succeeded(); };
    SceneManager::LoadSceneAsync("Broken", LoadSceneMode::Additive)->completed.Add(count);
    SceneManager::LoadSceneAsync("Missing", LoadSceneMode::Additive)->completed.Add(count);
    SceneManager::UnloadSceneAsync("NotLoaded")->completed.Add(count);
    Engine::Step();
    EXPECT_EQ(failures, 3);
    EXPECT_EQ(SceneManager::SceneCount(), 0);
    EXPECT_EQ(Object::Find("half"), nullptr);
}

// The load of B is requested while the first step is handing out completions. It is left for the
// second step, so a chain of loads takes one frame for each link.
TEST_F(EngineTest, LoadRequestedFromACompletionWaitsForTheNextFrame) {
    SceneManager::Register("A", [](Scene&) {});
    SceneManager::Register("B", [](Scene&) {});
    SceneManager::LoadSceneAsync("A", LoadSceneMode::Additive)->completed.Add([](AsyncOperation&) {
        SceneManager::LoadSceneAsync("B", LoadSceneMode::Additive);
    });
    Engine::Step();
    EXPECT_FALSE(SceneManager::IsLoaded("B"));
    Engine::Step();
    EXPECT_TRUE(SceneManager::IsLoaded("B"));
}
