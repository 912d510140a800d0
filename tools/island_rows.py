"""Rows that the islands' text maps give, content/*/Maps/<island>.txt (see island_map.py).

- Map_Tile: each cell of [ground] with its Ground_tile ids, bottom layer first.
- Map_Thing: each sign of [things], a Ground_tile id, at the origin of what stands there at the
  start. Signs that no legend names ("+" for the rest of a footprint) stand for nothing.
"""

from island_map import IslandMap, map_files
from table_schema import DataError


def ids(island_map, values):
    try:
        return [int(value) for value in values]
    except ValueError:
        raise DataError(island_map.path, 1, f"'{' '.join(values)}' are not ids") from None


def numbered(rows):
    """Keys that count from 1 over the rows of all maps."""
    for key, (path, cells) in enumerate(rows, 1):
        yield path, 1, {"id": str(key), **{name: str(value) for name, value in cells.items()}}


def ground(island_map):
    island = int(island_map.path.stem)
    for (x, y), values in island_map.places("ground"):
        cids = "|".join(str(cid) for cid in ids(island_map, values))
        yield island_map.path, {"InstanceId": island, "x": x, "y": y, "Cids": cids}


def things(island_map):
    island = int(island_map.path.stem)
    for (x, y), values in island_map.places("things"):
        cid = ids(island_map, values[:1])[0]
        yield island_map.path, {"InstanceId": island, "Cid": cid, "x": x, "y": y}


def derived_rows(content):
    maps = [IslandMap(path) for path in map_files(content)]
    return {
        "Map_Tile": list(numbered(row for m in maps for row in ground(m))),
        "Map_Thing": list(numbered(row for m in maps for row in things(m))),
    }
