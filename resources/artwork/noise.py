"""Seeded noise for ridgelines and rock texture. Only random.Random.random()
is used, whose sequence for an integer seed does not change between Python
versions, so the artwork comes out the same everywhere."""

import math
import random


def Ridge(seed, width, base, roughness, levels=9, persistence=0.55):
    """A mountain skyline by midpoint displacement: the skyline's y (in
    pixels, around `base`) at every integer x from 0 to width."""
    rng = random.Random(seed)
    count = (1 << levels) + 1
    h = [0.0] * count
    h[0] = (rng.random() - 0.5) * roughness
    h[-1] = (rng.random() - 0.5) * roughness
    step, amplitude = count - 1, roughness
    while step > 1:
        half = step // 2
        for i in range(half, count - 1, step):
            h[i] = (h[i - half] + h[i + half]) / 2 + (rng.random() - 0.5) * amplitude
        step, amplitude = half, amplitude * persistence
    heights = []
    for x in range(width + 1):
        t = x * (count - 1) / width
        i = min(int(t), count - 2)
        heights.append(base + h[i] + (h[i + 1] - h[i]) * (t - i))
    return heights


class ValueNoise:
    """Smooth 2D noise in 0..1 on a grid of random values; it repeats
    beyond the area it was made for."""

    def __init__(self, seed, cell, width, height):
        rng = random.Random(seed)
        self.cell = cell
        self.columns = int(width / cell) + 2
        self.rows = int(height / cell) + 2
        self.values = [rng.random() for _ in range(self.columns * self.rows)]

    def Value(self, ix, iy):
        return self.values[(iy % self.rows) * self.columns + ix % self.columns]

    def At(self, x, y):
        gx, gy = x / self.cell, y / self.cell
        ix, iy = int(math.floor(gx)), int(math.floor(gy))
        fx, fy = gx - ix, gy - iy
        fx, fy = fx * fx * (3 - 2 * fx), fy * fy * (3 - 2 * fy)
        a = self.Value(ix, iy) + (self.Value(ix + 1, iy) - self.Value(ix, iy)) * fx
        b = self.Value(ix, iy + 1) + (self.Value(ix + 1, iy + 1) - self.Value(ix, iy + 1)) * fx
        return a + (b - a) * fy
