#!/usr/bin/env python3
"""Sends developer commands to the running sandbox of a save, for the player signed in there.

    tools/sandbox_commands.py [--data-dir DIR] [--uid UID] COMMAND...

    level LEVEL            the account level
    era ERA                the era level, which opens features
    days COUNT             the player's clock moved on by so many days
    item ID COUNT          items added
    currency TYPE AMOUNT   a currency added, by its number: 1 coins, 2 diamonds, 8 energy
                           (the README lists them all); a negative AMOUNT takes that much
    guide done             the beginner guide over, once the game is started again

`tools/sandbox_commands.py level 30 era 30 days 39` brings a save to day 40 at level 30. The
sandbox grants them only to a developer's account (`./play --developer`), and the game learns of
them with its next request, the activities that the days moved on began or ended among them; what
comes only with the login, such as the guide's end, shows once the game is started again. Only the
standard library is used.
"""

import argparse
import http.client
import os
import pathlib
import secrets
import ssl
import sys
from configparser import ConfigParser

COMMAND_ID = 901
COMMAND_PATH = "/api/mini/cmd"
VERBS = ("level", "era", "days", "item", "currency", "guide")
TOKEN_REFUSED = 602
STATES = {
    1101: "a command the sandbox cannot read",
    1102: "no such player, level, era, item or currency",
    1104: "the player is no developer: start the game with ./play --developer",
    1201: "the player holds fewer coins than that",
    1202: "the player holds fewer diamonds than that",
    1203: "the player holds less of that currency",
}


def varint(number):
    number &= (1 << 64) - 1
    out = bytearray()
    while True:
        low = number & 0x7F
        number >>= 7
        if number:
            out.append(low | 0x80)
        else:
            out.append(low)
            return bytes(out)


def field(number, value):
    if isinstance(value, int):
        return varint(number << 3) + varint(value)
    if isinstance(value, str):
        value = value.encode()
    return varint(number << 3 | 2) + varint(len(value)) + value


def read_fields(data):
    """The message's fields by number: integers, or bytes for the length-delimited ones."""
    fields, place = {}, 0

    def read_varint():
        nonlocal place
        number = shift = 0
        while True:
            byte = data[place]
            place += 1
            number |= (byte & 0x7F) << shift
            shift += 7
            if byte < 0x80:
                return number

    while place < len(data):
        key = read_varint()
        kind = key & 7
        if kind == 0:
            value = read_varint()
            value = value - (1 << 64) if value >= 1 << 63 else value
        elif kind == 2:
            length = read_varint()
            value = data[place : place + length]
            place += length
        elif kind == 1:
            value, place = data[place : place + 8], place + 8
        elif kind == 5:
            value, place = data[place : place + 4], place + 4
        else:
            raise ValueError("a reply the tool cannot read")
        fields[key >> 3] = value
    return fields


def envelope(uid, key, commands):
    command = field(1, COMMAND_ID) + b"".join(field(3, text) for text in commands)
    data = field(1, COMMAND_ID) + field(2, command)
    return (
        field(1, data)
        + field(2, uid)
        + field(3, secrets.randbelow(1 << 30))
        + field(4, key)
        + field(6, "command tool " + secrets.token_hex(8))
    )


def group(words):
    """Each known verb begins a command; the words after it are its own."""
    commands = []
    for word in " ".join(words).split():
        if word in VERBS or not commands:
            commands.append([word])
        else:
            commands[-1].append(word)
    return [" ".join(command) for command in commands]


def sandbox_folder(folder):
    """The save's sandbox folder, as ./play keeps it, or the sandbox's own data folder."""
    for candidate in (folder / "sandbox", folder):
        if (candidate / "endpoints.ini").is_file():
            return candidate
    sys.exit(f"sandbox_commands: no sandbox is running for {folder} (no endpoints.ini)")


def send(folder, uid, commands):
    endpoints = ConfigParser()
    endpoints.read(folder / "endpoints.ini")
    host = endpoints["server"]["server_ip"]
    port = int(endpoints["server"]["server_port"])
    context = ssl.create_default_context(cafile=endpoints["server"]["ca_file"])
    key = (folder / "developer.key").read_text().strip()
    connection = http.client.HTTPSConnection(host, port, context=context, timeout=30)
    body = envelope(uid, key, commands)
    connection.request(
        "POST", COMMAND_PATH, body, {"Content-Type": "application/x-protobuf"}
    )
    reply = connection.getresponse()
    payload = reply.read()
    if reply.status == TOKEN_REFUSED:
        sys.exit("sandbox_commands: the sandbox did not take this save's key")
    if reply.status != 200:
        sys.exit(f"sandbox_commands: the sandbox answered HTTP {reply.status}")
    return read_fields(payload)


def main():
    parser = argparse.ArgumentParser(
        description=__doc__.split("\n\n")[0],
        epilog="\n\n".join(__doc__.split("\n\n")[1:]),
        formatter_class=argparse.RawDescriptionHelpFormatter,
    )
    usual = pathlib.Path(
        os.environ.get("XDG_DATA_HOME", pathlib.Path.home() / ".local/share")
    )
    parser.add_argument(
        "--data-dir",
        type=pathlib.Path,
        default=usual / "thornvale",
        help="the save, as given to ./play (default: %(default)s)",
    )
    parser.add_argument(
        "--uid",
        type=int,
        default=0,
        help="the player (default: the one signed in to this sandbox)",
    )
    parser.add_argument("words", nargs="+", metavar="COMMAND")
    arguments = parser.parse_args()
    commands = group(arguments.words)
    folder = sandbox_folder(arguments.data_dir.expanduser())
    try:
        reply = send(folder, arguments.uid, commands)
    except (OSError, KeyError, ValueError) as error:
        sys.exit(f"sandbox_commands: {error}")
    state = reply.get(1, 0)
    if state != 0:
        why = STATES.get(state, "the sandbox refused it")
        sys.exit(
            f"sandbox_commands: {why} (state {state}); "
            f"{folder / 'server.log'} says why, when ./play started the sandbox"
        )
    print("done: " + "; ".join(commands))
    if any(command.startswith("guide") for command in commands):
        print("the beginner guide ends when the game is started again")


if __name__ == "__main__":
    main()
