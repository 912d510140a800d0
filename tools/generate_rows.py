#!/usr/bin/python3
"""Turns the table schemas into row classes: table Prefix_Sheet goes into the header Prefix.h.

Usage: generate_rows.py SCHEMA_FOLDER OUTPUT_FOLDER
"""

import sys
from collections import defaultdict
from pathlib import Path

from generated_files import banner, fields_function, write_folder
from table_schema import DataError, read_tables

MEMBERS = {
    "int": "int32_t {} = 0",
    "long": "int64_t {} = 0",
    "float": "float {} = 0",
    "string": "std::string {}",
}
KEY_TYPES = {"int": "int32_t", "string": "std::string_view"}


def prefix(table):
    return table.name.partition("_")[0]


def key_type(table):
    return KEY_TYPES[table.columns[table.key]]


def row_struct(table):
    members = "".join(f"  {MEMBERS[kind].format(name)};\n" for name, kind in table.columns.items())
    return f"""struct {table.name} final : LocalBean {{
  static constexpr std::string_view data_file = "{table.name}";

  // The client's row with this {table.key}, or null.
  static Ref<{table.name}> Get({key_type(table)} key);
  static const std::vector<Ref<{table.name}>>& All();

{members}
  {key_type(table)} GetBeanKey() const {{ return {table.key}; }}
{fields_function(list(table.columns))}}};
"""


def lookups(table):
    name = table.name
    return f"""Ref<{name}> {name}::Get({key_type(table)} key) {{ return ClientTables().Get<{name}>(key); }}
const std::vector<Ref<{name}>>& {name}::All() {{ return ClientTables().All<{name}>(); }}
"""


def in_namespace(pieces):
    return "\nnamespace thornvale {\n\n" + "\n".join(pieces) + "\n}  // namespace thornvale\n"


def header(tables):
    return (banner(f"schema/tables/{tables[0].schema_file.name}") +
            '#pragma once\n\n#include "config/rows/local_bean.h"\n' +
            in_namespace(map(row_struct, tables)))


def source(tables):
    headers = sorted({f'#include "tables/{prefix(table)}.h"\n' for table in tables})
    return (banner(f"schema/tables/{tables[0].schema_file.name}") +
            '#include "config/client_tables.h"\n' + "".join(headers) +
            in_namespace(map(lookups, tables)))


def main(schema_folder, output):
    tables = read_tables(schema_folder).values()
    by_prefix, by_file = defaultdict(list), defaultdict(list)
    for table in tables:
        by_prefix[prefix(table)].append(table)
        by_file[table.schema_file.stem].append(table)

    files = {f"{name}.h": header(group) for name, group in by_prefix.items()}
    files |= {f"{name}.cpp": source(group) for name, group in by_file.items()}
    files["fwd.h"] = (banner("schema/tables") + "#pragma once\n" +
                      in_namespace(["".join(f"struct {table.name};\n" for table in tables)]))
    write_folder(output, files)


if __name__ == "__main__":
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    try:
        main(*map(Path, sys.argv[1:]))
    except DataError as error:
        sys.exit(str(error))
