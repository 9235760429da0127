"""data/fonts/NAME.txt -> fonts/NAME.txt: the glyphs that the game's texts need.

A source has these lines; each character is taken from the first lettering or face that has it.

    line HEIGHT
    space WIDTH
    lettering NAME TOP      our own glyphs, from data/fonts/lettering/NAME.txt, TOP rows down the line
    face FILE PIXELS TOP    an installed font, under /usr/share/fonts
    shadow                  a dark pixel below every stroke, for text that stands on scenery
"""

import unicodedata
from dataclasses import dataclass
from pathlib import Path

from common import BakeError, Ledger, digest, source_lines, sources_by_name, write_lines

FACES = Path("/usr/share/fonts")
UNTRANSLATED = "©" + "".join(map(chr, range(32, 127)))
LOOKALIKES = dict(zip("АВЕКМНОРСТХаеорсух’‘“”", "ABEKMHOPCTXaeopcyx''\"\""))
MARKS = {
    "\u0300": "grave",
    "\u0301": "acute",
    "\u0302": "circumflex",
    "\u0303": "tilde",
    "\u0306": "breve",
    "\u0308": "diaeresis",
    "\u0327": "cedilla",
}


@dataclass(frozen=True)
class Glyph:
    pixels: frozenset  # of (x, y), from the pen position and the top of the line
    advance: int

    def moved(self, right, down):
        return Glyph(frozenset((x + right, y + down) for x, y in self.pixels), self.advance)


class Lettering:
    """Glyphs drawn by hand. Accented letters are their base letter plus a mark."""

    def __init__(self, path: Path, top):
        self.top = top
        self.glyphs = {}
        for block in path.read_text(encoding="utf-8").split("\n\n"):
            if block.startswith(";"):
                continue
            names, *rows = (line.split() for line in block.strip().splitlines())
            if any(len(row) != len(names) for row in rows):
                raise BakeError(path, 1, f"the block that begins with {names[0]} has a ragged row")
            for name, picture in zip(names, zip(*rows)):
                dots = {(x, y) for y, row in enumerate(picture) for x, c in enumerate(row) if c == "#"}
                self.glyphs[name] = Glyph(frozenset(dots), len(picture[0]) + 1)

    def glyph(self, character):
        base, *marks = unicodedata.normalize("NFD", character)
        if base == "i" and marks:
            base = "ı"
        glyph = self.glyphs.get(LOOKALIKES.get(base, base))
        for mark in marks:
            accent = self.glyphs.get(MARKS.get(mark))
            glyph = glyph and accent and self.accented(glyph, accent, below=MARKS[mark] == "cedilla")
        return glyph and glyph.moved(0, self.top)

    @staticmethod
    def accented(letter, accent, below):
        rows = [y for _, y in letter.pixels]
        down = max(rows) + 1 if below else min(rows) - 3
        if letter.advance == 2:  # A bare stroke needs room beside it, and a narrower mark.
            letter = Glyph(letter.moved(1, 0).pixels, 4)
            if accent.advance > 4:
                accent = Glyph(frozenset((x - (x > 1), y) for x, y in accent.pixels), 4)
        accent = accent.moved((letter.advance - accent.advance + 1) // 2, down)
        return Glyph(letter.pixels | accent.pixels, letter.advance)


class Face:
    """An installed font, without smoothing."""

    def __init__(self, path: Path, pixels, top):
        from PIL import ImageFont

        self.font = ImageFont.truetype(str(path), pixels, layout_engine=ImageFont.Layout.BASIC)
        self.top = top
        self.missing = bytes(self.font.getmask("\U0010fffd", mode="1"))

    def glyph(self, character):
        mask, (left, down) = self.font.getmask2(character, mode="1")
        if not mask.getbbox() or bytes(mask) == self.missing:
            return None
        width, height = mask.size
        dots = {(x, y) for y in range(height) for x in range(width) if mask.getpixel((x, y))}
        advance = round(self.font.getlength(character, mode="1"))
        return Glyph(frozenset(dots), advance).moved(left, self.top + down)


def glyph_line(character, glyph, shadowed):
    marks = {(x, y + 1): "o" for x, y in glyph.pixels if shadowed}
    marks |= {(x + 1, y + 1): "o" for x, y in glyph.pixels if shadowed}
    marks |= dict.fromkeys(glyph.pixels, "#")
    xs, ys = (range(min(axis), max(axis) + 1) for axis in zip(*marks))
    picture = "".join(marks.get((x, y), ".") for y in ys for x in xs)
    return f"{ord(character)} {glyph.advance} {xs.start} {ys.start} {len(xs)} {len(ys)} {picture}"


def font_lines(source: Path, characters):
    height, space, shadowed, suppliers = 12, 3, False, []
    for number, words in source_lines(source):
        match words:
            case ["line", pixels]:
                height = int(pixels)
            case ["space", pixels]:
                space = int(pixels)
            case ["shadow"]:
                shadowed = True
            case ["lettering", name, top]:
                suppliers.append(Lettering(source.parent / "lettering" / f"{name}.txt", int(top)))
            case ["face", file, pixels, top] if (FACES / file).exists():
                suppliers.append(Face(FACES / file, int(pixels), int(top)))
            case _:
                raise BakeError(source, number, "cannot read this line, or its face is not installed")
    yield height
    for character in characters:
        if character.isspace():
            yield f"{ord(character)} {space} 0 0 0 0"
        elif glyph := next(filter(None, (each.glyph(character) for each in suppliers)), None):
            yield glyph_line(character, glyph, shadowed)


def bake(data: Path, assets: Path, generated: Path):
    texts = (data / "Vantle_Text.csv").read_text(encoding="utf-8")
    characters = sorted(set(texts + UNTRANSLATED) - set("\r\n"))
    sources = sources_by_name(data / "fonts", "font_*.txt")
    letterings = sorted((data / "fonts" / "lettering").glob("*.txt"))
    with Ledger(generated / "fonts.json") as ledger:
        for name, source in sources.items():
            output = assets / "fonts" / f"{name}.txt"
            made_from = digest(source, characters, Path(__file__), *letterings)
            if not ledger.is_fresh(output, made_from):
                write_lines(output, font_lines(source, characters))
                ledger.note(output, made_from)
    write_lines(assets / "fonts.txt", sources)
    return list(sources)
