#pragma once
// Throws objects into the scene on a timer. The spawn mode is set at any time:
//   Input         no timed spawns (an object comes only from SpawnNow);
//   FixedInterval one object every `minGap` seconds;
//   RandomGaps    one object whenever the countdown runs out, the next gap drawn uniformly
//                 in [minGap, maxGap].
// The countdown is set up when the spawner starts, and only when it starts in a timed mode
// (the first spawn comes `firstSpawnTime` seconds later). While no timed mode is set the
// countdown pauses; it resumes where it stopped (`firstSpawnTime` counts at set-up only).
//
// Each spawned object is made by `makeObject` (or reused from the pool of switched-off
// ones), placed at the spawner's position plus a random offset across `spread`, given a
// uniform random scale between its Spawnable's `scaleMin` and `scaleMax`, and switched
// off when its Spawnable's `lifetime` has passed. Time is the scaled frame time.
#include <functional>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Lifetime.h"

namespace engine {

class Object;
class Spawnable;

enum class SpawnMode { Input, FixedInterval, RandomGaps };

class ObjectSpawner : public Component {
public:
    // Makes a new object (its parent is the caller's choice); it needs a Spawnable.
    std::function<Object*(ObjectSpawner&)> makeObject;
    // Called for every object spawned, new or reused, after it was placed and scaled.
    std::function<void(Object&)> onSpawn;

    SpawnMode Mode() const { return mode_; }
    void SetMode(SpawnMode mode) { mode_ = mode; }
    bool IsTimed() const { return mode_ != SpawnMode::Input; }

    float firstSpawnTime = 0;
    float minGap = 0.05f;
    float maxGap = 0.35f;
    // Width across which spawn points are spread, along the spawner's local x axis.
    float spread = 0;

    // Seconds until the next timed spawn (meaningful once the countdown is set up).
    float Countdown() const { return countdown_; }
    bool CountdownSetUp() const { return countdownSetUp_; }
    // Objects spawned so far.
    int SpawnCount() const { return spawnCount_; }
    // Spawned objects that are switched on now.
    int ActiveCount() const;

    // One object now, whatever the mode.
    Object* SpawnNow();

    // The mode the spawner starts in (set before it starts).
    explicit ObjectSpawner(SpawnMode startMode = SpawnMode::RandomGaps) : mode_(startMode) {}

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    float NextGap() const;
    Object* Take();

    SpawnMode mode_;
    bool countdownSetUp_ = false;
    float countdown_ = 0;
    int spawnCount_ = 0;
    struct Live {
        Handle<Spawnable> spawned;
        float timeLeft = 0;
    };
    std::vector<Live> objects_;
};

// The settings a spawned object carries.
class Spawnable : public Component {
public:
    // Seconds from its spawn until it is switched off.
    float lifetime = 2;
    // Range of the uniform random scale it takes at each spawn.
    float scaleMin = 1;
    float scaleMax = 1;
    // The scale it took at its last spawn.
    float spawnedScale = 1;
};

}  // namespace engine
