"""Bakes data/rooms/ into one flat file per room, and the C++ that places each kind of instance."""

import re
from pathlib import Path

from common import BakeError, write_if_changed, write_lines
from room_source import read_room

KIND = re.compile(r"^struct (\w+)(?: final)? : object<", re.MULTILINE)


def bake(data_dir: Path, assets_dir: Path, generated_dir: Path):
    headers = _headers_by_kind(data_dir.parent)
    sprites = {path.stem for path in (data_dir / "sprites").rglob("spr_*")}
    recipes = {}
    for name, path in _sources(data_dir / "rooms").items():
        room = read_room(path, data_dir / "rooms" / "common")
        for sprite, line in room.sprites:
            if sprite not in sprites:
                raise line.error(f"there is no sprite '{sprite}'")
        for thing in room.things:
            if thing.kind not in headers:
                raise thing.line.error(f"there is no kind of object '{thing.kind}'")
            recipes.setdefault(thing.recipe, thing)
        write_lines(assets_dir / "rooms" / f"{name}.txt", _baked_room(room).splitlines())
    write_if_changed(generated_dir / "recipes.cpp", _recipes_source(recipes, headers))


def _sources(rooms_dir):
    sources = {}
    for path in sorted(rooms_dir.rglob("room_*.txt")):
        if sources.setdefault(path.stem, path) != path:
            raise BakeError(path, 1, f"{sources[path.stem]} has the same name")
    return sources


def _headers_by_kind(root):
    return {kind: header.relative_to(root).as_posix()
            for header in sorted(root.glob("*/*.h")) if header.parent.name != "tests"
            for kind in KIND.findall(header.read_text(encoding="utf-8"))}


def _baked_room(room):
    places = [f"place {t.x:g} {t.y:g} {t.xscale:g} {t.yscale:g} {t.angle:g} {t.depth:g} {t.recipe}"
              for t in room.things]
    return "".join(f"{line}\n" for line in room.layers + places)


def _recipe_entry(thing):
    settings = "".join(f" made.{setting.replace('=', ' = ')};" for setting in thing.settings)
    # A setting that does not compile is reported at the room's own line.
    return (f'#line {thing.line.number} "{thing.line.path.as_posix()}"\n'
            f'    {{"{thing.recipe}", [](const placement& where) -> instance& {{'
            f" auto& made = place<{thing.kind}>(where);{settings} return made; }}}},\n")


def _recipes_source(recipes, headers):
    includes = {"assets.h", "platform/room.h"} | {headers[t.kind] for t in recipes.values()}
    return ("// Generated from data/rooms/ by tools/bake/rooms.py.\n"
            + "".join(f'#include "{header}"\n' for header in sorted(includes))
            + "\nnamespace vantle {\n\nconstexpr recipe all_recipes[] = {\n"
            + "".join(_recipe_entry(recipes[text]) for text in sorted(recipes))
            + "};\n\nstd::span<const recipe> room_recipes() { return all_recipes; }\n\n"
            + "} // namespace vantle\n")
