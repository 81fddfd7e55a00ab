/*
 * Exercises the static slots and events of Gaming: who fills a slot, who empties it, and what it
 * reads once its object is gone. Small components defined here write themselves into the slots
 * from their lifecycle callbacks, and the tests drive those callbacks by creating scenes and
 * objects and calling Engine::Step. A slot is a handle with two kinds of absence, which the tests
 * keep apart: Raw() is null when the slot was emptied, while a slot whose component was destroyed
 * only tests false. Since the slots are static, what one step stores stays until something
 * overwrites or resets it.
 */
#include <climits>

#include "../CoreFixture.h"

using namespace ProjectNembra;
using engine::Handle;
using engine::Object;

// Minimal scene components that register themselves the way the game's components do.
// The real ones live in the play and shell folders, which this test binary does not link.
namespace ProjectNembra {

// Registers under its event on waking and on enabling, and clears by passing nullptr for the same
// event on disabling and on destruction. The clearing call carries no sender, so it empties the
// slot whoever holds it at that moment.
class EventBasedSoundEffect : public engine::Component {
public:
    // The event is fixed at construction because Awake already needs it to choose the slot.
    explicit EventBasedSoundEffect(EventName e) : event_(e) {}

protected:
    void Awake() override { Gaming::SetUpGlobal(this, event_); }
    void OnEnable() override { Gaming::SetUpGlobal(this, event_); }
    void OnDisable() override { Gaming::SetUpGlobal(nullptr, event_); }
    void OnDestroy() override { Gaming::SetUpGlobal(nullptr, event_); }

private:
    EventName event_;
};

// Filled when it wakes or is enabled, emptied when it is disabled or destroyed.
class PlayerController : public engine::Component {
protected:
    void Awake() override { Gaming::playerController = this; }
    void OnEnable() override { Gaming::playerController = this; }
    void OnDisable() override { Gaming::playerController = nullptr; }
    void OnDestroy() override { Gaming::playerController = nullptr; }
};

// Filled when they wake, emptied when they are destroyed.
class OrbitDots : public engine::Component {
protected:
    void Awake() override { Gaming::Dots = this; }
    void OnDestroy() override { Gaming::Dots = nullptr; }
};
class ScoreSlider : public engine::Component {
protected:
    void Awake() override { Gaming::ScoreView = this; }
    void OnDestroy() override { Gaming::ScoreView = nullptr; }
};

// Filled when they wake, never emptied.
class LevelDesigner : public engine::Component {
protected:
    void Awake() override { Gaming::levelDesigner = this; }
};
class DeathEffect : public engine::Component {
protected:
    void Awake() override { Gaming::deathEffect = this; }
};
class LevelScenerio : public engine::Component {
protected:
    void Awake() override { Gaming::Scenerio = this; }
};

}  // namespace ProjectNembra

namespace {

using SoundSlot = Handle<EventBasedSoundEffect>*;

// Pairs an event with the address of its slot, so that a loop can read or overwrite the static
// handle through the pointer.
struct SoundRow {
    EventName event;
    SoundSlot slot;
};
// Serves as the one list of sound slots for the tests below. A new sound event needs a row here,
// otherwise neither the wiring checks nor the Reset check will look at its slot.
const std::vector<SoundRow>& SoundRows() {
    static const std::vector<SoundRow> rows = {
        {EventName::OnHit, &Gaming::hitSoundEffect},
        {EventName::OnWin, &Gaming::onWinSoundEffect},
        {EventName::OnLose, &Gaming::onLoseSoundEffect},
        {EventName::GameStart, &Gaming::gameStartSoundEffect},
        {EventName::GameContinue, &Gaming::gameContinueSoundEffect},
        {EventName::FairyShow, &Gaming::fairyShowSoundEffect},
        {EventName::FairyMove, &Gaming::fairyMoveSoundEffect},
    };
    return rows;
}

// A handle to a slot type this binary has no definition of; never dereferenced.
template <class T>
Handle<T> StandInHandle(const engine::Lifetime& target) {
    // T may be only a declared type, so no real T can be built here; the cast needs nothing but
    // its name. The result is a non-null address, which is enough to tell a filled slot from an
    // emptied one.
    return Handle<T>(reinterpret_cast<T*>(const_cast<engine::Lifetime*>(&target)), target.Watch());
}

class GamingTest : public CoreTest {
protected:
    // Gives the sound an object of its own, so that disabling or destroying one sound leaves the
    // others alone. The callers create a scene first for the object to live in.
    EventBasedSoundEffect* AddSound(EventName e) {
        return Object::Create("sound")->AddComponent<EventBasedSoundEffect>(e);
    }
};

}  // namespace

