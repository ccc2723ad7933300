"""Effects of the sea in world units: coins, bubbles, the lock marker, the bomb, muzzle
flashes, shadows, sparks and the water's moving light."""

import math
import random

import svg
from palette import AQUA, FOAM, GOLD, GOLD_DEEP, GOLD_LIGHT, INK, SILVER, SILVER_DEEP, SUN, WHITE

COIN_FRAMES = 6      # half a turn: both faces are alike, so the last frame leads back to the first
COIN = 36

COIN_METALS = {
    "gold": dict(light=GOLD_LIGHT, mid=GOLD, dark=GOLD_DEEP, edge="#9a5a00"),
    "silver": dict(light="#ffffff", mid=SILVER, dark=SILVER_DEEP, edge="#4f6377"),
}


def coin(metal, frame):
    m = COIN_METALS[metal]
    d = svg.Doc(COIN, COIN)
    c = COIN / 2
    angle = math.pi * frame / COIN_FRAMES
    sx = abs(math.cos(angle))
    r = 16
    # The rim seen edge-on shows beside the face as the coin turns.
    thick = 3.2 * math.sin(angle)
    side = 1 if math.cos(angle) >= 0 else -1
    if thick > 0.05:
        d.add(svg.rect(c - max(r * sx, 1.2) + side * thick * 0.5 - 0.01, c - r, max(2 * r * sx, 2.4), 2 * r,
                       r * max(sx, 0.08), fill=m["edge"], stroke=INK, width=1.1))
    face = d.radial([(0, m["light"]), (0.6, m["mid"]), (1, m["dark"])], 0.38, 0.32, 0.75)
    inner = [svg.circle(c, c, r, fill=face, stroke=INK, width=1.2),
             svg.circle(c, c, r - 3.2, fill="none", stroke=m["dark"], width=1.4),
             svg.circle(c, c, r - 3.2, fill="none", stroke=m["light"], width=0.6, opacity=0.9)]
    # The mark: a little fish.
    fish = [(c - 7.5, c), (c - 3, c - 4.2), (c + 3.5, c - 3), (c + 6, c), (c + 3.5, c + 3), (c - 3, c + 4.2)]
    inner.append(svg.path(svg.smooth_closed(fish, 0.9), fill=m["dark"]))
    inner.append(svg.path(svg.polygon([(c + 5, c), (c + 9, c - 4), (c + 9, c + 4)]), fill=m["dark"]))
    inner.append(svg.circle(c - 4, c - 0.8, 1.1, fill=m["light"]))
    inner.append(svg.ellipse(c - 5.5, c - 8, 5, 2.4, -30, fill=WHITE, opacity=0.55))
    d.add(svg.group(inner, transform=f"translate({svg.num(c)} 0) scale({svg.frac(max(sx, 0.06))} 1) "
                                     f"translate({svg.num(-c)} 0)"))
    return d.text()


def bubble():
    """The bubble around a dying fish: drawn square at the fish's larger side."""
    d = svg.Doc(128, 128)
    c = 64
    d.add(svg.circle(c, c, 60, fill=d.radial([(0, FOAM, 0.04), (0.75, AQUA, 0.12), (0.95, FOAM, 0.5), (1, WHITE, 0.7)]),
                     stroke=WHITE, width=2.2, opacity=0.95))
    d.add(svg.path("M24 52A42 42 0 0 1 52 22", stroke=WHITE, width=6, opacity=0.7))
    d.add(svg.circle(30, 66, 4, fill=WHITE, opacity=0.6))
    d.add(svg.path("M104 80A42 42 0 0 1 84 104", stroke=AQUA, width=3, opacity=0.6))
    return d.text()


def bubble_small():
    d = svg.Doc(24, 24)
    d.add(svg.circle(12, 12, 10.5, fill=d.radial([(0, FOAM, 0.1), (0.8, AQUA, 0.25), (1, WHITE, 0.7)]), stroke=WHITE,
                     width=1.2, opacity=0.95))
    d.add(svg.path("M6 10A6.5 6.5 0 0 1 10 5.5", stroke=WHITE, width=2, opacity=0.8))
    return d.text()


