/*
 * Reads a lesson's JSON into LessonData and accepts it only as a whole. Load finds the file by
 * scene name and hands its text to Parse, where the field helpers report a broken rule by throwing
 * and Parse turns that into a Result with an error. Failures made here go through Failed, which
 * logs them, so Load passes on an error from Parse without logging it again.
 */
#include "lessons/scenes/LessonFile.h"

#include "engine/platform/Log.h"
#include "engine/platform/Paths.h"
#include "engine/resources/JsonFields.h"
#include "engine/resources/JsonInput.h"

namespace ProjectNembra {

using nlohmann::json;
using Obj = engine::JsonFields;

namespace {

constexpr Obj::Bounds kBounds{1e6, LessonFile::kMaxSteps};

std::vector<Scenerio> ReadSteps(Obj& o, const std::string& key) {
    std::vector<Scenerio> steps;
    o.List(key, false, [&](const json& j, const std::string& path) {
        Obj s(j, path, kBounds);
        Scenerio line(s.Num("delay", 0), s.Str("text", ""), s.Num("textFadeDelay", 0));
        if (line.delay < 0) Obj::Fail(s.Field("delay"), "must not be negative");
        if (line.textFadeDelay < 0) Obj::Fail(s.Field("textFadeDelay"), "must not be negative");
        s.Done();
        steps.push_back(std::move(line));
    });
    return steps;
}

// Returns -1 when the key is left out, meaning no satellite. With three satellites 0 to 2 pass and
// 3 is refused.
int SatelliteIndex(Obj& o, const std::string& key, size_t satellites) {
    const int i = o.Int(key, -1);
    if (i < -1 || i >= static_cast<int>(satellites))
        Obj::Fail(o.Field(key), "names no satellite of the layout (0 to " + std::to_string(satellites - 1) + ")");
    return i;
}

LessonFile::Result Failed(LevelFileError e) {
    engine::Log::Error(e.What());
    LessonFile::Result r;
    r.error = std::move(e);
    return r;
}

}  // namespace

LessonFile::Result LessonFile::Parse(const std::string& text, const std::string& fileName) {
    std::string why;
    std::optional<json> parsed = engine::JsonInput::Parse(text, &why);
    if (!parsed) return Failed({fileName, "", why});
    LessonData lesson;
    try {
        Obj o(*parsed, "", kBounds);
        lesson.scene = o.ReqStr("scene");
        lesson.steps = ReadSteps(o, "steps");
        lesson.firstSteps = ReadSteps(o, "firstSteps");
        if (o.Has("view")) {
            Obj v = o.Object("view");
            lesson.viewPosition = v.Point("position", lesson.viewPosition);
            lesson.viewSize = v.Num("orthographicSize", lesson.viewSize);
            // Written as a negated comparison so that a NaN is refused as well.
            if (!(lesson.viewSize > 0)) Obj::Fail(v.Field("orthographicSize"), "must be above 0");
            v.Done();
        }
        // The layout is read whole by the level reader; its errors are named below "layout".
        const json& layout = o.Req("layout");
        LevelFile::Result level = LevelFile::Read(layout, fileName);
        if (!level) {
            LevelFileError e = level.error.value_or(LevelFileError{fileName, "", "the layout cannot be read"});
            // Puts the error in terms of the lesson file: a field "player" becomes
            // "layout.player", and an empty one becomes "layout".
            e.field = e.field.empty() ? "layout" : "layout." + e.field;
            return Failed(e);
        }
        lesson.layout = std::move(*level.level);
        // Comes after the layout because the indexes are checked against its satellite count.
        if (o.Has("hand")) {
            Obj h = o.Object("hand");
            const size_t n = lesson.layout.player.satellites.size();
            lesson.hand.FirstClickOrbit = SatelliteIndex(h, "FirstClickOrbit", n);
            lesson.hand.HelperOrbit1 = SatelliteIndex(h, "HelperOrbit1", n);
            lesson.hand.HelperOrbit2 = SatelliteIndex(h, "HelperOrbit2", n);
            h.Done();
        }
        o.Done();
    } catch (const engine::JsonFieldError& e) {
        // Caught ahead of the general exception so that the field's name reaches the error.
        return Failed({fileName, e.field, e.message});
    } catch (const std::exception& e) {
        return Failed({fileName, "", e.what()});
    }
    // The lesson enters the result only here, so a failed parse never hands out a half-filled one.
    Result r;
    r.lesson = std::move(lesson);
    return r;
}

std::filesystem::path LessonFile::PathOf(const std::string& sceneName) {
    return engine::Paths::ContentPath() / "lessons" / (sceneName + ".json");
}

LessonFile::Result LessonFile::Load(const std::string& sceneName) {
    const std::filesystem::path file = PathOf(sceneName);
    const std::string name = file.filename().string();
    std::string text, why;
    if (!engine::JsonInput::ReadText(file, text, &why))
        return Failed({file.string(), "", why == engine::JsonInput::kCannotOpen ? "cannot open the lesson file" : why});
    Result r = Parse(text, name);
    // The scene named inside must match the one asked for, so a file copied under a new name
    // without changing its "scene" is refused. When Parse has failed there is no lesson to
    // compare, and its error is returned as it is.
    if (r.lesson && r.lesson->scene != sceneName)
        return Failed({name, "scene", "names \"" + r.lesson->scene + "\", expected \"" + sceneName + "\""});
    return r;
}

}  // namespace ProjectNembra
