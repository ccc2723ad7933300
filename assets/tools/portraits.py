"""Built-in avatars (img_avatar_6 to img_avatar_13), title badges (dh_0 to dh_9), the four chat
emoticons, and the medals and crowns of the rankings and the duel."""

import math

import svg
from palette import GOLD, GOLD_DEEP, GOLD_LIGHT, INK, WHITE

A = 200
SKINS = {"light": ("#ffe0c8", "#f0b892"), "tan": ("#f0c08e", "#d8925e"), "brown": ("#c8885a", "#9a5e36")}


def backdrop(d, top, bottom):
    d.add(svg.rect(4, 4, A - 8, A - 8, 40, fill=d.linear([(0, top), (1, bottom)]), stroke=INK, width=5))
    for x, y, r in ((30, 150, 8), (44, 128, 5), (172, 60, 7), (160, 40, 4)):
        d.add(svg.circle(x, y, r, fill="none", stroke=WHITE, width=2, opacity=0.45))


def clip_inner(d):
    return d.clip(svg.rect(7, 7, A - 14, A - 14, 37))


def body(d, colour, dark, collar=None):
    d.add(svg.path("M24 206C26 160 60 142 100 142C140 142 174 160 176 206Z",
                   fill=d.linear([(0, colour), (1, dark)]), stroke=INK, width=4))
    if collar:
        d.add(svg.path("M70 146L100 180L130 146", fill="none", stroke=collar, width=10))


def face(d, skin, cx=100, cy=96, r=48, eyes="happy", blush=True):
    light, dark = SKINS[skin]
    d.add(svg.circle(cx, cy, r, fill=d.radial([(0, light), (0.8, light), (1, dark)], 0.45, 0.4, 0.65), stroke=INK,
                     width=4))
    for s in (-1, 1):
        d.add(svg.circle(cx + s * (r + 1), cy + 6, 9, fill=light, stroke=INK, width=3.5))
    for s in (-1, 1):
        ex = cx + s * r * 0.38
        if eyes == "wink" and s == 1:
            d.add(svg.path(f"M{ex - 8} {cy}Q{ex} {cy - 8} {ex + 8} {cy}", stroke=INK, width=4))
        else:
            d.add(svg.ellipse(ex, cy, 6.5, 8.5, fill=INK))
            d.add(svg.circle(ex - 2, cy - 3, 2.6, fill=WHITE))
        if blush:
            d.add(svg.ellipse(cx + s * r * 0.6, cy + 16, 8, 5, fill="#ff8fa8", opacity=0.55))
    d.add(svg.path(f"M{cx - 14} {cy + 20}Q{cx} {cy + 32} {cx + 14} {cy + 20}", fill="#c2456a", stroke=INK, width=3.5))


def avatar_diver():
    d = svg.Doc(A, A)
    backdrop(d, "#4fd3ea", "#1566a8")
    clip = clip_inner(d)
    with d.grouped(clip=clip):
        body(d, "#ffb31f", "#d86f00")
        brass = d.radial([(0, "#fff0b0"), (0.5, "#e0a030"), (1, "#8a5a10")], 0.4, 0.3, 0.75)
        d.add(svg.circle(100, 100, 68, fill=brass, stroke=INK, width=5))
        d.add(svg.circle(100, 100, 44, fill="#2a6aa0", stroke=INK, width=5))
        start = len(d.body)
        face(d, "light", 100, 104, 40)
        inner = d.body[start:]
        del d.body[start:]
        d.add(svg.group(inner, clip=d.clip(svg.circle(100, 100, 41))))
        d.add(svg.circle(100, 100, 44, fill="none", stroke="#c88a20", width=7))
        d.add(svg.ellipse(84, 80, 14, 8, -30, fill=WHITE, opacity=0.45))
        for k in range(8):
            a = math.radians(k * 45 + 22.5)
            d.add(svg.circle(100 + 56 * math.cos(a), 100 + 56 * math.sin(a), 4.5, fill="#fff0b0", stroke=INK, width=2))
    return d.text()


