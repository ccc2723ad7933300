"""Whole-screen art and lobby pieces on the 1920x1080 canvas: the splash background and logo,
the lobby background, the profile bar, the jackpot frame, the game tiles and the banner frame.

These scenes are seen from the side (the table's floor is seen from above)."""

import math
import random

import fish_big
import fish_small
import svg
from painter import Painter
from palette import GOLD, GOLD_DEEP, GOLD_LIGHT, INK, PANEL_DEEP, PANEL_RIM, WHITE

CANVAS_W, CANVAS_H = 1920, 1080


def embed(d, draw, w, h, x, y, scale, rotation=0.0, t=0.0):
    """Draws a creature of the sea into this document, centred at (x, y)."""
    place = (f"translate({svg.num(x)} {svg.num(y)}) rotate({svg.num(rotation)}) "
             f"scale({svg.frac(scale)}) translate({svg.num(-w / 2)} {svg.num(-h / 2)})")
    with d.grouped(transform=place):
        draw(Painter(d, 0.55 + 0.011 * min(w, h) + 0.0012 * max(w, h)), d, w, h, t)


def rays(d, w, h, count, colour="#c8f6ff", spread=1.0, rng=None):
    rng = rng or random.Random(1)
    ray = d.linear([(0, colour, 0.35), (0.7, colour, 0.06), (1, colour, 0)])
    for k in range(count):
        x = w * (0.1 + 0.8 * k / max(count - 1, 1)) + rng.uniform(-40, 40)
        top = rng.uniform(40, 110) * spread
        pts = [(x - top / 2, -10), (x + top / 2, -10), (x + top * 2.2 + (x - w / 2) * 0.25, h),
               (x - top * 1.2 + (x - w / 2) * 0.25, h)]
        d.add(svg.path(svg.polygon(pts), fill=ray, opacity=rng.uniform(0.5, 1.0)))


def bubbles(d, rng, count, x0, y0, x1, y1, rmin=3, rmax=14):
    body = []
    for _ in range(count):
        x, y, r = rng.uniform(x0, x1), rng.uniform(y0, y1), rng.uniform(rmin, rmax)
        body.append(f"M{svg.num(x - r)} {svg.num(y)}a{svg.num(r)} {svg.num(r)} 0 1 0 {svg.num(2 * r)} 0"
                    f"a{svg.num(r)} {svg.num(r)} 0 1 0 {svg.num(-2 * r)} 0")
    d.add(svg.path("".join(body), fill=WHITE, stroke=WHITE, width=2, opacity=0.18))


def kelp(d, rng, x, base, height, colour, light):
    sway = rng.uniform(-40, 40)
    pts = [(x, base), (x + sway * 0.3, base - height * 0.35), (x - sway * 0.4, base - height * 0.7), (x + sway, base - height)]
    widths = [26, 30, 22, 6]
    d.add(svg.path(svg.smooth_closed(svg.ribbon(pts, widths)), fill=colour, stroke=INK, width=3))
    d.add(svg.path(svg.smooth_open(pts), stroke=light, width=3, opacity=0.5))


def fish_silhouette(d, x, y, size, colour, opacity, flip=False):
    s = -1 if flip else 1
    body = [(x - s * size, y), (x - s * size * 0.3, y - size * 0.45), (x + s * size * 0.6, y - size * 0.2),
            (x + s * size * 0.8, y), (x + s * size * 0.6, y + size * 0.2), (x - s * size * 0.3, y + size * 0.45)]
    tail = [(x + s * size * 0.7, y), (x + s * size * 1.3, y - size * 0.45), (x + s * size * 1.2, y),
            (x + s * size * 1.3, y + size * 0.45)]
    d.add(svg.path(svg.smooth_closed(body, 0.9) + svg.polygon(tail), fill=colour, opacity=opacity))


