#!/usr/bin/env python3
"""Makes the Launcher's artwork: the backdrop bitmap and its palette, the
welcome sound, the two link cursors and the program icon, written beside
this script as the files that the resource script links in.

    python3 resources/artwork/make_artwork.py [--preview DIR]

The output is the same, byte for byte, on every run. --preview also writes
PNG pictures of the bitmap (as drawn through the palette), the cursors and
the icons into DIR, for looking at the artwork without a viewer for the
resource formats."""

import argparse
import os
import sys

sys.dont_write_bytecode = True  # keep the artwork folder to its sources and outputs
HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

import cursors  # noqa: E402
import formats  # noqa: E402
import icon  # noqa: E402
import palette  # noqa: E402
import scene  # noqa: E402
import sound  # noqa: E402


def Backdrop(colours):
    rgb = scene.Paint().Bytes()
    return palette.Quantizer(colours).Map(scene.WIDTH, scene.HEIGHT, rgb)


def IconFile(colours):
    quantizer = palette.Quantizer(colours)
    images = []
    for size in icon.SIZES:
        images.append((size, 32, formats.IconImage32(size, icon.Rgba(size))))
    for size in icon.SIZES:
        indices, clear = icon.Indexed(size, quantizer)
        indices = bytes(0 if c else i for i, c in zip(indices, clear))
        images.append((size, 8, formats.IconImage8(size, indices, colours, clear)))
    return formats.Icon(images)


def Outputs():
    """File name -> contents, for every file this script makes."""
    colours = palette.BuildPalette()
    hotX, hotY = cursors.HOT_SPOT
    return {
        "tarvo.bmp": formats.Bmp8(scene.WIDTH, scene.HEIGHT, Backdrop(colours), colours),
        "tarvo.pal": formats.RawPalette(colours),
        "tarvo.wav": formats.PcmWave(sound.Frames(), sound.RATE),
        "webhand.cur": formats.MonochromeCursor(cursors.Hand(), hotX, hotY),
        "webclick.cur": formats.MonochromeCursor(cursors.ClickingHand(), hotX, hotY),
        "icon.ico": IconFile(colours),
    }


def WritePreviews(folder, colours, bitmap):
    os.makedirs(folder, exist_ok=True)

    def Save(name, width, height, rgb):
        with open(os.path.join(folder, name), "wb") as f:
            f.write(formats.Png(width, height, rgb))

    Save("tarvo.png", scene.WIDTH, scene.HEIGHT, [colours[i] for i in bitmap])
    art = {"webhand": cursors.Hand(), "webclick": cursors.ClickingHand()}
    shades = {"#": (0, 0, 0), ".": (255, 255, 255)}
    for name, rows in art.items():
        Save(name + ".png", 32, 32, [shades.get(ch, (0, 160, 160)) for row in rows for ch in row])
    for size in icon.SIZES:
        backing = (0, 160, 160)
        Save("icon%d.png" % size, size, size,
             [tuple(int(c * a / 255 + k * (255 - a) / 255) for c, k in zip((r, g, b), backing))
              for r, g, b, a in icon.Rgba(size)])


def Main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--preview", metavar="DIR", help="also write PNG previews into DIR")
    args = parser.parse_args()
    outputs = Outputs()
    for name, data in outputs.items():
        with open(os.path.join(HERE, name), "wb") as f:
            f.write(data)
        print("wrote %s (%d bytes)" % (name, len(data)))
    if args.preview:
        colours = palette.BuildPalette()
        bitmap = outputs["tarvo.bmp"][-scene.WIDTH * scene.HEIGHT:]
        rows = [bitmap[y * scene.WIDTH:(y + 1) * scene.WIDTH] for y in range(scene.HEIGHT)]
        WritePreviews(args.preview, colours, b"".join(reversed(rows)))


if __name__ == "__main__":
    Main()
