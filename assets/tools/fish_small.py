"""The everyday fish of the sea (kinds 0 to 9): small, quick, bright.

Every creature is drawn from above, head up (towards y = 0), in world units: the view box is
the kind's hit box, so the picture at scale 1 covers exactly what a bullet can hit."""

import math

import svg
from painter import spindle, swim
from palette import AQUA, GOLD, GOLD_LIGHT, INK, ORANGE, SKIN, SKIN_DEEP, WHITE


def cuttle(p, d, W, H, t):
    cx = W / 2
    wave = math.sin(t)
    p.deform = swim(cx, 27, H, 1.6, t, waves=1.2, power=1.3)
    # Arms first, under the mantle: eight short ones in a fan and two long tentacles.
    arm_fill = d.linear([(0, "#ff9d8f"), (1, "#d94d73")])
    spread = 1 + 0.12 * wave
    for i in range(8):
        u = (i - 3.5) / 3.5
        x0 = cx + u * 3.2
        x1 = cx + u * 7.8 * spread
        p.ribbon([(x0, 27), (cx + u * 5.5 * spread, 33), (x1, 39.5)], [2.6, 1.9, 0.6], arm_fill, width=p.ink * 0.7)
    for s in (-1, 1):
        p.ribbon([(cx + s * 1.2, 28), (cx + s * 2.4, 36), (cx + s * 2.0, 41.5)], [1.3, 1.0, 0.8], arm_fill,
                 width=p.ink * 0.7)
        p.ellipse((cx + s * 2.0, 43.2), 1.5, 2.2, "#e8607e", width=p.ink * 0.7)
    # Fins along the front of the mantle ripple.
    fin = d.linear([(0, "#ffc2b8"), (1, "#ff8a8a")], 0, 0, 1, 0)
    for s in (-1, 1):
        tip = cx + s * (10.3 - 0.6 * (1 + wave * s) / 2)
        p.blob([(cx + s * 2, 2.5), (tip, 10), (cx + s * 4.8, 17.5), (cx + s * 2.5, 13)], fin, opacity=0.95)
    mantle = d.linear([(0, "#ffb4a6"), (0.55, "#f0707e"), (1, "#c7456b")], 0, 0, 1, 0)
    p.blob(spindle(cx, 0.8, 29, [(0, 0), (0.08, 2.2), (0.3, 4.4), (0.6, 5.6), (0.85, 5.2), (1, 0)]), mantle)
    for (x, y, r) in ((cx - 1.8, 9, 0.9), (cx + 1.5, 13, 1.1), (cx - 2.4, 17, 1.0), (cx + 2.6, 20, 0.9),
                      (cx - 0.2, 22.5, 0.8)):
        p.circle((x, y), r, "#b73661", stroke=False, opacity=0.75)
    p.line([(cx - 0.8, 4), (cx - 1.5, 14), (cx - 1.2, 22)], stroke=WHITE, width=0.9, opacity=0.45)
    for s in (-1, 1):
        p.eye((cx + s * 4.6, 26.5), 2.3)


