/*
 * Holds the static signals of the obstacle warnings and the reset that returns them to their start
 * values.
 */
#include "play/warnings/ObstacleDetection.h"

#include "play/player/Orbitor.h"

namespace ProjectNembra {

void ObstacleDetection::Danger::Rise(Orbitor* orbitor) {
    // Satellite and count are stored before Event fires, so listeners can read them. Rise does not
    // test IsActive; the caller does.
    RisedOrbit = orbitor;
    ++RiseCount;
    Event();
    IsActive = false;
}

void ObstacleDetection::Warning::Rise() {
    ++RiseCount;
    Event();
}

void ObstacleDetection::Reset() {
    IsActive = true;
    Danger::IsActive = false;
    Danger::RiseCount = 0;
    Danger::RisedOrbit.Reset();
    // Listeners are dropped too and must register again after a reset.
    Danger::Event.Clear();
    Warning::IsActive = false;
    Warning::RiseCount = 0;
    Warning::Event.Clear();
}

}  // namespace ProjectNembra
