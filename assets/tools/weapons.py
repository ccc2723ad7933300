"""Guns, bullets and nets of the twelve gun levels (three rooms of four).

Index i = room * 4 + level: the room sets the material (0 bronze and sea-teal, 1 steel and
fire, 2 gold and ice), the level the build (barrels, fins, gem, wings). World units."""

import math

import svg
from palette import GOLD, GOLD_LIGHT, INK, WHITE

GUNS = 12

# Per room: body light, body mid, body dark, accent, accent light, gem.
MATERIALS = [
    dict(light="#f2b27a", mid="#c7773a", dark="#7e4317", accent="#23b8c4", glow="#8ff6ff", gem="#4fd3ea"),
    dict(light="#e4edf6", mid="#8fa3ba", dark="#3f4f66", accent="#ff4d3a", glow="#ffb27a", gem="#ff2e4d"),
    dict(light=GOLD_LIGHT, mid=GOLD, dark="#a86200", accent="#5fd0ff", glow="#e8fbff", gem="#b89cff"),
]

GUN_W, GUN_H = 80, 160
PIVOT = (40, 120)          # turret centre; the muzzle is GUN_LENGTH (120) above it


def gun(index):
    room, level = divmod(index, 4)
    m = MATERIALS[room]
    d = svg.Doc(GUN_W, GUN_H)
    cx, cy = PIVOT
    ink = 1.6
    if index >= 10:
        d.add(svg.ellipse(cx, 70, 40, 80, fill=d.radial([(0, m["glow"], 0.55), (1, m["glow"], 0)])))
    metal = d.linear([(0, m["light"]), (0.45, m["mid"]), (1, m["dark"])], 0, 0, 1, 0)
    accent = d.linear([(0, m["glow"]), (1, m["accent"])], 0, 0, 1, 0)
    # Wings (top levels of the two upper rooms) sweep back from the turret.
    if level == 3 and room >= 1:
        for s in (-1, 1):
            pts = [(cx + s * 14, 96), (cx + s * 38, 72), (cx + s * 39, 92), (cx + s * 33, 100), (cx + s * 37, 112),
                   (cx + s * 22, 116)]
            d.add(svg.path(svg.smooth_closed(pts, 0.6), fill=accent, stroke=INK, width=ink))
    # Fins from level 2 on.
    if level >= 2:
        for s in (-1, 1):
            pts = [(cx + s * 9, 58), (cx + s * 25, 84), (cx + s * 26, 104), (cx + s * 11, 96)]
            d.add(svg.path(svg.smooth_closed(pts, 0.5), fill=metal, stroke=INK, width=ink))
    barrels = {0: [(0, 16, 10)], 1: [(0, 20, 6)], 2: [(-9, 13, 14), (9, 13, 14)],
               3: [(-14, 11, 28), (14, 11, 28), (0, 17, 2)]}[level]
    for dx, w, top in barrels:
        x = cx + dx
        body = [(x - w / 2 - 1.5, 100), (x - w / 2, top + 12), (x + w / 2, top + 12), (x + w / 2 + 1.5, 100)]
        d.add(svg.path(svg.polygon(body), fill=metal, stroke=INK, width=ink))
        for y in (top + 30, top + 48):
            d.add(svg.rect(x - w / 2 - 1, y, w + 2, 4.5, 2, fill=accent, stroke=INK, width=ink * 0.7))
        d.add(svg.path(svg.polyline([(x - w * 0.2, top + 14), (x - w * 0.2, 96)]), stroke=WHITE, width=w * 0.14,
                       opacity=0.45))
        # A flared muzzle.
        muzzle = [(x - w / 2 - 1, top + 14), (x - w / 2 - 4, top), (x + w / 2 + 4, top), (x + w / 2 + 1, top + 14)]
        d.add(svg.path(svg.polygon(muzzle), fill=accent, stroke=INK, width=ink))
        d.add(svg.path(svg.polyline([(x - w / 2 - 2, top + 5), (x + w / 2 + 2, top + 5)]), stroke=m["dark"], width=1.2,
                       opacity=0.7))
        d.add(svg.ellipse(x, top + 0.5, w / 2 + 2, 2.4, fill="#1a1f33", stroke=INK, width=0.8))
    # The breech that carries the barrels into the turret.
    span = max(abs(dx) + w / 2 for dx, w, _ in barrels) + 7
    d.add(svg.rect(cx - span, 74, span * 2, 34, 8, fill=metal, stroke=INK, width=ink))
    d.add(svg.rect(cx - span + 3, 80, span * 2 - 6, 5, 2.5, fill=accent, stroke=INK, width=ink * 0.6))
    for s_ in (-1, 1):
        d.add(svg.circle(cx + s_ * (span - 5), 96, 2, fill=m["light"], stroke=INK, width=0.7))
    if level >= 1:
        for s_ in (-1, 1):
            d.add(svg.circle(cx + s_ * (span + 1), 90, 3.2, fill=m["gem"], stroke=INK, width=0.8))
    # Turret: a ring with the room's accent, a cap, the gem at the top level.
    d.add(svg.circle(cx, cy, 30, fill=d.radial([(0, m["light"]), (0.7, m["mid"]), (1, m["dark"])], 0.4, 0.35, 0.7),
                     stroke=INK, width=ink))
    d.add(svg.circle(cx, cy, 24, fill="none", stroke=m["accent"], width=4))
    bolts = 6 + 2 * level
    for k in range(bolts):
        a = math.radians(k * 360 / bolts)
        d.add(svg.circle(cx + 27 * math.cos(a), cy + 27 * math.sin(a), 1.6, fill=m["light"], stroke=INK, width=0.6))
    d.add(svg.circle(cx, cy, 15, fill=metal, stroke=INK, width=ink))
    if level >= 1:
        d.add(svg.path(svg.polygon(svg.star_points(cx, cy, 12, 6, 4 + level, -90)), fill=accent, stroke=INK,
                       width=ink * 0.6))
    gem = d.radial([(0, WHITE), (0.4, m["gem"]), (1, m["dark"])], 0.35, 0.3, 0.7)
    d.add(svg.circle(cx, cy, 5 + level * 1.2, fill=gem, stroke=INK, width=ink * 0.7))
    d.add(svg.ellipse(cx - 8, cy - 12, 8, 4, -30, fill=WHITE, opacity=0.35))
    return d.text()


