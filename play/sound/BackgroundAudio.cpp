/*
 * Chooses one music clip when the component starts and plays it on the wired source. The choice
 * depends on the number of completed lessons and on the order of the clip list, so reordering the
 * list changes the lesson music. A separate helper can fill that list from a folder; starting the
 * music does not call it. When no clip or source is available, the music stays silent.
 */
#include "play/sound/BackgroundAudio.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "core/store/Database.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/platform/Log.h"
#include "engine/platform/Random.h"
#include "engine/resources/Resources.h"

namespace ProjectNembra {

// With 0, 1 or 2 lessons completed the result is clips[2], so two clips are not enough and give an
// empty path. From 3 on, one clip is enough.
std::string BackgroundAudio::ChooseClip(int lessonsCompleted) const {
    if (lessonsCompleted < 3) {
        if (clips.size() >= 3) return clips[2];
        engine::Log::Error("BackgroundAudio: the lesson music needs three clips, the list has ", clips.size());
        return {};
    }
    if (clips.empty()) {
        engine::Log::Error("BackgroundAudio: no music clips");
        return {};
    }
    // The index relies on Range leaving out its upper bound: three clips must give 0, 1 or 2.
    return clips[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(clips.size())))];
}

void BackgroundAudio::Start() {
    const std::string path = ChooseClip(ZelkoraAddOns::Database::LessonsCompleted());
    engine::AudioSource* source = audioSource.Get();
    if (path.empty() || !source) return;
    auto clip = engine::Resources::Load<engine::AudioClip>(path);
    if (!clip) return;  // the loader has reported it
    source->SetClip(std::move(clip));
    source->Play();
}

// Existing entries stay in front, so a second call adds the same files again. If the folder cannot
// be opened, the list is left unchanged.
void BackgroundAudio::x() {
    namespace fs = std::filesystem;
    std::error_code ec;
    fs::directory_iterator it(Folder, ec), end;
    if (ec) {
        engine::Log::Error("BackgroundAudio: cannot list '", Folder, "': ", ec.message());
        return;
    }
    std::vector<std::string> found;
    for (; it != end; it.increment(ec)) {
        if (ec) break;
        std::string p = it->path().string();
        const std::string wav = ".wav";
        // The length test comes first because the subtraction would wrap around for a shorter
        // path. The match is case-sensitive, so "a.WAV" is skipped.
        if (p.size() < wav.size() || p.compare(p.size() - wav.size(), wav.size(), wav) != 0) continue;
        p.erase(p.size() - wav.size());
        const std::string prefix = "Assets/Resources/";
        for (size_t at; (at = p.find(prefix)) != std::string::npos;) p.erase(at, prefix.size());
        std::replace(p.begin(), p.end(), '\\', '/');
        found.push_back(std::move(p));
    }
    // Directory order is the file system's; keep the list stable.
    std::sort(found.begin(), found.end());
    clips.insert(clips.end(), found.begin(), found.end());
}

}  // namespace ProjectNembra
