/*
 * Implements the non-template helpers: score and counter lists, level and scene look-ups, colour
 * averaging, link escaping and time text. The score functions change the caller's list and then
 * hand the whole list to the Database, while the counter functions leave storing to the caller.
 * Level loading turns a level's Id into a scene name and passes it to the scene manager. Most
 * other helpers depend only on their arguments.
 */
#include "core/helpers/Algorithms.h"

#include <cmath>
#include <limits>

#include "core/store/Database.h"
#include "engine/scene/Object.h"
#include "engine/services/Services.h"

namespace ZelkoraAddOns {

// ---- best scores ----

LevelScore Algorithms::Get(std::vector<LevelScore>& l, std::int32_t level) {
    for (const LevelScore& s : l)
        if (s.LevelId == level) return s;
    const LevelScore fresh{level, 0};
    l.push_back(fresh);
    // l already holds the new entry, so the caller's copy has it whether or not the store accepts
    // the list.
    Database::SetScoreOfLevel(l);
    // Reads back from the store instead of returning fresh, so the caller gets the entry the store
    // now holds.
    for (const LevelScore& s : Database::ScoreOfLevel())
        if (s.LevelId == level) return s;
    // The store did not take the list (its failure is logged there); the entry still counts.
    return fresh;
}

void Algorithms::Set(std::vector<LevelScore>& l, std::int32_t level, std::int32_t score) {
    // There is no early exit, so duplicate entries of a level stay equal. The score is written
    // without comparing it to the old MaxScore; a caller that wants to keep the best must compare
    // first.
    for (LevelScore& s : l)
        if (s.LevelId == level) s.MaxScore = score;
    Database::SetScoreOfLevel(l);
}

std::int32_t Algorithms::Sum(const std::vector<LevelScore>& l) {
    // Adding in 64 bits keeps the additions from overflowing int32; only the final result is
    // narrowed.
    std::int64_t total = 0;
    for (const LevelScore& s : l) total += s.MaxScore;
    return static_cast<std::int32_t>(total);
}

// The bound is exclusive: with exp 3, levels 1 and 2 count and level 3 does not.
std::int32_t Algorithms::Sum(const std::vector<LevelScore>& l, std::int32_t exp) {
    std::int64_t total = 0;
    for (const LevelScore& s : l)
        if (s.LevelId < exp) total += s.MaxScore;
    return static_cast<std::int32_t>(total);
}

// ---- levels and scenes ----

bool Algorithms::Has(const std::vector<ProjectNembra::Level>& l, std::int32_t id) { return Get(l, id) != nullptr; }

const ProjectNembra::Level* Algorithms::Get(const std::vector<ProjectNembra::Level>& l, std::int32_t id) {
    // No padding is added, so id 7 matches "Level7" but not "Level07".
    const std::string name = "Level" + std::to_string(id);
    for (const auto& level : l)
        if (level.Id == name) return &level;
    return nullptr;
}

engine::AsyncOperationPtr Algorithms::Load(const ProjectNembra::Level& l, SceneCallback a) {
    return LoadAsyncScene(l.Id, std::move(a));
}

engine::AsyncOperationPtr Algorithms::Unload(const ProjectNembra::Level& l, SceneCallback a) {
    return UnLoadAsyncScene(l.Id, std::move(a));
}

bool Algorithms::IsLoaded(const std::string& sceneName_no_extention) {
    for (int i = 0; i < engine::SceneManager::SceneCount(); ++i) {
        engine::Scene* scene = engine::SceneManager::GetSceneAt(i);
        // A null entry is skipped, so one gap does not end the search.
        if (scene && scene->Name() == sceneName_no_extention) return true;
    }
    return false;
}

engine::AsyncOperationPtr Algorithms::LoadAsyncScene(const std::string& index, SceneCallback a) {
    // Additive loading keeps the scenes that are already open; a single-mode load would replace
    // them.
    auto op = engine::SceneManager::LoadSceneAsync(index, engine::LoadSceneMode::Additive);
    if (a) op->completed.Add(std::move(a));
    return op;
}

engine::AsyncOperationPtr Algorithms::UnLoadAsyncScene(const std::string& index, SceneCallback a) {
    auto op = engine::SceneManager::UnloadSceneAsync(index);
    if (a) op->completed.Add(std::move(a));
    return op;
}

// ---- per-style counters ----

std::int32_t Algorithms::Get(const std::vector<SkinEarning>& x, std::int32_t k) {
    for (const SkinEarning& e : x)
        if (e.Key == k) return e.Value;
    // An absent key and a stored 0 look the same here; Has tells them apart.
    return 0;
}

bool Algorithms::Has(const std::vector<SkinEarning>& l, std::int32_t x) {
    return std::any_of(l.begin(), l.end(), [&](const SkinEarning& e) { return e.Key == x; });
}

std::vector<SkinEarning>& Algorithms::Increase(std::vector<SkinEarning>& l, std::int32_t x) {
    if (!Has(l, x)) {
        l.push_back(SkinEarning{x, 1});
        // Returning here keeps the loop below from raising the new entry from 1 to 2.
        return l;
    }
    for (SkinEarning& e : l)
        if (e.Key == x) ++e.Value;
    return l;
}

// ---- colours and images ----

engine::Color Algorithms::Alpha(engine::Color g, float newAlpha) { return g.WithAlpha(newAlpha); }

// The weights follow the eye's sensitivity, so pure red (0.299) counts as dark and pure green
// (0.587) does not. Alpha plays no part.
bool Algorithms::IsDark(engine::Color color) { return 0.299f * color.r + 0.587f * color.g + 0.114f * color.b <= 0.5f; }

Color32 Algorithms::AverageColorFromTexture(const PixelBuffer& tex) {
    const std::size_t pixels = tex.PixelCount();
    const std::size_t declared = tex.width > 0 && tex.height > 0
                                     ? static_cast<std::size_t>(tex.width) * static_cast<std::size_t>(tex.height)
                                     : 0;
    // The second test also catches surplus bytes, which leave the pixel count right. A 2x2 image
    // with 10 bytes holds 10 / 4 = 2 whole pixels, so it is logged and those 2 are averaged.
    if (pixels != declared || tex.rgba.size() != declared * 4)
        engine::Log::Error("Algorithms.AverageColorFromTexture: a ", tex.width, "x", tex.height, " image with ",
                           tex.rgba.size(), " bytes; averaging the ", pixels, " whole pixels it holds");
    // Guards the divisions below against zero.
    if (pixels == 0) return Color32{};
    std::uint64_t r = 0, g = 0, b = 0;
    for (std::size_t i = 0; i < pixels; ++i) {
        r += tex.rgba[i * 4];
        g += tex.rgba[i * 4 + 1];
        b += tex.rgba[i * 4 + 2];
    }
    // A mean of bytes is at most 255, so the casts lose nothing but the fraction: reds of 10 and
    // 13 give 23 / 2 = 11.
    return Color32{static_cast<std::uint8_t>(r / pixels), static_cast<std::uint8_t>(g / pixels),
                   static_cast<std::uint8_t>(b / pixels), 0};
}

// ---- text and links ----

void Algorithms::SendEmail(const std::string& email, const std::string& subject, const std::string& body) {
    // Subject and body are escaped because a raw "&" in them would start another field of the
    // link; the address goes in as given.
    const std::string link = "mailto:" + email + "?subject=" + MyEscapeURL(subject) + "&body=" + MyEscapeURL(body);
    engine::Services::Urls().Open(link, {});
}

std::string Algorithms::MyEscapeURL(const std::string& url) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string formEscaped;
    // Three characters per byte is the worst case (%XX), so this pass never reallocates.
    formEscaped.reserve(url.size() * 3);
    // The bytes must be unsigned: where char is signed, a UTF-8 byte such as 0xC3 would be
    // negative and ch >> 4 would index before kHex. As it is, 0xC3 becomes "%C3".
    for (unsigned char ch : url) {
        const bool keep = (ch >= 'A' && ch <= 'Z') || (ch >= 'a' && ch <= 'z') || (ch >= '0' && ch <= '9') ||
                          ch == '-' || ch == '_' || ch == '.' || ch == '~';
        if (keep) {
            formEscaped += static_cast<char>(ch);
        } else if (ch == ' ') {
            formEscaped += '+';
        } else {
            formEscaped += '%';
            formEscaped += kHex[ch >> 4];
            formEscaped += kHex[ch & 0xF];
        }
    }
    std::string out;
    out.reserve(formEscaped.size());
    for (char ch : formEscaped) {
        // Every "+" here came from a space, since a literal plus was already written as "%2B":
        // "a+b c" becomes "a%2Bb+c" and then "a%2Bb%20c".
        if (ch == '+') out += "%20";
        else out += ch;
    }
    return out;
}

