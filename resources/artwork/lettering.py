"""The title lettering: heavy, chamfered capitals drawn as polygons on a
grid ten units tall, so the title stays crisp at any size."""


def Chamfered(x0, y0, x1, y1, c):
    return [(x0 + c, y0), (x1 - c, y0), (x1, y0 + c), (x1, y1 - c),
            (x1 - c, y1), (x0 + c, y1), (x0, y1 - c), (x0, y0 + c)]


def Quad(*points):
    return [list(points)]


# Each glyph: (advance, shapes); each shape a list of contours.
GLYPHS = {
    "T": (8.4, [
        [[(0.7, 0), (7.7, 0), (8.4, 0.7), (8.4, 2.8), (0, 2.8), (0, 0.7)]],
        Quad((2.9, 2.0), (5.5, 2.0), (5.5, 10), (2.9, 10)),
    ]),
    "A": (10.2, [
        Quad((3.4, 0), (5.9, 0), (1.6, 10), (-0.9, 10)),
        Quad((4.3, 0), (6.8, 0), (10.2, 10), (7.7, 10)),
        Quad((1.8, 5.7), (8.3, 5.7), (8.9, 7.7), (1.1, 7.7)),
    ]),
    "R": (8.9, [
        [Chamfered(0, 0, 8.6, 6.2, 1.8), Chamfered(2.6, 2.0, 6.0, 4.2, 0.5)],
        Quad((0, 0), (2.6, 0), (2.6, 10), (0, 10)),
        Quad((3.9, 5.6), (6.6, 5.6), (8.9, 10), (6.2, 10)),
    ]),
    "V": (9.6, [
        Quad((-0.2, 0), (2.5, 0), (5.9, 10), (3.5, 10)),
        Quad((9.6, 0), (6.9, 0), (3.5, 10), (5.9, 10)),
    ]),
    "O": (9.2, [
        [Chamfered(0, 0, 9.2, 10, 2.4), Chamfered(2.6, 2.4, 6.6, 7.6, 0.9)],
    ]),
}

SPACING = 1.0
SLANT = 0.16


def TextShapes(text, left, top, unit):
    """Shapes of the text set from (left, top) with `unit` pixels per grid
    unit, slanted forward like a fast-moving title."""
    shapes = []
    pen = 0.0
    for ch in text:
        advance, glyph = GLYPHS[ch]
        for shape in glyph:
            shapes.append([[(left + (pen + x + (10 - y) * SLANT) * unit, top + y * unit)
                            for x, y in contour] for contour in shape])
        pen += advance + SPACING
    return shapes


def TextWidth(text, unit):
    return (sum(GLYPHS[ch][0] for ch in text) + SPACING * (len(text) - 1) + 10 * SLANT) * unit
