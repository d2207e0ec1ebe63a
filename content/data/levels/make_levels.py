#!/usr/bin/env python3
"""Authoring-time generator of the arcade level rules and of every ball layout.

Run it by hand after changing the level plan or the table geometry; it rewrites
  content/data/Levelinfo.json   (rule records of the 48 arcade levels)
  content/data/level.json       (layouts: the 48 arcade levels and the versus table 90001)
and the tutorial cue yaw (constant 1) in content/data/Globaldata.json. The outputs are committed; the
build only copies and scrambles them, so building needs no Python.

Geometry: the table description content/table/table.json (cloth size, pockets, spots, ball radius).
Everything is deterministic (one seeded random stream per level id).
"""
import json
import math
import os
import random
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
DATA = os.path.dirname(HERE)
ROOT = os.path.dirname(os.path.dirname(DATA))

FIRST_LEVEL = 10001
STAGES = 6
LEVELS_PER_STAGE = 8
VERSUS_ID = 90001

# Seconds of aiming per stroke that the three-star score of a time level is planned for. The content check
# in tests/content uses a faster pace, so every planned threshold stays reachable there.
PLANNED_PACE = 6.0
BALL_GAP = 0.15          # free space kept between generated balls (units)
CUSHION_MARGIN = 0.10    # free space kept between a ball and a cushion nose
POCKET_MARGIN = 0.40     # free space kept between a ball and a pocket mouth


# ----------------------------------------------------------------------------------------------------------
# Geometry
# ----------------------------------------------------------------------------------------------------------

class Table:
    """Playing area in internal coordinates: a along the long side, b along the short side."""

    def __init__(self, desc, source):
        self.source = source
        self.r = float(desc["ballRadius"])
        self.hl = float(desc["halfLength"])
        self.hw = float(desc["halfWidth"])
        self.long_axis = desc.get("longAxis", "x")
        self.head = float(desc.get("headSide", -1))
        self.pocket_r = float(desc.get("pocketRadius", 0.8))
        self.head_string = float(desc["headString"])
        self.foot_spot = float(desc["footSpot"])
        self.rack_gap = float(desc["rackGap"])
        self.pockets = []
        for p in desc["pockets"]:
            a, b = self.to_internal(float(p["x"]), float(p["z"]))
            ta, tb = a, b
            if "targetX" in p:
                ta, tb = self.to_internal(float(p["targetX"]), float(p["targetZ"]))
            self.pockets.append({"id": int(p["id"]), "a": a, "b": b, "ta": ta, "tb": tb,
                                 "r": float(p.get("radius", self.pocket_r))})

    def to_internal(self, x, z):
        return (x, z) if self.long_axis == "x" else (z, x)

    def to_table(self, a, b):
        return (a, b) if self.long_axis == "x" else (b, a)

    def pocket(self, pid):
        return next(p for p in self.pockets if p["id"] == pid)

    def inside(self, a, b):
        lim_a = self.hl - self.r - CUSHION_MARGIN
        lim_b = self.hw - self.r - CUSHION_MARGIN
        if abs(a) > lim_a or abs(b) > lim_b:
            return False
        for p in self.pockets:
            if math.hypot(a - p["a"], b - p["b"]) < p["r"] + self.r + POCKET_MARGIN:
                return False
        return True


def load_table():
    path = os.path.join(ROOT, "content", "table", "table.json")
    with open(path, encoding="utf-8") as f:
        return Table(adapt_table_description(json.load(f)), os.path.relpath(path, ROOT))


def adapt_table_description(raw):
    """Maps the table description (content/table/table.json) onto the fields used here."""
    size_x, size_z = raw["cloth"]["size"]
    long_x = size_x >= size_z
    spot = raw.get("cueBallSpot", [-size_x / 4, 0, 0])
    rack = raw.get("rackSpot", [size_x / 4, 0, 0])
    return {
        "ballRadius": raw["ballRadius"],
        "halfLength": (size_x if long_x else size_z) / 2.0,
        "halfWidth": (size_z if long_x else size_x) / 2.0,
        "longAxis": "x" if long_x else "z",
        "headSide": -1.0 if (spot[0] if long_x else spot[2]) < 0 else 1.0,
        "headString": abs(spot[0] if long_x else spot[2]),
        "footSpot": abs(rack[0] if long_x else rack[2]),
        "rackGap": raw.get("rackGap", 0.011),
        "pockets": [{"id": p["id"], "x": p["position"][0], "z": p["position"][2], "radius": p["radius"]}
                    for p in raw["pockets"]],
    }


