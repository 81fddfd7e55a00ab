/*
 * Checks sound synthesis, clips that make their samples on demand, and playback through audio
 * sources. The synthesis cases compare cached clips from Get with fresh ones from Make, including
 * while a background worker is making or being stopped. The playback cases install a silent audio
 * system, drive sources on scene objects, and read back its list of played voices. That list is in
 * order of playing, so the tests address voices by index. Cases that need unmade clips clear the
 * sound cache first, since it is shared between tests.
 */
#include <cmath>
#include <stdexcept>

#include "../EngineFixture.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/SoundSynth.h"

using namespace engine;

namespace {

class AudioTest : public EngineTest {
protected:
    // Not owned: AudioSystem holds the object from SetUp until Reset in TearDown.
    SilentAudioSystem* audio = nullptr;
    void SetUp() override {
        EngineTest::SetUp();
        auto owned = std::make_unique<SilentAudioSystem>();
        // The pointer is taken before the move, which leaves owned null.
        audio = owned.get();
        AudioSystem::Set(std::move(owned));
    }
    void TearDown() override {
        // The world is emptied while the silent system is still installed, so sources that end
        // here can still reach it.
        EngineTest::TearDown();
        AudioSystem::Reset();
    }
    static std::shared_ptr<AudioClip> Clip(const char* name, float seconds) {
        // The cast drops any fraction of a sample. The constant level of 0.1 is enough, as the
        // tests look at length and settings and not at the sound.
        return std::make_shared<AudioClip>(name,
                                           std::vector<float>(size_t(seconds * AudioClip::kDefaultFrequency), 0.1f));
    }
    AudioSource* Source(bool playOnAwake = false) {
        Object* o = Object::Create("speaker");
        auto* s = o->AddComponent<AudioSource>();
        s->SetPlayOnAwake(playOnAwake);
        return s;
    }
};

TEST_F(AudioTest, SynthesisedClipsHaveTheirLengthAndSound) {
    for (const SoundSynth::Sound& sound : SoundSynth::Catalogue()) {
        SCOPED_TRACE(sound.name);
        auto clip = SoundSynth::Get(sound.name);
        ASSERT_NE(clip, nullptr);
        EXPECT_EQ(clip->Name(), sound.name);
        // Rounded to the nearest sample, so a float product just under a whole number does not
        // lose one.
        EXPECT_EQ(clip->Samples(), std::lround(sound.seconds * AudioClip::kDefaultFrequency));
        EXPECT_NEAR(clip->Length(), sound.seconds, 1e-3);
        // The peak must be clearly audible yet stay within full scale, and the RMS below rules out
        // a clip that is silent but for a lone spike.
        EXPECT_GT(clip->Peak(), 0.1f);
        EXPECT_LE(clip->Peak(), 1.0f);
        EXPECT_GT(clip->Rms(), 0.005f);
        for (float s : clip->Data()) ASSERT_TRUE(std::isfinite(s));
        if (!sound.music) {
            // Effects start and end at rest, so they never click.
            EXPECT_NEAR(clip->Data().front(), 0.0f, 1e-3);
            EXPECT_NEAR(clip->Data().back(), 0.0f, 1e-3);
        }
    }
}

TEST_F(AudioTest, MusicLoopsWithoutASeam) {
    for (const SoundSynth::Sound& sound : SoundSynth::Catalogue()) {
        if (!sound.music) continue;
        SCOPED_TRACE(sound.name);
        // The shared_ptr from Get is a temporary; the cache keeps the clip alive, so it must not
        // be cleared while d is in use.
        const auto& d = SoundSynth::Get(sound.name)->Data();
        // Stops on a tiny clip, which also keeps the division and the index d.size() - 2 below
        // valid.
        ASSERT_GT(d.size(), 1000u);
        // The step from the last sample back to the first is an ordinary one, and the
        // slope carries on across it: the wrap sounds like any other moment.
        double meanStep = 0;
        for (size_t i = 1; i < d.size(); ++i) meanStep += std::fabs(d[i] - d[i - 1]);
        meanStep /= double(d.size() - 1);
        EXPECT_LE(std::fabs(d.front() - d.back()), 4 * meanStep);
        // Extends the line through the last two samples by one step: 0.010 then 0.012 predicts
        // 0.014, and the first sample must lie within 0.002 of that.
        const float predicted = 2 * d.back() - d[d.size() - 2];
        EXPECT_LT(std::fabs(predicted - d.front()), 0.002f);
    }
}

TEST_F(AudioTest, SynthesisIsRepeatableAndUnknownNamesGiveNull) {
    // Make builds a new clip on both calls, so equal data here shows repeatability and not a
    // shared object.
    auto a = SoundSynth::Make("pop"), b = SoundSynth::Make("pop");
    ASSERT_TRUE(a && b);
    EXPECT_EQ(a->Data(), b->Data());
    EXPECT_EQ(SoundSynth::Get("pop"), SoundSynth::Get("pop"));  // kept after the first
    EXPECT_EQ(SoundSynth::Make("no such sound"), nullptr);
}

TEST_F(AudioTest, KeptSoundsKnowTheirLengthAtOnceAndMakeTheSameSamplesWhenFirstRead) {
    // Another test may already have read this sound, and then IsMade would be true from the start.
    SoundSynth::ClearCache();
    auto kept = SoundSynth::Get("chime");
    ASSERT_NE(kept, nullptr);
    EXPECT_FALSE(kept->IsMade());
    EXPECT_EQ(kept->Samples(), std::lround(0.9f * AudioClip::kDefaultFrequency));
    EXPECT_FALSE(kept->IsMade());  // asking the length makes nothing
    EXPECT_EQ(kept->Data(), SoundSynth::Make("chime")->Data());
    EXPECT_TRUE(kept->IsMade());
    SoundSynth::ClearCache();
}

TEST_F(AudioTest, SoundsMadeInTheBackgroundEqualTheOnesMadeAtOnce) {
    SoundSynth::ClearCache();
    SoundSynth::RegisterResources("BackgroundAudio", SoundSynth::Making::InBackground);
    // Readers and the worker may meet on any clip: whoever comes first makes it once.
    for (const SoundSynth::Sound& sound : SoundSynth::Catalogue()) {
        SCOPED_TRACE(sound.name);
        auto clip = SoundSynth::Get(sound.name);
        EXPECT_EQ(clip->Data(), SoundSynth::Make(sound.name)->Data());
        EXPECT_EQ(int(clip->Data().size()), clip->Samples());
    }
    SoundSynth::ClearCache();  // joins the worker
}

TEST_F(AudioTest, SoundsWhoseMakingIsStoppedAtOnceAreMadeWhole) {
    SoundSynth::ClearCache();
    // These pointers keep the clips alive once ClearCache has dropped them, so they can still be
    // read below.
    std::vector<std::shared_ptr<AudioClip>> kept;
    for (const SoundSynth::Sound& sound : SoundSynth::Catalogue()) kept.push_back(SoundSynth::Get(sound.name));
    SoundSynth::RegisterResources("StoppedAudio", SoundSynth::Making::InBackground);
    SoundSynth::ClearCache();  // stops the makers in the middle of their sounds
    // A sound given up half-made is made again by its next reader, never left half-made.
    for (const auto& clip : kept) {
        SCOPED_TRACE(clip->Name());
        EXPECT_EQ(clip->Data(), SoundSynth::Make(clip->Name())->Data());
    }
}

TEST_F(AudioTest, AClipWhoseMakingFailsStaysUnmadeAndIsMadeByTheNextReader) {
    int tries = 0;
    // Declares three samples. The first read throws with tries at 1; the second returns two
    // samples, which are padded with a zero. The final count of 2 shows that asking IsMade does
    // not run the maker.
    AudioClip clip("flaky", 3, AudioClip::kDefaultFrequency, [&tries] {
        if (++tries == 1) throw std::runtime_error("interrupted");
        return std::vector<float>{0.5f, 0.25f};
    });
    EXPECT_THROW(clip.Data(), std::runtime_error);
    EXPECT_FALSE(clip.IsMade());
    EXPECT_EQ(clip.Data(), (std::vector<float>{0.5f, 0.25f, 0.0f}));
    EXPECT_TRUE(clip.IsMade());
    EXPECT_EQ(tries, 2);
}

// The declared length wins over what the maker returns: two samples for a length of 4 gain two
// zeros, and two samples for a length of 1 lose the second.
TEST_F(AudioTest, AClipMadeOnDemandIsPaddedOrCutToItsLength) {
    AudioClip shortMaker("short", 4, AudioClip::kDefaultFrequency, [] { return std::vector<float>{0.5f, 0.5f}; });
    EXPECT_EQ(shortMaker.Data(), (std::vector<float>{0.5f, 0.5f, 0.0f, 0.0f}));
    AudioClip longMaker("long", 1, AudioClip::kDefaultFrequency, [] { return std::vector<float>{0.5f, 0.25f}; });
    EXPECT_EQ(longMaker.Data(), (std::vector<float>{0.5f}));
    EXPECT_FLOAT_EQ(longMaker.Peak(), 0.5f);
}

TEST_F(AudioTest, PlayAndOneShotAreRecordedWithTheirSettings) {
    AudioSource* s = Source();
    s->SetClip(Clip("music", 2.0f));
    s->SetVolume(0.5f);
    s->SetPitch(1.5f);
    s->SetLoop(true);
    s->Play();
    s->PlayOneShot(Clip("ding", 0.1f), 0.5f);
    ASSERT_EQ(audio->Played().size(), 2u);
    const auto& music = audio->Played()[0];
    EXPECT_EQ(music.clip, "music");
    EXPECT_FLOAT_EQ(music.params.volume, 0.5f);
    EXPECT_FLOAT_EQ(music.params.pitch, 1.5f);
    EXPECT_TRUE(music.params.loop);
    EXPECT_FALSE(music.params.oneShot);
    const auto& ding = audio->Played()[1];
    EXPECT_EQ(ding.clip, "ding");
    // The one-shot's own scale multiplies the source volume: 0.5 * 0.5 = 0.25. It also does not
    // take over the source's loop flag.
    EXPECT_FLOAT_EQ(ding.params.volume, 0.25f);
    EXPECT_TRUE(ding.params.oneShot);
    EXPECT_FALSE(ding.params.loop);
    EXPECT_TRUE(s->IsPlaying());
}

TEST_F(AudioTest, AClipPlaysForItsLengthOnTheVirtualClock) {
    AudioSource* s = Source();
    s->SetClip(Clip("blip", 0.5f));
    s->Play();
    Engine::RunSeconds(0.4f);
    EXPECT_TRUE(s->IsPlaying());
    // 0.4 + 0.2 = 0.6 seconds is past the clip's 0.5, while the earlier check at 0.4 is still
    // inside it.
    Engine::RunSeconds(0.2f);
    EXPECT_FALSE(s->IsPlaying());
    s->SetLoop(true);
    s->Play();
    // Six times the clip's length, so only looping can keep it playing.
    Engine::RunSeconds(3.0f);
    EXPECT_TRUE(s->IsPlaying());
    s->Stop();
    EXPECT_FALSE(s->IsPlaying());
}

TEST_F(AudioTest, PlayRestartsAndOneShotsOverlap) {
    AudioSource* s = Source();
    s->SetClip(Clip("loop", 1.0f));
    s->SetLoop(true);
    s->Play();
    // Adds a second record and stops the first, so the one-shots that follow land at indices 2 and
    // 3.
    s->Play();
    ASSERT_EQ(audio->Played().size(), 2u);
    EXPECT_TRUE(audio->Played()[0].stopped);  // the first voice gave way
    s->PlayOneShot(Clip("a", 1.0f));
    s->PlayOneShot(Clip("a", 1.0f));
    EXPECT_EQ(audio->CountOf("a"), 2);
    EXPECT_FALSE(audio->Played()[2].stopped);
    EXPECT_FALSE(audio->Played()[3].stopped);
}

TEST_F(AudioTest, SwitchingTheSourceOffStopsEverythingAndPlayOnAwakeStartsIt) {
    Object* o = Object::Create("speaker");
    // Switched off before the source is added, so it cannot wake until its clip and loop are set.
    // Play on awake is left at its default, which is why Source() is not used here.
    o->SetActive(false);
    auto* s = o->AddComponent<AudioSource>();
    s->SetClip(Clip("bed", 4.0f));
    s->SetLoop(true);
    o->SetActive(true);  // play on awake
    ASSERT_EQ(audio->CountOf("bed"), 1);
    s->PlayOneShot(Clip("fx", 1.0f));
    o->SetActive(false);
    // Covers both records, the looping clip and the one-shot.
    for (const auto& r : audio->Played()) EXPECT_TRUE(r.stopped) << r.clip;
    s->Play();  // nothing while switched off
    s->PlayOneShot(Clip("fx", 1.0f));
    EXPECT_EQ(audio->Played().size(), 2u);
}

TEST_F(AudioTest, MuteSilencesAndIsAnnouncedOnChangeOnly) {
    std::vector<bool> heard;
    auto c = audio->MuteChanged().Add([&](bool m) { heard.push_back(m); });
    AudioSource* s = Source();
    s->SetClip(Clip("x", 1.0f));
    audio->SetMuted(true);
    // Repeats the current state, so heard gains nothing and ends as true, false.
    audio->SetMuted(true);
    // Playing while the system is muted is still recorded, with the muted flag set on the voice.
    s->Play();
    audio->SetMuted(false);
    s->Play();
    EXPECT_EQ(heard, (std::vector<bool>{true, false}));
    ASSERT_EQ(audio->Played().size(), 2u);
    EXPECT_TRUE(audio->Played()[0].muted);
    EXPECT_FALSE(audio->Played()[1].muted);
    // A muted source plays at volume 0; unmuting it restores the voice's volume.
    s->SetVolume(0.8f);
    // Mutes this source alone, not the system. Index 1 is the live voice, as the second Play
    // replaced the first, and it changes in place without a new record.
    s->SetMute(true);
    EXPECT_FLOAT_EQ(audio->Played()[1].params.volume, 0.0f);
    s->SetMute(false);
    EXPECT_FLOAT_EQ(audio->Played()[1].params.volume, 0.8f);
}

TEST_F(AudioTest, NoClipPlaysNothing) {
    AudioSource* s = Source();
    s->Play();
    // A null clip is ignored just like a source without one: no record is made.
    s->PlayOneShot(nullptr);
    EXPECT_TRUE(audio->Played().empty());
    EXPECT_FALSE(s->IsPlaying());
}

}  // namespace
