"""Small SVG writing kit for the sprite generator: numbers, paths, smooth outlines, gradients.

Everything here is plain text building; no randomness, so equal input gives equal files.
"""

import contextlib
import math
import os


# Decimals written for coordinates: a tenth of a unit is below a pixel at every drawn size.
DECIMALS = 1


def num(value):
    """A number with at most DECIMALS decimals and no trailing zeros ("-0" written as "0")."""
    text = f"{value:.{DECIMALS}f}".rstrip("0").rstrip(".") if DECIMALS else f"{value:.0f}"
    return "0" if text in ("-0", "") else text


def frac(value):
    """A fraction (gradient offsets and box coordinates) with two decimals."""
    text = f"{value:.2f}".rstrip("0").rstrip(".")
    return "0" if text in ("-0", "") else text


def smooth_closed(points, tension=1.0):
    """A closed Catmull-Rom curve through the points, as path data of cubic Béziers."""
    n = len(points)
    if n < 3:
        return ""
    out = [f"M{num(points[0][0])} {num(points[0][1])}"]
    k = tension / 6.0
    for i in range(n):
        p0, p1, p2, p3 = points[i - 1], points[i], points[(i + 1) % n], points[(i + 2) % n]
        c1 = (p1[0] + (p2[0] - p0[0]) * k, p1[1] + (p2[1] - p0[1]) * k)
        c2 = (p2[0] - (p3[0] - p1[0]) * k, p2[1] - (p3[1] - p1[1]) * k)
        out.append(f"C{num(c1[0])} {num(c1[1])} {num(c2[0])} {num(c2[1])} {num(p2[0])} {num(p2[1])}")
    return "".join(out) + "Z"


def smooth_open(points, tension=1.0):
    """An open Catmull-Rom curve through the points (ends are clamped)."""
    n = len(points)
    if n < 2:
        return ""
    out = [f"M{num(points[0][0])} {num(points[0][1])}"]
    k = tension / 6.0
    for i in range(n - 1):
        p0 = points[max(i - 1, 0)]
        p1, p2 = points[i], points[i + 1]
        p3 = points[min(i + 2, n - 1)]
        c1 = (p1[0] + (p2[0] - p0[0]) * k, p1[1] + (p2[1] - p0[1]) * k)
        c2 = (p2[0] - (p3[0] - p1[0]) * k, p2[1] - (p3[1] - p1[1]) * k)
        out.append(f"C{num(c1[0])} {num(c1[1])} {num(c2[0])} {num(c2[1])} {num(p2[0])} {num(p2[1])}")
    return "".join(out)


def polygon(points):
    return "M" + "L".join(f"{num(x)} {num(y)}" for x, y in points) + "Z"


def polyline(points):
    return "M" + "L".join(f"{num(x)} {num(y)}" for x, y in points)


def mirror_x(half, axis):
    """A symmetric outline from its right half (listed from the top of the axis to the bottom):
    the half, then its mirror image walked back up. Points on the axis are not doubled."""
    left = [(2 * axis - x, y) for x, y in reversed(half) if abs(x - axis) > 1e-9]
    return list(half) + left


def ribbon(centre, widths):
    """The outline of a tapering band along a centre line: widths[i] is the full width at
    centre[i]. Returns the closed list of points (one side down, the other back up)."""
    right, left = [], []
    n = len(centre)
    for i, (x, y) in enumerate(centre):
        a = centre[max(i - 1, 0)]
        b = centre[min(i + 1, n - 1)]
        dx, dy = b[0] - a[0], b[1] - a[1]
        length = math.hypot(dx, dy) or 1.0
        nx, ny = -dy / length, dx / length
        h = widths[i] / 2.0
        right.append((x + nx * h, y + ny * h))
        left.append((x - nx * h, y - ny * h))
    return right + list(reversed(left))


def star_points(cx, cy, r_outer, r_inner, count, rotation=-90.0):
    out = []
    for i in range(count * 2):
        r = r_outer if i % 2 == 0 else r_inner
        a = math.radians(rotation + i * 180.0 / count)
        out.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return out


def circle_points(cx, cy, rx, ry, count, start=-90.0):
    return [(cx + rx * math.cos(math.radians(start + i * 360.0 / count)),
             cy + ry * math.sin(math.radians(start + i * 360.0 / count))) for i in range(count)]


def rotate(point, centre, degrees):
    a = math.radians(degrees)
    x, y = point[0] - centre[0], point[1] - centre[1]
    return (centre[0] + x * math.cos(a) - y * math.sin(a), centre[1] + x * math.sin(a) + y * math.cos(a))


def lerp(a, b, t):
    return a + (b - a) * t


def mix(c1, c2, t):
    """Blend two #rrggbb colours."""
    a = [int(c1[i:i + 2], 16) for i in (1, 3, 5)]
    b = [int(c2[i:i + 2], 16) for i in (1, 3, 5)]
    return "#" + "".join(f"{round(lerp(a[i], b[i], t)):02x}" for i in range(3))


