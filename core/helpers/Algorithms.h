#pragma once
// Static helpers shared by the whole game: the best-score list, the pull sum of the
// satellites, level lookup and level-scene loading, the per-style counters, random picks
// with exclusions, and small colour, text, array and time helpers.
//
// Helpers over types of the play and theme folders (satellites, style catalogue entries,
// decorations, style assets) are templates that read only the fields they need, so this
// folder does not depend on those.
//
// Main thread only. c and _SumOfActiveForces are scratch fields overwritten by every call.
#include <algorithm>
#include <chrono>
#include <concepts>
#include <cstdint>
#include <functional>
#include <iterator>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "core/device/PixelBuffer.h"
#include "core/helpers/Color32.h"
#include "core/records/Level.h"
#include "core/records/LevelScore.h"
#include "core/records/SkinEarning.h"
#include "core/store/EnumValues.h"
#include "engine/platform/Log.h"
#include "engine/platform/Math.h"
#include "engine/platform/Random.h"
#include "engine/scene/Lifetime.h"
#include "engine/scene/SceneManager.h"

namespace ZelkoraAddOns {

namespace detail {
// The record an element of a list stands for: the element itself, or what it points to
// (raw pointers, smart pointers, handles); nullptr for an empty pointer.
template <class E>
auto ElementPtr(const E& e) {
    if constexpr (std::is_pointer_v<E>) {
        return static_cast<const std::remove_pointer_t<E>*>(e);
    } else if constexpr (requires { e.operator->(); }) {
        using Target = std::remove_reference_t<decltype(*e)>;
        return e ? static_cast<const Target*>(&*e) : static_cast<const Target*>(nullptr);
    } else {
        return &e;
    }
}

// Elements that count as empty in random picks: empty texts and empty sprite references.
template <class T>
bool IsEmptyElement(const T& v) {
    if constexpr (std::is_same_v<T, std::string>) return v.empty();
    else if constexpr (std::is_pointer_v<T>) return v == nullptr;
    else if constexpr (requires { v.operator->(); } && std::is_constructible_v<bool, const T&>)
        return !static_cast<bool>(v);
    else return false;
}
}  // namespace detail

// A list of satellites: each element (or what it points to) has `isPulling`.
template <class L>
concept PullingList = requires(const L& t) {
    { detail::ElementPtr(*std::begin(t))->isPulling } -> std::convertible_to<bool>;
};
// A list of satellites: each element (or what it points to) has a 2D `forceDir`.
template <class L>
concept ForceList = requires(const L& t) {
    detail::ElementPtr(*std::begin(t))->forceDir;
};
// A list of decorations: each element (or what it points to) has `linkedTo`.
template <class L, class K>
concept LinkedList = requires(const L& l, const K& k) {
    { detail::ElementPtr(*std::begin(l))->linkedTo == k } -> std::convertible_to<bool>;
};

class Algorithms {
public:
    using SceneCallback = std::function<void(engine::AsyncOperation&)>;

    // Never used.
    static inline std::int32_t AdCounter = 0;
    // 1970-01-01 00:00:00 UTC.
    static inline const std::chrono::system_clock::time_point UnixEpoch{};
    // The result of the last Count.
    static inline std::int32_t c = 0;
    // The result of the last SumOfActiveForces.
    static inline engine::Vec2 _SumOfActiveForces{};

    // ---- satellites (every physics step: one walk, no allocation) ----

    // The number of satellites that pull. Serves the player's list of Orbitor; empty
    // pointers in the list count as not pulling.
    template <PullingList OrbitList>
    static std::int32_t Count(const OrbitList& t) {
        c = 0;
        for (const auto& o : t)
            if (auto* p = detail::ElementPtr(o); p && p->isPulling) ++c;
        return c;
    }

    // The sum of every satellite's forceDir (satellites that do not pull keep it zero).
    // Serves the player's list of Orbitor; empty pointers are skipped.
    template <ForceList OrbitList>
    static engine::Vec2 SumOfActiveForces(const OrbitList& t) {
        _SumOfActiveForces = {};
        for (const auto& o : t) {
            auto* p = detail::ElementPtr(o);
            if (!p) continue;
            if constexpr (requires { p->forceDir.xy(); }) _SumOfActiveForces += p->forceDir.xy();
            else _SumOfActiveForces += p->forceDir;
        }
        return _SumOfActiveForces;
    }

    // ---- best scores (work on a copy of Database::ScoreOfLevel) ----

