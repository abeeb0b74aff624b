#!/usr/bin/env python3
"""bench/exe_size.py: exe_size.py PROGRAM.EXE

Prints the size of a Windows program, the bytes of its artwork resources
(bitmaps, palettes, sounds, cursors and icons) and the size without them,
which is what the program's own code and data take, with its largest
sections.
"""
import struct
import sys

ARTWORK_TYPES = {1: "cursor", 2: "bitmap", 3: "icon", 12: "cursor group", 14: "icon group",
                 "PALETTE": "palette", "WAVE": "sound"}


def sections(image):
    pe = struct.unpack_from("<I", image, 0x3C)[0]
    count = struct.unpack_from("<H", image, pe + 6)[0]
    optional_size = struct.unpack_from("<H", image, pe + 20)[0]
    table = pe + 24 + optional_size
    # Long names ("/4") point into the string table after the symbol table.
    symbols, symbol_count = struct.unpack_from("<II", image, pe + 12)
    strings = symbols + 18 * symbol_count
    result = []
    for i in range(count):
        entry = table + 40 * i
        name = image[entry:entry + 8].rstrip(b"\0").decode("ascii", "replace")
        if name.startswith("/") and symbols:
            at = strings + int(name[1:])
            name = image[at:image.index(b"\0", at)].decode("ascii", "replace")
        virtual_size, virtual_address, raw_size, raw_offset = struct.unpack_from("<IIII", image, entry + 8)
        result.append((name, virtual_size, virtual_address, raw_size, raw_offset))
    return result


def resource_type_bytes(image, rsrc):
    """Bytes of resource data by type (a number or a name)."""
    _, _, base_rva, _, base_offset = rsrc

    def directory(offset):
        named, numbered = struct.unpack_from("<HH", image, base_offset + offset + 12)
        for i in range(named + numbered):
            name, target = struct.unpack_from("<II", image, base_offset + offset + 16 + 8 * i)
            if name & 0x80000000:
                at = base_offset + (name & 0x7FFFFFFF)
                length = struct.unpack_from("<H", image, at)[0]
                name = image[at + 2:at + 2 + 2 * length].decode("utf-16-le")
            yield name, target

    def data_bytes(target):
        if target & 0x80000000:
            return sum(data_bytes(t) for _, t in directory(target & 0x7FFFFFFF))
        return struct.unpack_from("<I", image, base_offset + target + 4)[0]

    return {kind: data_bytes(target) for kind, target in directory(0)}


def main():
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    image = open(sys.argv[1], "rb").read()
    table = sections(image)
    rsrc = next((s for s in table if s[0] == ".rsrc"), None)
    by_type = resource_type_bytes(image, rsrc) if rsrc else {}
    artwork = sum(size for kind, size in by_type.items() if kind in ARTWORK_TYPES)
    print(f"{sys.argv[1]}: {len(image)} bytes, artwork resources {artwork} bytes,"
          f" without them {len(image) - artwork} bytes")
    print("  sections: " + ", ".join(f"{name} {raw_size}" for name, _, _, raw_size, _ in table))


if __name__ == "__main__":
    main()