def reef(d, rng, y_base, w, h):
    """A side-view reef along the bottom: sand, rocks, corals and kelp."""
    sand = [(0, h)] + [(x, y_base + 30 * math.sin(x / 170.0) + rng.uniform(-8, 8)) for x in range(0, w + 1, 120)] + [(w, h)]
    d.add(svg.path(svg.polygon(sand), fill=d.linear([(0, "#e9d3a0"), (1, "#a88a52")]), stroke=INK, width=3))
    for _ in range(7):
        x = rng.uniform(0, w)
        r = rng.uniform(50, 110)
        pts = [(x - r, y_base + 40), (x - r * 0.7, y_base - r * 0.5), (x, y_base - r * 0.75), (x + r * 0.6, y_base - r * 0.55),
               (x + r, y_base + 40)]
        d.add(svg.path(svg.smooth_closed(pts, 0.8), fill=d.linear([(0, "#6f8498"), (1, "#2c3a4c")]), stroke=INK, width=3))
    for _ in range(9):
        x = rng.uniform(0, w)
        colour = rng.choice(["#ff6b8a", "#ff9326", "#c879ff", "#ffd23f"])
        lines = []
        for k in range(5):
            a = math.radians(-90 + (k - 2) * 22 + rng.uniform(-8, 8))
            length = rng.uniform(50, 110)
            mid = (x + length * 0.5 * math.cos(a), y_base + 10 + length * 0.5 * math.sin(a))
            tip = (x + length * math.cos(a + 0.15), y_base + 10 + length * math.sin(a + 0.15))
            lines.append(svg.smooth_open([(x, y_base + 20), mid, tip]))
        body = "".join(lines)
        d.add(svg.path(body, stroke=INK, width=16))
        d.add(svg.path(body, stroke=colour, width=10))
    for _ in range(8):
        kelp(d, rng, rng.uniform(0, w), y_base + 30, rng.uniform(160, 300), "#2f9e5f", "#8ff0b0")


def bg_splash():
    d = svg.Doc(CANVAS_W, CANVAS_H)
    rng = random.Random(11)
    d.add(svg.rect(0, 0, CANVAS_W, CANVAS_H, fill=d.linear([(0, "#1f8fc4"), (0.45, "#0d3a70"), (1, "#040c24")])))
    rays(d, CANVAS_W, CANVAS_H, 7, rng=rng)
    for _ in range(9):
        fish_silhouette(d, rng.uniform(100, 1820), rng.uniform(300, 800), rng.uniform(30, 70), "#062048",
                        rng.uniform(0.35, 0.6), rng.random() < 0.5)
    for x in (60, 160, 1760, 1860):
        kelp(d, rng, x, CANVAS_H + 20, rng.uniform(260, 420), "#114a3a", "#3f9f7f")
    bubbles(d, rng, 40, 0, 200, CANVAS_W, CANVAS_H)
    d.add(svg.rect(0, 0, CANVAS_W, CANVAS_H, fill=d.radial([(0.5, "#000814", 0), (1, "#000814", 0.6)], 0.5, 0.45, 0.75)))
    return d.text()


def bg_lobby():
    d = svg.Doc(CANVAS_W, CANVAS_H)
    rng = random.Random(12)
    d.add(svg.rect(0, 0, CANVAS_W, CANVAS_H, fill=d.linear([(0, "#3fb8e0"), (0.4, "#1566a8"), (1, "#0a2a5a")])))
    rays(d, CANVAS_W, CANVAS_H, 9, rng=rng)
    for _ in range(12):
        fish_silhouette(d, rng.uniform(80, 1840), rng.uniform(150, 700), rng.uniform(18, 46), "#0c3a70",
                        rng.uniform(0.35, 0.6), rng.random() < 0.5)
    reef(d, rng, 900, CANVAS_W, CANVAS_H)
    bubbles(d, rng, 30, 0, 100, CANVAS_W, 900)
    # A calm band behind the lobby's panels.
    d.add(svg.rect(0, 0, CANVAS_W, CANVAS_H, fill=d.radial([(0, "#061a3a", 0.35), (1, "#061a3a", 0)], 0.5, 0.5, 0.6)))
    return d.text()


# ---- The logo: the system's name drawn as strokes, no font needed ------------------------

LETTERS = {
    "R": (100, [[(22, 130), (22, 12), (58, 12)], "C58 12 92 12 92 42", "C92 72 58 72 58 72", [(58, 72), (22, 72)],
                [(52, 72), (90, 130)]]),
    "O": (104, None),
    "Z": (100, [[(16, 14), (86, 14), (16, 128), (86, 128)]]),
    "I": (56, [[(28, 12), (28, 130)]]),
}


