"""Writes the names of the client's own events: list_local_messages.py OUTPUT HEADER

Each member of LocalMessageType counts up from the one before it, the first from INT32_MIN. A member
given as INT32_MIN + N leaves the numbers before it that no member has to a feature's own events,
which are named at run time: their names here are empty.
"""

import re
import sys
from pathlib import Path

BODY = re.compile(r"enum class LocalMessageType : int32_t \{(.*?)\};", re.DOTALL)
MEMBER = re.compile(r"^\s*(\w+)\s*(?:=\s*INT32_MIN\s*(?:\+\s*(\d+)\s*)?)?,", re.MULTILINE)


def main(output, header):
    body = BODY.search(Path(header).read_text(encoding="utf-8"))
    if not body:
        sys.exit(f"{header}: no `enum class LocalMessageType : int32_t {{ ... }};`")
    names = []
    for name, offset in MEMBER.findall(body.group(1)):
        if offset and int(offset) < len(names):
            sys.exit(f"{header}: {name} takes a number that an earlier member has")
        names += [""] * (int(offset or len(names)) - len(names))
        names.append(name)
    lines = ['#include "core/local_message_names.h"', "", "namespace thornvale {", ""]
    lines += ["const std::vector<std::string_view>& LocalMessageNames() {"]
    lines += ["  static const std::vector<std::string_view> names = {"]
    lines += [f'      "{name}",' for name in names]
    lines += ["  };", "  return names;", "}", "", "}  // namespace thornvale", ""]
    Path(output).write_text("\n".join(lines), encoding="utf-8")


if __name__ == "__main__":
    main(*sys.argv[1:])