    // The entry of that level. When there is none, appends {level, 0}, stores the list and
    // returns the entry as stored.
    static LevelScore Get(std::vector<LevelScore>& l, std::int32_t level);
    // The list is changed and stored: pass a copy of Database::ScoreOfLevel, not the cache.
    static LevelScore Get(const std::vector<LevelScore>& l, std::int32_t level) = delete;
    // Sets MaxScore of every entry of that level, then stores the list. A level without an
    // entry gets none (call Get first).
    static void Set(std::vector<LevelScore>& l, std::int32_t level, std::int32_t score);
    // The total of the best scores; with exp, of the levels below exp.
    static std::int32_t Sum(const std::vector<LevelScore>& l);
    static std::int32_t Sum(const std::vector<LevelScore>& l, std::int32_t exp);

    // ---- levels and scenes ----

    // Whether a level's Id is "Level" + id (exact text).
    static bool Has(const std::vector<ProjectNembra::Level>& l, std::int32_t id);
    // The first such level, or nullptr.
    static const ProjectNembra::Level* Get(const std::vector<ProjectNembra::Level>& l, std::int32_t id);
    // Loads the level's scene additively / unloads it; a is called on completion.
    static engine::AsyncOperationPtr Load(const ProjectNembra::Level& l, SceneCallback a);
    static engine::AsyncOperationPtr Unload(const ProjectNembra::Level& l, SceneCallback a);
    // Whether a loaded scene has exactly that name.
    static bool IsLoaded(const std::string& sceneName_no_extention);
    // Starts an additive load / an unload of the scene named index and attaches a (when
    // given) to its completion.
    static engine::AsyncOperationPtr LoadAsyncScene(const std::string& index, SceneCallback a);
    static engine::AsyncOperationPtr UnLoadAsyncScene(const std::string& index, SceneCallback a);

    // Loads the style asset a catalogue entry (StylePath) points at: Style::Load(p.path).
    // Serves Algorithms::Load<SceneStyle>(stylePath).
    template <class Style, class StylePathT>
    requires requires(const StylePathT& p) { Style::Load(p.path); }
    static auto Load(const StylePathT& p) { return Style::Load(p.path); }

    // ---- per-style counters ----

    // Value of the first entry with Key k, else 0.
    static std::int32_t Get(const std::vector<SkinEarning>& x, std::int32_t k);
    static bool Has(const std::vector<SkinEarning>& l, std::int32_t x);
    // Appends {x, 1} when no entry has Key x, else adds 1 to every entry with Key x.
    // Returns l; the caller stores it.
    static std::vector<SkinEarning>& Increase(std::vector<SkinEarning>& l, std::int32_t x);

    // ---- random picks (engine::Random) ----

    // A random element. An empty list is logged and gives a default element.
    template <class T>
    static T Rand(const std::vector<T>& l) {
        if (l.empty()) {
            engine::Log::Error("Algorithms.Rand: the list is empty; returning a default value");
            return T{};
        }
        return l[engine::Random::Range(0, static_cast<int>(l.size()))];
    }

    // A random element that is not in e and not empty (texts, sprites); a plain pick when e
    // is empty. When no element qualifies the pick is plain, and logged.
    template <class T>
    static T Rand(const std::vector<T>& l, const std::vector<std::type_identity_t<T>>& e) {
        if (e.empty()) return Rand(l);
        return RandExcept(l, [&](const T& v) { return std::find(e.begin(), e.end(), v) != e.end(); });
    }
    // The same, avoiding one element.
    template <class T>
    static T Rand(const std::vector<T>& l, const std::type_identity_t<T>& e) {
        return RandExcept(l, [&](const T& v) { return v == e; });
    }

    // ---- arrays ----

    // A new array one longer, with item appended.
    template <class T>
    static std::vector<T> Add(const std::vector<T>& target, const std::type_identity_t<T>& item) {
        std::vector<T> out;
        out.reserve(target.size() + 1);
        out.insert(out.end(), target.begin(), target.end());
        out.push_back(item);
        return out;
    }

    // The element at index after one wrap (index - length when at or above the length,
    // index + length when negative). An index still outside is logged and gives a default.
    template <class T>
    static T Get(const std::vector<T>& target, int index) {
        const int n = static_cast<int>(target.size());
        if (index >= n) index -= n;
        else if (index < 0) index += n;
        if (index < 0 || index >= n) {
            engine::Log::Error("Algorithms.Get: index out of range for an array of ", n, "; returning a default value");
            return T{};
        }
        return target[index];
    }

    template <class T>
    static T GetAllInstances(T a) {
        return a;
    }

