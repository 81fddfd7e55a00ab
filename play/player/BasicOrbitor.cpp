/*
 * Start copies the route's points and hands the walker its path, mode and pace; from then on the
 * walker moves the object. Long and Short only swap the walker's spline and mode, so they need the
 * walker that Start looked up. Without a generator Start does nothing at all.
 */
#include "play/player/BasicOrbitor.h"

#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"
#include "play/player/BezierWalkerWithEase.h"
#include "play/player/OrbitGenerator.h"
#include "play/player/PathOrganizer.h"

namespace ProjectNembra {

void BasicOrbitor::Start() {
    OrbitGenerator* g = orbitGenerator.Get();
    if (!g) return;
    if (pathOrganizer) {
        _shortVectors.clear();
        _longVectors.clear();
        const int n = static_cast<int>(g->_shortVectors.size());
        for (int index : pathOrganizer->Movement) {
            // The bound comes from the short points but serves both lists, since the generator
            // makes both rings with the same count. A bad index is dropped from both, which keeps
            // them in step.
            if (index < 0 || index >= n) continue;
            _shortVectors.push_back(g->_shortVectors[static_cast<size_t>(index)]);
            _longVectors.push_back(g->_longVectors[static_cast<size_t>(index)]);
        }
    }
    _spline = g->_shortSpline;
    if (!g->_shortVectors.empty()) transform().SetPosition(g->_shortVectors.front());
    walker = gameObject().GetComponent<BezierWalkerWithEase>();
    if (BezierWalkerWithEase* w = walker.Get()) {
        w->spline = _spline;
        w->modifyManuel = false;
        w->travelMode = travelMode;
        w->travelTime = _AnimationTime;
        w->ease = _Animation;
    }
}

void BasicOrbitor::Long() {
    if (OrbitGenerator* g = orbitGenerator.Get()) _spline = g->_longSpline;
    if (BezierWalkerWithEase* w = walker.Get()) {
        // The walker's t is left alone, so at t 0.25 the satellite crosses to the long path's
        // point at 0.25 and stays there.
        w->spline = _spline;
        w->modifyManuel = true;
    }
    isPulling = true;
}

void BasicOrbitor::Short() {
    if (OrbitGenerator* g = orbitGenerator.Get()) _spline = g->_shortSpline;
    if (BezierWalkerWithEase* w = walker.Get()) {
        w->spline = _spline;
        w->modifyManuel = false;
    }
    isPulling = false;
}

}  // namespace ProjectNembra
