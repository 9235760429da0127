"""What all the bakers share."""

import hashlib
import json
from pathlib import Path


class BakeError(Exception):
    """A fault in a source file, told the way a compiler would."""

    def __init__(self, path, line, message):
        super().__init__(path, line, message)

    def __str__(self):
        return "{}:{}: error: {}".format(*self.args)


def write_if_changed(path: Path, content):
    """Leaves an unchanged file's date alone, so that nothing downstream is rebuilt."""
    data = content.encode() if isinstance(content, str) else content
    if path.exists() and path.read_bytes() == data:
        return
    path.parent.mkdir(parents=True, exist_ok=True)
    draft = path.with_name(path.name + ".new")
    draft.write_bytes(data)
    draft.replace(path)


def write_lines(path: Path, lines):
    """A text asset. The closing line lets the game tell a whole file from a cut one."""
    write_if_changed(path, "".join(f"{line}\n" for line in [*lines, "end"]))


def source_lines(path: Path):
    """(line number, words) for each line that is more than a comment."""
    for number, line in enumerate(path.read_text(encoding="utf-8").splitlines(), 1):
        if words := line.partition("#")[0].split():
            yield number, words


def sources_by_name(folder: Path, pattern):
    """The matching files under a folder, sorted by name, which must be unique."""
    found = {}
    for path in sorted(folder.rglob(pattern)):
        if path.stem in found:
            raise BakeError(path, 1, f"{path.stem} is also {found[path.stem]}")
        found[path.stem] = path
    return dict(sorted(found.items()))


def digest(*parts):
    """Stands for the contents of files and for plain values."""
    summed = hashlib.sha1()
    for part in parts:
        summed.update(part.read_bytes() if isinstance(part, Path) else repr(part).encode())
    return summed.hexdigest()


class Ledger:
    """Remembers what each output was made from, so that only what changed is made again."""

    def __init__(self, path: Path):
        self.path = path
        self.entries = json.loads(path.read_text()) if path.exists() else {}

    def is_fresh(self, output: Path, made_from):
        return self.entries.get(output.name) == made_from and output.exists()

    def note(self, output: Path, made_from):
        self.entries[output.name] = made_from

    def __enter__(self):
        return self

    def __exit__(self, *_):
        write_if_changed(self.path, json.dumps(self.entries, indent=0, sort_keys=True))
