#!/usr/bin/env python3
"""release/reproducible_zip.py on an archive made as an archiver on a build
machine makes one: entries out of name order, the machine's times, Unix
owners and permissions, extra fields and a folder entry. What comes out is
checked entry by entry as stored (release/check_zip_entries.py).

Usage: reproducible_zip_test.py SOURCE_DIR
"""
import os
import subprocess
import sys
import tempfile
import unittest
import zipfile

SOURCE = sys.argv.pop(1) if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..", "..")
SCRIPT = os.path.join(SOURCE, "release", "reproducible_zip.py")
sys.path.insert(0, os.path.join(SOURCE, "release"))
import check_zip_entries  # noqa: E402

TIME = "2026-12-12 00:00:00"
WHEN = (2026, 12, 12, 0, 0, 0)
# An extended-time field as Unix archivers add it: modification time only.
UNIX_TIME_FIELD = b"UT\x05\x00\x01\x00\x5e\x10\x60"


def machine_entry(name, date_time, permissions):
    info = zipfile.ZipInfo(name, date_time=date_time)
    info.create_system = 3  # Unix
    info.external_attr = permissions << 16
    info.extra = UNIX_TIME_FIELD
    return info


class ReproducibleZipTest(unittest.TestCase):
    def setUp(self):
        self.folder = tempfile.TemporaryDirectory()
        self.archive = os.path.join(self.folder.name, "release.zip")

    def tearDown(self):
        self.folder.cleanup()

    def make(self, entries):
        with zipfile.ZipFile(self.archive, "w") as archive:
            for info, data in entries:
                archive.writestr(info, data)

    def rewrite(self, time=TIME):
        return subprocess.run([sys.executable, SCRIPT, self.archive, time], capture_output=True, text=True)

    def test_entries_come_out_in_name_order_with_the_fixed_time_and_plain_attributes(self):
        self.make([
            (machine_entry("b.txt", (2031, 5, 17, 9, 41, 12), 0o100600), b"second"),
            (machine_entry("A.TXT", (2024, 1, 2, 3, 4, 6), 0o100755), b"first"),
            (machine_entry("sub/", (2024, 1, 2, 3, 4, 6), 0o40700), b""),
            (machine_entry("a.txt", (1999, 12, 31, 23, 59, 58), 0o100644), b"middle" * 100),
        ])
        result = self.rewrite()
        self.assertEqual(result.returncode, 0, result.stderr)
        self.assertEqual(check_zip_entries.problems(self.archive, WHEN, ["A.TXT", "a.txt", "b.txt"]), [])
        with zipfile.ZipFile(self.archive) as archive:
            self.assertEqual(archive.read("A.TXT"), b"first")
            self.assertEqual(archive.read("a.txt"), b"middle" * 100)
            self.assertEqual(archive.read("b.txt"), b"second")
            self.assertEqual({entry.compress_type for entry in archive.infolist()}, {zipfile.ZIP_DEFLATED})

    def test_the_same_files_in_another_order_give_the_same_bytes(self):
        contents = []
        for order in ([("x.dat", 0o100600), ("y.dat", 0o100644)], [("y.dat", 0o100777), ("x.dat", 0o100400)]):
            self.make([(machine_entry(name, (2030, 1, 1, 0, 0, 0), mode), name.encode()) for name, mode in order])
            self.assertEqual(self.rewrite().returncode, 0)
            with open(self.archive, "rb") as archive:
                contents.append(archive.read())
        self.assertEqual(contents[0], contents[1])

    def test_a_name_twice_or_a_time_a_zip_cannot_hold_is_refused(self):
        self.make([(machine_entry("x.dat", (2030, 1, 1, 0, 0, 0), 0o100600), b"1")])
        for time in ("2026-12-12 00:00:01", "1979-12-31 00:00:00"):
            self.assertNotEqual(self.rewrite(time).returncode, 0, time)
        with zipfile.ZipFile(self.archive, "w") as archive:
            archive.writestr("x.dat", b"1")
            with self.assertWarns(UserWarning):  # zipfile itself warns of the duplicate
                archive.writestr("x.dat", b"2")
        self.assertNotEqual(self.rewrite().returncode, 0)


if __name__ == "__main__":
    unittest.main()