BULLET_W, BULLET_H = 40, 20   # the glow's radius (10) is the bullet's collision radius at scale 1


def bullet(index):
    room, level = divmod(index, 4)
    m = MATERIALS[room]
    d = svg.Doc(BULLET_W, BULLET_H)
    cx, cy = 20, 10
    # The bullet points along +x: its view turns with the flight angle.
    d.add(svg.circle(cx, cy, 10, fill=d.radial([(0, m["glow"], 0.9), (0.6, m["accent"], 0.35), (1, m["accent"], 0)])))
    trail = d.linear([(0, m["accent"], 0), (1, m["glow"], 0.9)], 0, 0, 1, 0)
    length = 12 + level * 2.5
    d.add(svg.path(svg.smooth_closed([(cx - length - 8, cy), (cx - 6, cy - 4.2 - level * 0.3), (cx + 2, cy),
                                      (cx - 6, cy + 4.2 + level * 0.3)], 0.8), fill=trail))
    r = 4.6 + level * 0.55
    core = d.radial([(0, WHITE), (0.45, m["light"]), (1, m["mid"])], 0.4, 0.35, 0.7)
    if room == 0:
        shell = [(cx - r, cy - r * 0.8), (cx + r * 0.3, cy - r * 0.85), (cx + r * 1.35, cy), (cx + r * 0.3, cy + r * 0.85),
                 (cx - r, cy + r * 0.8)]
        d.add(svg.path(svg.smooth_closed(shell, 0.7), fill=core, stroke=INK, width=0.9))
        d.add(svg.path(svg.polyline([(cx - r * 0.4, cy - r * 0.78), (cx - r * 0.4, cy + r * 0.78)]), stroke=m["accent"],
                       width=1.6))
    elif room == 1:
        flame = [(cx - r * 1.6, cy), (cx - r * 0.6, cy - r * 0.9), (cx + r * 0.6, cy - r), (cx + r * 1.2, cy),
                 (cx + r * 0.6, cy + r), (cx - r * 0.6, cy + r * 0.9)]
        d.add(svg.path(svg.smooth_closed(flame, 1.0), fill=d.radial([(0, "#fff6c8"), (0.5, "#ffb02e"), (1, "#e8302c")],
                                                                     0.6, 0.5, 0.6), stroke=INK, width=0.9))
    else:
        d.add(svg.path(svg.polygon(svg.star_points(cx, cy, r * 1.35, r * 0.55, 4, 0)), fill=core, stroke=INK,
                       width=0.9))
    d.add(svg.circle(cx + r * 0.1, cy - r * 0.3, r * 0.3, fill=WHITE, opacity=0.85))
    return d.text()


def net(index):
    room, level = divmod(index, 4)
    m = MATERIALS[room]
    size = 96 + index * 6
    d = svg.Doc(size, size)
    c = size / 2
    rim = size * 0.45
    d.add(svg.circle(c, c, rim, fill=d.radial([(0, m["glow"], 0.12), (0.7, m["accent"], 0.22), (1, m["glow"], 0.55)])))
    # A diamond mesh clipped to the ring; finer for higher levels.
    clip = d.clip(svg.circle(c, c, rim))
    step = size / (7 + level)
    lines = []
    k = -size
    while k <= 2 * size:
        lines.append(f"M{svg.num(k)} 0L{svg.num(k + size)} {svg.num(size)}")
        lines.append(f"M{svg.num(k)} {svg.num(size)}L{svg.num(k + size)} 0")
        k += step
    mesh = "".join(lines)
    d.add(svg.group([svg.path(mesh, stroke=INK, width=2.6, opacity=0.35),
                     svg.path(mesh, stroke=m["glow"], width=1.3, opacity=0.95)], clip=clip))
    d.add(svg.circle(c, c, rim, fill="none", stroke=INK, width=5.5, opacity=0.7))
    d.add(svg.circle(c, c, rim, fill="none", stroke=m["accent"], width=3.6))
    d.add(svg.circle(c, c, rim, fill="none", stroke=m["glow"], width=1.2, opacity=0.8, extra='stroke-dasharray="4 3"'))
    if level >= 2:
        d.add(svg.circle(c, c, rim * 0.55, fill="none", stroke=m["accent"], width=1.6, opacity=0.8))
    floats = 6 + level * 2
    float_fill = GOLD if room == 2 or level == 3 else m["light"]
    for i in range(floats):
        a = math.radians(i * 360 / floats)
        d.add(svg.ellipse(c + rim * math.cos(a), c + rim * math.sin(a), 4 + level * 0.4, 2.6 + level * 0.3,
                          math.degrees(a) + 90, fill=float_fill, stroke=INK, width=0.8))
    return d.text()


def generate(out_dir):
    return svg.write_files(out_dir, {f"{name}_{i}": draw(i) for i in range(GUNS)
                                     for name, draw in (("gun", gun), ("bullet", bullet), ("net", net))})
