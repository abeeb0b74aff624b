"""The program icon: the title's gold T on a dusk-coloured tile, at the
sizes the system asks for, each in 32-bit colour with alpha and in 8-bit
colour with the picture's palette for 256-colour displays."""

from lettering import Chamfered
from raster import Coverage, DiscOffsets, Gradient, Image

SIZES = [16, 32, 48]

T_SHAPE = [[(0.0, 0.0), (1.0, 0.0), (1.0, 0.3), (0.66, 0.3), (0.66, 1.0),
            (0.34, 1.0), (0.34, 0.3), (0.0, 0.3)]]


def Render(size):
    """Pixels as (r, g, b) and the coverage of the tile (the alpha)."""
    image = Image(size, size)
    tile = Coverage(size, size, [[Chamfered(0.5, 0.5, size - 0.5, size - 0.5, size * 0.18)]])
    image.Paint(tile, lambda x, y: (24, 10, 20))
    inner = Coverage(size, size, [[Chamfered(1.5, 1.5, size - 1.5, size - 1.5, size * 0.15)]])
    image.Paint(inner, lambda x, y: Gradient([(20, 14, 50), (92, 36, 100), (226, 110, 70)], y / size))
    margin, top = size * 0.2, size * 0.2
    span = size - 2 * margin
    letter = [[[(margin + x * span, top + y * span * 0.95) for x, y in contour] for contour in T_SHAPE]]
    outline = Coverage(size, size, letter, DiscOffsets(max(1.0, size / 24)))
    image.Paint(outline, lambda x, y: (30, 10, 6))
    face = Coverage(size, size, letter)
    image.Paint(face, lambda x, y: Gradient([(255, 246, 200), (250, 196, 80), (190, 110, 24)],
                                            (y - top) / span))
    return image.Bytes(), tile


def Rgba(size):
    rgb, alpha = Render(size)
    return [(r, g, b, int(round(a * 255))) for (r, g, b), a in zip(rgb, alpha)]


def Indexed(size, quantizer):
    """Palette indices and which pixels are see-through."""
    rgb, alpha = Render(size)
    indices = quantizer.Map(size, size, rgb, amplitude=0.0)
    return indices, [a < 0.5 for a in alpha]