def avatar_pirate():
    d = svg.Doc(A, A)
    backdrop(d, "#ff8a5a", "#8a1a2a")
    clip = clip_inner(d)
    with d.grouped(clip=clip):
        body(d, "#c8182a", "#6a0a14", collar=WHITE)
        face(d, "tan", eyes="happy", blush=False)
        d.add(svg.path("M60 118C70 146 130 146 140 118C132 130 68 130 60 118Z", fill="#5a3a20", opacity=0.55))
        d.add(svg.path("M64 88L136 70", stroke=INK, width=4))
        d.add(svg.ellipse(118, 94, 13, 11, fill=INK))
        hat = "M28 68C40 30 80 24 100 30C120 24 160 30 172 68C150 56 128 62 100 64C72 62 50 56 28 68Z"
        d.add(svg.path(hat, fill="#222a3a", stroke=INK, width=4))
        d.add(svg.path("M34 64C54 54 76 58 100 60C124 58 146 54 166 64", stroke=GOLD, width=4))
        d.add(svg.circle(100, 44, 9, fill=WHITE, stroke=INK, width=2))
        for s in (-1, 1):
            d.add(svg.circle(100 + s * 3.5, 43, 2, fill=INK))
    return d.text()


def avatar_mermaid():
    d = svg.Doc(A, A)
    backdrop(d, "#b07cff", "#3a1a8a")
    clip = clip_inner(d)
    with d.grouped(clip=clip):
        hair = d.linear([(0, "#ff8fb8"), (1, "#c8306a")])
        d.add(svg.path("M40 200C30 140 40 70 100 46C160 70 170 140 160 200Z", fill=hair, stroke=INK, width=4))
        body(d, "#ffd0b0", "#e8a27f")
        for s in (-1, 1):
            d.add(svg.circle(100 + s * 22, 170, 13, fill="#7ff3ff", stroke=INK, width=3))
        face(d, "light", eyes="wink")
        d.add(svg.path("M52 96C52 56 76 44 100 44C124 44 148 56 148 96C136 74 118 66 100 70C82 66 64 74 52 96Z", fill=hair,
                       stroke=INK, width=4))
        d.add(svg.path(svg.smooth_closed(svg.star_points(132, 62, 15, 7, 5), 0.4), fill=GOLD, stroke=INK, width=3))
    return d.text()


def avatar_fisherman():
    d = svg.Doc(A, A)
    backdrop(d, "#7fe08a", "#1b7a4e")
    clip = clip_inner(d)
    with d.grouped(clip=clip):
        body(d, "#3a78d8", "#1d4fa8")
        face(d, "tan", 100, 104, 46)
        # A conical leaf hat.
        d.add(svg.path("M14 70L100 10L186 70Q100 86 14 70Z", fill=d.linear([(0, "#fff0c0"), (1, "#d8b870")]), stroke=INK,
                       width=4))
        for k in range(1, 5):
            y = 10 + k * 12
            half = k * 17
            d.add(svg.path(f"M{100 - half} {y}Q100 {y + 6} {100 + half} {y}", stroke="#b8944a", width=2))
        d.add(svg.path("M60 76Q100 156 140 76", stroke="#8a5a20", width=2.5, opacity=0.8))
    return d.text()


def avatar_octopus():
    d = svg.Doc(A, A)
    backdrop(d, "#ffd23f", "#e0780a")
    clip = clip_inner(d)
    with d.grouped(clip=clip):
        skin = d.radial([(0, "#ff9ebd"), (0.6, "#e6457d"), (1, "#a3215d")], 0.4, 0.35, 0.7)
        for k in range(6):
            x = 40 + k * 24
            d.add(svg.path(svg.smooth_closed(svg.ribbon([(x, 130), (x + (k - 2.5) * 8, 170), (x + (k - 2.5) * 14, 205)],
                                                        [26, 22, 14])), fill=skin, stroke=INK, width=4))
        d.add(svg.path(svg.smooth_closed(svg.circle_points(100, 96, 64, 60, 14)), fill=skin, stroke=INK, width=5))
        for s in (-1, 1):
            d.add(svg.circle(100 + s * 24, 104, 15, fill=WHITE, stroke=INK, width=3.5))
            d.add(svg.circle(100 + s * 24, 106, 9, fill=INK))
            d.add(svg.circle(100 + s * 24 - 3, 102, 3.5, fill=WHITE))
            d.add(svg.ellipse(100 + s * 44, 126, 9, 5, fill="#ffc7da", opacity=0.8))
        d.add(svg.path("M88 130Q100 140 112 130", stroke=INK, width=4))
        d.add(svg.path("M50 62Q100 20 150 62L150 54Q100 10 50 54Z", fill=WHITE, stroke=INK, width=4))
        d.add(svg.rect(46, 56, 108, 12, 6, fill="#1d4fa8", stroke=INK, width=3))
        d.add(svg.circle(100, 38, 7, fill=GOLD, stroke=INK, width=2))
    return d.text()


