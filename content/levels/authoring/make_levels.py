#!/usr/bin/env python3
"""Writes content/levels/Level1.json ... Level13.json.

Each level is a tube: a centre line with a half-width at every corner, walled on both
sides by chunks of wall (one polygon per chunk, so the shades can vary), capped at both
ends. Features are placed by distance along the centre line: pillars, spikes from a wall,
narrowings, islands, hazards. The fairy's waypoints sit on the centre line (or at a given
side offset) with their gate across the tube.

Run from anywhere: python3 content/levels/authoring/make_levels.py
"""
import json
import math
import os
import random

HERE = os.path.dirname(os.path.abspath(__file__))
OUT = os.path.dirname(HERE)
WALL = 5.0  # wall thickness


def add(a, b):
    return (a[0] + b[0], a[1] + b[1])


def sub(a, b):
    return (a[0] - b[0], a[1] - b[1])


def mul(a, s):
    return (a[0] * s, a[1] * s)


def length(a):
    return math.hypot(a[0], a[1])


def unit(a):
    l = length(a)
    return (a[0] / l, a[1] / l)


def left(d):
    return (-d[1], d[0])


def r2(p):
    return [round(p[0], 2), round(p[1], 2)]


def seg_dist(p, a, b):
    ab = sub(b, a)
    l2 = ab[0] * ab[0] + ab[1] * ab[1]
    t = 0.0 if l2 == 0 else max(0.0, min(1.0, ((p[0] - a[0]) * ab[0] + (p[1] - a[1]) * ab[1]) / l2))
    return length(sub(p, add(a, mul(ab, t))))


def inside(poly, p):
    c = False
    j = len(poly) - 1
    for i in range(len(poly)):
        a, b = poly[i], poly[j]
        if (a[1] > p[1]) != (b[1] > p[1]) and p[0] < (b[0] - a[0]) * (p[1] - a[1]) / (b[1] - a[1]) + a[0]:
            c = not c
        j = i
    return c


def obstacle_dist(o, p):
    if "radius" in o:
        return max(0.0, length(sub(p, o["center"])) - o["radius"])
    pts = o["points"]
    if inside(pts, p):
        return 0.0
    return min(seg_dist(p, pts[i], pts[(i + 1) % len(pts)]) for i in range(len(pts)))


def pull_factor(count, pulling):
    """The pull rule's force factor for `pulling` of `count` satellites."""
    if count <= 0 or pulling <= 0 or pulling > count:
        return 0
    if count == 1:
        return 1
    if 2 * pulling <= count:
        return 0
    return count - 1 if pulling == count else 2 * pulling - count


def top_speed(count, speed_multiply):
    """The fastest the centre flies (units per second) with `count` satellites spread round
    their orbit: the best group's force over the body's drag (mass count + 0.5, drag 0.75
    of the mass), with a quarter more for satellites that swing out of the even spread."""
    mass = count + 0.5
    best = 0.0
    for p in range(1, count + 1):
        spread = 1.0 if count == 1 else abs(math.sin(p * math.pi / count) / math.sin(math.pi / count))
        best = max(best, speed_multiply * pull_factor(count, p) * spread / (0.75 * mass * mass))
    return best * 1.3


# The level attempt goes live 3.5 s after Play; the fairy starts when the fly-through
# (its duration + its 0.5 s delay + 0.5 s) has run from 5 s, and makes its first move its
# first lines' delays + 4 s later.
LIVE_AT = 3.5
FLY_DELAY = 0.5


def first_move_at(fly_duration, first_lines):
    return 5.0 + fly_duration + FLY_DELAY + 0.5 + sum(first_lines) + 4.0


