"""Pictograms for buttons: simple shapes in a unit box (-1..1), drawn white on an ink outline
so they read on any button colour."""

import math

import svg
from palette import INK, WHITE


def _arc(cx, cy, r, a0, a1, steps=8):
    """Points along an arc, for a "curve" part."""
    return [(cx + r * math.cos(math.radians(a0 + (a1 - a0) * k / steps)),
             cy + r * math.sin(math.radians(a0 + (a1 - a0) * k / steps))) for k in range(steps + 1)]


# Each glyph: a list of (kind, data, width): "fill" (a closed polygon), "line" (a polyline) or
# "curve" (a smooth line through points) with a stroke width in unit-box units, and a few
# primitives (dots, ellipse, ring, holes cut in ink).
def glyph(name):
    if name == "menu":
        return [("line", [(-0.6, y), (0.6, y)], 0.22) for y in (-0.45, 0, 0.45)]
    if name == "settings":
        teeth = []
        for k in range(16):
            r = 0.78 if k % 2 == 0 else 0.56
            for da in (-6, 6):
                a = math.radians(k * 22.5 + da)
                teeth.append((r * math.cos(a), r * math.sin(a)))
        return [("fill", teeth, 0), ("hole", (0, 0, 0.24), 0)]
    if name in ("sound", "sound_off"):
        spk = [(-0.75, -0.25), (-0.4, -0.25), (0.05, -0.65), (0.05, 0.65), (-0.4, 0.25), (-0.75, 0.25)]
        out = [("fill", spk, 0)]
        if name == "sound":
            out += [("curve", _arc(0.05, 0, 0.35, -45, 45, 4), 0.15), ("curve", _arc(0.05, 0, 0.65, -45, 45, 4), 0.15)]
        else:
            out += [("line", [(0.3, -0.3), (0.8, 0.3)], 0.18), ("line", [(0.8, -0.3), (0.3, 0.3)], 0.18)]
        return out
    if name in ("music", "music_off"):
        out = [("line", [(-0.22, 0.45), (-0.22, -0.6), (0.55, -0.75), (0.55, 0.3)], 0.16),
               ("line", [(-0.22, -0.32), (0.55, -0.47)], 0.16),
               ("ellipse", (-0.4, 0.48, 0.26, 0.2), 0), ("ellipse", (0.37, 0.33, 0.26, 0.2), 0)]
        if name == "music_off":
            out.append(("line", [(-0.75, -0.75), (0.75, 0.75)], 0.18))
        return out
    if name == "chat":
        bubble = [(-0.75, -0.55), (0.75, -0.55), (0.75, 0.3), (-0.1, 0.3), (-0.45, 0.7), (-0.4, 0.3), (-0.75, 0.3)]
        return [("fill", bubble, 0), ("dots", [(-0.38, -0.13), (0, -0.13), (0.38, -0.13)], 0.11)]
    if name == "help":
        return [("curve", [(-0.34, -0.3), (-0.22, -0.62), (0.05, -0.7), (0.32, -0.56), (0.34, -0.3), (0.15, -0.08),
                           (0, 0.05), (0, 0.22)], 0.22),
                ("dots", [(0, 0.58)], 0.15)]
    if name == "back":
        return [("line", [(0.6, 0), (-0.45, 0)], 0.24), ("line", [(-0.05, -0.45), (-0.5, 0), (-0.05, 0.45)], 0.24)]
    if name == "plus":
        return [("line", [(-0.55, 0), (0.55, 0)], 0.28), ("line", [(0, -0.55), (0, 0.55)], 0.28)]
    if name == "minus":
        return [("line", [(-0.55, 0), (0.55, 0)], 0.28)]
    if name == "close":
        return [("line", [(-0.45, -0.45), (0.45, 0.45)], 0.28), ("line", [(0.45, -0.45), (-0.45, 0.45)], 0.28)]
    if name == "exit":
        return [("line", [(0.1, -0.45), (0.1, -0.7), (-0.65, -0.7), (-0.65, 0.7), (0.1, 0.7), (0.1, 0.45)], 0.16),
                ("line", [(-0.25, 0), (0.7, 0)], 0.2), ("line", [(0.4, -0.3), (0.72, 0), (0.4, 0.3)], 0.2)]
    if name == "history":
        return [("curve", _arc(0, 0, 0.62, -150, 170, 12), 0.16), ("fill", [(-0.78, -0.62), (-0.3, -0.48), (-0.72, -0.12)], 0),
                ("line", [(0, -0.35), (0, 0.02), (0.28, 0.2)], 0.15)]
    if name == "recharge":
        return [("ring", (0, 0, 0.62), 0.16), ("line", [(-0.3, 0), (0.3, 0)], 0.18), ("line", [(0, -0.3), (0, 0.3)], 0.18)]
    if name == "lobby":
        return [("fill", [(-0.72, -0.02), (0, -0.72), (0.72, -0.02), (0.5, -0.02), (0.5, 0.66), (-0.5, 0.66),
                          (-0.5, -0.02)], 0), ("hole_rect", (-0.16, 0.2, 0.32, 0.46), 0)]
    if name == "trash":
        return [("fill", [(-0.45, -0.3), (0.45, -0.3), (0.34, 0.72), (-0.34, 0.72)], 0),
                ("line", [(-0.62, -0.46), (0.62, -0.46)], 0.16),
                ("line", [(-0.2, -0.5), (-0.2, -0.72), (0.2, -0.72), (0.2, -0.5)], 0.12),
                ("hole_rect", (-0.2, -0.12, 0.1, 0.66), 0), ("hole_rect", (0.1, -0.12, 0.1, 0.66), 0)]
    if name == "refresh":
        end = _arc(0, 0, 0.55, -40, 250, 12)
        tip = end[-1]
        return [("curve", end, 0.18), ("fill", [(tip[0] - 0.32, tip[1] - 0.06), (tip[0] + 0.3, tip[1] - 0.22),
                                                (tip[0] + 0.06, tip[1] + 0.34)], 0)]
    raise KeyError(name)


