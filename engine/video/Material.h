#pragma once
// Named drawing properties shared by renderers: colours, numbers and vectors, plus keyword
// switches. The renderers read a few of them ("_Color" tints a sprite or a shape,
// "_ColorFrom" and "_ColorTo" tint the two ends of a line); the rest are for the game's
// own use.
#include <map>
#include <memory>
#include <set>
#include <string>

#include "engine/platform/Math.h"

namespace engine {

class Material {
public:
    explicit Material(std::string name = {}) : name_(std::move(name)) {}
    static std::shared_ptr<Material> Create(std::string name = {}) {
        return std::make_shared<Material>(std::move(name));
    }
    // A separate copy with the same properties.
    std::shared_ptr<Material> Clone() const { return std::make_shared<Material>(*this); }

    const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }

    bool HasProperty(const std::string& property) const {
        return colors_.count(property) || floats_.count(property) || vectors_.count(property);
    }
    // Missing properties read white, 0 and zero.
    Color GetColor(const std::string& property) const {
        auto it = colors_.find(property);
        return it == colors_.end() ? Color::White() : it->second;
    }
    void SetColor(const std::string& property, Color c) { colors_[property] = c; }
    bool HasColor(const std::string& property) const { return colors_.count(property) != 0; }
    float GetFloat(const std::string& property) const {
        auto it = floats_.find(property);
        return it == floats_.end() ? 0.0f : it->second;
    }
    void SetFloat(const std::string& property, float v) { floats_[property] = v; }
    bool HasFloat(const std::string& property) const { return floats_.count(property) != 0; }
    Vec3 GetVector(const std::string& property) const {
        auto it = vectors_.find(property);
        return it == vectors_.end() ? Vec3{} : it->second;
    }
    void SetVector(const std::string& property, Vec3 v) { vectors_[property] = v; }

    // Tiling of the main texture, (1, 1) unless set.
    Vec2 MainTextureScale() const { return mainTextureScale_; }
    void SetMainTextureScale(Vec2 scale) { mainTextureScale_ = scale; }

    void EnableKeyword(const std::string& keyword) { keywords_.insert(keyword); }
    void DisableKeyword(const std::string& keyword) { keywords_.erase(keyword); }
    bool IsKeywordEnabled(const std::string& keyword) const { return keywords_.count(keyword) != 0; }

private:
    std::string name_;
    std::map<std::string, Color> colors_;
    std::map<std::string, float> floats_;
    std::map<std::string, Vec3> vectors_;
    std::set<std::string> keywords_;
    Vec2 mainTextureScale_{1, 1};
};

}  // namespace engine
