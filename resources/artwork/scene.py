"""The backdrop picture: a lone trooper on a rock at dusk on an alien world,
a ringed planet rising, a dropship heading out, and the title above.

Layers are painted back to front on a true-colour image; the result is
quantized to the palette by the caller."""

import math
import random

from lettering import TextShapes, TextWidth
from noise import Ridge, ValueNoise
from raster import Coverage, DiscOffsets, Gradient, Image, Mix, Shifted, Smooth
import figures

WIDTH, HEIGHT = 320, 240
SUN = (206.0, 150.0)
SKY = [(4, 4, 16), (18, 12, 46), (50, 26, 88), (108, 40, 108), (180, 66, 94),
       (232, 118, 72), (255, 186, 104)]


def Glow(cx, cy, radius, colour):
    def LightAt(x, y):
        d2 = ((x - cx) ** 2 + (y - cy) ** 2) / (radius * radius)
        if d2 > 9:
            return None
        k = math.exp(-d2)
        return (colour[0] * k, colour[1] * k, colour[2] * k)
    return LightAt


def Box(cx, cy, reach):
    return (int(cx - reach), int(cy - reach), int(cx + reach) + 1, int(cy + reach) + 1)


def PaintSky(image):
    def SkyAt(x, y):
        t = (y / 168.0) ** 1.25
        near = math.exp(-((x - SUN[0]) ** 2) / (2 * 90.0 ** 2))
        return Gradient(SKY, t * (0.82 + 0.18 * near))
    image.Fill(SkyAt)
    image.AddLight(Glow(SUN[0], SUN[1], 70, (90, 40, 16)))
    image.AddLight(Glow(SUN[0], SUN[1], 26, (120, 70, 30)), Box(SUN[0], SUN[1], 80))


def PaintStars(image):
    rng = random.Random(7)
    for _ in range(150):
        x, y = rng.random() * WIDTH, rng.random() * 120
        bright = rng.random() ** 2 * (1 - y / 120.0) * 200
        i = int(y) * WIDTH + int(x)
        p = image.pixels[i]
        image.pixels[i] = (p[0] + bright, p[1] + bright, p[2] + bright * 1.1)


def Ellipse(cx, cy, rx, ry, tilt, start=0.0, end=2 * math.pi, steps=96):
    c, s = math.cos(tilt), math.sin(tilt)
    points = []
    for i in range(steps + 1):
        a = start + (end - start) * i / steps
        ex, ey = rx * math.cos(a), ry * math.sin(a)
        points.append((cx + ex * c - ey * s, cy + ex * s + ey * c))
    return points


PLANET = (66.0, 100.0, 27.0)
RING_TILT = -0.32


def RingShapes(front):
    cx, cy, _ = PLANET
    if front:
        outer = Ellipse(cx, cy, 58, 15, RING_TILT, 0, math.pi)
        inner = Ellipse(cx, cy, 40, 10.4, RING_TILT, 0, math.pi)
        return [[outer + list(reversed(inner))]]
    return [[Ellipse(cx, cy, 58, 15, RING_TILT), Ellipse(cx, cy, 40, 10.4, RING_TILT)]]


def RingColourAt(x, y):
    cx, cy, _ = PLANET
    c, s = math.cos(-RING_TILT), math.sin(-RING_TILT)
    ex, ey = (x - cx) * c - (y - cy) * s, (x - cx) * s + (y - cy) * c
    r = math.sqrt((ex / 58) ** 2 + (ey / 15) ** 2)
    band = 0.62 + 0.38 * math.sin(r * 31) * math.sin(r * 11 + 1.0)
    lit = 0.55 + 0.45 * Smooth((ex + 58) / 116)
    return Mix((30, 60, 76), (200, 226, 214), band * lit)


def PlanetColourAt(x, y):
    cx, cy, r = PLANET
    nx, ny = (x - cx) / r, (y - cy) / r
    nz = math.sqrt(max(0.0, 1 - nx * nx - ny * ny))
    light = max(0.0, nx * 0.72 + ny * 0.38 + nz * 0.58)
    band = 0.78 + 0.22 * math.sin((ny * 0.95 - nx * 0.3) * 17 + math.sin(nx * 5) * 0.8)
    base = Gradient([(6, 16, 26), (30, 70, 90), (90, 146, 152), (196, 230, 218)], light * band)
    rim = (1 - nz) ** 3 * 0.8
    return Mix(base, (120, 180, 200), rim * min(1.0, light + 0.2))


