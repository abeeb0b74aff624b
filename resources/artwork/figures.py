"""The two figures of the backdrop: the trooper standing against the sunset
and the dropship leaving. Both are drawn as silhouettes that the low sun
rims with light from the left."""

import math

from raster import Coverage, Gradient, Mix, Shifted

TROOPER_CAPE = [[(-9, -58), (6, -58), (4, -40), (-2, -18), (-10, -7), (-22, -12),
                 (-34, -17), (-27, -29), (-19, -44)]]
TROOPER_BODY = [
    # helmet, neck and chest plate
    [(-4, -73), (3, -73), (5.5, -71), (6.5, -67), (6, -63), (3.5, -60.5), (-4, -60.5),
     (-6, -63), (-6.5, -68), (-5.5, -71)],
    [(-3, -61.5), (3, -61.5), (3, -57), (-3, -57)],
    [(-10, -59), (10, -59), (9, -50), (6, -41), (5, -36), (-5, -36), (-6, -41), (-9, -50)],
    # shoulder guards
    [(-16, -57), (-12, -61), (-6, -60), (-5, -55), (-8, -51), (-15, -51)],
    [(5, -55), (6, -60), (12, -61), (16, -57), (15, -51), (8, -51)],
    # belt, then the legs planted apart
    [(-7, -38), (7, -38), (8, -32), (-8, -32)],
    [(-8, -33), (-1, -33), (-5, -18), (-11.5, -19)],
    [(-11.5, -19.5), (-5, -18.5), (-9, -3), (-14, -3)],
    [(-16, -4.5), (-8.5, -4.5), (-6.5, 0), (-18.5, 0)],
    [(1, -33), (8, -33), (9.5, -18), (4, -18)],
    [(4, -18.5), (9.5, -18.5), (10.5, -3), (5.5, -3)],
    [(4.5, -4.5), (11.5, -4.5), (15.5, 0), (3.5, 0)],
    # arms: the near hand on the grip, the far one on the barrel
    [(-15, -53), (-10.5, -52), (-10, -44), (-14, -44.5)],
    [(-14.5, -46), (-10, -45), (-3, -39), (-6, -36)],
    [(10, -53), (14.5, -53), (15, -45), (10.5, -44)],
    [(10.5, -46), (15, -45.5), (18.5, -50.5), (15, -52.5)],
    # rifle, held across the body with the muzzle up
    [(-10, -33), (-7, -36.5), (27, -58), (28, -55)],
    [(2, -42), (7, -45.5), (9, -41), (5, -38)],
]
VISOR = [[(1, -67.2), (6.6, -67.2), (6.6, -65), (1, -65)]]

SHIP_HULL = [
    [(-30, 4), (-18, -2), (0, -6), (18, -7), (26, -4), (29, 2), (20, 6.5), (0, 7.5), (-20, 7)],
    [(10, -6), (19, -15), (25, -15), (24, -5)],
    [(-4, 4), (14, 4), (31, 14), (21, 15)],
    [(23, -4.5), (31, -3), (31, 4), (23, 5.5)],
]
SHIP_WINDOW = [[(-21, 0), (-13, -3.5), (-8, -3.5), (-10, 0.5)]]
SHIP_AT = (262.0, 72.0)
SHIP_SCALE = 0.85
SHIP_ANGLE = -0.1


def Place(contours, x, y, scale=1.0, angle=0.0):
    c, s = math.cos(angle), math.sin(angle)
    return [[(x + (px * c - py * s) * scale, y + (px * s + py * c) * scale) for px, py in contour]
            for contour in contours]