def avatar_shark_hood():
    d = svg.Doc(A, A)
    backdrop(d, "#8ff0ff", "#2a7fc0")
    clip = clip_inner(d)
    with d.grouped(clip=clip):
        grey = d.linear([(0, "#b9cfe0"), (1, "#5b7a99")])
        body(d, "#6f8fad", "#3b5570")
        d.add(svg.path("M30 130C20 60 60 26 100 26C140 26 180 60 170 130C150 150 50 150 30 130Z", fill=grey, stroke=INK,
                       width=4))
        d.add(svg.path("M88 30L100 2L112 30Z", fill="#5b7a99", stroke=INK, width=4))
        face(d, "brown", 100, 100, 42)
        teeth = []
        for k in range(9):
            x = 52 + k * 12
            teeth += [(x, 64 if k % 8 else 70), (x + 6, 76)]
        d.add(svg.path(svg.polyline([(46, 70)] + teeth + [(154, 70)]), fill=WHITE, stroke=INK, width=3))
        for s in (-1, 1):
            d.add(svg.circle(100 + s * 56, 62, 6, fill=INK))
    return d.text()


def avatar_sailor():
    d = svg.Doc(A, A)
    backdrop(d, "#ff9eb8", "#c8306a")
    clip = clip_inner(d)
    with d.grouped(clip=clip):
        body(d, WHITE, "#c8dcef", collar="#1d4fa8")
        hair = "#3a2418"
        d.add(svg.circle(100, 40, 20, fill=hair, stroke=INK, width=4))
        d.add(svg.path("M48 120C40 70 60 46 100 46C140 46 160 70 152 120Z", fill=hair, stroke=INK, width=4))
        face(d, "light", 100, 100, 44)
        d.add(svg.path("M56 92C60 60 90 54 100 58C110 54 140 60 144 92C130 72 112 70 100 74C88 70 70 72 56 92Z", fill=hair,
                       stroke=INK, width=4))
        d.add(svg.path("M60 58Q100 36 140 58L136 68Q100 52 64 68Z", fill=WHITE, stroke=INK, width=4))
        d.add(svg.rect(62, 62, 76, 9, 4, fill="#1d4fa8", stroke=INK, width=2.5))
    return d.text()


def avatar_sea_king():
    d = svg.Doc(A, A)
    backdrop(d, "#3fbf9f", "#0d4a5a")
    clip = clip_inner(d)
    with d.grouped(clip=clip):
        body(d, "#1f9a7a", "#0b4a42")
        face(d, "tan", 100, 92, 44, blush=False)
        beard = "M56 100C56 150 80 176 100 178C120 176 144 150 144 100C132 118 118 124 100 124C82 124 68 118 56 100Z"
        d.add(svg.path(beard, fill=d.linear([(0, WHITE), (1, "#c8d8e8")]), stroke=INK, width=4))
        d.add(svg.path("M80 116Q100 106 120 116", stroke=INK, width=5))
        for s in (-1, 1):
            d.add(svg.path(f"M{100 + s * 26} 74L{100 + s * 10} 78", stroke=INK, width=4))
        crown = [(56, 64), (52, 20), (76, 40), (100, 12), (124, 40), (148, 20), (144, 64)]
        d.add(svg.path(svg.polygon(crown), fill=d.linear([(0, GOLD_LIGHT), (1, GOLD_DEEP)]), stroke=INK, width=4))
        for x, colour in ((76, "#4fd3ea"), (100, "#ff2e4d"), (124, "#4fd3ea")):
            d.add(svg.circle(x, 52, 6, fill=colour, stroke=INK, width=2))
    return d.text()


AVATARS = [avatar_diver, avatar_pirate, avatar_mermaid, avatar_fisherman, avatar_octopus, avatar_shark_hood,
           avatar_sailor, avatar_sea_king]

# ---- Title badges: rising from driftwood to a winged diamond crest -----------------------