def letter_path(ch, ox):
    width, parts = LETTERS[ch]
    if ch == "O":
        pts = svg.circle_points(ox + 52, 71, 38, 58, 16)
        return svg.smooth_closed(pts), width
    out = []
    pen = None
    for part in parts:
        if isinstance(part, str):
            nums = [float(v) for v in part[1:].split()]
            c = [(ox + nums[i], nums[i + 1]) for i in range(0, 6, 2)]
            out.append(f"C{svg.num(c[0][0])} {svg.num(c[0][1])} {svg.num(c[1][0])} {svg.num(c[1][1])} "
                       f"{svg.num(c[2][0])} {svg.num(c[2][1])}")
            pen = c[2]
        else:
            pts = [(ox + x, y) for x, y in part]
            if pen is None or abs(pen[0] - pts[0][0]) > 1e-6 or abs(pen[1] - pts[0][1]) > 1e-6:
                out.append(f"M{svg.num(pts[0][0])} {svg.num(pts[0][1])}")
            out.extend(f"L{svg.num(x)} {svg.num(y)}" for x, y in pts[1:])
            pen = pts[-1]
    return "".join(out), width


def logo_splash():
    w, h = 960, 440
    d = svg.Doc(w, h)
    rng = random.Random(13)
    d.add(svg.ellipse(w / 2, h / 2 + 10, 460, 200, fill=d.radial([(0, "#4fd3ea", 0.5), (0.6, "#1f8fc4", 0.25),
                                                                   (1, "#1f8fc4", 0)])))
    # A wave crest under the word.
    wave = [(60, 310)] + [(x, 310 - 22 * math.sin((x - 60) / 70.0)) for x in range(60, 901, 40)] + [(900, 360), (60, 360)]
    d.add(svg.path(svg.smooth_closed(wave, 0.6), fill=d.linear([(0, "#aef6ff"), (0.5, "#2fb8d8"), (1, "#0f6a98")]),
                   stroke=INK, width=6))
    d.add(svg.path(svg.smooth_open([(90, 316)] + [(x, 316 - 20 * math.sin((x - 60) / 70.0)) for x in range(100, 881, 40)]),
                   stroke=WHITE, width=4, opacity=0.7))
    word = "ROZIZ"
    gap = 22
    total = sum(LETTERS[c][0] for c in word) + gap * (len(word) - 1)
    ox = 0
    paths = []
    for c in word:
        p, width = letter_path(c, ox)
        paths.append(p)
        ox += width + gap
    word_d = "".join(paths)
    scale = 1.5
    tx, ty = (w - total * scale) / 2, 60
    gold = d.linear([(0, "#fff6c8"), (0.35, GOLD_LIGHT), (0.55, GOLD), (1, GOLD_DEEP)], 0, 10, 0, 135, user=True)
    layers = [svg.path(word_d, stroke="#04102a", width=44, opacity=0.5, join="round"),
              svg.path(word_d, stroke=INK, width=36),
              svg.path(word_d, stroke=gold, width=24),
              svg.path(word_d, stroke=WHITE, width=5, opacity=0.55)]
    d.add(svg.group(layers[:1], transform=f"translate({svg.num(tx + 6)} {svg.num(ty + 10)}) scale({scale})"))
    d.add(svg.group(layers[1:], transform=f"translate({svg.num(tx)} {svg.num(ty)}) scale({scale})"))
    # A goldfish peeks through the O, a porthole of the sea.
    o_x = tx + (LETTERS["R"][0] + gap + 52) * scale
    d.add(svg.ellipse(o_x, ty + 71 * scale, 26 * scale, 46 * scale, fill=d.radial([(0, "#7fe3ff"), (1, "#1566a8")])))
    embed(d, fish_small.goldfish, 29, 49, o_x, ty + 71 * scale, 1.9, 90)
    for _ in range(9):
        x, y, r = rng.uniform(80, 880), rng.uniform(20, 300), rng.uniform(5, 14)
        d.add(svg.circle(x, y, r, fill="none", stroke=WHITE, width=2.5, opacity=0.6))
    for x, y, s in ((110, 90, 16), (860, 120, 20), (820, 300, 12)):
        d.add(svg.path(svg.polygon(svg.star_points(x, y, s, s * 0.3, 4, 0)), fill=WHITE, opacity=0.9))
    return d.text()


# ---- Lobby pieces ------------------------------------------------------------------------

