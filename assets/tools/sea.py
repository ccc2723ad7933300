"""The sea floors of the three fish rooms (1 Bermuda, 2 Volcano, 3 Arctic) seen from above,
1280x720 world units, and the seat furniture the guns stand on.

The middle of each floor stays calm and mid-dark so fish read on it; detail gathers at the
edges, away from the four seats."""

import math
import random

import svg
from palette import GOLD, GOLD_LIGHT, INK, PANEL_DEEP, PANEL_RIM, WHITE

W, H = 1280, 720
# Places kept clear for the seats (gun plates) at the bottom and the top.
SEATS = [(320, 680), (960, 680), (320, 40), (960, 40)]

ROOMS = {
    1: dict(name="bermuda", top="#1d7fa8", bottom="#0e4f7a", floor="#e6cf96", floor_op=0.22, ripple="#fff1c4",
            rock="#5e6f7e", rock_light="#9fb2c0", rock_dark="#2c3a48"),
    2: dict(name="volcano", top="#2a3f5c", bottom="#141d33", floor="#4a2a2a", floor_op=0.45, ripple="#ff9a5a",
            rock="#3a3040", rock_light="#6a5060", rock_dark="#1a1420"),
    3: dict(name="arctic", top="#3f8fb8", bottom="#1c5480", floor="#dff4ff", floor_op=0.25, ripple="#ffffff",
            rock="#7f9fbf", rock_light="#d8ecff", rock_dark="#3f5f80"),
}


def near_seat(x, y, margin=150):
    return any(abs(x - sx) < margin + 60 and abs(y - sy) < margin for sx, sy in SEATS)


def edge_points(rng, count, band=170):
    """Random places along the edges of the floor, kept off the seats."""
    out = []
    while len(out) < count:
        side = rng.randrange(4)
        if side == 0:
            x, y = rng.uniform(0, band), rng.uniform(0, H)
        elif side == 1:
            x, y = rng.uniform(W - band, W), rng.uniform(0, H)
        elif side == 2:
            x, y = rng.uniform(0, W), rng.uniform(0, band * 0.7)
        else:
            x, y = rng.uniform(0, W), rng.uniform(H - band * 0.7, H)
        if not near_seat(x, y):
            out.append((x, y))
    return out


def lumpy(rng, cx, cy, r, n=8, jag=0.25, squash=0.8):
    pts = []
    for i in range(n):
        a = 2 * math.pi * i / n
        rr = r * (1 + rng.uniform(-jag, jag))
        pts.append((cx + rr * math.cos(a), cy + rr * squash * math.sin(a)))
    return pts


def rock(d, rng, x, y, r, room):
    d.add(svg.path(svg.smooth_closed(lumpy(rng, x + r * 0.15, y + r * 0.2, r * 1.05)), fill="#041022", opacity=0.35))
    fill = d.radial([(0, room["rock_light"]), (0.6, room["rock"]), (1, room["rock_dark"])], 0.35, 0.3, 0.75)
    d.add(svg.path(svg.smooth_closed(lumpy(rng, x, y, r)), fill=fill, stroke=INK, width=2))
    d.add(svg.ellipse(x - r * 0.3, y - r * 0.3, r * 0.35, r * 0.2, -25, fill=WHITE, opacity=0.18))


def ripples(d, rng, room, count):
    lines = []
    for _ in range(count):
        x, y = rng.uniform(80, W - 80), rng.uniform(80, H - 80)
        length = rng.uniform(60, 140)
        pts = [(x + k * length / 4, y + 6 * math.sin(k * 1.6 + x)) for k in range(5)]
        lines.append(svg.smooth_open(pts))
    d.add(svg.path("".join(lines), stroke=room["ripple"], width=3, opacity=0.18))


def base(d, rng, room):
    d.add(svg.rect(0, 0, W, H, fill=d.linear([(0, room["top"]), (1, room["bottom"])])))
    # Soft patches of floor, fading into the water at their edges.
    patch = d.radial([(0, room["floor"], room["floor_op"]), (0.6, room["floor"], room["floor_op"] * 0.6),
                      (1, room["floor"], 0)])
    for _ in range(8):
        x, y = rng.uniform(0, W), rng.uniform(0, H)
        d.add(svg.path(svg.smooth_closed(lumpy(rng, x, y, rng.uniform(160, 280), 9, 0.3, 0.6)), fill=patch))
    # Pebbles and grit scattered everywhere, faint.
    grit = []
    for _ in range(110):
        x, y = rng.uniform(0, W), rng.uniform(0, H)
        r = rng.uniform(1.5, 4.5)
        grit.append(f"M{svg.num(x - r)} {svg.num(y)}a{svg.num(r)} {svg.num(r * 0.7)} 0 1 0 {svg.num(2 * r)} 0"
                    f"a{svg.num(r)} {svg.num(r * 0.7)} 0 1 0 {svg.num(-2 * r)} 0")
    d.add(svg.path("".join(grit), fill=room["rock_dark"], opacity=0.35))