def goldfish(p, d, W, H, t):
    cx = W / 2
    p.deform = swim(cx, 16, H, 3.2, t, waves=0.9, power=1.5, head=0.2)
    tail = d.linear([(0, ORANGE), (0.6, "#ffb14a", 0.9), (1, GOLD_LIGHT, 0.75)])
    # A twin veil tail, fanned wide.
    for s in (-1, 1):
        p.blob([(cx, 27), (cx + s * 6, 31), (cx + s * 13.6, 40), (cx + s * 12.8, 47.5), (cx + s * 7, 44.5),
                (cx + s * 3.5, 46.8), (cx + s * 1, 36)], tail)
        for k in (0.35, 0.65):
            p.line([(cx + s * 1.5, 31), (cx + s * (4 + 8 * k), 38 + 3 * k), (cx + s * (5 + 7.5 * k), 44.5)],
                   stroke="#e2701b", width=0.55, opacity=0.7)
    fins = d.linear([(0, "#ffd08a"), (1, ORANGE)], 0, 0, 1, 0)
    flap = 0.8 * math.sin(t + 1)
    for s in (-1, 1):
        p.blob([(cx + s * 6, 12), (cx + s * (13 + flap * s), 15.5), (cx + s * 11.5, 20), (cx + s * 6.5, 18)], fins)
    body = d.linear([(0, "#ffc05a"), (0.5, "#ff8a1e"), (1, "#d9580a")], 0, 0, 1, 0)
    p.blob(spindle(cx, 2.5, 31, [(0, 0), (0.06, 5.2), (0.2, 8.2), (0.42, 8.6), (0.7, 6.2), (0.92, 2.6), (1, 0)]),
           body)
    # The white cap and a row of scale glints.
    p.blob([(cx - 3.5, 5), (cx, 3.6), (cx + 3.5, 5), (cx + 2.6, 9), (cx - 2.6, 9)], "#fff2d9", stroke=False,
           opacity=0.9)
    for y in (13, 17, 21, 25):
        for s in (-1, 1):
            p.line([(cx + s * 1, y), (cx + s * 3.2, y + 1.6), (cx + s * 5.2, y)], stroke="#ffd99a", width=0.5,
                   opacity=0.8)
    p.line([(cx, 11), (cx, 27)], stroke="#e86a12", width=1.4, opacity=0.8)
    for s in (-1, 1):
        p.eye((cx + s * 6.1, 6.8), 2.6)


def lantern(p, d, W, H, t):
    cx = W / 2
    p.deform = swim(cx, 20, H, 2.2, t, waves=1.0, power=1.5)
    glow_pulse = 0.75 + 0.25 * math.sin(t)
    # The lure's light fills the water ahead of the head.
    p.glow((cx, 4), 10, 8, "#eaff7a", 0.75 * glow_pulse)
    tail = d.linear([(0, "#3b3f9a"), (1, "#6f79ff", 0.8)])
    p.blob([(cx, 32), (cx + 6.5, 43), (cx + 3, 45.4), (cx, 41.5), (cx - 3, 45.4), (cx - 6.5, 43)], tail)
    fin = d.linear([(0, "#5a63d8", 0.9), (1, "#8f98ff", 0.7)], 0, 0, 1, 0)
    for s in (-1, 1):
        p.blob([(cx + s * 6, 15), (cx + s * 10.5, 19 + math.sin(t) * s), (cx + s * 9, 24), (cx + s * 5.5, 22)],
               fin)
    body = d.linear([(0, "#4c52b8"), (0.5, "#272b7a"), (1, "#161848")], 0, 0, 1, 0)
    p.blob(spindle(cx, 7.5, 35, [(0, 0), (0.07, 5.8), (0.22, 8.2), (0.4, 7.6), (0.7, 4.6), (1, 0)]), body)
    # The lure: a stalk bent forward to a bright bulb.
    p.line([(cx, 9.5), (cx + 0.8, 6), (cx, 3.6)], stroke="#2c3088", width=1.0)
    p.circle((cx, 3), 2.2, "#f7ffb0", width=p.ink * 0.8)
    p.circle((cx - 0.6, 2.4), 0.8, WHITE, stroke=False)
    # Photophores down both flanks.
    for i, y in enumerate((17, 21, 25, 29)):
        for s in (-1, 1):
            p.circle((cx + s * (6.3 - i * 0.9), y), 0.85, AQUA, stroke=False, opacity=0.6 + 0.4 * glow_pulse)
    p.line([(cx, 12), (cx, 31)], stroke="#6970e0", width=0.8, opacity=0.6)
    for s in (-1, 1):
        p.eye((cx + s * 5.2, 11.5), 2.1, iris="#0b3a4a")


