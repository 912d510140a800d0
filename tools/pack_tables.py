#!/usr/bin/python3
"""Packs the rows of content/*/tables/<Table>.csv into the table files that the game reads.

A cell may name cells of an island's text map instead of listing them; see island_map.py. The
maps' ground and what stands on them at the start become rows too; see island_rows.py.

Usage: pack_tables.py SCHEMA_FOLDER CONTENT_FOLDER OUTPUT_FOLDER
"""

import csv
import struct
import sys
from collections import defaultdict
from pathlib import Path

from generated_files import write_if_changed
from island_map import Maps
from island_rows import derived_rows
from table_schema import DataError, read_tables

NUMBERS = {
    "int": (int, struct.Struct(">i")),
    "long": (int, struct.Struct(">q")),
    "float": (float, struct.Struct(">f")),
}
MAX_LENGTH = 32767

# The client reads ExcelData_1 until the login names the player's A/B version; ours is version 0.
MAIN_FOLDERS = ("ExcelData", "ExcelData_1")
COMMON_FOLDER = "ExcelData_common"
WRITTEN_BY_TEXT_PACKER = "ExcelData_common/Language_Info.bytes"


def with_length(data):
    """Puts a 16-bit length in front that counts its own two bytes."""
    return struct.pack(">h", min(len(data) + 2, MAX_LENGTH)) + data


def pack_cell(kind, text):
    if kind == "string":
        data = text.encode()
        if len(data) + 2 > MAX_LENGTH:
            raise ValueError
        return with_length(data)
    parse, layout = NUMBERS[kind]
    if "_" in text:  # Python would read the list 1_2 as twelve.
        raise ValueError
    return layout.pack(parse(text.strip() or "0"))


def pack_row(table, cells, path, line):
    packed = []
    for column, kind in table.columns.items():
        text = cells.get(column, "")
        try:
            packed.append(pack_cell(kind, text))
        except (ValueError, OverflowError, struct.error):
            raise DataError(path, line, f"'{text[:40]}' does not fit {kind} column {column}") from None
    return with_length(b"".join(packed))


def check_header(table, header, path, line):
    for column in header:
        if column not in table.columns:
            known = ", ".join(table.columns)
            raise DataError(path, line, f"{table.name} has no column '{column}'; it has {known}")
        if header.count(column) > 1:
            raise DataError(path, line, f"column {column} is named twice")
    if table.key not in header:
        raise DataError(path, line, f"the key column {table.key} is missing")


def read_rows(table, path):
    """Yields the line number and the cells by column of each row of one CSV file."""
    header = None
    with path.open(newline="", encoding="utf-8-sig") as file:
        reader = csv.reader(("\n" if text.startswith("#") else text for text in file), strict=True)
        try:
            for cells in reader:
                if not any(cells):
                    continue
                if header is None:
                    header = [cell.strip() for cell in cells]
                    check_header(table, header, path, reader.line_num)
                elif len(cells) != len(header):
                    raise DataError(path, reader.line_num,
                                    f"{len(cells)} cells under {len(header)} column names")
                else:
                    yield reader.line_num, dict(zip(header, cells))
        except (csv.Error, UnicodeDecodeError) as error:
            raise DataError(path, reader.line_num, error) from None


def file_rows(table, paths, maps):
    for path in paths:
        for line, cells in read_rows(table, path):
            yield path, line, {column: maps.expand(text, path, line) for column, text in cells.items()}


def pack_table(table, paths, maps, derived=()):
    """Packs the rows of the files, and the derived ones given as (path, line, cells)."""
    numbered = table.columns[table.key] == "int"
    rows, places = {}, {}
    for path, line, cells in [*file_rows(table, paths, maps), *derived]:
        if unknown := [column for column in cells if column not in table.columns]:
            raise DataError(path, line, f"{table.name} has no column '{unknown[0]}'")
        row = pack_row(table, cells, path, line)
        if not cells[table.key].strip():
            raise DataError(path, line, f"the key {table.key} is empty")
        key = int(cells[table.key]) if numbered else cells[table.key]
        if key in rows:
            raise DataError(path, line, f"key {key} is already used at {places[key]}")
        rows[key], places[key] = row, f"{path}:{line}"
    # Sorted, so that the order does not depend on which feature's folder a row lives in.
    return struct.pack(">i", len(rows)) + b"".join(rows[key] for key in sorted(rows))


def main(schema_folder, content, output):
    tables = read_tables(schema_folder)
    maps = Maps(content)
    sources = defaultdict(list)
    for path in sorted(content.glob("*/tables/*.csv")):
        if path.stem not in tables:
            raise DataError(path, 1, f"there is no table {path.stem} in {schema_folder}")
        sources[path.stem].append(path)

    derived = derived_rows(content)
    for name, table in tables.items():
        packed = pack_table(table, sources[name], maps, derived.get(name, ()))
        files = {f"{folder}/{name}.bytes": packed for folder in MAIN_FOLDERS}
        files[f"{COMMON_FOLDER}/{name}.bytes"] = pack_table(table, [], maps)
        files.pop(WRITTEN_BY_TEXT_PACKER, None)
        for file, data in files.items():
            write_if_changed(output / file, data)


if __name__ == "__main__":
    if len(sys.argv) != 4:
        sys.exit(__doc__)
    try:
        main(*map(Path, sys.argv[1:]))
    except DataError as error:
        sys.exit(str(error))
