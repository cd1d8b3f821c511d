"""A small painter: soft shapes drawn with signed distances onto an RGBA canvas, written as PNG.

Coordinates are pixels from the top left; colours are sRGB from 0 to 1 with straight alpha.
"""

import math
import struct
import zlib


def clamp(x, lo=0.0, hi=1.0):
    return lo if x < lo else hi if x > hi else x


def rounded_rect_distance(x, y, x0, y0, x1, y1, radius):
    """Signed distance from (x, y) to a rectangle with rounded corners: negative inside."""
    cx, cy = (x0 + x1) / 2, (y0 + y1) / 2
    hx, hy = (x1 - x0) / 2 - radius, (y1 - y0) / 2 - radius
    qx, qy = abs(x - cx) - hx, abs(y - cy) - hy
    outside = math.hypot(max(qx, 0.0), max(qy, 0.0))
    return outside + min(max(qx, qy), 0.0) - radius


def segment_distance(x, y, ax, ay, bx, by):
    dx, dy = bx - ax, by - ay
    t = clamp(((x - ax) * dx + (y - ay) * dy) / max(dx * dx + dy * dy, 1e-9))
    return math.hypot(x - ax - t * dx, y - ay - t * dy)


class Canvas:
    def __init__(self, width, height):
        self.width = width
        self.height = height
        self.pixels = [[0.0, 0.0, 0.0, 0.0] for _ in range(width * height)]

    def blend(self, x, y, color, coverage):
        a = color[3] * coverage
        if a <= 0.0 or not (0 <= x < self.width and 0 <= y < self.height):
            return
        p = self.pixels[y * self.width + x]
        out_a = a + p[3] * (1 - a)
        if out_a <= 0:
            return
        for i in range(3):
            p[i] = (color[i] * a + p[i] * p[3] * (1 - a)) / out_a
        p[3] = out_a

    def shape(self, distance, bounds, paint, soft=1.0):
        """Fills where `distance(x, y)` is below 0, with an edge `soft` pixels wide; `paint`
        is a colour or a function of (x, y) giving one."""
        x0, y0, x1, y1 = (int(math.floor(bounds[0])) - 2, int(math.floor(bounds[1])) - 2,
                          int(math.ceil(bounds[2])) + 2, int(math.ceil(bounds[3])) + 2)
        for y in range(max(y0, 0), min(y1, self.height)):
            for x in range(max(x0, 0), min(x1, self.width)):
                d = distance(x + 0.5, y + 0.5)
                coverage = clamp(0.5 - d / soft)
                if coverage > 0:
                    color = paint(x + 0.5, y + 0.5) if callable(paint) else paint
                    self.blend(x, y, color, coverage)

    def rounded_rect(self, x0, y0, x1, y1, radius, paint, soft=1.0, grow=0.0):
        self.shape(lambda x, y: rounded_rect_distance(x, y, x0, y0, x1, y1, radius) - grow,
                   (x0 - grow - soft, y0 - grow - soft, x1 + grow + soft, y1 + grow + soft),
                   paint, soft)

    def ring(self, x0, y0, x1, y1, radius, width, paint):
        """The outline of a rounded rectangle, `width` pixels thick, inside its edge."""
        def distance(x, y):
            d = rounded_rect_distance(x, y, x0, y0, x1, y1, radius)
            return max(d, -d - width)
        self.shape(distance, (x0, y0, x1, y1), paint)

    def circle(self, cx, cy, radius, paint, soft=1.0):
        self.shape(lambda x, y: math.hypot(x - cx, y - cy) - radius,
                   (cx - radius - soft, cy - radius - soft, cx + radius + soft, cy + radius + soft),
                   paint, soft)

    def stroke(self, points, width, paint):
        """A line through `points` with round ends."""
        xs = [p[0] for p in points]
        ys = [p[1] for p in points]

        def distance(x, y):
            return min(segment_distance(x, y, *a, *b) for a, b in zip(points, points[1:])) - \
                width / 2
        self.shape(distance, (min(xs) - width, min(ys) - width, max(xs) + width,
                              max(ys) + width), paint)

    def polygon(self, points, paint):
        """A filled convex or concave polygon, edges smoothed."""
        xs = [p[0] for p in points]
        ys = [p[1] for p in points]

        def distance(x, y):
            inside = False
            best = 1e9
            for (ax, ay), (bx, by) in zip(points, points[1:] + points[:1]):
                best = min(best, segment_distance(x, y, ax, ay, bx, by))
                if (ay > y) != (by > y) and x < (bx - ax) * (y - ay) / (by - ay) + ax:
                    inside = not inside
            return -best if inside else best
        self.shape(distance, (min(xs), min(ys), max(xs), max(ys)), paint)

    def paste(self, other, x, y):
        for j in range(other.height):
            for i in range(other.width):
                p = other.pixels[j * other.width + i]
                if p[3] > 0:
                    self.blend(x + i, y + j, p, 1.0)

    def extrude(self, x, y, w, h, margin):
        """Repeats a region's edge pixels `margin` pixels outward, so that filtering at its
        edges in an atlas does not pick up its neighbours."""
        def at(i, j):
            return self.pixels[j * self.width + i]
        for j in range(y - margin, y + h + margin):
            for i in range(x - margin, x + w + margin):
                if x <= i < x + w and y <= j < y + h:
                    continue
                if not (0 <= i < self.width and 0 <= j < self.height):
                    continue
                si = min(max(i, x), x + w - 1)
                sj = min(max(j, y), y + h - 1)
                self.pixels[j * self.width + i] = list(at(si, sj))

    def png(self):
        rows = bytearray()
        for y in range(self.height):
            rows.append(0)
            for p in self.pixels[y * self.width:(y + 1) * self.width]:
                rows.extend(int(round(clamp(c) * 255)) for c in p)

        def chunk(kind, data):
            body = kind + data
            return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body))
        header = struct.pack(">IIBBBBB", self.width, self.height, 8, 6, 0, 0, 0)
        return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) +
                chunk(b"IDAT", zlib.compress(bytes(rows), 9)) + chunk(b"IEND", b""))


def vertical(top, bottom, y0, y1):
    """A paint that runs from `top` at y0 to `bottom` at y1."""
    def paint(x, y):
        t = clamp((y - y0) / max(y1 - y0, 1e-6))
        return tuple(top[i] + (bottom[i] - top[i]) * t for i in range(4))
    return paint
