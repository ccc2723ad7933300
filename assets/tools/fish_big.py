"""The rare and special kinds (10 to 25): wealth fish, golden frog, mermaids, bosses.

Special kinds carry a light of their own (a soft glow behind them) so they stand out of a
crowded sea; bosses (19 to 25) are long creatures whose whole body swims in a travelling wave."""

import math

import svg
from fish_small import tentacle
from painter import spindle, swim
from palette import (AQUA, FOAM, GOLD, GOLD_DEEP, GOLD_LIGHT, INK, ORANGE, SKIN, SKIN_DEEP, SUN, VIOLET,
                     WHITE)


def scales(p, cx, top, bottom, half, rows, colour, width, opacity=0.8):
    """Rows of arched scale marks down a body whose half width at v is half(v)."""
    for r in range(rows):
        v = (r + 0.5) / rows
        y = top + v * (bottom - top)
        hw = half(v) * 0.8
        n = max(2, int(hw * 2 / 3.2))
        for k in range(n):
            x0 = cx - hw + k * (2 * hw / n)
            x1 = x0 + 2 * hw / n
            p.line([(x0, y), ((x0 + x1) / 2, y + (x1 - x0) * 0.45), (x1, y)], stroke=colour, width=width,
                   opacity=opacity)


def wealth_fish(p, d, W, H, t):
    cx = W / 2
    p.glow((cx, 30), 15, 32, GOLD, 0.55)
    p.deform = swim(cx, 22, H, 3.0, t, waves=0.9, power=1.5, head=0.15)
    tail = d.linear([(0, "#e8302c"), (0.5, "#ff8a3d"), (1, GOLD_LIGHT, 0.85)])
    p.blob([(cx, 46), (cx + 6, 51), (cx + 12.5, 60), (cx + 9, 63.2), (cx + 3, 59), (cx, 62), (cx - 3, 59),
            (cx - 9, 63.2), (cx - 12.5, 60), (cx - 6, 51)], tail)
    for s in (-1, 1):
        for k in (0.3, 0.7):
            p.line([(cx + s * 1, 50), (cx + s * (3 + 8 * k), 57), (cx + s * (4 + 7 * k), 61.5)], stroke="#c8251f",
                   width=0.5, opacity=0.7)
    fin = d.linear([(0, GOLD_LIGHT), (1, "#ff9a3c", 0.9)])
    flow = math.sin(t + 0.8)
    for s in (-1, 1):
        p.blob([(cx + s * 5, 15), (cx + s * (12.5 + flow * s * 0.6), 20), (cx + s * 13.2, 28 + flow),
                (cx + s * 8, 24), (cx + s * 5, 21)], fin)
        p.blob([(cx + s * 4.5, 36), (cx + s * 9.5, 42 + flow * 0.8), (cx + s * 7.5, 48), (cx + s * 3, 45)], fin)
    body = d.linear([(0, "#ff7a5c"), (0.35, "#e8302c"), (0.75, "#b3161f"), (1, "#ff7a5c")], 0, 0, 1, 0)

    def half(v):
        return 6.6 * math.sin(math.pi * min(max(v, 0.02), 0.98)) ** 0.7

    p.blob(spindle(cx, 3.5, 50, [(0, 0), (0.05, 4.2), (0.15, 6.0), (0.35, 6.8), (0.6, 6.0), (0.85, 3.6), (1, 1.2)]),
           body)
    scales(p, cx, 12, 46, half, 9, GOLD, 0.6, 0.95)
    p.blob([(cx - 5, 7), (cx, 3.6), (cx + 5, 7), (cx + 4.8, 12), (cx, 13.5), (cx - 4.8, 12)], GOLD,
           width=p.ink * 0.7)
    # A gold coin on the brow: the god of wealth's mark.
    p.circle((cx, 9.5), 2.0, GOLD_LIGHT, width=p.ink * 0.6)
    p.blob([(cx - 0.7, 8.8), (cx + 0.7, 8.8), (cx + 0.7, 10.2), (cx - 0.7, 10.2)], "#c8251f", stroke=False,
           tension=0)
    for s in (-1, 1):
        p.line([(cx + s * 1.5, 4.5), (cx + s * 3 + flow * 0.6, 1.8), (cx + s * 5.5 + flow, 0.8)], stroke=GOLD_DEEP,
               width=0.7)
        p.eye((cx + s * 4.3, 7.5), 1.8, iris="#3a0a0a")


def flying_fish(p, d, W, H, t):
    cx = W / 2
    beat = math.sin(t)
    p.deform = swim(cx, 30, H, 2.6, t, waves=0.8, power=1.5)
    tail = d.linear([(0, "#3f7fe0"), (1, "#9fd8ff", 0.9)])
    p.blob([(cx, 52), (cx + 3, 58), (cx + 9, 71.2), (cx + 2, 63), (cx, 64), (cx - 2, 63), (cx - 8, 70.5),
            (cx - 3, 58)], tail)
    wing = d.linear([(0, "#c9f2ff", 0.95), (1, "#52b8f0", 0.8)], 0, 0, 1, 0)
    span = 16.8 - 1.8 * (1 - beat) / 2
    for s in (-1, 1):
        outline = [(cx + s * 3.5, 13), (cx + s * span * 0.75, 12.5), (cx + s * span, 18), (cx + s * span * 0.98, 27),
                   (cx + s * span * 0.8, 36), (cx + s * 3.5, 30)]
        p.blob(outline, wing)
        for k in (0.35, 0.6, 0.85):
            p.line([(cx + s * 3.5, 16), (cx + s * span * k, 14 + 20 * k)], stroke="#3d8fd0", width=0.5, opacity=0.7,
                   smooth=False)
        p.blob([(cx + s * 3, 40), (cx + s * 9.5, 44 - beat), (cx + s * 8, 49), (cx + s * 2.8, 46)], wing)
    body = d.linear([(0, "#e6f4ff"), (0.3, "#3a78d8"), (0.7, "#1d4fa8"), (1, "#e6f4ff")], 0, 0, 1, 0)
    p.blob(spindle(cx, 3, 56, [(0, 0), (0.06, 3.2), (0.2, 4.6), (0.45, 4.4), (0.75, 3), (1, 1)]), body)
    p.line([(cx, 10), (cx, 50)], stroke="#9fd0ff", width=0.7, opacity=0.6)
    for s in (-1, 1):
        p.eye((cx + s * 3.3, 7), 1.8)


