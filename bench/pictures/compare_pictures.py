#!/usr/bin/env python3
"""bench/pictures/compare_pictures.py: compare_pictures.py PICCONV SDL_PICCONV FOLDER [ROUNDS]

Converts each large picture of FOLDER (made by make_bench_pictures) to a PPM
with picconv and with the SDL2_image program, in alternating runs, checks
that both wrote the same bytes, and prints the median times, their ratio and
the peak memory (largest resident size) of each program. The PPMs go to a
memory file system when there is one, so that the disk's write-back does not
time one program and spare the other.
"""
import filecmp
import os
import statistics
import subprocess
import sys
import tempfile
import time

PICTURES = ["smooth.PCX", "flat.PCX", "smooth.BMP", "flat.BMP"]


def run(command):
    """Runs a command; returns its wall time in ms and its peak memory in KB."""
    start = time.perf_counter()
    process = subprocess.Popen(command)
    _, status, usage = os.wait4(process.pid, 0)
    elapsed = (time.perf_counter() - start) * 1000
    process.returncode = os.waitstatus_to_exitcode(status)
    if process.returncode != 0:
        sys.exit(f"compare_pictures: {' '.join(command)} failed with {process.returncode}")
    return elapsed, usage.ru_maxrss


def main():
    if len(sys.argv) not in (4, 5):
        sys.exit(__doc__)
    picconv, sdl, folder = sys.argv[1:4]
    rounds = int(sys.argv[4]) if len(sys.argv) == 5 else 7
    out_folder = tempfile.mkdtemp(prefix="tarvo-pictures-", dir="/dev/shm" if os.path.isdir("/dev/shm") else None)
    ours_out = os.path.join(out_folder, "picconv.ppm")
    theirs_out = os.path.join(out_folder, "sdl.ppm")
    print(f"{'picture':<12} {'picconv':>10} {'SDL2_image':>11} {'speed-up':>9} {'picconv peak':>13} {'SDL2_image peak':>16}")
    for name in PICTURES:
        picture = os.path.join(folder, name)
        # picconv takes the picture's own colours from the same file.
        ours = [picconv, picture, picture, ours_out]
        theirs = [sdl, picture, theirs_out]
        run(ours)
        run(theirs)  # one unmeasured pair: the file is in the page cache for both
        if not filecmp.cmp(ours_out, theirs_out, shallow=False):
            sys.exit(f"compare_pictures: {name}: the two programs wrote different pictures")
        ours_ms, theirs_ms, ours_kb, theirs_kb = [], [], 0, 0
        for _ in range(rounds):
            ms, kb = run(ours)
            ours_ms.append(ms)
            ours_kb = max(ours_kb, kb)
            ms, kb = run(theirs)
            theirs_ms.append(ms)
            theirs_kb = max(theirs_kb, kb)
        ours_median = statistics.median(ours_ms)
        theirs_median = statistics.median(theirs_ms)
        print(f"{name:<12} {ours_median:7.1f} ms {theirs_median:8.1f} ms {theirs_median / ours_median:8.2f}x"
              f" {ours_kb / 1024:10.1f} MB {theirs_kb / 1024:13.1f} MB")
    os.remove(ours_out)
    os.remove(theirs_out)
    os.rmdir(out_folder)


if __name__ == "__main__":
    main()