def avatar_frame():
    s = 140
    d = svg.Doc(s, s)
    d.add(svg.circle(70, 70, 62, fill="none", stroke=INK, width=12))
    d.add(svg.circle(70, 70, 62, fill="none", stroke=d.linear([(0, GOLD_LIGHT), (0.5, GOLD), (1, GOLD_DEEP)]), width=8))
    d.add(svg.circle(70, 70, 57, fill="none", stroke=WHITE, width=1.5, opacity=0.6))
    for k in range(4):
        a = math.radians(45 + k * 90)
        d.add(svg.circle(70 + 62 * math.cos(a), 70 + 62 * math.sin(a), 5, fill="#4fd3ea", stroke=INK, width=2))
    return d.text()


def profile_bar():
    w, h = 760, 130
    d = svg.Doc(w, h)
    d.add(svg.rect(60, 22, w - 70, 92, 46, fill=d.linear([(0, "#1f5a96"), (1, PANEL_DEEP)]), stroke=INK, width=5))
    d.add(svg.rect(66, 28, w - 82, 80, 40, fill="none", stroke=PANEL_RIM, width=2.5, opacity=0.8))
    # The balance slot with room for the coin icon at its left.
    d.add(svg.rect(210, 66, 420, 38, 19, fill="#030d22", stroke=PANEL_RIM, width=1.5, opacity=0.9))
    d.add(svg.circle(228, 85, 16, fill=d.radial([(0, GOLD_LIGHT), (0.6, GOLD), (1, GOLD_DEEP)], 0.4, 0.3, 0.7),
                     stroke=INK, width=2.5))
    d.add(svg.circle(66, 65, 60, fill=d.radial([(0, "#2f7fc0"), (1, "#0b2752")]), stroke=INK, width=5))
    d.add(svg.circle(66, 65, 55, fill="none", stroke=GOLD, width=5))
    return d.text()


def jackpot_frame():
    w, h = 640, 160
    d = svg.Doc(w, h)
    d.add(svg.ellipse(w / 2, h / 2 + 10, w / 2, h / 2, fill=d.radial([(0, GOLD, 0.45), (1, GOLD, 0)])))
    body = [(40, 58), (120, 40), (w - 120, 40), (w - 40, 58), (w - 20, 100), (w - 40, 140), (40, 140), (20, 100)]
    d.add(svg.path(svg.smooth_closed(body, 0.3), fill=d.linear([(0, GOLD_LIGHT), (0.5, GOLD), (1, GOLD_DEEP)]), stroke=INK,
                   width=6))
    d.add(svg.rect(62, 66, w - 124, 62, 20, fill=d.linear([(0, "#2a0a3a"), (1, "#5a1670")]), stroke=INK, width=4))
    d.add(svg.rect(68, 70, w - 136, 14, 7, fill=WHITE, opacity=0.15))
    crown = [(w / 2 - 70, 46), (w / 2 - 80, 8), (w / 2 - 36, 30), (w / 2, 0), (w / 2 + 36, 30), (w / 2 + 80, 8),
             (w / 2 + 70, 46)]
    d.add(svg.path(svg.polygon(crown), fill=d.linear([(0, GOLD_LIGHT), (1, GOLD_DEEP)]), stroke=INK, width=5))
    for x, colour in ((w / 2 - 40, "#4fd3ea"), (w / 2, "#ff2e4d"), (w / 2 + 40, "#3fbf5f")):
        d.add(svg.circle(x, 36, 8, fill=colour, stroke=INK, width=2.5))
    for s in (-1, 1):
        d.add(svg.circle(w / 2 + s * (w / 2 - 40), 100, 12, fill="#ff2e4d", stroke=INK, width=3))
        d.add(svg.circle(w / 2 + s * (w / 2 - 40) - 3, 96, 4, fill=WHITE, opacity=0.7))
    return d.text()