def vignette(d):
    d.add(svg.rect(0, 0, W, H, fill=d.radial([(0, "#000814", 0), (0.7, "#000814", 0.1), (1, "#000814", 0.55)],
                                              0.5, 0.5, 0.75)))


def coral_branch(d, rng, x, y, colour, light, size):
    lines = []
    for k in range(5):
        a = math.radians(k * 72 + rng.uniform(-20, 20))
        length = size * rng.uniform(0.6, 1.0)
        mid = (x + length * 0.55 * math.cos(a + 0.3), y + length * 0.55 * math.sin(a + 0.3))
        tip = (x + length * math.cos(a), y + length * math.sin(a))
        lines.append(svg.smooth_open([(x, y), mid, tip]))
        fork = (mid[0] + length * 0.4 * math.cos(a - 0.6), mid[1] + length * 0.4 * math.sin(a - 0.6))
        lines.append(svg.smooth_open([mid, fork]))
    body = "".join(lines)
    d.add(svg.path(body, stroke=INK, width=size * 0.28))
    d.add(svg.path(body, stroke=colour, width=size * 0.2))
    d.add(svg.path(body, stroke=light, width=size * 0.06, opacity=0.7))


def brain_coral(d, rng, x, y, r, colour, light):
    d.add(svg.path(svg.smooth_closed(lumpy(rng, x, y, r, 10, 0.12, 0.9)),
                   fill=d.radial([(0, light), (1, colour)], 0.4, 0.35, 0.7), stroke=INK, width=2))
    lines = []
    for k in range(4):
        rr = r * (0.25 + 0.18 * k)
        pts = [(x + rr * math.cos(a / 3) + 3 * math.sin(a), y + rr * 0.9 * math.sin(a / 3)) for a in range(0, 19, 2)]
        lines.append(svg.smooth_open(pts))
    d.add(svg.path("".join(lines), stroke=colour, width=2.4, opacity=0.8))


def anemone(d, rng, x, y, r, colour, tip):
    lines = []
    for k in range(14):
        a = math.radians(k * 360 / 14 + rng.uniform(-8, 8))
        lines.append(svg.smooth_open([(x, y), (x + r * 0.6 * math.cos(a + 0.25), y + r * 0.6 * math.sin(a + 0.25)),
                                      (x + r * math.cos(a), y + r * math.sin(a))]))
    body = "".join(lines)
    d.add(svg.path(body, stroke=INK, width=7))
    d.add(svg.path(body, stroke=colour, width=4.5))
    for k in range(14):
        a = math.radians(k * 360 / 14)
        d.add(svg.circle(x + r * math.cos(a), y + r * math.sin(a), 3, fill=tip))
    d.add(svg.circle(x, y, r * 0.25, fill=tip, stroke=INK, width=1.5))


def weed(d, rng, x, y, colour, light):
    blades, veins = [], []
    for k in range(5):
        a = math.radians(k * 72 + rng.uniform(-25, 25))
        length = rng.uniform(40, 80)
        pts = [(x, y)]
        for s in (0.5, 1.0):
            pts.append((x + length * s * math.cos(a) + 8 * math.sin(a + s * 3), y + length * s * math.sin(a)))
        blades.append(svg.smooth_closed(svg.ribbon(pts, [5, 15, 2])))
        veins.append(svg.smooth_open(pts))
    d.add(svg.path("".join(blades), fill=colour, stroke=INK, width=1.6))
    d.add(svg.path("".join(veins), stroke=light, width=1.5, opacity=0.6))


def shell(d, x, y, r, rotation):
    pts = [(x - r, y), (x - r * 0.8, y - r * 0.7), (x, y - r), (x + r * 0.8, y - r * 0.7), (x + r, y), (x, y + r * 0.5)]
    lines = "".join(svg.polyline([(x, y + r * 0.4), (x + r * 0.9 * math.cos(math.radians(a)),
                                                    y - r * 0.9 * math.sin(math.radians(a)))]) for a in (30, 60, 90, 120, 150))
    d.add(svg.group([svg.path(svg.smooth_closed(pts, 0.8), fill="#ffd9c2", stroke=INK, width=1.5),
                     svg.path(lines, stroke="#d89a80", width=1.2)],
                    transform=f"rotate({svg.num(rotation)} {svg.num(x)} {svg.num(y)})"))