def mermaid(p, d, W, H, t):
    cx = W / 2
    p.deform = swim(cx, 22, H, 3.0, t, waves=0.8, power=1.5)
    # Tail and fluke.
    fluke = d.linear([(0, "#3fd1c0"), (1, "#8ff3ff", 0.85)])
    p.blob([(cx, 35), (cx + 5, 37), (cx + 11.5, 43.6), (cx + 5, 42.5), (cx, 44), (cx - 5, 42.5), (cx - 11.5, 43.6),
            (cx - 5, 37)], fluke)
    tail = d.linear([(0, "#23b5a6"), (0.5, "#1a8f9e"), (1, "#146a80")], 0, 0, 1, 0)
    p.blob(spindle(cx, 19, 38, [(0, 5), (0.3, 5.4), (0.7, 3.4), (1, 1.2)]), tail)
    for y in (24, 28, 32):
        p.line([(cx - 3.5, y), (cx - 1.7, y + 1.3), (cx, y), (cx + 1.7, y + 1.3), (cx + 3.5, y)], stroke="#7ff0e0",
               width=0.5, opacity=0.7)
    # Hair streams back over the shoulders, behind the face.
    hair = d.linear([(0, "#ff7aa5"), (1, "#d8336e")], 0, 0, 1, 0)
    for s, ph in ((-1, 0.0), (1, 1.3)):
        sway = math.sin(t - 0.7 + ph) * 1.1
        p.blob([(cx + s * 1.0, 4.5), (cx + s * 4.6, 6), (cx + s * 6.6 + sway, 12), (cx + s * 6.2 + sway, 19.5),
                (cx + s * 4.4 + sway, 15), (cx + s * 1.5, 10)], hair)
    # Arms reach forward in a stroke.
    reach = math.sin(t) * 1.2
    for s in (-1, 1):
        p.ribbon([(cx + s * 4.5, 13.5), (cx + s * (10.5 + reach * s), 10), (cx + s * (12.5 + reach * s), 4.5)],
                 [2.6, 2.1, 1.8], SKIN)
    p.blob(spindle(cx, 10.5, 22, [(0, 4.4), (0.35, 5), (0.8, 4.4), (1, 5)]),
           d.linear([(0, SKIN), (1, SKIN_DEEP)], 0, 0, 1, 0))
    for s in (-1, 1):
        p.circle((cx + s * 2.1, 15.2), 1.5, "#b88cff", width=p.ink * 0.6)
    p.circle((cx, 6), 3.5, SKIN, width=p.ink * 0.8)
    p.blob([(cx - 3.6, 5.4), (cx - 2.4, 2.8), (cx, 2.2), (cx + 2.4, 2.8), (cx + 3.6, 5.4), (cx + 1.5, 4.3),
            (cx, 5.0), (cx - 1.5, 4.3)], hair, width=p.ink * 0.6)
    p.poly(svg.star_points(cx + 3.3, 3.8, 1.5, 0.65, 5), GOLD, width=p.ink * 0.5)
    for s in (-1, 1):
        p.circle((cx + s * 1.3, 6.3), 0.55, INK, stroke=False)
        p.circle((cx + s * 2.2, 7.5), 0.6, "#ff8fa8", stroke=False, opacity=0.7)


def tentacle(base, heading, length, curl, phase, segments=6):
    """Points along a curling arm: it turns more and more towards its tip."""
    pts = [base]
    x, y = base
    a = math.radians(heading)
    step = length / segments
    for k in range(1, segments + 1):
        s = k / segments
        a += math.radians(curl * s * s * 2.2 / segments + 9 * math.sin(phase - s * 2.5) / segments * 2)
        x += step * math.cos(a)
        y += step * math.sin(a)
        pts.append((x, y))
    return pts


