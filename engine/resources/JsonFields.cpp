/*
 * Checks and converts JSON values while carrying the path that an error will name. The getters of
 * a reader fetch a field through Get or Req, which also record its name, and pass the value to the
 * static Read functions together with the reader's bounds. Done then compares the recorded names
 * with the fields really present, so it has to come after the last getter. Every refusal made here
 * ends in Fail, which throws and never returns.
 */
#include "engine/resources/JsonFields.h"

#include <climits>
#include <cmath>

namespace engine {

using nlohmann::json;

namespace {
std::string Joined(const std::string& field, const std::string& message) {
    return field.empty() ? message : field + ": " + message;
}
}  // namespace

// The base class is initialised before the members, so Joined still sees both strings whole; the
// moves that empty them come afterwards.
JsonFieldError::JsonFieldError(std::string f, std::string m)
    : std::runtime_error(Joined(f, m)), field(std::move(f)), message(std::move(m)) {}

void JsonFields::Fail(const std::string& field, const std::string& message) { throw JsonFieldError(field, message); }

// The root has an empty path, so its fields get no leading dot: "" and "size" give "size", while
// "satellites[2]" and "travelTime" give "satellites[2].travelTime".
std::string JsonFields::Join(const std::string& base, const std::string& key) {
    return base.empty() ? key : base + "." + key;
}

std::string JsonFields::At(const std::string& base, std::size_t i) { return base + "[" + std::to_string(i) + "]"; }

std::string JsonFields::Got(const json& j) { return std::string("got ") + j.type_name(); }

float JsonFields::ReadNum(const json& v, const std::string& path, double largest) {
    if (!v.is_number()) Fail(path, "expected a number, " + Got(v));
    // Written as a negated comparison so that NaN, which compares false with everything, is
    // refused as well.
    if (!(std::fabs(v.get<double>()) <= largest)) Fail(path, "number out of range");
    return v.get<float>();
}

int JsonFields::ReadInt(const json& v, const std::string& path) {
    // Goes by how the number is stored, not by its value: 3 is accepted, 3.0 is a floating-point
    // number and is refused.
    if (!v.is_number_integer()) Fail(path, "expected a whole number, " + Got(v));
    // Unsigned values are compared as unsigned. Read as int64, 18446744073709551615 would turn
    // into -1 and pass the range check.
    if (v.is_number_unsigned() ? v.get<std::uint64_t>() > static_cast<std::uint64_t>(INT_MAX)
                               : (v.get<std::int64_t>() < INT_MIN || v.get<std::int64_t>() > INT_MAX))
        Fail(path, "number out of range");
    return v.get<int>();
}

Vec2 JsonFields::ReadPoint(const json& j, const std::string& path, double largest) {
    // Call only after is_number: get<double> on another kind throws nlohmann's own exception,
    // which carries no field path.
    const auto inRange = [&](const json& v) { return std::fabs(v.get<double>()) <= largest; };
    if (j.is_array() && j.size() == 2 && j[0].is_number() && j[1].is_number()) {
        if (!inRange(j[0]) || !inRange(j[1])) Fail(path, "coordinate out of range");
        return {j[0].get<float>(), j[1].get<float>()};
    }
    // The size test makes a stray third key an error here, since no Done call looks inside a
    // point.
    if (j.is_object() && j.size() == 2 && j.contains("x") && j.contains("y") && j["x"].is_number() &&
        j["y"].is_number()) {
        if (!inRange(j["x"]) || !inRange(j["y"])) Fail(path, "coordinate out of range");
        return {j["x"].get<float>(), j["y"].get<float>()};
    }
    Fail(path, "expected a point [x, y], " + Got(j));
}

void JsonFields::CheckList(const json& j, const std::string& path, std::size_t longest) {
    if (!j.is_array()) Fail(path, "expected a list, " + Got(j));
    if (j.size() > longest)
        Fail(path, "a list of at most " + std::to_string(longest) + " entries, got " + std::to_string(j.size()));
}

std::vector<Vec2> JsonFields::ReadPoints(const json& j, const std::string& path, double largest, std::size_t longest) {
    if (!j.is_array()) Fail(path, "expected a list of points, " + Got(j));
    if (j.size() > longest)
        Fail(path, "at most " + std::to_string(longest) + " points, got " + std::to_string(j.size()));
    std::vector<Vec2> out;
    // The length has been checked by now, so the amount reserved stays within longest.
    out.reserve(j.size());
    for (std::size_t i = 0; i < j.size(); ++i) out.push_back(ReadPoint(j[i], At(path, i), largest));
    return out;
}

// Only a reference to j is kept, so the document must outlive the reader and must not be a
// temporary.
JsonFields::JsonFields(const json& j, std::string path, Bounds bounds)
    : j_(j), path_(std::move(path)), bounds_(bounds) {
    if (!j_.is_object()) Fail(path_, "expected an object, " + Got(j_));
}

const json* JsonFields::Get(const std::string& key) {
    used_.insert(key);
    auto it = j_.find(key);
    return it == j_.end() ? nullptr : &*it;
}

const json& JsonFields::Req(const std::string& key) {
    const json* v = Get(key);
    if (!v) Fail(Field(key), "required field is missing");
    return *v;
}

// The new reader records its own fields, so it needs its own Done; this object's Done sees only
// that key was read.
JsonFields JsonFields::Object(const std::string& key) { return JsonFields(Req(key), Field(key), bounds_); }

float JsonFields::Num(const std::string& key, float def) {
    const json* v = Get(key);
    return v ? ReadNum(*v, Field(key), bounds_.largest) : def;
}
float JsonFields::ReqNum(const std::string& key) { return ReadNum(Req(key), Field(key), bounds_.largest); }

int JsonFields::Int(const std::string& key, int def) {
    const json* v = Get(key);
    return v ? ReadInt(*v, Field(key)) : def;
}
int JsonFields::ReqInt(const std::string& key) { return ReadInt(Req(key), Field(key)); }

bool JsonFields::Bool(const std::string& key, bool def) {
    const json* v = Get(key);
    if (!v) return def;
    if (!v->is_boolean()) Fail(Field(key), "expected true or false, " + Got(*v));
    return v->get<bool>();
}

std::string JsonFields::Str(const std::string& key, const std::string& def) {
    const json* v = Get(key);
    if (!v) return def;
    if (!v->is_string()) Fail(Field(key), "expected a text, " + Got(*v));
    return v->get<std::string>();
}
std::string JsonFields::ReqStr(const std::string& key) {
    const json& v = Req(key);
    if (!v.is_string()) Fail(Field(key), "expected a text, " + Got(v));
    return v.get<std::string>();
}

Vec2 JsonFields::Point(const std::string& key, Vec2 def) {
    const json* v = Get(key);
    return v ? ReadPoint(*v, Field(key), bounds_.largest) : def;
}
Vec2 JsonFields::ReqPoint(const std::string& key) { return ReadPoint(Req(key), Field(key), bounds_.largest); }

// An absent field and an empty list both give an empty vector; a caller that must tell them apart
// can ask Has.
std::vector<Vec2> JsonFields::Points(const std::string& key) {
    const json* v = Get(key);
    return v ? ReadPoints(*v, Field(key), bounds_.largest, bounds_.longestList) : std::vector<Vec2>{};
}
std::vector<Vec2> JsonFields::ReqPoints(const std::string& key) {
    return ReadPoints(Req(key), Field(key), bounds_.largest, bounds_.longestList);
}

void JsonFields::Done() const {
    // nlohmann keeps object keys sorted, so with unknown fields "zeta" and "alpha" the error names
    // "alpha", whatever their order in the text.
    for (auto it = j_.begin(); it != j_.end(); ++it) {
        if (it.key() == "comment" || used_.count(it.key())) continue;
        Fail(Field(it.key()), "unknown field");
    }
}

}  // namespace engine