def PaintPlanet(image):
    cx, cy, r = PLANET
    image.Paint(Coverage(WIDTH, HEIGHT, RingShapes(False)), RingColourAt, 0.85)
    disc = [[Ellipse(cx, cy, r, r, 0)]]
    image.Paint(Coverage(WIDTH, HEIGHT, disc), PlanetColourAt)
    image.Paint(Coverage(WIDTH, HEIGHT, RingShapes(True)), RingColourAt, 0.85)


def PaintSun(image):
    cx, cy = SUN
    disc = Coverage(WIDTH, HEIGHT, [[Ellipse(cx, cy, 12, 12, 0)]])
    image.Paint(disc, lambda x, y: Mix((255, 255, 236), (255, 214, 140),
                                       Smooth(math.hypot(x - cx, y - cy) / 12)))


def RidgeShape(heights, bottom=HEIGHT + 2):
    top = [(float(x), h) for x, h in enumerate(heights)]
    return [[top + [(float(len(heights) - 1), bottom), (0.0, bottom)]]]


def PaintRange(image, heights, far, near, sunlit):
    """One mountain range: colour from `far` at the peaks to `near` below,
    with the side facing the sun lit and a sunlit rim along the ridge."""
    cover = Coverage(WIDTH, HEIGHT, RidgeShape(heights))
    gullies = ValueNoise(int(far[0]), 3, WIDTH, HEIGHT)

    def RangeAt(x, y):
        i = min(int(x), len(heights) - 2)
        depth = y - heights[i]
        slope = heights[i + 1] - heights[max(0, i - 1)]
        toward = 1 if x > SUN[0] else -1
        facing = Smooth(0.5 - slope * toward * 0.35)
        near_sun = math.exp(-((x - SUN[0]) / 70.0) ** 2)
        colour = Mix(far, near, Smooth(depth / 30.0))
        colour = Mix(colour, sunlit, facing * (0.25 + 0.45 * near_sun) * math.exp(-depth / 14.0))
        rim = math.exp(-depth / 1.6) * (0.35 + 0.65 * near_sun)
        grain = 0.92 + 0.16 * gullies.At(x * 1.5, y * 0.3) * Smooth(depth / 6.0)
        return Mix(tuple(c * grain for c in colour), sunlit, rim)
    image.Paint(cover, RangeAt)


def PaintMist(image, top, bottom, colour):
    def MistAt(x, y):
        k = math.sin(math.pi * (y - top) / (bottom - top))
        k *= 0.55 + 0.45 * math.exp(-((x - SUN[0]) / 120.0) ** 2)
        return (colour[0] * k, colour[1] * k, colour[2] * k)
    image.AddLight(MistAt, (0, int(top), WIDTH, int(bottom) + 1))


def Mountains(seed, base, roughness, peaks):
    """A skyline with a few named peaks (x, height, half-width) standing out
    of a rough ridge."""
    rough = Ridge(seed, WIDTH, base, roughness)
    heights = []
    for x in range(WIDTH + 1):
        lift = max([0.0] + [h * (1 - abs(x - px) / half) for px, h, half in peaks if abs(x - px) < half])
        heights.append(rough[x] - lift)
    return heights


def ForegroundHeights():
    rough = Ridge(31, WIDTH, 0, 10, persistence=0.6)
    heights = []
    for x in range(WIDTH + 1):
        cliff = 186 + 40 * Smooth(x / 120.0)
        outcrop = 212 - 28 * math.exp(-((x - 270) / 30.0) ** 4)
        heights.append(min(cliff, outcrop, 226.0) + rough[x])
    return heights


