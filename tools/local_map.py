#!/usr/bin/python3
"""Writes the beginner guide's island, LocalMap.ini and LocalMap_1.ini, from the home island's text
map (content/*/Maps/100000.txt): its ground as the client's Tile records and what stands on it at
the start as its Building records, numbered as the server numbers a new player's buildings.

Usage: local_map.py CONTENT_DIR OUTPUT_DIR
"""

import csv
import json
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).parent))
from island_map import IslandMap, map_files  # noqa: E402

HOME_ISLAND = 100000
SECTIONS = {"LocalMap.ini": "Map_init", "LocalMap_1.ini": "Map_init_1"}
# The client's layers for ground rows, as the server and the client work them out.
ROAD_KIND, BUILDING_KIND, PLAIN_LOCK = 2, 3, 1
LAYER_BY_SORT = {1: 0, 2: 1, 3: 2, 5: 100, 11: 11, 12: 12}
GRASS_LAYER, ROAD_LAYER, BUILDING_LAYER, LOCKED_LAYER = 3, 200, 14000, 25000
# The server counts a player's buildings on from here, so that the guide's island and the server's
# name each building alike and the farm goes on under the server at the guide's end.
SIDS_BEFORE_THE_FIRST = 100000


def ground_rows(content):
    rows = {}
    for path in sorted(Path(content).glob("*/tables/Ground_tile.csv")):
        lines = [line for line in path.read_text(encoding="utf-8").splitlines()
                 if line and not line.startswith("#")]
        for row in csv.DictReader(lines):
            rows.setdefault(int(row["ID"]), {}).update({k: v for k, v in row.items() if v})
    return rows


def layer(row):
    number = lambda name: int(row.get(name, 0) or 0)
    if number("tp") == ROAD_KIND:
        return ROAD_LAYER
    if number("tp") == BUILDING_KIND:
        return BUILDING_LAYER
    if number("Lock") != PLAIN_LOCK:
        return LOCKED_LAYER
    return LAYER_BY_SORT.get(number("GroundSort"), GRASS_LAYER)


def island(content):
    maps = [IslandMap(path) for path in map_files(content) if path.stem == str(HOME_ISLAND)]
    if not maps:
        return [], []
    rows = ground_rows(content)
    tiles = [{"x": x, "y": y, "infos": [{"cid": int(cid), "layer": layer(rows.get(int(cid), {}))}
                                       for cid in values]}
             for (x, y), values in maps[0].places("ground")]
    buildings = [{"sid": str(number), "cid": int(values[0]), "x": x, "y": y, "level": 1,
                  "instanceId": HOME_ISLAND}
                 for number, ((x, y), values)
                 in enumerate(maps[0].places("things"), SIDS_BEFORE_THE_FIRST + 1)]
    return tiles, buildings


def main(content, output):
    tiles, buildings = island(content)
    compact = dict(separators=(",", ":"))
    Path(output).mkdir(parents=True, exist_ok=True)
    for name, section in SECTIONS.items():
        text = (f"; The island of the beginner guide, which runs on the device's own data.\n\n"
                f"[{section}]\n"
                f"init_tile = {json.dumps(tiles, **compact)}\n"
                f"init_building = {json.dumps(buildings, **compact)}\n")
        (Path(output) / name).write_text(text, encoding="utf-8")


if __name__ == "__main__":
    main(*sys.argv[1:3])