def banner_frame():
    """The event banner placeholder: a framed seascape with a treasure chest, shown until the
    event's own picture arrives."""
    w, h = 1000, 360
    d = svg.Doc(w, h)
    rng = random.Random(14)
    clip = d.clip(svg.rect(12, 12, w - 24, h - 24, 28))
    d.add(svg.rect(12, 12, w - 24, h - 24, 28, fill=d.linear([(0, "#3fb8e0"), (1, "#0a2a5a")])))
    with d.grouped(clip=clip):
        rays(d, w, h, 5, spread=0.6, rng=rng)
        sand = [(0, h)] + [(x, 290 + 14 * math.sin(x / 90.0)) for x in range(0, w + 1, 100)] + [(w, h)]
        d.add(svg.path(svg.polygon(sand), fill=d.linear([(0, "#e9d3a0"), (1, "#a88a52")])))
        cx, cy = w / 2, 250
        d.add(svg.ellipse(cx, cy + 10, 170, 60, fill=d.radial([(0, GOLD, 0.7), (1, GOLD, 0)])))
        d.add(svg.rect(cx - 90, cy - 40, 180, 90, 10, fill=d.linear([(0, "#b06a2a"), (1, "#6a3a10")]), stroke=INK, width=5))
        d.add(svg.path(f"M{cx - 96} {cy - 40}Q{cx} {cy - 130} {cx + 96} {cy - 40}Z", fill=d.linear([(0, "#c8803a"), (1, "#7a4216")]),
                       stroke=INK, width=5))
        for x in (cx - 70, cx + 70):
            d.add(svg.rect(x - 9, cy - 82, 18, 132, 3, fill=GOLD, stroke=INK, width=3))
        d.add(svg.rect(cx - 16, cy - 40, 32, 36, 6, fill=GOLD_LIGHT, stroke=INK, width=3))
        for k in range(7):
            x = cx - 120 + k * 40 + rng.uniform(-8, 8)
            d.add(svg.ellipse(x, cy + 52 + rng.uniform(-4, 4), 18, 8, fill=GOLD, stroke=INK, width=2.5))
        embed(d, fish_small.goldfish, 29, 49, 200, 150, 2.2, 70, 0.5)
        embed(d, fish_small.puffer, 27, 41, 800, 120, 2.0, -100, 1.5)
        bubbles(d, rng, 14, 20, 20, w - 20, 260)
    d.add(svg.rect(12, 12, w - 24, h - 24, 28, fill="none", stroke=INK, width=8))
    d.add(svg.rect(12, 12, w - 24, h - 24, 28, fill="none", stroke=GOLD, width=5))
    d.add(svg.rect(20, 20, w - 40, h - 40, 22, fill="none", stroke=WHITE, width=1.5, opacity=0.5))
    return d.text()


# ---- Game tiles ---------------------------------------------------------------------------

TILE_W, TILE_H = 320, 420


def tile(art, top, bottom):
    """A game tile: a framed picture above a name plate the engine writes the game's name on."""
    d = svg.Doc(TILE_W, TILE_H)
    d.add(svg.rect(10, 18, TILE_W - 16, TILE_H - 20, 30, fill="#020817", opacity=0.45))
    d.add(svg.rect(6, 6, TILE_W - 12, TILE_H - 12, 30, fill=d.linear([(0, top), (1, bottom)]), stroke=INK, width=6))
    clip = d.clip(svg.rect(14, 14, TILE_W - 28, 300, 22))
    with d.grouped(clip=clip):
        art(d)
    d.add(svg.rect(14, 14, TILE_W - 28, TILE_H - 28, 22, fill="none", stroke=GOLD, width=4))
    d.add(svg.rect(22, 318, TILE_W - 44, 80, 18, fill=d.linear([(0, "#0b2752"), (1, "#030d22")]), stroke=INK, width=3))
    d.add(svg.rect(26, 322, TILE_W - 52, 72, 15, fill="none", stroke=PANEL_RIM, width=1.5, opacity=0.8))
    d.add(svg.rect(26, 20, TILE_W - 52, 60, 20, fill=d.linear([(0, WHITE, 0.35), (1, WHITE, 0)])))
    return d.text()