def PaintForeground(image, heights):
    cover = Coverage(WIDTH, HEIGHT, RidgeShape(heights))
    strata = ValueNoise(5, 4, WIDTH, HEIGHT)
    fine = ValueNoise(6, 2, WIDTH, HEIGHT)

    def RockAt(x, y):
        i = min(int(x), len(heights) - 2)
        depth = y - heights[i]
        slope = heights[i + 1] - heights[max(0, i - 1)]
        toward = 1 if x > SUN[0] else -1
        facing = Smooth(0.45 - slope * toward * 0.3)
        layer = strata.At(x * 0.35, y * 1.6) * 0.55 + fine.At(x, y) * 0.45
        base = Gradient([(6, 4, 8), (22, 13, 20), (48, 26, 30)], layer * (1 - Smooth(depth / 40.0) * 0.6))
        warm = math.exp(-depth / 4.0) * (0.15 + 0.85 * facing)
        rim = math.exp(-depth / 1.2)
        colour = Mix(base, (200, 110, 56), warm * 0.7)
        return Mix(colour, (255, 196, 120), rim * 0.9)
    image.Paint(cover, RockAt)


def PaintTitle(image):
    unit = 4.0
    left = (WIDTH - TextWidth("TARVO", unit)) / 2
    top = 12.0
    shapes = TextShapes("TARVO", left, top, unit)
    height = 10 * unit
    shadow = Coverage(WIDTH, HEIGHT, shapes, [(dx + 3, dy + 3) for dx, dy in DiscOffsets(2.0)])
    image.Paint(shadow, lambda x, y: (0, 0, 0), 0.6)
    outline = Coverage(WIDTH, HEIGHT, shapes, DiscOffsets(1.8))
    image.Paint(outline, lambda x, y: (30, 10, 6))
    face = Coverage(WIDTH, HEIGHT, shapes)

    def GoldAt(x, y):
        t = (y - top) / height
        if t < 0.5:
            return Gradient([(255, 250, 218), (255, 216, 104), (216, 146, 40), (150, 80, 18)], t / 0.5)
        return Gradient([(96, 44, 10), (196, 118, 28), (246, 186, 70), (255, 232, 150)], (t - 0.5) / 0.5)
    image.Paint(face, GoldAt)
    upperLeft = [f * (1 - s) for f, s in zip(face, Shifted(face, WIDTH, HEIGHT, 1, 1))]
    image.Paint(upperLeft, lambda x, y: (255, 252, 232), 0.75)
    lowerRight = [f * (1 - s) for f, s in zip(face, Shifted(face, WIDTH, HEIGHT, -1, -1))]
    image.Paint(lowerRight, lambda x, y: (70, 30, 8), 0.6)
    Sparkle(image, left + 43.2 * unit, top + 0.6 * unit)


def Sparkle(image, cx, cy):
    def LightAt(x, y):
        dx, dy = abs(x - cx), abs(y - cy)
        k = math.exp(-dx * dx / 1.2) * math.exp(-dy / 4.0) + math.exp(-dy * dy / 1.2) * math.exp(-dx / 6.0)
        k += 1.5 * math.exp(-(dx * dx + dy * dy) / 4.0)
        return (255 * k, 245 * k, 220 * k)
    image.AddLight(LightAt, Box(cx, cy, 22))


def Paint():
    image = Image(WIDTH, HEIGHT)
    PaintSky(image)
    PaintStars(image)
    PaintPlanet(image)
    PaintSun(image)
    PaintRange(image, Mountains(11, 160, 44, [(24, 30, 60), (92, 22, 44), (150, 34, 50), (250, 26, 46), (300, 40, 60)]), (118, 70, 122), (150, 92, 128), (236, 150, 120))
    PaintMist(image, 150, 185, (70, 34, 40))
    PaintRange(image, Mountains(23, 184, 34, [(60, 18, 50), (130, 12, 40), (228, 16, 40)]), (58, 32, 72), (40, 22, 50), (226, 128, 84))
    PaintMist(image, 172, 205, (50, 22, 26))
    heights = ForegroundHeights()
    PaintForeground(image, heights)
    figures.PaintTrooper(image, 268.0, min(heights[260:276]) + 1)
    figures.PaintDropship(image)
    PaintTitle(image)
    return image