def golden_frog(p, d, W, H, t):
    cx = W / 2
    kick = math.sin(t)
    # The frog's trail: a long comet of gold light and tumbling coins behind it.
    trail = d.linear([(0, GOLD, 0.75), (0.5, GOLD, 0.25), (1, GOLD, 0)])
    p.blob([(cx - 30, 250), (cx + 30, 250), (cx + 14, 340), (cx + 4, 434), (cx - 4, 434), (cx - 14, 340)], trail,
           stroke=False)
    p.glow((cx, 200), 50, 110, GOLD, 0.6)
    for i, (x, y, r) in enumerate(((cx - 14, 300, 5), (cx + 12, 330, 4.5), (cx - 4, 360, 4), (cx + 9, 388, 3.5),
                                    (cx - 10, 410, 3))):
        spin = abs(math.cos(t + i))
        p.ellipse((x, y), r * (0.35 + 0.65 * spin), r, GOLD, stroke=GOLD_DEEP, width=0.8)
    for i in range(9):
        a = t + i * 1.7
        x = cx + 26 * math.sin(i * 2.3)
        y = 280 + i * 17
        size = 2.4 + 1.6 * (0.5 + 0.5 * math.sin(a))
        p.poly(svg.star_points(x, y, size, size * 0.35, 4, rotation=0), WHITE, stroke=False, opacity=0.9)
    # A string of square-holed coins hangs from the mouth, swaying.
    sway = math.sin(t)
    coin_y = [118 - k * 15 for k in range(7)]
    string = [(cx + sway * 6 * ((118 - y) / 100) ** 1.4, y) for y in coin_y]
    p.line([(cx, 130)] + string, stroke="#c8251f", width=1.6, bend=False)
    for x, y in string:
        p.circle((x, y), 6.2, GOLD, stroke=GOLD_DEEP, width=1.1, bend=False)
        p.poly([(x - 1.8, y - 1.8), (x + 1.8, y - 1.8), (x + 1.8, y + 1.8), (x - 1.8, y + 1.8)], "#c8251f",
               stroke=False, bend=False)
        p.circle((x, y), 4.4, "none", stroke=GOLD_LIGHT, width=0.7, bend=False)
    skin = d.radial([(0, "#fff1a8"), (0.5, GOLD), (1, "#c47f08")], cx=0.45, cy=0.4, r=0.65)
    # Legs: the hind pair kicks against the front pair.
    for s in (-1, 1):
        hind = [(cx + s * 26, 226), (cx + s * (42 + kick * 3), 238 + kick * 6), (cx + s * (47 + kick * 2), 268 + kick * 8),
                (cx + s * (38 + kick * 4), 288 + kick * 8), (cx + s * 30, 266), (cx + s * 18, 254)]
        p.blob(hind, skin, width=1.4)
        for k in (-1, 0, 1):
            toe = (cx + s * (38 + kick * 4 + k * 5), 292 + kick * 8 + abs(k) * -2)
            p.circle(toe, 3.2, GOLD_LIGHT, width=1.0)
        front = [(cx + s * 28, 176), (cx + s * (40 - kick * 2), 172 - kick * 4), (cx + s * (45 - kick * 2), 160 - kick * 5),
                 (cx + s * (42 - kick * 2), 184 - kick * 4), (cx + s * 30, 194)]
        p.blob(front, skin, width=1.4)
        for k in (-1, 0, 1):
            p.circle((cx + s * (44 - kick * 2 + k * 2.5), 156 - kick * 5 + k * 3), 2.6, GOLD_LIGHT, width=0.9)
    p.blob([(cx, 150), (cx + 30, 160), (cx + 38, 195), (cx + 33, 232), (cx + 16, 252), (cx, 256), (cx - 16, 252),
            (cx - 33, 232), (cx - 38, 195), (cx - 30, 160)], skin, width=1.6)
    for (x, y, r) in ((cx - 15, 200, 4), (cx + 13, 212, 4.5), (cx - 5, 232, 3.5), (cx + 20, 188, 3),
                      (cx - 22, 225, 3), (cx + 6, 186, 2.6), (cx + 14, 236, 2.8)):
        p.circle((x, y), r, "#ffe27a", stroke="#d08e0c", width=0.6)
        p.circle((x - r * 0.3, y - r * 0.3), r * 0.35, GOLD_LIGHT, stroke=False)
    p.ellipse((cx - 12, 180), 9, 14, WHITE, rotation=25, stroke=False, opacity=0.3)
    # Head with the red gem and red eyes of the money toad.
    p.blob([(cx - 34, 162), (cx - 30, 140), (cx, 127), (cx + 30, 140), (cx + 34, 162), (cx, 172)], skin, width=1.6)
    p.poly(svg.circle_points(cx, 146, 5, 6.5, 4), "#e63946", width=1.0)
    p.circle((cx - 1.3, 144), 1.4, WHITE, stroke=False, opacity=0.8)
    for s in (-1, 1):
        p.circle((cx + s * 23, 141), 9, GOLD_LIGHT, width=1.3)
        p.circle((cx + s * 23, 140), 6, "#d62828", stroke=False)
        p.circle((cx + s * 23, 139), 2.9, "#3a0606", stroke=False)
        p.circle((cx + s * 21.4, 137.4), 1.5, WHITE, stroke=False)


def sea_turtle(p, d, W, H, t):
    cx = W / 2
    stroke = math.sin(t)
    skin = d.linear([(0, "#e8d28e"), (1, "#b89a52")], 0, 0, 1, 0)
    for s in (-1, 1):
        a = 16 * stroke * s
        shoulder = (cx + s * 13, 19)
        fl = [(cx + s * 12, 15), (cx + s * 28, 13.5), (cx + s * 44, 17), (cx + s * 49, 22.5), (cx + s * 40, 24.5),
              (cx + s * 26, 24), (cx + s * 13, 24)]
        fl = [svg.rotate(q, shoulder, a) for q in fl]
        p.blob(fl, skin)
        for k in (0.45, 0.7):
            q = svg.rotate((cx + s * (14 + 30 * k), 19.5), shoulder, a)
            p.circle(q, 1.6, "#8a6a2e", stroke=False, opacity=0.8)
        hip = (cx + s * 12, 40)
        b = -12 * stroke * s
        rear = [svg.rotate(q, hip, b) for q in [(cx + s * 10, 38), (cx + s * 22, 42), (cx + s * 24, 47.5),
                                               (cx + s * 15, 46), (cx + s * 9, 43)]]
        p.blob(rear, skin)
    p.blob([(cx - 2.5, 44), (cx, 49.5), (cx + 2.5, 44)], skin)
    p.blob([(cx - 6, 14), (cx - 6.8, 7), (cx, 1.5), (cx + 6.8, 7), (cx + 6, 14)], skin)
    for s in (-1, 1):
        p.eye((cx + s * 4, 7), 1.9)
    p.circle((cx, 4.4), 0.6, "#6a4a1e", stroke=False)
    shell = d.radial([(0, "#f0b860"), (0.6, "#b8782e"), (1, "#6e4216")], cx=0.45, cy=0.35, r=0.7)
    p.blob(svg.circle_points(cx, 27.5, 18, 16.5, 18), shell)
    p.blob(svg.circle_points(cx, 27.5, 15.5, 14.2, 18), "none", stroke="#ffe0a0", width=0.8)
    for y in (19.5, 27.5, 35.5):
        p.poly(svg.circle_points(cx, y, 4.6, 4.2, 6, start=0), "#9a5e22", stroke="#ffe0a0", width=0.7)
    for s in (-1, 1):
        for y in (22.5, 32.5):
            p.poly(svg.circle_points(cx + s * 9.4, y, 4.2, 4.4, 6, start=0), "#9a5e22", stroke="#ffe0a0", width=0.7)


