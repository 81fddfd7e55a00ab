#pragma once
// One variant of a style in the style market's grid (and in the first avatar choice): its
// index in the grid, its sprite and text (the letter of a letter style, empty otherwise),
// whether the sprite is tinted with colorOrbit (a satellite colour drawn for this record)
// or shown white, and the backdrop colours of its two plates. Selected raises
// selectedChanged with the new value, and only when the value changes; the grid item that
// shows the record listens to that event.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/platform/Math.h"
#include "shell/widgets/SelectableRecord.h"

namespace engine {
class Sprite;
}

namespace ProjectNembra::BodyList {

class RowCellView;
using SelectedDelegate = std::function<void(RowCellView*)>;
using SelectedChangedDelegate = std::function<void(bool)>;

class Data : public SelectableRecord {
public:
    std::int32_t Id = -1;
    std::shared_ptr<engine::Sprite> exampleSprite;
    std::string exampleVal;
    bool isColorful = false;
    engine::Color colorBackgroundLight, colorBackgroundDark, colorOrbit;
};

}  // namespace ProjectNembra::BodyList
