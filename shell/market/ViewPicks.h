#pragma once
// Random picks for what the market's lists show (a variant's sprite and colour). They come
// from a sequence of their own, so building or opening the market never shifts the game's
// one random sequence (engine::Random) that the level's hazards and paint draw from.
// Picking from an empty list gives a default value; callers check for that first. Main
// thread only.
#include <random>
#include <vector>

namespace ProjectNembra {

class ViewPicks {
public:
    template <class T>
    static T Rand(const std::vector<T>& l) {
        if (l.empty()) return T{};
        std::uniform_int_distribution<size_t> pick(0, l.size() - 1);
        return l[pick(Engine())];
    }

private:
    static std::minstd_rand& Engine() {
        static std::minstd_rand engine{std::random_device{}()};
        return engine;
    }
};

}  // namespace ProjectNembra