def merman(p, d, W, H, t):
    cx = W / 2
    p.deform = swim(cx, 26, H, 3.4, t, waves=0.8, power=1.5)
    fluke = d.linear([(0, "#1f9a7a"), (1, "#6ff0c8", 0.9)])
    p.blob([(cx, 49), (cx + 6, 51), (cx + 14.5, 60.5), (cx + 6, 57.5), (cx, 59), (cx - 6, 57.5), (cx - 14.5, 60.5),
            (cx - 6, 51)], fluke)
    tail = d.linear([(0, "#2aa57f"), (0.5, "#137060"), (1, "#0b4a42")], 0, 0, 1, 0)
    p.blob(spindle(cx, 24, 52, [(0, 7.5), (0.3, 7.2), (0.7, 4.6), (1, 1.8)]), tail)
    scales(p, cx, 27, 49, lambda v: 7 - 4 * v, 6, "#7ff0c8", 0.55)
    p.blob([(cx - 7.5, 25), (cx + 7.5, 25), (cx + 7.8, 27.5), (cx - 7.8, 27.5)], GOLD, width=p.ink * 0.7, tension=0.3)
    torso = d.linear([(0, "#f0c08e"), (0.5, "#d8925e"), (1, "#a86a3e")], 0, 0, 1, 0)
    # Arms: the right one holds the trident forward, the left one strokes.
    stroke = math.sin(t) * 1.5
    p.ribbon([(cx + 8, 13.5), (cx + 13.5, 17), (cx + 15.5, 13)], [4, 3.4, 3], torso)
    p.ribbon([(cx - 8, 13.5), (cx - 15 - stroke, 12), (cx - 19 - stroke, 6.5)], [4, 3.4, 3], torso)
    p.blob(spindle(cx, 11, 26, [(0, 8.8), (0.3, 8.4), (0.7, 6.5), (1, 7.4)]), torso)
    p.line([(cx - 3.4, 17), (cx, 18.5), (cx + 3.4, 17)], stroke="#8a5230", width=0.6, opacity=0.7)
    p.line([(cx, 19), (cx, 24)], stroke="#8a5230", width=0.5, opacity=0.6)
    shaft = GOLD_DEEP
    p.line([(cx + 15.8, 40), (cx + 15.8, 3)], stroke=INK, width=2.2, smooth=False)
    p.line([(cx + 15.8, 40), (cx + 15.8, 3)], stroke=shaft, width=1.1, smooth=False)
    p.poly([(cx + 11.3, 7), (cx + 11.8, 0.5), (cx + 12.8, 5), (cx + 14.8, 4.5), (cx + 15.8, 0.2), (cx + 16.8, 4.5),
            (cx + 18.8, 5), (cx + 19.8, 0.5), (cx + 20.3, 7), (cx + 15.8, 8.5)], GOLD, width=p.ink * 0.7)
    p.circle((cx + 15.5, 15), 2.0, "#d8925e", width=p.ink * 0.7)
    # Head: beard and a gold crown.
    p.blob([(cx - 4.2, 8), (cx, 15.5), (cx + 4.2, 8)], "#e8eef6", width=p.ink * 0.7)
    p.circle((cx, 7), 4.4, "#f0c08e", width=p.ink * 0.8)
    p.blob([(cx - 4.6, 7.5), (cx - 2.5, 9.6), (cx, 12.5), (cx + 2.5, 9.6), (cx + 4.6, 7.5), (cx + 3.5, 12.5),
            (cx, 15.6), (cx - 3.5, 12.5)], "#e8eef6", width=p.ink * 0.7)
    p.poly([(cx - 4.2, 5), (cx - 4.4, 0.6), (cx - 2.2, 2.6), (cx, 0.2), (cx + 2.2, 2.6), (cx + 4.4, 0.6), (cx + 4.2, 5)],
           GOLD, width=p.ink * 0.7)
    p.circle((cx, 3.2), 0.8, "#e63946", stroke=False)
    for s in (-1, 1):
        p.circle((cx + s * 1.6, 6.8), 0.6, INK, stroke=False)


def phoenix(p, d, W, H, t):
    cx = W / 2
    beat = math.sin(t)
    p.glow((cx, 30), 32, 32, ORANGE, 0.5)
    # Tail plumes stream behind, each with an eye of gold.
    plume = d.linear([(0, "#ff5a2a"), (0.6, ORANGE), (1, SUN, 0.9)])
    for k, (dx, length) in enumerate(((-9, 26), (-3.5, 30), (3.5, 30), (9, 26))):
        ph = t + k * 0.9
        pts = [(cx + dx * 0.3, 32), (cx + dx * 0.8 + math.sin(ph) * 1.5, 32 + length * 0.5),
               (cx + dx + math.sin(ph - 1) * 2.5, 32 + length - 1)]
        p.ribbon(pts, [1.2, 3.2, 5.6], plume)
        end = pts[2]
        p.circle(end, 2.4, GOLD, width=p.ink * 0.6, bend=False)
        p.circle(end, 1.1, "#c8251f", stroke=False, bend=False)
    wing = d.linear([(0, SUN), (0.4, ORANGE), (1, "#d6281e")], 0, 0, 1, 0)
    span = 30 - 5 * (1 - beat) / 2
    lift = 3 * beat
    for s in (-1, 1):
        tip = (cx + s * span, 6 - lift)
        edge = [(cx + s * 4, 14), (cx + s * span * 0.5, 8 - lift * 0.5), tip, (cx + s * span * 0.95, 13 - lift * 0.6),
                (cx + s * span * 0.82, 16.5 - lift * 0.3), (cx + s * span * 0.78, 21), (cx + s * span * 0.6, 22),
                (cx + s * span * 0.5, 26), (cx + s * span * 0.35, 24.5), (cx + s * 5, 27)]
        p.blob(edge, wing, tension=0.9)
        for k in (0.35, 0.55, 0.75):
            p.line([(cx + s * 5, 17), (cx + s * span * k, 8 + 14 * k - lift * k)], stroke="#b3201a", width=0.6,
                   opacity=0.6, smooth=False)
        p.blob([(cx + s * 4, 14), (cx + s * span * 0.45, 10 - lift * 0.5), (cx + s * span * 0.55, 15), (cx + s * 5, 20)],
               GOLD_LIGHT, stroke=False, opacity=0.7)
    body = d.linear([(0, SUN), (0.5, "#ff7a1a"), (1, "#d6281e")], 0, 0, 1, 0)
    p.blob(spindle(cx, 4, 36, [(0, 0), (0.1, 3.6), (0.35, 5.2), (0.7, 4.4), (1, 1.5)]), body)
    p.poly([(cx - 1.6, 4.5), (cx, 0.3), (cx + 1.6, 4.5)], GOLD_DEEP, width=p.ink * 0.6)
    for k, dx in enumerate((-2.2, 0, 2.2)):
        p.line([(cx + dx * 0.4, 8), (cx + dx, 12 + k % 2), (cx + dx * 1.6, 15)], stroke=GOLD, width=0.9)
    for s in (-1, 1):
        p.eye((cx + s * 2.3, 7), 1.4, iris="#3a0a00")