TEST_F(GamingTest, SetUpGlobalFillsExactlyTheSlotOfItsEvent) {
    engine::SceneManager::CreateScene("Main");
    for (const SoundRow& row : SoundRows()) {
        SCOPED_TRACE(static_cast<int>(row.event));
        // Without this the slot filled for the previous row would still hold its sound, and the
        // nullptr checks of this row would fail.
        Gaming::Reset();
        // The sound is built with OnHit for all rows, so the slot filled below follows from the
        // argument of SetUpGlobal and not from the sound's own event.
        auto* sound = Object::Create("sound")->AddComponent<EventBasedSoundEffect>(EventName::OnHit);
        Gaming::hitSoundEffect = {};  // its own registration on waking is not what is tested here
        Gaming::SetUpGlobal(sound, row.event);
        // Looks at all seven slots for each event. If two slots were swapped, a row would fail
        // twice: once for its own empty slot and once for the slot wrongly filled.
        for (const SoundRow& other : SoundRows())
            EXPECT_EQ(other.slot->Get(), other.event == row.event ? sound : nullptr) << static_cast<int>(other.event);
    }
}

TEST_F(GamingTest, SetUpGlobalWithAValueThatNamesNoEventChangesNoSlot) {
    engine::SceneManager::CreateScene("Main");
    auto* registered = AddSound(EventName::OnHit);
    // Puts one known sound into all slots, so that any later write, whether of the other sound or
    // of nullptr, shows up as a difference.
    for (const SoundRow& row : SoundRows()) Gaming::SetUpGlobal(registered, row.event);
    auto* other = AddSound(EventName::OnHit);
    // The second sound registers itself under OnHit as well, so the known one is put back before
    // the checks start.
    Gaming::hitSoundEffect = registered;

    // The list includes negative values and both ends of int, so a lookup that used the value as
    // an index without a range check would leave its table here.
    for (int bad : {-1, 7, 8, 100, INT_MAX, INT_MIN}) {
        SCOPED_TRACE(bad);
        Gaming::SetUpGlobal(other, static_cast<EventName>(bad));
        // Clearing with an unknown event must be as inert as setting: a stray nullptr would
        // otherwise silence a slot that is in use.
        Gaming::SetUpGlobal(nullptr, static_cast<EventName>(bad));
        for (const SoundRow& row : SoundRows()) EXPECT_EQ(row.slot->Get(), registered);
    }
}

TEST_F(GamingTest, DisablingASoundEmptiesItsSlotEvenWhenAnotherRegisteredLater) {
    engine::SceneManager::CreateScene("Main");
    auto* first = AddSound(EventName::OnLose);
    // The step between the two sounds lets the first finish registering before the second exists,
    // which makes the second the last writer of the slot.
    engine::Engine::Step();
    auto* second = AddSound(EventName::OnLose);
    engine::Engine::Step();
    ASSERT_EQ(Gaming::onLoseSoundEffect.Get(), second);

    // The first sound no longer holds the slot, yet its OnDisable passes nullptr for OnLose and so
    // removes the second one's registration. The second stays enabled and does not register again
    // by itself.
    first->SetEnabled(false);
    EXPECT_FALSE(Gaming::onLoseSoundEffect);
    EXPECT_EQ(Gaming::onLoseSoundEffect.Raw(), nullptr);  // emptied, not merely dead
    EXPECT_TRUE(second->IsActiveAndEnabled());
}