def octopus(p, d, W, H, t):
    cx = W / 2
    wave = math.sin(t)
    arm = d.linear([(0, "#f0548a"), (1, "#a8296a")])
    # Eight arms trail and curl outwards; each answers the beat a little after its neighbour.
    for i in range(8):
        u = (i - 3.5) / 3.5
        side = 1 if u > 0 else -1
        heading = 90 - u * (20 + 6 * wave)
        length = 37 - abs(u) * 6
        pts = tentacle((cx + u * 6.5, 22), heading, length, -side * 40, t + i * 0.9, segments=5)
        p.ribbon(pts, [4.8, 3.9, 3.0, 2.1, 1.2, 0.4], arm, width=p.ink * 0.8, bend=False)
        for k in (1, 2, 3):
            p.circle(pts[k], 0.75 - k * 0.08, "#ffc7da", stroke=False, opacity=0.85, bend=False)
    head = d.radial([(0, "#ff9ebd"), (0.55, "#e6457d"), (1, "#a3215d")], cx=0.38, cy=0.35, r=0.7)
    breathe = 0.5 * wave
    p.blob(svg.circle_points(cx, 13, 11 + breathe, 12.5 - breathe * 0.5, 14), head)
    for (x, y, r) in ((cx - 4, 7, 1.4), (cx + 3.5, 9, 1.1), (cx + 5.5, 15, 1.3), (cx - 6, 14, 1.0), (cx + 0.5, 5, 0.9)):
        p.circle((x, y), r, "#ffb3cc", stroke=False, opacity=0.7)
    p.ellipse((cx - 3.5, 6.5), 3.5, 2.2, WHITE, rotation=-25, stroke=False, opacity=0.35)
    for s in (-1, 1):
        p.eye((cx + s * 6.8, 22), 3.0, iris="#3a0b2a")


def puffer(p, d, W, H, t):
    cx, cy = W / 2, 17
    puff = 0.6 * math.sin(t)
    p.deform = swim(cx, 26, H, 2.4, t, waves=0.6, power=1.2)
    tail = d.linear([(0, "#e0a62a"), (1, "#ffe07a", 0.85)])
    p.blob([(cx, 27), (cx + 5.2, 38), (cx + 2.5, 40.4), (cx, 37), (cx - 2.5, 40.4), (cx - 5.2, 38)], tail)
    r = 10.6 + puff
    spikes = []
    for i in range(18):
        a = math.radians(-90 + i * 20)
        spikes.append((cx + (r + 2.2) * math.cos(a), cy + (r + 2.2) * math.sin(a)))
        a2 = math.radians(-80 + i * 20)
        spikes.append((cx + (r - 0.4) * math.cos(a2), cy + (r - 0.4) * math.sin(a2)))
    p.poly(spikes, "#c8901e", width=p.ink * 0.7)
    body = d.radial([(0, "#fff4b0"), (0.55, "#ffd23f"), (1, "#e29a12")], cx=0.4, cy=0.35, r=0.7)
    p.blob(svg.circle_points(cx, cy, r, r * 1.02, 16), body)
    for (x, y, rr) in ((cx - 4, 15, 1.3), (cx + 3.5, 12, 1.1), (cx + 5, 19.5, 1.4), (cx - 1, 21, 1.2),
                       (cx - 6.5, 20, 0.9), (cx + 0.5, 16, 0.8)):
        p.circle((x, y), rr, "#9a6212", stroke=False, opacity=0.65)
    for s in (-1, 1):
        p.blob([(cx + s * 9, 18), (cx + s * (13.2 + puff), 20 + math.sin(t) * s), (cx + s * 10, 23)], "#f6c443",
               width=p.ink * 0.7)
        p.eye((cx + s * 5, 9.2), 3.0)
    p.ellipse((cx, 5.6), 2.0, 1.0, "#7a4a10", stroke=False, opacity=0.7)


