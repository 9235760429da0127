"""bake.py DATA ASSETS GENERATED: turns the sources in data/ into what the game loads, and writes
the header of identifiers. Only what changed is made again."""

import sys
from pathlib import Path

sys.dont_write_bytecode = True

import audio
import fonts
import rooms
import sprites
from common import BakeError, source_lines, sources_by_name, write_if_changed, write_lines

TEXT_TABLE = "Vantle_Text.csv"


def room_order(data: Path):
    """The rooms of order.txt, then the rest by name."""
    names = list(sources_by_name(data / "rooms", "room_*.txt"))
    order = data / "rooms" / "order.txt"
    leading = []
    for number, (name, *_) in source_lines(order):
        if name not in names:
            raise BakeError(order, number, f"there is no room {name}")
        leading.append(name)
    return leading + [name for name in names if name not in leading]


def identifiers(names_by_type):
    lines = ["// Written by the build from data/.", "#pragma once", '#include "platform/ids.h"']
    lines.append("namespace vantle {")
    for id_type, names in names_by_type.items():
        lines += [f"inline constexpr {id_type} {name}{{{n}}};" for n, name in enumerate(names, 1)]
    return "\n".join(lines + ["}", ""])


def bake(data: Path, assets: Path, generated: Path):
    write_if_changed(assets / TEXT_TABLE, (data / TEXT_TABLE).read_bytes())
    names = {
        "sprite_id": sprites.bake(data, assets, generated),
        "font_id": fonts.bake(data, assets, generated),
        "sound_id": audio.bake(data, assets, generated),
        "room_id": room_order(data),
    }
    rooms.bake(data, assets, generated)
    write_lines(assets / "rooms.txt", names["room_id"])
    write_if_changed(generated / "assets.h", identifiers(names))


if __name__ == "__main__":
    try:
        bake(*map(Path, sys.argv[1:]))
    except BakeError as fault:
        sys.exit(str(fault))