def dist(p, q):
    return math.hypot(p[0] - q[0], p[1] - q[1])


def unit(v):
    n = math.hypot(v[0], v[1])
    return (v[0] / n, v[1] / n) if n > 0 else (0.0, 0.0)


def seg_point_dist(p, q, c):
    d = (q[0] - p[0], q[1] - p[1])
    ll = d[0] * d[0] + d[1] * d[1]
    t = 0.0 if ll == 0 else max(0.0, min(1.0, ((c[0] - p[0]) * d[0] + (c[1] - p[1]) * d[1]) / ll))
    return dist((p[0] + t * d[0], p[1] + t * d[1]), c)


def path_clear(table, p, q, obstacles):
    return all(seg_point_dist(p, q, o) >= 2 * table.r + 0.02 for o in obstacles)


def angle_between(u, v):
    u, v = unit(u), unit(v)
    c = max(-1.0, min(1.0, u[0] * v[0] + u[1] * v[1]))
    return math.degrees(math.acos(c))


def shot(table, cue, ball, pocket, others, max_cut):
    """The stroke direction that pots `ball` in `pocket`, or None when it is blocked or too thin."""
    target = (pocket["ta"], pocket["tb"])
    to_pocket = unit((target[0] - ball[0], target[1] - ball[1]))
    ghost = (ball[0] - to_pocket[0] * 2 * table.r * 0.995, ball[1] - to_pocket[1] * 2 * table.r * 0.995)
    if dist(cue, ghost) < 0.5:
        return None
    cut = angle_between((ghost[0] - cue[0], ghost[1] - cue[1]), to_pocket)
    if cut > max_cut:
        return None
    if not path_clear(table, ball, target, others + [cue]):
        return None
    if not path_clear(table, cue, ghost, others):
        return None
    return (ghost[0] - cue[0], ghost[1] - cue[1])


def best_shot(table, cue, ball, others, max_cut, pockets=None):
    found = []
    for p in pockets or table.pockets:
        d = shot(table, cue, ball, p, others, max_cut)
        if d is not None:
            found.append((angle_between(d, ((p["ta"] - ball[0]), (p["tb"] - ball[1]))), p["id"], d))
    found.sort()
    return found[0] if found else None


# ----------------------------------------------------------------------------------------------------------
# Level plan
# ----------------------------------------------------------------------------------------------------------

# Level 10013 has no solids: its follow lesson cuts the black, which must already be a target.
# Time levels in each stage (positions 1..8). Stage 1 keeps the tutorial's order: cue levels first, the
# time level explained on its sixth level. The other lesson levels (10009, 10013, 10017) are cue-count
# levels, so no clock runs while a lesson bubble is up.
TIME_SLOTS = {1: {6, 8}, 2: {2, 6, 8}, 3: {2, 4, 7}, 4: {1, 4, 6}, 5: {2, 5, 8}, 6: {3, 5, 7}}

SOLIDS = {1: [0, 1, 2, 2, 2, 2, 3, 3], 2: [3, 3, 2, 3, 0, 3, 4, 4], 3: [4, 4, 3, 5, 4, 5, 4, 5],
          4: [5, 4, 5, 5, 6, 5, 6, 6], 5: [6, 5, 6, 6, 7, 6, 7, 7], 6: [7, 6, 7, 7, 7, 7, 7, 7]}
STRIPES = {1: [0, 0, 0, 1, 0, 1, 1, 1], 2: [1, 2, 1, 2, 2, 1, 2, 2], 3: [2, 3, 2, 3, 3, 2, 3, 3],
           4: [3, 3, 4, 3, 4, 4, 4, 5], 5: [4, 5, 4, 5, 5, 6, 5, 6], 6: [5, 6, 6, 6, 7, 6, 7, 7]}
# Thinnest cut still counted as a fair shot when a layout is judged (degrees), by stage.
MAX_CUT = {1: 30, 2: 40, 3: 48, 4: 55, 5: 60, 6: 65}
# Seconds of aiming allowed per needed stroke on a time level, by stage.
PACE = {1: 16, 2: 14, 3: 13, 4: 12, 5: 11, 6: 10}