def golden_mermaid(p, d, W, H, t):
    cx = W / 2
    p.glow((cx, 40), 50, 44, GOLD, 0.6)
    p.deform = swim(cx, 40, H, 4.5, t, waves=0.8, power=1.5)
    # Silk sashes stream back from her hands.
    flow = math.sin(t)
    sash = d.linear([(0, "#7ff3ff", 0.95), (1, "#ff9ed2", 0.8)])
    for k in (-1, 1):
        ph = t + k
        p.ribbon([(cx + k * 40, 29), (cx + k * (45 + 2 * math.sin(ph)), 44), (cx + k * (40 + 3 * math.sin(ph - 1)), 60),
                  (cx + k * (44 + 3 * math.sin(ph - 2)), 78)], [3, 5, 5, 1.5], sash, bend=False)
    fluke = d.linear([(0, GOLD), (0.6, "#ffb020"), (1, GOLD_LIGHT, 0.9)])
    p.blob([(cx, 68), (cx + 8, 71), (cx + 24, 86), (cx + 12, 84), (cx, 87.5), (cx - 12, 84), (cx - 24, 86),
            (cx - 8, 71)], fluke)
    tail = d.linear([(0, GOLD_LIGHT), (0.35, GOLD), (0.75, "#d48a06"), (1, GOLD_LIGHT)], 0, 0, 1, 0)
    p.blob(spindle(cx, 38, 73, [(0, 10), (0.3, 10.5), (0.7, 6), (1, 2.2)]), tail)
    scales(p, cx, 42, 70, lambda v: 10 - 6 * v, 7, "#fff6c8", 0.7)
    p.blob([(cx - 10, 39), (cx + 10, 39), (cx + 10.5, 42.5), (cx - 10.5, 42.5)], "#ff9ed2", width=p.ink * 0.7,
           tension=0.3)
    for k in range(5):
        p.circle((cx - 8 + k * 4, 40.8), 1.3, WHITE, width=0.4)
    hair = d.linear([(0, "#fff0a8"), (1, "#f0a818")], 0, 0, 1, 0)
    for s in (-1, 1):
        sway = math.sin(t + s) * 1.5
        p.blob([(cx + s * 3, 10), (cx + s * 11, 14), (cx + s * (15 + sway), 26), (cx + s * (13 + sway), 36),
                (cx + s * 9, 30), (cx + s * 4, 22)], hair)
    skin = d.linear([(0, SKIN), (1, SKIN_DEEP)], 0, 0, 1, 0)
    for s in (-1, 1):
        p.ribbon([(cx + s * 8, 23), (cx + s * 24, 26 - flow * s), (cx + s * 39, 29)], [4.2, 3.6, 3.2], skin)
        p.circle((cx + s * 40, 29.5), 2.4, SKIN, width=p.ink * 0.8)
    p.blob(spindle(cx, 19, 40, [(0, 7), (0.3, 8.4), (0.7, 7.2), (1, 9.6)]), skin)
    for s in (-1, 1):
        p.blob(svg.circle_points(cx + s * 3.6, 27, 3.4, 3, 8), "#ff9ed2", width=p.ink * 0.7)
    p.circle((cx, 13), 6.6, SKIN, width=p.ink)
    p.blob([(cx - 6.8, 12.5), (cx - 5, 7.5), (cx, 5.8), (cx + 5, 7.5), (cx + 6.8, 12.5), (cx + 3, 10),
            (cx, 11.5), (cx - 3, 10)], hair, width=p.ink * 0.8)
    p.poly([(cx - 5.5, 8), (cx - 6, 2.5), (cx - 3, 5), (cx, 0.8), (cx + 3, 5), (cx + 6, 2.5), (cx + 5.5, 8)], GOLD,
           width=p.ink * 0.8)
    p.circle((cx, 4.6), 1.2, "#4fd3ea", width=0.4)
    for s in (-1, 1):
        p.circle((cx + s * 2.5, 13.5), 1.0, INK, stroke=False)
        p.circle((cx + s * 2.2, 13.1), 0.35, WHITE, stroke=False)
        p.circle((cx + s * 4, 15.5), 1.1, "#ff8fa8", stroke=False, opacity=0.6)
    p.line([(cx - 1.2, 16.6), (cx, 17.3), (cx + 1.2, 16.6)], stroke="#c2456a", width=0.5)