class Tube:
    def __init__(self, pts, widths):
        assert len(pts) == len(widths) and len(pts) >= 2
        self.c = pts
        self.w = widths
        self.seg = []
        self.s = [0.0]
        for i in range(len(pts) - 1):
            d = sub(pts[i + 1], pts[i])
            self.seg.append(unit(d))
            self.s.append(self.s[-1] + length(d))
        self.length = self.s[-1]

    def miter(self, i):
        """Unit-free miter vector at corner i: offset by w along it keeps distance w."""
        if i == 0:
            return left(self.seg[0])
        if i == len(self.c) - 1:
            return left(self.seg[-1])
        n0, n1 = left(self.seg[i - 1]), left(self.seg[i])
        m = unit(add(n0, n1))
        cos_half = m[0] * n0[0] + m[1] * n0[1]
        return mul(m, 1.0 / cos_half)

    def side(self, i, side, extra=0.0):
        return add(self.c[i], mul(self.miter(i), side * (self.w[i] + extra)))

    def at(self, s):
        """Position, direction, left normal and half-width at distance s."""
        s = max(0.0, min(self.length, s))
        for i in range(len(self.seg)):
            if s <= self.s[i + 1] or i == len(self.seg) - 1:
                t = (s - self.s[i]) / max(1e-9, self.s[i + 1] - self.s[i])
                p = add(self.c[i], mul(sub(self.c[i + 1], self.c[i]), t))
                w = self.w[i] + (self.w[i + 1] - self.w[i]) * t
                return p, self.seg[i], left(self.seg[i]), w
        raise AssertionError

    def wall_point(self, s, side, inset=0.0):
        """The wall's inner face at s (straight between corners)."""
        s = max(0.0, min(self.length, s))
        for i in range(len(self.seg)):
            if s <= self.s[i + 1] or i == len(self.seg) - 1:
                t = (s - self.s[i]) / max(1e-9, self.s[i + 1] - self.s[i])
                a, b = self.side(i, side), self.side(i + 1, side)
                p = add(a, mul(sub(b, a), t))
                n = left(self.seg[i])
                return add(p, mul(n, -side * inset))
        raise AssertionError

    def outline(self):
        """The whole tube with its walls, as one simple polygon (the camera's confiner)."""
        n = len(self.c)
        back = mul(self.seg[0], -WALL)
        fwd = mul(self.seg[-1], WALL)
        pts = [add(self.side(0, 1, WALL), back)]
        pts += [self.side(i, 1, WALL) for i in range(n)]
        pts[-1] = add(pts[-1], fwd)
        right = [self.side(i, -1, WALL) for i in range(n)]
        right[0] = add(right[0], back)
        right[-1] = add(right[-1], fwd)
        pts += list(reversed(right))
        return pts


def squeeze(points, k):
    """The centre line shrunk by k toward its first point (which stays where it is)."""
    first = points[0]
    return [add(first, mul(sub(p, first), k)) for p in points]


