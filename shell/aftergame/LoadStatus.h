#pragma once
// What the main-scene controller hands to a caller of its level unload once the next level
// scene has loaded.
namespace ProjectNembra {

enum class LoadStatus {
    Loaded = 0,
    // The player has passed the last level; play starts again at level 1.
    UserReachedMaxLevel = 1,
};

}  // namespace ProjectNembra