// ---- numbers and time ----

double Algorithms::Abs(double d) { return std::fabs(d); }

std::int32_t Algorithms::Abs(std::int32_t d) {
    // Must come before the negation, because -d would overflow for this value, which is undefined
    // behaviour.
    if (d == std::numeric_limits<std::int32_t>::min()) {
        engine::Log::Error("Algorithms.Abs: ", d, " has no positive int32; returning the largest int32");
        return std::numeric_limits<std::int32_t>::max();
    }
    return d < 0 ? -d : d;
}

float Algorithms::Abs(float d) { return std::fabs(d); }

std::int64_t Algorithms::GetCurrentUnixTimestampMillis() {
    using namespace std::chrono;
    // Follows the system clock, which can be set back, so two readings are not sure to be in
    // order.
    return duration_cast<milliseconds>(system_clock::now() - UnixEpoch).count();
}

std::chrono::seconds Algorithms::ToTimeSpan(std::int64_t unixTimeStamp) { return std::chrono::seconds(unixTimeStamp); }

// Splits the span into days, hours, minutes and seconds and joins the non-zero ones. For example,
// 90,061 seconds gives "1 day, 1 hour, 1 minute, 1 second", and -90 seconds gives "-1 minutes, -30
// seconds".
std::string Algorithms::ToReadableString(std::chrono::microseconds span) {
    using namespace std::chrono;
    // The span's own parts, each truncated toward zero and so carrying the span's sign; a
    // part of the span's absolute value is above 0 exactly when this part is not 0.
    const std::int64_t us = span.count();
    // Days have no larger unit to carry into, so they take no remainder and can grow without
    // limit.
    const std::int64_t days = us / duration_cast<microseconds>(hours(24)).count();
    const std::int64_t hoursPart = (us / duration_cast<microseconds>(hours(1)).count()) % 24;
    const std::int64_t minutesPart = (us / duration_cast<microseconds>(minutes(1)).count()) % 60;
    const std::int64_t secondsPart = (us / duration_cast<microseconds>(seconds(1)).count()) % 60;

    auto part = [](std::int64_t count, const char* unit, bool comma) -> std::string {
        if (count == 0) return {};
        return std::to_string(count) + " " + unit + (count == 1 ? "" : "s") + (comma ? ", " : "");
    };
    std::string formatted = part(days, "day", true) + part(hoursPart, "hour", true) +
                            part(minutesPart, "minute", true) + part(secondsPart, "second", false);
    // A part ahead of the seconds brings its own comma, so two hours exactly arrives as "2 hours,
    // " and loses the last two characters.
    if (formatted.ends_with(", ")) formatted.resize(formatted.size() - 2);
    // Reached for zero and for spans under a second, such as 500 ms.
    if (formatted.empty()) formatted = "0 seconds";
    return formatted;
}

}  // namespace ZelkoraAddOns