class Level:
    """Features are placed at design distances s along the tube; a level squeezed by k
    (see squeeze) puts them at k * s, keeping their own sizes."""

    def __init__(self, number, name, tube, seed, k=1.0):
        self.k = k
        self.n = number
        self.name = name
        self.t = tube
        self.rng = random.Random(seed)
        self.obstacles = []
        self.waypoints = []
        self.idoms = []
        self.texts = []
        self.decorations = []
        self.bombs = []
        self.black_holes = []
        self.traps = []
        self.lava = []
        self.satellites = []
        self.player = {}
        self.pending = []
        self.deadly_ranges = []  # (s0, s1, side) deadly wall stretches
        self.change_confiner = None
        self.born_s = 10.0
        self.target_s = tube.length - 9.0

    # ---- walls -------------------------------------------------------------
    def build_walls(self, chunk=22.0):
        t = self.t
        shades = [0, 1, 0, 2, 1, 0]
        k = 0
        for side in (1, -1):
            for i in range(len(t.c) - 1):
                seg_len = t.s[i + 1] - t.s[i]
                pieces = max(1, int(math.ceil(seg_len / chunk)))
                a_in, b_in = t.side(i, side), t.side(i + 1, side)
                a_out, b_out = t.side(i, side, WALL), t.side(i + 1, side, WALL)
                for p in range(pieces):
                    u0, u1 = p / pieces, (p + 1) / pieces
                    s_mid = t.s[i] + seg_len * (u0 + u1) / 2
                    pin0 = add(a_in, mul(sub(b_in, a_in), u0))
                    pin1 = add(a_in, mul(sub(b_in, a_in), u1))
                    pout0 = add(a_out, mul(sub(b_out, a_out), u0))
                    pout1 = add(a_out, mul(sub(b_out, a_out), u1))
                    deadly = any(s0 * self.k <= s_mid <= s1 * self.k and (sd == 0 or sd == side) for s0, s1, sd in self.deadly_ranges)
                    self.obstacles.append({
                        "name": "wall",
                        "points": [r2(pin0), r2(pin1), r2(pout1), r2(pout0)],
                        "shade": shades[k % len(shades)],
                        **({"deadly": True} if deadly else {}),
                    })
                    k += 1
        # Caps at both ends.
        for end in (0, len(t.c) - 1):
            d = t.seg[0] if end == 0 else t.seg[-1]
            out = mul(d, -WALL if end == 0 else WALL)
            a, b = t.side(end, 1, WALL), t.side(end, -1, WALL)
            self.obstacles.append({"name": "cap", "points": [r2(a), r2(b), r2(add(b, out)), r2(add(a, out))], "shade": 0})
        self.place_waypoints()

    # ---- features ----------------------------------------------------------
    def pillar(self, s, lat, r, shade=2, deadly=False):
        s = self.k * s
        p, d, n, w = self.t.at(s)
        self.obstacles.append({"name": "pillar", "shape": "circle", "center": r2(add(p, mul(n, lat))), "radius": r,
                               "shade": shade, **({"deadly": True} if deadly else {})})

    def spike(self, s, side, depth, base, shade=3, deadly=False):
        """A triangle from the wall at s, pointing across the tube."""
        s = self.k * s
        p, d, n, w = self.t.at(s)
        a = self.t.wall_point(s - base / 2, side, -1.0)
        b = self.t.wall_point(s + base / 2, side, -1.0)
        tip = add(p, mul(n, side * (w - depth)))
        pts = [a, b, tip] if side < 0 else [b, a, tip]
        self.obstacles.append({"name": "spike", "points": [r2(q) for q in pts], "shade": shade,
                               **({"deadly": True} if deadly else {})})

    def block(self, s, side, depth, length, shade=1, deadly=False, chamfer=2.0):
        """A trapezoid from the wall at s reaching depth into the tube."""
        self._block(self.k * s, side, depth, length, shade, deadly, chamfer)

    def _block(self, s, side, depth, length, shade=1, deadly=False, chamfer=2.0):
        p, d, n, w = self.t.at(s)
        a = self.t.wall_point(s - length / 2, side, -1.0)
        b = self.t.wall_point(s + length / 2, side, -1.0)
        inner = side * (w - depth)
        c = add(self.t.at(s + length / 2 - chamfer)[0], mul(n, inner))
        e = add(self.t.at(s - length / 2 + chamfer)[0], mul(n, inner))
        pts = [a, b, c, e] if side < 0 else [e, c, b, a]
        self.obstacles.append({"name": "block", "points": [r2(q) for q in pts], "shade": shade,
                               **({"deadly": True} if deadly else {})})

    def gap(self, s, half, length, lat=0.0, shade=1, deadly=False):
        """A narrowing: blocks from both walls leave a gap of 2*half around lat."""
        s = self.k * s
        p, d, n, w = self.t.at(s)
        self._block(s, 1, w - (lat + half), length, shade, deadly)
        self._block(s, -1, w + (lat - half), length, shade, deadly)

    def island(self, s, length, half, lat=0.0, shade=2, deadly=False, sides=8):
        s = self.k * s
        p, d, n, w = self.t.at(s)
        c = add(p, mul(n, lat))
        pts = []
        for k in range(sides):
            a = 2 * math.pi * k / sides + math.pi / sides
            pts.append(add(c, add(mul(d, math.cos(a) * length / 2), mul(n, math.sin(a) * half))))
        self.obstacles.append({"name": "island", "points": [r2(q) for q in pts], "shade": shade,
                               **({"deadly": True} if deadly else {})})

    def room(self, pos):
        blockers = list(self.obstacles)
        for tr in self.traps:
            reach = max(length(q) for o in tr["obstacles"] for q in o["points"])
            blockers.append({"center": tr["position"], "radius": reach})
        return min(obstacle_dist(o, pos) for o in blockers)

    def waypoint(self, s, lat=None):
        """A gate across the tube at s. Without lat, the waypoint sits where the room is
        widest across the tube (near the middle when several places are as good)."""
        s = self.k * s
        self.pending.append((s, lat))

    def speed_multiply(self):
        return self.player.get("SpeedMultiply", 15)

    def fly_duration(self):
        return round(min(5.0, max(2.5, self.target_s / 60.0)), 2)

    def first_gate_s(self):
        """The nearest the first gate may be: the centre flying flat out from the moment the
        attempt is live must not get there before the fairy's first move (its box reaches
        1 unit back; 2 more for luck)."""
        lines = [line["delay"] for line in self.idoms[0]["list"]] if self.idoms else []
        wait = first_move_at(self.fly_duration(), lines) - LIVE_AT
        return self.born_s + top_speed(len(self.satellites), self.speed_multiply()) * wait + 3.0

    def place_waypoints(self):
        first = self.first_gate_s()
        gates = sorted(self.pending)
        assert gates and gates[0][0] >= first, \
            "level %d: the first gate at %.1f is within reach before the fairy moves (%.1f)" % (
                self.n, gates[0][0] if gates else -1, first)
        # Nor may the centre get to a gate before the fairy has moved on to it: after gate i
        # the fairy speaks group i (its delays + 4 s) or waits 3 s. A gate that comes too
        # soon is left out. The last gate is the target zone's: the last scoring leg ends
        # there (just before its ring, so that the gate comes first on the way).
        top = top_speed(len(self.satellites), self.speed_multiply())
        last = (self.target_s - 2.6, 0.0)
        kept = [gates[0]]
        for s, lat in [g for g in gates[1:] if g[0] < last[0]] + [last]:
            i = len(kept)
            wait = sum(line["delay"] for line in self.idoms[i]["list"]) + 4.0 if i < len(self.idoms) else 3.0
            if s - kept[-1][0] >= top * wait + 3.0:
                kept.append((s, lat))
            elif (s, lat) == last:
                kept[-1] = last  # the target zone's gate takes the place of the one before it
        assert len(kept) >= 2, "level %d: one gate only" % self.n
        for s, lat in kept:
            self._place(s, lat)

    def _place(self, s, lat):
        p, d, n, w = self.t.at(s)
        if lat is None:
            best = None
            k = -w
            while k <= w:
                # Enough room is enough: then the gate keeps to the middle of the way.
                r = min(self.room(add(p, mul(n, k))), 6.5)
                key = (round(r * 4), -abs(k))
                if best is None or key > best[0]:
                    best = (key, k)
                k += 0.25
            lat = best[1]
        pos = add(p, mul(n, lat))
        self.waypoints.append({
            "Index": len(self.waypoints) + 1,
            "position": r2(pos),
            "width": 1.2,
            "height": round(2 * w, 2),
            "rotation": round(math.degrees(math.atan2(d[1], d[0])), 2),
            # The box is centred on the centre line, across the whole tube.
            **({"offsetY": round(-lat, 2)} if abs(lat) > 0.01 else {}),
            "m_TargetPosition": r2(add(pos, mul(n, 3.0 if lat <= 0 else -3.0))),
        })

    def say(self, *lines, stop=True):
        self.idoms.append({"StopPulling": stop,
                           "list": [{"delay": 0.5 if i == 0 else 2.2, "text": t, "textFadeDelay": 0.5}
                                    for i, t in enumerate(lines)]})

    def text(self, s, lat, text, size=1.2):
        s = self.k * s
        p, d, n, w = self.t.at(s)
        self.texts.append({"text": text, "position": r2(add(p, mul(n, lat))), "size": size})

    def bomb(self, s, lat, radius=10):
        s = self.k * s
        p, d, n, w = self.t.at(s)
        self.bombs.append({"position": r2(add(p, mul(n, lat))), **({"radius": radius} if radius != 10 else {})})

    def black_hole(self, s, lat, pull=10, power=10):
        s = self.k * s
        p, d, n, w = self.t.at(s)
        e = {"position": r2(add(p, mul(n, lat)))}
        if pull != 10:
            e["pullRadius"] = pull
        if power != 10:
            e["PowerMultiply"] = power
        self.black_holes.append(e)

    def trap(self, s, lat, arm, thick=1.2, arms=2, speed=-1.5, deadly=True):
        s = self.k * s
        p, d, n, w = self.t.at(s)
        obs = []
        for k in range(arms):
            a = math.pi * k / arms
            u = (math.cos(a), math.sin(a))
            v = left(u)
            pts = [add(mul(u, -arm), mul(v, -thick / 2)), add(mul(u, arm), mul(v, -thick / 2)),
                   add(mul(u, arm), mul(v, thick / 2)), add(mul(u, -arm), mul(v, thick / 2))]
            obs.append({"name": "trap arm", "points": [r2(q) for q in pts], "shade": 3,
                        **({"deadly": True} if deadly else {})})
        self.traps.append({"position": r2(add(p, mul(n, lat))), "rotationInStart": True,
                           "speed_rotation": speed, "obstacles": obs})

    def lava_spout(self, s, side, start=0.0, work=3.0, wait=4.0):
        """A spout in the wall at s throwing lava across the tube."""
        s = self.k * s
        p, d, n, w = self.t.at(s)
        pos = self.t.wall_point(s, side, -0.5)
        direction = math.degrees(math.atan2(-side * n[1], -side * n[0]))
        self.lava.append({"position": r2(pos), "direction": round(direction, 2), "StartDelay": start,
                          "WorkTime": work, "WaitTime": wait, "speed": 2.0, "lifetime": 1.0, "spread": 1.0})

    def decorate(self, count):
        for _ in range(count):
            s = self.rng.uniform(0, self.t.length)
            p, d, n, w = self.t.at(s)
            lat = self.rng.uniform(-w + 1, w - 1)
            self.decorations.append({"sprite": self.rng.choice(["dot", "ring", "spark"]),
                                     "position": r2(add(p, mul(n, lat))),
                                     "scale": round(self.rng.uniform(0.4, 1.4), 2),
                                     "rotation": round(self.rng.uniform(0, 360), 1),
                                     "layer": self.rng.choice(["back", "back", "middle"]),
                                     "shade": self.rng.choice([2, 3])})

    # ---- satellites --------------------------------------------------------
    def orbit(self, count, time, yoyo_every=0, long_path=()):
        """count satellites: the own one and count - 1 with routes spread round the circle;
        those numbered in long_path (1..count-1) fly the outer orbit."""
        sats = [{"isMine": True}]
        for k in range(1, count):
            # The own satellite rests at a quarter turn (90 degrees); the others start spread
            # evenly from there.
            start = (6 + (24 * k) // count) % 24
            if yoyo_every and k % yoyo_every == 0:
                span = [(start + j) % 24 for j in range(-3, 4)]
                sats.append({"pathOrganizer": {"Name": "swing %d" % k, "Movement": span},
                             "travelMode": "YoYo", "_AnimationTime": round(time * 0.5, 2)})
            else:
                ring = [(start + 2 * j) % 24 for j in range(12)]
                sats.append({"pathOrganizer": {"Name": "ring %d" % k, "Movement": ring},
                             "closePath": True, "travelMode": "Incremental", "_AnimationTime": time})
            if k in long_path:
                sats[-1]["IsForShortPath"] = False
        self.satellites = sats

    # ---- output ------------------------------------------------------------
    def write(self):
        t = self.t
        born = t.at(self.born_s)[0]
        target = t.at(self.target_s)[0]
        # The fly-through runs from the target back to the start along the centre line.
        wps = [r2(target)]
        for i in range(len(t.c) - 2, 0, -1):
            if t.s[i] < self.target_s:
                wps.append(r2(t.c[i]))
        wps.append(r2(born))
        fly = self.fly_duration()
        data = {
            "scene": "Level%d" % self.n,
            "LevelName": self.name,
            "Level": self.n,
            "camera": {"orthographicSize": 20},
            "playerBornPosition": r2(born),
            "player": {**self.player, "satellites": self.satellites},
            "targetZone": {"position": r2(target), "radius": 2.2},
            "fairy": {"position": r2(add(born, (0, 5))), "waypoints": self.waypoints, "Idoms": self.idoms},
            "dollyPath": {"wps": wps, "duration": fly, "delay": FLY_DELAY},
            # The camera area: the box round the level. The view (22.5 x 40) fits it
            # everywhere, so it holds the view on the level without pushing it off the
            # player in the bends.
            "confiners": [{"name": "level", "points": box_points(t.outline())}],
            "obstacles": self.obstacles,
        }
        if self.change_confiner:
            data["confiners"] += self.change_confiner["confiners"]
            data["ChangeConfiner"] = self.change_confiner["switches"]
        for key, val in (("texts", self.texts), ("decorations", self.decorations), ("bombs", self.bombs),
                         ("blackHoles", self.black_holes), ("traps", self.traps), ("lava", self.lava)):
            if val:
                data[key] = val
        with open(os.path.join(OUT, "Level%d.json" % self.n), "w") as f:
            f.write(dumps(data))
            f.write("\n")


def box_points(points, margin=0.0):
    x0, x1 = min(q[0] for q in points) - margin, max(q[0] for q in points) + margin
    y0, y1 = min(q[1] for q in points) - margin, max(q[1] for q in points) + margin
    return [r2(q) for q in ((x0, y0), (x1, y0), (x1, y1), (x0, y1))]


def dumps(data):
    """JSON with one obstacle, waypoint or point list per line: readable and diffable."""
    def enc(v, ind):
        pad = "  " * ind
        if isinstance(v, dict):
            if all(not isinstance(x, (dict, list)) or (isinstance(x, list) and all(not isinstance(y, (dict, list)) or
                   (isinstance(y, list) and all(not isinstance(z, (dict, list)) for z in y)) for y in x))
                   for x in v.values()) and len(json.dumps(v)) < 400:
                return json.dumps(v)
            items = [pad + "  " + json.dumps(k) + ": " + enc(x, ind + 1) for k, x in v.items()]
            return "{\n" + ",\n".join(items) + "\n" + pad + "}"
        if isinstance(v, list):
            if all(not isinstance(x, (dict, list)) for x in v) or \
                    (all(isinstance(x, list) for x in v) and len(json.dumps(v)) < 2000):
                return json.dumps(v)
            return "[\n" + ",\n".join(pad + "  " + enc(x, ind + 1) for x in v) + "\n" + pad + "]"
        return json.dumps(v)
    return enc(data, 0)


# ---------------------------------------------------------------------------
# The thirteen levels. Up is +y; the player is born near the origin.
#
# Each level is a flight of about half a minute to a minute and a half. The first gate
# lies beyond what the centre can reach before the fairy's first move (Level.first_gate_s)
# and the last gate is the target zone. Later levels are harder by precision: a stronger
# pull (SpeedMultiply), narrower gaps, deadly walls and spikes, and hazards beside the way.
# Hazards (lava, bombs, dark holes, windmills) stand in pockets beside the racing line.

def level1():
    t = Tube([(0, -10), (0, 80)], [14, 14])
    L = Level(1, "Level 1: Into The Origin", t, 1)
    # One moon flies the wide orbit: there is room for it all the way.
    L.orbit(3, 9.0, long_path=(2,))
    L.say("Hello, little star!", "Touch two of your moons at once to fly.", "Follow me up there.")
    L.say("Well done!", "The bright ring is your home.")
    L.waypoint(45)
    L.text(20, 0, "touch two moons", 1.4)
    L.text(60, 0, "fly to the ring", 1.2)
    L.pillar(12, -11.5, 1.6, shade=1)
    L.pillar(50, 11.0, 2.0, shade=2)
    L.spike(64, -1, 3.0, 9)
    L.decorate(20)
    L.build_walls()
    return L


def level2():
    t = Tube([(0, -10), (0, 50), (22, 88), (22, 112)], [13, 13, 12, 12])
    L = Level(2, "Level 2: First Steps", t, 2)
    L.orbit(3, 8.5)
    L.say("The way bends here.", "Pull toward where you want to go.")
    L.say("Mind the rock.")
    L.waypoint(44)
    L.waypoint(80)
    L.pillar(62, 0, 2.5)
    L.text(24, 0, "pull where you want to go", 1.1)
    L.decorate(25)
    L.build_walls()
    return L


def level3():
    t = Tube(squeeze([(0, -10), (0, 44), (-25, 80), (-25, 106), (0, 140)], 0.95), [12, 12, 11, 11, 11])
    L = Level(3, "Level 3: Drifting", t, 3, k=0.95)
    L.orbit(3, 8.0)
    L.say("Touching a wall costs a moon.", "Your own moon must never touch one.")
    L.say("Left, then right.")
    for s in (46, 76, 104):
        L.waypoint(s)
    L.pillar(60, 4.5, 2.0)
    L.pillar(110, -4.5, 2.0)
    L.spike(82, 1, 4, 8)
    L.decorate(30)
    L.build_walls()
    return L


def level4():
    t = Tube(squeeze([(0, -10), (0, 50), (30, 80), (30, 120), (0, 150), (0, 170)], 0.9), [11, 11, 10, 10, 10, 10])
    L = Level(4, "Level 4: The Corridor", t, 4, k=0.9)
    L.orbit(4, 8.0)
    L.say("Four moons now.", "Three of them must pull together.")
    L.say("The walls come closer.")
    for s in (50, 84, 118, 146):
        L.waypoint(s)
    L.spike(64, -1, 4, 8)
    L.spike(96, 1, 4, 9)
    L.spike(122, -1, 4, 9)
    L.gap(156, 6.0, 6)
    L.decorate(30)
    L.build_walls()
    return L


def level5():
    t = Tube(squeeze([(0, -10), (0, 44), (35, 79), (35, 115), (-5, 155), (-5, 180)], 0.85),
             [12, 12, 15, 15, 11.5, 11.5])
    L = Level(5, "Level 5: Switchback", t, 5, k=0.85)
    L.orbit(4, 7.5)
    L.say("Pass the rock on either side.")
    L.say("Steady through the gap.")
    for s in (60, 104, 142, 166):
        L.waypoint(s)
    L.island(111, 12, 2.0)
    L.gap(150, 6.7, 7)
    L.decorate(35)
    L.build_walls()
    return L


def level6():
    t = Tube(squeeze([(0, -10), (0, 60), (40, 100), (40, 150), (0, 190), (0, 215)], 0.72), [10, 10, 9.5, 9.5, 9.5, 9.5])
    L = Level(6, "Level 6: Slalom", t, 6, k=0.72)
    L.orbit(4, 7.0)
    L.player["SpeedMultiply"] = 17
    L.say("Weave between them.", "Slow and steady.")
    L.say("Almost half way!")
    for s in (72, 120, 160, 196):
        L.waypoint(s)
    for k, s in enumerate(range(20, 68, 12)):
        L.block(s, 1 if k % 2 == 0 else -1, 4.6, 6, shade=1 + k % 2)
    L.gap(114, 5.8, 8)
    L.gap(140, 5.8, 8, lat=2.0)
    for k, s in enumerate(range(176, 206, 11)):
        L.spike(s, 1 if k % 2 else -1, 4.3, 7)
    L.decorate(40)
    L.build_walls()
    return L


def level7():
    t = Tube(squeeze([(0, -10), (0, 50), (-40, 90), (-40, 140), (10, 190), (10, 230), (-20, 260), (-20, 275)], 0.62),
             [10, 10, 16.5, 16.5, 9, 9, 9, 9])
    L = Level(7, "Level 7: Two Ways", t, 7, k=0.62)
    L.orbit(4, 6.5)
    L.player["SpeedMultiply"] = 19
    L.player["CanDetectForward"] = True
    L.say("Pick your own way past the island.")
    L.say("The camera follows you to the next part.")
    for s in (78, 118, 170, 210, 246):
        L.waypoint(s)
    L.island(104, 22, 3.5, lat=0.0, shade=1)
    L.pillar(150, 6.0, 1.6)
    L.pillar(172, -5.0, 1.5)
    L.gap(192, 6.0, 8)
    L.gap(228, 6.0, 8, lat=-1.0)
    L.spike(254, 1, 3.8, 8)
    L.spike(264, -1, 3.8, 8)
    L.text(36, 0, "a light shows what lies ahead", 1.0)
    mid = L.t.at(165 * L.k)
    # The camera is held in the first half until the centre crosses the middle; the two
    # halves overlap by more than a view, so the switch never pulls the view away.
    box = L.t.outline()
    x0, x1 = min(q[0] for q in box), max(q[0] for q in box)
    y0, y1 = min(q[1] for q in box), max(q[1] for q in box)
    zone_c = mid[0]
    ym = zone_c[1]
    half1 = [(x0, y0), (x1, y0), (x1, ym + 45), (x0, ym + 45)]
    half2 = [(x0, ym - 45), (x1, ym - 45), (x1, y1), (x0, y1)]
    _, zd, zn, zw = mid
    zone = [add(zone_c, add(mul(zn, a * zw), mul(zd, b * 2.0))) for a, b in ((-1, -1), (1, -1), (1, 1), (-1, 1))]
    L.change_confiner = {
        "confiners": [{"name": "first half", "points": [r2(q) for q in half1]},
                      {"name": "second half", "points": [r2(q) for q in half2]}],
        "switches": [{"zone": [r2(q) for q in zone], "from": "first half", "to": "second half"}],
    }
    L.decorate(40)
    L.build_walls()
    return L


def level8():
    t = Tube(squeeze([(0, -10), (0, 55), (35, 90), (35, 140), (-10, 185), (-10, 235), (20, 265), (20, 290)], 0.66),
             [10, 10, 9.5, 9.5, 9, 9, 9, 9])
    L = Level(8, "Level 8: Red Walls", t, 8, k=0.66)
    L.orbit(4, 6.5)
    L.player["SpeedMultiply"] = 18
    L.player["CanDetectForward"] = True
    L.deadly_ranges = [(140, 185, 0), (235, 270, 1)]
    L.say("Red is deadly.", "Any moon that touches red ends the flight.")
    L.say("Keep to the middle.")
    for s in (90, 128, 170, 210, 250):
        L.waypoint(s)
    L.spike(66, 1, 4, 8)
    L.spike(108, -1, 4, 8, deadly=True)
    L.gap(200, 5.8, 8)
    L.pillar(262, 4.6, 1.5, deadly=True)
    L.text(150, 0, "red is deadly", 1.2)
    L.decorate(40)
    L.build_walls()
    return L


def level9():
    t = Tube(squeeze([(0, -10), (0, 60), (0, 120), (40, 160), (40, 230), (0, 270), (0, 300)], 0.67),
             [11, 14, 14, 10, 10, 9, 9])
    L = Level(9, "Level 9: Ticking", t, 9, k=0.67)
    L.orbit(5, 6.5, yoyo_every=4)
    L.player["SpeedMultiply"] = 20
    L.player["CanDetectForward"] = True
    L.say("Five moons: three must pull.")
    L.say("Bombs wake when you come near.", "Fly on before they go off.")
    L.say("Do not wait around.")
    for s in (86, 118, 170, 214, 262):
        L.waypoint(s)
    # Bombs in the wide stretch, by the walls, with the way between them.
    L.bomb(90, -10.0, 8)
    L.bomb(112, 10.0, 8)
    L.gap(190, 5.8, 8)
    L.bomb(222, 7.0, 6)
    L.spike(282, 1, 3.6, 8, deadly=True)
    L.spike(294, -1, 3.6, 8, deadly=True)
    L.decorate(45)
    L.build_walls()
    return L


def level10():
    t = Tube(squeeze([(0, -10), (0, 50), (-35, 85), (-35, 175), (10, 220), (10, 290), (-15, 320), (-15, 340)], 0.63),
             [10, 10, 14, 14, 9.5, 9.5, 9, 9])
    L = Level(10, "Level 10: The Hungry Dark", t, 10, k=0.63)
    L.orbit(5, 6.0, yoyo_every=4)
    L.player["SpeedMultiply"] = 20
    L.player["CanDetectForward"] = True
    L.deadly_ranges = [(290, 325, -1)]
    L.say("Dark holes pull at your moons.")
    L.say("Keep them out of reach.")
    L.say("Nearly there!")
    for s in (90, 130, 170, 216, 258, 300):
        L.waypoint(s)
    # Dark holes sunk in the walls of the wide stretch: a short reach, the way clear of it.
    L.black_hole(118, -13.5, pull=5, power=6)
    L.black_hole(152, 13.5, pull=5, power=6)
    L.gap(240, 5.7, 8)
    L.bomb(272, 6.5, 6)
    L.spike(312, 1, 3.8, 8)
    L.decorate(45)
    L.build_walls()
    return L


def level11():
    t = Tube(squeeze([(0, -10), (0, 45), (0, 105), (45, 150), (45, 215), (0, 260), (0, 330), (25, 355), (25, 370)], 0.6),
             [10, 17, 17, 10, 17, 17, 10, 9.5, 9.5])
    L = Level(11, "Level 11: Windmills", t, 11, k=0.6)
    L.orbit(5, 6.0, yoyo_every=4)
    L.player["SpeedMultiply"] = 23
    L.player["CanDetectForward"] = True
    L.deadly_ranges = [(330, 360, 0)]
    L.say("The windmills turn all the time.")
    L.say("Go round them, not through.")
    L.say("One more windmill.")
    for s in (100, 150, 190, 236, 282, 322, 350):
        L.waypoint(s)
    # Windmills in the wide stretches, close to one wall: the way passes on the other side.
    L.trap(76, 10.0, 4.5, speed=-1.2)
    L.trap(204, -10.0, 4.5, speed=1.2)
    L.trap(300, 10.0, 4.5, arms=3, speed=-1.0)
    L.gap(136, 5.7, 8)
    L.gap(226, 5.7, 8, lat=1.5)
    L.decorate(50)
    L.build_walls()
    return L


def level12():
    t = Tube(squeeze([(0, -10), (0, 60), (-40, 100), (-40, 180), (10, 230), (10, 300), (-20, 330), (-20, 360)], 0.62),
             [10, 10, 12, 12, 9.5, 9.5, 9, 9])
    L = Level(12, "Level 12: Fire Rain", t, 12, k=0.62)
    L.orbit(5, 5.5, yoyo_every=4)
    L.player["SpeedMultiply"] = 24
    L.player["CanDetectForward"] = True
    L.deadly_ranges = [(300, 335, 0)]
    L.say("Lava comes in bursts.")
    L.say("Wait for the pause, then go.")
    L.say("More lava ahead.")
    for s in (100, 140, 180, 222, 262, 306, 340):
        L.waypoint(s)
    # Spouts low in the walls: short bursts that stay by the wall.
    L.lava_spout(128, 1, start=0.0)
    L.lava_spout(150, -1, start=2.0)
    L.lava_spout(270, 1, start=1.0)
    L.lava_spout(286, -1, start=3.0)
    L.gap(212, 5.6, 8)
    L.gap(236, 5.6, 8, lat=-2.0)
    L.pillar(318, 3.4, 1.4, deadly=True)
    L.pillar(348, -3.4, 1.4, deadly=True)
    L.decorate(50)
    L.build_walls()
    return L


def level13():
    t = Tube(squeeze([(0, -10), (0, 50), (35, 85), (35, 160), (-15, 210), (-15, 280), (30, 325), (30, 380), (0, 410),
              (0, 430)], 0.55),
             [10, 10, 15, 15, 9.5, 15, 15, 9.5, 9, 9])
    L = Level(13, "Level 13: The Last Light", t, 13, k=0.55)
    L.orbit(5, 5.5, yoyo_every=4)
    L.player["SpeedMultiply"] = 25
    L.player["CanDetectForward"] = True
    L.deadly_ranges = [(160, 210, 0), (380, 415, 0)]
    L.say("This is the last stretch.")
    L.say("Everything you learned, all at once.")
    L.say("You are doing great.")
    L.say("Home is just ahead!")
    for s in (118, 160, 200, 244, 290, 332, 376, 410):
        L.waypoint(s)
    L.spike(60, 1, 3.8, 8)
    L.spike(74, -1, 3.8, 8)
    L.trap(124, 10.5, 4.0, speed=-1.3)
    L.black_hole(146, -14.5, pull=5, power=6)
    L.lava_spout(186, 1, start=0.0)
    L.bomb(236, -10.5, 6)
    L.bomb(262, 10.5, 6)
    L.trap(352, -10.5, 4.0, arms=3, speed=1.1)
    L.gap(402, 5.7, 8)
    L.gap(426, 5.7, 8)
    L.spike(460, 1, 3.6, 8, deadly=True)
    L.spike(474, -1, 3.6, 8, deadly=True)
    L.text(28, 0, "the last light", 1.3)
    L.decorate(60)
    L.build_walls()
    return L


if __name__ == "__main__":
    for make in (level1, level2, level3, level4, level5, level6, level7, level8, level9, level10, level11, level12,
                 level13):
        make().write()
