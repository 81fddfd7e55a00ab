#pragma once
// The list of levels in play order, read from content/levels/levels.json. The main-scene
// controller plays the levels from it by number and the level list view shows their titles.
// It is shared read-only once loaded.
//
// The file:
//     {"LevelList": [{"Index": 1, "Id": "Level1", "DisplayName": "Level 1: Into The Origin"}, ...]}
// Entries are numbered 1, 2, ... in list order without gaps, and each Id is "Level" followed
// by its Index (the level scene's name). "comment" may appear in any object; any other field
// the reader does not know is an error; the list holds at most 4096 levels and the JSON
// nests no deeper than engine::JsonInput allows. A missing or broken file is logged at error level
// and the list falls back to the shipped count of plainly numbered levels, so the game can
// always load "Level1".
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/records/Level.h"

namespace ProjectNembra {

class Levels {
public:
    std::vector<Level> LevelList;

    // How many levels the game ships; the fallback list has as many.
    static constexpr int kShippedCount = 13;

    // Reads and checks the text of a list file; nothing is logged. On failure error (when
    // given) is "<field>: <message>", the field a path such as "LevelList[3].Id".
    static std::optional<Levels> Parse(const std::string& text, std::string* error = nullptr);

    // <content>/levels/levels.json.
    static std::filesystem::path DefaultPath();
    // Reads the list file. On any failure logs "<file>: <field>: <message>" at error level
    // and returns Numbered(kShippedCount).
    static Levels Load();
    static Levels Load(const std::filesystem::path& file);

    // count levels without titles, numbered by duzenle: "Level1" / "Level 1: ", ...
    static Levels Numbered(int count);

    // Numbers the list in place (an authoring aid): with n = 1, 2, ... a level whose
    // DisplayName is empty gets Id "Level" + n and DisplayName "Level " + n + ": ", and
    // every level gets Index n.
    void duzenle();

    int Count() const { return static_cast<int>(LevelList.size()); }
    // The level at a list position (from 0); nullptr outside the list.
    const Level* At(int position) const;
    // The first level with that Index; nullptr when none has it.
    const Level* WithIndex(int index) const;
    // The first level with that Id (exact text); nullptr when none has it.
    const Level* WithId(std::string_view id) const;
    // The titles of count levels from a list position, in order, cut at the end of the list
    // (fewer or none when the range runs past it).
    std::vector<std::string> DisplayNames(int start = 0, int count = -1) const;
};

}  // namespace ProjectNembra
