"""Coloured icons (96x96) of the lobby and shop, and the four power-up buttons of the table."""

import math

import svg
from palette import GOLD, GOLD_DEEP, GOLD_LIGHT, INK, WHITE

INK_W = 3.5


def gold_fill(d):
    return d.linear([(0, GOLD_LIGHT), (0.5, GOLD), (1, GOLD_DEEP)])


def icon_gold():
    d = svg.Doc(96, 96)

    def bar(x, y):
        top = [(x + 6, y), (x + 30, y), (x + 36, y + 8), (x, y + 8)]
        d.add(svg.path(svg.polygon([(x, y + 8), (x + 36, y + 8), (x + 36, y + 20), (x, y + 20)]), fill=GOLD_DEEP, stroke=INK,
                       width=INK_W))
        d.add(svg.path(svg.polygon(top), fill=GOLD_LIGHT, stroke=INK, width=INK_W))
        d.add(svg.path(svg.polygon([(x + 3, y + 10), (x + 33, y + 10), (x + 33, y + 14), (x + 3, y + 14)]), fill=GOLD))

    bar(10, 62)
    bar(50, 62)
    bar(30, 40)
    d.add(svg.path(svg.polygon(svg.star_points(72, 24, 10, 3, 4, 0)), fill=WHITE))
    return d.text()


def icon_coin():
    d = svg.Doc(96, 96)
    for k in range(4):
        y = 76 - k * 9
        d.add(svg.ellipse(34, y, 24, 9, fill=GOLD_DEEP, stroke=INK, width=INK_W))
        d.add(svg.ellipse(34, y - 4, 24, 9, fill=GOLD, stroke=INK, width=INK_W))
    d.add(svg.circle(62, 46, 26, fill=d.radial([(0, GOLD_LIGHT), (0.6, GOLD), (1, GOLD_DEEP)], 0.4, 0.3, 0.7),
                     stroke=INK, width=INK_W))
    d.add(svg.circle(62, 46, 19, fill="none", stroke=GOLD_DEEP, width=2.5))
    fish = [(50, 46), (56, 40), (66, 41), (70, 46), (66, 51), (56, 52)]
    d.add(svg.path(svg.smooth_closed(fish, 0.9), fill=GOLD_DEEP))
    d.add(svg.path(svg.polygon([(69, 46), (76, 40), (76, 52)]), fill=GOLD_DEEP))
    return d.text()


def icon_gift():
    d = svg.Doc(96, 96)
    red = d.linear([(0, "#ff7a7a"), (1, "#c8182a")])
    d.add(svg.rect(14, 44, 68, 42, 6, fill=red, stroke=INK, width=INK_W))
    d.add(svg.rect(8, 30, 80, 18, 6, fill=d.linear([(0, "#ff9a9a"), (1, "#e0283a")]), stroke=INK, width=INK_W))
    d.add(svg.rect(40, 30, 16, 56, fill=gold_fill(d), stroke=INK, width=INK_W))
    for s in (-1, 1):
        loop = [(48, 30), (48 + s * 8, 14), (48 + s * 26, 10), (48 + s * 24, 24), (48 + s * 6, 30)]
        d.add(svg.path(svg.smooth_closed(loop, 0.7), fill=gold_fill(d), stroke=INK, width=INK_W))
    d.add(svg.circle(48, 29, 6, fill=GOLD, stroke=INK, width=INK_W))
    return d.text()


