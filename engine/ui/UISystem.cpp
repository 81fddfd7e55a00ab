/*
 * Flattens each active root canvas into a list of elements in drawing order and uses that list
 * both to draw and to hit-test; hit tests read it backwards, so what is drawn last is touched
 * first. Drawing has two phases: Collect prepares the elements and fixes their clips and rows on
 * the calling thread, then DrawItems paints them, possibly from several threads. Input keeps one
 * press per finger between frames and sends events to handlers found by climbing from the touched
 * object. Canvases, presses and the frame mark share one State.
 */
#include "engine/ui/UISystem.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "engine/platform/Input.h"
#include "engine/platform/Time.h"
#include "engine/scene/Object.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UICanvas.h"
#include "engine/ui/UIGraphic.h"
#include "engine/video/Canvas.h"
#include "engine/video/ParallelFor.h"

namespace engine {
namespace {
// One finger's press, kept from Began until Ended or Canceled. It holds handles, not pointers,
// because the objects may be destroyed while the finger is down.
struct Press {
    Handle<Object> target, downHandler, clickHandler, dragHandler;
    Vec2 pressPosition, lastPosition;
    bool dragging = false;
};
// The canvases are raw pointers, so a canvas must be unregistered before it is destroyed.
struct State {
    std::vector<UICanvas*> canvases;
    std::map<int, Press> presses;
    int64_t lastInputFrame = -1;
    // Never freed: the drawer must outlive the drawer registry at exit.
    UISystem* drawer = new UISystem();
    bool drawerRegistered = false;
};
State& S() {
    static State s;
    return s;
}

// An element with what it inherits from its ancestors. The pointers hold only while the hierarchy
// stays unchanged, so the list is built afresh for each use.
struct Visit {
    UIGraphic* graphic;
    RectTransform* rect;
    float alpha;
    bool blocks;
    bool masked;
    Rect mask;  // canvas units, when masked
};

// Rects that don't meet give a zero size, never a negative one: x spans 0..10 and 20..30 give lo
// 20 and hi 10, so the width becomes 0 at x 20.
Rect Overlap(const Rect& a, const Rect& b) {
    const Vec2 lo{std::max(a.x, b.x), std::max(a.y, b.y)};
    const Vec2 hi{std::min(a.XMax(), b.XMax()), std::min(a.YMax(), b.YMax())};
    return Rect::FromMinMax(lo, {std::max(lo.x, hi.x), std::max(lo.y, hi.y)});
}

// Goes depth first, a parent before its children, which puts children on top. Alpha, blocking and
// mask are passed by value, so a change reaches the descendants but not the siblings.
void Walk(Object& o, float alpha, bool blocks, bool masked, Rect mask, std::vector<Visit>& out) {
    if (!o.ActiveSelf() || o.IsPendingDestroy()) return;
    for (CanvasGroup* group : o.GetComponents<CanvasGroup>())
        if (group->Enabled()) {
            // Nested groups multiply: 0.5 inside 0.5 gives 0.25. Blocking, once switched off,
            // stays off for everything below.
            alpha *= group->Alpha();
            blocks = blocks && group->BlocksRaycasts();
        }
    RectTransform* rt = o.GetComponent<RectTransform>();
    for (UIGraphic* g : o.GetComponents<UIGraphic>())
        if (g->IsActiveAndEnabled() && rt) out.push_back({g, rt, alpha, blocks, masked, mask});
    // Narrowed only after the object's own graphics were added, so a mask clips its descendants
    // but not the graphic beside it.
    if (RectMask2D* m = o.GetComponent<RectMask2D>(); m && m->Enabled() && rt) {
        mask = masked ? Overlap(mask, rt->CanvasRect()) : rt->CanvasRect();
        masked = true;
    }
    for (Transform* child : o.transform().Children()) Walk(child->gameObject(), alpha, blocks, masked, mask, out);
}

std::vector<Visit> Elements(UICanvas& canvas) {
    std::vector<Visit> out;
    Walk(canvas.gameObject(), 1.0f, true, false, {}, out);
    return out;
}

// The nearest object from `from` upwards with an enabled component of handler type H.
template <class H>
Object* FindHandler(Object* from) {
    for (Object* o = from; o; o = o->transform().Parent() ? &o->transform().Parent()->gameObject() : nullptr)
        for (const auto& c : o->Components())
            if (c->IsActiveAndEnabled() && dynamic_cast<H*>(c.get())) return o;
    return nullptr;
}

// Calls every handler of type H on the object; handlers may end objects while it runs.
template <class H, class F>
void Send(Object* o, F call) {
    if (!o) return;
    std::vector<Handle<Component>> targets;
    // Gathered as handles first, since a call may add or remove components and upset a loop over
    // them. Each target is checked again just before its call.
    for (const auto& c : o->Components())
        if (c->IsActiveAndEnabled() && dynamic_cast<H*>(c.get())) targets.emplace_back(c.get());
    for (const Handle<Component>& h : targets)
        if (Component* c = h.Get(); c && c->IsActiveAndEnabled()) call(*dynamic_cast<H*>(c));
}
}  // namespace

// Registering a canvas twice keeps one entry. The first canvas also puts the drawer into the
// screen-space pass, and Unregister takes it out with the last.
void UISystem::Register(UICanvas* canvas) {
    State& s = S();
    if (std::find(s.canvases.begin(), s.canvases.end(), canvas) == s.canvases.end()) s.canvases.push_back(canvas);
    if (!s.drawerRegistered) {
        ScreenSpaceDrawer::Register(s.drawer);
        s.drawerRegistered = true;
    }
}

void UISystem::Unregister(UICanvas* canvas) {
    State& s = S();
    std::erase(s.canvases, canvas);
    if (s.canvases.empty() && s.drawerRegistered) {
        ScreenSpaceDrawer::Unregister(s.drawer);
        s.drawerRegistered = false;
    }
}

std::vector<UICanvas*> UISystem::Canvases() {
    std::vector<UICanvas*> out;
    for (UICanvas* c : S().canvases)
        if (c->IsActiveAndEnabled() && c->IsRootCanvas()) out.push_back(c);
    // Lower orders come first and so lie beneath; equal orders go by when they were enabled.
    // Orders 0, 1, 0 with sequences 5, 2, 3 are drawn as sequences 3, 5, 2.
    std::stable_sort(out.begin(), out.end(), [](const UICanvas* a, const UICanvas* b) {
        if (a->SortingOrder() != b->SortingOrder()) return a->SortingOrder() < b->SortingOrder();
        return a->EnableSequence() < b->EnableSequence();
    });
    return out;
}

Object* UISystem::Raycast(Vec2 screen) {
    std::vector<UICanvas*> canvases = Canvases();
    for (auto it = canvases.rbegin(); it != canvases.rend(); ++it) {
        // Converted for each canvas, because canvases can differ in scale; element rects and masks
        // are compared in canvas units.
        const Vec2 p = (*it)->ScreenToCanvas(screen);
        std::vector<Visit> elements = Elements(**it);
        // An element that fails a test lets the touch through to the one beneath. Alpha plays no
        // part, so a faded element stops taking touches only through its group or its raycast
        // setting.
        for (auto e = elements.rbegin(); e != elements.rend(); ++e)
            if (e->blocks && e->graphic->RaycastTarget() && e->rect->ContainsCanvasPoint(p) &&
                (!e->masked || e->mask.Contains(p)))
                return &e->graphic->gameObject();
    }
    return nullptr;
}

void UISystem::ProcessInput() {
    State& s = S();
    // A clock set back (a fresh world) starts the count again.
    if (Time::FrameCount() < s.lastInputFrame) s.lastInputFrame = -1;
    if (s.lastInputFrame == Time::FrameCount()) return;
    // Marked before any handler runs, so a handler that calls back into this method returns at
    // once.
    s.lastInputFrame = Time::FrameCount();
    // A copy: handlers may run scripted input or change the UI.
    const std::vector<Touch> touches = Input::Touches();
    for (const Touch& t : touches) {
        PointerEventData data;
        data.pointerId = t.fingerId;
        data.position = t.position;
        if (t.phase == TouchPhase::Began) {
            Press p;
            // May be null. The press is still stored, but with no handlers, so the finger's later
            // phases send nothing, even if it slides onto an element.
            Object* target = Raycast(t.position);
            p.target = target;
            p.pressPosition = p.lastPosition = t.position;
            p.downHandler = FindHandler<IPointerDownHandler>(target);
            p.clickHandler = FindHandler<IPointerClickHandler>(target);
            // Stored before the event is sent, so a handler that calls Reset really drops this
            // press.
            s.presses[t.fingerId] = p;
            data.pressPosition = t.position;
            data.target = target;
            Send<IPointerDownHandler>(p.downHandler.Get(), [&](IPointerDownHandler& h) { h.OnPointerDown(data); });
        } else if (t.phase == TouchPhase::Moved) {
            auto it = s.presses.find(t.fingerId);
            if (it == s.presses.end()) continue;
            Press p = it->second;  // a copy: handlers may change the presses
            data.pressPosition = p.pressPosition;
            data.target = p.target.Get();
            data.delta = t.position - p.lastPosition;
            // Measured from the press point, not the last position, so slow movement adds up: from
            // (100, 100) to (106, 108) is 10 pixels and starts the drag.
            if (!p.dragging && (t.position - p.pressPosition).Length() >= kDragThreshold) {
                // Set even when no drag handler is found, so the search happens once per press;
                // without one the press can still end in a click.
                p.dragging = true;
                p.dragHandler = FindHandler<IDragHandler>(p.target.Get());
                if (p.dragHandler) {
                    Send<IBeginDragHandler>(p.dragHandler.Get(), [&](IBeginDragHandler& h) { h.OnBeginDrag(data); });
                    // Another object took the finger: the press ends without a click.
                    if (p.downHandler && p.downHandler.Get() != p.dragHandler.Get())
                        Send<IPointerUpHandler>(p.downHandler.Get(),
                                                [&](IPointerUpHandler& h) { h.OnPointerUp(data); });
                    // With these handles cleared, lifting the finger sends no second pointer-up
                    // and no click. An object that handles both drag and click keeps its handles
                    // and can still be clicked after a drag.
                    if (p.downHandler.Get() != p.dragHandler.Get()) p.downHandler.Reset();
                    if (p.clickHandler.Get() != p.dragHandler.Get()) p.clickHandler.Reset();
                }
            }
            // Also runs for the move that began the drag, so OnBeginDrag is followed at once by
            // OnDrag with the same data.
            if (p.dragging && p.dragHandler)
                Send<IDragHandler>(p.dragHandler.Get(), [&](IDragHandler& h) { h.OnDrag(data); });
            p.lastPosition = t.position;
            // Looked up again because a handler may have erased the entry, which would leave the
            // first iterator dangling; a press dropped meanwhile is not brought back.
            if (auto again = s.presses.find(t.fingerId); again != s.presses.end()) again->second = p;
        } else if (t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled) {
            auto it = s.presses.find(t.fingerId);
            if (it == s.presses.end()) continue;
            const Press p = it->second;
            // Removed before the events go out, so handlers find the finger already released.
            s.presses.erase(it);
            data.pressPosition = p.pressPosition;
            data.target = p.target.Get();
            data.delta = t.position - p.lastPosition;
            Send<IPointerUpHandler>(p.downHandler.Get(), [&](IPointerUpHandler& h) { h.OnPointerUp(data); });
            // The raycast runs after pointer-up, so changes made by that handler count. The
            // elements pressed and lifted over may differ as long as both lead to the same click
            // handler. A canceled touch never clicks.
            if (t.phase == TouchPhase::Ended && p.clickHandler &&
                FindHandler<IPointerClickHandler>(Raycast(t.position)) == p.clickHandler.Get())
                Send<IPointerClickHandler>(p.clickHandler.Get(),
                                           [&](IPointerClickHandler& h) { h.OnPointerClick(data); });
            // Sent for a canceled touch too, so the handler can finish the drag it began.
            if (p.dragging && p.dragHandler)
                Send<IEndDragHandler>(p.dragHandler.Get(), [&](IEndDragHandler& h) { h.OnEndDrag(data); });
        }
    }
}

void UISystem::Collect(Canvas& canvas, const Affine2& screenToFrame, std::vector<Item>& items) {
    // The loop changes the clip, transform and blend mode, and DrawCanvases reads the canvas's
    // clip again afterwards.
    CanvasStateScope keep(canvas);
    const RectInt outer = canvas.Clip();
    items.clear();
    for (UICanvas* c : Canvases()) {
        const float scale = c->ScaleFactor();
        const Affine2 canvasToFrame = screenToFrame * Affine2::Scale({scale, scale});
        for (const Visit& e : Elements(*c)) {
            // The right-hand map applies first: element units to canvas units, then to screen
            // pixels, then to frame pixels.
            const Affine2 toFrame = canvasToFrame * e.rect->LocalToCanvas();
            UIDrawContext context{canvas, toFrame, e.rect->LocalRect(), e.alpha, toFrame.MeanScale()};
            // Skipped before Prepare, so a fully faded element costs no glyph or image work.
            if (context.alpha <= 0) continue;
            RectInt clip = outer;
            if (e.masked) {
                // The mask's bounds in frame pixels, whole pixels inside.
                const Vec2 a = canvasToFrame.Apply(e.mask.Min()), b = canvasToFrame.Apply(e.mask.Max());
                // Keeps the pixels whose centres lie inside: edges 2.4 and 5.6 give 2 and 6, so
                // pixels 2 to 5 with centres 2.5 to 5.5. Min and max are needed because the map
                // may flip an axis.
                const int x0 = static_cast<int>(std::ceil(std::min(a.x, b.x) - 0.5f));
                const int y0 = static_cast<int>(std::ceil(std::min(a.y, b.y) - 0.5f));
                const int x1 = static_cast<int>(std::ceil(std::max(a.x, b.x) - 0.5f));
                const int y1 = static_cast<int>(std::ceil(std::max(a.y, b.y) - 0.5f));
                clip = RectInt{x0, y0, x1 - x0, y1 - y0}.Intersect(outer);
                if (clip.Empty()) continue;
            }
            canvas.SetClip(clip);
            canvas.SetTransform(toFrame);
            canvas.SetBlendMode(BlendMode::Alpha);
            e.graphic->Prepare(context);
            Item item{e.graphic, toFrame, context.rect, context.alpha, context.pixelScale, clip, clip.y, clip.YMax()};
            int y0, y1;
            // Asked after Prepare, since text works out its rows from the images made there. A
            // false result leaves the clip's full rows.
            if (e.graphic->FrameRows(context, y0, y1)) {
                item.y0 = std::max(item.y0, y0);
                item.y1 = std::min(item.y1, y1);
            }
            if (item.y0 < item.y1) items.push_back(item);
        }
    }
}

// Only reads the items, so several bands can share one list. An item that crosses a band edge is
// drawn in both bands, cut to each one's rows.
void UISystem::DrawItems(Canvas& target, const std::vector<Item>& items, int y0, int y1) {
    CanvasStateScope keep(target);
    for (const Item& item : items) {
        if (item.y1 <= y0 || item.y0 >= y1) continue;
        // Trims rows only: a clip of rows 10 to 39 in a band [20, 60) leaves rows 20 to 39.
        const RectInt clip = item.clip.Intersect({item.clip.x, y0, item.clip.width, y1 - y0});
        if (clip.Empty()) continue;
        target.SetClip(clip);
        target.SetTransform(item.toFrame);
        target.SetBlendMode(BlendMode::Alpha);
        UIDrawContext context{target, item.toFrame, item.rect, item.alpha, item.pixelScale};
        item.graphic->Draw(context);
    }
}

void UISystem::DrawCanvases(Canvas& canvas, const Affine2& screenToFrame) {
    // Every element to draw with its place and clip, each prepared (glyphs laid out and
    // rasterised, images made) here, before any is drawn.
    std::vector<Item> items;
    Collect(canvas, screenToFrame, items);
    if (items.empty()) return;
    const RectInt outer = canvas.Clip();
    // Drawn in bands of rows on the drawing threads, each band with its own canvas; every
    // pixel sees the same draws in the same order as on one thread. Band 0 holds the top
    // rows, as in the world's drawing.
    const int bands = ParallelFor::FineRowBands(canvas.Height());
    if (bands == 1 || ParallelFor::ThreadCount() == 1 || ParallelFor::InsideRun()) {
        DrawItems(canvas, items, outer.y, outer.YMax());
        return;
    }
    ParallelFor::Run(bands, [&](int band) {
        // Row numbers grow upwards here. A height of 100 in 3 bands gives band 0 rows 66 to 99,
        // band 1 rows 33 to 65 and band 2 rows 0 to 32; one band's end is the next one's start, so
        // no row is missed or drawn twice.
        const int b = bands - 1 - band;
        const int y0 = std::max(outer.y, canvas.Height() * b / bands);
        const int y1 = std::min(outer.YMax(), canvas.Height() * (b + 1) / bands);
        if (y0 >= y1) return;
        // The clip and transform belong to a canvas, so bands can't share one; they share only the
        // pixels, in separate rows.
        Canvas view(canvas.Pixels(), canvas.Width(), canvas.Height());
        DrawItems(view, items, y0, y1);
    });
}

void UISystem::DrawScreenSpace(Canvas& canvas) {
    // A copy: drawing sets the canvas's transform for each element in turn.
    const Affine2 screenToFrame = canvas.Transform();
    DrawCanvases(canvas, screenToFrame);
}

// The stored items point at the graphics, so the elements must stay alive and unchanged until the
// rows are drawn. With nothing to draw the list is empty and DrawScreenSpaceRows does nothing.
bool UISystem::PrepareScreenSpaceRows(Canvas& canvas) {
    const Affine2 screenToFrame = canvas.Transform();
    Collect(canvas, screenToFrame, prepared_);
    return true;
}

void UISystem::DrawScreenSpaceRows(Canvas& canvas, int y0, int y1) { DrawItems(canvas, prepared_, y0, y1); }

// Canvases and the drawer stay registered. Dropped presses get no pointer-up or end-drag event.
void UISystem::Reset() {
    S().presses.clear();
    S().lastInputFrame = -1;
}

}  // namespace engine
