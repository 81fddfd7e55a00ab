#pragma once
// The cell of one style title: two rounded plates (selected and not), the style's sample
// sprite and its sample text. SetData shows a record and listens to its selectedChanged
// while it shows it, so the plates and the sample's colours follow the record's Selected;
// a touch on either plate reports the cell to its handler. DataIndex is the style id.
#include <memory>

#include "engine/scene/Event.h"
#include "engine/scene/Lifetime.h"
#include "engine/ui/ListScroller.h"
#include "shell/market/title/Data.h"

namespace engine {
class Transform;
class UIImage;
class UIText;
}  // namespace engine

namespace ProjectNembra::TitleList {

class CellView : public engine::ListCellView {
public:
    SelectedDelegate selected;
    std::shared_ptr<Data> _data;
    engine::Handle<engine::UIImage> image;
    engine::Handle<engine::UIImage> backgroundImageUnselect;
    engine::Handle<engine::UIImage> backgroundImageSelect;
    engine::Handle<engine::UIText> text;

    int DataIndex() const { return dataIndex_; }
    void SetDataIndex(int index) { dataIndex_ = index; }

    void SetData(std::shared_ptr<Data> data, SelectedDelegate onSelected);
    void SelectedChanged(bool s);
    void OnSelected();

    // The cell's template: a new cell with its plates, sample and buttons under parent.
    static CellView* Make(engine::Transform& parent);

    // A pooled cell shows no record and listens to none.
    void OnRecycled() override;

protected:
    void OnDestroy() override;

private:
    void Leave();

    int dataIndex_ = 0;
    engine::Connection subscription_;
};

}  // namespace ProjectNembra::TitleList