def starfish(p, d, W, H, t):
    cx, cy = W / 2, 23
    step = math.sin(t)
    fill = d.radial([(0, "#ffd1a0"), (0.45, "#ff8a4c"), (1, "#e0492f")], cx=0.5, cy=0.4, r=0.65)
    # Five arms of different reach, so the star strides forward: one ahead, two to the
    # sides, two long ones behind that swing in turn.
    arms = [((cx, 1.5), 0.0), ((1.6, 18 + step), 0.0), ((W - 1.6, 18 - step), 0.0),
            ((5.5 + 2.2 * step, 56.5), 0.0), ((W - 5.5 + 2.2 * step, 56.5), 0.0)]
    for (tip, _), base in zip(arms, (9.5, 8.5, 8.5, 9.0, 9.0)):
        mid = ((cx + tip[0]) / 2, (cy + tip[1]) / 2)
        p.ribbon([(cx, cy), mid, tip], [base, base * 0.55, 1.2], fill)
    p.circle((cx, cy), 6.4, fill, stroke=False)
    for (tip, _) in arms:
        for k in (0.3, 0.55, 0.78):
            x = cx + (tip[0] - cx) * k
            y = cy + (tip[1] - cy) * k
            p.circle((x, y), 0.8, "#ffe3c4", stroke=False)
    p.circle((cx, cy), 2.6, "#ffe6c8", stroke=False, opacity=0.9)
    for s in (-1, 1):
        p.eye((cx + s * 2.6, cy - 3.4), 1.9)


def hammerhead(p, d, W, H, t):
    cx = W / 2
    p.deform = swim(cx, 24, H, 3.4, t, waves=0.9, power=1.5, head=0.15)
    skin = d.linear([(0, "#b9cfe0"), (0.3, "#6f8fad"), (0.7, "#4c6a8a"), (1, "#a9c0d6")], 0, 0, 1, 0)
    # Crescent tail.
    p.blob([(cx, 46), (cx + 3, 52), (cx + 9.5, 60.2), (cx + 2.5, 56.5), (cx, 57.5), (cx - 2.5, 56.5),
            (cx - 7, 59.5), (cx - 3, 52)], skin)
    fin = d.linear([(0, "#7d9bb8"), (1, "#4a6687")], 0, 0, 1, 0)
    for s in (-1, 1):
        p.blob([(cx + s * 5.5, 19), (cx + s * 22.5, 33), (cx + s * 20, 35.5), (cx + s * 5, 29)], fin)
        p.blob([(cx + s * 3, 39), (cx + s * 8.5, 45.5), (cx + s * 3, 44)], fin)
    p.blob(spindle(cx, 6, 50, [(0, 3), (0.12, 5.6), (0.3, 7.4), (0.55, 6.2), (0.8, 3.4), (1, 1.4)]), skin)
    # The hammer: a wide blade with an eye at each end.
    p.blob([(cx - 16, 6.5), (cx - 9, 3), (cx, 2.2), (cx + 9, 3), (cx + 16, 6.5), (cx + 14.5, 10), (cx + 6, 9),
            (cx, 11.5), (cx - 6, 9), (cx - 14.5, 10)], skin)
    p.blob([(cx - 1.2, 18), (cx, 14), (cx + 1.2, 18), (cx + 0.8, 27), (cx - 0.8, 27)], "#3c5775", width=p.ink * 0.6)
    p.line([(cx - 3, 31), (cx, 32.5), (cx + 3, 31)], stroke="#3c5775", width=0.6, opacity=0.6)
    for s in (-1, 1):
        p.eye((cx + s * 15.2, 7.6), 2.1, iris="#111")