def cue_budget(stage, solids):
    return max(2, min(8, round(3 + 0.6 * solids - 0.4 * (stage - 1))))


def time_budget(stage, solids):
    raw = (solids + 1) * PACE[stage] + 20
    return int(5 * round(raw / 5.0))


def round50(v):
    return int(50 * round(v / 50.0))


def thresholds(level_type, solids, cues, seconds):
    """Star scores between the lowest winning score and a clean run without sequence or pocket bonuses."""
    balls = solids + 1
    if level_type == 0:
        lowest = balls * 100 + 1000          # every stroke a single, one cue left
        clean = 100 + 200 * solids + cues * 1000
    else:
        lowest = balls * 100                 # every stroke a single, the clock nearly out
        clean = 100 + 200 * solids + 50 * max(0, seconds - PLANNED_PACE * balls)
    span = clean - lowest
    star1 = lowest
    star2 = max(star1 + 50, round50(lowest + 0.35 * span))
    star3 = max(star2 + 50, round50(lowest + 0.70 * span))
    if star3 > clean:
        raise SystemExit("thresholds out of reach: %d > %d" % (star3, clean))
    return star1, star2, star3


# ----------------------------------------------------------------------------------------------------------
# Layouts
# ----------------------------------------------------------------------------------------------------------

def ball_record(table, ball_id, pos):
    kind = 0 if ball_id == 0 else 1 if ball_id <= 7 else 2 if ball_id == 8 else -1
    x, z = table.to_table(pos[0], pos[1])
    return {"ballType": kind, "ballId": ball_id, "posX": round(x, 3), "posZ": round(z, 3)}


def free_spot(table, rng, placed, region=None, gap=BALL_GAP, tries=4000):
    lim_a = table.hl - table.r - CUSHION_MARGIN
    lim_b = table.hw - table.r - CUSHION_MARGIN
    for _ in range(tries):
        if region:
            p = region(rng)
        else:
            p = (rng.uniform(-lim_a, lim_a), rng.uniform(-lim_b, lim_b))
        if table.inside(*p) and all(dist(p, q) >= 2 * table.r + gap for q in placed):
            return p
    return None


def near_pocket_region(table, lo, hi):
    def pick(rng):
        p = rng.choice(table.pockets)
        towards = unit((-p["a"] * 0.6, -p["b"]))
        spread = rng.uniform(-0.5, 0.5)
        d = rng.uniform(lo, hi)
        side = (-towards[1], towards[0])
        return (p["a"] + towards[0] * d + side[0] * spread, p["b"] + towards[1] * d + side[1] * spread)
    return pick


def cushion_region(table):
    def pick(rng):
        lim_a = table.hl - table.r - CUSHION_MARGIN
        lim_b = table.hw - table.r - CUSHION_MARGIN
        if rng.random() < 0.5:
            return (rng.uniform(-lim_a, lim_a), rng.choice([-1, 1]) * rng.uniform(lim_b - 0.6, lim_b))
        return (rng.choice([-1, 1]) * rng.uniform(lim_a - 0.6, lim_a), rng.uniform(-lim_b, lim_b))
    return pick


def generate_layout(table, level_id, stage, solids, stripes):
    """Random layout judged playable: the first target has a fair shot and every target a free path."""
    rng = random.Random(level_id * 7919)
    max_cut = MAX_CUT[stage]
    for _attempt in range(5000):
        placed = {}
        head = table.head
        cue = free_spot(table, rng, [], lambda r: (head * r.uniform(table.hl * 0.35, table.hl * 0.8),
                                                   r.uniform(-table.hw * 0.6, table.hw * 0.6)))
        if cue is None:
            continue
        placed[0] = cue
        ok = True
        targets = list(range(1, solids + 1)) + [8]
        for bid in targets:
            if stage <= 2:
                region = near_pocket_region(table, 1.6, 4.5)
            elif stage >= 4 and rng.random() < 0.35:
                region = cushion_region(table)
            else:
                region = None
            # Later stages cluster some balls: a ball set against the one placed before it.
            if stage >= 4 and bid not in (1, 8) and rng.random() < 0.3:
                prev = placed[bid - 1]

                def touching(r, prev=prev):
                    ang = r.uniform(0, 2 * math.pi)
                    d = 2 * table.r + 0.03
                    return (prev[0] + d * math.cos(ang), prev[1] + d * math.sin(ang))
                p = free_spot(table, rng, [q for k, q in placed.items() if k != bid - 1] , touching, tries=200)
                if p is not None and dist(p, prev) < 2 * table.r + 0.02:
                    p = None
            else:
                p = free_spot(table, rng, list(placed.values()), region)
            if p is None:
                ok = False
                break
            placed[bid] = p
        if not ok:
            continue
        for sid in range(9, 9 + stripes):
            region = near_pocket_region(table, 1.2, 3.0) if stage >= 3 and rng.random() < 0.5 else None
            p = free_spot(table, rng, list(placed.values()), region)
            if p is None:
                ok = False
                break
            placed[sid] = p
        if not ok:
            continue
        if not playable(table, placed, solids, stage, max_cut):
            continue
        return placed
    raise SystemExit("no playable layout found for level %d" % level_id)