B = 160
BADGE_METALS = [
    ("#f0dcb0", "#c8a878", "#7a5a30"),   # driftwood
    ("#f2b27a", "#c7773a", "#7e4317"),   # bronze
    ("#ffc89a", "#d8843e", "#8a4a18"),   # polished bronze
    ("#ffffff", "#c8d6e4", "#6f8398"),   # silver
    ("#ffffff", "#b8e0f0", "#4f8aa8"),   # sea silver
    (GOLD_LIGHT, GOLD, GOLD_DEEP),       # gold
    ("#fff6c8", "#ffb31f", "#b86a00"),   # deep gold
    ("#c8ffe0", "#3fbf8f", "#0f6a4a"),   # jade
    ("#ffc0c8", "#e8304a", "#8a1020"),   # ruby
    ("#ffffff", "#b8a8ff", "#5a3ab8"),   # diamond
]


def badge_symbol(d, level, cx, cy):
    white = WHITE
    if level == 0:
        pts = [(cx - 22, cy + 12), (cx - 20, cy - 8), (cx, cy - 22), (cx + 20, cy - 8), (cx + 22, cy + 12), (cx, cy + 20)]
        d.add(svg.path(svg.smooth_closed(pts, 0.7), fill=white, stroke=INK, width=3))
        for a in (30, 60, 90, 120, 150):
            d.add(svg.path(svg.polyline([(cx, cy + 16), (cx + 20 * math.cos(math.radians(a)), cy - 18 * math.sin(math.radians(a)))]),
                           stroke="#c8a878", width=2))
    elif level == 1:
        d.add(svg.path(svg.smooth_closed(svg.star_points(cx, cy, 26, 11, 5), 0.35), fill=white, stroke=INK, width=3))
    elif level == 2:
        d.add(svg.path(f"M{cx} {cy - 24}V{cy + 22}M{cx - 14} {cy - 10}H{cx + 14}", stroke=INK, width=10))
        d.add(svg.path(f"M{cx - 24} {cy + 4}Q{cx - 22} {cy + 26} {cx} {cy + 26}Q{cx + 22} {cy + 26} {cx + 24} {cy + 4}",
                       stroke=INK, width=10))
        d.add(svg.path(f"M{cx} {cy - 24}V{cy + 22}M{cx - 14} {cy - 10}H{cx + 14}", stroke=white, width=5))
        d.add(svg.path(f"M{cx - 24} {cy + 4}Q{cx - 22} {cy + 26} {cx} {cy + 26}Q{cx + 22} {cy + 26} {cx + 24} {cy + 4}",
                       stroke=white, width=5))
        d.add(svg.circle(cx, cy - 28, 6, fill="none", stroke=INK, width=7))
        d.add(svg.circle(cx, cy - 28, 6, fill="none", stroke=white, width=3))
    elif level == 3:
        for k in range(8):
            a = math.radians(k * 45)
            p0 = (cx + 10 * math.cos(a), cy + 10 * math.sin(a))
            p1 = (cx + 30 * math.cos(a), cy + 30 * math.sin(a))
            d.add(svg.path(svg.polyline([p0, p1]), stroke=INK, width=9))
            d.add(svg.path(svg.polyline([p0, p1]), stroke=white, width=4))
        d.add(svg.circle(cx, cy, 20, fill="none", stroke=INK, width=10))
        d.add(svg.circle(cx, cy, 20, fill="none", stroke=white, width=5))
        d.add(svg.circle(cx, cy, 6, fill=white, stroke=INK, width=3))
    elif level == 4:
        trident = (f"M{cx} {cy + 30}V{cy - 18}M{cx - 18} {cy - 26}V{cy - 10}Q{cx - 18} {cy} {cx} {cy}"
                   f"Q{cx + 18} {cy} {cx + 18} {cy - 10}V{cy - 26}M{cx} {cy - 18}V{cy - 32}")
        d.add(svg.path(trident, stroke=INK, width=10))
        d.add(svg.path(trident, stroke=white, width=5))
    elif level == 5:
        d.add(svg.path(f"M{cx - 30} {cy + 6}Q{cx} {cy + 34} {cx + 30} {cy + 6}Z", fill=white, stroke=INK, width=3))
        d.add(svg.path(f"M{cx - 30} {cy + 2}Q{cx} {cy - 36} {cx + 30} {cy + 2}Z", fill=white, stroke=INK, width=3, opacity=0.9))
        d.add(svg.circle(cx, cy + 4, 12, fill=d.radial([(0, WHITE), (1, "#e8d8f8")], 0.35, 0.3, 0.7), stroke=INK, width=3))
    elif level == 6:
        crown = [(cx - 28, cy + 18), (cx - 32, cy - 18), (cx - 14, cy - 2), (cx, cy - 26), (cx + 14, cy - 2),
                 (cx + 32, cy - 18), (cx + 28, cy + 18)]
        d.add(svg.path(svg.polygon(crown), fill=white, stroke=INK, width=3))
        d.add(svg.circle(cx, cy + 6, 6, fill="#ff2e4d", stroke=INK, width=2))
    elif level == 7:
        fish = [(cx - 28, cy), (cx - 12, cy - 16), (cx + 10, cy - 12), (cx + 18, cy), (cx + 10, cy + 12), (cx - 12, cy + 16)]
        d.add(svg.path(svg.smooth_closed(fish, 0.9), fill=white, stroke=INK, width=3))
        d.add(svg.path(svg.polygon([(cx + 16, cy), (cx + 32, cy - 14), (cx + 30, cy), (cx + 32, cy + 14)]), fill=white, stroke=INK,
                       width=3))
        d.add(svg.circle(cx - 16, cy - 3, 3.5, fill=INK))
    elif level == 8:
        d.add(svg.path(svg.polygon(svg.star_points(cx, cy, 30, 14, 8)), fill=white, stroke=INK, width=3))
        d.add(svg.circle(cx, cy, 11, fill=GOLD, stroke=INK, width=3))
    else:
        gem = [(cx - 26, cy - 8), (cx - 14, cy - 24), (cx + 14, cy - 24), (cx + 26, cy - 8), (cx, cy + 28)]
        d.add(svg.path(svg.polygon(gem), fill=d.linear([(0, WHITE), (0.5, "#c8f0ff"), (1, "#b8a8ff")]), stroke=INK, width=3))
        d.add(svg.path(svg.polyline([(cx - 26, cy - 8), (cx + 26, cy - 8)]) + svg.polyline([(cx - 10, cy - 8), (cx, cy + 28),
                                                                                            (cx + 10, cy - 8)]),
                       stroke="#8a7ad8", width=2))


