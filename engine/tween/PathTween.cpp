/*
 * Moves a transform along a Catmull-Rom curve as one kind of tween core. Move wraps the target and
 * waypoints in a PathCore and links it to the target's life; Setup later reads the start point and
 * builds the curve. From then on Render turns progress into a distance, writes the position and
 * reports the marks crossed since the previous distance, while Wrap and ResetKind put that
 * previous distance outside the path so a new pass counts its first mark again. The other static
 * functions find the PathCore again through the reference.
 */
#include "engine/tween/PathTween.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>

#include "engine/platform/Log.h"
#include "engine/scene/Object.h"

namespace engine {

using namespace tween_detail;

namespace {

// Distances beyond both ends of a path. Crossing tests leave out the mark the playhead came from,
// so starting at 0 would never report the start point; starting at minus infinity does.
constexpr double kBeforeStart = -std::numeric_limits<double>::infinity();
constexpr double kAfterEnd = std::numeric_limits<double>::infinity();

bool Finite(Vec3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

class PathCore final : public Core {
public:
    PathCore(Transform& target, std::vector<Vec3> waypoints, PathOptions options)
        : target_(&target), alive_(target.gameObject().Watch()), waypoints_(std::move(waypoints)), options_(options) {
        options_.resolution = std::max(1, options_.resolution);
        for (size_t i = 0; i < waypoints_.size(); ++i)
            if (!Finite(waypoints_[i]))
                Log::Error("PathTween: waypoint ", i + 1, " is not a finite position; using the one before it");
    }

    // The tween reads its start point when it first starts, so a path created paused
    // begins wherever the object stands when it is played.
    void Setup() override {
        // With a dead target built_ stays false, and Render then does nothing.
        if (alive_.expired()) return;
        const Vec3 start = Read();
        std::vector<Vec3> points;
        points.reserve(waypoints_.size() + 1);
        // The start goes in first, so waypoint number i sits at index i and a broken first
        // waypoint has a point to fall back on.
        points.push_back(start);
        // A broken point stands where the one before it is, so the numbering holds.
        for (const Vec3& w : waypoints_) points.push_back(Finite(w) ? w : points.back());
        path_ = CatmullRomPath(std::move(points), options_.closed, options_.resolution);
        marks_.clear();
        for (int i = 0; i < path_.PointCount(); ++i) marks_.push_back(path_.DistanceOfPoint(i));
        built_ = true;
    }

    // Waypoint reports come from Render, so a pass left unrendered would report nothing.
    bool RendersEveryPass() const override { return true; }

    void Render(int pass, double s, Move move) override {
        if (!built_ || alive_.expired()) return;
        const double length = path_.Length();
        // Back and Elastic eases leave [0, 1]; the clamp holds the object on the curve. Progress
        // 1.1 on a length of 10 gives 10, not 11.
        const double distance = std::clamp(static_cast<double>(EasedProgress(pass, s)) * length, 0.0, length);
        Vec3 p = path_.PointAtDistance(static_cast<float>(distance));
        // Each further pass starts where the one before it ended: a path from x = 0 to x = 4 is
        // shifted by 8 in pass 2. A closed path returns to its start, so it gets no shift.
        if (loopType == LoopType::Incremental && pass > 0 && !options_.closed)
            p += (path_.Points().back() - path_.Points().front()) * static_cast<float>(pass);
        Write(p);

        // Stored before any callback runs, so leaving the loop early does not make the same
        // stretch count twice.
        const double from = lastDistance_;
        lastDistance_ = distance;
        if (move != Move::Update) {
            lastIndex_ = IndexAt(distance);
            return;
        }
        // Every mark the playhead crossed, in the order it crossed them.
        std::vector<int> reached;
        // The mark at the old distance is left out and the one at the new distance counts, so no
        // mark is reported twice. With marks 0, 3 and 7, going from 2 to 7 reports 1 and 2; going
        // back from 7 to 3 reports only 1.
        if (distance >= from) {
            for (int i = 0; i < static_cast<int>(marks_.size()); ++i)
                if (marks_[i] > from && marks_[i] <= distance) reached.push_back(i);
        } else {
            for (int i = static_cast<int>(marks_.size()); i-- > 0;)
                if (marks_[i] >= distance && marks_[i] < from) reached.push_back(i);
        }
        if (reached.empty()) return;
        // A callback may kill this tween, so the guard is asked after each one before members are
        // used again.
        Guard guard(*this);
        for (int i : reached) {
            lastIndex_ = i;
            if (!onWaypoint_) continue;
            std::function<void(int)> fn = onWaypoint_;  // the callback may replace itself
            {
                UserCodeScope scope;
                fn(i);
            }
            if (!guard.Ok()) return;
        }
    }

    void Wrap(int /*fromPass*/, int /*toPass*/, bool forward) override {
        // A yo-yo turns round where it is; other loops start their next pass afresh.
        if (loopType == LoopType::Yoyo) return;
        // Otherwise the step from the end back to the beginning would look like backward travel
        // and report the marks in between.
        lastDistance_ = forward ? kBeforeStart : kAfterEnd;
    }

    void ResetKind() override {
        Render(0, 0.0, Move::Silent);
        // Render has just stored distance 0 and its index, so these resets must come after it.
        lastDistance_ = kBeforeStart;
        lastIndex_ = -1;
    }

    void SetWaypointCallback(std::function<void(int)> fn) { onWaypoint_ = std::move(fn); }
    const CatmullRomPath* Curve() const { return built_ ? &path_ : nullptr; }
    int CurrentWaypoint() const { return lastIndex_; }

private:
    Vec3 Read() const { return options_.space == PathSpace::Local ? target_->LocalPosition() : target_->Position(); }
    void Write(Vec3 p) {
        if (alive_.expired()) return;
        if (options_.space == PathSpace::Local) target_->SetLocalPosition(p);
        else target_->SetPosition(p);
    }
    // The last mark at or before a distance.
    int IndexAt(double distance) const {
        int index = -1;
        for (int i = 0; i < static_cast<int>(marks_.size()); ++i)
            if (marks_[i] <= distance) index = i;
        return index;
    }

    // Valid only while alive_ has not expired; check that before each use.
    Transform* target_;
    LifeWatch alive_;
    std::vector<Vec3> waypoints_;
    PathOptions options_;
    CatmullRomPath path_;
    std::vector<double> marks_;  // distance of each waypoint number along the path
    bool built_ = false;
    double lastDistance_ = kBeforeStart;
    int lastIndex_ = -1;
    std::function<void(int)> onWaypoint_;
};

PathCore* PathOf(const std::shared_ptr<Core>& core) {
    if (!core || !IsAlive(*core)) return nullptr;
    return dynamic_cast<PathCore*>(core.get());
}

}  // namespace

TweenRef PathTween::Move(Transform& t, std::vector<Vec3> waypoints, float duration, PathOptions options) {
    auto core = std::make_shared<PathCore>(t, std::move(waypoints), options);
    core->duration = SanitizeSeconds(duration, "duration");
    const LifeWatch alive = t.gameObject().Watch();
    return Access::Adopt(std::move(core)).SetLink(alive);
}

TweenRef PathTween::LocalMove(Transform& t, std::vector<Vec3> waypoints, float duration, PathOptions options) {
    options.space = PathSpace::Local;
    return Move(t, std::move(waypoints), duration, options);
}

TweenRef PathTween::OnWaypointChange(const TweenRef& path, std::function<void(int)> fn) {
    const std::shared_ptr<Core> core = Access::Lock(path);
    if (!core || !IsAlive(*core)) return path;
    if (PathCore* p = PathOf(core)) {
        p->SetWaypointCallback(std::move(fn));
    } else {
        Log::Error("PathTween::OnWaypointChange on a tween that is not a path tween; ignored");
    }
    return path;
}

bool PathTween::IsPath(const TweenRef& tween) { return PathOf(Access::Lock(tween)) != nullptr; }

const CatmullRomPath* PathTween::Curve(const TweenRef& tween) {
    const PathCore* p = PathOf(Access::Lock(tween));
    return p ? p->Curve() : nullptr;
}

int PathTween::CurrentWaypoint(const TweenRef& tween) {
    const PathCore* p = PathOf(Access::Lock(tween));
    return p ? p->CurrentWaypoint() : -1;
}

}  // namespace engine
