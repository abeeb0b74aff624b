#!/usr/bin/env python3
"""The test source_layers: holds every object of the last build to the
include rules its top-level folder declared (cmake/TarvoLayers.cmake), on
the headers the compiler really opened, as Ninja recorded them from the
compiler's dependency files.

Usage: check_layers.py --ninja NINJA --build BUILD_DIR --source SOURCE_DIR
                       --rules RULES_FILE --logic-objects PREFIX
"""
import argparse
import os
import subprocess
import sys


def read_rules(path):
    """folder -> the entries (folders or single headers) it may include."""
    rules = {}
    with open(path) as text:
        for line in text:
            folder, _, entries = line.partition(":")
            if folder.strip():
                rules[folder.strip()] = entries.split()
    return rules


def recorded_dependencies(ninja, build):
    """(object, [first input, headers...]) for every object Ninja recorded."""
    listing = subprocess.run([ninja, "-C", build, "-t", "deps"], check=True, capture_output=True, text=True).stdout
    objects = []
    for line in listing.splitlines():
        if not line.strip():
            continue
        if line.startswith(" "):
            objects[-1][1].append(line.strip())
        else:
            objects.append((line.split(": #deps", 1)[0], []))
    return objects


class Tree:
    """Paths of the source tree, relative to its root; the build folder and
    everything outside the root (system and GoogleTest headers) are no part
    of it."""

    def __init__(self, source, build):
        self.source = os.path.normpath(source)
        self.build = os.path.normpath(build)

    def relative(self, path, build):
        full = os.path.normpath(os.path.join(build, path))
        if full == self.build or full.startswith(self.build + os.sep):
            return None
        if not full.startswith(self.source + os.sep):
            return None
        return os.path.relpath(full, self.source).replace(os.sep, "/")


def allowed(header, folder, entries):
    return any(header == entry or header.startswith(entry + "/") for entry in [folder] + entries)


def main():
    parser = argparse.ArgumentParser()
    for name in ("--ninja", "--build", "--source", "--rules", "--logic-objects"):
        parser.add_argument(name, required=True)
    args = parser.parse_args()

    rules = read_rules(args.rules)
    tree = Tree(args.source, args.build)
    problems = set()
    checked = 0
    for obj, inputs in recorded_dependencies(args.ninja, args.build):
        if not inputs:
            continue
        source = tree.relative(inputs[0], args.build)
        if source is None or not os.path.exists(os.path.join(tree.source, source)):
            continue  # not ours, or a file since removed
        checked += 1
        folder = source.split("/", 1)[0]
        if folder not in rules:
            problems.add(f"{source}: its folder {folder}/ declares no include rule "
                         f"(tarvo_include_rules or tarvo_sources in {folder}/CMakeLists.txt)")
            continue
        for path in inputs[1:]:
            if obj.startswith(args.logic_objects) and os.path.basename(path).lower() == "windows.h":
                problems.add(f"{source} is listed under LOGIC but opened {path}: "
                             "move it under FRONTEND or keep the Windows calls behind platform/")
            header = tree.relative(path, args.build)
            if header is not None and not allowed(header, folder, rules[folder]):
                may = ", ".join(rules[folder]) or "no other folder"
                problems.add(f"{source} opened {header}, but {folder}/ may include only its own and: {may}")

    for problem in sorted(problems):
        print(f"FAIL: {problem}")
    if problems:
        print(f"{len(problems)} include rule(s) broken; the table in README.md says which folder may include which")
        return 1
    if checked == 0:
        print(f"FAIL: Ninja recorded no compiled file of {tree.source} in {args.build}: build first")
        return 1
    print(f"PASS: the {checked} compiled files of {', '.join(sorted(rules))} opened only headers their folder may include")
    return 0


if __name__ == "__main__":
    sys.exit(main())