def playable(table, placed, solids, stage, max_cut):
    cue = placed[0]
    first = 1 if solids > 0 else 8
    others = [p for k, p in placed.items() if k not in (0, first)]
    if best_shot(table, cue, placed[first], others, max_cut) is None:
        return False
    # Every target ball (solids and the black) has at least one pocket it can roll into unobstructed.
    for bid in list(range(1, solids + 1)) + [8]:
        ball = placed[bid]
        rest = [p for k, p in placed.items() if k != bid]
        if not any(path_clear(table, ball, (pk["ta"], pk["tb"]), rest) for pk in table.pockets):
            return False
    # Early stages: every solid is directly pottable from the cue ball's start.
    if stage == 1:
        for bid in range(1, solids + 1):
            rest = [p for k, p in placed.items() if k not in (0, bid)]
            if best_shot(table, cue, placed[bid], rest, max_cut + 10) is None:
                return False
    return True


def along(p, d, t):
    return (p[0] + d[0] * t, p[1] + d[1] * t)


def rotate(v, deg):
    c, s = math.cos(math.radians(deg)), math.sin(math.radians(deg))
    return (v[0] * c - v[1] * s, v[0] * s + v[1] * c)


def towards_centre(table, pocket):
    return unit((-pocket["a"], -pocket["b"]))


def tutorial_straight(table, pocket_id, ball_from_pocket, cue_from_ball):
    """A ball straight in line between the cue ball and a pocket: the automatic aim pots it."""
    p = table.pocket(pocket_id)
    d = towards_centre(table, p)
    ball = along((p["ta"], p["tb"]), d, ball_from_pocket)
    cue = along(ball, d, cue_from_ball)
    return cue, ball


def cut_setup(table, pocket_id, ball_from_pocket, cut_deg, cue_from_ghost):
    """Ball near a pocket, cue ball placed for a cut of cut_deg degrees. Returns cue, ball, stroke dir."""
    p = table.pocket(pocket_id)
    d = towards_centre(table, p)
    ball = along((p["ta"], p["tb"]), d, ball_from_pocket)
    to_pocket = (-d[0], -d[1])
    ghost = along(ball, d, 2 * table.r * 0.995)
    approach = rotate(to_pocket, cut_deg)
    cue = along(ghost, approach, -cue_from_ghost)
    return cue, ball, (ghost[0] - cue[0], ghost[1] - cue[1])


def check_spots(table, placed, level_id, gap=0.02):
    items = list(placed.items())
    for i, (k, p) in enumerate(items):
        if not table.inside(*p):
            raise SystemExit("level %d: ball %d at %s is off the playing area" % (level_id, k, p))
        for k2, q in items[i + 1:]:
            if dist(p, q) < 2 * table.r + gap:
                raise SystemExit("level %d: balls %d and %d overlap" % (level_id, k, k2))


