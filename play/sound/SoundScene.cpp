/*
 * Builds the sound scene's objects and controls its additive loading and unloading. Registration
 * makes the synthesised clips and the scene builder available, and Load runs it before asking for
 * the scene. Two pending operations, shared by all callers, tell whether the scene is arriving or
 * leaving, so repeated requests are refused. Once built, the objects register and wire themselves
 * through their own components.
 */
#include "play/sound/SoundScene.h"

#include "engine/audio/AudioSource.h"
#include "engine/audio/SoundSynth.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Object.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "play/sound/BackgroundAudio.h"
#include "play/sound/ButtonAudio.h"
#include "play/sound/EventBasedSoundEffect.h"
#include "play/sound/OrbitAudio.h"

namespace ProjectNembra {
namespace {

engine::AsyncOperationPtr& PendingLoad() {
    static engine::AsyncOperationPtr op;
    return op;
}

engine::AsyncOperationPtr& PendingUnload() {
    static engine::AsyncOperationPtr op;
    return op;
}

// An operation the scene manager forgot (everything unloaded meanwhile) never completes.
bool OnItsWay(const engine::AsyncOperationPtr& op) {
    return op && !op->IsDone() && engine::SceneManager::HasPendingOperations();
}

// Play-on-awake is switched off so that a source holding a clip does not sound as soon as the
// scene appears.
engine::AudioSource* QuietSource(engine::Object& o) {
    auto* s = o.AddComponent<engine::AudioSource>();
    s->SetPlayOnAwake(false);
    return s;
}

// Build makes one sound object for each entry; an event left out here gets none.
constexpr EventName kEvents[] = {EventName::OnHit,     EventName::OnWin,        EventName::OnLose,
                                 EventName::GameStart, EventName::GameContinue, EventName::FairyShow,
                                 EventName::FairyMove};

}  // namespace

std::string_view SoundScene::SoundOf(EventName e) {
    switch (e) {
        case EventName::OnHit: return "hit";
        case EventName::OnWin: return "win";
        case EventName::OnLose: return "lose";
        case EventName::GameStart: return "start";
        case EventName::GameContinue: return "continue";
        case EventName::FairyShow: return "fairy_show";
        case EventName::FairyMove: return "fairy_move";
    }
    // Reached only by a value outside the cases above.
    return "pop";
}

// The order matters: BackgroundAudio plays the third entry, "music_dawn", until three lessons are
// completed.
std::vector<std::string> SoundScene::MusicClips() {
    const std::string f = kFolder;
    return {f + "/music_calm", f + "/music_drift", f + "/music_dawn"};
}

void SoundScene::Build(engine::Scene& scene, bool withMusic) {
    for (EventName e : kEvents) {
        engine::Object* o = engine::Object::Create("Sound " + std::string(SoundOf(e)), &scene);
        auto* fx = o->AddComponent<EventBasedSoundEffect>();
        fx->_EventName = e;
        fx->AudioSource = QuietSource(*o);
        fx->HitSound = engine::SoundSynth::Get(SoundOf(e));
    }

    engine::Object* orbit = engine::Object::Create("OrbitAudio", &scene);
    QuietSource(*orbit);
    auto* taps = orbit->AddComponent<OrbitAudio>();
    taps->select = engine::SoundSynth::Get(kSelectSound);
    taps->deselect = engine::SoundSynth::Get(kDeselectSound);

    engine::Object* buttons = engine::Object::Create("ButtonAudio", &scene);
    // The click clip goes on the source because ButtonAudio reads it from there, whereas
    // OrbitAudio above holds its two clips itself.
    QuietSource(*buttons)->SetClip(engine::SoundSynth::Get(kClickSound));
    buttons->AddComponent<ButtonAudio>();
    if (!withMusic) return;

    engine::Object* music = engine::Object::Create("BackgroundAudio", &scene);
    engine::AudioSource* player = QuietSource(*music);
    player->SetLoop(true);
    player->SetVolume(0.6f);
    auto* bed = music->AddComponent<BackgroundAudio>();
    bed->audioSource = player;
    bed->clips = MusicClips();
}

// Both steps are guarded, so repeated calls are harmless. The first music clip stands for the
// whole set of synthesised resources.
void SoundScene::Register() {
    if (!engine::Resources::IsLoaded<engine::AudioClip>(MusicClips().front()))
        engine::SoundSynth::RegisterResources(kFolder);
    if (!engine::SceneManager::HasBuilder(kName))
        engine::SceneManager::Register(kName, [](engine::Scene& scene) { Build(scene); });
}

// A pending load counts as loaded. A loaded scene with an unload on its way does not, so Load can
// ask for it again.
bool SoundScene::IsLoadedOrLoading() {
    if (OnItsWay(PendingLoad())) return true;
    return engine::SceneManager::IsLoaded(kName) && !OnItsWay(PendingUnload());
}

bool SoundScene::Load() {
    if (IsLoadedOrLoading()) return false;
    Register();
    // Forgets the earlier unload; while unfinished, it would make the newly loaded scene count as
    // leaving.
    PendingUnload().reset();
    PendingLoad() = engine::SceneManager::LoadSceneAsync(kName, engine::LoadSceneMode::Additive);
    return true;
}

// Returns false when there is nothing to unload or an unload is already on its way.
bool SoundScene::Unload() {
    if (!IsLoadedOrLoading()) return false;
    // A load still on its way would otherwise keep IsLoadedOrLoading true after this request.
    PendingLoad().reset();
    PendingUnload() = engine::SceneManager::UnloadSceneAsync(kName);
    return true;
}

}  // namespace ProjectNembra
