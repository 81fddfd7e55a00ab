#pragma once
// One style title of the style market: the style's id, the catalogue entry's sample sprite
// and text, whether the sample is tinted, and the palette colours the cell paints with
// (colorDark is kept but the cell does not read it). Selected raises selectedChanged with
// the new value, and only when the value changes; the title cell that shows the record
// listens to that event.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/platform/Math.h"
#include "shell/widgets/SelectableRecord.h"

namespace engine {
class Sprite;
}

namespace ProjectNembra::TitleList {

class CellView;
using SelectedDelegate = std::function<void(CellView*)>;
using SelectedChangedDelegate = std::function<void(bool)>;

class Data : public SelectableRecord {
public:
    std::int32_t Id = -1;
    std::shared_ptr<engine::Sprite> exampleSprite;
    std::string exampleVal;
    bool isColorful = false;
    engine::Color colorLight, colorDark, colorUI;
};

}  // namespace ProjectNembra::TitleList
