"""The picture's 256-colour palette and the quantizer that maps a true-colour
rendering onto it.

Entries 0-9 and 246-255 are the twenty static colours that a 256-colour
display keeps for itself; the picture's own colours are ramps in 10-245, one
ramp per material of the scene, so that shading along a ramp stays smooth."""

STATIC_LOW = [
    (0, 0, 0), (128, 0, 0), (0, 128, 0), (128, 128, 0), (0, 0, 128),
    (128, 0, 128), (0, 128, 128), (192, 192, 192), (192, 220, 192), (166, 202, 240),
]
STATIC_HIGH = [
    (255, 251, 240), (160, 160, 164), (128, 128, 128), (255, 0, 0), (0, 255, 0),
    (255, 255, 0), (0, 0, 255), (255, 0, 255), (0, 255, 255), (255, 255, 255),
]
FIRST_FREE = 10
LAST_FREE = 245

# (entries, colour stops): each ramp runs evenly through its stops.
RAMPS = [
    # dusk sky, from the night overhead down to the glow at the horizon
    (40, [(3, 3, 14), (16, 12, 44), (48, 26, 86), (104, 40, 108), (172, 62, 96),
          (226, 108, 70), (250, 164, 88), (255, 214, 150)]),
    # the sun and its corona
    (12, [(255, 196, 120), (255, 232, 180), (255, 255, 240)]),
    # distant ranges in violet haze
    (24, [(22, 14, 38), (64, 36, 82), (124, 70, 118), (196, 116, 130)]),
    # rock and ground, lit by the low sun
    (40, [(5, 3, 6), (24, 14, 20), (52, 28, 30), (98, 50, 38), (160, 86, 48),
          (214, 134, 68), (248, 196, 122)]),
    # the ringed planet
    (24, [(6, 16, 26), (26, 62, 82), (74, 128, 140), (150, 196, 190), (224, 244, 232)]),
    # armour and hull metal
    (28, [(8, 10, 18), (40, 46, 66), (92, 102, 126), (158, 168, 188), (236, 242, 255)]),
    # the gold of the title
    (32, [(28, 12, 6), (92, 44, 10), (168, 100, 22), (228, 166, 50), (255, 218, 110),
          (255, 250, 214)]),
    # engine and visor glow
    (16, [(0, 30, 52), (0, 110, 170), (40, 200, 250), (200, 250, 255)]),
    # warning lights and hot metal
    (12, [(56, 4, 10), (170, 20, 22), (250, 90, 60), (255, 170, 130)]),
    # neutral greys
    (8, [(36, 36, 40), (210, 210, 216)]),
]


def Ramp(count, stops):
    """`count` colours spread evenly from the first stop to the last."""
    colours = []
    for i in range(count):
        t = i * (len(stops) - 1) / (count - 1)
        k = min(int(t), len(stops) - 2)
        f = t - k
        a, b = stops[k], stops[k + 1]
        colours.append(tuple(int(round(a[c] + (b[c] - a[c]) * f)) for c in range(3)))
    return colours


def BuildPalette():
    free = [colour for count, stops in RAMPS for colour in Ramp(count, stops)]
    assert len(free) == LAST_FREE - FIRST_FREE + 1
    return STATIC_LOW + free + STATIC_HIGH


# 4 x 4 ordered-dither thresholds, centred on 0.
BAYER = [[0, 8, 2, 10], [12, 4, 14, 6], [3, 11, 1, 9], [15, 7, 13, 5]]


class Quantizer:
    """Maps colours to the nearest of the entries 0-245, so that the picture
    never uses the static colours that a palette display may change."""

    def __init__(self, palette, last=LAST_FREE):
        self.entries = list(enumerate(palette[:last + 1]))
        self.cache = {}

    def Nearest(self, r, g, b):
        key = (r, g, b)
        found = self.cache.get(key)
        if found is None:
            best = None
            for index, (pr, pg, pb) in self.entries:
                dr, dg, db = r - pr, g - pg, b - pb
                # weighted for the eye: green counts most, blue least
                d = 3 * dr * dr + 4 * dg * dg + 2 * db * db
                if best is None or d < best:
                    best, found = d, index
            self.cache[key] = found
        return found

    def Map(self, width, height, rgb, amplitude=10.0):
        """Ordered dithering hides the steps between neighbouring ramp
        entries; the cache key is coarsened to keep the search short."""
        out = bytearray(width * height)
        for y in range(height):
            row = BAYER[y % 4]
            for x in range(width):
                r, g, b = rgb[y * width + x]
                d = (row[x % 4] / 16.0 - 0.5 + 1 / 32.0) * amplitude
                q = [min(255, max(0, int(c + d))) >> 2 << 2 for c in (r, g, b)]
                out[y * width + x] = self.Nearest(*q)
        return bytes(out)
