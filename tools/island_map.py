"""Reads the text maps of the islands, content/*/Maps/<instance>.txt.

A table cell may name the cells of a map's section whose sign stands for exactly the given values:
`@Maps/100000.txt#regions=10003` or `@Maps/100000.txt#ground=1002` (bare sand, not sand under grass)
is written out as those cells, "x_y" joined by "|", from the map's bottom line up.
"""

import re
from pathlib import Path

from table_schema import DataError

REFERENCE = re.compile(r"@(Maps/[\w.]+)#(\w+)=([\w ]+)")


class IslandMap:
    def __init__(self, path):
        self.path = path
        self.origin = (0, 0)
        self.legends = {}  # section -> sign -> its values
        self.grids = {}  # section -> lines, top first
        section = None
        for number, line in enumerate(path.read_text(encoding="utf-8").splitlines(), 1):
            text = line.split(";", 1)[0].rstrip() if "=" in line or line.startswith(";") else line
            if not text.strip():
                continue
            if text.startswith("origin "):
                x, y = text.split()[1:3]
                self.origin = (int(x), int(y))
            elif text.startswith("[") and text.endswith("]"):
                section = text[1:-1]
                self.legends[section], self.grids[section] = {}, []
            elif section is None:
                raise DataError(path, number, "a line before the first section")
            elif re.fullmatch(r"\S = .+", text):
                self.legends[section][text[0]] = text[4:].split()
            else:
                self.grids[section].append(text)

    def places(self, section):
        """Each cell that has a sign of the legend, with the sign's values, from the bottom up."""
        lines = self.grids.get(section, [])
        for row, line in enumerate(reversed(lines)):
            for column, sign in enumerate(line):
                if sign in self.legends[section]:
                    yield (self.origin[0] + column, self.origin[1] + row), self.legends[section][sign]

    def cells(self, section, value):
        """The cells whose sign stands for just `value`, from the bottom line up and left to right."""
        if section not in self.grids:
            raise DataError(self.path, 1, f"there is no section [{section}]")
        signs = {sign for sign, values in self.legends[section].items() if values == value.split()}
        lines = self.grids[section]
        found = []
        for row, line in enumerate(reversed(lines)):
            for column, sign in enumerate(line):
                if sign in signs:
                    found.append((self.origin[0] + column, self.origin[1] + row))
        return found


class Maps:
    """The maps of a content folder, read once each."""

    def __init__(self, content):
        self.content = content
        self.read = {}

    def find(self, name, path, line):
        if name not in self.read:
            found = sorted(self.content.glob(f"*/{name}"))
            if not found:
                raise DataError(path, line, f"there is no content/*/{name}")
            self.read[name] = IslandMap(found[0])
        return self.read[name]

    def expand(self, text, path, line):
        match = REFERENCE.fullmatch(text.strip())
        if not match:
            return text
        name, section, value = match.groups()
        cells = self.find(name, path, line).cells(section, value)
        if not cells:
            raise DataError(path, line, f"{name} [{section}] has no cell of {value}")
        return "|".join(f"{x}_{y}" for x, y in cells)


def map_files(content):
    return sorted(Path(content).glob("*/Maps/*.txt"))
