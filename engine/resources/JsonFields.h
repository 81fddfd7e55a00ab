#pragma once
// One JSON object being read field by field: required fields, optional ones with their
// defaults, typed getters, and a check (Done) that every field of the object was understood,
// so a misspelt field is an error instead of silently keeping its default. "comment" may
// appear in any object and is skipped.
//
// Every problem throws JsonFieldError naming the field by its full path from the root of
// the document ("satellites[2].travelTime"); the reader of a file catches it once and puts
// the file's name in front:
//
//     JsonFields o(root, "");
//     float size = o.Num("size", 1.0f);
//     o.List("items", false, [&](const nlohmann::json& j, const std::string& path) {
//         JsonFields item(j, path);
//         ...
//         item.Done();
//     });
//     o.Done();
//
// Bounds keep a hostile document from making the reader allocate or compute without end:
// numbers are refused beyond +-largest (the default keeps them inside float range) and a
// list (of points or of anything) longer than longestList is refused before a single entry
// is read. A reader passes tighter bounds where it needs them; the objects it opens through
// Object() inherit them, and one list may be given its own longest length.
#include <cstddef>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/platform/Math.h"

namespace engine {

class JsonFieldError : public std::runtime_error {
public:
    JsonFieldError(std::string field, std::string message);
    std::string field;  // empty for the whole document
    std::string message;
};

// How large a number and how long a list a reader accepts.
struct JsonBounds {
    static constexpr double kFloatLargest = 3.0e38;
    static constexpr std::size_t kNoLimit = static_cast<std::size_t>(-1);
    double largest = kFloatLargest;
    std::size_t longestList = kNoLimit;
};

class JsonFields {
public:
    using Bounds = JsonBounds;
    static constexpr double kFloatLargest = JsonBounds::kFloatLargest;
    static constexpr std::size_t kNoLimit = JsonBounds::kNoLimit;

    // Throws unless j is an object.
    JsonFields(const nlohmann::json& j, std::string path, Bounds bounds = JsonBounds());

    const std::string& Path() const { return path_; }
    const Bounds& Limits() const { return bounds_; }
    // The path of one of this object's fields.
    std::string Field(const std::string& key) const { return Join(path_, key); }
    // Whether the field is present (does not count as reading it).
    bool Has(const std::string& key) const { return j_.contains(key); }

    // The field's value, nullptr when absent; either way the field counts as understood.
    const nlohmann::json* Get(const std::string& key);
    // The field's value; throws "required field is missing" when absent.
    const nlohmann::json& Req(const std::string& key);
    // The object at key, with this object's number bound.
    JsonFields Object(const std::string& key);

    float Num(const std::string& key, float def);
    float ReqNum(const std::string& key);
    int Int(const std::string& key, int def);
    int ReqInt(const std::string& key);
    bool Bool(const std::string& key, bool def);
    std::string Str(const std::string& key, const std::string& def);
    std::string ReqStr(const std::string& key);
    Vec2 Point(const std::string& key, Vec2 def);
    Vec2 ReqPoint(const std::string& key);
    std::vector<Vec2> Points(const std::string& key);
    std::vector<Vec2> ReqPoints(const std::string& key);

    // Calls each(element, path) for every element of the list at key (absent and not
    // required: no calls). A list longer than longest (the bound's longestList when not
    // given) is refused before any call.
    template <class F>
    void List(const std::string& key, bool required, F each, std::size_t longest = 0) {
        const nlohmann::json* v = required ? &Req(key) : Get(key);
        if (!v) return;
        CheckList(*v, Field(key), longest ? longest : bounds_.longestList);
        for (std::size_t i = 0; i < v->size(); ++i) each((*v)[i], At(Field(key), i));
    }

    // Throws "unknown field" for the first field that was not read.
    void Done() const;

    // Building blocks for values outside an object.
    [[noreturn]] static void Fail(const std::string& field, const std::string& message);
    static std::string Join(const std::string& base, const std::string& key);
    static std::string At(const std::string& base, std::size_t i);
    // "got <kind>" for messages.
    static std::string Got(const nlohmann::json& j);
    // [x, y] or {"x": x, "y": y}.
    static Vec2 ReadPoint(const nlohmann::json& j, const std::string& path, double largest = kFloatLargest);
    static std::vector<Vec2> ReadPoints(const nlohmann::json& j, const std::string& path,
                                        double largest = kFloatLargest, std::size_t longest = kNoLimit);
    static float ReadNum(const nlohmann::json& j, const std::string& path, double largest = kFloatLargest);
    static int ReadInt(const nlohmann::json& j, const std::string& path);
    static void CheckList(const nlohmann::json& j, const std::string& path, std::size_t longest = kNoLimit);

private:
    const nlohmann::json& j_;
    std::string path_;
    Bounds bounds_;
    std::set<std::string> used_;
};

}  // namespace engine
