"""The UI kit on the 1920x1080 reference canvas: buttons, panels, fields, toggles, sliders,
scroll bars, tabs, the spinner, row backgrounds and badges. Labels are the engine's text, so
nothing here carries words."""

import math

import glyphs
import svg
from palette import GOLD, GOLD_DEEP, GOLD_LIGHT, INK, PANEL, PANEL_DEEP, PANEL_RIM, WHITE

SCHEMES = {
    "primary": ("#fff0a8", "#ffb31f", "#d86f00"),
    "secondary": ("#aef6ff", "#2fb8d8", "#0f6a98"),
    "danger": ("#ffb0a4", "#ff5a4a", "#b8222f"),
    "glass": ("#6fc3f0", "#2a7fc0", "#103d78"),
    "disabled": ("#c8d2dc", "#8393a6", "#4f5d70"),
    "green": ("#c8ffb0", "#3fbf5f", "#1b7a3a"),
}


def pill(d, x, y, w, h, scheme, r=None):
    """A glossy rounded body: ink outline, a vertical gradient, a rim light, a top gloss."""
    light, mid, dark = SCHEMES[scheme]
    r = h / 2 if r is None else r
    d.add(svg.rect(x, y + h * 0.06, w, h, r, fill="#04102a", opacity=0.35))
    d.add(svg.rect(x, y, w, h, r, fill=d.linear([(0, light), (0.45, mid), (1, dark)]), stroke=INK, width=max(2.5, h * 0.045)))
    inset = max(3, h * 0.07)
    d.add(svg.rect(x + inset, y + inset, w - 2 * inset, h - 2 * inset, max(r - inset, 0), fill="none", stroke=light,
                   width=max(1.5, h * 0.025), opacity=0.7))
    gloss_h = h * 0.42
    d.add(svg.rect(x + inset * 2, y + inset * 1.4, w - inset * 4, gloss_h, max(min(r, gloss_h / 2) - inset, 0),
                   fill=d.linear([(0, WHITE, 0.65), (1, WHITE, 0.05)])))


def doc_pill(w, h, scheme, r=None):
    pad = 4
    d = svg.Doc(w, h)
    pill(d, pad, pad, w - 2 * pad, h - 2 * pad - h * 0.05, scheme, r)
    return d


def round_button(size, scheme, glyph=None, glyph_colour=WHITE):
    d = svg.Doc(size, size)
    light, mid, dark = SCHEMES[scheme]
    c = size / 2
    r = size / 2 - 4
    d.add(svg.circle(c, c + size * 0.04, r, fill="#04102a", opacity=0.35))
    d.add(svg.circle(c, c, r, fill=d.linear([(0, light), (0.5, mid), (1, dark)]), stroke=INK, width=size * 0.045))
    d.add(svg.circle(c, c, r - size * 0.07, fill="none", stroke=light, width=size * 0.025, opacity=0.7))
    d.add(svg.ellipse(c, c - r * 0.45, r * 0.68, r * 0.38, fill=d.linear([(0, WHITE, 0.6), (1, WHITE, 0.04)])))
    if glyph:
        glyphs.draw(d, glyph, c, c + size * 0.01, size * 0.27, glyph_colour)
    return d.text()


def panel(w, h, header=True):
    """A popup frame: deep glass body, an aqua rim, gold corner shells, an optional header band."""
    d = svg.Doc(w, h)
    pad = 10
    x0, y0, x1, y1 = pad, pad, w - pad, h - pad
    r = 36
    d.add(svg.rect(x0 + 4, y0 + 12, x1 - x0, y1 - y0, r, fill="#020817", opacity=0.45))
    d.add(svg.rect(x0, y0, x1 - x0, y1 - y0, r, fill=d.linear([(0, "#1a4a80"), (0.25, PANEL), (1, PANEL_DEEP)]),
                   stroke=INK, width=6))
    d.add(svg.rect(x0 + 8, y0 + 8, x1 - x0 - 16, y1 - y0 - 16, r - 8, fill="none", stroke=PANEL_RIM, width=3.5))
    d.add(svg.rect(x0 + 14, y0 + 14, x1 - x0 - 28, y1 - y0 - 28, r - 14, fill="none", stroke=WHITE, width=1.2,
                   opacity=0.25))
    if header:
        hh = 96
        d.add(svg.path(f"M{x0 + 8} {y0 + hh}H{x1 - 8}", stroke=GOLD, width=3))
        d.add(svg.rect(x0 + 10, y0 + 10, x1 - x0 - 20, hh - 10, r - 10,
                       fill=d.linear([(0, "#2f7fc0", 0.9), (1, "#123f7a", 0.4)])))
        d.add(svg.path(f"M{x0 + 40} {y0 + hh + 6}H{x1 - 40}", stroke=PANEL_RIM, width=1.5, opacity=0.5))
    # Bubbles drifting in the glass, low and faint.
    for k, (fx, fy, fr) in enumerate(((0.08, 0.86, 10), (0.12, 0.78, 6), (0.9, 0.9, 8), (0.94, 0.83, 5), (0.85, 0.2, 4))):
        d.add(svg.circle(w * fx, h * fy, fr, fill="none", stroke=WHITE, width=1.5, opacity=0.25))
    for cx, cy, rot in ((x0 + 6, y0 + 6, 0), (x1 - 6, y0 + 6, 90), (x1 - 6, y1 - 6, 180), (x0 + 6, y1 - 6, 270)):
        corner_shell(d, cx, cy, rot)
    return d.text()


