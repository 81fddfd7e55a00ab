/*
 * Checks the game's sounds on a silent back end that records what it is asked to play, so the
 * tests compare clip names and play settings instead of listening. An event sound puts itself into
 * its event's slot in Gaming when switched on, and the game plays it through that slot. Satellite
 * and button clicks work differently: one audio object hands its source and clips to the objects
 * it finds when it starts. Tests therefore build the objects, run a frame and then act. The
 * closing tests load the whole sound scene, which has to bring all of these together.
 */
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "../PlayFixture.h"
#include "../contacts/ContactRig.h"
#include "SoundRig.h"
#include "core/registry/Gaming.h"
#include "core/store/Database.h"
#include "engine/audio/SoundSynth.h"
#include "engine/camera/Camera.h"
#include "engine/platform/Log.h"
#include "engine/platform/Random.h"
#include "engine/resources/Resources.h"
#include "engine/scene/SceneManager.h"
#include "engine/touch/Selectable.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIGraphic.h"
#include "play/contacts/CollisionDetection.h"
#include "play/contacts/TargetZoneDetection.h"
#include "play/sound/BackgroundAudio.h"
#include "play/sound/ButtonAudio.h"
#include "play/sound/ButtonClickSound.h"
#include "play/sound/EventBasedSoundEffect.h"
#include "play/sound/HitSoundEffect.h"
#include "play/sound/OrbitAudio.h"
#include "play/sound/OrbitTapSound.h"
#include "play/sound/SoundScene.h"

using namespace ProjectNembra;
using engine::Engine;
using play_test::SoundRig;
using Names = std::vector<std::string>;