def lock_target():
    d = svg.Doc(96, 96)
    c = 48
    red = "#ff4d5e"
    d.add(svg.circle(c, c, 40, fill=d.radial([(0, red, 0), (0.8, red, 0.08), (1, red, 0.3)])))
    for k in range(4):
        a0 = k * 90 + 12
        a1 = k * 90 + 78
        p0 = (c + 38 * math.cos(math.radians(a0)), c + 38 * math.sin(math.radians(a0)))
        p1 = (c + 38 * math.cos(math.radians(a1)), c + 38 * math.sin(math.radians(a1)))
        arc = f"M{svg.num(p0[0])} {svg.num(p0[1])}A38 38 0 0 1 {svg.num(p1[0])} {svg.num(p1[1])}"
        d.add(svg.path(arc, stroke=INK, width=7, opacity=0.6))
        d.add(svg.path(arc, stroke=red, width=4))
        a = math.radians(k * 90)
        tip = (c + 26 * math.cos(a), c + 26 * math.sin(a))
        base = [(c + 46 * math.cos(a) - 6 * math.sin(a), c + 46 * math.sin(a) + 6 * math.cos(a)),
                (c + 46 * math.cos(a) + 6 * math.sin(a), c + 46 * math.sin(a) - 6 * math.cos(a))]
        d.add(svg.path(svg.polygon([tip] + base), fill=WHITE, stroke=INK, width=1.4))
    d.add(svg.circle(c, c, 16, fill="none", stroke=WHITE, width=2, opacity=0.9, extra='stroke-dasharray="5 4"'))
    d.add(svg.circle(c, c, 4, fill=red, stroke=WHITE, width=1.5))
    return d.text()


BOMB_FRAMES = 8
BOMB = 512


def bomb_effect(frame):
    """An explosion in eight frames: flash, fireball, shock ring, smoke and sparks."""
    d = svg.Doc(BOMB, BOMB)
    c = BOMB / 2
    t = frame / (BOMB_FRAMES - 1)
    rng = random.Random(18)
    fade = 1 - t
    # Smoke puffs rise from the fire and thin out.
    if frame >= 2:
        smoke = (frame - 2) / (BOMB_FRAMES - 3)
        for k in range(9):
            a = math.radians(k * 40 + rng.uniform(-12, 12))
            dist = (90 + 80 * smoke) * rng.uniform(0.85, 1.1)
            r = (46 + 40 * smoke) * rng.uniform(0.8, 1.2)
            colour = svg.mix("#5a4a6a", "#2a3a58", smoke)
            d.add(svg.circle(c + dist * math.cos(a), c + dist * math.sin(a), r,
                             fill=d.radial([(0, colour, 0.75 * (1 - smoke * 0.85)), (0.7, colour, 0.4 * (1 - smoke)),
                                            (1, colour, 0)])))
    ring = 70 + t * 180
    d.add(svg.circle(c, c, ring, fill="none", stroke=FOAM, width=8 + 20 * fade, opacity=0.25 + 0.55 * fade))
    d.add(svg.circle(c, c, ring, fill="none", stroke=WHITE, width=2 + 5 * fade, opacity=0.8 * fade))
    # The fireball swells for four frames, then burns out.
    heat = (1.0, 1.0, 0.95, 0.85, 0.6, 0.3, 0.12, 0.0)[frame]
    if heat > 0:
        r = (80, 135, 170, 190, 195, 185, 170, 150)[frame]
        d.add(svg.path(svg.polygon(svg.star_points(c, c, r * 1.3, r * 0.7, 14, rotation=frame * 7)),
                       fill="#ff7a1a", opacity=0.8 * heat))
        d.add(svg.circle(c, c, r, fill=d.radial([(0, WHITE, heat), (0.25, "#fff3a0", heat), (0.55, SUN, heat),
                                                 (0.8, "#ff8a1a", heat), (1, "#e8302c", heat * 0.8)])))
        d.add(svg.path(svg.polygon(svg.star_points(c, c, r * 0.8, r * 0.3, 8, rotation=22 - frame * 5)), fill=WHITE,
                       opacity=0.5 * heat))
    # Sparks fly out on straight lines.
    for k in range(16):
        a = math.radians(k * 22.5 + 7)
        r0 = 60 + 190 * t
        r1 = r0 + 36 * fade + 6
        d.add(svg.path(svg.polyline([(c + r0 * math.cos(a), c + r0 * math.sin(a)),
                                     (c + r1 * math.cos(a), c + r1 * math.sin(a))]),
                       stroke=GOLD_LIGHT, width=5 * fade + 1, opacity=min(1.0, fade * 1.3)))
    return d.text()


