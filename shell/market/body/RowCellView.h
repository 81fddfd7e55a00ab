#pragma once
// One variant inside a row of the style market's grid: a container with two plates
// (selected and not), the variant's sprite and its text. SetData shows a record, or hides
// the container past the end of the list, and listens to the record's selectedChanged
// while it shows it; a touch on the container reports the item to its handler. DataIndex
// is the record's index in the grid.
#include <memory>

#include "engine/scene/Event.h"
#include "engine/scene/Lifetime.h"
#include "engine/ui/ListScroller.h"
#include "shell/market/body/Data.h"

namespace engine {
class Object;
class UIImage;
class UIText;
}  // namespace engine

namespace ProjectNembra::BodyList {

class RowCellView : public engine::ListCellView {
public:
    engine::Handle<engine::Object> container;
    SelectedDelegate selected;
    std::shared_ptr<Data> _data;
    engine::Handle<engine::UIImage> image;
    engine::Handle<engine::UIImage> backgroundImageUnselect;
    engine::Handle<engine::UIImage> backgroundImageSelect;
    engine::Handle<engine::UIText> text;

    int DataIndex() const { return dataIndex_; }
    void SetDataIndex(int index) { dataIndex_ = index; }

    // data may be null (past the end of the list): the container hides.
    void SetData(int dataIndex, std::shared_ptr<Data> data, SelectedDelegate onSelected);
    void SelectedChanged(bool s);
    void OnSelected();

    // An item of that size under parent, at a position in the row.
    static RowCellView* Make(engine::Object& parent, engine::Vec2 position, engine::Vec2 size);

protected:
    void OnDestroy() override;

private:
    int dataIndex_ = 0;
    engine::Connection subscription_;
};

}  // namespace ProjectNembra::BodyList
