#pragma once
// Draws a level's geometry into an image for looking at it: free room (from LevelCheck),
// obstacles by shade (deadly ones red), hazards, the target zone, the born position with
// the player's orbit, the fairy's waypoints and gates, the fly-through and the confiners.
#include <filesystem>
#include <memory>

#include "engine/video/Image.h"
#include "play/levels/LevelCheck.h"
#include "play/levels/LevelData.h"

namespace ProjectNembra {

class LevelPicture {
public:
    // pixelsPerUnit scales the world; the picture spans the level's obstacles plus a border.
    static std::shared_ptr<engine::Image> Render(const LevelData& level, const LevelCheck::Report* check,
                                                 float pixelsPerUnit = 4);
    static bool Save(const LevelData& level, const std::filesystem::path& file, float pixelsPerUnit = 4);
};

}  // namespace ProjectNembra
