#include "lessons/intro/IntroScript.h"

#include "engine/platform/Log.h"
#include "engine/platform/Paths.h"
#include "engine/resources/JsonFields.h"
#include "engine/resources/JsonInput.h"

namespace ProjectNembra {

using engine::JsonFieldError;
using engine::JsonFields;

namespace {

// Seconds: 0 or more, and never more than a day (a typo would otherwise stall the intro).
constexpr float kLongestSeconds = 24 * 60 * 60;

float Seconds(JsonFields& o, const std::string& key, float def) {
    const float v = o.Num(key, def);
    if (v < 0) JsonFields::Fail(o.Field(key), "must be 0 or more seconds");
    if (v > kLongestSeconds) JsonFields::Fail(o.Field(key), "is more than a day of seconds");
    return v;
}

int CaptionPlace(JsonFields& o) {
    const std::string name = o.Str("text", "");
    if (name.empty()) return -1;
    for (int i = 0; i < IntroScript::kCaptionCount; ++i)
        if (name == IntroScript::kCaptionNames[i]) return i;
    JsonFields::Fail(o.Field("text"), "names no caption: \"" + name + "\" (text1 .. text5, or \"\" for none)");
}

}  // namespace

IntroScript IntroScript::Default() {
    IntroScript s;
    s.captions = {"Meet your satellite", "It circles a centre", "on a path of its own", "Together they pull",
                  "Now reach the target"};
    // Each step's moves end before the next one begins; see the intro's component.
    s.steps = {
        {0.5f, 0, 1.5f},   // the logo, then the first caption
        {7.0f, -1, 0},     // the satellite
        {6.0f, 1, 1.5f},   // the centre
        {5.5f, 2, 1.5f},   // the path line; the satellite starts orbiting
        {5.5f, -1, 0},     // the flight into the target zone
        {11.0f, 3, 1.5f},  // a new stage; a second satellite joins
        {12.0f, 4, 1.5f},  // the target zone moves in
        {7.0f, -1, 0},     // the centre and the target zone
    };
    return s;
}

std::optional<IntroScript> IntroScript::Parse(std::string_view text, std::string* error) {
    std::string why;
    std::optional<nlohmann::json> parsed = engine::JsonInput::Parse(text, &why);
    if (!parsed) {
        if (error) *error = why;
        return std::nullopt;
    }
    IntroScript script = Default();
    try {
        JsonFields root(*parsed, "");
        if (root.Has("captions")) {
            JsonFields captions = root.Object("captions");
            for (int i = 0; i < kCaptionCount; ++i)
                script.captions[static_cast<size_t>(i)] =
                    captions.Str(kCaptionNames[i], script.captions[static_cast<size_t>(i)]);
            captions.Done();
        }
        std::vector<Step> steps;
        root.List(
            "steps", true,
            [&](const nlohmann::json& j, const std::string& path) {
                JsonFields o(j, path);
                Step step;
                step.delay = Seconds(o, "delay", 0);
                step.caption = CaptionPlace(o);
                step.textFadeDelay = Seconds(o, "textFadeDelay", 0);
                o.Done();
                steps.push_back(step);
            },
            kMaxSteps);
        script.steps = std::move(steps);
        root.Done();
    } catch (const JsonFieldError& e) {
        if (error) *error = e.field.empty() ? e.message : e.field + ": " + e.message;
        return std::nullopt;
    }
    return script;
}

IntroScript IntroScript::Load(const std::filesystem::path& file) {
    std::string text, why;
    if (!engine::JsonInput::ReadText(file, text, &why)) {
        engine::Log::Error("Intro script ", file.string(), ": ", why, "; the built-in script plays");
        return Default();
    }
    std::optional<IntroScript> script = Parse(text, &why);
    if (!script) {
        engine::Log::Error("Intro script ", file.string(), ": ", why, "; the built-in script plays");
        return Default();
    }
    return *script;
}

std::filesystem::path IntroScript::DefaultPath() { return engine::Paths::ContentPath() / "lessons" / "intro.json"; }

}  // namespace ProjectNembra
