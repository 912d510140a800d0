"""Counts the includes that run against the layers: layers.py [--strict] [--list]

The foundation (core, util, services, player, config, ui but ui/common, net) and the engine may
include no feature header. It prints how many such includes there are, in how many files, how many
headers of how many feature folders they reach, and the pairs of feature folders that include one
another's headers. With --strict an include against the layers fails; --list names each one.
"""

import re
import sys
from collections import defaultdict
from pathlib import Path

FOUNDATION = ("core", "util", "services", "player", "config", "ui", "net")
ENGINE = ("engine",)
INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"', re.MULTILINE)
SOURCE = Path("src")


def folder_of(path):
    """The layer folder of a path under src/: ui/common is a feature of its own."""
    parts = Path(path).parts
    if not parts:
        return None
    if parts[0] == "ui" and len(parts) > 1 and parts[1] == "common":
        return "ui/common"
    return parts[0]


def is_feature(folder):
    return folder is not None and folder not in FOUNDATION + ENGINE + ("app",)


def feature_folders():
    folders = {folder_of(path.relative_to(SOURCE)) for path in SOURCE.iterdir() if path.is_dir()}
    return sorted(folder for folder in folders | {"ui/common"} if is_feature(folder))


def largest_cycle(pairs):
    """The largest set of feature folders that all reach one another through includes."""
    reaches = defaultdict(set)
    for source, target in pairs:
        reaches[source].add(target)

    def reached(start):
        seen, waiting = set(), [start]
        while waiting:
            for target in reaches[waiting.pop()]:
                if target not in seen:
                    seen.add(target)
                    waiting.append(target)
        return seen

    reach = {folder: reached(folder) for folder in feature_folders()}
    cycles = [{other for other in reach[folder] if folder in reach[other]} for folder in reach]
    return max(cycles, key=len, default=set())


def includes():
    """Each include of a header under src/ from a file under src/: (including file, header)."""
    for file in sorted(SOURCE.rglob("*")):
        if file.suffix not in (".h", ".cpp") or not file.is_file():
            continue
        text = file.read_text(encoding="utf-8", errors="replace")
        for header in INCLUDE.findall(text):
            if (SOURCE / header).is_file():
                yield file.relative_to(SOURCE).as_posix(), header


def main(arguments):
    strict = "--strict" in arguments
    listing = "--list" in arguments
    against = []
    pairs = defaultdict(int)
    for file, header in includes():
        source, target = folder_of(file), folder_of(header)
        if is_feature(target) and source in FOUNDATION + ENGINE:
            against.append((file, header))
        if is_feature(source) and is_feature(target) and source != target:
            pairs[(source, target)] += 1
    files = {file for file, _ in against}
    headers = {header for _, header in against}
    folders = {folder_of(header) for header in headers}
    print(
        f"foundation and engine include feature headers {len(against)} times in {len(files)} files,"
        f" reaching {len(headers)} headers of {len(folders)} feature folders"
    )
    arrows = {(folder_of(file), folder_of(header)) for file, header in against}
    print(f"{len(arrows)} arrows run back from a foundation or engine folder to a feature folder")
    cycle = largest_cycle(pairs)
    print(
        f"feature folders include one another in {len(pairs)} ordered pairs;"
        f" the largest cycle holds {len(cycle)} of {len(feature_folders())} feature folders"
    )
    if listing:
        for file, header in against:
            print(f"  {file} includes {header}")
        for (source, target), count in sorted(pairs.items()):
            print(f"  {source} -> {target}: {count}")
    if strict and against:
        for file, header in against:
            print(f"src/{file}: includes the feature header {header}", file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