    // The declared value after src in ascending order, wrapping from the last to the first;
    // a value that is not declared gives the first. E must list its values in EnumValues.
    template <class E>
    static E Next(E src) {
        static_assert(std::is_enum_v<E>, "Algorithms::Next: the argument is not an Enum");
        static_assert(ListedEnum<E>, "Algorithms::Next: list the enumeration's values in EnumValues<E>");
        auto values = EnumValues<E>::values;
        std::sort(values.begin(), values.end(), [](E a, E b) {
            return static_cast<std::underlying_type_t<E>>(a) < static_cast<std::underlying_type_t<E>>(b);
        });
        auto it = std::find(values.begin(), values.end(), src);
        const std::size_t next = it == values.end() ? 0 : static_cast<std::size_t>(it - values.begin()) + 1;
        return next == values.size() ? values[0] : values[next];
    }

    // Rotates in place: count modulo the length; a positive count moves every element count
    // places toward the end (the last ones wrap to the front), a negative one toward the
    // front. Arrays shorter than 2 stay as they are.
    template <class T>
    static void Rotate(std::vector<T>& array, int count) {
        const int n = static_cast<int>(array.size());
        if (n < 2) return;
        count %= n;
        if (count > 0) std::rotate(array.begin(), array.end() - count, array.end());
        else if (count < 0) std::rotate(array.begin(), array.begin() - count, array.end());
    }

    // Calls updateMethod on every element in order; returns items.
    template <class List, class F>
    static List& SetValue(List& items, F&& updateMethod) {
        for (auto& item : items) updateMethod(item);
        return items;
    }

    // The first decoration whose linkedTo equals s, else nullptr. Serves a style's list of
    // AdditionalSprite.
    template <class AdditionalSpriteList, class Key>
    requires LinkedList<AdditionalSpriteList, Key>
    static auto GetByKey(const AdditionalSpriteList& l, const Key& s) {
        using Ptr = decltype(detail::ElementPtr(*std::begin(l)));
        for (const auto& e : l)
            if (Ptr p = detail::ElementPtr(e); p && p->linkedTo == s) return p;
        return Ptr{nullptr};
    }

    // ---- components ----

    // Whether the component (and so its object) still exists. Serves any component and the
    // touch selector's selectables.
    template <class T>
    static bool IsValid(const engine::Handle<T>& comp) {
        return comp.Get() != nullptr;
    }

    // ---- colours and images ----

    // g with its alpha replaced.
    static engine::Color Alpha(engine::Color g, float newAlpha);
    // Luma 0.299 r + 0.587 g + 0.114 b at most 0.5.
    static bool IsDark(engine::Color color);
    // The truncated means of the pixels' red, green and blue, with alpha 0. An image without
    // pixels is logged and gives all zeros.
    static Color32 AverageColorFromTexture(const PixelBuffer& tex);
    // An import setting of the asset tools; nothing to do in the game.
    template <class Texture>
    static void SetTextureImporterFormat(const Texture& /*texture*/, bool /*isReadable*/) {}

    // ---- text and links ----

    // Opens "mailto:" + email + "?subject=" + escaped subject + "&body=" + escaped body.
    static void SendEmail(const std::string& email, const std::string& subject, const std::string& body);
    // Form-escapes the UTF-8 text (letters, digits and "-_.~" stay, a space becomes "+",
    // every other byte %XX), then writes every "+" as "%20".
    static std::string MyEscapeURL(const std::string& url);

    // ---- numbers and time ----

    static double Abs(double d);
    // The most negative int32 has no positive counterpart: it is logged and gives the
    // largest int32.
    static std::int32_t Abs(std::int32_t d);
    static float Abs(float d);

    // Whole milliseconds from UnixEpoch to now (UTC).
    static std::int64_t GetCurrentUnixTimestampMillis();
    // A span of that many seconds.
    static std::chrono::seconds ToTimeSpan(std::int64_t unixTimeStamp);
    // "1 day, 2 hours, 3 minutes, 1 second": the parts that are not zero, from the span's own
    // (signed) counts; "0 seconds" when every part is zero. Parts below a second are ignored.
    static std::string ToReadableString(std::chrono::microseconds span);

private:
    template <class T, class Excluded>
    static T RandExcept(const std::vector<T>& l, const Excluded& excluded) {
        auto acceptable = [&](const T& v) { return !detail::IsEmptyElement(v) && !excluded(v); };
        if (std::none_of(l.begin(), l.end(), acceptable)) {
            if (!l.empty())
                engine::Log::Error("Algorithms.Rand: every one of the ", l.size(),
                                   " elements is empty or excluded; picking any");
            return Rand(l);
        }
        while (true) {
            const T& v = l[engine::Random::Range(0, static_cast<int>(l.size()))];
            if (acceptable(v)) return v;
        }
    }
};

}  // namespace ZelkoraAddOns
