#!/usr/bin/env python3
"""Writes picture_resources.rc: the small bitmaps and palette that the
picture tests under Wine load from a resource-only module. Run it again
after changing the contents; the tests compute the same formulas."""
import struct
from pathlib import Path

WIDTH, HEIGHT = 8, 4


def pixel(x, y):
    """Palette index of picture pixel (x, y), row 0 at the top."""
    return (x * 29 + y * 71 + 3) & 0xFF


def color(i):
    """Red, green, blue of palette entry i."""
    return i, 255 - i, (i * 37) & 0xFF


def packed_bitmap(declared_height):
    header = struct.pack("<IiiHHIIiiII", 40, WIDTH, declared_height, 1, 8, 0, WIDTH * HEIGHT, 0, 0, 256, 0)
    table = b"".join(bytes((b, g, r, 0)) for r, g, b in map(color, range(256)))
    rows = b"".join(bytes(pixel(x, y) for x in range(WIDTH)) for y in reversed(range(HEIGHT)))
    return header + table + rows


def raw_block(name, kind, data):
    words = [f"0x{data[i] | data[i + 1] << 8:04x}" for i in range(0, len(data), 2)]
    lines = [", ".join(words[i:i + 12]) for i in range(0, len(words), 12)]
    return f"{name} {kind}\nBEGIN\n    " + ",\n    ".join(lines) + "\nEND\n"


def main():
    palette = b"".join(bytes(color(i)) for i in range(256))
    text = (
        "// tests/win32/picture_resources.rc: made by make_picture_resources.py; do not edit.\n"
        "// TESTPIC: an 8 x 4 bitmap, 8 bits, full colour table, bottom-up.\n"
        "// SHORTPIC: the same bytes with a header that claims 8 rows.\n"
        "// TESTPAL: 256 colours of red, green, blue under the named type \"PALETTE\".\n\n"
        + raw_block("TESTPIC", "2", packed_bitmap(HEIGHT)) + "\n"
        + raw_block("SHORTPIC", "2", packed_bitmap(HEIGHT * 2)) + "\n"
        + raw_block("TESTPAL", "PALETTE", palette)
    )
    Path(__file__).with_name("picture_resources.rc").write_text(text)


if __name__ == "__main__":
    main()
