#pragma once
// A player for tests: each frame it looks at the screen (PilotEyes) and touches it
// (engine::Input), nothing else. It heads for the route mark the fairy is at (the next
// one it has not passed), then for the target zone. It holds the group of satellites
// whose pull points best where it wants to go (more than half of them when there are
// several, as the pull rule asks), keeps holding while the pull stays on course, and
// lets go when the course drifts off or another group points clearly better.
//
// Obstacles: the course is the free heading nearest to the way to the target (room for
// the centre and its idle orbit a little way ahead), pushed away from walls that come
// too close; a satellite is not held when, jumped out, it would touch an obstacle. When
// the centre makes no headway for a while it accepts groups pointing farther off and
// holds closer to the obstacles. A satellite the game lets go of (the fairy's speech
// releases every satellite) is seen back on its idle orbit and touched again.
//
// Call Step once per frame after the engine's step; the touches it gives show up in the
// next frame.
#include <cstdint>
#include <vector>

#include "engine/platform/Math.h"
#include "kit/pilot/PilotView.h"

namespace ProjectNembra {

class Pilot {
public:
    struct Tuning {
        // Speed it asks for toward the target, world units per second. Above what the pull
        // gives, so the velocity it sees only trims the drift sideways.
        float cruiseSpeed = 12.0f;
        // How hard a drift sideways of the course is steered against (per unit per second
        // of drift, against the cruise speed): keeps the centre on the line to the mark,
        // so that it crosses the gate near the mark itself.
        float driftGain = 6.0f;
        // A route mark counts as passed when the centre comes this close (world units).
        float arriveRadius = 3.5f;
        // A group is taken up only when its pull points within this of the wanted course
        // (degrees); the longer the centre makes no headway, the wider it gets, by wait
        // degrees per second up to widest.
        float engageAngle = 40;
        float engageWait = 15;
        float engageWidest = 75;
        // Bonus for headings close to the one picked before (keeps a way round an
        // obstacle once chosen).
        float headingKeep = 0.35f;
        // The held group is let go when its pull points farther off than this (degrees).
        float releaseAngle = 70;
        // Another group replaces the held one when its score is better by this much.
        float switchMargin = 0.05f;
        // A group is held at least this long before it is swapped (seconds).
        float minHold = 0.25f;
        // The course is picked among headings this far apart (degrees) ...
        float headingStep = 10;
        // ... looking this far ahead along each (world units) ...
        float lookAhead = 3.5f;
        // ... for room of this radius around the centre: its idle satellites, their
        // colliders and a margin (world units).
        float bodyRadius = 4.8f;
        // What a unit of room short of that costs against a heading (whose alignment
        // with the way to the target scores -1..1).
        float roomWeight = 1.0f;
        // Obstacles closer than this to the centre push the course away (world units) ...
        float wallRadius = 6.5f;
        // ... reaching this push (world units per second) at wallSafe, more when closer.
        float wallGain = 3.0f;
        float wallSafe = 5.0f;
        // A satellite is not held when, jumped out, it would come this close to an
        // obstacle (world units: its collider and a margin).
        float clearance = 1.8f;
        // After no headway for stuckAfter seconds the margin shrinks to this: just the
        // satellite's collider and a little (world units).
        float tightClearance = 1.25f;
        float stuckAfter = 2.0f;
        // Headway: the distance to the target shrinking by this much (world units).
        float headway = 0.5f;
        // How far a touched satellite jumps out (world units).
        float jump = 2.0f;
        // A held satellite that stands no more than dropRise beyond the idle orbit after
        // dropCheck seconds was let go by the game (a speech of the fairy); the finger
        // lifts to touch it again.
        float dropCheck = 0.3f;
        float dropRise = 1.0f;
        // A released satellite is not touched again before this (seconds). A touch while
        // it is still on its way back would send it out from where it is, farther and
        // farther from the centre.
        float repressDelay = 0.2f;
        // Weight of the newest velocity sample (0..1).
        float velocityFilter = 0.25f;
    };

    struct Stats {
        // Seconds flown while an attempt ran.
        float time = 0;
        // Touches of satellites.
        int taps = 0;
        // Route marks passed.
        int marks = 0;
        // Satellites seen in the last frame of the attempt.
        int satellites = 0;
        bool won = false;
        bool lost = false;
        // The attempt it flew has ended (won or lost).
        bool finished = false;
    };

    Pilot() : Pilot(Tuning{}) {}
    explicit Pilot(Tuning tuning) : tuning_(tuning) {}
    ~Pilot();
    Pilot(const Pilot&) = delete;
    Pilot& operator=(const Pilot&) = delete;

    // One frame: looks at the screen and touches it.
    void Step();
    // One frame with a given picture and frame time.
    void Step(const PilotView& view, float dt);
    // Lifts every finger.
    void ReleaseAll();

    const Stats& stats() const { return stats_; }
    const Tuning& tuning() const { return tuning_; }
    // Satellites held now.
    int Holding() const { return static_cast<int>(held_.size()); }
    // Where it heads now (screen), valid while HasTarget.
    bool HasTarget() const { return hasTarget_; }
    engine::Vec2 Target() const { return target_; }

    // The force factor of the pull rule for `pulling` of `count` satellites: 0 when they
    // do not move the centre.
    static int PullFactor(int count, int pulling);

private:
    struct Held {
        std::uintptr_t id = 0;
        int finger = 0;
        float since = 0;
        float pressDistance = 0;  // world units from the centre at the touch
    };
    struct Choice {
        unsigned mask = 0;
        float cos = -2;
        float score = -10;
    };

    // The target and its place in the route (-1 when there is none).
    int ChooseTarget(const PilotView& view, engine::Vec2& target);
    engine::Vec2 Steer(const PilotView& view, engine::Vec2 target);
    // The free heading nearest to the way to the target (unit, screen axes).
    engine::Vec2 Heading(const PilotView& view, engine::Vec2 toTarget);
    Choice Evaluate(const PilotView& view, unsigned mask, engine::Vec2 course) const;
    // Satellite i, held, would stay clear of the obstacles.
    bool ClearToHold(const PilotView& view, size_t i) const;
    unsigned HeldMask(const PilotView& view) const;
    void Hold(const PilotView& view, unsigned mask);
    void Press(const PilotView::Satellite& s, const PilotView& view);
    void Lift(size_t heldIndex);
    void NewAttempt();

    Tuning tuning_;
    Stats stats_;
    std::vector<Held> held_;
    // Satellites let go recently, with the time they may be touched again.
    std::vector<std::pair<std::uintptr_t, float>> cooldown_;
    std::vector<bool> passed_;
    bool wasLive_ = false;
    bool hasTarget_ = false;
    engine::Vec2 target_;
    bool hasReference_ = false;
    engine::Vec2 reference_;  // last screen offset of the velocity reference from the centre
    engine::Vec2 velocity_;   // screen pixels per second
    engine::Vec2 heading_;    // the heading picked last
    // Distance of the idle satellites from the centre, as seen (world units; 0 unknown).
    float idleRadius_ = 0;
    float clock_ = 0;
    float heldSince_ = 0;
    // The target's place in the route (marks, then the zone), the nearest the centre got
    // to it and when it last got nearer by the headway.
    int leg_ = -1;
    float nearest_ = 0;
    float headwayAt_ = 0;
    bool stuck_ = false;  // no headway for a while: hold closer to the obstacles
    int nextFinger_ = 100;
};

}  // namespace ProjectNembra