namespace {

// The order matters to the sound scene test, which plays the events in this order and expects
// their names back in the same order. An event added here also needs a case in SlotOf.
constexpr EventName kEvents[] = {EventName::OnHit,     EventName::OnWin,        EventName::OnLose,
                                 EventName::GameStart, EventName::GameContinue, EventName::FairyShow,
                                 EventName::FairyMove};

// Returns the global handle itself and not a copy, so each call shows what the slot holds at that
// moment. The switch has no default, which lets a compiler warn about an enumerator without a
// case; the return after it serves values outside the list.
engine::Handle<EventBasedSoundEffect>& SlotOf(EventName e) {
    switch (e) {
        case EventName::OnHit: return Gaming::hitSoundEffect;
        case EventName::OnWin: return Gaming::onWinSoundEffect;
        case EventName::OnLose: return Gaming::onLoseSoundEffect;
        case EventName::GameStart: return Gaming::gameStartSoundEffect;
        case EventName::GameContinue: return Gaming::gameContinueSoundEffect;
        case EventName::FairyShow: return Gaming::fairyShowSoundEffect;
        case EventName::FairyMove: return Gaming::fairyMoveSoundEffect;
    }
    return Gaming::hitSoundEffect;
}

// The rig is a member, so the back end is reset before SetUp runs and again after TearDown.
class Sounds : public PlayTest {
protected:
    SoundRig rig;
};

// ---------------------------------------------------------------- event sounds

TEST_F(Sounds, EventSoundFillsItsSlotWhileSwitchedOn) {
    EventBasedSoundEffect* first = rig.Event(EventName::FairyShow, "fairy_show");
    EXPECT_EQ(Gaming::fairyShowSoundEffect.Get(), first);
    EXPECT_FALSE(Gaming::hitSoundEffect);
    // Switching off the component alone, with its object still active, is enough to empty the
    // slot.
    first->SetEnabled(false);
    EXPECT_FALSE(Gaming::fairyShowSoundEffect);
    first->SetEnabled(true);
    EXPECT_EQ(Gaming::fairyShowSoundEffect.Get(), first);
    // A later object of the same event takes the slot; switching the first one off
    // still empties it.
    EventBasedSoundEffect* second = rig.Event(EventName::FairyShow, "fairy_show");
    EXPECT_EQ(Gaming::fairyShowSoundEffect.Get(), second);
    first->gameObject().SetActive(false);
    EXPECT_FALSE(Gaming::fairyShowSoundEffect);
    // The second sound is still on but has lost its slot; switching it off and on registers it
    // again, so the destruction below has something to clear.
    second->SetEnabled(false);
    second->SetEnabled(true);
    engine::Object::Destroy(&second->gameObject());
    // The destruction gets a frame to take effect before the slot is read.
    Engine::RunFrames(1);
    EXPECT_FALSE(Gaming::fairyShowSoundEffect);
}

// The result says whether a sound was started. Three calls are refused, for an empty slot, for
// sound switched off and for a slot emptied by disabling its sound, so just the first two leave a
// record.
TEST_F(Sounds, PlayEventPlaysOnceOnlyWithSoundOnAndASlot) {
    EventBasedSoundEffect* win = rig.Event(EventName::OnWin, "win");
    EXPECT_TRUE(EventBasedSoundEffect::PlayEvent(Gaming::onWinSoundEffect));
    EXPECT_TRUE(EventBasedSoundEffect::PlayEvent(Gaming::onWinSoundEffect));  // overlapping one-shots
    EXPECT_FALSE(EventBasedSoundEffect::PlayEvent(Gaming::onLoseSoundEffect));
    ZelkoraAddOns::Database::SetHasSoundEffect(false);
    EXPECT_FALSE(EventBasedSoundEffect::PlayEvent(Gaming::onWinSoundEffect));
    ZelkoraAddOns::Database::SetHasSoundEffect(true);
    win->SetEnabled(false);
    EXPECT_FALSE(EventBasedSoundEffect::PlayEvent(Gaming::onWinSoundEffect));
    EXPECT_EQ(rig.Played(), (Names{"win", "win"}));
    for (auto& r : rig.Audio().Played()) EXPECT_TRUE(r.params.oneShot);
}

// The source is put on another object so that it can be destroyed while the sound object lives on.
// The first Play finds it gone and clears both the handle and the clip, so the handle then reads
// as empty and no longer as destroyed.
TEST_F(Sounds, AGoneSourceSilencesTheSoundForGood) {
    EventBasedSoundEffect* hit = rig.Event(EventName::OnHit, "hit");
    engine::Object* elsewhere = engine::Object::Create("Speaker");
    hit->AudioSource = SoundRig::Source(*elsewhere);
    engine::Object::Destroy(elsewhere);
    Engine::RunFrames(1);
    hit->Play();
    EXPECT_FALSE(hit->AudioSource.IsDestroyed());
    EXPECT_FALSE(hit->HitSound);
    hit->AudioSource = SoundRig::Source(hit->gameObject());  // a source alone brings no clip back
    hit->Play();
    EXPECT_TRUE(rig.Played().empty());
}

// Both kinds take over the camera's whole position, including its z of -10. They differ once the
// tagged camera is gone.
TEST_F(Sounds, SoundObjectsFollowTheMainCamera) {
    engine::Object* cam = engine::Object::Create("Camera");
    cam->SetTag("MainCamera");
    cam->transform().SetPosition({3, 4, -10});
    cam->AddComponent<engine::Camera>();
    EventBasedSoundEffect* fx = rig.Event(EventName::OnHit, "hit");
    auto* old = engine::Object::Create("Old")->AddComponent<HitSoundEffect>();
    Engine::RunSeconds(0.05f);
    EXPECT_EQ(fx->transform().Position(), (engine::Vec3{3, 4, -10}));
    EXPECT_EQ(old->transform().Position(), (engine::Vec3{3, 4, -10}));
    // Without a camera of its own an event sound falls back to the engine's main camera;
    // the older object stays where it is.
    engine::Object* other = engine::Object::Create("Other camera");
    other->transform().SetPosition({-1, -2, -10});
    other->AddComponent<engine::Camera>();
    engine::Object::Destroy(cam);
    Engine::RunSeconds(0.05f);
    EXPECT_EQ(fx->transform().Position(), (engine::Vec3{-1, -2, -10}));
    EXPECT_EQ(old->transform().Position(), (engine::Vec3{3, 4, -10}));
}

// The clip has the same name as the event sound's, yet the hit slot stays empty, so code that
// plays through the slot never reaches this object.
TEST_F(Sounds, OlderHitSoundPlaysWhenAskedAndRegistersNowhere) {
    engine::Object* o = engine::Object::Create("Old");
    auto* old = o->AddComponent<HitSoundEffect>();
    old->AudioSource = SoundRig::Source(*o);
    old->HitSound = SoundRig::Clip("hit");
    EXPECT_FALSE(Gaming::hitSoundEffect);
    old->Play();
    EXPECT_EQ(rig.Played(), Names{"hit"});
}

// ---------------------------------------------------------------- the callers

class ContactSounds : public play_test::ContactTest {
protected:
    SoundRig rig;
};

// One row of the table: which slots are filled, whether sound is on, and whether the hit is heard,
// which needs all three of the others to be true.
struct HitCase {
    const char* name;
    bool hitSlot, loseSlot, soundOn;
    bool hears;
};
// GoogleTest finds this by argument lookup when it prints a parameter, so it has to stay in the
// namespace of HitCase; without it the output would be the raw bytes.
void PrintTo(const HitCase& c, std::ostream* os) { *os << c.name; }

// The contact fixture already derives from testing::Test, so just the parameter interface is
// added; TestWithParam would bring in a second Test base.
class SatelliteLossSound : public ContactSounds, public ::testing::WithParamInterface<HitCase> {};

TEST_P(SatelliteLossSound, NeedsSoundOnAndBothTheHitAndTheLoseSounds) {
    const HitCase c = GetParam();
    if (c.hitSlot) rig.Event(EventName::OnHit, "hit");
    if (c.loseSlot) rig.Event(EventName::OnLose, "lose");
    ZelkoraAddOns::Database::SetHasSoundEffect(c.soundOn);
    MakePlayer(3);
    auto* rock = Obstacle<CollisionDetection>();
    GoLive();
    Touch(*rock, 2);
    // Long enough for a delayed lose sound to arrive. An exact match with the single hit therefore
    // also shows that the loss of a satellite, which does not finish the game, plays no lose
    // sound.
    Engine::RunSeconds(1.2f);
    EXPECT_FALSE(player->isFinished);
    EXPECT_EQ(rig.Played(), c.hears ? Names{"hit"} : Names{});
}

// The names become part of the test names, so they must be unique and hold just letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(Cases, SatelliteLossSound,
                         ::testing::Values(HitCase{"Both", true, true, true, true},
                                           HitCase{"HitOnly", true, false, true, false},
                                           HitCase{"LoseOnly", false, true, true, false},
                                           HitCase{"SoundOff", true, true, false, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// Each event has its slot filled, so the sound setting alone can explain the silence. The wait
// runs past the delay of the lose sound.
TEST_F(ContactSounds, WinAndLossAreSilentWithSoundOff) {
    for (EventName e : kEvents) rig.Event(e, std::string(SoundScene::SoundOf(e)));
    ZelkoraAddOns::Database::SetHasSoundEffect(false);
    MakePlayer(1);
    player->OnWin();
    player->OnLose();
    Engine::RunSeconds(1.2f);
    EXPECT_TRUE(rig.Played().empty());
}

// A loss plays the hit at once and the lose sound after a delay. Sound goes off in between, so the
// hit is already recorded, and the setting has to be read again when the delay ends.
TEST_F(ContactSounds, LoseSoundIsDroppedWhenSoundGoesOffDuringTheDelay) {
    rig.Event(EventName::OnHit, "hit");
    rig.Event(EventName::OnLose, "lose");
    MakePlayer(1);
    player->isFinished = true;
    player->OnLose();
    ZelkoraAddOns::Database::SetHasSoundEffect(false);
    Engine::RunSeconds(1.2f);
    EXPECT_EQ(rig.Played(), Names{"hit"});
}

// ---------------------------------------------------------------- satellite clicks

class OrbitClicks : public Sounds {
protected:
    // The tap components are kept in the order they were made, so taps[0] belongs to the first
    // satellite.
    engine::Selectable* Satellite(bool active) {
        engine::Object* o = engine::Object::Create("Orbitor");
        auto* s = o->AddComponent<engine::Selectable>();
        taps.push_back(o->AddComponent<OrbitTapSound>());
        o->SetActive(active);
        return s;
    }
    // The clips are set after the component is added. That is early enough because they are handed
    // out at its start, in the next frame.
    OrbitAudio* Audio() {
        engine::Object* o = engine::Object::Create("OrbitAudio");
        SoundRig::Source(*o);
        auto* a = o->AddComponent<OrbitAudio>();
        a->select = SoundRig::Clip("select");
        a->deselect = SoundRig::Clip("deselect");
        return a;
    }
    std::vector<OrbitTapSound*> taps;
};

TEST_F(OrbitClicks, WiredSatellitesClickOnSelectAndRelease) {
    engine::Selectable* a = Satellite(true);
    Satellite(false);
    OrbitAudio* audio = Audio();
    EXPECT_EQ(Gaming::orbitSounds.Get(), audio);
    Engine::RunFrames(1);  // its start wires them
    // Two entries mean that the wiring also reached the satellite that is switched off.
    ASSERT_EQ(audio->li.size(), 2u);
    for (OrbitTapSound* t : taps) {
        EXPECT_EQ(t->AudioSource.Get(), audio->gameObject().GetComponent<engine::AudioSource>());
        EXPECT_EQ(t->SelectSound, audio->select);
    }
    a->Select();
    a->Deselect();
    EXPECT_EQ(rig.Played(), (Names{"select", "deselect"}));

    // A satellite that cannot be selected makes no sound on either call, so the count stays at 2.
    a->SetIsSelectable(false);
    a->Select();
    a->Deselect();
    EXPECT_EQ(rig.Played().size(), 2u);

    // The satellites share the source on this object, so destroying it leaves them with clips but
    // nothing to play them on.
    engine::Object::Destroy(&audio->gameObject());
    Engine::RunFrames(1);
    EXPECT_FALSE(Gaming::orbitSounds);
    a->SetIsSelectable(true);
    a->Select();  // the source is gone: forgotten, silent
    EXPECT_FALSE(taps[0]->SelectSound);
    EXPECT_EQ(rig.Played().size(), 2u);
}

// The wiring is a single pass over the satellites that exist at that moment, and ConnectScripts
// runs the pass again.
TEST_F(OrbitClicks, SatellitesMadeAfterTheWiringStaySilentUntilTheNext) {
    OrbitAudio* audio = Audio();
    Engine::RunFrames(1);
    EXPECT_TRUE(audio->li.empty());
    engine::Selectable* late = Satellite(true);
    late->Select();
    EXPECT_TRUE(rig.Played().empty());
    // Released first, so that the Select after the wiring is a new selection and not a repeat of
    // the one still held.
    late->Deselect();
    audio->ConnectScripts();
    late->Select();
    EXPECT_EQ(rig.Played(), Names{"select"});
}

// ---------------------------------------------------------------- button clicks

// Stands in for the UI widgets' minimal button, reached only through the link.
struct FakeIButton : engine::Component {
    // The one piece of state that the link reads from the fake.
    bool interactable = true;
};

// The link is static and shared by the whole program, so it is filled before each test and emptied
// again afterwards.
class ButtonClicks : public Sounds {
protected:
    void SetUp() override {
        Sounds::SetUp();
        // Hands the fake out under the IButton type together with a watch on the real component.
        // The pointer must never be used as a real IButton; it may only be cast back, as the
        // function below does. An object without the fake gives an empty handle.
        ButtonClickSound::iButtonLink.find = [](engine::Object& o) -> engine::Handle<ZelkoraAddOns::IButton> {
            FakeIButton* b = o.GetComponent<FakeIButton>();
            if (!b) return {};
            return {reinterpret_cast<ZelkoraAddOns::IButton*>(b), b->Watch()};
        };
        ButtonClickSound::iButtonLink.interactable = [](const ZelkoraAddOns::IButton& b) {
            return reinterpret_cast<const FakeIButton&>(b).interactable;
        };
    }
    void TearDown() override {
        ButtonClickSound::iButtonLink = {};
        Sounds::TearDown();
    }
    // The clip belongs to the source here, and ButtonAudio passes it on from there to the buttons
    // as their ClickSound.
    ButtonAudio* Audio() {
        engine::Object* o = engine::Object::Create("ButtonAudio");
        SoundRig::Source(*o)->SetClip(SoundRig::Clip("click"));
        return o->AddComponent<ButtonAudio>();
    }
    // The object is switched off while its parts are added, so they wake together and the click
    // sound finds its button already in place. The click component goes back through the out
    // parameter.
    template <class Button>
    Button* Make(ButtonClickSound** click) {
        engine::Object* o = engine::Object::Create("Button");
        o->SetActive(false);
        Button* b = o->template AddComponent<Button>();
        *click = o->AddComponent<ButtonClickSound>();
        o->SetActive(true);
        return b;
    }
    // Calls the handler directly, past the UI's hit test and the button's own check, so any
    // silence has to come from the click sound itself.
    static void Click(ButtonClickSound* c) { c->OnPointerClick({}); }
};

// Covers the three cases: a UIButton held in x, a minimal button found through the link and held
// in y, and an object with neither, which has nothing to refuse a press and sounds each time. The
// count goes from 3, stays at 3 for the two disabled buttons and reaches 4 with the plain one.
TEST_F(ButtonClicks, ClickSoundsOnlyWhileTheButtonTakesPresses) {
    ButtonClickSound *ui = nullptr, *mini = nullptr, *plain = nullptr;
    engine::UIButton* uiButton = Make<engine::UIButton>(&ui);
    FakeIButton* miniButton = Make<FakeIButton>(&mini);
    engine::Object* o = engine::Object::Create("Plain");
    plain = o->AddComponent<ButtonClickSound>();
    ButtonAudio* audio = Audio();
    EXPECT_EQ(Gaming::buttonSounds.Get(), audio);
    Engine::RunFrames(1);
    ASSERT_EQ(audio->li.size(), 3u);
    EXPECT_EQ(ui->x.Get(), uiButton);
    EXPECT_TRUE(mini->y);
    EXPECT_EQ(plain->ClickSound->Name(), "click");

    Click(ui);
    Click(mini);
    Click(plain);
    EXPECT_EQ(rig.Played().size(), 3u);
    uiButton->SetInteractable(false);
    miniButton->interactable = false;
    Click(ui);
    Click(mini);
    EXPECT_EQ(rig.Played().size(), 3u);
    Click(plain);
    EXPECT_EQ(rig.Played().size(), 4u);
}

TEST_F(ButtonClicks, AClickThatClosesItsButtonsViewStillSoundsOnce) {
    ButtonClickSound* click = nullptr;
    engine::UIButton* button = Make<engine::UIButton>(&click);
    // Play hides the menu the button is on from within the click.
    button->OnClick().Add([button] { button->gameObject().SetActive(false); });
    Audio();
    Engine::RunFrames(1);
    // The handler switches the object off in the middle of the click, and the sound must still
    // come.
    button->Click();
    EXPECT_EQ(rig.Played().size(), 1u);
    // The same press's pointer click, where it still arrives, adds nothing.
    Click(click);
    EXPECT_EQ(rig.Played().size(), 1u);
    // A new frame makes the next pointer click a press of its own, so the count goes 1, 1, 2.
    Engine::RunFrames(1);
    Click(click);
    EXPECT_EQ(rig.Played().size(), 2u);
}

// The button keeps its wired clip when the source goes; the next click finds the source destroyed,
// drops the clip and plays nothing.
TEST_F(ButtonClicks, AClickAfterTheSourceIsGoneForgetsIt) {
    ButtonClickSound* plain = engine::Object::Create("Plain")->AddComponent<ButtonClickSound>();
    ButtonAudio* audio = Audio();
    Engine::RunFrames(1);
    engine::Object::Destroy(&audio->gameObject());
    Engine::RunFrames(1);
    EXPECT_FALSE(Gaming::buttonSounds);
    Click(plain);
    EXPECT_FALSE(plain->ClickSound);
    EXPECT_TRUE(rig.Played().empty());
}

// ---------------------------------------------------------------- music

class Music : public Sounds {
protected:
    // Registers synthesised sounds as resources, so the clip paths in the lists can be loaded
    // without any wave files.
    void SetUp() override {
        Sounds::SetUp();
        engine::SoundSynth::RegisterResources(SoundScene::kFolder);
    }
    // The list is filled after the component is added, because it is read at its start in the next
    // frame.
    BackgroundAudio* Make(std::vector<std::string> clips) {
        engine::Object* o = engine::Object::Create("Music");
        auto* m = o->AddComponent<BackgroundAudio>();
        m->audioSource = SoundRig::Source(*o);
        m->clips = std::move(clips);
        return m;
    }
};

// Two completed lessons still count as a new player, who gets the third clip without a draw. It
// plays on the source itself and not as a one-shot, which is why IsPlaying holds.
TEST_F(Music, NewPlayerHearsTheThirdClip) {
    ZelkoraAddOns::Database::SetLessonsCompleted(2);
    BackgroundAudio* m = Make(SoundScene::MusicClips());
    Engine::RunFrames(1);
    EXPECT_EQ(rig.Played(), Names{"music_dawn"});
    EXPECT_TRUE(m->audioSource->IsPlaying());
    EXPECT_FALSE(rig.Audio().Played()[0].params.oneShot);
}

TEST_F(Music, AfterTheLessonsEveryClipCanCome) {
    ZelkoraAddOns::Database::SetLessonsCompleted(3);
    BackgroundAudio* m = Make(SoundScene::MusicClips());
    std::set<std::string> chosen;
    engine::Random::InitState(7);
    // The seed makes the draws the same on each run. With three clips drawn evenly, a given one
    // would be missed 60 times with a chance of (2/3)^60, about 3 in 100 billion.
    for (int i = 0; i < 60; ++i) chosen.insert(m->ChooseClip(3));
    EXPECT_EQ(chosen, (std::set<std::string>{"Audio/music_calm", "Audio/music_drift", "Audio/music_dawn"}));
    // Choosing a clip plays nothing; the one record comes from the object's own start.
    Engine::RunFrames(1);
    ASSERT_EQ(rig.Played().size(), 1u);
}

// Each of three cases must log one error and play nothing: a new player's list without a third
// clip, an empty list after the lessons, and a path that names no resource.
TEST_F(Music, TooShortListsAreReportedAndStaySilent) {
    std::vector<std::string> errors;
    auto previous = engine::Log::SetSink([&](engine::LogLevel level, const std::string& line) {
        if (level == engine::LogLevel::Error) errors.push_back(line);
    });
    ZelkoraAddOns::Database::SetLessonsCompleted(0);
    Make({"Audio/music_calm"});
    Engine::RunFrames(1);
    ZelkoraAddOns::Database::SetLessonsCompleted(3);
    Make({});
    Engine::RunFrames(1);
    Make({"Audio/no_such_music"});
    Engine::RunFrames(1);
    // The sink writes into a local vector, so the previous one has to be back before the vector
    // goes out of scope.
    engine::Log::SetSink(previous);
    EXPECT_TRUE(rig.Played().empty());
    EXPECT_EQ(errors.size(), 3u);
}

TEST_F(Music, ListBuilderAddsTheFoldersWaveFilesAsResourcePaths) {
    const std::filesystem::path root = dataDir_ / "Assets" / "Resources" / "Music";
    std::filesystem::create_directories(root);
    // Just the first two end in .wav; the last has the extension .meta. They are written with b
    // before a, while the result is expected in name order.
    for (const char* f : {"b.wav", "a.wav", "notes.txt", "c.wav.meta"}) std::ofstream(root / f) << "x";
    BackgroundAudio* m = Make({"Audio/music_calm"});
    // The folder as the project names it, relative to the project's root.
    const auto cwd = std::filesystem::current_path();
    // The folder is a relative path, so the working directory is moved for the one call and put
    // back before any expectation is checked.
    std::filesystem::current_path(dataDir_);
    m->Folder = "Assets/Resources/Music";
    m->x();
    std::filesystem::current_path(cwd);
    // Entries already in the list stay in front. A new one drops everything up to Resources and
    // the extension, so Assets/Resources/Music/a.wav becomes Music/a.
    EXPECT_EQ(m->clips, (Names{"Audio/music_calm", "Music/a", "Music/b"}));
    // A folder that does not exist adds nothing and leaves the list at three.
    m->Folder = (dataDir_ / "missing").string();
    m->x();
    EXPECT_EQ(m->clips.size(), 3u);
}

// ---------------------------------------------------------------- the sound scene

TEST_F(Sounds, SoundSceneFillsEverySlotWithItsOwnSound) {
    // Load returns true just when it starts a load. It returns false while one is under way and
    // again once the scene is there, so callers may repeat it freely.
    EXPECT_TRUE(SoundScene::Load());
    EXPECT_FALSE(SoundScene::Load());  // on its way already
    Engine::RunFrames(2);
    EXPECT_FALSE(SoundScene::Load());
    ASSERT_TRUE(engine::SceneManager::IsLoaded(SoundScene::kName));
    EXPECT_EQ(engine::Object::FindObjectsOfType<EventBasedSoundEffect>().size(), 7u);
    EXPECT_TRUE(Gaming::orbitSounds);
    EXPECT_TRUE(Gaming::buttonSounds);
    Names expected;
    for (EventName e : kEvents) {
        ASSERT_TRUE(SlotOf(e)) << static_cast<int>(e);
        EXPECT_TRUE(engine::SoundSynth::Has(SoundScene::SoundOf(e)));
        expected.emplace_back(SoundScene::SoundOf(e));
    }
    rig.Audio().ClearRecords();  // the music
    // The records keep the order of play, so a sound sitting in the wrong slot shows up as a wrong
    // name at its place.
    for (EventName e : kEvents) EventBasedSoundEffect::PlayEvent(SlotOf(e));
    EXPECT_EQ(rig.Played(), expected);

    EXPECT_TRUE(SoundScene::Unload());
    EXPECT_FALSE(SoundScene::Unload());
    Engine::RunFrames(2);
    EXPECT_FALSE(engine::SceneManager::IsLoaded(SoundScene::kName));
    // With the scene's objects gone, each slot must read as empty and not point at a destroyed
    // sound.
    for (EventName e : kEvents) EXPECT_FALSE(SlotOf(e));
    EXPECT_FALSE(Gaming::orbitSounds);
}

// The first three calls each reverse the last request and return true; the fourth asks for what is
// already on its way and returns false.
TEST_F(Sounds, SoundSceneToggledWithinAFrameEndsUpLoadedOnce) {
    EXPECT_TRUE(SoundScene::Load());
    EXPECT_TRUE(SoundScene::Unload());
    EXPECT_TRUE(SoundScene::Load());
    EXPECT_FALSE(SoundScene::Load());
    Engine::RunFrames(3);
    int copies = 0;
    // Adds 1 for each scene of that name. IsLoaded could not tell one copy from two.
    for (engine::Scene* s : engine::SceneManager::AllScenes()) copies += s->Name() == SoundScene::kName;
    EXPECT_EQ(copies, 1);
    EXPECT_EQ(engine::Object::FindObjectsOfType<EventBasedSoundEffect>().size(), 7u);
}

TEST_F(Sounds, SoundScenePlaysTheLessonMusicForANewPlayer) {
    ZelkoraAddOns::Database::SetLessonsCompleted(0);
    SoundScene::Load();
    Engine::RunFrames(3);
    // Fatal, because the next line reads the first record and needs it to exist.
    ASSERT_EQ(rig.Played(), Names{"music_dawn"});
    EXPECT_TRUE(rig.Audio().Played()[0].params.loop);
}

}  // namespace
