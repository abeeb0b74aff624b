#!/usr/bin/env python3
"""Checks a ZIP archive's entries as they are stored, one by one: exactly
the names given, in that order, each with the given time, the attributes of
a plain file made on MS-DOS/Windows (0x20, no owner or permissions) and no
extra fields (where an archiver records access times and owner ids).

Usage: check_zip_entries.py ARCHIVE "YYYY-MM-DD HH:MM:SS" NAME...
"""
import sys
import zipfile


def problems(path, when, names):
    found = []
    with zipfile.ZipFile(path) as archive:
        entries = archive.infolist()
    stored = [entry.filename for entry in entries]
    if stored != names:
        found.append(f"entries {stored}, expected {names} in this order")
    for entry in entries:
        if entry.date_time != when:
            found.append(f"{entry.filename}: time {entry.date_time}, expected {when}")
        if entry.create_system != 0 or entry.external_attr != 0x20:
            found.append(f"{entry.filename}: made on system {entry.create_system} with attributes "
                         f"{entry.external_attr:#x}, expected system 0 (MS-DOS) and 0x20")
        if entry.extra:
            found.append(f"{entry.filename}: {len(entry.extra)} bytes of extra fields, expected none")
    return found


def main():
    if len(sys.argv) < 4:
        sys.exit(__doc__)
    date, time = sys.argv[2].split(" ")
    when = tuple(int(part) for part in date.split("-") + time.split(":"))
    found = problems(sys.argv[1], when, sys.argv[3:])
    for problem in found:
        print(f"FAIL: {problem}")
    if found:
        sys.exit(1)
    print(f"PASS: {len(sys.argv) - 3} entries in name order, each of {sys.argv[2]}, attributes 0x20, no extra fields")


if __name__ == "__main__":
    main()