def little_mermaid(p, d, W, H, t):
    cx = W / 2
    p.deform = swim(cx, 30, H, 7.5, t, waves=1.5, power=1.3)
    fluke = d.linear([(0, "#b07cff"), (1, "#ffb3f0", 0.9)])
    p.blob([(cx, 116), (cx + 6, 120), (cx + 17, 138), (cx + 8, 136), (cx, 141.5), (cx - 8, 136), (cx - 17, 138),
            (cx - 6, 120)], fluke)
    tail = d.linear([(0, "#c7a0ff"), (0.4, "#8a5cf6"), (1, "#4d2aa8")], 0, 0, 1, 0)
    p.blob(spindle(cx, 34, 122, [(0, 7), (0.2, 7.4), (0.5, 5.8), (0.8, 3.8), (1, 1.8)]), tail)
    scales(p, cx, 40, 112, lambda v: 7 - 4.5 * v, 14, "#e8d8ff", 0.5)
    # Long hair in two strands, flowing further back than the arms.
    hair = d.linear([(0, "#ff9a3c"), (1, "#e0441e")])
    for s in (-1, 1):
        ph = t + s * 0.9
        pts = [(cx + s * 2.5, 10), (cx + s * 6, 24), (cx + s * 5.5 + math.sin(ph) * 2, 40),
               (cx + s * 7 + math.sin(ph - 1) * 3, 56), (cx + s * 4 + math.sin(ph - 2) * 4, 70)]
        p.ribbon(pts, [6, 5.5, 4.5, 3.2, 1], hair)
    skin = d.linear([(0, SKIN), (1, SKIN_DEEP)], 0, 0, 1, 0)
    p.blob(spindle(cx, 14, 36, [(0, 4), (0.25, 5.4), (0.65, 4.4), (1, 7)]), skin)
    for s in (-1, 1):
        p.blob(svg.circle_points(cx + s * 2.2, 21, 2.1, 1.8, 8), "#7ff3ff", width=p.ink * 0.6)
    # Arms forward over the head: a dive.
    reach = math.sin(t) * 1.2
    for s in (-1, 1):
        p.ribbon([(cx + s * 4.8, 16), (cx + s * (9 + reach * s), 10), (cx + s * 3.5, 2)], [3, 2.6, 2.3], skin)
    p.circle((cx, 9.5), 4.6, SKIN, width=p.ink * 0.9)
    p.blob([(cx - 4.8, 9), (cx - 3.4, 5.4), (cx, 4.4), (cx + 3.4, 5.4), (cx + 4.8, 9), (cx + 2, 7.5), (cx, 8.4),
            (cx - 2, 7.5)], hair, width=p.ink * 0.7)
    p.blob(svg.circle_points(cx - 3.6, 6.6, 1.8, 1.4, 6), "#ffd23f", width=p.ink * 0.5)
    for s in (-1, 1):
        p.circle((cx + s * 1.7, 10), 0.7, INK, stroke=False)
        p.circle((cx + s * 2.8, 11.6), 0.8, "#ff8fa8", stroke=False, opacity=0.6)


def bomb_fish(p, d, W, H, t):
    cx = W / 2
    flicker = 0.5 + 0.5 * math.sin(t * 2)
    p.glow((cx, 40), 31, 44, "#ff3b2e", 0.55 + 0.2 * flicker)
    p.deform = swim(cx, 70, H, 6, t, waves=0.9, power=1.5)
    tail = d.linear([(0, "#7a1020"), (1, "#ff5a3c", 0.9)])
    p.blob([(cx, 134), (cx + 8, 142), (cx + 26, 172), (cx + 12, 166), (cx, 172), (cx - 12, 166), (cx - 26, 172),
            (cx - 8, 142)], tail)
    fin = d.linear([(0, "#b31c2c"), (1, "#ff8a5c")], 0, 0, 1, 0)
    for s in (-1, 1):
        for y0 in (72, 96, 120):
            k = (y0 - 72) / 48
            p.blob([(cx + s * (12 - 5 * k), y0), (cx + s * (27 - 8 * k), y0 + 6), (cx + s * (20 - 7 * k), y0 + 14),
                    (cx + s * (9 - 4 * k), y0 + 12)], fin)
    body = d.linear([(0, "#ff6a4c"), (0.4, "#c41e2e"), (0.8, "#7a1020"), (1, "#ff6a4c")], 0, 0, 1, 0)
    p.blob(spindle(cx, 50, 142, [(0, 15), (0.3, 14), (0.6, 9.5), (0.85, 5.5), (1, 3)]), body)
    for y in range(70, 136, 11):
        k = (y - 50) / 92
        hw = 14 * (1 - k * 0.7)
        p.poly([(cx - hw * 0.6, y), (cx, y - 4), (cx + hw * 0.6, y)], "#ffb02e", stroke=False, opacity=0.8)
    # The bomb head: a dark iron sphere, cracks of fire, a gold jackpot star, the lit fuse.
    iron = d.radial([(0, "#6a7892"), (0.5, "#2a3148"), (1, "#0c0f1c")], cx=0.38, cy=0.35, r=0.7)
    p.circle((cx, 38), 26, iron, width=p.ink * 1.2, bend=False)
    p.blob([(cx - 25.5, 34), (cx + 25.5, 34), (cx + 25.5, 42), (cx - 25.5, 42)], GOLD_DEEP, width=p.ink * 0.8,
           tension=0.2, bend=False)
    for k in range(-3, 4):
        p.circle((cx + k * 7, 38), 1.2, GOLD_LIGHT, stroke=False, bend=False)
    crack = "#ff7a1a"
    for pts in ([(cx - 12, 20), (cx - 8, 25), (cx - 12, 29)], [(cx + 10, 50), (cx + 15, 54), (cx + 12, 59)],
                [(cx + 14, 18), (cx + 17, 24)], [(cx - 15, 50), (cx - 19, 56)]):
        p.line(pts, stroke=crack, width=1.6, opacity=0.6 + 0.4 * flicker, smooth=False, bend=False)
    p.poly(svg.star_points(cx, 38, 10, 4.4, 5), GOLD, width=p.ink * 0.9, bend=False)
    p.poly(svg.star_points(cx, 38, 5.5, 2.4, 5), GOLD_LIGHT, stroke=False, bend=False)
    p.ellipse((cx - 10, 24), 7, 4, WHITE, rotation=-35, stroke=False, opacity=0.3, bend=False)
    p.blob([(cx - 4, 14), (cx + 4, 14), (cx + 4, 9), (cx - 4, 9)], "#8d98ad", width=p.ink * 0.8, tension=0.2,
           bend=False)
    p.line([(cx, 9), (cx + 2.5, 6), (cx + 1.5 + math.sin(t), 3)], stroke="#d8b87a", width=1.6, bend=False)
    spark = (cx + 1.5 + math.sin(t), 2.8)
    size = 4 + 2 * flicker
    p.poly(svg.star_points(spark[0], spark[1], size, size * 0.3, 6, rotation=t * 30), SUN, stroke=False, bend=False)
    p.circle(spark, size * 0.35, WHITE, stroke=False, bend=False)
    for s in (-1, 1):
        p.eye((cx + s * 15, 22), 3.6, iris="#5a0000", bend=False)


# ---- Bosses: long creatures, 19 to 25 ----------------------------------------------------

def _spine(W, H, top, bottom, n, amp, wavelength, t):
    """Centre line of a serpentine body: a standing S plus the travelling swim wave."""
    cx = W / 2
    pts = []
    for i in range(n):
        y = top + (bottom - top) * i / (n - 1)
        k = min((y - top) / 60.0, 1.0)
        x = cx + amp * k * math.sin(2 * math.pi * (y - top) / wavelength - t)
        pts.append((x, y))
    return pts