def tile_fish_room(room):
    top, bottom, floor = {1: ("#3fd1e0", "#0f5a8a", "#e9d3a0"), 2: ("#ff8a3d", "#3a0a1a", "#3a2030"),
                          3: ("#d8f4ff", "#2a6ab0", "#f4fbff")}[room]

    def art(d):
        rng = random.Random(30 + room)
        d.add(svg.rect(0, 0, TILE_W, 320, fill=d.linear([(0, top), (1, bottom)])))
        rays(d, TILE_W, 320, 3, spread=0.5, rng=rng)
        hill = [(0, 330)] + [(x, 270 + 18 * math.sin(x / 40.0 + room)) for x in range(0, TILE_W + 1, 40)] + [(TILE_W, 330)]
        d.add(svg.path(svg.polygon(hill), fill=floor, stroke=INK, width=3))
        if room == 2:
            for x in (70, 230):
                d.add(svg.path(svg.polygon([(x - 50, 300), (x, 200), (x + 50, 300)]), fill="#2a1a24", stroke=INK, width=3))
                d.add(svg.circle(x, 200, 20, fill=d.radial([(0, "#ffe07a", 0.9), (1, "#ff5a1a", 0)])))
            embed(d, fish_small.hammerhead, 46, 61, 160, 150, 3.6, 80)
        elif room == 3:
            for x, y, r in ((60, 270, 40), (250, 280, 34), (170, 300, 26)):
                d.add(svg.path(svg.polygon(svg.circle_points(x, y, r, r * 0.7, 6, start=rng.uniform(0, 60))), fill="#ffffff",
                               stroke=INK, width=3))
            embed(d, fish_big.sea_turtle, 100, 50, 160, 160, 2.4, 0)
        else:
            for x in (50, 270):
                for k in range(4):
                    a = math.radians(-90 + (k - 1.5) * 25)
                    d.add(svg.path(svg.smooth_open([(x, 290), (x + 60 * math.cos(a), 290 + 60 * math.sin(a))]),
                                   stroke=INK, width=14))
                    d.add(svg.path(svg.smooth_open([(x, 290), (x + 60 * math.cos(a), 290 + 60 * math.sin(a))]),
                                   stroke="#ff6b8a", width=8))
            embed(d, fish_small.goldfish, 29, 49, 170, 150, 4.0, 70)
            embed(d, fish_small.puffer, 27, 41, 80, 90, 1.8, -60)
        bubbles(d, rng, 10, 20, 20, 300, 260)

    return tile(art, top, bottom)


def die(d, x, y, size, value, rotation):
    pips = {1: [(0, 0)], 2: [(-1, -1), (1, 1)], 3: [(-1, -1), (0, 0), (1, 1)], 4: [(-1, -1), (1, -1), (-1, 1), (1, 1)],
            5: [(-1, -1), (1, -1), (0, 0), (-1, 1), (1, 1)], 6: [(-1, -1), (1, -1), (-1, 0), (1, 0), (-1, 1), (1, 1)]}
    parts = [svg.rect(-size / 2, -size / 2, size, size, size * 0.18, fill=d.linear([(0, WHITE), (1, "#d8dce8")]),
                      stroke=INK, width=4)]
    for px, py in pips[value]:
        parts.append(svg.circle(px * size * 0.26, py * size * 0.26, size * 0.09, fill="#e0283a" if value == 1 else INK))
    d.add(svg.group(parts, transform=f"translate({svg.num(x)} {svg.num(y)}) rotate({rotation})"))


def tile_dice():
    def art(d):
        d.add(svg.rect(0, 0, TILE_W, 320, fill=d.radial([(0, "#ff5a7a"), (1, "#5a0a3a")], 0.5, 0.4, 0.7)))
        d.add(svg.ellipse(160, 250, 130, 40, fill=d.linear([(0, GOLD_LIGHT), (1, GOLD_DEEP)]), stroke=INK, width=4))
        d.add(svg.ellipse(160, 244, 110, 28, fill="#7a1030", stroke=INK, width=3))
        die(d, 110, 200, 80, 4, -12)
        die(d, 210, 196, 80, 6, 10)
        die(d, 160, 120, 80, 1, 4)
        for x, y in ((50, 60), (270, 80), (40, 180)):
            d.add(svg.path(svg.polygon(svg.star_points(x, y, 12, 4, 4, 0)), fill=WHITE, opacity=0.9))
    return tile(art, "#ff5a7a", "#5a0a3a")


