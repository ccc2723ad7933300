"""The shop's pictures on the 1920x1080 canvas: one scratch card per telco (the exchange
offers' backgrounds, told apart by colour and emblem; the amounts are the engine's text) and
the small red button of a row's cancel action."""

import math

import svg
import ui_kit
from palette import INK, SILVER, SILVER_DEEP, WHITE

# Body light, mid, dark and the emblem's colour of each telco's card.
TELCOS = {
    "card_viettel": ("#8ff0dc", "#14a894", "#0a5e5a", "#ffe066"),
    "card_vinaphone": ("#b4dcff", "#2f86e0", "#123f8a", "#aef6ff"),
    "card_mobifone": ("#ffc2b8", "#e2474f", "#861a2a", "#ffeaa1"),
}


def card(light, mid, dark, emblem, kind):
    w, h = 320, 180
    d = svg.Doc(w, h)
    d.add(svg.rect(6, 10, w - 12, h - 14, 22, fill="#04102a", opacity=0.35))
    d.add(svg.rect(4, 4, w - 8, h - 14, 22, fill=d.linear([(0, light), (0.45, mid), (1, dark)], 0, 0, 1, 1),
                   stroke=INK, width=4))
    # Soft waves across the body.
    for k in range(3):
        y = 52 + k * 34
        pts = [(14 + i * 24, y + 7 * math.sin(i * 0.9 + k)) for i in range(13)]
        d.add(svg.path(svg.smooth_open(pts), stroke=WHITE, width=3, opacity=0.16))
    d.add(svg.rect(12, 10, w - 24, 34, 14, fill=d.linear([(0, WHITE, 0.5), (1, WHITE, 0.03)])))
    # The silver strip a card number hides under, along the bottom.
    d.add(svg.rect(22, h - 50, w - 44, 24, 10, fill=d.linear([(0, SILVER), (1, SILVER_DEEP)]), stroke=INK, width=2.5))
    for i in range(9):
        x = 40 + i * 28
        d.add(svg.path(f"M{x} {h - 44}L{x + 12} {h - 32}", stroke=WHITE, width=2, opacity=0.5))
    # The telco's emblem in the top left corner.
    cx, cy = 36, 36
    d.add(svg.circle(cx, cy, 17, fill=dark, stroke=INK, width=3))
    if kind == 0:
        d.add(svg.path(svg.polygon(svg.star_points(cx, cy, 12, 5.5, 5)), fill=emblem, stroke=INK, width=1.5))
    elif kind == 1:
        d.add(svg.circle(cx, cy, 9, fill="none", stroke=emblem, width=4))
        d.add(svg.circle(cx, cy, 3, fill=emblem))
    else:
        d.add(svg.path(svg.polygon([(cx, cy - 12), (cx + 11, cy), (cx, cy + 12), (cx - 11, cy)]), fill=emblem,
                       stroke=INK, width=1.5))
    return d.text()


def generate(out_dir):
    items = {}
    for kind, (name, (light, mid, dark, emblem)) in enumerate(TELCOS.items()):
        items[name] = card(light, mid, dark, emblem, kind)
    items["btn_small_danger"] = ui_kit.doc_pill(220, 84, "danger").text()
    return svg.write_files(out_dir, items)