def corner_shell(d, cx, cy, rot):
    pts = [(0, 0), (34, 4), (40, 16), (30, 30), (16, 40), (4, 34)]
    fan = "".join(svg.polyline([(6, 6), (x, y)]) for x, y in ((38, 12), (30, 28), (12, 38)))
    d.add(svg.group([svg.path(svg.smooth_closed(pts, 0.5), fill=d.linear([(0, GOLD_LIGHT), (1, GOLD_DEEP)]), stroke=INK,
                              width=3), svg.path(fan, stroke=GOLD_DEEP, width=2)],
                    transform=f"translate({svg.num(cx)} {svg.num(cy)}) rotate({rot})"))


def panel_header():
    """A title ribbon that sits on a panel's top edge."""
    w, h = 640, 110
    d = svg.Doc(w, h)
    for s in (-1, 1):
        tail = [(w / 2 + s * 250, 30), (w / 2 + s * 312, 36), (w / 2 + s * 292, 62), (w / 2 + s * 314, 90),
                (w / 2 + s * 250, 84)]
        d.add(svg.path(svg.polygon(tail), fill=d.linear([(0, "#d88a10"), (1, "#8a4a00")]), stroke=INK, width=4))
    body = [(70, 16), (w - 70, 16), (w - 40, 50), (w - 70, 88), (70, 88), (40, 50)]
    d.add(svg.path(svg.smooth_closed(body, 0.25), fill=d.linear([(0, GOLD_LIGHT), (0.5, GOLD), (1, GOLD_DEEP)]),
                   stroke=INK, width=5))
    d.add(svg.path(svg.smooth_closed([(84, 24), (w - 84, 24), (w - 52, 50), (w - 84, 80), (84, 80), (52, 50)], 0.25),
                   fill="none", stroke=WHITE, width=2, opacity=0.6))
    d.add(svg.rect(90, 26, w - 180, 20, 10, fill=WHITE, opacity=0.3))
    return d.text()


def inset(w, h, r=24):
    """A sunken content well inside a panel."""
    d = svg.Doc(w, h)
    d.add(svg.rect(3, 3, w - 6, h - 6, r, fill=d.linear([(0, "#051430"), (1, "#0b2752")]), stroke=INK, width=3))
    d.add(svg.rect(6, 6, w - 12, h - 12, r - 3, fill="none", stroke=PANEL_RIM, width=1.5, opacity=0.45))
    return d.text()


def toast_bg():
    w, h = 760, 84
    d = svg.Doc(w, h)
    d.add(svg.rect(4, 4, w - 8, h - 8, (h - 8) / 2, fill=d.linear([(0, "#0b2752", 0.92), (1, "#051430", 0.92)]),
                   stroke=PANEL_RIM, width=2.5))
    d.add(svg.rect(18, 10, w - 36, 14, 7, fill=WHITE, opacity=0.12))
    return d.text()


def input_field():
    w, h = 640, 90
    d = svg.Doc(w, h)
    d.add(svg.rect(4, 4, w - 8, h - 8, 22, fill=d.linear([(0, "#030d22"), (1, "#0c2a55")]), stroke=INK, width=3.5))
    d.add(svg.rect(8, 8, w - 16, h - 16, 18, fill="none", stroke=PANEL_RIM, width=2, opacity=0.75))
    d.add(svg.rect(16, 12, w - 32, 10, 5, fill="#000000", opacity=0.25))
    return d.text()


