#pragma once
// The remote release list, the JSON text of the remote value "versionHandler":
// {"UpdateInfos": [{"Version": 19, "UpdatePriority": 1}, ...]}. A missing member keeps its
// default; an empty text is an empty list. The text comes from outside: one that is not
// valid JSON, too deep, too long or of the wrong shape is logged and read as an empty list;
// an entry or a member of the wrong type is logged and skipped (or keeps its default).
#include <string>
#include <vector>

#include "shell/launch/UpdateInfo.h"

namespace ProjectNembra {

struct Releases {
    std::vector<UpdateInfo> UpdateInfos;

    static Releases Parse(const std::string& text);
};

}  // namespace ProjectNembra
