#pragma once
// Base of everything drawn in the world. The render system draws the active and enabled
// renderers of the loaded scenes sorted by sorting layer, then sorting order, then the
// order in which they were made. A renderer under a SortingGroup sorts as the group does,
// and within the group by its own layer and order.
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/video/Affine2.h"
#include "engine/video/Canvas.h"

namespace engine {

class Material;

class SortingGroup;

class Renderer : public Component {
public:
    Renderer();
    ~Renderer() override;

    const std::string& SortingLayerName() const { return sortingLayerName_; }
    void SetSortingLayerName(std::string name) { sortingLayerName_ = std::move(name); }
    // The layer's place in the layer list; 0 ("Default") for unknown names.
    int SortingLayerValue() const { return SortingLayerIndex(sortingLayerName_); }
    int SortingOrder() const { return sortingOrder_; }
    void SetSortingOrder(int order) { sortingOrder_ = order; }
    BlendMode GetBlendMode() const { return blendMode_; }
    void SetBlendMode(BlendMode mode) { blendMode_ = mode; }

    // The material drawn with, shared with whoever else holds it; may be null.
    const std::shared_ptr<Material>& SharedMaterial() const { return material_; }
    void SetSharedMaterial(std::shared_ptr<Material> material) {
        material_ = std::move(material);
        ownMaterial_ = false;
    }
    // All materials: the first is SharedMaterial; renderers draw with the first only, the
    // others carry properties for whoever reads them.
    std::vector<std::shared_ptr<Material>> SharedMaterials() const;
    void SetSharedMaterials(std::vector<std::shared_ptr<Material>> materials);
    // This renderer's own material: a copy of the shared one (or a new one) made on first use.
    Material& MaterialInstance();

    // Order of creation, the last tie-break of sorting.
    uint64_t CreationIndex() const { return creationIndex_; }
    // The nearest SortingGroup on this object or above it, or null.
    const SortingGroup* SortingGroupInParent() const;

    // Draws in world units: the canvas maps world points to the frame.
    virtual void Draw(Canvas& canvas) = 0;
    // True when Draw only reads state, so that the frame's bands may be drawn on several
    // threads at once, each with its own canvas. Renderers that fill caches while they draw
    // keep the default and are drawn on the main thread, in their place in the order.
    virtual bool DrawsInParallel() const { return false; }
    // Called by the render system on the drawing thread before Draw (before the bands of a
    // frame are drawn, for a renderer that draws in parallel), with the canvas's transform
    // as Draw gets it: makes whatever Draw reads (glyph images, for instance), so that Draw
    // itself can only read.
    virtual void Prepare(const Canvas& /*canvas*/) {}
    // True when Draw, with the canvas's transform and the whole canvas as its clip, gives
    // every pixel an opaque colour whatever was there before (a full-screen background), so
    // that the frame need not be cleared under it.
    virtual bool CoversCanvas(const Canvas& /*canvas*/) const { return false; }
    // The frame rows [y0, y1) (frame pixels, y up, as the canvas's clip) outside which Draw,
    // with the canvas's transform, changes no pixel, so that a band of rows elsewhere can
    // leave it out; false when the renderer cannot tell.
    virtual bool FrameRows(const Canvas& /*canvas*/, int& /*y0*/, int& /*y1*/) const { return false; }

    // The object's local-to-world map (position, rotation, scale of the hierarchy).
    Affine2 LocalToWorld() const;
    // Frame rows around points in frame pixels, with a margin for anti-aliased edges; false
    // when a point is not a number or beyond the float range.
    static bool RowsAround(std::span<const Vec2> framePoints, int& y0, int& y1);

    // Sorting layers from back to front; "Default" is always present (first unless listed).
    static void SetSortingLayers(const std::vector<std::string>& names);
    static int SortingLayerIndex(const std::string& name);
    // Every renderer alive, in creation order.
    static const std::vector<Renderer*>& All();

protected:
    // The tint from the material's "_Color" (white without one).
    Color MaterialTint() const;

private:
    std::string sortingLayerName_ = "Default";
    int sortingOrder_ = 0;
    BlendMode blendMode_ = BlendMode::Alpha;
    std::shared_ptr<Material> material_;
    bool ownMaterial_ = false;
    std::vector<std::shared_ptr<Material>> extraMaterials_;  // materials after the first
    uint64_t creationIndex_;
    // SortingGroupInParent as last looked up, good while no component came or went and no
    // parent changed anywhere since.
    mutable const SortingGroup* group_ = nullptr;
    mutable uint64_t groupAtComponents_ = ~uint64_t{0}, groupAtParents_ = ~uint64_t{0};
};

// Makes the renderers on its object and below it sort together as one.
class SortingGroup : public Component {
public:
    const std::string& SortingLayerName() const { return sortingLayerName_; }
    void SetSortingLayerName(std::string name) { sortingLayerName_ = std::move(name); }
    int SortingOrder() const { return sortingOrder_; }
    void SetSortingOrder(int order) { sortingOrder_ = order; }

private:
    std::string sortingLayerName_ = "Default";
    int sortingOrder_ = 0;
};

}  // namespace engine