def toggle(on):
    w, h = 132, 66
    d = svg.Doc(w, h)
    track = "green" if on else "disabled"
    light, mid, dark = SCHEMES[track]
    d.add(svg.rect(3, 3, w - 6, h - 6, (h - 6) / 2, fill=d.linear([(0, dark), (1, mid)]), stroke=INK, width=3))
    d.add(svg.rect(7, 7, w - 14, h - 14, (h - 14) / 2, fill="none", stroke=light, width=1.5, opacity=0.6))
    kx = w - h / 2 if on else h / 2
    d.add(svg.circle(kx, h / 2 + 2, h / 2 - 8, fill="#04102a", opacity=0.35))
    d.add(svg.circle(kx, h / 2, h / 2 - 8, fill=d.radial([(0, WHITE), (0.7, "#e8f0f8"), (1, "#a8b8cc")], 0.4, 0.3, 0.7),
                     stroke=INK, width=2.5))
    return d.text()


def slider_track():
    w, h = 520, 30
    d = svg.Doc(w, h)
    d.add(svg.rect(2, 2, w - 4, h - 4, (h - 4) / 2, fill=d.linear([(0, "#030d22"), (1, "#123a6a")]), stroke=INK, width=2.5))
    return d.text()


def slider_fill():
    w, h = 520, 30
    d = svg.Doc(w, h)
    d.add(svg.rect(4, 4, w - 8, h - 8, (h - 8) / 2, fill=d.linear([(0, "#aef6ff"), (0.5, "#2fb8d8"), (1, "#0f6a98")])))
    d.add(svg.rect(10, 6, w - 20, 6, 3, fill=WHITE, opacity=0.5))
    return d.text()


def slider_handle():
    s = 60
    d = svg.Doc(s, s)
    d.add(svg.circle(30, 32, 25, fill="#04102a", opacity=0.35))
    d.add(svg.circle(30, 30, 25, fill=d.radial([(0, GOLD_LIGHT), (0.6, GOLD), (1, GOLD_DEEP)], 0.4, 0.3, 0.75),
                     stroke=INK, width=3))
    d.add(svg.circle(30, 30, 10, fill="none", stroke=WHITE, width=2, opacity=0.7))
    return d.text()


def loading_bar(fill):
    w, h = 800, 36
    d = svg.Doc(w, h)
    if fill:
        d.add(svg.rect(5, 5, w - 10, h - 10, (h - 10) / 2, fill=d.linear([(0, GOLD_LIGHT), (0.5, GOLD), (1, GOLD_DEEP)])))
        d.add(svg.rect(12, 8, w - 24, 7, 3.5, fill=WHITE, opacity=0.55))
    else:
        d.add(svg.rect(2, 2, w - 4, h - 4, (h - 4) / 2, fill=d.linear([(0, "#030d22"), (1, "#123a6a")]), stroke=INK,
                       width=3))
        d.add(svg.rect(5, 5, w - 10, h - 10, (h - 10) / 2, fill="none", stroke=PANEL_RIM, width=1.2, opacity=0.5))
    return d.text()


def scrollbar(handle):
    w, h = (20, 120) if handle else (20, 400)
    d = svg.Doc(w, h)
    if handle:
        d.add(svg.rect(2, 2, w - 4, h - 4, 8, fill=d.linear([(0, "#aef6ff"), (1, "#2fb8d8")], 0, 0, 1, 0), stroke=INK,
                       width=2))
    else:
        d.add(svg.rect(3, 3, w - 6, h - 6, 7, fill="#030d22", opacity=0.6, stroke=PANEL_RIM, width=1))
    return d.text()


def tab(active):
    w, h = 260, 84
    d = svg.Doc(w, h)
    scheme = "secondary" if active else "glass"
    light, mid, dark = SCHEMES[scheme]
    body = f"M4 {h}V26Q4 4 26 4H{w - 26}Q{w - 4} 4 {w - 4} 26V{h}Z"
    d.add(svg.path(body, fill=d.linear([(0, light), (0.5, mid), (1, dark)]), stroke=INK, width=3.5,
                   opacity=1 if active else 0.8))
    d.add(svg.rect(16, 10, w - 32, 24, 12, fill=d.linear([(0, WHITE, 0.55), (1, WHITE, 0.05)])))
    if active:
        d.add(svg.path(f"M20 {h - 4}H{w - 20}", stroke=GOLD, width=5))
    return d.text()