class Doc:
    """One SVG file: a native size in pixels, a view box, gradient definitions and a body."""

    def __init__(self, width, height, view=None):
        self.width = width
        self.height = height
        self.view = view if view is not None else (0, 0, width, height)
        self.defs = []
        self.body = []
        self._ids = 0

    def _id(self, prefix):
        self._ids += 1
        return f"{prefix}{self._ids}"

    def linear(self, stops, x1=0, y1=0, x2=0, y2=1, user=None):
        """A linear gradient, in the shape's bounding box unless `user` space coordinates are
        wanted (then x1..y2 are user units). Returns the fill text url(#id)."""
        gid = self._id("g")
        units = ' gradientUnits="userSpaceOnUse"' if user else ""
        n = num if user else frac
        stops_text = "".join(_stop(s) for s in stops)
        self.defs.append(f'<linearGradient id="{gid}" x1="{n(x1)}" y1="{n(y1)}" x2="{n(x2)}" '
                         f'y2="{n(y2)}"{units}>{stops_text}</linearGradient>')
        return f"url(#{gid})"

    def radial(self, stops, cx=0.5, cy=0.5, r=0.5, fx=None, fy=None, user=None):
        gid = self._id("r")
        units = ' gradientUnits="userSpaceOnUse"' if user else ""
        n = num if user else frac
        focus = ""
        if fx is not None:
            focus = f' fx="{n(fx)}" fy="{n(fy)}"'
        stops_text = "".join(_stop(s) for s in stops)
        self.defs.append(f'<radialGradient id="{gid}" cx="{n(cx)}" cy="{n(cy)}" r="{n(r)}"{focus}{units}>'
                         f'{stops_text}</radialGradient>')
        return f"url(#{gid})"

    def clip(self, inner):
        cid = self._id("c")
        self.defs.append(f'<clipPath id="{cid}">{inner}</clipPath>')
        return f"url(#{cid})"

    def add(self, text):
        self.body.append(text)

    @contextlib.contextmanager
    def grouped(self, **attributes):
        """What the block adds goes into one group, with group()'s attributes."""
        start = len(self.body)
        yield
        inner = self.body[start:]
        del self.body[start:]
        self.add(group(inner, **attributes))

    def text(self):
        vb = " ".join(num(v) for v in self.view)
        defs = f"<defs>{''.join(self.defs)}</defs>" if self.defs else ""
        return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{num(self.width)}" height="{num(self.height)}" '
                f'viewBox="{vb}">{defs}{"".join(self.body)}</svg>\n')


def _stop(stop):
    if len(stop) == 2:
        offset, colour = stop
        opacity = None
    else:
        offset, colour, opacity = stop
    op = f' stop-opacity="{opacity:.2f}"' if opacity is not None and opacity < 1 else ""
    return f'<stop offset="{frac(offset)}" stop-color="{colour}"{op}/>'


def attrs(fill=None, stroke=None, width=None, opacity=None, join="round", cap="round", extra=""):
    out = []
    out.append(f'fill="{fill}"' if fill is not None else 'fill="none"')
    if stroke is not None:
        out.append(f'stroke="{stroke}"')
        if width is not None:
            out.append(f'stroke-width="{num(width)}"')
        out.append(f'stroke-linejoin="{join}"')
        out.append(f'stroke-linecap="{cap}"')
    if opacity is not None and opacity < 1:
        out.append(f'{_opacity_name(fill, stroke)}="{opacity:.2f}"')
    if extra:
        out.append(extra)
    return " ".join(out)


def _opacity_name(fill, stroke):
    """The attribute that fades a shape: a shape painted once (only filled or only stroked)
    takes its paint's own opacity, which looks the same as `opacity` but spares the renderer an
    offscreen layer the size of the picture; a filled and stroked shape needs the layer, or its
    fill would show through the inner half of the stroke."""
    filled = fill is not None and fill != "none"
    if filled and stroke is not None:
        return "opacity"
    return "fill-opacity" if filled else "stroke-opacity"


def path(d, **kw):
    return f'<path d="{d}" {attrs(**kw)}/>'


def circle(cx, cy, r, **kw):
    return f'<circle cx="{num(cx)}" cy="{num(cy)}" r="{num(r)}" {attrs(**kw)}/>'


def ellipse(cx, cy, rx, ry, rotation=0.0, **kw):
    rot = f' transform="rotate({num(rotation)} {num(cx)} {num(cy)})"' if rotation else ""
    return f'<ellipse cx="{num(cx)}" cy="{num(cy)}" rx="{num(rx)}" ry="{num(ry)}"{rot} {attrs(**kw)}/>'


def rect(x, y, w, h, r=0.0, **kw):
    rr = f' rx="{num(r)}"' if r else ""
    return f'<rect x="{num(x)}" y="{num(y)}" width="{num(w)}" height="{num(h)}"{rr} {attrs(**kw)}/>'


def group(inner, transform=None, opacity=None, clip=None, filt=None):
    a = []
    if transform:
        a.append(f'transform="{transform}"')
    if opacity is not None and opacity < 1:
        a.append(f'opacity="{opacity:.2f}"')
    if clip:
        a.append(f'clip-path="{clip}"')
    if filt:
        a.append(f'filter="{filt}"')
    body = "".join(inner) if isinstance(inner, (list, tuple)) else inner
    return f'<g {" ".join(a)}>{body}</g>' if a else f"<g>{body}</g>"


def write_files(out_dir, items):
    """Writes each drawing {name: svg text} as out_dir/name.svg; returns the paths written."""
    written = []
    for name, text in items.items():
        path = os.path.join(out_dir, f"{name}.svg")
        with open(path, "w", encoding="utf-8") as f:
            f.write(text)
        written.append(path)
    return written
