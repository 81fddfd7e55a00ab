#pragma once
// The style catalogue: the style entries in market order. Loaded from a JSON file of the
// content folder: {"sceneStyles": [{"id": 0, "type": "ColorTextSprite", "path": ...}, ...]}.
// The order decides which entry wins when ids repeat.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "themes/styles/SceneStyle.h"
#include "themes/styles/StylePath.h"

namespace ProjectNembra {

class AssetReader;

class SceneStyleOrganizer {
public:
    std::vector<StylePath> sceneStyles;

    // The catalogue at a resource path ("catalogues/styles.json"); an empty list, with an
    // error line naming the file, when nothing readable is stored there.
    static SceneStyleOrganizer Load(const std::string& path);
    static SceneStyleOrganizer FromJson(const nlohmann::json& j, AssetReader& reader);

    // Loads the style of the first entry with this id, or of the first entry when none has
    // it (not an error). A style that cannot be loaded gives way to the first entry's, and
    // an empty catalogue or an unloadable first entry to the built-in style (logged).
    std::shared_ptr<const SceneStyle> Get(std::int32_t id) const;
    // The first entry with this id, or the first entry; without loading the style. An empty
    // catalogue gives the built-in style's entry (logged).
    StylePath GetReadOnly(std::int32_t id) const;

    // Editor commands: FindAll empties the list; SetOrder does nothing.
    void FindAll() { sceneStyles.clear(); }
    void SetOrder(const std::vector<std::string>& /*guids*/, const std::string& /*needle*/) {}

private:
    const StylePath* Find(std::int32_t id) const;
};

}  // namespace ProjectNembra
