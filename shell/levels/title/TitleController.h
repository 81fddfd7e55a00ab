#pragma once
// The data source of the panel's stage titles: one record per stage name, the stage of the
// player's furthest level selected. Touching one of the first two stages selects it and
// fills the level list with its levels; a later stage is not built yet and answers with an
// alert that offers a mail to the makers, leaving the levels shown as they were.
#include <memory>
#include <string>
#include <vector>

#include "engine/platform/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Lifetime.h"
#include "engine/ui/ListScroller.h"
#include "shell/levels/title/Data.h"

namespace engine {
class RectTransform;
}

namespace ProjectNembra {
class LevelListController;
}

namespace ProjectNembra::LevelLists::TitleList {

class CellView;

class TitleController : public engine::Component, public engine::IListScrollerDataSource {
public:
    static constexpr const char* kCellIdentifier = "StageTitle";
    static constexpr const char* kNotReadyTitle = "Stage Not Ready!";
    static constexpr const char* kNotReadyText = "This stage will be ready on next update.";
    static constexpr const char* kOkay = "OKAY";
    static constexpr const char* kSendMail = "SEND US MAIL";
    static constexpr const char* kMailSubject = "Stage Update";
    // Stages from this number on cannot be opened.
    static constexpr int kFirstClosedStage = 3;

    std::vector<std::shared_ptr<Data>> _data;
    engine::Handle<engine::ListScroller> scroller;
    // Its width sets the cell size.
    engine::Handle<engine::RectTransform> debugger;
    engine::Handle<LevelListController> levelListController;
    std::shared_ptr<Data> selected;

    void SetupTitleList(const std::vector<std::string>& LevelNames, engine::Color selectedColor, engine::Color def,
                        engine::Color ui);
    void CellViewSelected(engine::ListCellView* cellView);

    int GetNumberOfCells(engine::ListScroller& scroller) override;
    float GetCellViewSize(engine::ListScroller& scroller, int dataIndex) override;
    engine::ListCellView* GetCellView(engine::ListScroller& scroller, int dataIndex, int cellIndex) override;

    // The mail's body for a stage.
    static std::string MailBody(const std::string& stageName);

protected:
    void Awake() override;
};

}  // namespace ProjectNembra::LevelLists::TitleList
