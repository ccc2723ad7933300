"""Sprites of the community's popups (canvas units): the mailbox's delete button, the card rooms'
lock, seats and status light, the check-in calendar's day cells, marks and chests, and the
ring of the chosen avatar."""


import svg
import ui_kit
from palette import GOLD, GOLD_DEEP, GOLD_LIGHT, INK, PANEL, PANEL_DEEP, PANEL_RIM, WHITE

INK_W = 3.5


def gold_fill(d):
    return d.linear([(0, GOLD_LIGHT), (0.5, GOLD), (1, GOLD_DEEP)])


def icon_lock():
    d = svg.Doc(48, 48)
    d.add(svg.path(svg.smooth_open([(15, 22), (15, 12), (24, 6), (33, 12), (33, 22)], 0.8), stroke=INK, width=8))
    d.add(svg.path(svg.smooth_open([(15, 22), (15, 12), (24, 6), (33, 12), (33, 22)], 0.8), stroke="#d5e2ee", width=4))
    d.add(svg.rect(8, 20, 32, 24, 5, fill=gold_fill(d), stroke=INK, width=3))
    d.add(svg.circle(24, 30, 4, fill=INK))
    d.add(svg.rect(22.5, 31, 3, 7, 1.5, fill=INK))
    return d.text()


def seat(taken):
    d = svg.Doc(44, 44)
    if taken:
        body = d.linear([(0, "#aef6ff"), (1, "#2f8fd8")])
        d.add(svg.circle(22, 14, 9, fill=body, stroke=INK, width=3))
        d.add(svg.path("M6 40Q6 25 22 25Q38 25 38 40Z", fill=body, stroke=INK, width=3))
    else:
        d.add(svg.circle(22, 14, 8.5, fill="#1a3a66", stroke="#7d93aa", width=2.5, opacity=0.9))
        d.add(svg.path("M7 39Q7 26 22 26Q37 26 37 39Z", fill="#1a3a66", stroke="#7d93aa", width=2.5, opacity=0.9))
    return d.text()


def status_dot():
    """A light tinted by the row: white, so that the colour set on it shows as it is."""
    d = svg.Doc(28, 28)
    d.add(svg.circle(14, 14, 11, fill=d.radial([(0, WHITE), (0.7, "#f2f6fa"), (1, "#c8d2dc")], 0.4, 0.35, 0.7),
                     stroke=INK, width=2.5))
    d.add(svg.ellipse(11, 10, 4, 2.5, -30, fill=WHITE, opacity=0.9))
    return d.text()


def day_cell(missed):
    w, h = 140, 150
    d = svg.Doc(w, h)
    body = [(0, "#6a7892"), (1, "#2a3148")] if missed else [(0, "#1f5a9a"), (1, PANEL_DEEP)]
    d.add(svg.rect(6, 10, w - 12, h - 14, 16, fill="#04102a", opacity=0.35))
    d.add(svg.rect(6, 6, w - 12, h - 14, 16, fill=d.linear(body), stroke=INK, width=4))
    band = "#8393a6" if missed else "#e0283a"
    d.add(svg.path(f"M6 44V22Q6 6 22 6H{w - 22}Q{w - 6} 6 {w - 6} 22V44Z", fill=band, stroke=INK, width=4))
    d.add(svg.rect(13, 13, w - 26, h - 28, 11, fill="none", stroke="#7d93aa" if missed else PANEL_RIM, width=2,
                   opacity=0.8))
    for x in (38, w - 38):
        d.add(svg.rect(x - 4, 0, 8, 16, 4, fill="#c8d2dc", stroke=INK, width=2.5))
    return d.text()


def check_mark(missed):
    d = svg.Doc(64, 64)
    face = d.radial([(0, "#ff9a8a"), (1, "#b8122a")], 0.4, 0.3, 0.7) if missed else \
        d.radial([(0, "#c8ffb0"), (1, "#1b7a3a")], 0.4, 0.3, 0.7)
    d.add(svg.circle(32, 32, 26, fill=face, stroke=INK, width=INK_W))
    if missed:
        for a, b in (((21, 21), (43, 43)), ((43, 21), (21, 43))):
            d.add(svg.path(svg.polyline([a, b]), stroke=INK, width=11))
            d.add(svg.path(svg.polyline([a, b]), stroke=WHITE, width=6))
    else:
        tick = [(19, 33), (28, 42), (45, 23)]
        d.add(svg.path(svg.polyline(tick), stroke=INK, width=12))
        d.add(svg.path(svg.polyline(tick), stroke=WHITE, width=7))
    return d.text()


def chest(opened):
    w, h = 80, 72
    d = svg.Doc(w, h)
    wood = d.linear([(0, "#c97a3a"), (1, "#7a3e16")])
    d.add(svg.rect(8, 32, 64, 34, 5, fill=wood, stroke=INK, width=INK_W))
    if opened:
        d.add(svg.path("M8 32L14 8Q40 0 66 8L72 32Z", fill=d.linear([(0, "#e09a5a"), (1, "#8a4a1e")]), stroke=INK,
                       width=INK_W, extra='transform="translate(0 -6)"'))
        for x, y in ((24, 30), (36, 26), (48, 29), (58, 31), (30, 33), (44, 33)):
            d.add(svg.circle(x, y, 7, fill=gold_fill(d), stroke=INK, width=2))
        d.add(svg.path(svg.polygon(svg.star_points(62, 14, 7, 2.6, 4, 0)), fill=WHITE))
    else:
        d.add(svg.path("M8 34V24Q8 10 40 10Q72 10 72 24V34Z", fill=d.linear([(0, "#e09a5a"), (1, "#8a4a1e")]),
                       stroke=INK, width=INK_W))
    for x in (20, 60):
        d.add(svg.rect(x - 4, 32 if opened else 10, 8, 34 if opened else 56, 2, fill=gold_fill(d), stroke=INK, width=2))
    d.add(svg.rect(33, 34, 14, 14, 3, fill=gold_fill(d), stroke=INK, width=2.5))
    d.add(svg.circle(40, 41, 2.5, fill=INK))
    return d.text()


def avatar_selected():
    s = 160
    d = svg.Doc(s, s)
    d.add(svg.circle(80, 80, 72, fill="none", stroke=INK, width=12))
    d.add(svg.circle(80, 80, 72, fill="none", stroke=gold_fill(d), width=7))
    d.add(svg.circle(128, 128, 22, fill=d.radial([(0, "#c8ffb0"), (1, "#1b7a3a")], 0.4, 0.3, 0.7), stroke=INK,
                     width=INK_W))
    tick = [(117, 128), (125, 136), (139, 120)]
    d.add(svg.path(svg.polyline(tick), stroke=WHITE, width=6))
    return d.text()


def generate(out_dir):
    items = {"btn_delete": ui_kit.round_button(88, "danger", "trash"),
             "btn_refresh": ui_kit.round_button(88, "glass", "refresh"),
             "icon_lock": icon_lock(), "seat_empty": seat(False), "seat_taken": seat(True),
             "status_dot": status_dot(), "day_cell": day_cell(False), "day_cell_missed": day_cell(True),
             "check_mark": check_mark(False), "check_missed": check_mark(True), "chest_closed": chest(False),
             "chest_open": chest(True), "avatar_selected": avatar_selected()}
    return svg.write_files(out_dir, items)
