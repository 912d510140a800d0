"""Reads schema/tables/*.tables: a table to a line, `Name: column type, column type, ...`."""

import re
from pathlib import Path
from typing import NamedTuple

COLUMN = re.compile(r"\s*([A-Za-z_]\w*) (int|long|float|string)\s*")
TABLE_NAME = re.compile(r"[A-Za-z][A-Za-z0-9]*_\w+")


class DataError(Exception):
    """A mistake in a schema or a row file, with the place where it stands."""

    def __init__(self, path, line, problem):
        super().__init__(f"{path}:{line}: {problem}")


class Table(NamedTuple):
    name: str
    columns: dict[str, str]  # The type of each column, in file order.
    schema_file: Path

    @property
    def key(self):
        return next(iter(self.columns))


def parse_table(text, path, line):
    name, _, column_list = text.partition(":")
    if not TABLE_NAME.fullmatch(name):
        raise DataError(path, line, f"'{name}' is not a table name of the form Prefix_Sheet")
    columns = {}
    for column in column_list.split(","):
        match = COLUMN.fullmatch(column)
        if not match:
            raise DataError(path, line, f"'{column.strip()}' is not a column name and a type")
        if match[1] in columns:
            raise DataError(path, line, f"column {match[1]} is declared twice")
        columns[match[1]] = match[2]
    table = Table(name, columns, path)
    if columns[table.key] not in ("int", "string"):
        raise DataError(path, line, "the first column is the key and must be an int or a string")
    return table


def read_tables(folder: Path) -> dict[str, Table]:
    tables = {}
    for path in sorted(folder.glob("*.tables")):
        for line, text in enumerate(path.read_text(encoding="utf-8").splitlines(), 1):
            if not text.strip() or text.startswith("#"):
                continue
            table = parse_table(text, path, line)
            if tables.setdefault(table.name, table) is not table:
                raise DataError(path, line, f"table {table.name} is declared twice")
    return tables