def tutorial_layouts(table):
    """Hand-placed layouts of the levels whose round starts play tutorial steps."""
    corner_ids = sorted(p["id"] for p in table.pockets if abs(abs(p["a"]) - table.hl) < 1.0)
    far_corner = max((p for p in table.pockets if p["id"] in corner_ids), key=lambda p: p["a"] * -table.head)
    lay = {}

    # 10001: the cue ball, the black straight in front of it and a corner pocket beyond; the first lesson
    # lays the cue on the line to the black and strikes at full power.
    cue, black = tutorial_straight(table, far_corner["id"], 3.0, 7.0)
    lay[10001] = {0: cue, 8: black}

    # 10002 (also the guided practice match): ball 1 with a gentle cut into pocket 1, the black
    # in front of pocket 4 with open table around it.
    cue, one, _ = cut_setup(table, 1, 2.6, 12.0, 4.5)
    p4 = table.pocket(4)
    black = along((p4["ta"], p4["tb"]), towards_centre(table, p4), 2.4)
    lay[10002] = {0: cue, 1: one, 8: black}

    # 10009: the draw lesson strikes along the automatic aim at ball 1; ball 1 stands straight between
    # the cue ball and a corner pocket, so the ball drops and the cue ball comes back.
    cue, one = tutorial_straight(table, far_corner["id"], 2.2, 4.0)
    lay[10009] = {0: cue, 1: one}

    # 10013: the follow lesson turns the cue to the tutorial yaw (constant 1) for a cut on the black.
    cue, black, stroke = cut_setup(table, far_corner["id"], 2.8, 22.0, 5.0)
    lay[10013] = {0: cue, 8: black}
    return lay, stroke


def fill_tutorial(table, level_id, base, solids, stripes, stage):
    """Adds the remaining balls of a tutorial level around its hand-placed ones."""
    rng = random.Random(level_id * 104729)
    for _attempt in range(5000):
        placed = dict(base)
        if 0 not in placed:
            head = table.head
            placed[0] = free_spot(table, rng, list(placed.values()),
                                  lambda r: (head * r.uniform(table.hl * 0.3, table.hl * 0.7),
                                             r.uniform(-table.hw * 0.5, table.hw * 0.5)))
        ok = True
        ids = [i for i in list(range(1, solids + 1)) + [8] if i not in placed]
        ids += [i for i in range(9, 9 + stripes) if i not in placed]
        for bid in ids:
            region = near_pocket_region(table, 1.8, 4.0)
            p = free_spot(table, rng, list(placed.values()), region)
            if p is None:
                ok = False
                break
            placed[bid] = p
        if not ok:
            continue
        # The hand-placed shot must stay open.
        if level_id == 10002:
            rest = [q for k, q in placed.items() if k not in (0, 1)]
            if shot(table, placed[0], placed[1], table.pocket(1), rest, 30) is None:
                continue
        if level_id in (10001, 10013):
            rest = [q for k, q in placed.items() if k not in (0, 8)]
            if best_shot(table, placed[0], placed[8], rest, 30) is None:
                continue
        if level_id == 10009:
            rest = [q for k, q in placed.items() if k not in (0, 1)]
            if best_shot(table, placed[0], placed[1], rest, 5) is None:
                continue
        if stage == 1 and not playable(table, placed, solids, 1, 45):
            continue
        return placed
    raise SystemExit("tutorial level %d: no room for the extra balls" % level_id)


def versus_layout(table):
    """Standard 8-ball rack: apex on the foot spot, black in the middle of the third row, a solid and a
    stripe in the back corners, balls the table's rack gap apart; the cue ball behind the head string."""
    d = 2 * table.r + table.rack_gap
    foot = -table.head * table.foot_spot
    row_step = d * math.sqrt(3) / 2
    rows = [[1], [9, 2], [10, 8, 3], [4, 11, 5, 12], [6, 13, 14, 7, 15]]
    placed = {0: (table.head * (table.head_string + 1.5), 0.0)}
    for i, row in enumerate(rows):
        a = foot - table.head * i * row_step
        for j, bid in enumerate(row):
            b = (j - (len(row) - 1) / 2.0) * d
            placed[bid] = (a, b)
    return placed


# ----------------------------------------------------------------------------------------------------------
# Output
# ----------------------------------------------------------------------------------------------------------

def double_pockets(table, rng, stage, position, placed, solids, excluded):
    """Double-score pocket of each round; round 1 favours a pocket the first target can reach. Dead and
    frozen pockets of the level never score double."""
    if stage < 2 or (stage == 2 and position % 3 != 0) or (stage == 3 and position % 2 == 0):
        return []
    ids = [p["id"] for p in table.pockets if p["id"] not in excluded]
    first = 1 if solids > 0 else 8
    others = [p for k, p in placed.items() if k not in (0, first)]
    opening = best_shot(table, placed[0], placed[first], others, 80,
                        [p for p in table.pockets if p["id"] in ids])
    rounds = []
    for rnd in range(solids + 1):
        if rnd == 0 and opening:
            rounds.append(opening[1])
        elif rng.random() < 0.55:
            rounds.append(rng.choice(ids))
        else:
            rounds.append(-1)
    return rounds


