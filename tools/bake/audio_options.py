"""Reading the lines of recipes and arrangements: a word, its values, then name=value options."""

from contextlib import contextmanager

from common import BakeError


@contextmanager
def blamed_on(path, line):
    """Turns a bad value met inside into a fault of that line."""
    try:
        yield
    except ValueError as fault:
        raise BakeError(path, line, str(fault)) from None


def split_options(words, readers):
    """(plain words, {name: value}); `readers` says which options there are and how each is read."""
    options = {}
    for name, _, value in (word.partition("=") for word in words if "=" in word):
        options[name] = look_up(readers, name, "option")(value)
    return [word for word in words if "=" not in word], options


def look_up(table, name, what):
    if name not in table:
        raise ValueError(f"there is no {what} '{name}' (known: {', '.join(table)})")
    return table[name]


def numbers(words, count):
    if len(words) != count:
        raise ValueError(f"expected {count} number(s)")
    return [float(word) for word in words]


def positive(word):
    if not float(word) > 0:
        raise ValueError(f"{word} must be above 0")
    return float(word)