def badge(level):
    d = svg.Doc(B, B)
    light, mid, dark = BADGE_METALS[level]
    metal = d.linear([(0, light), (0.5, mid), (1, dark)])
    cx, cy = 80, 74
    if level >= 8:
        for s in (-1, 1):
            wing = [(cx + s * 30, cy - 10), (cx + s * 76, cy - 34), (cx + s * 70, cy - 8), (cx + s * 78, cy + 6),
                    (cx + s * 64, cy + 20), (cx + s * 68, cy + 34), (cx + s * 34, cy + 26)]
            d.add(svg.path(svg.smooth_closed(wing, 0.5), fill=d.linear([(0, WHITE), (1, "#c8d8f0")]), stroke=INK, width=3))
    if level >= 3:
        for s in (-1, 1):
            tail = [(cx + s * 8, 110), (cx + s * 34, 150), (cx + s * 24, 142), (cx + s * 16, 154), (cx + s * 2, 116)]
            d.add(svg.path(svg.polygon(tail), fill="#c8182a" if level < 8 else "#5a3ab8", stroke=INK, width=3))
    if level <= 2:
        d.add(svg.circle(cx, cy, 54, fill=metal, stroke=INK, width=5))
        d.add(svg.circle(cx, cy, 44, fill="none", stroke=light, width=3, opacity=0.8))
    elif level <= 5:
        shield = [(cx - 50, cy - 44), (cx, cy - 58), (cx + 50, cy - 44), (cx + 48, cy + 10), (cx, cy + 58), (cx - 48, cy + 10)]
        d.add(svg.path(svg.smooth_closed(shield, 0.3), fill=metal, stroke=INK, width=5))
        inner = [(cx - 40, cy - 36), (cx, cy - 47), (cx + 40, cy - 36), (cx + 38, cy + 8), (cx, cy + 46), (cx - 38, cy + 8)]
        d.add(svg.path(svg.smooth_closed(inner, 0.3), fill="none", stroke=light, width=3, opacity=0.8))
    else:
        star = svg.star_points(cx, cy, 62, 46, 10 if level < 9 else 12)
        d.add(svg.path(svg.smooth_closed(star, 0.25), fill=metal, stroke=INK, width=5))
        d.add(svg.circle(cx, cy, 40, fill=d.radial([(0, light), (1, mid)], 0.4, 0.35, 0.7), stroke=INK, width=3))
    badge_symbol(d, level, cx, cy)
    d.add(svg.ellipse(cx - 22, cy - 30, 18, 8, -25, fill=WHITE, opacity=0.35))
    if level >= 5:
        for x, y in ((cx - 58, cy - 46), (cx + 60, cy - 40), (cx + 52, cy + 52)):
            d.add(svg.path(svg.polygon(svg.star_points(x, y, 9, 2.5, 4, 0)), fill=WHITE))
    return d.text()


