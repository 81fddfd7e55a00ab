#pragma once
// The palette catalogue: a light and a dark list of palette entries, and the random choice
// of the palette to show. Loaded from a JSON file of the content folder:
//     {"lightPalettes": [{"id": "dawn", "path": "palettes/dawn.json"}, ...],
//      "darkPalettes":  [...]}
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "themes/palettes/ColorPalette.h"
#include "themes/palettes/ColorPath.h"

namespace ProjectNembra {

class AssetReader;

class ColorOrganizer {
public:
    std::vector<ColorPath> lightPalettes;
    std::vector<ColorPath> darkPalettes;
    // The list the last palette choice drew from; working state, not authored.
    std::vector<ColorPath> cursorPalettes;
    // The entry the last palette choice drew; working state, not authored.
    ColorPath returnGCSafe;

    // The catalogue at a resource path ("catalogues/palettes.json"); empty lists, with an
    // error line naming the file, when nothing readable is stored there.
    static ColorOrganizer Load(const std::string& path);
    static ColorOrganizer FromJson(const nlohmann::json& j, AssetReader& reader);

    // Chooses and loads a palette. The list: a coin toss when isRand (above 0.5 dark), else
    // dark when IsDark. Entries are drawn at random until one is acceptable: its id differs
    // from activePalette's (when given) and is among aceptableIds (when not empty).
    //
    // Never fails: an empty list gives way to the other list, and both empty to the
    // built-in palette; when no entry of the list is acceptable the choice first allows the
    // active palette again, then ignores aceptableIds, then takes the first entry; a palette
    // that cannot be loaded gives way to the list's first entry, and that to the built-in
    // palette. Each of these is logged at error level.
    std::shared_ptr<const ColorPalette> RandomPalette(bool isRand, bool IsDark, const ColorPalette* activePalette,
                                                      const std::vector<std::string>& aceptableIds);
    // The same choice without the coin, with the active palette given by id (empty = none).
    std::shared_ptr<const ColorPalette> GetRandomPalette(bool IsDark, const std::string& activePalette,
                                                         const std::vector<std::string>& aceptableIds);

    // Editor command; does nothing.
    void FindAll() {}

private:
    std::shared_ptr<const ColorPalette> Choose(bool dark, const std::string* activeId,
                                               const std::vector<std::string>& aceptableIds);
};

}  // namespace ProjectNembra
