#!/usr/bin/python3
"""Writes the table that lets code and table rows name an atlas sprite without its atlas.

Usage: name_sprites.py CONTENT_DIR OUTPUT_FILE
"""

import json
import sys
from pathlib import Path
from xml.etree import ElementTree

# Where several atlases have a name, these win; the rest follow by the alphabet.
PREFERRED = ["ItemIcon", "Icon"]


def sprites(content):
    """Yields (atlas, sprite name)."""
    for path in content.glob("*/Atlas/*/*"):
        if path.suffix in (".svg", ".png"):
            yield path.parent.name, path.stem
    for path in content.glob("*/Atlas/*.sprites"):
        try:
            entries = ElementTree.parse(path).iter("Sprite")
        except ElementTree.ParseError as error:
            sys.exit(f"{path}:{error.position[0]}: {error}")
        yield from ((path.stem, entry.get("name", "")) for entry in entries)


def rank(sprite):
    atlas = sprite[0]
    return PREFERRED.index(atlas) if atlas in PREFERRED else len(PREFERRED), sprite


def main(content, output):
    table = {}
    for atlas, name in sorted(sprites(content), key=rank):
        table.setdefault(name, f"Atlas/{atlas}%{atlas}.{name}")
    output.write_text(json.dumps(table, indent=0))


if __name__ == "__main__":
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    main(Path(sys.argv[1]), Path(sys.argv[2]))
