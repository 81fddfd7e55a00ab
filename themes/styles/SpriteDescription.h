#pragma once
// A sprite of a style, described as data: a procedural shape, an image file of the content
// folder or a letter glyph. The look code turns a description into a drawable sprite; styles,
// decorations and catalogue entries only carry descriptions.
//
// In JSON a description is an object with one of "shape", "png" or "glyph":
//     {"name": "gem", "shape": "diamond", "aspect": 0.8}
//     {"name": "fox", "png": "sprites/fox.png"}
//     {"name": "A", "glyph": "A"}
// or a plain text: an image path when it ends in ".png", else a shape name. null is no sprite.
#include <cstdint>
#include <optional>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "engine/platform/Math.h"

namespace ProjectNembra {

class AssetReader;

struct SpriteDescription {
    enum class Kind : std::int32_t { None, Shape, Png, Glyph };
    enum class Shape : std::int32_t { Circle, Ring, GlowDisc, Diamond, RoundedRect, Polygon };

    // The name decorations link to (AdditionalSprite.linkedTo); defaults to the shape name,
    // the image's file stem or the glyph.
    std::string name;
    Kind kind = Kind::None;
    Shape shape = Shape::Circle;
    // Png: image path below the content folder.
    std::string png;
    // Glyph: the text drawn as the sprite.
    std::string glyph;
    // The artwork's own colour; white leaves a sprite that palettes tint.
    engine::Color color = engine::Color::White();
    // Size relative to the part it is drawn on (1 = the standard satellite size).
    float scale = 1;
    // Ring: band width as a share of the radius.
    float thickness = 0.25f;
    // RoundedRect: corner radius as a share of the shorter half side.
    float corner = 0.25f;
    // Width over height; other than 1 stretches the shape (a ring into an ellipse).
    float aspect = 1;
    // Polygon: number of corners (3 or more).
    std::int32_t sides = 6;
    // Turn in degrees, counter-clockwise.
    float rotation = 0;

    bool IsNone() const { return kind == Kind::None; }
    explicit operator bool() const { return kind != Kind::None; }
    bool operator==(const SpriteDescription&) const = default;

    static SpriteDescription MakeShape(Shape s, std::string name = {});
    static SpriteDescription MakeGlyph(std::string text);
    static SpriteDescription MakePng(std::string path);

    // The shape's name in JSON ("circle", "ring", "glow", "diamond", "roundedRect", "polygon").
    static const char* ShapeName(Shape s);
    static std::optional<Shape> ShapeFromName(const std::string& name);

    // Reads a description; problems go to the reader's log. An unknown shape becomes a
    // circle; a value that describes nothing becomes no sprite.
    static SpriteDescription FromJson(const nlohmann::json& j, AssetReader& reader, const std::string& what);
    nlohmann::json ToJson() const;
};

}  // namespace ProjectNembra