def icon_checkin():
    d = svg.Doc(96, 96)
    d.add(svg.rect(10, 18, 76, 70, 10, fill=WHITE, stroke=INK, width=INK_W))
    d.add(svg.path("M10 40V28Q10 18 20 18H76Q86 18 86 28V40Z", fill=d.linear([(0, "#ff7a7a"), (1, "#d8283a")]), stroke=INK,
                   width=INK_W))
    for x in (30, 66):
        d.add(svg.rect(x - 4, 8, 8, 20, 4, fill="#8393a6", stroke=INK, width=2.5))
    for k in range(6):
        d.add(svg.circle(24 + (k % 3) * 16, 54 + (k // 3) * 16, 3.5, fill="#c8d2dc"))
    d.add(svg.path(svg.polyline([(40, 62), (52, 74), (80, 42)]), stroke=INK, width=13))
    d.add(svg.path(svg.polyline([(40, 62), (52, 74), (80, 42)]), stroke="#3fbf5f", width=7))
    return d.text()


def icon_ranking():
    d = svg.Doc(96, 96)
    for s in (-1, 1):
        d.add(svg.path(svg.smooth_open([(48 + s * 24, 22), (48 + s * 40, 24), (48 + s * 36, 44), (48 + s * 20, 52)]),
                       stroke=INK, width=10))
        d.add(svg.path(svg.smooth_open([(48 + s * 24, 22), (48 + s * 40, 24), (48 + s * 36, 44), (48 + s * 20, 52)]),
                       stroke=GOLD, width=5))
    cup = [(24, 14), (72, 14), (70, 38), (60, 56), (36, 56), (26, 38)]
    d.add(svg.path(svg.smooth_closed(cup, 0.45), fill=gold_fill(d), stroke=INK, width=INK_W))
    d.add(svg.rect(42, 56, 12, 14, fill=GOLD_DEEP, stroke=INK, width=INK_W))
    d.add(svg.rect(26, 70, 44, 16, 4, fill=d.linear([(0, "#6a4a9a"), (1, "#3a2a6a")]), stroke=INK, width=INK_W))
    d.add(svg.path(svg.polygon(svg.star_points(48, 32, 10, 4.4, 5)), fill=WHITE, stroke=GOLD_DEEP, width=1.5))
    d.add(svg.ellipse(34, 24, 4, 8, 20, fill=WHITE, opacity=0.5))
    return d.text()


def icon_shop():
    d = svg.Doc(96, 96)
    d.add(svg.path(svg.smooth_open([(34, 36), (34, 20), (48, 12), (62, 20), (62, 36)], 0.8), stroke=INK, width=9))
    d.add(svg.path(svg.smooth_open([(34, 36), (34, 20), (48, 12), (62, 20), (62, 36)], 0.8), stroke="#d8ecf8", width=4))
    bag = [(16, 30), (80, 30), (86, 86), (10, 86)]
    d.add(svg.path(svg.polygon(bag), fill=d.linear([(0, "#5fe0a0"), (1, "#1b8a5a")]), stroke=INK, width=INK_W))
    d.add(svg.circle(48, 60, 15, fill=gold_fill(d), stroke=INK, width=INK_W))
    d.add(svg.path(svg.polyline([(48, 50), (48, 70)]), stroke=GOLD_DEEP, width=4))
    d.add(svg.path(svg.polyline([(16, 38), (80, 38)]), stroke=WHITE, width=2.5, opacity=0.5))
    return d.text()


def icon_exchange():
    d = svg.Doc(96, 96)
    d.add(svg.rect(26, 24, 44, 56, 6, fill=d.linear([(0, "#aef6ff"), (1, "#2f8fd8")]), stroke=INK, width=INK_W))
    d.add(svg.rect(32, 32, 32, 10, 3, fill="#0f3a6a"))
    d.add(svg.rect(32, 48, 14, 10, 2, fill=GOLD, stroke=INK, width=1.5))
    for a0, colour in ((200, "#ff9326"), (20, "#3fbf5f")):
        pts = [(48 + 40 * math.cos(math.radians(a0 + k * 14)), 52 + 40 * math.sin(math.radians(a0 + k * 14)))
               for k in range(8)]
        d.add(svg.path(svg.smooth_open(pts), stroke=INK, width=11))
        d.add(svg.path(svg.smooth_open(pts), stroke=colour, width=6))
        end = pts[-1]
        a = math.radians(a0 + 7 * 14 + 90)
        head = [(end[0] + 10 * math.cos(a), end[1] + 10 * math.sin(a)),
                (end[0] + 9 * math.cos(a - 2.2), end[1] + 9 * math.sin(a - 2.2)),
                (end[0] + 9 * math.cos(a + 2.2), end[1] + 9 * math.sin(a + 2.2))]
        d.add(svg.path(svg.polygon(head), fill=colour, stroke=INK, width=2.5))
    return d.text()


def icon_mail():
    d = svg.Doc(96, 96)
    d.add(svg.rect(8, 24, 80, 56, 8, fill=d.linear([(0, WHITE), (1, "#c8dcef")]), stroke=INK, width=INK_W))
    d.add(svg.path(svg.polyline([(12, 28), (48, 56), (84, 28)]), stroke=INK, width=INK_W))
    d.add(svg.path(svg.polyline([(12, 76), (38, 50)]), stroke="#8393a6", width=2.5))
    d.add(svg.path(svg.polyline([(84, 76), (58, 50)]), stroke="#8393a6", width=2.5))
    d.add(svg.circle(48, 56, 7, fill="#e0283a", stroke=INK, width=2.5))
    return d.text()


def icon_event():
    d = svg.Doc(96, 96)
    d.add(svg.path(svg.polygon(svg.star_points(48, 50, 40, 18, 5)), fill=gold_fill(d), stroke=INK, width=INK_W))
    d.add(svg.path(svg.polygon(svg.star_points(48, 50, 20, 9, 5)), fill=GOLD_LIGHT))
    return d.text()


# ---- Power-ups --------------------------------------------------------------------------

POWER = 128


def power_button(scheme, lit=False):
    d = svg.Doc(POWER, POWER)
    light, mid, dark = scheme
    c = POWER / 2
    if lit:
        d.add(svg.circle(c, c, 62, fill=d.radial([(0.7, GOLD, 0.9), (1, GOLD, 0)])))
    d.add(svg.circle(c, c + 4, 54, fill="#04102a", opacity=0.35))
    d.add(svg.circle(c, c, 54, fill=d.linear([(0, light), (0.5, mid), (1, dark)]), stroke=INK, width=5))
    d.add(svg.circle(c, c, 47, fill="none", stroke=GOLD if lit else light, width=3.5 if lit else 2.5, opacity=0.9))
    d.add(svg.ellipse(c, c - 26, 36, 20, fill=d.linear([(0, WHITE, 0.55), (1, WHITE, 0.03)])))
    return d, c


def btn_snipe():
    d, c = power_button(("#b0ffd8", "#2fbf8f", "#0f6a58"))
    for r, w in ((30, 9), (30, 5)):
        d.add(svg.circle(c, c, r, fill="none", stroke=INK if w == 9 else WHITE, width=w))
    for k in range(4):
        a = math.radians(k * 90)
        p0 = (c + 14 * math.cos(a), c + 14 * math.sin(a))
        p1 = (c + 40 * math.cos(a), c + 40 * math.sin(a))
        d.add(svg.path(svg.polyline([p0, p1]), stroke=INK, width=10))
        d.add(svg.path(svg.polyline([p0, p1]), stroke=WHITE, width=5))
    d.add(svg.circle(c, c, 6, fill="#ff4d5e", stroke=INK, width=2.5))
    return d.text()


def btn_rapid_fire():
    d, c = power_button(("#ffe0a0", "#ff9326", "#c04a00"))
    for dx in (-22, 0, 22):
        shell = [(c + dx - 6, c + 28), (c + dx - 6, c - 8), (c + dx, c - 22), (c + dx + 6, c - 8), (c + dx + 6, c + 28)]
        d.add(svg.path(svg.smooth_closed(shell, 0.4), fill=gold_fill(d), stroke=INK, width=3))
        d.add(svg.rect(c + dx - 6, c + 18, 12, 6, fill=GOLD_DEEP))
    bolt = [(c + 8, c - 40), (c - 14, c + 4), (c - 1, c + 4), (c - 8, c + 40), (c + 16, c - 6), (c + 3, c - 6)]
    d.add(svg.path(svg.polygon(bolt), fill="#fff6a0", stroke=INK, width=3.5))
    return d.text()


def btn_auto_shoot(on):
    d, c = power_button(("#e0ccff", "#8a5cf6", "#4d2aa8") if not on else ("#fff0a8", "#b07cff", "#5a2ab8"), lit=on)
    for a0 in (-70, 110):
        pts = [(c + 32 * math.cos(math.radians(a0 + k * 20)), c + 32 * math.sin(math.radians(a0 + k * 20)))
               for k in range(8)]
        d.add(svg.path(svg.smooth_open(pts), stroke=INK, width=11))
        d.add(svg.path(svg.smooth_open(pts), stroke=WHITE, width=6))
        end = pts[-1]
        a = math.radians(a0 + 7 * 20 + 90)
        head = [(end[0] + 11 * math.cos(a), end[1] + 11 * math.sin(a)),
                (end[0] + 10 * math.cos(a - 2.1), end[1] + 10 * math.sin(a - 2.1)),
                (end[0] + 10 * math.cos(a + 2.1), end[1] + 10 * math.sin(a + 2.1))]
        d.add(svg.path(svg.polygon(head), fill=WHITE, stroke=INK, width=3))
    d.add(svg.circle(c, c, 13, fill=GOLD if on else "#ff4d5e", stroke=INK, width=3))
    d.add(svg.circle(c, c, 5, fill=WHITE))
    return d.text()


def btn_bomb():
    d, c = power_button(("#ffb0a4", "#ff4d3a", "#a81a22"))
    d.add(svg.circle(c - 4, c + 6, 28, fill=d.radial([(0, "#6a7892"), (0.5, "#2a3148"), (1, "#0c0f1c")], 0.38, 0.35, 0.7),
                     stroke=INK, width=4))
    d.add(svg.rect(c + 6, c - 30, 14, 12, 3, fill="#8d98ad", stroke=INK, width=3, extra=f'transform="rotate(40 {c + 13} {c - 24})"'))
    d.add(svg.path(svg.smooth_open([(c + 18, c - 28), (c + 26, c - 38), (c + 34, c - 36)]), stroke="#d8b87a", width=4))
    d.add(svg.path(svg.polygon(svg.star_points(c + 36, c - 38, 11, 4, 6)), fill="#fff6a0", stroke=INK, width=2))
    d.add(svg.ellipse(c - 14, c - 6, 8, 5, -35, fill=WHITE, opacity=0.4))
    return d.text()


def powerup_cooldown():
    """A dark disk laid over a power-up button and filled round as the bar runs."""
    d = svg.Doc(POWER, POWER)
    d.add(svg.circle(POWER / 2, POWER / 2, 54, fill="#020817", opacity=0.6))
    return d.text()


def generate(out_dir):
    items = {"icon_gold": icon_gold(), "icon_coin": icon_coin(), "icon_gift": icon_gift(), "icon_checkin": icon_checkin(),
             "icon_ranking": icon_ranking(), "icon_shop": icon_shop(), "icon_exchange": icon_exchange(),
             "icon_mail": icon_mail(), "icon_event": icon_event(),
             "btn_snipe": btn_snipe(), "btn_rapid_fire": btn_rapid_fire(), "btn_auto_shoot": btn_auto_shoot(False),
             "btn_auto_shoot_on": btn_auto_shoot(True), "btn_bomb": btn_bomb(), "powerup_cooldown": powerup_cooldown()}
    return svg.write_files(out_dir, items)
