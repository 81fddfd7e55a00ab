/*
 * Turns the data source's entry lengths into running offsets and keeps cells only for the entries
 * that overlap the window starting at scroll_. Dragging, the wheel, the glide, jumps and reloads
 * all move the list through SetScrollPosition, which clamps and then calls Refresh. Refresh
 * recycles the cells that left before it asks for new ones, so a cell pooled in that pass can be
 * handed out again by GetCellView in the same pass. offsets_ and sizes_ are filled and cleared
 * together, and their length is the entry count.
 */
#include "engine/ui/ListScroller.h"

#include <algorithm>
#include <cmath>

#include "engine/platform/Input.h"
#include "engine/platform/Time.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UICanvas.h"
#include "engine/ui/UISystem.h"

namespace engine {

namespace {
// Glides slower than this (canvas units per second) stop.
constexpr float kStopSpeed = 1.0f;
}  // namespace

void ListScroller::Awake() {
    if (!gameObject().GetComponent<RectTransform>()) gameObject().AddComponent<RectTransform>();
    if (!gameObject().GetComponent<RectMask2D>()) gameObject().AddComponent<RectMask2D>();
}

void ListScroller::OnDestroy() {
    dataSource_ = nullptr;
    active_.clear();
    pool_.clear();
}

// Only a source that is also a component can be watched. dataSourceWatched_ records that, so the
// empty watch of a plain source is not taken for an expired one. Live cells stay as they are until
// the next Refresh or ReloadData.
void ListScroller::SetDataSource(IListScrollerDataSource* source) {
    dataSource_ = source;
    dataSourceWatched_ = false;
    dataSourceWatch_.reset();
    if (auto* c = dynamic_cast<Component*>(source)) {
        dataSourceWatch_ = c->Watch();
        dataSourceWatched_ = true;
    }
}

float ListScroller::ViewportLength() const {
    const RectTransform* rect = gameObject().GetComponent<RectTransform>();
    if (!rect) return 0;
    const Vec2 size = rect->Size();
    return direction == Direction::Vertical ? size.y : size.x;
}

float ListScroller::ScrollSize() const { return std::max(0.0f, contentLength_ - ViewportLength()); }

float ListScroller::NormalizedScrollPosition() const {
    const float size = ScrollSize();
    return size > 0 ? std::clamp(scroll_ / size, 0.0f, 1.0f) : 0.0f;
}

void ListScroller::SetScrollPosition(float position) {
    // The finite test comes first because clamp would let a NaN through; an infinite position also
    // goes to the start.
    scroll_ = std::clamp(std::isfinite(position) ? position : 0.0f, 0.0f, ScrollSize());
    Refresh();
}

void ListScroller::JumpToDataIndex(int dataIndex) {
    if (dataIndex < 0 || dataIndex >= NumberOfCells()) return;
    velocity_ = 0;
    // Subtracting the padding keeps the leading gap in view: with padding 10, entry 0 has offset
    // 10 and the target is 0.
    SetScrollPosition(offsets_[dataIndex] - padding);
}

// The source and the pool are kept. With no offsets left, NumberOfCells is 0, so jumps are ignored
// until a reload.
void ListScroller::ClearAll() {
    for (auto& [index, cell] : active_)
        if (ListCellView* c = cell.Get()) Recycle(c);
    active_.clear();
    offsets_.clear();
    sizes_.clear();
    contentLength_ = 0;
    scroll_ = 0;
    velocity_ = 0;
}

// Cells go to the pool before the source is asked, so the Refresh at the end can fill them again.
// Without a source the count is 0, and the list ends up empty at position 0.
void ListScroller::ReloadData() {
    const float kept = scroll_;
    for (auto& [index, cell] : active_)
        if (ListCellView* c = cell.Get()) Recycle(c);
    active_.clear();
    offsets_.clear();
    sizes_.clear();
    IListScrollerDataSource* source = DataSource();
    if (dataSourceWatched_ && dataSourceWatch_.expired()) source = nullptr;
    const int count = source ? std::max(0, source->GetNumberOfCells(*this)) : 0;
    float at = padding;
    for (int i = 0; i < count; ++i) {
        float size = source->GetCellViewSize(*this, i);
        // One NaN would spoil every later offset, and a negative length could put offsets out of
        // the ascending order that the binary search in Refresh needs.
        if (!std::isfinite(size) || size < 0) size = 0;
        offsets_.push_back(at);
        sizes_.push_back(size);
        // Three entries of 100 with spacing 5 and padding 10 start at 10, 115 and 220, and the
        // content length is 330.
        at += size + (i + 1 < count ? spacing : 0);
    }
    contentLength_ = count > 0 ? at + padding : 0;
    velocity_ = 0;
    SetScrollPosition(kept);
}

ListCellView* ListScroller::GetCellView(const std::string& cellIdentifier,
                                        const std::function<ListCellView*(Transform& parent)>& make) {
    auto& pooled = pool_[cellIdentifier];
    // The cell pooled last is taken first; handles whose cell is gone are dropped on the way.
    while (!pooled.empty()) {
        Handle<ListCellView> h = pooled.back();
        pooled.pop_back();
        if (ListCellView* cell = h.Get()) {
            cell->gameObject().SetActive(true);
            return cell;
        }
    }
    ListCellView* cell = make ? make(transform()) : nullptr;
    // Recycle picks the pool by this name, so it must be set before the cell can leave the list.
    if (cell) cell->cellIdentifier = cellIdentifier;
    return cell;
}

std::vector<ListCellView*> ListScroller::ActiveCells() const {
    std::vector<ListCellView*> cells;
    for (const auto& [index, cell] : active_)
        if (ListCellView* c = cell.Get()) cells.push_back(c);
    return cells;
}

ListCellView* ListScroller::CellAt(int dataIndex) const {
    auto it = active_.find(dataIndex);
    return it == active_.end() ? nullptr : it->second.Get();
}

int ListScroller::PooledCellCount() const {
    int n = 0;
    for (const auto& [id, cells] : pool_)
        for (const auto& c : cells) n += c ? 1 : 0;
    return n;
}

// Leaves active_ alone because the callers are iterating over it; they must erase or clear the
// entry themselves. OnRecycled runs first, while dataIndex still tells which entry was shown.
void ListScroller::Recycle(ListCellView* cell) {
    cell->OnRecycled();
    cell->dataIndex = -1;
    cell->cellIndex = -1;
    cell->gameObject().SetActive(false);
    pool_[cell->cellIdentifier].push_back(cell);
}

void ListScroller::Place(ListCellView& cell, int dataIndex) {
    RectTransform* rect = cell.gameObject().GetComponent<RectTransform>();
    if (!rect) rect = cell.gameObject().AddComponent<RectTransform>();
    // Distance from the start of the visible rect, negative for a cell partly scrolled out. Offset
    // 220 at scroll 100 gives 120, which a vertical list negates because y points up.
    const float start = offsets_[dataIndex] - scroll_;
    if (direction == Direction::Vertical) {
        rect->SetAnchors({0, 1}, {1, 1});
        rect->SetPivot({0.5f, 1});
        rect->SetSizeDelta({0, sizes_[dataIndex]});
        rect->SetAnchoredPosition({0, -start});
    } else {
        rect->SetAnchors({0, 0}, {0, 1});
        rect->SetPivot({0, 0.5f});
        rect->SetSizeDelta({sizes_[dataIndex], 0});
        rect->SetAnchoredPosition({start, 0});
    }
}

void ListScroller::Refresh() {
    const float from = scroll_;
    const float to = scroll_ + ViewportLength();
    // Recycle the cells that left the visible range (or whose object went away).
    for (auto it = active_.begin(); it != active_.end();) {
        ListCellView* cell = it->second.Get();
        const int i = it->first;
        // The count test must come first, as it guards both vectors. A cell with a length that
        // only touches an edge of the window is not visible.
        const bool visible = i < NumberOfCells() && offsets_[i] + sizes_[i] > from && offsets_[i] < to;
        if (cell && visible) {
            ++it;
            continue;
        }
        if (cell) Recycle(cell);
        it = active_.erase(it);
    }
    IListScrollerDataSource* source = DataSource();
    if (dataSourceWatched_ && dataSourceWatch_.expired()) source = nullptr;
    // The first visible index, then every one up to the end of the visible range.
    const auto first = std::upper_bound(offsets_.begin(), offsets_.end(), from);
    // Steps back to the last entry starting at or before the window. With offsets 10, 115 and 220
    // and from at 120, the search returns index 2 and i becomes 1.
    int i = static_cast<int>(first - offsets_.begin()) - 1;
    if (i < 0) i = 0;
    for (; i < NumberOfCells() && offsets_[i] < to; ++i) {
        // The window can begin in a gap: at 112, entry 0 has already ended at 110.
        if (offsets_[i] + sizes_[i] <= from) continue;
        if (!active_.count(i)) {
            if (!source) break;
            const int cellIndex = static_cast<int>(active_.size());
            ListCellView* cell = source->GetCellView(*this, i, cellIndex);
            // A null cell leaves its place blank, and the source is asked again at the next
            // Refresh.
            if (!cell) continue;
            cell->dataIndex = i;
            cell->cellIndex = cellIndex;
            active_[i] = cell;
        }
        // Cells that were already live are placed too, since their position depends on scroll_.
        if (ListCellView* cell = active_[i].Get()) Place(*cell, i);
    }
}

float ListScroller::AxisDelta(Vec2 screenDelta) const {
    const RectTransform* rect = gameObject().GetComponent<RectTransform>();
    const UICanvas* canvas = rect ? rect->Canvas() : nullptr;
    const float scale = canvas && canvas->ScaleFactor() > 0 ? canvas->ScaleFactor() : 1.0f;
    // A finger moving up (vertical) or to the left (horizontal) brings later cells in.
    return direction == Direction::Vertical ? screenDelta.y / scale : -screenDelta.x / scale;
}

void ListScroller::OnBeginDrag(const PointerEventData&) {
    dragging_ = true;
    velocity_ = 0;
}

void ListScroller::OnDrag(const PointerEventData& eventData) {
    const float step = AxisDelta(eventData.delta);
    SetScrollPosition(scroll_ + step);
    const float dt = Time::UnscaledDeltaTime();
    // Averages the old speed with the latest one to smooth jitter: 15 units in 0.05 s is 300, so a
    // start from rest gives 150, then 225.
    if (dt > 0) velocity_ = 0.5f * velocity_ + 0.5f * (step / dt);
}

// velocity_ is left as it is, and Update glides on from it.
void ListScroller::OnEndDrag(const PointerEventData&) { dragging_ = false; }

void ListScroller::Update() {
    const Vec2 wheel = Input::WheelDelta();
    if (wheel.x != 0 || wheel.y != 0) {
        bool over = false;
        // Climbs from the element hit to its ancestors, so the wheel also works over a cell's
        // content.
        for (Object* hit = UISystem::Raycast(Input::WheelPosition()); hit && !over;) {
            over = hit == &gameObject();
            Transform* parent = hit->transform().Parent();
            hit = parent ? &parent->gameObject() : nullptr;
        }
        if (over) {
            // Turning the wheel away from the user scrolls back toward the start.
            const float notches = direction == Direction::Vertical ? -wheel.y : (wheel.x != 0 ? wheel.x : -wheel.y);
            velocity_ = 0;
            SetScrollPosition(scroll_ + notches * wheelStep);
        }
    }
    if (!dragging_ && velocity_ != 0) {
        const float dt = Time::UnscaledDeltaTime();
        // The power makes the slowdown independent of frame rate: at 0.135, a speed of 300 falls
        // to about 110 after half a second.
        velocity_ *= std::pow(decelerationRate, dt);
        if (std::fabs(velocity_) < kStopSpeed) velocity_ = 0;
        const float before = scroll_;
        SetScrollPosition(scroll_ + velocity_ * dt);
        // Once the clamp holds the list at an end the glide is over; otherwise IsScrolling would
        // stay true until the speed died away.
        if (scroll_ == before) velocity_ = 0;
    }
}

}  // namespace engine