def loading_icon():
    """A ring of bubbles that fades round; the engine turns it."""
    s = 128
    d = svg.Doc(s, s)
    c = s / 2
    for k in range(10):
        a = math.radians(-90 + k * 36)
        r = 6 + k * 0.9
        d.add(svg.circle(c + 44 * math.cos(a), c + 44 * math.sin(a), r,
                         fill=d.radial([(0, WHITE), (0.6, "#aef6ff"), (1, "#2fb8d8")], 0.35, 0.3, 0.7),
                         stroke=INK, width=2, opacity=0.25 + 0.075 * k))
    return d.text()


def row_bg(odd):
    w, h = 1100, 90
    d = svg.Doc(w, h)
    colour = "#16457a" if odd else "#0f3462"
    d.add(svg.rect(2, 2, w - 4, h - 4, 14, fill=colour, stroke="#4fa6d0" if odd else "#2a6fa0", width=1.5,
                   opacity=0.9))
    return d.text()


def badge_count():
    s = 48
    d = svg.Doc(s, s)
    d.add(svg.circle(24, 24, 20, fill=d.radial([(0, "#ff9a8a"), (0.6, "#ff3b3b"), (1, "#b8122a")], 0.4, 0.3, 0.7),
                     stroke=WHITE, width=3))
    d.add(svg.circle(24, 24, 22.5, fill="none", stroke=INK, width=2))
    return d.text()


def chat_bubble():
    w, h = 340, 140
    d = svg.Doc(w, h)
    body = [(20, 10), (w - 20, 10), (w - 10, 20), (w - 10, 96), (w - 20, 106), (90, 106), (58, 134), (62, 106),
            (20, 106), (10, 96), (10, 20)]
    d.add(svg.path(svg.smooth_closed(body, 0.3), fill=d.linear([(0, WHITE), (1, "#d8ecf8")]), stroke=INK, width=4))
    return d.text()


def menu_strip():
    """The sliding panel that holds the table's menu buttons in a column."""
    w, h = 150, 660
    d = svg.Doc(w, h)
    d.add(svg.rect(6, 6, w - 12, h - 12, 40, fill=d.linear([(0, "#1a4a80", 0.95), (1, PANEL_DEEP, 0.95)], 0, 0, 1, 0),
                   stroke=INK, width=5))
    d.add(svg.rect(13, 13, w - 26, h - 26, 33, fill="none", stroke=PANEL_RIM, width=2.5, opacity=0.85))
    return d.text()


def generate(out_dir):
    items = {"panel_menu_strip": menu_strip()}
    for name, scheme in (("btn_primary", "primary"), ("btn_secondary", "secondary"), ("btn_danger", "danger"),
                         ("btn_disabled", "disabled")):
        items[name] = doc_pill(360, 112, scheme).text()
    items["btn_small_primary"] = doc_pill(220, 84, "primary").text()
    items["btn_small_secondary"] = doc_pill(220, 84, "secondary").text()
    items["btn_close"] = round_button(88, "danger", "close")
    for name in ("menu", "settings", "sound", "sound_off", "music", "music_off", "chat", "help", "back", "plus",
                 "minus", "exit", "history", "recharge", "lobby"):
        items[f"btn_{name}"] = round_button(104, "glass", name)
    items["panel_popup"] = panel(1200, 760)
    items["panel_small"] = panel(760, 460)
    items["panel_plain"] = panel(900, 560, header=False)
    items["panel_header"] = panel_header()
    items["panel_inset"] = inset(1000, 500)
    items["toast_bg"] = toast_bg()
    items["input_field"] = input_field()
    items["toggle_on"] = toggle(True)
    items["toggle_off"] = toggle(False)
    items["slider_track"] = slider_track()
    items["slider_fill"] = slider_fill()
    items["slider_handle"] = slider_handle()
    items["loading_bar_track"] = loading_bar(False)
    items["loading_bar_fill"] = loading_bar(True)
    items["scrollbar_track"] = scrollbar(False)
    items["scrollbar_handle"] = scrollbar(True)
    items["tab_on"] = tab(True)
    items["tab_off"] = tab(False)
    items["loading_icon"] = loading_icon()
    items["row_bg_0"] = row_bg(False)
    items["row_bg_1"] = row_bg(True)
    items["badge_count"] = badge_count()
    items["chat_bubble"] = chat_bubble()
    return svg.write_files(out_dir, items)