def suit(kind, x, y, s, colour):
    if kind == "heart":
        return svg.path(f"M{svg.num(x)} {svg.num(y + s)}C{svg.num(x - s * 1.6)} {svg.num(y - s * 0.2)} "
                        f"{svg.num(x - s * 0.7)} {svg.num(y - s * 1.3)} {svg.num(x)} {svg.num(y - s * 0.4)}"
                        f"C{svg.num(x + s * 0.7)} {svg.num(y - s * 1.3)} {svg.num(x + s * 1.6)} {svg.num(y - s * 0.2)} "
                        f"{svg.num(x)} {svg.num(y + s)}Z", fill=colour)
    if kind == "diamond":
        return svg.path(svg.polygon([(x, y - s), (x + s * 0.75, y), (x, y + s), (x - s * 0.75, y)]), fill=colour)
    if kind == "spade":
        return svg.group([svg.path(f"M{svg.num(x)} {svg.num(y - s)}C{svg.num(x + s * 1.6)} {svg.num(y + s * 0.2)} "
                                   f"{svg.num(x + s * 0.7)} {svg.num(y + s * 1.1)} {svg.num(x)} {svg.num(y + s * 0.3)}"
                                   f"C{svg.num(x - s * 0.7)} {svg.num(y + s * 1.1)} {svg.num(x - s * 1.6)} "
                                   f"{svg.num(y + s * 0.2)} {svg.num(x)} {svg.num(y - s)}Z", fill=colour),
                          svg.path(svg.polygon([(x, y + s * 0.3), (x + s * 0.35, y + s * 1.1), (x - s * 0.35, y + s * 1.1)]),
                                   fill=colour)])
    return svg.group([svg.circle(x, y - s * 0.45, s * 0.45, fill=colour), svg.circle(x - s * 0.5, y + s * 0.2, s * 0.45, fill=colour),
                      svg.circle(x + s * 0.5, y + s * 0.2, s * 0.45, fill=colour),
                      svg.path(svg.polygon([(x, y), (x + s * 0.35, y + s * 1.1), (x - s * 0.35, y + s * 1.1)]), fill=colour)])


def card(d, x, y, rotation, kind):
    colour = "#e0283a" if kind in ("heart", "diamond") else INK
    parts = [svg.rect(-55, -80, 110, 160, 12, fill=WHITE, stroke=INK, width=4),
             svg.rect(-47, -72, 94, 144, 8, fill="none", stroke=GOLD, width=2),
             suit(kind, 0, 0, 26, colour), suit(kind, -34, -56, 9, colour), suit(kind, 34, 56, 9, colour)]
    d.add(svg.group(parts, transform=f"translate({svg.num(x)} {svg.num(y)}) rotate({rotation})"))


def tile_mini_poker():
    def art(d):
        d.add(svg.rect(0, 0, TILE_W, 320, fill=d.radial([(0, "#3fbf7f"), (1, "#0a3a2a")], 0.5, 0.45, 0.7)))
        card(d, 110, 180, -18, "spade")
        card(d, 160, 165, 0, "heart")
        card(d, 210, 180, 18, "diamond")
        for k in range(5):
            d.add(svg.ellipse(60 + k * 50, 290, 22, 9, fill=GOLD, stroke=INK, width=2.5))
    return tile(art, "#3fbf7f", "#0a3a2a")


def tile_card_room():
    """The card rooms: a hand of four fanned over a felt table, chips in front."""
    def art(d):
        d.add(svg.rect(0, 0, TILE_W, 320, fill=d.radial([(0, "#4f8cff"), (1, "#0a1f5a")], 0.5, 0.4, 0.7)))
        d.add(svg.ellipse(160, 262, 150, 52, fill=d.linear([(0, "#1f9a5a"), (1, "#0a4a2a")]), stroke=INK, width=5))
        d.add(svg.ellipse(160, 258, 132, 40, fill="none", stroke=GOLD, width=3, opacity=0.8))
        for x, rotation, kind in ((92, -27, "club"), (134, -9, "diamond"), (186, 9, "heart"), (228, 27, "spade")):
            card(d, x, 172 - abs(rotation) * 0.6, rotation, kind)
        for k, colour in enumerate(("#e0283a", "#4fd3ea", GOLD, "#e0283a")):
            x = 76 + k * 56
            d.add(svg.ellipse(x, 290, 20, 8, fill=colour, stroke=INK, width=2.5))
            d.add(svg.ellipse(x, 284, 20, 8, fill=colour, stroke=INK, width=2.5))
    return tile(art, "#4f8cff", "#0a1f5a")