def muzzle_flash(frame):
    d = svg.Doc(64, 80)
    cx, base = 32, 76
    grow = (0.7, 1.0, 0.8)[frame]
    h = 64 * grow
    d.add(svg.ellipse(cx, base - h * 0.45, 26 * grow, h * 0.55, fill=d.radial([(0, WHITE, 0.9), (0.5, AQUA, 0.5),
                                                                              (1, AQUA, 0)])))
    flame = [(cx, base - h), (cx + 9 * grow, base - h * 0.5), (cx + 14 * grow, base - h * 0.2), (cx, base),
             (cx - 14 * grow, base - h * 0.2), (cx - 9 * grow, base - h * 0.5)]
    d.add(svg.path(svg.smooth_closed(flame, 0.8), fill=d.linear([(0, WHITE), (0.6, SUN), (1, "#ff9326", 0.4)])))
    d.add(svg.path(svg.polygon(svg.star_points(cx, base - h * 0.35, 20 * grow, 6 * grow, 6, frame * 15)), fill=WHITE,
                   opacity=0.8))
    return d.text()


def fish_shadow():
    d = svg.Doc(64, 64)
    d.add(svg.ellipse(32, 32, 30, 30, fill=d.radial([(0, "#041022", 0.55), (0.6, "#041022", 0.3), (1, "#041022", 0)])))
    return d.text()


def spark():
    d = svg.Doc(32, 32)
    d.add(svg.circle(16, 16, 15, fill=d.radial([(0, WHITE, 0.9), (0.35, GOLD_LIGHT, 0.6), (1, GOLD, 0)])))
    d.add(svg.path(svg.polygon(svg.star_points(16, 16, 14, 2.6, 4, 0)), fill=WHITE, opacity=0.9))
    return d.text()


def glow_dot():
    d = svg.Doc(32, 32)
    d.add(svg.circle(16, 16, 15, fill=d.radial([(0, WHITE, 0.8), (0.4, AQUA, 0.45), (1, AQUA, 0)])))
    return d.text()


WATER_FRAMES = 8


def water_light(frame):
    """Light on the sea floor: slanted rays and a web of caustics that drift and loop."""
    w, h = 1280, 720
    d = svg.Doc(w, h)
    t = 2 * math.pi * frame / WATER_FRAMES
    ray = d.linear([(0, FOAM, 0.3), (0.6, FOAM, 0.08), (1, FOAM, 0)])
    for k, x in enumerate((120, 330, 560, 800, 1030)):
        sway = 26 * math.sin(t + k * 1.3)
        width = 70 + 30 * math.sin(t * 1 + k)
        pts = [(x + sway, -10), (x + width + sway, -10), (x + width + 260 + sway * 2, h + 10), (x + 170 + sway * 2, h + 10)]
        d.add(svg.path(svg.polygon(pts), fill=ray, opacity=0.55 + 0.2 * math.sin(t + k)))
    # Caustics: a wavy lattice of light whose knots drift on their own small circles.
    rng = random.Random(7)
    cols, rows = 10, 6
    knots = [[None] * rows for _ in range(cols)]
    for i in range(cols):
        for j in range(rows):
            ph = rng.uniform(0, 2 * math.pi)
            x = -40 + i * 150 + (75 if j % 2 else 0) + rng.uniform(-45, 45) + 20 * math.cos(t + ph)
            y = -30 + j * 150 + rng.uniform(-45, 45) + 20 * math.sin(t + ph)
            knots[i][j] = (x, y)
    lines = []
    # Each knot joins the two nearest of the row below: a web of four-sided cells.
    for i in range(cols):
        for j in range(rows - 1):
            below = knots[i][j + 1]
            other = knots[min(i + 1, cols - 1)][j + 1] if j % 2 else knots[max(i - 1, 0)][j + 1]
            a = knots[i][j]
            for b in (below, other) if other != below else (below,):
                mid = ((a[0] + b[0]) / 2 + 16 * math.sin(t + i + j), (a[1] + b[1]) / 2)
                lines.append(svg.smooth_open([a, mid, b]))
    d.add(svg.path("".join(lines), stroke=FOAM, width=5, opacity=0.13))
    return d.text()


def focus_arrow():
    """The pointer that draws the eye to a button; the engine bobs it."""
    d = svg.Doc(96, 96)
    arrow = [(48, 90), (14, 52), (34, 52), (34, 8), (62, 8), (62, 52), (82, 52)]
    d.add(svg.path(svg.polygon([(x + 3, y + 4) for x, y in arrow]), fill="#04102a", opacity=0.35))
    d.add(svg.path(svg.polygon(arrow), fill=d.linear([(0, GOLD_LIGHT), (0.6, GOLD), (1, GOLD_DEEP)]), stroke=INK,
                   width=4))
    d.add(svg.path(svg.polyline([(40, 14), (40, 50)]), stroke=WHITE, width=4, opacity=0.6))
    return d.text()