def main():
    table = load_table()
    tut, follow_stroke = tutorial_layouts(table)
    rules, layouts = [], []
    for stage in range(1, STAGES + 1):
        for position in range(1, LEVELS_PER_STAGE + 1):
            level_id = FIRST_LEVEL + (stage - 1) * LEVELS_PER_STAGE + position - 1
            solids = SOLIDS[stage][position - 1]
            stripes = STRIPES[stage][position - 1]
            level_type = 1 if position in TIME_SLOTS[stage] else 0
            if level_id in tut:
                placed = fill_tutorial(table, level_id, tut[level_id], solids, stripes, stage)
            elif level_id <= 10008:
                placed = fill_tutorial(table, level_id, {}, solids, stripes, stage)
            else:
                placed = generate_layout(table, level_id, stage, solids, stripes)
            if level_id == 10004 and 9 not in placed:
                raise SystemExit("level 10004 needs stripe 9 for its tutorial bubble")
            check_spots(table, placed, level_id)
            # A level has one budget; the other stays 0 (the table only consults the one of its type).
            cues = cue_budget(stage, solids) if level_type == 0 else 0
            seconds = time_budget(stage, solids) if level_type == 1 else 0
            s1, s2, s3 = thresholds(level_type, solids, cues, seconds)
            rng = random.Random(level_id * 31)
            dead = [rng.choice(table.pockets)["id"]] if stage >= 4 and position % 2 == 0 else []
            ice = [rng.choice([p for p in table.pockets if p["id"] not in dead])["id"]] \
                if stage >= 5 and position % 3 != 1 else []
            dbl = double_pockets(table, rng, stage, position, placed, solids, set(dead + ice))
            if level_id == 10017 and (not dbl or dbl[0] == -1):
                raise SystemExit("level 10017 needs a double-score pocket in round 1")
            rules.append({"c_id": level_id, "c_stage_id": stage, "c_levelType": level_type,
                          "c_turn": cues, "c_time": seconds, "c_star1": s1, "c_star2": s2, "c_star3": s3,
                          "c_pocketDouble": dbl, "c_pocketDead": dead, "c_pocketIce": ice})
            balls = [ball_record(table, bid, placed[bid]) for bid in sorted(placed)]
            layouts.append({"id": level_id, "balls": balls, "CueRound": 1,
                            "Cuetime": seconds, "CueNumber": cues, "CueScore": 0})
    vs = versus_layout(table)
    check_spots(table, vs, VERSUS_ID, gap=table.rack_gap * 0.5)
    layouts.append({"id": VERSUS_ID, "balls": [ball_record(table, b, vs[b]) for b in sorted(vs)],
                    "CueRound": 1, "Cuetime": 0, "CueNumber": 0, "CueScore": 0})

    write_json(os.path.join(DATA, "Levelinfo.json"), {"Levelinfo": rules}, records=True)
    write_json(os.path.join(DATA, "level.json"), layouts, records=True)

    # Tutorial yaw: the follow lesson turns the cue pivot to Euler (0, yaw, 0) in the table's frame, whose
    # forward is +z; a yaw of y degrees points along (sin y, cos y) in (x, z).
    sx, sz = table.to_table(*follow_stroke)
    yaw = math.degrees(math.atan2(sx, sz))
    gpath = os.path.join(DATA, "Globaldata.json")
    with open(gpath, encoding="utf-8") as f:
        glob = json.load(f)
    for rec in glob["Globaldata"]:
        if rec["ID"] == 1:
            rec["c_data"] = "%.1f" % yaw
    write_json(gpath, glob, records=True)
    print("geometry from %s; %d levels, yaw %.1f" % (table.source, len(rules), yaw))


def write_json(path, value, records=False):
    """Pretty JSON with one record per line, so diffs of the tables stay readable."""
    def dump(v):
        return json.dumps(v, ensure_ascii=False, separators=(", ", ": "))

    with open(path, "w", encoding="utf-8") as f:
        if isinstance(value, list):
            f.write("[\n" + ",\n".join("  " + dump(v) for v in value) + "\n]\n")
        else:
            (key, items), = value.items()
            f.write("{\"%s\": [\n" % key + ",\n".join("  " + dump(v) for v in items) + "\n]}\n")


if __name__ == "__main__":
    sys.exit(main())
