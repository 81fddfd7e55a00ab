/*
 * Turns one picture of the screen per frame into finger presses and lifts. Step updates the clock,
 * headway and velocity, then asks ChooseTarget for a point, Steer (through Heading) for a course,
 * and Evaluate for a score of each group of satellites; Hold then makes the fingers match the
 * group picked. Groups are bit masks over the satellites of the current view, so a mask means
 * nothing in another frame; what lasts between frames is kept by satellite id. Positions and
 * velocity_ are in pixels and the tuning in world units, hence the divisions by ppu.
 */
#include "kit/pilot/Pilot.h"

#include <algorithm>
#include <cmath>

#include "engine/platform/Input.h"
#include "engine/platform/Time.h"
#include "kit/pilot/PilotEyes.h"

namespace ProjectNembra {

namespace {

// Ten satellites make 1023 groups to score per frame. Those past the tenth are neither held nor
// counted in the pull rule.
constexpr unsigned kMaxSatellites = 10;  // groups are tried exhaustively up to this many

float CosOf(float degrees) { return std::cos(degrees * engine::kDeg2Rad); }

// Each pass clears the lowest set bit, so 1011 takes three passes and gives 3.
int BitCount(unsigned mask) {
    int n = 0;
    for (; mask; mask &= mask - 1) ++n;
    return n;
}

}  // namespace

Pilot::~Pilot() { ReleaseAll(); }

// With four satellites, two pulling give 0, three give 2 and all four give 3. A lone satellite has
// its own case because count - 1 would make it 0.
int Pilot::PullFactor(int count, int pulling) {
    if (count <= 0 || pulling <= 0 || pulling > count) return 0;
    if (count == 1) return 1;
    if (2 * pulling <= count) return 0;
    return pulling == count ? count - 1 : 2 * pulling - count;
}

void Pilot::Step() { Step(PilotEyes::Look(), engine::Time::UnscaledDeltaTime()); }

// Time, taps and marks keep adding up over attempts. A leg of -1 matches no target, so the next
// frame starts the headway watch afresh.
void Pilot::NewAttempt() {
    stats_.won = stats_.lost = stats_.finished = false;
    passed_.clear();
    hasReference_ = false;
    velocity_ = {};
    leg_ = -1;
    heading_ = {};
}

void Pilot::Step(const PilotView& view, float dt) {
    clock_ += dt;
    if (view.live && !wasLive_) NewAttempt();
    if (!view.live && wasLive_) {
        stats_.finished = true;
        stats_.won = view.won;
        stats_.lost = !view.won;
    }
    // Stored before the early return below; otherwise the start and end of an attempt would be
    // missed or seen twice.
    wasLive_ = view.live;
    if (!view.live || !view.hasCentre) {
        ReleaseAll();
        hasTarget_ = false;
        return;
    }
    stats_.time += dt;
    stats_.satellites = static_cast<int>(view.satellites.size());

    // Fingers on satellites that are gone lift.
    for (size_t i = held_.size(); i-- > 0;) {
        const bool seen = std::any_of(view.satellites.begin(), view.satellites.end(),
                                      [&](const PilotView::Satellite& s) { return s.id == held_[i].id; });
        // Lift erases from held_, so this loop and the others that lift walk backwards to keep the
        // remaining indices valid.
        if (!seen) Lift(i);
    }
    // The code below asks only whether an id is in this list, not until when, so expired entries
    // have to go first.
    std::erase_if(cooldown_, [&](const auto& c) { return c.second <= clock_; });

    engine::Vec2 target;
    const int leg = ChooseTarget(view, target);
    hasTarget_ = leg >= 0;
    if (!hasTarget_) {
        ReleaseAll();
        return;
    }
    target_ = target;
    const float ppu = view.pixelsPerUnit > 0 ? view.pixelsPerUnit : 1;
    const float distance = engine::Vec2::Distance(target, view.centre) / ppu;
    // nearest_ moves only in steps of the headway: from 10, a distance of 9.6 changes nothing,
    // while 9.4 is stored and restarts the timer. A new leg restarts both.
    if (leg != leg_ || distance < nearest_ - tuning_.headway) {
        if (leg != leg_ && !view.hasTargetZone) hasReference_ = false;  // the reference moved
        leg_ = leg;
        nearest_ = distance;
        headwayAt_ = clock_;
    }
    const float noHeadway = clock_ - headwayAt_;
    stuck_ = noHeadway > tuning_.stuckAfter;

    // Velocity from how a fixed point of the world slides across the screen.
    const engine::Vec2 ref = (view.hasTargetZone ? view.targetZone : target) - view.centre;
    if (hasReference_ && dt > 0) {
        // The world slides opposite to the centre, hence old minus new: an offset going from 300
        // to 290 in 0.02 s means 500 pixels per second toward the point. With a filter of 0.25 a
        // velocity of 0 becomes 125.
        const engine::Vec2 sample = (reference_ - ref) / dt;
        velocity_ += (sample - velocity_) * tuning_.velocityFilter;
    }
    reference_ = ref;
    hasReference_ = true;

    // The idle orbit, from the satellites neither held nor just let go.
    for (const auto& s : view.satellites) {
        const bool busy =
            std::any_of(held_.begin(), held_.end(), [&](const Held& h) { return h.id == s.id; }) ||
            std::any_of(cooldown_.begin(), cooldown_.end(), [&](const auto& c) { return c.first == s.id; });
        if (busy) continue;
        const float r = engine::Vec2::Distance(s.position, view.centre) / ppu;
        // The first distance is taken whole, later ones move the value a tenth of the way: 2.0
        // followed by 3.0 gives 2.1.
        idleRadius_ = idleRadius_ > 0 ? idleRadius_ + (r - idleRadius_) * 0.1f : r;
    }
    // A held satellite that stands on the idle orbit has been let go by the game.
    if (idleRadius_ > 0)
        for (size_t i = held_.size(); i-- > 0;) {
            // A satellite just touched is still near the idle orbit on its way out and would be
            // taken for a dropped one.
            if (clock_ - held_[i].since < tuning_.dropCheck) continue;
            for (const auto& s : view.satellites)
                if (s.id == held_[i].id &&
                    engine::Vec2::Distance(s.position, view.centre) / ppu < idleRadius_ + tuning_.dropRise) {
                    // The loop has to end after this, since held_[i] is now another satellite or
                    // past the end.
                    Lift(i);
                    break;
                }
        }

    const engine::Vec2 course = Steer(view, target);
    const unsigned count = static_cast<unsigned>(std::min<size_t>(view.satellites.size(), kMaxSatellites));
    Choice best;
    for (unsigned mask = 1; mask < (1u << count); ++mask) {
        const Choice c = Evaluate(view, mask, course);
        if (c.score > best.score) best = c;
    }
    const unsigned heldMask = HeldMask(view);
    // The angle grows from 40 degrees to 55 after one second without headway and stops at 75. A
    // wider angle gives a smaller cosine, so the test gets easier to pass.
    const float engage = CosOf(std::min(tuning_.engageWidest, tuning_.engageAngle + tuning_.engageWait * noHeadway));
    unsigned want = 0;
    if (heldMask) {
        const Choice now = Evaluate(view, heldMask, course);
        // The mask is 0 when the held group no longer pulls or a member is too close to an
        // obstacle; it then counts as off course. Taking up at 40 degrees but letting go at 70
        // keeps a group from flickering at one limit.
        const bool onCourse = now.mask && now.cos >= CosOf(tuning_.releaseAngle);
        // The minimum hold protects only a group still on course; one that pulls away can be
        // swapped or dropped at once.
        const bool settled = now.mask && clock_ - heldSince_ < tuning_.minHold;
        if (onCourse && (settled || best.score < now.score + tuning_.switchMargin)) want = heldMask;
        else if (best.cos >= engage) want = best.mask;
        else want = onCourse ? heldMask : 0;
    } else if (best.mask && best.cos >= engage) {
        want = best.mask;
    }
    Hold(view, want);
}

// Returns the index of the first mark not passed, or the number of marks for the zone: with three
// marks the zone is leg 3. Several marks can be passed in one call.
int Pilot::ChooseTarget(const PilotView& view, engine::Vec2& target) {
    const float ppu = view.pixelsPerUnit > 0 ? view.pixelsPerUnit : 1;
    if (passed_.size() != view.waypoints.size()) passed_.assign(view.waypoints.size(), false);
    // A mark the fairy shows ahead means those before it are behind us.
    if (view.marked >= 0)
        for (int i = 0; i < view.marked; ++i)
            if (!passed_[i]) {
                passed_[i] = true;
                ++stats_.marks;
            }
    for (size_t i = 0; i < view.waypoints.size(); ++i) {
        if (passed_[i]) continue;
        const PilotView::Mark& m = view.waypoints[i];
        if (m.reached || engine::Vec2::Distance(m.position, view.centre) / ppu < tuning_.arriveRadius) {
            passed_[i] = true;
            ++stats_.marks;
            continue;
        }
        target = m.position;
        return static_cast<int>(i);
    }
    if (!view.hasTargetZone) return -1;
    target = view.targetZone;
    return static_cast<int>(view.waypoints.size());
}

engine::Vec2 Pilot::Heading(const PilotView& view, engine::Vec2 toTarget) {
    const float ppu = view.pixelsPerUnit > 0 ? view.pixelsPerUnit : 1;
    const float dist = toTarget.Length();
    const engine::Vec2 w = toTarget / std::max(dist, 1e-4f);
    if (view.outline.empty()) return heading_ = w;
    // Probing stops at the target, so obstacles beyond it do not bend the way.
    const float ahead = std::min(tuning_.lookAhead, dist);
    const int count = std::max(4, static_cast<int>(std::lround(360.0f / std::max(tuning_.headingStep, 1.0f))));
    engine::Vec2 best = w;
    float bestScore = -1e9f;
    for (int k = 0; k < count; ++k) {
        const engine::Vec2 u = w.Rotated(360.0f * static_cast<float>(k) / static_cast<float>(count));
        float room = 1e9f;
        for (float f : {0.25f, 0.5f, 0.75f, 1.0f}) {
            const engine::Vec2 probe = view.centre + u * (ahead * f * ppu);
            for (engine::Vec2 p : view.outline) room = std::min(room, engine::Vec2::Distance(probe, p) / ppu);
        }
        // Straight ahead scores 1, but with 3.8 units of room where 4.8 are asked it drops to 0,
        // and a heading 60 degrees off with full room wins with 0.5, before the bonus below.
        float score = engine::Vec2::Dot(u, w);
        // Short of room costs in proportion, so that when the centre is already too close
        // the headings that open room win over those that close it further.
        if (room < tuning_.bodyRadius) score -= tuning_.roomWeight * (tuning_.bodyRadius - room);
        // Keep to the side chosen before rather than dithering between two.
        if (heading_.SqrLength() > 0) score += tuning_.headingKeep * std::max(0.0f, engine::Vec2::Dot(u, heading_));
        if (score > bestScore) {
            bestScore = score;
            best = u;
        }
    }
    return heading_ = best;
}

engine::Vec2 Pilot::Steer(const PilotView& view, engine::Vec2 target) {
    const float ppu = view.pixelsPerUnit > 0 ? view.pixelsPerUnit : 1;
    const engine::Vec2 heading = Heading(view, (target - view.centre) / ppu);
    const engine::Vec2 wanted = heading * tuning_.cruiseSpeed;
    const engine::Vec2 v = velocity_ / ppu;
    const engine::Vec2 drift = v - heading * engine::Vec2::Dot(v, heading);
    // For a heading of (1, 0) and a velocity of (4, 1), the drift is (0, 1) and the course (12 -
    // 4, -1 - 6) = (8, -7): mostly forward, with a strong push back to the line.
    engine::Vec2 course = wanted - v - drift * tuning_.driftGain;
    for (engine::Vec2 p : view.obstacles) {
        const engine::Vec2 away = (view.centre - p) / ppu;
        const float d = away.Length();
        if (d >= tuning_.wallRadius || d < 1e-4f) continue;
        const float span = std::max(tuning_.wallRadius - tuning_.wallSafe, 0.1f);
        const float x = (tuning_.wallRadius - d) / span;
        // The push grows with the square: 3 at a distance of 5.0, and 12 at 3.5, as much as the
        // cruise speed.
        course += away / d * (tuning_.wallGain * x * x);
    }
    // When the terms nearly cancel, the direction left is mostly noise, so the plain heading is
    // used.
    if (course.Length() < 0.3f) course = wanted;
    return course.Normalized();
}

// A group that cannot be used comes back as the default Choice, whose score of -10 loses to any
// usable group.
Pilot::Choice Pilot::Evaluate(const PilotView& view, unsigned mask, engine::Vec2 course) const {
    Choice c;
    const int count = static_cast<int>(std::min<size_t>(view.satellites.size(), kMaxSatellites));
    const int factor = PullFactor(count, BitCount(mask));
    if (factor == 0) return c;
    engine::Vec2 sum;
    for (int i = 0; i < count; ++i)
        if (mask & (1u << i)) {
            if (!ClearToHold(view, static_cast<size_t>(i))) return c;
            sum += (view.satellites[i].position - view.centre).Normalized();
        }
    const float strength = sum.Length() * static_cast<float>(factor);
    // Satellites on opposite sides cancel out. This also keeps the division below away from a zero
    // length.
    if (strength < 0.3f) return c;
    c.mask = mask;
    c.cos = engine::Vec2::Dot(sum / sum.Length(), course);
    // Strength adds at most 0.1, so it decides only between groups that point nearly alike.
    c.score = c.cos + 0.05f * std::min(strength, 2.0f);
    return c;
}

bool Pilot::ClearToHold(const PilotView& view, size_t i) const {
    const std::vector<engine::Vec2>& points = view.outline.empty() ? view.obstacles : view.outline;
    if (points.empty()) return true;
    const float ppu = view.pixelsPerUnit > 0 ? view.pixelsPerUnit : 1;
    const PilotView::Satellite& s = view.satellites[i];
    const engine::Vec2 out = s.position - view.centre;
    const float now = out.Length() / ppu;
    // The jump counts from where the touch began: pressed at 3 and now at 4.5, a held satellite
    // reaches 5, not 6.5.
    float reach = now + tuning_.jump;
    for (const Held& h : held_)
        if (h.id == s.id) reach = std::max(now, h.pressDistance + tuning_.jump);
    // The way out, sampled: where it stands now, half way out and jumped out.
    const engine::Vec2 u = out.Normalized();
    for (float r : {now, (now + reach) * 0.5f, reach}) {
        const engine::Vec2 at = view.centre + u * (r * ppu);
        for (engine::Vec2 p : points)
            if (engine::Vec2::Distance(at, p) / ppu < (stuck_ ? tuning_.tightClearance : tuning_.clearance))
                return false;
    }
    return true;
}

unsigned Pilot::HeldMask(const PilotView& view) const {
    unsigned mask = 0;
    const size_t count = std::min<size_t>(view.satellites.size(), kMaxSatellites);
    for (size_t i = 0; i < count; ++i)
        for (const Held& h : held_)
            if (h.id == view.satellites[i].id) mask |= 1u << i;
    return mask;
}

void Pilot::Hold(const PilotView& view, unsigned mask) {
    const unsigned before = HeldMask(view);
    // An unchanged group leaves heldSince_ alone, so the minimum hold runs from the last change.
    if (mask == before) return;
    const size_t count = std::min<size_t>(view.satellites.size(), kMaxSatellites);
    for (size_t i = held_.size(); i-- > 0;) {
        bool keep = false;
        for (size_t k = 0; k < count; ++k)
            if ((mask & (1u << k)) && view.satellites[k].id == held_[i].id) keep = true;
        if (!keep) Lift(i);
    }
    for (size_t k = 0; k < count; ++k) {
        if (!(mask & (1u << k)) || (before & (1u << k))) continue;
        const auto cooling = std::find_if(cooldown_.begin(), cooldown_.end(),
                                          [&](const auto& c) { return c.first == view.satellites[k].id; });
        // A satellite still cooling down is skipped; a later frame presses it if its group is
        // still wanted.
        if (cooling == cooldown_.end()) Press(view.satellites[k], view);
    }
    heldSince_ = clock_;
}

void Pilot::Press(const PilotView::Satellite& s, const PilotView& view) {
    const float ppu = view.pixelsPerUnit > 0 ? view.pixelsPerUnit : 1;
    Held h;
    h.id = s.id;
    // Each touch gets a new finger number, so a new press is not mixed up with an earlier one.
    h.finger = nextFinger_++;
    h.since = clock_;
    h.pressDistance = engine::Vec2::Distance(s.position, view.centre) / ppu;
    engine::Input::PressFinger(h.finger, s.position);
    held_.push_back(h);
    ++stats_.taps;
}

void Pilot::Lift(size_t heldIndex) {
    engine::Input::ReleaseFinger(held_[heldIndex].finger);
    // Reads the id before the entry is erased. Every lift starts a cooldown, whatever its cause.
    cooldown_.emplace_back(held_[heldIndex].id, clock_ + tuning_.repressDelay);
    held_.erase(held_.begin() + static_cast<std::ptrdiff_t>(heldIndex));
}

void Pilot::ReleaseAll() {
    for (size_t i = held_.size(); i-- > 0;) Lift(i);
}

}  // namespace ProjectNembra
