#pragma once
// A virtualised scrolling list: a strip of cells, vertical or horizontal, inside the
// element's rect, that asks a data source how many cells there are, how long each one is
// along the scroll axis and for the cell that shows an index. Only the cells that overlap
// the visible rect exist as live objects; a cell that scrolls out is switched off and kept
// in a pool under its template's name, and the data source gets it back from GetCellView
// for the next index to show (so a list of thousands of entries holds a screenful of
// cells). The list scrolls with a finger or the mouse dragged across it (with a little
// glide after the release) and with the mouse wheel over it; it never scrolls past its
// first or last cell. ReloadData recycles every live cell, asks the data source again and
// keeps the scroll position as far as the new length allows. The element clips its cells
// (a RectMask2D is added when it has none). The data source must outlive the list or be
// cleared with SetDataSource(nullptr). Main thread only.
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Lifetime.h"
#include "engine/ui/PointerEvents.h"

namespace engine {

class ListScroller;
class Transform;

// A cell of a list: derive the list's own cells from it.
class ListCellView : public Component {
public:
    // The entry shown (-1 while pooled) and the cell's place among the live cells.
    int dataIndex = -1;
    int cellIndex = -1;
    // The template the cell was made from; recycled only for that template.
    std::string cellIdentifier;

    // Called when the cell leaves the list for the pool (before it is switched off).
    virtual void OnRecycled() {}
};

class IListScrollerDataSource {
public:
    virtual ~IListScrollerDataSource() = default;
    virtual int GetNumberOfCells(ListScroller& scroller) = 0;
    // Length of one cell along the scroll axis, in canvas units.
    virtual float GetCellViewSize(ListScroller& scroller, int dataIndex) = 0;
    // The cell that shows dataIndex; normally scroller.GetCellView(...) filled with the entry.
    virtual ListCellView* GetCellView(ListScroller& scroller, int dataIndex, int cellIndex) = 0;
};

class ListScroller : public Component, public IBeginDragHandler, public IDragHandler, public IEndDragHandler {
public:
    enum class Direction { Vertical, Horizontal };

    // Vertical lists run top to bottom, horizontal ones left to right.
    Direction direction = Direction::Vertical;
    // Gap between two cells and before the first / after the last, in canvas units.
    float spacing = 0;
    float padding = 0;
    // Canvas units per wheel notch.
    float wheelStep = 120;
    // Share of the glide speed left after one second.
    float decelerationRate = 0.135f;

    void SetDataSource(IListScrollerDataSource* source);
    IListScrollerDataSource* DataSource() const { return dataSource_; }

    // Recycles every live cell, asks the data source anew and shows the cells at the kept
    // scroll position (clamped to the new length).
    void ReloadData();
    // Recycles every live cell and forgets the entries (nothing shows until ReloadData).
    void ClearAll();
    // A pooled cell of that template, switched on, or a new one from make (made under the
    // list's content). make must return a cell on a new object with a RectTransform.
    ListCellView* GetCellView(const std::string& cellIdentifier,
                              const std::function<ListCellView*(Transform& parent)>& make);

    // Distance scrolled from the start, in canvas units, 0 .. ScrollSize().
    float ScrollPosition() const { return scroll_; }
    void SetScrollPosition(float position);
    // How far the list can scroll: the content's length beyond the visible length.
    float ScrollSize() const;
    // Length of the visible rect along the scroll axis.
    float ViewportLength() const;
    // ScrollPosition() as a share of ScrollSize(): 0 at the start, 1 at the end (0 for a
    // list that does not scroll).
    float NormalizedScrollPosition() const;
    // A finger or the mouse is dragging the list, or it still glides after a release.
    bool IsScrolling() const { return dragging_ || velocity_ != 0; }
    // Brings an entry's start to the start of the visible rect (as far as the list scrolls).
    void JumpToDataIndex(int dataIndex);

    int NumberOfCells() const { return static_cast<int>(offsets_.size()); }
    // The live cells, in index order.
    std::vector<ListCellView*> ActiveCells() const;
    // The live cell showing dataIndex, or null.
    ListCellView* CellAt(int dataIndex) const;
    int PooledCellCount() const;

    void OnBeginDrag(const PointerEventData& eventData) override;
    void OnDrag(const PointerEventData& eventData) override;
    void OnEndDrag(const PointerEventData& eventData) override;

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    float AxisDelta(Vec2 screenDelta) const;
    void Refresh();
    void Recycle(ListCellView* cell);
    void Place(ListCellView& cell, int dataIndex);

    IListScrollerDataSource* dataSource_ = nullptr;
    LifeWatch dataSourceWatch_;
    bool dataSourceWatched_ = false;
    std::vector<float> offsets_;  // start of each cell along the axis
    std::vector<float> sizes_;
    float contentLength_ = 0;
    float scroll_ = 0;
    float velocity_ = 0;
    bool dragging_ = false;
    std::map<int, Handle<ListCellView>> active_;
    std::map<std::string, std::vector<Handle<ListCellView>>> pool_;
};

}  // namespace engine
