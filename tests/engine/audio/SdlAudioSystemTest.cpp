/*
 * Checks what becomes of a voice whose clip has no samples yet when Play is called. Each test
 * plays clips held back by a gate, opens the gate, then calls MainThread::RunPending, after which
 * a waiting voice has either started or been dropped. The device and the main-thread queue are
 * renewed for each test.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <future>
#include <thread>

#include "engine/audio/SdlAudioSystem.h"
#include "engine/platform/MainThread.h"

using namespace engine;

namespace {
// SDL's dummy audio driver: a device that plays into nothing at the real rate.
class SdlAudioTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Must come before Open, since SDL takes the driver name from the environment.
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        MainThread::Clear();
        audio = SdlAudioSystem::Open(8);
        // A skip leaves out the test body, but TearDown still runs, with audio null.
        if (!audio) GTEST_SKIP() << "no SDL audio driver";
    }
    void TearDown() override {
        audio.reset();
        MainThread::Clear();
    }
    // A clip whose samples are made (on another thread) only once `Release` is called.
    struct SlowClip {
        std::promise<void> gate;
        std::shared_ptr<AudioClip> clip;
        explicit SlowClip(const char* name) {
            // The future is shared because a plain one is move-only and would make the lambda
            // uncopyable.
            clip = std::make_shared<AudioClip>(name, 4410, AudioClip::kDefaultFrequency,
                                               [ready = gate.get_future().share()] {
                                                   ready.wait();
                                                   return std::vector<float>(4410, 0.2f);
                                               });
        }
        void Release() {
            // Opened before the join, or the thread would wait for good. After the join Data has
            // returned, so the next RunPending finds the clip made. A promise takes one value:
            // release a clip once.
            gate.set_value();
            std::thread([c = clip] { c->Data(); }).join();
        }
    };
    std::unique_ptr<SdlAudioSystem> audio;
};
}  // namespace

TEST_F(SdlAudioTest, AVoiceOfAClipStillBeingMadeWaitsAndStartsOnceItIsReady) {
    SlowClip music("bed");
    const VoiceId voice = audio->Play(music.clip, {.loop = true});
    ASSERT_NE(voice, 0u);  // the frame is not held up by the making
    EXPECT_FALSE(music.clip->IsMade());
    EXPECT_TRUE(audio->IsPlaying(voice));
    MainThread::RunPending();  // still being made: it waits on
    EXPECT_TRUE(audio->IsPlaying(voice));

    music.Release();
    MainThread::RunPending();  // ready: started on a channel, under the same voice
    EXPECT_TRUE(audio->IsPlaying(voice));
    audio->Stop(voice);
    EXPECT_FALSE(audio->IsPlaying(voice));
}

TEST_F(SdlAudioTest, AWaitingVoiceStoppedBeforeItsClipIsReadyNeverStarts) {
    SlowClip a("a"), b("b");
    const VoiceId first = audio->Play(a.clip, {.loop = true});
    const VoiceId second = audio->Play(b.clip, {.loop = true});
    EXPECT_NE(first, second);
    audio->Stop(first);
    a.Release();
    b.Release();
    MainThread::RunPending();
    EXPECT_FALSE(audio->IsPlaying(first));
    EXPECT_TRUE(audio->IsPlaying(second));

    SlowClip c("c");
    const VoiceId third = audio->Play(c.clip, {.loop = true});
    // Has to end both kinds of voice: second has started, third still waits.
    audio->StopAll();
    c.Release();
    MainThread::RunPending();
    EXPECT_FALSE(audio->IsPlaying(third));
    EXPECT_FALSE(audio->IsPlaying(second));
}

TEST_F(SdlAudioTest, AnEffectReadyTooLateIsDroppedWhileMusicStillStarts) {
    SlowClip effect("tap"), music("bed");
    const VoiceId tap = audio->Play(effect.clip, {});
    const VoiceId bed = audio->Play(music.clip, {.loop = true});
    // The 50 ms put both voices clearly past the limit; looping is what lets the music start
    // anyway.
    std::this_thread::sleep_for(SdlAudioSystem::kLateStart + std::chrono::milliseconds(50));
    effect.Release();
    music.Release();
    MainThread::RunPending();
    EXPECT_FALSE(audio->IsPlaying(tap));
    EXPECT_TRUE(audio->IsPlaying(bed));
}