def stingray(p, d, W, H, t):
    cx = W / 2

    def flap(x, y):
        # The wing edge waves from nose to tail; the tail whips behind it.
        s = (x - cx) / (W / 2)
        dx = s * abs(s) * 1.5 * math.sin(t - y / 26.0)
        dy = abs(s) ** 1.5 * 1.2 * math.cos(t - y / 26.0)
        if y > 44:
            k = (y - 44) / (H - 44)
            dx += 3.2 * k ** 1.3 * math.sin(t - k * 3)
        return (x + dx, y + dy)

    p.deform = flap
    p.ribbon([(cx, 38), (cx, 52), (cx, 66), (cx, 81)], [3.6, 2.2, 1.2, 0.4], "#24506b")
    p.poly([(cx - 1.2, 58), (cx, 53), (cx + 1.2, 58)], "#e8d9a8", width=p.ink * 0.5)
    disc = d.radial([(0, "#3f9bbf"), (0.7, "#24698e"), (1, "#163f5c")], cx=0.5, cy=0.45, r=0.6)
    p.blob([(cx, 1.5), (cx + 6, 5), (cx + 14.5, 15), (cx + 18, 22), (cx + 14, 31), (cx + 7, 40.5), (cx, 44),
            (cx - 7, 40.5), (cx - 14, 31), (cx - 18, 22), (cx - 14.5, 15), (cx - 6, 5)], disc)
    for (x, y, r) in ((cx - 9, 18, 1.3), (cx + 8, 17, 1.2), (cx - 4, 26, 1.1), (cx + 5, 29, 1.3), (cx - 12, 25, 1.0),
                      (cx + 12.5, 24, 1.0), (cx, 33, 1.1), (cx - 6, 35, 0.9), (cx + 6.5, 36, 0.9), (cx + 1, 20, 0.9)):
        p.circle((x, y), r, "#7fe3ff", stroke=False, opacity=0.9)
    p.ellipse((cx, 22), 4.5, 11, "#2f7ea5", stroke=False, opacity=0.8)
    for s in (-1, 1):
        p.eye((cx + s * 3.4, 11), 1.7, iris="#101820")


def turtle(p, d, W, H, t):
    cx = W / 2
    paddle = math.sin(t)
    skin = d.linear([(0, "#b8d977"), (1, "#7ea94a")], 0, 0, 1, 0)
    # Flippers stroke in turn: front pair against the back pair.
    for s in (-1, 1):
        a = 18 * paddle * s
        front = [svg.rotate(q, (cx + s * 8, 19), a) for q in
                 [(cx + s * 8, 17), (cx + s * 12.6, 16.5), (cx + s * 12.4, 25), (cx + s * 8, 23)]]
        p.blob(front, skin)
        b = -14 * paddle * s
        back = [svg.rotate(q, (cx + s * 7, 47), b) for q in
                [(cx + s * 6, 46), (cx + s * 11.5, 51), (cx + s * 10, 56.5), (cx + s * 5, 51)]]
        p.blob(back, skin)
    p.ribbon([(cx, 50), (cx + paddle * 1.2, 58), (cx - paddle * 1.5, 64.5)], [3.6, 2.4, 0.5], skin)
    p.blob([(cx - 3.5, 12), (cx - 4.2, 6), (cx, 1.8), (cx + 4.2, 6), (cx + 3.5, 12)], skin)
    for s in (-1, 1):
        p.eye((cx + s * 2.6, 5.6), 1.5)
    shell = d.radial([(0, "#8ed36b"), (0.6, "#4b9a45"), (1, "#2c6a33")], cx=0.45, cy=0.4, r=0.65)
    p.blob(svg.circle_points(cx, 31, 11.2, 20, 16), shell)
    p.blob(svg.circle_points(cx, 31, 9.2, 17.6, 16), "none", stroke="#c4e58a", width=0.7, tension=1.0)
    # Scutes: a spine of hexagons with side plates.
    for y in (19.5, 31, 42.5):
        p.poly(svg.circle_points(cx, y, 3.8, 4.6, 6, start=0), "#3e8a3f", stroke="#c4e58a", width=0.6)
    for s in (-1, 1):
        for y in (25, 37):
            p.poly(svg.circle_points(cx + s * 6.8, y, 2.8, 4.2, 6, start=0), "#3e8a3f", stroke="#c4e58a", width=0.6)
