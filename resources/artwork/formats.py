"""File writers for the Launcher's artwork: 8-bit BMP, raw palette, PCM WAVE,
monochrome cursor, icon and (for looking at the results) PNG.

Every writer returns bytes and depends on nothing but its arguments, so the
same artwork always gives the same files."""

import struct
import zlib


def InfoHeader(width, height, bitsPerPixel, imageSize, coloursUsed=0):
    """A 40-byte BITMAPINFOHEADER. Height is given as stored (doubled for
    icon and cursor images, which carry their AND mask below the colours)."""
    return struct.pack("<IiiHHIIiiII", 40, width, height, 1, bitsPerPixel, 0,
                       imageSize, 0, 0, coloursUsed, 0)


def ColourTable(palette):
    """Blue, green, red, 0 quads, one per palette entry."""
    return b"".join(struct.pack("<BBBB", b, g, r, 0) for r, g, b in palette)


def Bmp8(width, height, indices, palette):
    """An uncompressed bottom-up 8-bit BMP. The colour table always has 256
    entries: the Launcher's resource reader finds the pixels behind a full
    table whatever the header says. `indices` are rows top first."""
    assert width % 4 == 0 and len(palette) == 256
    rows = [bytes(indices[y * width:(y + 1) * width]) for y in range(height)]
    pixels = b"".join(reversed(rows))
    info = InfoHeader(width, height, 8, len(pixels), 256)
    table = ColourTable(palette)
    offset = 14 + len(info) + len(table)
    fileHeader = b"BM" + struct.pack("<IHHI", offset + len(pixels), 0, 0, offset)
    return fileHeader + info + table + pixels


def RawPalette(palette):
    """768 bytes: red, green, blue for each of the 256 entries."""
    assert len(palette) == 256
    return bytes(c for entry in palette for c in entry)


def PcmWave(frames, rate):
    """16-bit stereo PCM; `frames` is a list of (left, right) integers."""
    data = b"".join(struct.pack("<hh", left, right) for left, right in frames)
    fmt = struct.pack("<HHIIHH", 1, 2, rate, rate * 4, 4, 16)
    body = (b"WAVE" + b"fmt " + struct.pack("<I", len(fmt)) + fmt
            + b"data" + struct.pack("<I", len(data)) + data)
    return b"RIFF" + struct.pack("<I", len(body)) + body


def MaskRows(size, bitAt):
    """A 1-bit mask, rows bottom-up, each padded to 4 bytes."""
    stride = (size + 31) // 32 * 4
    out = bytearray()
    for y in reversed(range(size)):
        row = bytearray(stride)
        for x in range(size):
            if bitAt(x, y):
                row[x // 8] |= 0x80 >> (x % 8)
        out += row
    return bytes(out)


def MonochromeCursor(art, hotX, hotY):
    """A .cur file with one 32 x 32 two-colour image. `art` is 32 strings
    of 32 characters: '#' black, '.' white, anything else transparent."""
    size = len(art)
    assert size == 32 and all(len(row) == size for row in art)
    xorMask = MaskRows(size, lambda x, y: art[y][x] == ".")
    andMask = MaskRows(size, lambda x, y: art[y][x] not in "#.")
    image = (InfoHeader(size, size * 2, 1, len(xorMask) + len(andMask))
             + struct.pack("<BBBBBBBB", 0, 0, 0, 0, 255, 255, 255, 0)
             + xorMask + andMask)
    directory = struct.pack("<HHH", 0, 2, 1)
    entry = struct.pack("<BBBBHHII", size, size, 2, 0, hotX, hotY, len(image), 6 + 16)
    return directory + entry + image


def IconImage32(size, rgba):
    """One 32-bit icon image with alpha; the AND mask marks the pixels
    that are fully transparent, for systems that ignore alpha."""
    pixels = bytearray()
    for y in reversed(range(size)):
        for x in range(size):
            r, g, b, a = rgba[y * size + x]
            pixels += bytes((b, g, r, a))
    andMask = MaskRows(size, lambda x, y: rgba[y * size + x][3] == 0)
    return InfoHeader(size, size * 2, 32, len(pixels) + len(andMask)) + bytes(pixels) + andMask


def IconImage8(size, indices, palette, transparent):
    """One 8-bit icon image for 256-colour displays; `transparent` tells
    which pixels the AND mask lets through."""
    pixels = bytearray()
    for y in reversed(range(size)):
        pixels += bytes(indices[y * size:(y + 1) * size])
    andMask = MaskRows(size, lambda x, y: transparent[y * size + x])
    return (InfoHeader(size, size * 2, 8, len(pixels) + len(andMask), 256)
            + ColourTable(palette) + bytes(pixels) + andMask)


def Icon(images):
    """An .ico file from (size, bitsPerPixel, image bytes) triples."""
    header = struct.pack("<HHH", 0, 1, len(images))
    offset = 6 + 16 * len(images)
    entries = b""
    for size, bits, image in images:
        colours = 0 if bits >= 8 else 1 << bits
        entries += struct.pack("<BBBBHHII", size % 256, size % 256, colours, 0, 1, bits,
                               len(image), offset)
        offset += len(image)
    return header + entries + b"".join(image for _, _, image in images)


def Png(width, height, rgb):
    """An 8-bit RGB PNG, for previews only."""
    raw = b"".join(b"\0" + bytes(c for p in rgb[y * width:(y + 1) * width] for c in p)
                   for y in range(height))

    def Chunk(kind, data):
        return (struct.pack(">I", len(data)) + kind + data
                + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF))

    header = struct.pack(">IIBBBBB", width, height, 8, 2, 0, 0, 0)
    return (b"\x89PNG\r\n\x1a\n" + Chunk(b"IHDR", header)
            + Chunk(b"IDAT", zlib.compress(raw, 9)) + Chunk(b"IEND", b""))
