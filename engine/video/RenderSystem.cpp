#include "engine/video/RenderSystem.h"

#include <algorithm>
#include <limits>

#include "engine/camera/Camera.h"
#include "engine/platform/Screen.h"
#include "engine/scene/Object.h"
#include "engine/video/ParallelFor.h"
#include "engine/video/PostEffects.h"
#include "engine/video/Renderer.h"
#include "engine/video/ScreenSpaceDrawer.h"
#include "engine/video/VideoSystem.h"

namespace engine {
namespace {
struct SortKey {
    int groupLayer, groupOrder;
    uint64_t groupIndex;  // creation of the group (or of the renderer when ungrouped)
    int layer, order;
    uint64_t index;
    Renderer* renderer;
};

bool operator<(const SortKey& a, const SortKey& b) {
    if (a.groupLayer != b.groupLayer) return a.groupLayer < b.groupLayer;
    if (a.groupOrder != b.groupOrder) return a.groupOrder < b.groupOrder;
    if (a.groupIndex != b.groupIndex) return a.groupIndex < b.groupIndex;
    if (a.layer != b.layer) return a.layer < b.layer;
    if (a.order != b.order) return a.order < b.order;
    return a.index < b.index;
}

}  // namespace

RenderSystem::RenderSystem(VideoSystem& video) : video_(video) {}
RenderSystem::~RenderSystem() { Engine::RemoveSystem(this); }

Affine2 RenderSystem::ScreenToFrame(const Canvas& frame) {
    return Affine2::Scale(
        {static_cast<float>(frame.Width()) / Screen::Width(), static_cast<float>(frame.Height()) / Screen::Height()});
}

Affine2 RenderSystem::WorldToFrame(const Camera& camera, const Canvas& frame) {
    const Vec3 eye = camera.transform().Position();
    const float k = 1.0f / camera.WorldPerPixel();
    const Affine2 worldToScreen{k, 0, 0, k, -eye.x * k + Screen::Width() * 0.5f, -eye.y * k + Screen::Height() * 0.5f};
    return ScreenToFrame(frame) * worldToScreen;
}

std::vector<Renderer*> RenderSystem::SortedRenderers() {
    std::vector<SortKey> keys;
    const auto& all = Renderer::All();
    keys.reserve(all.size());
    std::vector<std::pair<const SortingGroup*, uint64_t>> groupIndex;
    for (Renderer* r : all) {
        if (!r->IsActiveAndEnabled()) continue;
        SortKey k{};
        k.layer = r->SortingLayerValue();
        k.order = r->SortingOrder();
        k.index = r->CreationIndex();
        k.renderer = r;
        const SortingGroup* group = r->SortingGroupInParent();
        if (group && group->IsActiveAndEnabled()) {
            k.groupLayer = Renderer::SortingLayerIndex(group->SortingLayerName());
            k.groupOrder = group->SortingOrder();
            auto it = std::find_if(groupIndex.begin(), groupIndex.end(), [&](auto& g) { return g.first == group; });
            if (it == groupIndex.end()) it = groupIndex.insert(groupIndex.end(), {group, r->CreationIndex()});
            k.groupIndex = it->second;
        } else {
            k.groupLayer = k.layer;
            k.groupOrder = k.order;
            k.groupIndex = k.index;
        }
        keys.push_back(k);
    }
    std::sort(keys.begin(), keys.end());
    std::vector<Renderer*> out;
    out.reserve(keys.size());
    for (const SortKey& k : keys) out.push_back(k.renderer);
    return out;
}

void RenderSystem::DrawFrame() {
    Canvas& frame = video_.Frame();
    frame.ResetClip();
    frame.SetBlendMode(BlendMode::Alpha);
    drawn_ = 0;
    Camera* camera = Camera::Main();
    bool rowsLeft = false;
    if (camera) {
        const Color background = camera->BackgroundColor().WithAlpha(1.0f);
        const Affine2 worldToFrame = WorldToFrame(*camera, frame);
        frame.SetTransform(worldToFrame);
        const std::vector<Renderer*> order = SortedRenderers();
        drawn_ = static_cast<int>(order.size());
        // Runs of renderers that may draw in parallel are drawn band by band, each band on
        // its own thread and canvas over the same pixels; the others draw in between, on
        // the whole frame. Every pixel sees the same draws in the same order either way.
        // Band 0 holds the frame's top rows (clip rows count from the bottom), as in the post
        // effects and the interface, so that a thread comes back to the rows it drew.
        const int bands = ParallelFor::RowBands(frame.Height());
        // A band's clip rows [y0, y1).
        auto bandClip = [&](int band, int& y0, int& y1) {
            const int b = bands - 1 - band;
            y0 = frame.Height() * b / bands;
            y1 = frame.Height() * (b + 1) / bands;
        };
        PostEffects* fx = camera->gameObject().GetComponent<PostEffects>();
        if (fx && !fx->IsActiveAndEnabled()) fx = nullptr;
        // Frame rows (top first in memory) of a band whose clip starts at y0.
        auto clearBand = [&](int y0, int y1) {
            Canvas view(frame.Pixels() + size_t(frame.Height() - y1) * frame.Width(), frame.Width(), y1 - y0);
            view.Clear(background);
        };
        // When the first renderers draw in bands, each band is cleared just before, while
        // its pixels are at hand anyway. A first renderer that paints every pixel opaquely
        // (a full-screen background) stands in for the clear.
        bool cleared = !order.empty() && order[0]->CoversCanvas(frame);
        if (!cleared && (order.empty() || !order[0]->DrawsInParallel() || bands == 1)) {
            ParallelFor::Run(bands, [&](int band) {
                int y0, y1;
                bandClip(band, y0, y1);
                clearBand(y0, y1);
            });
            cleared = true;
        }
        size_t i = 0;
        while (i < order.size()) {
            if (!order[i]->DrawsInParallel() || bands == 1) {
                order[i]->Prepare(frame);
                order[i++]->Draw(frame);
                frame.SetTransform(worldToFrame);
                frame.ResetClip();
                frame.SetBlendMode(BlendMode::Alpha);
                continue;
            }
            size_t end = i;
            while (end < order.size() && order[end]->DrawsInParallel()) ++end;
            const bool clearFirst = !cleared;
            cleared = true;
            // The last renderers hand each band, once drawn, to the post effects.
            const bool handOver = end == order.size() && fx && post_.BeginBands(frame, *fx);
            // The rows each renderer can reach, found once: a band it cannot reach leaves it
            // out. Every renderer sets its own blend mode before it draws, so leaving one
            // out changes nothing for those after it.
            rows_.resize(end - i);
            for (size_t k = i; k < end; ++k) {
                order[k]->Prepare(frame);
                RowSpan& span = rows_[k - i];
                if (!order[k]->FrameRows(frame, span.y0, span.y1))
                    span = {std::numeric_limits<int>::min(), std::numeric_limits<int>::max()};
            }
            ParallelFor::Run(bands, [&](int band) {
                int y0, y1;
                bandClip(band, y0, y1);
                if (clearFirst) clearBand(y0, y1);
                Canvas view(frame.Pixels(), frame.Width(), frame.Height());
                view.SetTransform(worldToFrame);
                view.SetClip({0, y0, frame.Width(), y1 - y0});
                for (size_t k = i; k < end; ++k)
                    if (rows_[k - i].y1 > y0 && rows_[k - i].y0 < y1) order[k]->Draw(view);
                if (handOver) post_.BandDrawn(frame, *fx, frame.Height() - y1, frame.Height() - y0);
            });
            i = end;
        }
        frame.SetBlendMode(BlendMode::Alpha);
        frame.ResetClip();
        // The post effects' last step runs band by band with the screen-space pass below.
        rowsLeft = fx && post_.ApplyBeforeRows(frame, *fx);
    } else {
        frame.Clear(Color::Black());
    }
    frame.SetTransform(ScreenToFrame(frame));
    frame.ResetClip();
    frame.SetBlendMode(BlendMode::Alpha);
    if (rowsLeft) {
        ScreenSpaceDrawer::DrawAll(
            frame, [&](int y0, int y1) { post_.FinishRows(frame, frame.Height() - y1, frame.Height() - y0); });
    } else {
        ScreenSpaceDrawer::DrawAll(frame);
    }
}

void RenderSystem::Render() {
    DrawFrame();
    video_.Present();
}

}  // namespace engine
