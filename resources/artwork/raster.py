"""A small software rasterizer: true-colour images in floats and anti-aliased
coverage of polygons, found by filling them at a finer grid.

Coordinates are in pixels of the final picture, (0, 0) at the top-left
corner of the top-left pixel. A shape is a list of closed contours filled by
the even-odd rule (so a contour inside another cuts a hole); several shapes
given together are united."""

import math

SUPERSAMPLE = 4


def FillShapeRows(mask, width, height, shape, dx, dy):
    """Sets the grid cells whose centres lie inside the shape."""
    ss = SUPERSAMPLE
    edges = []
    top, bottom = float("inf"), float("-inf")
    for contour in shape:
        for i, (x0, y0) in enumerate(contour):
            x1, y1 = contour[(i + 1) % len(contour)]
            if y0 != y1:
                edges.append(((x0 + dx) * ss, (y0 + dy) * ss, (x1 + dx) * ss, (y1 + dy) * ss))
            top, bottom = min(top, y0 + dy, y1 + dy), max(bottom, y0 + dy, y1 + dy)
    gridWidth = width * ss
    first = max(0, int(math.floor(top * ss)))
    last = min(height * ss - 1, int(math.ceil(bottom * ss)))
    for row in range(first, last + 1):
        yc = row + 0.5
        xs = sorted(x0 + (yc - y0) * (x1 - x0) / (y1 - y0)
                    for x0, y0, x1, y1 in edges if min(y0, y1) <= yc < max(y0, y1))
        base = row * gridWidth
        for i in range(0, len(xs) - 1, 2):
            a = max(0, math.ceil(xs[i] - 0.5))
            b = min(gridWidth, math.ceil(xs[i + 1] - 0.5))
            if b > a:
                mask[base + a:base + b] = b"\x01" * (b - a)


def Coverage(width, height, shapes, offsets=((0, 0),)):
    """Fraction of each pixel covered by the union of the shapes, each also
    placed at every offset given (a disc of offsets grows the shapes, which
    is how outlines are made)."""
    ss = SUPERSAMPLE
    mask = bytearray(width * ss * height * ss)
    for shape in shapes:
        for dx, dy in offsets:
            FillShapeRows(mask, width, height, shape, dx, dy)
    cover = [0.0] * (width * height)
    gridWidth = width * ss
    scale = 1.0 / (ss * ss)
    for y in range(height):
        rows = [mask[(y * ss + k) * gridWidth:(y * ss + k + 1) * gridWidth] for k in range(ss)]
        if not any(any(r) for r in rows):
            continue
        for x in range(width):
            total = 0
            for r in rows:
                total += sum(r[x * ss:x * ss + ss])
            if total:
                cover[y * width + x] = total * scale
    return cover


def DiscOffsets(radius, steps=16):
    """Offsets on and inside a circle, enough to grow a shape evenly."""
    points = [(0.0, 0.0)]
    for ring in (radius * 0.5, radius):
        for i in range(steps):
            a = 2 * math.pi * i / steps
            points.append((ring * math.cos(a), ring * math.sin(a)))
    return points


def Shifted(cover, width, height, dx, dy):
    """The coverage moved by whole pixels; what moves in from outside is empty."""
    out = [0.0] * (width * height)
    for y in range(height):
        sy = y - dy
        if 0 <= sy < height:
            for x in range(width):
                sx = x - dx
                if 0 <= sx < width:
                    out[y * width + x] = cover[sy * width + sx]
    return out


def Smooth(t):
    t = min(1.0, max(0.0, t))
    return t * t * (3 - 2 * t)


def Mix(a, b, t):
    return tuple(a[i] + (b[i] - a[i]) * t for i in range(3))


def Gradient(stops, t):
    """Colour at t (0 to 1) along evenly spaced colour stops."""
    t = min(1.0, max(0.0, t)) * (len(stops) - 1)
    k = min(int(t), len(stops) - 2)
    return Mix(stops[k], stops[k + 1], t - k)


class Image:
    def __init__(self, width, height):
        self.width, self.height = width, height
        self.pixels = [(0.0, 0.0, 0.0)] * (width * height)

    def Fill(self, colourAt):
        """colourAt(x, y) at each pixel centre."""
        w = self.width
        for y in range(self.height):
            for x in range(w):
                self.pixels[y * w + x] = colourAt(x + 0.5, y + 0.5)

    def Paint(self, cover, colourAt, opacity=1.0):
        """Lays a colour over the covered pixels, blending at partial cover."""
        w = self.width
        for i, c in enumerate(cover):
            if c > 0:
                y, x = divmod(i, w)
                self.pixels[i] = Mix(self.pixels[i], colourAt(x + 0.5, y + 0.5), c * opacity)

    def AddLight(self, lightAt, box=None):
        """Adds light (glows, haze); lightAt returns None where it adds nothing."""
        x0, y0, x1, y1 = box or (0, 0, self.width, self.height)
        w = self.width
        for y in range(max(0, y0), min(self.height, y1)):
            for x in range(max(0, x0), min(w, x1)):
                light = lightAt(x + 0.5, y + 0.5)
                if light:
                    p = self.pixels[y * w + x]
                    self.pixels[y * w + x] = (p[0] + light[0], p[1] + light[1], p[2] + light[2])

    def Bytes(self):
        """Pixels as clamped 8-bit triples."""
        return [tuple(min(255, max(0, int(round(c)))) for c in p) for p in self.pixels]
