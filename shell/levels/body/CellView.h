#pragma once
// The cell of one level: a dot on the stage's time line, a card tinted by the level's
// status with the level's title, "• COMPLETED" or "• NOT COMPLETED" under it and a status
// badge (a tick or a lock). SetData shows a record and listens to its selection while it
// shows it (a level cell looks the same selected or not); a touch reports the cell.
#include <functional>
#include <memory>

#include "engine/scene/Event.h"
#include "engine/scene/Lifetime.h"
#include "engine/ui/ListScroller.h"
#include "shell/levels/body/Data.h"

namespace engine {
class Object;
class Transform;
class UIButton;
class UIImage;
class UIText;
}  // namespace engine

namespace ProjectNembra::LevelLists::BodyList {

class CellView;
using SelectedDelegate = std::function<void(CellView*)>;

class CellView : public engine::ListCellView {
public:
    static constexpr const char* kCompleted = "\xE2\x80\xA2 COMPLETED";
    static constexpr const char* kNotCompleted = "\xE2\x80\xA2 NOT COMPLETED";

    SelectedDelegate selected;
    std::shared_ptr<Data> _data;
    engine::Handle<engine::UIImage> pointerImage;
    engine::Handle<engine::UIImage> backgroundImage;
    engine::Handle<engine::UIImage> completeBackground;
    engine::Handle<engine::UIText> title;
    engine::Handle<engine::UIText> desc;
    engine::Handle<engine::UIImage> completed;
    engine::Handle<engine::UIImage> notCompleted;
    engine::Handle<engine::UIButton> button;

    int DataIndex() const { return dataIndex_; }
    void SetDataIndex(int index) { dataIndex_ = index; }

    void SetData(std::shared_ptr<Data> data, SelectedDelegate onSelected);
    void OnSelected();

    static CellView* Make(engine::Transform& parent);

    // A pooled cell shows no record and listens to none.
    void OnRecycled() override;

protected:
    void OnDestroy() override;

private:
    int dataIndex_ = 0;
    engine::Connection subscription_;
};

}  // namespace ProjectNembra::LevelLists::BodyList
