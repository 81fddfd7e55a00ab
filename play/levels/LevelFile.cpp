/*
 * Turns a level's JSON into a LevelData that the rest of the game can use without checking it
 * again for the rules enforced here. The work has two passes: the Read functions fetch fields and
 * fill in defaults, then CheckLevel tests the values and how they refer to each other. Both give
 * up at the first bad field, and Read turns that into a logged error carrying the file, the field
 * path and a message. Load adds the file access and the scene name test around Parse and Read,
 * while Validate runs the second pass alone on a level already in memory.
 */
#include "play/levels/LevelFile.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <set>
#include <sstream>

#include <nlohmann/json.hpp>

#include "engine/platform/Log.h"
#include "engine/platform/Paths.h"
#include "engine/resources/JsonFields.h"
#include "engine/resources/JsonInput.h"
#include "play/levels/LevelGeometry.h"

namespace ProjectNembra {

using engine::Vec2;
using nlohmann::json;

namespace {

using engine::JsonFieldError;
using Obj = engine::JsonFields;

// Does not return, so the lines after a failed check may rely on what was checked, such as a route
// being present before it is dereferenced.
[[noreturn]] void Fail(const std::string& field, const std::string& message) { Obj::Fail(field, message); }
std::string Join(const std::string& base, const std::string& key) { return Obj::Join(base, key); }
std::string At(const std::string& base, size_t i) { return Obj::At(base, i); }
std::string Got(const json& j) { return Obj::Got(j); }

// Level numbers stay far inside float range, so geometry on them never overflows; no list
// (of points or of anything else) is longer than LevelFile::kMaxListEntries.
constexpr Obj::Bounds kBounds{1e6, LevelFile::kMaxListEntries};

// Serves both the level's own obstacles and those of traps; the numbers are stored as given, so a
// trap's points stay relative to its pivot. Sizes and outlines are tested later by CheckObstacle.
ObstacleData ReadObstacle(const json& j, const std::string& path) {
    Obj o(j, path, kBounds);
    ObstacleData d;
    d.name = o.Str("name", "");
    // When the shape is left out, the presence of a radius decides: an entry with a center and a
    // radius reads as a circle, one without a radius as a polygon.
    std::string shape = o.Str("shape", o.Has("radius") ? "circle" : "polygon");
    if (shape == "polygon") {
        d.shape = ObstacleData::Shape::Polygon;
        d.points = o.ReqPoints("points");
    } else if (shape == "circle") {
        d.shape = ObstacleData::Shape::Circle;
        d.center = o.ReqPoint("center");
        d.radius = o.ReqNum("radius");
    } else {
        Fail(o.Field("shape"), "expected \"polygon\" or \"circle\", got \"" + shape + "\"");
    }
    // The member's own value is passed as the default, here and in the other readers, so the
    // defaults are kept in LevelData.h alone.
    d.deadly = o.Bool("deadly", d.deadly);
    d.shade = o.Int("shade", d.shade);
    d._tag = o.Str("_tag", d._tag);
    d.MakeSafeStart = o.Bool("MakeSafeStart", d.MakeSafeStart);
    o.Done();
    return d;
}

SatelliteData ReadSatellite(const json& j, const std::string& path) {
    Obj o(j, path, kBounds);
    SatelliteData s;
    s.isMine = o.Bool("isMine", s.isMine);
    // Without this object the route stays empty, which CheckLevel accepts for the player's own
    // satellite and refuses for the others.
    if (const json* r = o.Get("pathOrganizer")) {
        Obj ro(*r, o.Field("pathOrganizer"), kBounds);
        RouteData route;
        route.Name = ro.Str("Name", "");
        ro.List("Movement", true, [&](const json& v, const std::string& p) {
            // An index written as 3.0 is a floating point number to the JSON library and is
            // refused. Whether an index lies on the path is left to CheckLevel, which has the
            // whole player and its waypointCount at hand.
            if (!v.is_number_integer()) Fail(p, "expected a point index, " + Got(v));
            route.Movement.push_back(Obj::ReadInt(v, p));
        });
        ro.Done();
        s.pathOrganizer = std::move(route);
    }
    s.closePath = o.Bool("closePath", s.closePath);
    // Accepts a number or one of two names. Other whole numbers get through here; CheckLevel
    // limits them to 0 to 2 for satellites that follow a route.
    if (const json* t = o.Get("travelMode")) {
        if (t->is_number_integer()) {
            s.travelMode = Obj::ReadInt(*t, o.Field("travelMode"));
        } else if (t->is_string() && *t == "Incremental") {
            s.travelMode = 1;
        } else if (t->is_string() && *t == "YoYo") {
            s.travelMode = 2;
        } else {
            Fail(o.Field("travelMode"), "expected 0, 1 (\"Incremental\") or 2 (\"YoYo\"), " + Got(*t));
        }
    }
    s._AnimationTime = o.Num("_AnimationTime", s._AnimationTime);
    if (const json* e = o.Get("_Animation")) {
        // The type test must come first: asking the library for a string from another type throws
        // its own exception, and the message would lose the field path.
        if (!e->is_string() || !engine::EaseFromName(e->get<std::string>(), s._Animation))
            Fail(o.Field("_Animation"), "expected an ease name such as \"Linear\"");
    }
    s.IsForShortPath = o.Bool("IsForShortPath", s.IsForShortPath);
    s.myLineOffset = o.Num("myLineOffset", s.myLineOffset);
    s.targetLineOffset = o.Num("targetLineOffset", s.targetLineOffset);
    s.difference = o.Num("difference", s.difference);
    o.Done();
    return s;
}

PlayerData ReadPlayer(const json& j, const std::string& path) {
    Obj o(j, path, kBounds);
    PlayerData p;
    p.SpeedMultiply = o.Int("SpeedMultiply", p.SpeedMultiply);
    p.CameraMultiply = o.Num("CameraMultiply", p.CameraMultiply);
    p.CanDetectForward = o.Bool("CanDetectForward", p.CanDetectForward);
    p.OffsetCenter = o.Num("OffsetCenter", p.OffsetCenter);
    p.DetectionRadius = o.Num("DetectionRadius", p.DetectionRadius);
    p.ManuelPercentage = o.Bool("ManuelPercentage", p.ManuelPercentage);
    p.percentageMine = o.Num("percentageMine", p.percentageMine);
    p.percentageVesk = o.Num("percentageVesk", p.percentageVesk);
    p.offset = o.Num("offset", p.offset);
    p.waypointCount = o.Int("waypointCount", p.waypointCount);
    o.List("satellites", true,
           [&](const json& s, const std::string& sp) { p.satellites.push_back(ReadSatellite(s, sp)); });
    o.Done();
    return p;
}

// The born position is handed in because it is where the fairy waits when the file gives no
// position of its own.
FairyData ReadFairy(const json& j, const std::string& path, Vec2 born) {
    Obj o(j, path, kBounds);
    FairyData f;
    f.position = o.Point("position", born);
    o.List(
        "waypoints", true,
        [&](const json& w, const std::string& wp) {
            // The path handed to the callback names the list entry, so an error inside a waypoint
            // points at that entry of the file.
            Obj wo(w, wp, kBounds);
            FairyWaypointData d;
            d.Index = wo.ReqInt("Index");
            d.position = wo.ReqPoint("position");
            d.width = wo.Num("width", d.width);
            d.height = wo.Num("height", d.height);
            d.offsetX = wo.Num("offsetX", d.offsetX);
            d.offsetY = wo.Num("offsetY", d.offsetY);
            d.rotation = wo.Num("rotation", d.rotation);
            // Falls back to the waypoint's own position, so that must be read before this line.
            d.m_TargetPosition = wo.Point("m_TargetPosition", d.position);
            wo.Done();
            // Waypoints are kept in file order at this stage; Read sorts them once the checks are
            // done.
            f.waypoints.push_back(d);
        },
        LevelFile::kMaxFairyWaypoints);
    // Three levels are nested here: the groups, the lines of a group and the fields of a line.
    // Each has its own reader and path, so a bad delay is reported with both of its list indices.
    o.List("Idoms", false, [&](const json& i, const std::string& ip) {
        Obj io(i, ip, kBounds);
        IdomData d;
        d.StopPulling = io.Bool("StopPulling", d.StopPulling);
        io.List("list", false, [&](const json& s, const std::string& spath) {
            Obj so(s, spath, kBounds);
            ScenerioData line;
            line.delay = so.Num("delay", line.delay);
            line.text = so.Str("text", line.text);
            line.textFadeDelay = so.Num("textFadeDelay", line.textFadeDelay);
            so.Done();
            d.list.push_back(std::move(line));
        });
        io.Done();
        f.Idoms.push_back(std::move(d));
    });
    o.Done();
    return f;
}

// Reads the whole root object in one go. The order matters in one place: the born position has to
// be known before the fairy is read. Limits on values are left to CheckLevel, except for the
// general bounds given to each reader.
LevelData ReadLevel(const json& root, const std::string& fileName) {
    Obj o(root, "", kBounds);
    LevelData l;
    l.fileName = fileName;
    // The scene name comes from the file name unless the file states one: Level3.json gives
    // Level3. Load later compares the result with the scene that was asked for.
    l.scene = std::filesystem::path(fileName).stem().string();
    l.scene = o.Str("scene", l.scene);
    l.LevelName = o.Str("LevelName", l.LevelName);
    l.Level = o.Int("Level", l.Level);
    l.LevelId = o.Int("LevelId", l.LevelId);
    l.playerBornPosition = o.ReqPoint("playerBornPosition");
    l.player = ReadPlayer(o.Req("player"), "player");
    {
        // The target zone, the player and the fly-through are fetched with Req, while the death
        // effect, fairy and camera are optional and keep their defaults when absent.
        Obj t(o.Req("targetZone"), "targetZone", kBounds);
        l.targetZone.position = t.ReqPoint("position");
        l.targetZone.radius = t.Num("radius", l.targetZone.radius);
        l.targetZone.DeathEffectEnabled = t.Bool("DeathEffectEnabled", l.targetZone.DeathEffectEnabled);
        t.Done();
    }
    if (const json* d = o.Get("deathEffect")) {
        Obj de(*d, "deathEffect", kBounds);
        l.deathEffect.WantDelay = de.Bool("WantDelay", l.deathEffect.WantDelay);
        l.deathEffect.delay = de.Num("delay", l.deathEffect.delay);
        de.Done();
    }
    o.List("obstacles", false, [&](const json& j, const std::string& p) { l.obstacles.push_back(ReadObstacle(j, p)); });
    // An absent fairy leaves the optional empty, and CheckLevel and LevelCheck then skip all their
    // waypoint tests.
    if (const json* f = o.Get("fairy")) l.fairy = ReadFairy(*f, "fairy", l.playerBornPosition);
    {
        Obj d(o.Req("dollyPath"), "dollyPath", kBounds);
        l.dollyPath.wps = d.ReqPoints("wps");
        l.dollyPath.duration = d.Num("duration", l.dollyPath.duration);
        l.dollyPath.delay = d.Num("delay", l.dollyPath.delay);
        d.Done();
    }
    if (const json* c = o.Get("camera")) {
        Obj co(*c, "camera", kBounds);
        l.camera.orthographicSize = co.Num("orthographicSize", l.camera.orthographicSize);
        co.Done();
    }
    // The order of the file is kept, because the first area is the one in force at the start.
    o.List("confiners", false, [&](const json& j, const std::string& p) {
        Obj co(j, p, kBounds);
        ConfinerData c;
        c.name = co.Str("name", "");
        c.points = co.ReqPoints("points");
        co.Done();
        l.confiners.push_back(std::move(c));
    });
    o.List("ChangeConfiner", false, [&](const json& j, const std::string& p) {
        Obj co(j, p, kBounds);
        ChangeConfinerData c;
        // The two areas are stored by name; CheckLevel resolves the names after all confiners have
        // been read, so the order of the two lists in the file does not matter.
        c.zone = co.ReqPoints("zone");
        c.from = co.Str("from", "");
        c.to = co.Str("to", "");
        co.Done();
        l.ChangeConfiner.push_back(std::move(c));
    });
    o.List("texts", false, [&](const json& j, const std::string& p) {
        Obj to(j, p, kBounds);
        TextData t;
        t.text = to.Str("text", "");
        t.position = to.ReqPoint("position");
        t.size = to.Num("size", t.size);
        t.rotation = to.Num("rotation", t.rotation);
        t.tag = to.Str("tag", t.tag);
        to.Done();
        l.texts.push_back(std::move(t));
    });
    o.List("decorations", false, [&](const json& j, const std::string& p) {
        Obj dob(j, p, kBounds);
        DecorationData d;
        d.sprite = dob.Str("sprite", "");
        d.position = dob.ReqPoint("position");
        d.scale = dob.Num("scale", d.scale);
        d.rotation = dob.Num("rotation", d.rotation);
        d.layer = dob.Str("layer", d.layer);
        d.shade = dob.Int("shade", d.shade);
        dob.Done();
        l.decorations.push_back(std::move(d));
    });
    // The relations between these numbers, such as the smallest and largest gap, are tested in
    // CheckLevel, once defaults have filled what the file left out. Giving just a minGap of 0.5
    // therefore fails against the default maxGap of 0.35.
    o.List("lava", false, [&](const json& j, const std::string& p) {
        Obj lo(j, p, kBounds);
        LavaData d;
        d.position = lo.ReqPoint("position");
        d.direction = lo.Num("direction", d.direction);
        d.StartDelay = lo.Num("StartDelay", d.StartDelay);
        d.WorkTime = lo.Num("WorkTime", d.WorkTime);
        d.WaitTime = lo.Num("WaitTime", d.WaitTime);
        d.minGap = lo.Num("minGap", d.minGap);
        d.maxGap = lo.Num("maxGap", d.maxGap);
        d.speed = lo.Num("speed", d.speed);
        d.lifetime = lo.Num("lifetime", d.lifetime);
        d.scaleMin = lo.Num("scaleMin", d.scaleMin);
        d.scaleMax = lo.Num("scaleMax", d.scaleMax);
        d.spread = lo.Num("spread", d.spread);
        lo.Done();
        l.lava.push_back(d);
    });
    o.List("bombs", false, [&](const json& j, const std::string& p) {
        Obj bo(j, p, kBounds);
        BombData d;
        d.position = bo.ReqPoint("position");
        d.radius = bo.Num("radius", d.radius);
        bo.Done();
        l.bombs.push_back(d);
    });
    o.List("blackHoles", false, [&](const json& j, const std::string& p) {
        Obj bo(j, p, kBounds);
        BlackHoleData d;
        d.position = bo.ReqPoint("position");
        d.pullRadius = bo.Num("pullRadius", d.pullRadius);
        d.PowerMultiply = bo.Num("PowerMultiply", d.PowerMultiply);
        bo.Done();
        l.blackHoles.push_back(d);
    });
    o.List("traps", false, [&](const json& j, const std::string& p) {
        Obj to(j, p, kBounds);
        TrapData d;
        d.position = to.ReqPoint("position");
        d.rotationInStart = to.Bool("rotationInStart", d.rotationInStart);
        d.speed_rotation = to.Num("speed_rotation", d.speed_rotation);
        // Uses the same reader as the static obstacles, with the trap's path in front, so an error
        // names both the trap and its obstacle.
        to.List("obstacles", true,
                [&](const json& oj, const std::string& op) { d.obstacles.push_back(ReadObstacle(oj, op)); });
        to.Done();
        l.traps.push_back(std::move(d));
    });
    o.Done();
    return l;
}

constexpr size_t kMaxPolygonPoints = LevelFile::kMaxListEntries;

// Content checks, in file order, so that the index in a message is the file's.
void CheckPolygon(const std::vector<Vec2>& pts, const std::string& field) {
    // The two size tests run before the outline test, so IsSimplePolygon is handed at least 3
    // points and no more than the limit.
    if (pts.size() < 3) Fail(field, "a polygon needs at least 3 points, got " + std::to_string(pts.size()));
    if (pts.size() > kMaxPolygonPoints)
        Fail(field, "a polygon may have at most " + std::to_string(kMaxPolygonPoints) + " points");
    // Holds the edge that the geometry test reports, for use in the message.
    int bad = -1;
    if (!LevelGeometry::IsSimplePolygon(pts, &bad))
        Fail(field,
             "the outline is not simple (crosses or touches itself, or has no area) at edge " + std::to_string(bad));
}

// Written as a negated comparison so that a NaN fails as well; v <= 0 would let it pass.
void Positive(float v, const std::string& field) {
    if (!(v > 0)) Fail(field, "must be greater than 0");
}
// Zero is allowed, since a delay of 0 means that there is no wait.
void NotNegative(float v, const std::string& field) {
    if (v < 0) Fail(field, "must not be negative");
}

// The shape picks which fields count: points for a polygon, the radius for a circle. The other
// shape's fields are not looked at.
void CheckObstacle(const ObstacleData& o, const std::string& path) {
    if (o.shape == ObstacleData::Shape::Polygon) {
        CheckPolygon(o.points, Join(path, "points"));
    } else {
        Positive(o.radius, Join(path, "radius"));
    }
    // There are four shades, so 3 is the last valid one.
    if (o.shade < 0 || o.shade > 3) Fail(Join(path, "shade"), "must be 0 to 3");
}

// Tests a complete level and leaves it unchanged. The first broken rule ends the pass, so a level
// with several faults shows them one at a time.
void CheckLevel(const LevelData& l) {
    for (size_t i = 0; i < l.obstacles.size(); ++i) CheckObstacle(l.obstacles[i], At("obstacles", i));

    const PlayerData& p = l.player;
    Positive(p.offset, "player.offset");
    // The count is bounded before the satellites are checked, because their route indices are
    // measured against it.
    if (p.waypointCount < 3) Fail("player.waypointCount", "must be at least 3");
    if (p.waypointCount > LevelFile::kMaxWaypointCount)
        Fail("player.waypointCount", "must be at most " + std::to_string(LevelFile::kMaxWaypointCount));
    if (p.satellites.empty()) Fail("player.satellites", "a player needs at least one satellite");
    int mine = 0;
    for (size_t i = 0; i < p.satellites.size(); ++i) {
        const SatelliteData& s = p.satellites[i];
        const std::string sp = At("player.satellites", i);
        if (s.isMine) {
            // The player's own satellite is counted and then skipped: it needs no route, so the
            // tests of route, time and travel mode do not apply to it.
            ++mine;
            continue;
        }
        // Has to come before the next test, which dereferences the optional.
        if (!s.pathOrganizer) Fail(Join(sp, "pathOrganizer"), "a satellite that is not the own one needs a route");
        if (s.pathOrganizer->Movement.empty())
            Fail(Join(sp, "pathOrganizer.Movement"), "a route needs at least one point");
        for (size_t k = 0; k < s.pathOrganizer->Movement.size(); ++k) {
            const int m = s.pathOrganizer->Movement[k];
            // With the default count of 24 the valid indices are 0 to 23. A point may appear in a
            // route more than once.
            if (m < 0 || m >= p.waypointCount)
                Fail(At(Join(sp, "pathOrganizer.Movement"), k),
                     "point index must be 0 to " + std::to_string(p.waypointCount - 1));
        }
        // The walker divides by it every frame.
        Positive(s._AnimationTime, Join(sp, "_AnimationTime"));
        if (s.travelMode < 0 || s.travelMode > 2) Fail(Join(sp, "travelMode"), "must be 0, 1 or 2");
    }
    // Both none and two are errors, which can be told just after the whole list has been counted.
    if (mine != 1)
        Fail("player.satellites",
             "exactly one satellite must be the player's own (isMine), found " + std::to_string(mine));

    Positive(l.targetZone.radius, "targetZone.radius");
    NotNegative(l.deathEffect.delay, "deathEffect.delay");

    if (l.fairy) {
        const auto& w = l.fairy->waypoints;
        if (w.empty()) Fail("fairy.waypoints", "a fairy needs at least one waypoint");
        if (w.size() > LevelFile::kMaxFairyWaypoints)
            Fail("fairy.waypoints",
                 "a fairy may have at most " + std::to_string(LevelFile::kMaxFairyWaypoints) + " waypoints");
        // One slot more than there are waypoints, so a number from 1 to N can be used directly as
        // the index; slot 0 stays unused.
        std::vector<int> seen(w.size() + 1, -1);
        for (size_t i = 0; i < w.size(); ++i) {
            const std::string wp = At("fairy.waypoints", i);
            // Must precede the lookup below, which uses the number as an index. N entries that all
            // lie in 1 to N without a repeat leave no gap, so the two tests together prove the
            // numbering: 1, 2, 4 fails here, and 1, 3, 3 fails as used twice.
            if (w[i].Index < 1 || w[i].Index > static_cast<int>(w.size()))
                Fail(Join(wp, "Index"), "waypoints are numbered 1 to " + std::to_string(w.size()) +
                                            " without gaps, got " + std::to_string(w[i].Index));
            if (seen[w[i].Index] >= 0)
                Fail(Join(wp, "Index"), "number " + std::to_string(w[i].Index) + " is used twice");
            // Marks the number as taken; any value of 0 or more means taken, so the entry's own
            // position in the list serves.
            seen[w[i].Index] = static_cast<int>(i);
            Positive(w[i].width, Join(wp, "width"));
            Positive(w[i].height, Join(wp, "height"));
        }
        // Empty groups and an empty list of groups are accepted; just the times of the lines
        // present are tested.
        for (size_t i = 0; i < l.fairy->Idoms.size(); ++i)
            for (size_t k = 0; k < l.fairy->Idoms[i].list.size(); ++k) {
                const std::string lp = At(Join(At("fairy.Idoms", i), "list"), k);
                NotNegative(l.fairy->Idoms[i].list[k].delay, Join(lp, "delay"));
                NotNegative(l.fairy->Idoms[i].list[k].textFadeDelay, Join(lp, "textFadeDelay"));
            }
    }

    // The path may consist of a single point and its duration may be 0, but it cannot be empty.
    if (l.dollyPath.wps.empty()) Fail("dollyPath.wps", "the fly-through needs at least one waypoint");
    NotNegative(l.dollyPath.duration, "dollyPath.duration");
    NotNegative(l.dollyPath.delay, "dollyPath.delay");
    Positive(l.camera.orthographicSize, "camera.orthographicSize");
    if (l.camera.orthographicSize > LevelFile::kMaxOrthographicSize)
        Fail("camera.orthographicSize",
             "must be at most " + std::to_string(static_cast<int>(LevelFile::kMaxOrthographicSize)));

    for (size_t i = 0; i < l.confiners.size(); ++i) {
        // Every area must be a simple polygon, whether or not a change zone refers to it.
        CheckPolygon(l.confiners[i].points, Join(At("confiners", i), "points"));
        // Each name is compared with the earlier ones, so the message points at the second use.
        // Unnamed areas may repeat, but a shared name would make FindConfiner return the first
        // area for both.
        for (size_t k = 0; k < i; ++k)
            if (!l.confiners[i].name.empty() && l.confiners[k].name == l.confiners[i].name)
                Fail(Join(At("confiners", i), "name"), "\"" + l.confiners[i].name + "\" is used twice");
    }
    for (size_t i = 0; i < l.ChangeConfiner.size(); ++i) {
        const ChangeConfinerData& c = l.ChangeConfiner[i];
        const std::string cp = At("ChangeConfiner", i);
        CheckPolygon(c.zone, Join(cp, "zone"));
        // Both names must resolve here, so that a zone cannot send the camera to an area that does
        // not exist.
        if (!l.FindConfiner(c.from)) Fail(Join(cp, "from"), "no confiner named \"" + c.from + "\"");
        if (!l.FindConfiner(c.to)) Fail(Join(cp, "to"), "no confiner named \"" + c.to + "\"");
    }
    for (size_t i = 0; i < l.decorations.size(); ++i) {
        const DecorationData& d = l.decorations[i];
        // The layer is kept as text, so a misspelt name is caught here rather than where the
        // decoration is placed.
        if (d.layer != "back" && d.layer != "middle" && d.layer != "front")
            Fail(Join(At("decorations", i), "layer"), "expected \"back\", \"middle\" or \"front\"");
        if (d.shade < 0 || d.shade > 3) Fail(Join(At("decorations", i), "shade"), "must be 0 to 3");
    }
    for (size_t i = 0; i < l.lava.size(); ++i) {
        const LavaData& d = l.lava[i];
        const std::string lp = At("lava", i);
        NotNegative(d.StartDelay, Join(lp, "StartDelay"));
        // The start may be immediate, but both halves of the work and pause cycle must last longer
        // than 0.
        Positive(d.WorkTime, Join(lp, "WorkTime"));
        Positive(d.WaitTime, Join(lp, "WaitTime"));
        NotNegative(d.minGap, Join(lp, "minGap"));
        // Equal limits are allowed and give a fixed gap; the same holds for the scale.
        if (d.maxGap < d.minGap) Fail(Join(lp, "maxGap"), "must not be below minGap");
        Positive(d.lifetime, Join(lp, "lifetime"));
        if (d.scaleMax < d.scaleMin) Fail(Join(lp, "scaleMax"), "must not be below scaleMin");
    }
    // A reach of 0 is refused for bombs and for black holes alike.
    for (size_t i = 0; i < l.bombs.size(); ++i) Positive(l.bombs[i].radius, Join(At("bombs", i), "radius"));
    for (size_t i = 0; i < l.blackHoles.size(); ++i)
        Positive(l.blackHoles[i].pullRadius, Join(At("blackHoles", i), "pullRadius"));
    for (size_t i = 0; i < l.traps.size(); ++i) {
        const std::string tp = At("traps", i);
        // Comes after the traps' fields are read, so it also catches a list that is present but
        // empty.
        if (l.traps[i].obstacles.empty()) Fail(Join(tp, "obstacles"), "a trap needs at least one obstacle");
        for (size_t k = 0; k < l.traps[i].obstacles.size(); ++k)
            CheckObstacle(l.traps[i].obstacles[k], At(Join(tp, "obstacles"), k));
    }
}

// Parse, Read and Load end here on failure, so each error is logged as it arises and the result
// comes back with an error and no level. The text is logged before the error is moved into the
// result.
LevelFile::Result Failed(LevelFileError e) {
    engine::Log::Error(e.What());
    LevelFile::Result r;
    r.error = std::move(e);
    return r;
}

}  // namespace

// Joins the parts into one line, such as "Level3.json: targetZone.radius: must be greater than 0".
// Errors about the file as a whole have no field and skip that part.
std::string LevelFileError::What() const {
    std::ostringstream out;
    out << file << ": ";
    if (!field.empty()) out << field << ": ";
    out << message;
    return out.str();
}

// Takes the text from memory; the file name is used for messages and as the source of the default
// scene name, and no file is opened.
LevelFile::Result LevelFile::Parse(const std::string& text, const std::string& fileName) {
    std::string why;
    std::optional<json> parsed = engine::JsonInput::Parse(text, &why);
    if (!parsed) return Failed({fileName, "", why});
    return Read(*parsed, fileName);
}

LevelFile::Result LevelFile::Read(const json& root, const std::string& fileName) {
    LevelData level;
    try {
        level = ReadLevel(root, fileName);
        // The check runs before the sort below, so that an index in a message matches the order in
        // the file.
        CheckLevel(level);
    } catch (const JsonFieldError& e) {
        // Errors about a field keep their path; the general handler below takes what else may be
        // thrown, with just a message.
        return Failed({fileName, e.field, e.message});
    } catch (const std::exception& e) {
        return Failed({fileName, "", e.what()});
    }
    if (level.fairy) {
        // LevelCheck and other users walk the list from front to back, so it is put in order of
        // Index here. The numbers are unique by now, so the order of equal entries does not come
        // up.
        std::sort(level.fairy->waypoints.begin(), level.fairy->waypoints.end(),
                  [](const FairyWaypointData& a, const FairyWaypointData& b) { return a.Index < b.Index; });
    }
    Result r;
    r.level = std::move(level);
    return r;
}

// Level3 becomes levels/Level3.json below the content folder. The name is put in as it stands, and
// the file need not exist.
std::filesystem::path LevelFile::PathOf(const std::string& sceneName) {
    return engine::Paths::ContentPath() / "levels" / (sceneName + ".json");
}

// Reads one scene's file from the content folder. Failures while reading the text report the full
// path, to show where it was looked for; later ones use the bare file name.
LevelFile::Result LevelFile::Load(const std::string& sceneName) {
    const std::filesystem::path file = PathOf(sceneName);
    const std::string name = file.filename().string();
    std::string text, why;
    if (!engine::JsonInput::ReadText(file, text, &why))
        return Failed({file.string(), "", why == engine::JsonInput::kCannotOpen ? "cannot open the level file" : why});
    Result r = Parse(text, name);
    // Catches a file that was copied under a new name while its scene field still holds the old
    // one. A file without that field passes, because its scene name was taken from the file name.
    // A failed parse has no level and goes straight back with its own error.
    if (r.level && r.level->scene != sceneName)
        return Failed({name, "scene", "names \"" + r.level->scene + "\", expected \"" + sceneName + "\""});
    return r;
}

// Checks a level as it stands, for one that was built or changed in memory. It returns the first
// error instead of logging it, gives nothing when all rules hold, and does not sort the waypoints.
std::optional<LevelFileError> LevelFile::Validate(const LevelData& level) {
    try {
        CheckLevel(level);
    } catch (const JsonFieldError& e) {
        return LevelFileError{level.fileName, e.field, e.message};
    }
    return std::nullopt;
}

// The short orbit has the radius offset and the long one lies 1.5 units farther out. With an
// offset of 3 the result is 3, or 4.5 as soon as one satellite uses the long path; the player's
// own satellite is left out.
float PlayerData::OuterOrbitRadius() const {
    float r = offset;
    for (const SatelliteData& s : satellites)
        if (!s.isMine && !s.IsForShortPath) r = std::max(r, offset + 1.5f);
    return r;
}

// Returns the first area with that name, or null when there is none. The pointer leads into the
// level's own list, so it is valid just as long as the level lives and the list is not changed.
const ConfinerData* LevelData::FindConfiner(const std::string& name) const {
    for (const ConfinerData& c : confiners)
        if (c.name == name) return &c;
    return nullptr;
}

}  // namespace ProjectNembra