def Rims(image, cover, strength):
    """Edges that face the sun (to the left) and the sky (above)."""
    w, h = image.width, image.height
    left = Shifted(cover, w, h, 1, 0)
    left2 = Shifted(cover, w, h, 2, 0)
    above = Shifted(cover, w, h, 0, 1)
    rim = [c * (1 - l) for c, l in zip(cover, left)]
    soft = [c * l * (1 - l2) for c, l, l2 in zip(cover, left, left2)]
    top = [c * (1 - a) for c, a in zip(cover, above)]
    image.Paint(top, lambda x, y: (150, 96, 118), 0.45 * strength)
    image.Paint(soft, lambda x, y: (230, 120, 70), 0.45 * strength)
    image.Paint(rim, lambda x, y: (255, 190, 110), 0.95 * strength)


def PaintTrooper(image, x, feet):
    w, h = image.width, image.height
    cape = Coverage(w, h, [Place(TROOPER_CAPE, x, feet)])
    body = Coverage(w, h, [[c] for c in Place(TROOPER_BODY, x, feet)])
    image.Paint(cape, lambda px, py: Gradient([(70, 12, 22), (40, 6, 14)], (py - feet + 60) / 50))
    image.Paint(body, lambda px, py: Gradient([(34, 36, 52), (16, 14, 22)], (py - feet + 72) / 72))
    Rims(image, [max(a, b) for a, b in zip(cape, body)], 1.0)
    visor = Coverage(w, h, [Place(VISOR, x, feet)])
    image.Paint(visor, lambda px, py: (150, 240, 255))
    vx, vy = x + 4, feet - 66

    def VisorGlow(px, py):
        k = math.exp(-((px - vx) ** 2 + (py - vy) ** 2) / 6.0) * 0.8
        return (20 * k, 120 * k, 160 * k)
    image.AddLight(VisorGlow, (int(vx) - 8, int(vy) - 8, int(vx) + 9, int(vy) + 9))


def PaintDropship(image):
    w, h = image.width, image.height
    sx, sy = SHIP_AT
    Trail(image, sx, sy)
    hull = Coverage(w, h, [[c] for c in Place(SHIP_HULL, sx, sy, SHIP_SCALE, SHIP_ANGLE)])
    image.Paint(hull, lambda px, py: Gradient([(38, 44, 64), (88, 94, 118), (176, 124, 104)],
                                              (py - sy + 12) / 26))
    Rims(image, hull, 0.7)
    below = Shifted(hull, w, h, 0, -1)
    underside = [c * (1 - b) for c, b in zip(hull, below)]
    image.Paint(underside, lambda px, py: (255, 170, 100), 0.7)
    window = Coverage(w, h, [Place(SHIP_WINDOW, sx, sy, SHIP_SCALE, SHIP_ANGLE)])
    image.Paint(window, lambda px, py: (110, 200, 230))
    Engine(image, sx, sy)


def Engine(image, sx, sy):
    c, s = math.cos(SHIP_ANGLE), math.sin(SHIP_ANGLE)
    ex, ey = sx + 32 * SHIP_SCALE * c, sy + 32 * SHIP_SCALE * s + 0.5

    def Flame(px, py):
        d2 = (px - ex) ** 2 + (py - ey) ** 2
        k = math.exp(-d2 / 10.0) * 1.6 + math.exp(-d2 / 60.0) * 0.35
        return (90 * k, 200 * k, 255 * k)
    image.AddLight(Flame, (int(ex) - 20, int(ey) - 20, int(ex) + 21, int(ey) + 21))


def Trail(image, sx, sy):
    """Exhaust left in the thin air, fading behind the ship."""
    c, s = math.cos(SHIP_ANGLE), math.sin(SHIP_ANGLE)
    ex, ey = sx + 32 * SHIP_SCALE * c, sy + 32 * SHIP_SCALE * s

    def TrailAt(px, py):
        along = (px - ex) * c + (py - ey) * s
        if along < 0:
            return None
        across = -(px - ex) * s + (py - ey) * c
        spread = 1.0 + along * 0.04
        k = math.exp(-(across / spread) ** 2) * math.exp(-along / 45.0) * 0.7 / spread
        return (110 * k, 150 * k, 190 * k)
    image.AddLight(TrailAt, (int(ex), int(ey) - 30, image.width, int(ey) + 20))