def draw(doc, name, cx, cy, size, colour=WHITE, outline=None):
    """The glyph centred at (cx, cy), `size` the half width of its box, with an ink outline."""
    s = size
    outline = s * 0.12 if outline is None else outline
    parts = glyph(name)

    def tx(points):
        return [(cx + x * s, cy + y * s) for x, y in points]

    for layer in ("ink", "face"):
        for kind, data, width in parts:
            ink = layer == "ink"
            colour_now = INK if ink else colour
            extra = outline * 2 if ink else 0
            if kind == "fill":
                d = svg.polygon(tx(data))
                if ink:
                    doc.add(svg.path(d, fill=INK, stroke=INK, width=extra))
                else:
                    doc.add(svg.path(d, fill=colour))
            elif kind in ("line", "curve"):
                d = svg.polyline(tx(data)) if kind == "line" else svg.smooth_open(tx(data))
                doc.add(svg.path(d, stroke=colour_now, width=width * s + extra))
            elif kind == "dots":
                for x, y in data:
                    doc.add(svg.circle(cx + x * s, cy + y * s, width * s + extra / 2, fill=colour_now))
            elif kind == "ellipse":
                x, y, rx, ry = data
                doc.add(svg.ellipse(cx + x * s, cy + y * s, rx * s + extra / 2, ry * s + extra / 2, -20,
                                    fill=colour_now))
            elif kind == "ring":
                x, y, r = data
                doc.add(svg.circle(cx + x * s, cy + y * s, r * s, fill="none", stroke=colour_now,
                                   width=width * s + extra))
            elif kind == "hole" and not ink:
                x, y, r = data
                doc.add(svg.circle(cx + x * s, cy + y * s, r * s, fill=INK))
            elif kind == "hole_rect" and not ink:
                x, y, w, h = data
                doc.add(svg.rect(cx + x * s, cy + y * s, w * s, h * s, fill=INK))