def vs_badge():
    """The versus mark of a duel's intro: V and S lettered in strokes over a burst."""
    d = svg.Doc(300, 220)
    d.add(svg.path(svg.polygon(svg.star_points(150, 110, 120, 70, 12, 0)), fill=d.radial([(0, SUN), (1, "#ff5a1a")]),
                   stroke=INK, width=5))
    v = svg.polyline([(58, 60), (100, 160), (142, 60)])
    s = svg.smooth_open([(246, 72), (222, 58), (184, 66), (182, 96), (222, 116), (240, 140), (222, 162), (178, 158)])
    for colour, width in ((INK, 40), (WHITE, 26), ("#e0283a", 14)):
        d.add(svg.path(v + s, stroke=colour, width=width))
    return d.text()


def countdown_ring():
    """The dial behind a duel's start count-down: a gold ring round a deep-sea disc."""
    d = svg.Doc(220, 220)
    d.add(svg.circle(114, 116, 100, fill="#04102a", opacity=0.35))
    d.add(svg.circle(110, 110, 100, fill=d.linear([(0, GOLD_LIGHT), (0.5, GOLD), (1, GOLD_DEEP)]), stroke=INK, width=5))
    d.add(svg.circle(110, 110, 82, fill=d.radial([(0, "#1d5fa8"), (1, "#0a2350")]), stroke=INK, width=4))
    for k in range(12):
        a = math.radians(k * 30)
        d.add(svg.circle(110 + 91 * math.sin(a), 110 - 91 * math.cos(a), 4, fill=WHITE, opacity=0.85))
    return d.text()


def banner_new_wave():
    """A curling wave with leaping fish: the new-wave banner of a duel table."""
    w, h = 900, 260
    d = svg.Doc(w, h)
    d.add(svg.ellipse(w / 2, h / 2, w / 2, h / 2, fill=d.radial([(0, AQUA, 0.55), (1, AQUA, 0)])))
    crest = [(20, 240), (80, 190), (170, 120), (280, 70), (380, 58), (455, 80), (485, 122), (458, 144), (424, 120),
             (392, 130), (402, 168), (470, 188), (600, 178), (730, 152), (840, 176), (880, 240)]
    d.add(svg.path(svg.smooth_closed(crest, 0.8), fill=d.linear([(0, "#aef6ff"), (0.4, "#2fb8d8"), (1, "#0f4a88")]),
                   stroke=INK, width=6))
    d.add(svg.path(svg.smooth_open([(90, 200), (170, 138), (270, 90), (370, 76), (440, 92)]), stroke=WHITE, width=6,
                   opacity=0.8))
    for x in range(60, 860, 70):
        d.add(svg.circle(x, 236 - (x % 3) * 6, 12, fill=WHITE, stroke=INK, width=3))
    for x, y, a in ((620, 80, -30), (720, 60, -10), (300, 40, 20)):
        fish = [(-30, 0), (-10, -14), (14, -10), (24, 0), (14, 10), (-10, 14)]
        tail = [(20, 0), (38, -14), (34, 0), (38, 14)]
        d.add(svg.group([svg.path(svg.smooth_closed(fish, 0.9), fill=d.linear([(0, GOLD_LIGHT), (1, "#ff9326")]),
                                  stroke=INK, width=3),
                         svg.path(svg.polygon(tail), fill="#ff9326", stroke=INK, width=3),
                         svg.circle(-16, -3, 3.5, fill=INK)],
                        transform=f"translate({x} {y}) rotate({a})"))
    return d.text()


def generate(out_dir):
    items = {"focus_arrow": focus_arrow(), "vs_badge": vs_badge(), "countdown_ring": countdown_ring(),
             "banner_new_wave": banner_new_wave()}
    for metal in COIN_METALS:
        for f in range(COIN_FRAMES):
            items[f"coin_{metal}_{f}"] = coin(metal, f)
    items["bubble"] = bubble()
    items["bubble_small"] = bubble_small()
    items["lock_target"] = lock_target()
    for f in range(BOMB_FRAMES):
        items[f"bomb_effect_{f}"] = bomb_effect(f)
    for f in range(3):
        items[f"muzzle_flash_{f}"] = muzzle_flash(f)
    items["fish_shadow"] = fish_shadow()
    items["spark"] = spark()
    items["glow_dot"] = glow_dot()
    for f in range(WATER_FRAMES):
        items[f"water_light_{f}"] = water_light(f)
    return svg.write_files(out_dir, items)