BADGES = 10

# ---- Chat emoticons, one for each quick message -----------------------------------------

E = 128


def emoticon(kind):
    d = svg.Doc(E, E)
    c = E / 2
    angry = kind == 3
    top, bottom = ("#ff9a7a", "#e0283a") if angry else ("#fff0a0", "#ffb31f")
    if kind == 1:
        flame = [(c - 50, c + 30), (c - 58, c - 10), (c - 44, c - 24), (c - 40, c - 46), (c - 22, c - 40), (c - 12, c - 62),
                 (c + 4, c - 44), (c + 20, c - 62), (c + 26, c - 38), (c + 44, c - 48), (c + 46, c - 22), (c + 58, c - 8),
                 (c + 50, c + 30)]
        d.add(svg.path(svg.smooth_closed(flame, 0.5), fill=d.linear([(0, "#ffe07a"), (0.6, "#ff8a1a"), (1, "#e8302c")]),
                       stroke=INK, width=3))
    d.add(svg.circle(c, c + 6, 48, fill=d.radial([(0, top), (0.7, top), (1, bottom)], 0.4, 0.35, 0.7), stroke=INK,
                     width=4.5))
    d.add(svg.ellipse(c - 18, c - 22, 14, 7, -25, fill=WHITE, opacity=0.5))
    if kind == 0:      # the guns are too weak: tears
        for s in (-1, 1):
            d.add(svg.path(f"M{c + s * 28} {c - 8}L{c + s * 10} {c - 2}", stroke=INK, width=4))
            d.add(svg.path(f"M{c + s * 26} {c + 4}Q{c + s * 18} {c - 2} {c + s * 10} {c + 4}", stroke=INK, width=4))
            d.add(svg.path(f"M{c + s * 20} {c + 8}Q{c + s * 26} {c + 30} {c + s * 20} {c + 40}Q{c + s * 12} {c + 30} "
                           f"{c + s * 20} {c + 8}Z", fill="#7fd8ff", stroke=INK, width=2.5))
        d.add(svg.path(f"M{c - 14} {c + 34}Q{c} {c + 22} {c + 14} {c + 34}", stroke=INK, width=4.5))
    elif kind == 1:    # shoot harder: a shout
        for s in (-1, 1):
            d.add(svg.path(f"M{c + s * 30} {c - 14}L{c + s * 12} {c - 8}", stroke=INK, width=4.5))
            d.add(svg.circle(c + s * 18, c + 2, 6, fill=INK))
            d.add(svg.circle(c + s * 16, c, 2, fill=WHITE))
        d.add(svg.path(f"M{c - 18} {c + 16}Q{c} {c + 52} {c + 18} {c + 16}Z", fill="#8a1a2a", stroke=INK, width=4))
        d.add(svg.ellipse(c, c + 30, 8, 5, fill="#ff6b8a"))
    elif kind == 2:    # the kill stealer: a side glare
        for s in (-1, 1):
            d.add(svg.path(f"M{c + s * 30} {c - 16}L{c + s * 8} {c - 12}", stroke=INK, width=4.5))
            d.add(svg.ellipse(c + s * 18, c + 2, 10, 7, fill=WHITE, stroke=INK, width=3))
            d.add(svg.circle(c + s * 18 + 5, c + 3, 4.5, fill=INK))
        d.add(svg.path(f"M{c - 14} {c + 28}Q{c - 4} {c + 22} {c + 4} {c + 28}Q{c + 10} {c + 32} {c + 16} {c + 26}",
                       stroke=INK, width=4))
        d.add(svg.path(f"M{c + 30} {c - 36}l8 8m0 -8l-8 8M{c + 26} {c - 30}h16M{c + 34} {c - 38}v16", stroke="#e0283a", width=3.5))
    else:              # don't make me angry: steam
        for s in (-1, 1):
            d.add(svg.path(f"M{c + s * 30} {c - 20}L{c + s * 8} {c - 6}", stroke=INK, width=5))
            d.add(svg.circle(c + s * 16, c + 4, 6, fill=INK))
        d.add(svg.path(f"M{c - 16} {c + 32}Q{c} {c + 20} {c + 16} {c + 32}", stroke=INK, width=5))
        for s in (-1, 1):
            for k, (dx, dy, r) in enumerate(((42, -34, 8), (50, -46, 6), (56, -56, 4))):
                d.add(svg.circle(c + s * dx, c + dy, r, fill="#e8eef6", stroke=INK, width=2))
    return d.text()