def reel_symbol(d, kind, x, y, s):
    if kind == "star":
        d.add(svg.path(svg.polygon(svg.star_points(x, y, s, s * 0.45, 5)), fill=GOLD, stroke=INK, width=3))
    elif kind == "gem":
        d.add(svg.path(svg.polygon([(x - s, y - s * 0.3), (x - s * 0.5, y - s * 0.8), (x + s * 0.5, y - s * 0.8),
                                    (x + s, y - s * 0.3), (x, y + s)]), fill="#4fd3ea", stroke=INK, width=3))
        d.add(svg.path(svg.polyline([(x - s, y - s * 0.3), (x + s, y - s * 0.3)]), stroke=WHITE, width=2, opacity=0.7))
    elif kind == "cherry":
        d.add(svg.path(svg.smooth_open([(x - s * 0.4, y + s * 0.2), (x, y - s * 0.7), (x + s * 0.5, y - s * 0.9)]),
                       stroke="#1b7a3a", width=4))
        d.add(svg.path(svg.smooth_open([(x + s * 0.45, y + s * 0.2), (x + s * 0.3, y - s * 0.4), (x + s * 0.5, y - s * 0.9)]),
                       stroke="#1b7a3a", width=4))
        for dx in (-0.4, 0.45):
            d.add(svg.circle(x + dx * s, y + s * 0.45, s * 0.42, fill="#e0283a", stroke=INK, width=3))
    else:  # seven
        d.add(svg.path(svg.polyline([(x - s * 0.6, y - s * 0.75), (x + s * 0.6, y - s * 0.75), (x - s * 0.1, y + s * 0.85)]),
                       stroke=INK, width=s * 0.5))
        d.add(svg.path(svg.polyline([(x - s * 0.6, y - s * 0.75), (x + s * 0.6, y - s * 0.75), (x - s * 0.1, y + s * 0.85)]),
                       stroke="#e0283a", width=s * 0.3))


def tile_mini_slot():
    def art(d):
        d.add(svg.rect(0, 0, TILE_W, 320, fill=d.radial([(0, "#b07cff"), (1, "#2a0a5a")], 0.5, 0.45, 0.7)))
        d.add(svg.rect(30, 90, 260, 150, 20, fill=d.linear([(0, GOLD_LIGHT), (1, GOLD_DEEP)]), stroke=INK, width=5))
        for k, kind in enumerate(("cherry", "seven", "gem")):
            x = 73 + k * 87
            d.add(svg.rect(x - 36, 106, 72, 118, 10, fill=d.linear([(0, "#d8dce8"), (0.5, WHITE), (1, "#d8dce8")]),
                           stroke=INK, width=3))
            reel_symbol(d, kind, x, 165, 26)
        for k in range(8):
            a = math.radians(k * 45)
            d.add(svg.circle(160 + 150 * math.cos(a), 165 + 100 * math.sin(a), 7, fill=WHITE, opacity=0.8))
    return tile(art, "#b07cff", "#2a0a5a")


def tile_slots():
    def art(d):
        d.add(svg.rect(0, 0, TILE_W, 320, fill=d.radial([(0, "#ffd23f"), (1, "#8a3a00")], 0.5, 0.4, 0.7)))
        d.add(svg.rect(50, 40, 200, 250, 28, fill=d.linear([(0, "#ff5a4a"), (1, "#8a1020")]), stroke=INK, width=5))
        d.add(svg.rect(66, 60, 168, 50, 12, fill="#2a0a3a", stroke=GOLD, width=3))
        for k in range(5):
            d.add(svg.circle(86 + k * 32, 85, 7, fill=GOLD_LIGHT if k % 2 else "#ffffff"))
        d.add(svg.rect(66, 124, 168, 100, 12, fill=WHITE, stroke=INK, width=3))
        for k, kind in enumerate(("seven", "star", "seven")):
            reel_symbol(d, kind, 94 + k * 56, 174, 20)
        d.add(svg.rect(70, 240, 160, 30, 10, fill=GOLD, stroke=INK, width=3))
        d.add(svg.path(svg.polyline([(262, 200), (286, 200), (286, 90)]), stroke=INK, width=12))
        d.add(svg.path(svg.polyline([(262, 200), (286, 200), (286, 90)]), stroke="#c8d2dc", width=6))
        d.add(svg.circle(286, 84, 16, fill="#e0283a", stroke=INK, width=4))
    return tile(art, "#ffd23f", "#8a3a00")


def generate(out_dir):
    items = {"bg_splash": bg_splash(), "bg_lobby": bg_lobby(), "logo_splash": logo_splash(),
             "avatar_frame": avatar_frame(), "profile_bar": profile_bar(), "jackpot_frame": jackpot_frame(),
             "banner_event": banner_frame(), "tile_fish_room_1": tile_fish_room(1), "tile_fish_room_2": tile_fish_room(2),
             "tile_fish_room_3": tile_fish_room(3), "tile_dice": tile_dice(), "tile_mini_poker": tile_mini_poker(),
             "tile_card_room": tile_card_room(),
             "tile_mini_slot": tile_mini_slot(), "tile_slots": tile_slots()}
    return svg.write_files(out_dir, items)
