"""Writes RegisterFeatures: list_features.py OUTPUT SOURCE...

It calls each `void RegisterX(ClassRegistry& ...)` of the sources, in the order of their paths.
"""

import re
import sys
from pathlib import Path

FUNCTION = re.compile(r"^void (Register\w+)\(ClassRegistry&", re.MULTILINE)


def main(output, *sources):
    names = []
    for source in sorted(sources):
        found = FUNCTION.findall(Path(source).read_text(encoding="utf-8"))
        if not found and source.endswith("register.cpp"):
            sys.exit(f"{source}: no `void RegisterSomething(ClassRegistry& registry)`")
        names += found
    lines = ["namespace thornvale {", "class ClassRegistry;"]
    lines += [f"void {name}(ClassRegistry&);" for name in names]
    lines += ["void RegisterFeatures(ClassRegistry& registry) {"]
    lines += [f"  {name}(registry);" for name in names]
    lines += ["}", "}  // namespace thornvale", ""]
    Path(output).write_text("\n".join(lines), encoding="utf-8")


if __name__ == "__main__":
    main(*sys.argv[1:])