def little_star(d, x, y, r, colour, rotation):
    d.add(svg.path(svg.smooth_closed(svg.star_points(x, y, r, r * 0.45, 5, rotation), 0.35), fill=colour, stroke=INK,
                   width=1.5))


def bermuda():
    room = ROOMS[1]
    d = svg.Doc(W, H)
    rng = random.Random(101)
    base(d, rng, room)
    ripples(d, rng, room, 26)
    for x, y in edge_points(rng, 7):
        rock(d, rng, x, y, rng.uniform(28, 52), room)
    for x, y in edge_points(rng, 5):
        weed(d, rng, x, y, "#2f9e5f", "#8ff0b0")
    for x, y in edge_points(rng, 4):
        coral_branch(d, rng, x, y, "#ff6b8a", "#ffd0dc", rng.uniform(40, 60))
    for x, y in edge_points(rng, 3):
        brain_coral(d, rng, x, y, rng.uniform(26, 36), "#e89a3a", "#ffd98a")
    for x, y in edge_points(rng, 3):
        anemone(d, rng, x, y, rng.uniform(22, 30), "#c879ff", "#ffd0ff")
    for x, y in edge_points(rng, 4):
        shell(d, x, y, rng.uniform(8, 12), rng.uniform(0, 360))
    for x, y in edge_points(rng, 3):
        little_star(d, x, y, rng.uniform(10, 14), "#ff8a4c", rng.uniform(0, 72))
    vignette(d)
    return d.text()


def volcano():
    room = ROOMS[2]
    d = svg.Doc(W, H)
    rng = random.Random(202)
    base(d, rng, room)
    # Lava cracks glow through the basalt.
    cracks = []
    for _ in range(9):
        x, y = edge_points(rng, 1, 200)[0]
        pts = [(x, y)]
        a = rng.uniform(0, 2 * math.pi)
        for _ in range(5):
            a += rng.uniform(-0.7, 0.7)
            x += 30 * math.cos(a)
            y += 30 * math.sin(a)
            pts.append((x, y))
        cracks.append(svg.polyline(pts))
    body = "".join(cracks)
    d.add(svg.path(body, stroke="#ff5a1a", width=16, opacity=0.25))
    d.add(svg.path(body, stroke="#ff8a2a", width=6, opacity=0.85))
    d.add(svg.path(body, stroke="#ffe07a", width=2, opacity=0.9))
    for x, y in edge_points(rng, 10):
        rock(d, rng, x, y, rng.uniform(28, 56), room)
    # Vents breathe hot bubbles.
    for x, y in edge_points(rng, 4):
        d.add(svg.circle(x, y, 34, fill=d.radial([(0, "#ffcf5a", 0.9), (0.4, "#ff5a1a", 0.5), (1, "#ff5a1a", 0)])))
        d.add(svg.path(svg.smooth_closed(lumpy(rng, x, y, 16, 7, 0.2, 0.9)), fill="#1a1420", stroke="#ff8a2a", width=3))
        for k in range(4):
            d.add(svg.circle(x + rng.uniform(-30, 30), y + rng.uniform(-30, 30), rng.uniform(3, 7), fill="none",
                             stroke="#ffd0a0", width=1.5, opacity=0.7))
    for x, y in edge_points(rng, 3):
        coral_branch(d, rng, x, y, "#e8302c", "#ffb08a", rng.uniform(34, 48))
    ripples(d, rng, room, 10)
    vignette(d)
    return d.text()


def arctic():
    room = ROOMS[3]
    d = svg.Doc(W, H)
    rng = random.Random(303)
    base(d, rng, room)
    ripples(d, rng, room, 14)
    # Ice slabs: pale shards with a bright edge.
    for x, y in edge_points(rng, 9, 190):
        r = rng.uniform(40, 80)
        pts = lumpy(rng, x, y, r, 6, 0.35, 0.75)
        d.add(svg.path(svg.polygon([(px + 10, py + 12) for px, py in pts]), fill="#0a2a4a", opacity=0.3))
        d.add(svg.path(svg.polygon(pts), fill=d.linear([(0, "#ffffff"), (0.5, "#d8f2ff"), (1, "#9fd4f0")], 0, 0, 1, 1),
                       stroke=INK, width=2))
        d.add(svg.path(svg.polyline([pts[0], pts[1], pts[2]]), stroke=WHITE, width=3, opacity=0.8))
        d.add(svg.path(svg.polyline([((pts[0][0] + x) / 2, (pts[0][1] + y) / 2), (x, y),
                                     ((pts[3][0] + x) / 2, (pts[3][1] + y) / 2)]), stroke="#7fc4e8", width=1.5))
    for x, y in edge_points(rng, 5):
        rock(d, rng, x, y, rng.uniform(24, 44), room)
    for x, y in edge_points(rng, 4):
        little_star(d, x, y, rng.uniform(10, 15), "#ff7aa8", rng.uniform(0, 72))
    for x, y in edge_points(rng, 3):
        anemone(d, rng, x, y, rng.uniform(20, 26), "#f4f9fc", "#7fe3ff")
    # Snow drifting down through the water.
    for _ in range(40):
        x, y = rng.uniform(0, W), rng.uniform(0, H)
        d.add(svg.circle(x, y, rng.uniform(1.5, 3.5), fill=WHITE, opacity=rng.uniform(0.3, 0.7)))
    vignette(d)
    return d.text()


