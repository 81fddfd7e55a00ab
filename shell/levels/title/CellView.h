#pragma once
// The cell of one stage title: a rounded plate in two versions (selected and not) with the
// stage's name. SetData shows a record and listens to its selection while it shows it, so
// the plate follows the record's Selected; a touch reports the cell to its handler.
#include <functional>
#include <memory>

#include "engine/scene/Event.h"
#include "engine/scene/Lifetime.h"
#include "engine/ui/ListScroller.h"
#include "shell/levels/title/Data.h"

namespace engine {
class Transform;
class UIButton;
class UIImage;
class UIText;
}  // namespace engine

namespace ProjectNembra::LevelLists::TitleList {

class CellView;
using SelectedDelegate = std::function<void(CellView*)>;

class CellView : public engine::ListCellView {
public:
    SelectedDelegate selected;
    std::shared_ptr<Data> _data;
    engine::Handle<engine::UIButton> button;
    engine::Handle<engine::UIImage> backgroundImageUnselect;
    engine::Handle<engine::UIImage> backgroundImageSelect;
    engine::Handle<engine::UIText> text;

    int DataIndex() const { return dataIndex_; }
    void SetDataIndex(int index) { dataIndex_ = index; }

    void SetData(std::shared_ptr<Data> data, SelectedDelegate onSelected);
    void OnSelected();

    // The cell's template: a new cell with its plates, text and button under parent.
    static CellView* Make(engine::Transform& parent);

    // A pooled cell shows no record and listens to none.
    void OnRecycled() override;

protected:
    void OnDestroy() override;

private:
    void SelectionChanged(bool value);

    int dataIndex_ = 0;
    engine::Connection subscription_;
};

}  // namespace ProjectNembra::LevelLists::TitleList