EMOTICONS = 4

# ---- Medals of the top three and the duel crowns ------------------------------------------

NUMERALS = {1: [(42, 36), (50, 30), (50, 62)], 2: [(40, 38), (46, 30), (56, 31), (58, 40), (42, 60), (60, 60)],
            3: [(40, 32), (58, 32), (48, 44), (58, 50), (52, 61), (40, 59)]}
MEDAL_METALS = {1: (GOLD_LIGHT, GOLD, GOLD_DEEP), 2: ("#ffffff", "#c8d6e4", "#6f8398"), 3: ("#f2b27a", "#c7773a", "#7e4317")}


def medal(place):
    d = svg.Doc(96, 96)
    light, mid, dark = MEDAL_METALS[place]
    for s in (-1, 1):
        d.add(svg.path(svg.polygon([(48 + s * 6, 4), (48 + s * 26, 4), (48 + s * 14, 40), (48 - s * 2, 40)]),
                       fill="#e0283a" if s < 0 else "#1d4fa8", stroke=INK, width=3))
    d.add(svg.circle(48, 56, 32, fill=d.linear([(0, light), (0.5, mid), (1, dark)]), stroke=INK, width=4))
    d.add(svg.circle(48, 56, 25, fill="none", stroke=light, width=2.5))
    pts = [(x, y + 10) for x, y in NUMERALS[place]]
    line = svg.smooth_open(pts, 0.5) if place != 1 else svg.polyline(pts)
    d.add(svg.path(line, stroke=INK, width=9))
    d.add(svg.path(line, stroke=WHITE, width=4.5))
    return d.text()


def crown(place):
    d = svg.Doc(96, 72)
    light, mid, dark = MEDAL_METALS[place]
    pts = [(14, 62), (8, 16), (30, 34), (48, 6), (66, 34), (88, 16), (82, 62)]
    d.add(svg.path(svg.polygon(pts), fill=d.linear([(0, light), (0.5, mid), (1, dark)]), stroke=INK, width=4))
    d.add(svg.rect(12, 54, 72, 12, 4, fill=dark, stroke=INK, width=3))
    for x, y in ((8, 16), (48, 6), (88, 16)):
        d.add(svg.circle(x, y, 5, fill=light, stroke=INK, width=2))
    d.add(svg.circle(48, 40, 7, fill="#ff2e4d", stroke=INK, width=2.5))
    return d.text()


def generate_avatars(out_dir):
    return svg.write_files(out_dir, {f"img_avatar_{6 + i}": draw() for i, draw in enumerate(AVATARS)})


def generate_badges(out_dir):
    return svg.write_files(out_dir, {f"dh_{i}": badge(i) for i in range(BADGES)})


def generate_emoticons(out_dir):
    return svg.write_files(out_dir, {f"emoticon_{i}": emoticon(i) for i in range(EMOTICONS)})


def generate_medals(out_dir):
    return svg.write_files(out_dir, {f"medal_{p}": medal(p) for p in (1, 2, 3)})


def generate_crowns(out_dir):
    return svg.write_files(out_dir, {f"crown_{p}": crown(p) for p in (1, 2)})
