/*
 * Keeps one process-wide list of live renderers and one of sorting layer names, which
 * constructors, destructors and the static methods share. The rest works out what drawing needs
 * from a renderer: its material, its sorting group, its place in the world and the frame rows it
 * can touch.
 */
#include "engine/video/Renderer.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"
#include "engine/video/Material.h"

namespace engine {
namespace {
struct Registry {
    std::vector<Renderer*> all;
    uint64_t nextIndex = 0;
    std::vector<std::string> layers{"Default"};
};
// Built on first use, so a renderer constructed during static initialisation already finds it.
Registry& R() {
    static Registry r;
    return r;
}
}  // namespace

Renderer::Renderer() : creationIndex_(R().nextIndex++) { R().all.push_back(this); }

Renderer::~Renderer() {
    auto& all = R().all;
    // Renderers die mostly in creation order (scene unloads), so look from the front.
    auto it = std::find(all.begin(), all.end(), this);
    // Erasing shifts the rest down and so keeps creation order, which a swap with the last entry
    // would break.
    if (it != all.end()) all.erase(it);
}

const std::vector<Renderer*>& Renderer::All() { return R().all; }

void Renderer::SetSortingLayers(const std::vector<std::string>& names) {
    std::vector<std::string> layers = names;
    if (std::find(layers.begin(), layers.end(), "Default") == layers.end()) layers.insert(layers.begin(), "Default");
    R().layers = std::move(layers);
}

int Renderer::SortingLayerIndex(const std::string& name) {
    const auto& layers = R().layers;
    auto it = std::find(layers.begin(), layers.end(), name);
    // Unknown names take the place of "Default", which SetSortingLayers guarantees is listed: with
    // Back, Default, Front that is 1.
    if (it == layers.end()) it = std::find(layers.begin(), layers.end(), "Default");
    return static_cast<int>(it - layers.begin());
}

Material& Renderer::MaterialInstance() {
    // Cloned once, so later edits reach this renderer's copy alone; setting a shared material
    // clears the flag and the next call clones again.
    if (!ownMaterial_) {
        material_ = material_ ? material_->Clone() : Material::Create();
        ownMaterial_ = true;
    }
    return *material_;
}

std::vector<std::shared_ptr<Material>> Renderer::SharedMaterials() const {
    std::vector<std::shared_ptr<Material>> all;
    // A null first material still takes slot 0 when there are extras, so they keep their indices.
    if (material_ || !extraMaterials_.empty()) all.push_back(material_);
    all.insert(all.end(), extraMaterials_.begin(), extraMaterials_.end());
    return all;
}

void Renderer::SetSharedMaterials(std::vector<std::shared_ptr<Material>> materials) {
    material_ = materials.empty() ? nullptr : materials.front();
    ownMaterial_ = false;
    extraMaterials_.assign(materials.size() > 1 ? materials.begin() + 1 : materials.end(), materials.end());
}

Color Renderer::MaterialTint() const {
    if (material_ && material_->HasColor("_Color")) return material_->GetColor("_Color");
    return Color::White();
}

const SortingGroup* Renderer::SortingGroupInParent() const {
    const uint64_t components = Object::ComponentChanges(), parents = Transform::ParentChanges();
    // A null result is cached as well; a change in either counter forces a new search.
    if (groupAtComponents_ != components || groupAtParents_ != parents) {
        group_ = gameObject().GetComponentInParent<SortingGroup>();
        groupAtComponents_ = components;
        groupAtParents_ = parents;
    }
    return group_;
}

Affine2 Renderer::LocalToWorld() const {
    Affine2 m;
    for (const Transform* t = &transform(); t; t = t->Parent()) {
        const Vec3 p = t->LocalPosition(), s = t->LocalScale();
        // Each parent multiplies from the left, so the object's own transform applies to a point
        // first and the root's last.
        m = Affine2::TRS(p.xy(), t->LocalRotation(), s.xy()) * m;
    }
    return m;
}

bool Renderer::RowsAround(std::span<const Vec2> framePoints, int& y0, int& y1) {
    if (framePoints.empty()) return false;
    float lo = framePoints[0].y, hi = lo;
    for (const Vec2& p : framePoints) {
        if (!std::isfinite(p.x) || !std::isfinite(p.y)) return false;
        lo = std::min(lo, p.y);
        hi = std::max(hi, p.y);
    }
    // Fills reach the rows the outline crosses, images a row further for their smooth
    // edges; two rows of margin hold both.
    constexpr float kLimit = 1e8f;
    // Checked before the casts, since converting a float beyond int's range is undefined.
    if (lo < -kLimit || hi > kLimit) return false;
    // Points from y 10.3 to 20.6 give rows 8 to 23.
    y0 = static_cast<int>(std::floor(lo)) - 2;
    y1 = static_cast<int>(std::ceil(hi)) + 2;
    return true;
}

}  // namespace engine