def dragon(p, d, W, H, t):
    cx = W / 2
    p.glow((cx, 180), 50, 200, GOLD, 0.4)
    spine = _spine(W, H, 55, 395, 14, 14, 260, t)
    widths = [30, 32, 32, 31, 30, 28, 26, 24, 21, 18, 15, 12, 9, 6]
    # Tail flame.
    tx, ty = spine[-1]
    flame = d.linear([(0, "#ff5a2a"), (1, SUN, 0.9)])
    p.blob([(tx - 4, ty - 6), (tx + 4, ty - 6), (tx + 16, ty + 12), (tx + 6, ty + 8), (tx + 2, ty + 24), (tx - 3, ty + 10),
            (tx - 14, ty + 14)], flame, bend=False)
    # Legs with claws at two stations along the body.
    leg = d.linear([(0, GOLD), (1, GOLD_DEEP)], 0, 0, 1, 0)
    for idx in (3, 8):
        x, y = spine[idx]
        for s in (-1, 1):
            reach = 30 + 3 * math.sin(t + idx + s)
            p.ribbon([(x + s * 8, y), (x + s * (reach * 0.7), y + 10), (x + s * reach, y + 4)], [9, 7, 6], leg, bend=False)
            for k in (-1, 0, 1):
                p.circle((x + s * (reach + 2), y + 4 + k * 3), 1.8, WHITE, width=0.8, bend=False)
    # Dorsal flame fins along the back.
    for i in range(1, len(spine) - 2, 2):
        (x0, y0), (x1, y1) = spine[i], spine[i + 1]
        hw = widths[i] / 2
        for s in (-1, 1):
            p.poly([(x0 + s * hw * 0.9, y0 - 6), (x0 + s * (hw + 10), y0 + 10), (x0 + s * (hw + 4), y0 + 12),
                    (x0 + s * (hw + 9), y0 + 24), (x1 + s * widths[i + 1] / 2 * 0.9, y1)], "#ff7a1a", width=0.9,
                   bend=False)
    body = d.linear([(0, GOLD), (0.3, "#e8302c"), (0.7, "#b3161f"), (1, GOLD)], 0, 0, 1, 0)
    p.ribbon(spine, widths, body, width=1.4, bend=False)
    for i in range(1, len(spine) - 1):
        x, y = spine[i]
        w = widths[i] * 0.36
        p.line([(x - w, y - 4), (x, y + 4), (x + w, y - 4)], stroke=GOLD, width=1.2, bend=False)
    for i in range(1, len(spine) - 1, 2):
        x, y = spine[i]
        p.circle((x, y + 10), 2.2, GOLD_LIGHT, stroke=False, opacity=0.9, bend=False)
    # Head: snout, antlers, flowing whiskers.
    hx, hy = spine[0]
    whisk = math.sin(t)
    for s in (-1, 1):
        p.line([(hx + s * 6, 18), (hx + s * 22, 12 + whisk * 3 * s), (hx + s * 40, 24 - whisk * 4 * s),
                (hx + s * 46, 44)], stroke=GOLD, width=2.0, bend=False)
        p.line([(hx + s * 10, 40), (hx + s * 24, 46), (hx + s * 34, 66), (hx + s * 30, 80)], stroke="#3a7bd5",
               width=2.6, bend=False)
        p.line([(hx + s * 24, 46), (hx + s * 40, 50)], stroke="#3a7bd5", width=2.2, bend=False)
        p.line([(hx + s * 30, 60), (hx + s * 44, 62)], stroke="#3a7bd5", width=2.2, bend=False)
    head = d.linear([(0, "#ff5a3c"), (0.5, "#d62828"), (1, "#9a1020")], 0, 0, 1, 0)
    mane = d.linear([(0, SUN), (1, "#ff7a1a")])
    p.blob([(hx - 26, 40), (hx - 34, 56), (hx - 22, 62), (hx - 26, 76), (hx, 68), (hx + 26, 76), (hx + 22, 62),
            (hx + 34, 56), (hx + 26, 40)], mane, width=1.2, bend=False)
    p.blob([(hx - 10, 5), (hx, 1), (hx + 10, 5), (hx + 17, 20), (hx + 25, 40), (hx + 20, 60), (hx, 68), (hx - 20, 60),
            (hx - 25, 40), (hx - 17, 20)], head, width=1.5, bend=False)
    p.blob([(hx - 9, 7), (hx + 9, 7), (hx + 11, 21), (hx - 11, 21)], GOLD, width=1.0, bend=False)
    for s in (-1, 1):
        p.circle((hx + s * 5, 10), 1.6, INK, stroke=False, bend=False)
        p.blob([(hx + s * 10, 26), (hx + s * 21, 30), (hx + s * 20, 36), (hx + s * 9, 33)], GOLD_LIGHT, width=0.9,
               bend=False)
        p.eye((hx + s * 13, 42), 6.0, iris="#e8a317", bend=False)
    p.poly(svg.star_points(hx, 56, 6, 3, 4, rotation=0), GOLD_LIGHT, width=0.9, bend=False)


def whale(p, d, W, H, t):
    cx = W / 2
    stroke = math.sin(t)
    p.deform = swim(cx, 170, H, 10, t, waves=0.6, power=1.8)
    skin = d.linear([(0, "#a9c8e6"), (0.25, "#4d7fb8"), (0.75, "#2f5d94"), (1, "#a9c8e6")], 0, 0, 1, 0)
    # Flukes: spread wide, beating up and down (seen from above as a breathing span).
    span = 46 - 6 * (1 - stroke) / 2
    p.blob([(cx, 358), (cx + 8, 372), (cx + span, 392), (cx + span - 4, 404), (cx + 14, 400), (cx + 4, 414),
            (cx - 4, 414), (cx - 14, 400), (cx - span + 4, 404), (cx - span, 392), (cx - 8, 372)], skin, width=1.6)
    fin = d.linear([(0, "#3b6aa3"), (1, "#7fa6d6")], 0, 0, 1, 0)
    for s in (-1, 1):
        a = 10 * stroke * s
        fl = [svg.rotate(q, (cx + s * 26, 140), a) for q in
              [(cx + s * 24, 132), (cx + s * 44, 160), (cx + s * 48, 196), (cx + s * 38, 194), (cx + s * 24, 162)]]
        p.blob(fl, fin, width=1.4)
    p.blob(spindle(cx, 4, 370, [(0, 0), (0.02, 18), (0.08, 27), (0.2, 30), (0.4, 28), (0.6, 21), (0.8, 11),
                                (0.95, 6), (1, 4)]), skin, width=1.7)
    for (x, y, r) in ((cx - 14, 90, 4), (cx + 12, 120, 5), (cx - 8, 170, 4.5), (cx + 16, 200, 3.5),
                      (cx - 16, 230, 3.5), (cx + 6, 260, 4), (cx - 6, 300, 3), (cx + 9, 330, 2.5), (cx - 20, 140, 3)):
        p.circle((x, y), r, "#c9def2", stroke=False, opacity=0.55)
    p.line([(cx, 40), (cx, 340)], stroke="#244b7a", width=2.0, opacity=0.5)
    # Blowhole with a puff of spray.
    p.ellipse((cx, 44), 4, 2.2, "#173a63", stroke=False)
    puff = 0.5 + 0.5 * math.sin(t)
    for k, (dx, dy, r) in enumerate(((0, 32, 4), (-5, 26, 3), (5, 27, 3))):
        p.circle((cx + dx, dy - puff * 4), r * (0.7 + 0.5 * puff), FOAM, stroke=False, opacity=0.6)
    for s in (-1, 1):
        p.eye((cx + s * 22, 58), 4.2)


