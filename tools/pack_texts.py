#!/usr/bin/python3
"""Packs every feature's texts into the Language_Info table. See docs/content.md.

Usage: pack_texts.py CONTENT_DIR OUTPUT_FILE
"""

import re
import struct
import sys
from collections import Counter
from pathlib import Path
from typing import NamedTuple

# The table's text columns, in file order.
LANGUAGES = (
    "SimpleChinese English Russia Italian German French Portuguese Korean Japanese Thai "
    "TraditionalChinese Polish BahasaIndonesia Spanish Filipino"
).split()
ESCAPES = {"n": "\n", "s": " ", "\\": "\\"}
MAX_LENGTH = 0x7FFF  # Lengths in a table file are signed 16-bit numbers.
# What the code fills or the text widget reads: "{0}" and "{name,5:N2}" ("{{" and "}}" are
# braces), "%d" and "%.1f" (but not the "%" of "20% faster"), rich-text tags and the typing
# speed of a story line, "[speed=0.12]".
PLACEHOLDER = re.compile(
    r"\{\{|\}\}|\{[^{}]*\}|%%|%[-+0#]*\d*(?:\.\d+)?[diufeEgGxXsc]|</?[a-zA-Z][^<>]*>"
    r"|\[[a-z]+=[^\[\]]*\]"
)


class Entry(NamedTuple):
    text: str
    where: str


def unescape(text):
    def replace(match):
        if match[1] not in ESCAPES:
            raise ValueError(f"unknown escape {match[0]}")
        return ESCAPES[match[1]]

    return re.sub(r"\\(.?)", replace, text)


def parse_line(line):
    key, equals, text = line.partition("=")
    if not equals or not key.strip():
        raise ValueError("expected 'key = text'")
    if len(text.encode()) + 2 > MAX_LENGTH:
        raise ValueError("the text is too long")
    return key.strip(), unescape(text.strip())


def read_file(path, entries, errors):
    for number, line in enumerate(path.read_text(encoding="utf-8").split("\n"), 1):
        if not line.strip() or line.lstrip().startswith("#"):
            continue
        where = f"{path}:{number}"
        try:
            key, text = parse_line(line)
            if key in entries:
                raise ValueError(f"the key '{key}' is already at {entries[key].where}")
            entries[key] = Entry(text, where)
        except ValueError as error:
            errors.append(f"{where}: {error}")


def read_texts(content, errors):
    texts = {language: {} for language in LANGUAGES}
    for path in sorted([*content.glob("*/texts.txt"), *content.glob("*/texts.*.txt")]):
        language = path.stem.partition(".")[2] or "English"
        if language in texts:
            read_file(path, texts[language], errors)
        else:
            errors.append(f"{path}:1: '{language}' is not one of {', '.join(LANGUAGES)}")
    for entries in texts.values():
        for key in sorted(entries.keys() - texts["English"].keys()):
            errors.append(f"{entries[key].where}: the key '{key}' has no English text")
    check_placeholders(texts, errors)
    return texts


def placeholders(text):
    return Counter(match for match in PLACEHOLDER.findall(text) if match not in ("{{", "}}", "%%"))


def describe(counts):
    return " ".join(sorted(counts.elements())) or "none"


def check_placeholders(texts, errors):
    """A translation must keep what the code fills and the tags, in any order."""
    english = texts["English"]
    for language, entries in texts.items():
        if language == "English":
            continue
        for key, entry in entries.items():
            if key not in english:
                continue
            wanted, found = placeholders(english[key].text), placeholders(entry.text)
            if wanted != found:
                errors.append(
                    f"{entry.where}: '{key}' has {describe(found)} where its English text "
                    f"has {describe(wanted)}"
                )


def pack_text(text):
    data = text.encode()
    return struct.pack(">h", len(data) + 2) + data


def pack_row(key, texts):
    english = texts["English"][key]
    row = pack_text(key) + struct.pack(">i", 0)
    row += b"".join(pack_text(texts[language].get(key, english).text) for language in LANGUAGES)
    # Readers skip the row length, so a long row may overflow it.
    return struct.pack(">h", min(len(row) + 2, MAX_LENGTH)) + row


def main(content, output):
    errors = []
    texts = read_texts(content, errors)
    if errors:
        sys.exit("\n".join(errors))
    rows = [pack_row(key, texts) for key in texts["English"]]
    output.parent.mkdir(parents=True, exist_ok=True)
    output.write_bytes(struct.pack(">i", len(rows)) + b"".join(rows))


if __name__ == "__main__":
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    main(Path(sys.argv[1]), Path(sys.argv[2]))
