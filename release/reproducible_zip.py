#!/usr/bin/env python3
"""Rewrites a ZIP archive so that it holds nothing of the machine, the
folder or the moment it was made in: the entries in name order, each with
the given time, the attributes of a plain file and no extra fields
(the archiver CPack uses records access and change times, owner ids and
the build's permissions there). The same files therefore give the same
archive byte for byte.

Usage: reproducible_zip.py ARCHIVE "YYYY-MM-DD HH:MM:SS"
"""
import io
import sys
import zipfile


def entry_time(text):
    date, time = text.split(" ")
    fields = tuple(int(part) for part in date.split("-")) + tuple(int(part) for part in time.split(":"))
    if len(fields) != 6 or fields[0] < 1980 or fields[5] % 2:
        # A ZIP time holds years from 1980 on and seconds in steps of two.
        raise ValueError(f"not a ZIP entry time: {text!r}")
    return fields


def rewrite(path, when):
    with zipfile.ZipFile(path) as source:
        files = [(info.filename, source.read(info)) for info in source.infolist() if not info.is_dir()]
    names = [name for name, _ in files]
    if len(set(names)) != len(names):
        raise ValueError(f"{path} holds a name twice")

    out = io.BytesIO()
    with zipfile.ZipFile(out, "w") as target:
        for name, data in sorted(files):
            info = zipfile.ZipInfo(name, date_time=when)
            info.create_system = 0  # MS-DOS: the attributes below are the DOS ones
            info.external_attr = 0x20  # FILE_ATTRIBUTE_ARCHIVE, as Windows' own archives give a file
            info.compress_type = zipfile.ZIP_DEFLATED
            target.writestr(info, data, compresslevel=9)
    with open(path, "wb") as archive:
        archive.write(out.getvalue())


def main():
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    rewrite(sys.argv[1], entry_time(sys.argv[2]))


if __name__ == "__main__":
    main()