def swordfish(p, d, W, H, t):
    cx = W / 2
    p.deform = swim(cx, 160, H, 11, t, waves=0.7, power=1.6)
    tail = d.linear([(0, "#1f4fa8"), (1, "#7fc4ff", 0.9)])
    p.blob([(cx, 350), (cx + 10, 362), (cx + 48, 400), (cx + 40, 412), (cx + 8, 384), (cx, 392), (cx - 8, 384),
            (cx - 40, 412), (cx - 48, 400), (cx - 10, 362)], tail, width=1.6)
    fin = d.linear([(0, "#2a62c8"), (1, "#9fd0ff", 0.9)], 0, 0, 1, 0)
    for s in (-1, 1):
        p.blob([(cx + s * 14, 150), (cx + s * 40, 186), (cx + s * 46, 232), (cx + s * 34, 214), (cx + s * 14, 180)], fin,
               width=1.4)
    # The sail: raised along the back, leaning with the beat.
    lean = 6 * math.sin(t)
    sail = d.linear([(0, "#1a3f8f"), (1, "#4f8fe8", 0.9)], 0, 0, 1, 0)
    p.blob([(cx - 3, 132), (cx + 18 + lean, 150), (cx + 26 + lean, 190), (cx + 20 + lean, 240), (cx + 3, 270)], sail,
           width=1.4)
    for k in range(5):
        y = 150 + k * 22
        p.line([(cx, y), (cx + 18 + lean, y + 8)], stroke="#9fd0ff", width=0.9, opacity=0.7, smooth=False)
    body = d.linear([(0, "#e6f0fa"), (0.3, "#2a62c8"), (0.7, "#173f8f"), (1, "#e6f0fa")], 0, 0, 1, 0)
    p.blob(spindle(cx, 96, 362, [(0, 4), (0.08, 15), (0.2, 20), (0.45, 19), (0.7, 13), (0.9, 7), (1, 4)]), body,
           width=1.6)
    for k in range(8):
        y = 150 + k * 24
        hw = 17 - k * 1.4
        p.line([(cx - hw, y), (cx - hw * 0.4, y + 8)], stroke="#8fe0ff", width=1.6, opacity=0.8)
        p.line([(cx + hw, y), (cx + hw * 0.4, y + 8)], stroke="#8fe0ff", width=1.6, opacity=0.8)
    # The sword.
    p.blob([(cx - 4, 104), (cx - 1.6, 20), (cx, 2), (cx + 1.6, 20), (cx + 4, 104)], "#c8d8e8", width=1.3)
    p.line([(cx, 8), (cx, 100)], stroke="#8da4bd", width=1.0)
    for s in (-1, 1):
        p.eye((cx + s * 12, 116), 4.0)


def oarfish(p, d, W, H, t):
    cx = W / 2
    spine = _spine(W, H, 40, 410, 16, 24, 220, t)
    widths = [22, 24, 24, 23, 22, 21, 20, 19, 18, 16, 14, 12, 10, 8, 6, 3]
    # A red fringe runs the whole length of the ribbon.
    fringe = d.linear([(0, "#ff4d5e"), (0.5, "#ff8a95", 0.85), (1, "#ff4d5e")], 0, 0, 1, 0)
    p.ribbon(spine, [w + 16 for w in widths], fringe, width=1.0, bend=False)
    for i in range(1, len(spine) - 1):
        x, y = spine[i]
        hw = widths[i] / 2 + 8
        p.line([(x - hw, y + 6), (x + hw, y - 6)], stroke="#d92d40", width=0.8, opacity=0.5, smooth=False, bend=False)
    body = d.linear([(0, "#f4f9fc"), (0.35, "#c3d2e0"), (0.7, "#8ea4ba"), (1, "#f4f9fc")], 0, 0, 1, 0)
    p.ribbon(spine, widths, body, width=1.4, bend=False)
    for i in range(1, len(spine) - 1):
        x, y = spine[i]
        w = widths[i] * 0.3
        p.circle((x - w, y + 4), 1.6, "#4a5f78", stroke=False, opacity=0.6, bend=False)
        p.circle((x + w * 0.6, y - 6), 1.3, "#4a5f78", stroke=False, opacity=0.6, bend=False)
    # Crown of long red rays on the head.
    hx, hy = spine[0]
    for k in range(7):
        a = math.radians(-90 + (k - 3) * 14 + 4 * math.sin(t + k))
        length = 34 + (3 - abs(k - 3)) * 6
        tip = (hx + length * math.cos(a), hy - 4 + length * math.sin(a))
        p.line([(hx, hy - 4), ((hx + tip[0]) / 2 + 2 * math.sin(t + k), (hy - 4 + tip[1]) / 2), tip], stroke="#ff4d5e",
               width=2.4, bend=False)
        p.circle(tip, 2.4, "#ff8a95", width=0.8, bend=False)
    p.blob([(hx - 11, hy + 10), (hx - 9, hy - 4), (hx, hy - 10), (hx + 9, hy - 4), (hx + 11, hy + 10)], "#dce8f2",
           width=1.3, bend=False)
    for s in (-1, 1):
        p.eye((hx + s * 7, hy + 2), 3.4, bend=False)


