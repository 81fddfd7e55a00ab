/*
 * Builds sprite descriptions from JSON or from code and writes them back. Reading accepts null, a
 * text or an object, and repairs or drops bad values with an error line instead of failing, so
 * callers get a usable description or none. The shape table serves both directions, which keeps
 * the names read and written the same. Writing leaves out fields that equal the defaults, so the
 * defaults in the struct are part of the file format.
 */
#include "themes/styles/SpriteDescription.h"

#include <filesystem>
#include <utility>

#include <nlohmann/json.hpp>

#include "themes/catalogue/AssetReader.h"

namespace ProjectNembra {
using nlohmann::json;

namespace {
// A new Shape needs a row here; without one it is written as "circle" and its name is not
// recognised when read.
constexpr std::pair<const char*, SpriteDescription::Shape> kShapes[] = {
    {"circle", SpriteDescription::Shape::Circle},           {"ring", SpriteDescription::Shape::Ring},
    {"glow", SpriteDescription::Shape::GlowDisc},           {"diamond", SpriteDescription::Shape::Diamond},
    {"roundedRect", SpriteDescription::Shape::RoundedRect}, {"polygon", SpriteDescription::Shape::Polygon},
};

// The size must exceed 4, so ".png" alone is no image path. Only all-lower and all-upper endings
// match: "fox.Png" is looked up as a shape name.
bool EndsWithPng(const std::string& s) {
    return s.size() > 4 && (s.compare(s.size() - 4, 4, ".png") == 0 || s.compare(s.size() - 4, 4, ".PNG") == 0);
}
}  // namespace

const char* SpriteDescription::ShapeName(Shape s) {
    for (auto& [name, shape] : kShapes)
        if (shape == s) return name;
    return "circle";
}

std::optional<SpriteDescription::Shape> SpriteDescription::ShapeFromName(const std::string& name) {
    for (auto& [n, shape] : kShapes)
        if (name == n) return shape;
    return std::nullopt;
}

SpriteDescription SpriteDescription::MakeShape(Shape s, std::string name) {
    SpriteDescription d;
    d.kind = Kind::Shape;
    d.shape = s;
    d.name = name.empty() ? ShapeName(s) : std::move(name);
    return d;
}

SpriteDescription SpriteDescription::MakeGlyph(std::string text) {
    SpriteDescription d;
    d.kind = Kind::Glyph;
    // Copied before text is moved from on the next line.
    d.name = text;
    d.glyph = std::move(text);
    return d;
}

SpriteDescription SpriteDescription::MakePng(std::string path) {
    SpriteDescription d;
    d.kind = Kind::Png;
    // Takes the stem before path is moved away: "sprites/fox.png" gives the name "fox".
    d.name = std::filesystem::path(path).stem().string();
    d.png = std::move(path);
    return d;
}

SpriteDescription SpriteDescription::FromJson(const json& j, AssetReader& reader, const std::string& what) {
    if (j.is_null()) return {};
    if (j.is_string()) {
        const auto& s = j.get_ref<const std::string&>();
        if (s.empty()) return {};
        if (EndsWithPng(s)) return MakePng(s);
        if (auto shape = ShapeFromName(s)) return MakeShape(*shape);
        reader.Error(what, ": unknown sprite shape \"", s, "\"; drawn as a circle");
        // The unknown text stays as the name, so decorations can still link to it although a
        // circle is drawn.
        return MakeShape(Shape::Circle, s);
    }
    if (!j.is_object()) {
        reader.Error(what, ": a sprite must be an object, a text or null; no sprite");
        return {};
    }
    reader.CheckKeys(
        j, {"name", "shape", "png", "glyph", "color", "scale", "thickness", "corner", "aspect", "sides", "rotation"},
        what);
    SpriteDescription d;
    // More than one kind is reported but not rejected. The branches below fix the precedence:
    // shape, then png, then glyph.
    const int kinds = int(j.contains("shape")) + int(j.contains("png")) + int(j.contains("glyph"));
    if (kinds > 1) reader.Error(what, ": a sprite takes one of \"shape\", \"png\" or \"glyph\"; the first is used");
    if (j.contains("shape")) {
        std::string s;
        reader.Read(j, "shape", s);
        d.kind = Kind::Shape;
        if (auto shape = ShapeFromName(s)) {
            d.shape = *shape;
        } else {
            reader.Error(what, ": unknown sprite shape \"", s, "\"; drawn as a circle");
            d.shape = Shape::Circle;
        }
        // Sets the default name from the raw text. An explicit "name" is read after these branches
        // and replaces it, so that order must stay.
        d.name = s;
    } else if (j.contains("png")) {
        reader.Read(j, "png", d.png);
        if (d.png.empty()) {
            reader.Error(what, ": \"png\" names no image; no sprite");
            return {};
        }
        d.kind = Kind::Png;
        d.name = std::filesystem::path(d.png).stem().string();
    } else if (j.contains("glyph")) {
        reader.Read(j, "glyph", d.glyph);
        d.kind = Kind::Glyph;
        d.name = d.glyph;
    } else {
        reader.Error(what, ": a sprite needs \"shape\", \"png\" or \"glyph\"; no sprite");
        return {};
    }
    reader.Read(j, "name", d.name);
    reader.Read(j, "color", d.color);
    reader.Read(j, "scale", d.scale);
    reader.Read(j, "thickness", d.thickness);
    reader.Read(j, "corner", d.corner);
    reader.Read(j, "aspect", d.aspect);
    reader.Read(j, "sides", d.sides);
    reader.Read(j, "rotation", d.rotation);
    // Applies to every kind, not just polygons: a circle with "sides": 2 is also reported and set
    // to 3.
    if (d.sides < 3) {
        reader.Error(what, ": a polygon needs at least 3 sides; 3 used");
        d.sides = 3;
    }
    // Written as a negation so that NaN fails too, which a test for scale <= 0 would let through.
    if (!(d.scale > 0)) {
        reader.Error(what, ": \"scale\" must be above 0; 1 used");
        d.scale = 1;
    }
    if (!(d.aspect > 0)) {
        reader.Error(what, ": \"aspect\" must be above 0; 1 used");
        d.aspect = 1;
    }
    return d;
}

// None becomes null, which FromJson reads back as no sprite. Otherwise the name and the active
// kind's value are written, and data held for another kind is left out.
json SpriteDescription::ToJson() const {
    if (kind == Kind::None) return nullptr;
    json j;
    j["name"] = name;
    switch (kind) {
        case Kind::Shape: j["shape"] = ShapeName(shape); break;
        case Kind::Png: j["png"] = png; break;
        case Kind::Glyph: j["glyph"] = glyph; break;
        case Kind::None: break;
    }
    // A default description to compare with. A ring with thickness 0.4 and all else default writes
    // only name, shape and thickness.
    const SpriteDescription base;
    if (color != base.color) j["color"] = AssetReader::ColorJson(color);
    if (scale != base.scale) j["scale"] = scale;
    if (thickness != base.thickness) j["thickness"] = thickness;
    if (corner != base.corner) j["corner"] = corner;
    if (aspect != base.aspect) j["aspect"] = aspect;
    if (sides != base.sides) j["sides"] = sides;
    if (rotation != base.rotation) j["rotation"] = rotation;
    return j;
}

}  // namespace ProjectNembra