TEST_F(GamingTest, AfterALevelUnloadsClearedSlotsAreEmptyAndTheOthersReadAbsent) {
    // The callback fills the scene when it is loaded. Passing &s places the objects in that scene,
    // so they go away with it when it is unloaded.
    engine::SceneManager::Register("Level1", [](engine::Scene& s) {
        Object* level = Object::Create("level", &s);
        level->AddComponent<LevelDesigner>();
        level->AddComponent<DeathEffect>();
        level->AddComponent<LevelScenerio>();
        level->AddComponent<OrbitDots>();
        level->AddComponent<ScoreSlider>();
        Object::Create("player", &s)->AddComponent<PlayerController>();
        // Two sounds can share an object because they register under different events and thus
        // never compete for a slot.
        Object* sounds = Object::Create("sounds", &s);
        sounds->AddComponent<EventBasedSoundEffect>(EventName::OnHit);
        sounds->AddComponent<EventBasedSoundEffect>(EventName::FairyMove);
    });
    engine::SceneManager::LoadSceneAsync("Level1", engine::LoadSceneMode::Additive);
    engine::Engine::Step();
    // All slots must be seen filled first. One that was never filled would also have a null Raw()
    // and would pass the checks after the unload without proving anything.
    ASSERT_TRUE(Gaming::Dots && Gaming::ScoreView && Gaming::playerController && Gaming::hitSoundEffect &&
                Gaming::fairyMoveSoundEffect && Gaming::levelDesigner && Gaming::deathEffect && Gaming::Scenerio);

    engine::SceneManager::UnloadSceneAsync("Level1");
    engine::Engine::Step();

    // Emptied by their components on the way out.
    EXPECT_EQ(Gaming::Dots.Raw(), nullptr);
    EXPECT_EQ(Gaming::ScoreView.Raw(), nullptr);
    EXPECT_EQ(Gaming::playerController.Raw(), nullptr);
    EXPECT_EQ(Gaming::hitSoundEffect.Raw(), nullptr);
    EXPECT_EQ(Gaming::fairyMoveSoundEffect.Raw(), nullptr);
    // Still referring to the destroyed components, which test absent.
    for (bool destroyed :
         {Gaming::levelDesigner.IsDestroyed(), Gaming::deathEffect.IsDestroyed(), Gaming::Scenerio.IsDestroyed()})
        EXPECT_TRUE(destroyed);
    EXPECT_FALSE(Gaming::levelDesigner);
    EXPECT_FALSE(Gaming::deathEffect);
    EXPECT_FALSE(Gaming::Scenerio);
}

TEST_F(GamingTest, ASlotReadsAbsentOnceItsObjectIsDestroyed) {
    engine::SceneManager::CreateScene("Main");
    Object* banner = Object::Create("banner");
    // This component has no OnDestroy, so nothing empties the slot when the banner goes. The
    // absence seen below comes from the handle itself noticing that its target was destroyed.
    banner->AddComponent<LevelScenerio>();
    engine::Engine::Step();
    ASSERT_TRUE(Gaming::Scenerio);

    Object::Destroy(banner);
    EXPECT_TRUE(Gaming::Scenerio);  // destroys take effect at the end of the frame
    engine::Engine::Step();
    EXPECT_FALSE(Gaming::Scenerio);
    EXPECT_TRUE(Gaming::Scenerio.IsDestroyed());
}

TEST_F(GamingTest, TheActiveTargetIsAnObjectWhoseTransformCanBeRead) {
    engine::SceneManager::CreateScene("Main");
    Object* zone = Object::Create("target zone");
    // The argument is a transform, but the slot keeps the object that owns it; the transform is
    // looked up again through that object when it is asked for.
    Gaming::SetActiveTarget(&zone->transform());
    EXPECT_EQ(Gaming::ActiveTarget.Get(), zone);
    EXPECT_EQ(Gaming::ActiveTargetTransform(), &zone->transform());

    Object::Destroy(zone);
    engine::Engine::Step();
    // Callers get nullptr here and not a pointer into the destroyed zone, so they must test the
    // result before using it.
    EXPECT_EQ(Gaming::ActiveTargetTransform(), nullptr);

    Gaming::SetActiveTarget(nullptr);
    EXPECT_EQ(Gaming::ActiveTarget.Raw(), nullptr);
}