def electric_eel(p, d, W, H, t):
    cx = W / 2
    spine = _spine(W, H, 30, 412, 14, 18, 240, t)
    widths = [26, 30, 30, 29, 28, 27, 26, 24, 22, 19, 16, 12, 8, 4]
    p.glow((cx, 210), 50, 220, AQUA, 0.3)
    fin = d.linear([(0, "#3d6e5a"), (1, "#8ad0a0", 0.8)], 0, 0, 1, 0)
    p.ribbon(spine[1:], [w + 10 for w in widths[1:]], fin, width=1.0, bend=False)
    body = d.linear([(0, "#6e8f4a"), (0.35, "#2f4d36"), (0.7, "#1b3026"), (1, "#6e8f4a")], 0, 0, 1, 0)
    p.ribbon(spine, widths, body, width=1.5, bend=False)
    for i in range(1, len(spine) - 1):
        x, y = spine[i]
        p.circle((x - widths[i] * 0.22, y), 2.0, "#ffd23f", stroke=False, opacity=0.7, bend=False)
        p.circle((x + widths[i] * 0.22, y + 12), 2.0, "#ffd23f", stroke=False, opacity=0.7, bend=False)
    # Lightning crawls along the body, in a new place every frame.
    frame = int(round(t / (math.pi / 2))) % 4
    for k in range(4):
        i = 2 + ((k * 3 + frame * 2) % (len(spine) - 4))
        x, y = spine[i]
        s = 1 if (k + frame) % 2 else -1
        bolt = [(x + s * 8, y - 10), (x + s * 24, y - 2), (x + s * 18, y + 4), (x + s * 36, y + 14), (x + s * 28, y + 16),
                (x + s * 44, y + 30)]
        p.line(bolt, stroke="#b8f6ff", width=3.2, opacity=0.55, smooth=False, bend=False)
        p.line(bolt, stroke=WHITE, width=1.2, smooth=False, bend=False)
    hx, hy = spine[0]
    p.blob([(hx - 13, hy + 4), (hx - 10, hy - 16), (hx, hy - 26), (hx + 10, hy - 16), (hx + 13, hy + 4)], "#3d5e3f",
           width=1.5, bend=False)
    for s in (-1, 1):
        p.eye((hx + s * 7, hy - 12), 3.2, iris="#0a2a1a", bend=False)
    p.line([(hx - 5, hy - 22), (hx, hy - 24), (hx + 5, hy - 22)], stroke="#1b3026", width=1.2, bend=False)


def sea_serpent(p, d, W, H, t):
    cx = W / 2
    spine = _spine(W, H, 50, 412, 15, 20, 300, t)
    widths = [34, 36, 36, 35, 34, 32, 30, 28, 26, 23, 20, 16, 12, 8, 4]
    frill = d.linear([(0, "#ffd23f"), (1, "#3fbf7f")], 0, 0, 1, 0)
    for i in range(1, len(spine) - 2, 2):
        x, y = spine[i]
        hw = widths[i] / 2
        for s in (-1, 1):
            flare = 14 + 3 * math.sin(t + i)
            p.poly([(x + s * hw * 0.8, y - 8), (x + s * (hw + flare), y - 2), (x + s * (hw + flare * 0.8), y + 8),
                    (x + s * (hw + flare), y + 16), (x + s * hw * 0.8, y + 14)], frill, width=1.0, bend=False)
    body = d.linear([(0, "#8ff0b0"), (0.35, "#2fbf71"), (0.7, "#0d6b4a"), (1, "#8ff0b0")], 0, 0, 1, 0)
    p.ribbon(spine, widths, body, width=1.5, bend=False)
    for i in range(1, len(spine) - 1):
        x, y = spine[i]
        p.poly([(x - 3, y + 4), (x, y - 8), (x + 3, y + 4)], "#ffd23f", width=0.8, bend=False)
    hx, hy = spine[0]
    hood = d.radial([(0, "#8ff0b0"), (1, "#1b8f5a")], cx=0.5, cy=0.6, r=0.6)
    p.blob([(hx - 44, hy + 8), (hx - 30, hy - 20), (hx, hy - 30), (hx + 30, hy - 20), (hx + 44, hy + 8), (hx + 20, hy + 20),
            (hx, hy + 12), (hx - 20, hy + 20)], hood, width=1.4, bend=False)
    for k in range(-2, 3):
        p.line([(hx + k * 6, hy), (hx + k * 18, hy - 22 + abs(k) * 6)], stroke="#ffd23f", width=1.3, opacity=0.9,
               bend=False)
    p.blob([(hx - 12, hy + 4), (hx - 9, hy - 30), (hx, hy - 46), (hx + 9, hy - 30), (hx + 12, hy + 4)], "#2fbf71",
           width=1.5, bend=False)
    for s in (-1, 1):
        p.poly([(hx + s * 7, hy - 30), (hx + s * 15, hy - 48), (hx + s * 10, hy - 26)], "#fff6c8", width=1.0, bend=False)
        p.eye((hx + s * 7, hy - 18), 3.4, iris="#c8251f", bend=False)


def kraken(p, d, W, H, t):
    cx = W / 2
    p.glow((cx, 110), 50, 110, VIOLET, 0.35)
    arm = d.linear([(0, "#c2337a"), (1, "#5a1670")])
    # Two long hunting tentacles with clubs, then eight arms.
    for s in (-1, 1):
        pts = tentacle((cx + s * 6, 190), 90 - s * 6, 220, -s * 20, t + s, segments=7)
        p.ribbon(pts, [8, 6.5, 5.5, 5, 4.5, 6, 9, 3], arm, width=1.2, bend=False)
        for q in pts[5:7]:
            p.circle(q, 2.2, "#ffb3d6", stroke=False, opacity=0.8, bend=False)
    for i in range(8):
        u = (i - 3.5) / 3.5
        side = 1 if u > 0 else -1
        pts = tentacle((cx + u * 18, 186), 90 - u * 26, 150 - abs(u) * 20, -side * 50, t + i * 0.8, segments=6)
        p.ribbon(pts, [14, 11, 8.5, 6.5, 4.5, 2.5, 1], arm, width=1.2, bend=False)
        for q in pts[1:5]:
            p.circle(q, 1.8, "#ffb3d6", stroke=False, opacity=0.85, bend=False)
    fins = d.linear([(0, "#e05aa0"), (1, "#7a1f8f")], 0, 0, 1, 0)
    ripple = 3 * math.sin(t)
    p.blob([(cx, 2), (cx + 44 + ripple, 40), (cx + 30, 70), (cx, 58), (cx - 30, 70), (cx - 44 - ripple, 40)], fins,
           width=1.4)
    mantle = d.linear([(0, "#ff7ac0"), (0.5, "#b5174a"), (1, "#5a1670")], 0, 0, 1, 0)
    p.blob(spindle(cx, 10, 196, [(0, 0), (0.08, 14), (0.3, 24), (0.6, 28), (0.85, 27), (1, 22)]), mantle, width=1.7)
    for (x, y, r) in ((cx - 10, 60, 4), (cx + 12, 84, 5), (cx - 14, 110, 4.5), (cx + 6, 130, 3.5), (cx - 4, 150, 4),
                      (cx + 16, 150, 3), (cx - 18, 160, 3), (cx + 2, 96, 3)):
        p.circle((x, y), r, "#ffd6f0", stroke=False, opacity=0.45 + 0.2 * math.sin(t + x))
    p.line([(cx, 20), (cx, 170)], stroke="#7a0f3a", width=2, opacity=0.5)
    for s in (-1, 1):
        p.eye((cx + s * 20, 186), 9, iris="#e8a317")