def seat_plate(mine):
    """The console a seat's gun stands on: a socket for the turret, pads for the gun-level
    buttons on either side. 280x90, the socket centre at (140, 50)."""
    d = svg.Doc(280, 90)
    rim = GOLD if mine else PANEL_RIM
    body = [(6, 90), (10, 44), (40, 20), (96, 12), (184, 12), (240, 20), (270, 44), (274, 90)]
    d.add(svg.path(svg.smooth_closed(body, 0.35), fill=d.linear([(0, "#1f4f86"), (1, PANEL_DEEP)]), stroke=INK, width=3))
    d.add(svg.path(svg.smooth_open([(14, 86), (16, 46), (44, 24), (96, 17), (184, 17), (236, 24), (264, 46), (266, 86)],
                                   0.35), stroke=rim, width=3))
    for x in (46, 234):
        d.add(svg.circle(x, 58, 20, fill=d.radial([(0, "#2d6aa8"), (1, "#0d2a52")]), stroke=INK, width=2.4))
        d.add(svg.circle(x, 58, 16, fill="none", stroke=rim, width=1.6, opacity=0.8))
    d.add(svg.circle(140, 50, 38, fill=d.radial([(0, "#081a38"), (0.8, "#0d2a52"), (1, "#2d6aa8")]), stroke=INK,
                     width=3))
    d.add(svg.circle(140, 50, 42, fill="none", stroke=rim, width=2.4, opacity=0.9))
    for k in range(10):
        a = math.radians(180 + k * 20)
        d.add(svg.circle(140 + 46 * math.cos(a), 50 + 46 * math.sin(a), 2.2, fill=rim if k % 2 else WHITE,
                         opacity=0.9))
    return d.text()


def seat_glow():
    """The backdrop that marks the player's own seat."""
    d = svg.Doc(360, 200)
    d.add(svg.ellipse(180, 200, 180, 200, fill=d.radial([(0, GOLD_LIGHT, 0.55), (0.5, GOLD, 0.25), (1, GOLD, 0)])))
    return d.text()


def gun_price_tag():
    d = svg.Doc(110, 36)
    d.add(svg.rect(2, 2, 106, 32, 16, fill=d.linear([(0, "#123a6a"), (1, PANEL_DEEP)]), stroke=INK, width=2.5))
    d.add(svg.rect(5, 5, 100, 26, 13, fill="none", stroke=PANEL_RIM, width=1.6, opacity=0.9))
    return d.text()


def floors():
    # Whole units are fine for a floor 1280 wide (half a unit is under a pixel at 1080p).
    saved, svg.DECIMALS = svg.DECIMALS, 0
    try:
        return {"bg_table_1": bermuda(), "bg_table_2": volcano(), "bg_table_3": arctic()}
    finally:
        svg.DECIMALS = saved


def balance_box():
    """The backdrop of a seat's balance label, with a coin at its left end."""
    d = svg.Doc(260, 56)
    d.add(svg.rect(3, 3, 254, 50, 25, fill=d.linear([(0, "#123a6a", 0.95), (1, PANEL_DEEP, 0.95)]), stroke=INK, width=3))
    d.add(svg.rect(7, 7, 246, 42, 21, fill="none", stroke=PANEL_RIM, width=1.5, opacity=0.8))
    d.add(svg.circle(28, 28, 17, fill=d.radial([(0, GOLD_LIGHT), (0.6, GOLD), (1, "#d48a06")], 0.4, 0.3, 0.7), stroke=INK,
                     width=2.5))
    d.add(svg.circle(28, 28, 11, fill="none", stroke="#d48a06", width=2))
    return d.text()


def generate(out_dir):
    items = {**floors(), "balance_box": balance_box(), "seat_plate": seat_plate(False), "seat_plate_mine": seat_plate(True), "seat_glow": seat_glow(),
             "gun_price_tag": gun_price_tag()}
    return svg.write_files(out_dir, items)