TEST_F(GamingTest, ResetEmptiesEverySlotAndDropsEveryListener) {
    engine::SceneManager::CreateScene("Main");
    // One living object backs all the handles. It stays alive through Reset, so a null found
    // afterwards is the work of Reset and not of a target that died.
    Object* any = Object::Create("any");
    Gaming::gameManager = StandInHandle<GameManager>(*any);
    // This is the aliasing constructor of shared_ptr: it owns the int but points at the object.
    // Releasing it deletes only the int, which matters because the object belongs to its scene and
    // ColorPalette is not a complete type here.
    Gaming::colorPalette = std::shared_ptr<const ColorPalette>(std::shared_ptr<int>(std::make_shared<int>(0)),
                                                               reinterpret_cast<const ColorPalette*>(any));
    Gaming::touchSelector = StandInHandle<engine::TouchSelector>(*any);
    Gaming::levelDesigner = StandInHandle<LevelDesigner>(*any);
    Gaming::playerController = StandInHandle<PlayerController>(*any);
    Gaming::ActiveTarget = any;
    Gaming::buttonSounds = StandInHandle<ButtonAudio>(*any);
    Gaming::orbitSounds = StandInHandle<OrbitAudio>(*any);
    for (const SoundRow& row : SoundRows()) *row.slot = StandInHandle<EventBasedSoundEffect>(*any);
    Gaming::fadeView = any;
    Gaming::deathEffect = StandInHandle<DeathEffect>(*any);
    Gaming::targetZone = StandInHandle<TargetZoneDetection>(*any);
    Gaming::ScoreView = StandInHandle<ScoreSlider>(*any);
    Gaming::Dots = StandInHandle<OrbitDots>(*any);
    Gaming::Scenerio = StandInHandle<LevelScenerio>(*any);
    Gaming::AfterGameView = StandInHandle<AfterGameUI>(*any);
    Gaming::simulateDirection = StandInHandle<SimulateDirection>(*any);
    Gaming::IsDollyActive = true;
    int raised = 0;
    // If Reset left both listeners in place, the two raises at the end would bring the counter to
    // 2.
    Gaming::StyleSetted.Add([&] { ++raised; });
    Gaming::LevelStartListener.Add([&] { ++raised; });

    Gaming::Reset();

    // Raw() is compared rather than the truth of the handle, since a slot that merely went dead
    // would pass the weaker check. A new slot in Gaming needs a line in the filling part above and
    // one in this list.
    const std::vector<const void*> slots = {Gaming::gameManager.Raw(),
                                            Gaming::colorPalette.get(),
                                            Gaming::touchSelector.Raw(),
                                            Gaming::levelDesigner.Raw(),
                                            Gaming::playerController.Raw(),
                                            Gaming::ActiveTarget.Raw(),
                                            Gaming::buttonSounds.Raw(),
                                            Gaming::orbitSounds.Raw(),
                                            Gaming::fadeView.Raw(),
                                            Gaming::deathEffect.Raw(),
                                            Gaming::targetZone.Raw(),
                                            Gaming::ScoreView.Raw(),
                                            Gaming::Dots.Raw(),
                                            Gaming::Scenerio.Raw(),
                                            Gaming::AfterGameView.Raw(),
                                            Gaming::simulateDirection.Raw()};
    for (size_t i = 0; i < slots.size(); ++i) EXPECT_EQ(slots[i], nullptr) << "slot " << i;
    for (const SoundRow& row : SoundRows()) EXPECT_EQ(row.slot->Raw(), nullptr);
    EXPECT_FALSE(Gaming::IsDollyActive);
    Gaming::StyleSetted.Raise();
    Gaming::LevelStartListener.Raise();
    EXPECT_EQ(raised, 0);
}

TEST_F(GamingTest, AListenerThatRemovesItselfRunsOnceAndDestroyedListenersStopHearing) {
    engine::SceneManager::CreateScene("Main");
    int starts = 0;
    // Declared before the listener so that the lambda can capture it by reference; it is assigned
    // by the time the first Raise runs the lambda. The listener then leaves the list while that
    // list is being raised, which Raise has to tolerate.
    engine::Connection once;
    once = Gaming::LevelStartListener.Add([&] {
        ++starts;
        once.Disconnect();
    });
    Gaming::LevelStartListener.Raise();
    Gaming::LevelStartListener.Raise();
    EXPECT_EQ(starts, 1);

    // Listen ties the subscription to the component's life. The lambda holds a plain this, so a
    // subscription that outlived the component would make the last Raise use a destroyed object.
    struct Painted : engine::Component {
        int* count = nullptr;
        void Awake() override {
            Listen(Gaming::StyleSetted, [this] { ++*count; });
        }
    };
    int painted = 0;
    Object* dots = Object::Create("dots");
    // Awake only stores the lambda and does not read the counter, so setting the pointer after
    // AddComponent is early enough, as long as it happens before the first Raise.
    dots->AddComponent<Painted>()->count = &painted;
    engine::Engine::Step();
    Gaming::StyleSetted.Raise();
    Object::Destroy(dots);
    engine::Engine::Step();
    Gaming::StyleSetted.Raise();
    EXPECT_EQ(painted, 1);
}
