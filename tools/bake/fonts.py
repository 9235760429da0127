"""data/fonts/NAME.txt -> fonts/NAME.txt: the glyphs that the game's texts need, made proportional.

A source gives `line HEIGHT`, then one or more `face FILE PIXELS TOP` lines: installed bitmap fonts,
tried in order for each character, and how far down in the line each one is set.
"""

from pathlib import Path

from common import BakeError, Ledger, digest, source_lines, sources_by_name, write_lines

FACES = Path("/usr/share/fonts/X11/misc")
SPACE_WIDTH = 3
FIRST_WIDE = 0x2E80


def glyph_line(character, face, top):
    """None if the face lacks the character."""
    if character.isspace():
        return f"{ord(character)} {SPACE_WIDTH} 0 0 0 0"
    mask, (left, down) = face.getmask2(character, mode="1")
    box = mask.getbbox()
    if not box or bytes(mask) == bytes(face.getmask("\U0010fffd", mode="1")):
        return None
    x0, y0, x1, y1 = box
    marks = "".join(".#"[mask.getpixel((x, y)) > 0] for y in range(y0, y1) for x in range(x0, x1))
    wide = ord(character) >= FIRST_WIDE
    advance, left = (int(face.getlength(character)), left + x0) if wide else (x1 - x0 + 1, 0)
    return f"{ord(character)} {advance} {left} {top + down + y0} {x1 - x0} {y1 - y0} {marks}"


def font_lines(source: Path, characters):
    from PIL import ImageFont

    height, faces = None, []
    for number, words in source_lines(source):
        match words:
            case ["line", pixels]:
                height = int(pixels)
            case ["face", file, pixels, top] if (FACES / file).exists():
                layout = ImageFont.Layout.BASIC
                face = ImageFont.truetype(str(FACES / file), int(pixels), layout_engine=layout)
                faces.append((face, int(top)))
            case _:
                raise BakeError(source, number, "cannot read this line, or its face is not installed")
    yield height
    for character in characters:
        if line := next(filter(None, (glyph_line(character, *face) for face in faces)), None):
            yield line


def bake(data: Path, assets: Path, generated: Path):
    texts = (data / "Vantle_Text.csv").read_text(encoding="utf-8")
    characters = sorted((set(texts) | set(map(chr, range(32, 127)))) - set("\r\n"))
    sources = sources_by_name(data / "fonts", "font_*.txt")
    with Ledger(generated / "fonts.json") as ledger:
        for name, source in sources.items():
            output = assets / "fonts" / f"{name}.txt"
            made_from = digest(source, characters, Path(__file__))
            if not ledger.is_fresh(output, made_from):
                write_lines(output, font_lines(source, characters))
                ledger.note(output, made_from)
    write_lines(assets / "fonts.txt", sources)
    return list(sources)
