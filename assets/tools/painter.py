"""Drawing with a bend: every point a sprite gives passes through the frame's deform function
before it is written, so one drawing makes all the swim frames of a creature."""

import math

import svg
from palette import INK, WHITE


def identity(x, y):
    return (x, y)


class Painter:
    """Draws into a Doc. `deform` maps canonical points to the frame's points; `ink` is the
    outline width in the sprite's units."""

    def __init__(self, doc, ink, deform=identity):
        self.doc = doc
        self.ink = ink
        self.deform = deform

    def _d(self, points):
        return [self.deform(x, y) for x, y in points]

    def _style(self, fill, stroke, width, opacity):
        if stroke is False:
            return dict(fill=fill, opacity=opacity)
        return dict(fill=fill, stroke=stroke or INK, width=self.ink if width is None else width, opacity=opacity)

    def blob(self, points, fill, stroke=None, width=None, opacity=None, tension=1.0, bend=True):
        pts = self._d(points) if bend else points
        self.doc.add(svg.path(svg.smooth_closed(pts, tension), **self._style(fill, stroke, width, opacity)))

    def poly(self, points, fill, stroke=None, width=None, opacity=None, bend=True):
        pts = self._d(points) if bend else points
        self.doc.add(svg.path(svg.polygon(pts), **self._style(fill, stroke, width, opacity)))

    def line(self, points, stroke=INK, width=None, opacity=None, smooth=True, bend=True):
        pts = self._d(points) if bend else points
        d = svg.smooth_open(pts) if smooth else svg.polyline(pts)
        self.doc.add(svg.path(d, fill=None, stroke=stroke, width=self.ink if width is None else width,
                              opacity=opacity))

    def ribbon(self, centre, widths, fill, stroke=None, width=None, opacity=None, bend=True):
        c = self._d(centre) if bend else centre
        self.doc.add(svg.path(svg.smooth_closed(svg.ribbon(c, widths), 1.0),
                              **self._style(fill, stroke, width, opacity)))

    def circle(self, centre, r, fill, stroke=None, width=None, opacity=None, bend=True):
        x, y = self.deform(*centre) if bend else centre
        self.doc.add(svg.circle(x, y, r, **self._style(fill, stroke, width, opacity)))

    def ellipse(self, centre, rx, ry, fill, rotation=0.0, stroke=None, width=None, opacity=None, bend=True):
        x, y = self.deform(*centre) if bend else centre
        self.doc.add(svg.ellipse(x, y, rx, ry, rotation, **self._style(fill, stroke, width, opacity)))

    def glow(self, centre, rx, ry, colour, opacity=0.55, bend=False):
        """A soft light behind a special creature: a radial fade, no filter."""
        fill = self.doc.radial([(0, colour, opacity), (0.55, colour, opacity * 0.45), (1, colour, 0)])
        x, y = self.deform(*centre) if bend else centre
        self.doc.add(svg.ellipse(x, y, rx, ry, fill=fill))

    def eye(self, centre, r, iris="#1a1a2e", look=(0.0, -0.35), bend=True):
        """A cartoon eye: white, dark pupil looking ahead (up the sprite), a catch light."""
        x, y = self.deform(*centre) if bend else centre
        self.doc.add(svg.circle(x, y, r, fill=WHITE, stroke=INK, width=self.ink * 0.8))
        px, py = x + look[0] * r, y + look[1] * r
        self.doc.add(svg.circle(px, py, r * 0.62, fill=iris))
        self.doc.add(svg.circle(px - r * 0.22, py - r * 0.25, r * 0.24, fill=WHITE))


def swim(axis, pivot, end, amp, phase, waves=0.8, power=1.6, head=0.0):
    """A body wave: points below `pivot` (towards the tail at `end`) swing sideways, more the
    further back they lie; `head` gives the front a small counter-swing."""

    def f(x, y):
        if y <= pivot:
            s = (pivot - y) / max(pivot, 1e-6)
            return (x - head * amp * s * math.sin(phase), y)
        s = min((y - pivot) / (end - pivot), 1.2)
        return (x + amp * (s ** power) * math.sin(phase - waves * math.pi * s), y)

    return f


def spindle(axis, top, bottom, profile):
    """The right half of a body outline: `profile` lists (v, half width) with v from 0 (top)
    to 1 (bottom); the result is mirrored about x = axis."""
    half = [(axis + hw, top + v * (bottom - top)) for v, hw in profile]
    return svg.mirror_x(half, axis)
