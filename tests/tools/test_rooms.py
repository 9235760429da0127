"""The room baker: what a picture becomes, and where its mistakes are reported."""

import sys
import tempfile
import unittest
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[2] / "tools" / "bake"))

import rooms  # noqa: E402
from common import BakeError  # noqa: E402


def picture(*rows):
    """An enclosed picture whose inside starts with `rows`, at (80, 20)."""
    inside = [row.ljust(16, ".") for row in rows] + ["." * 16] * (12 - len(rows))
    return "\n".join(["picture", "#" * 24, *(f"####{row}####" for row in inside), "#" * 24, ""])


class RoomBaker(unittest.TestCase):
    def bake(self, source):
        folder = tempfile.TemporaryDirectory()
        self.addCleanup(folder.cleanup)
        root = Path(folder.name)
        files = {
            "things/all.h": "struct solid : object<solid> {};\nstruct button : object<button> {};",
            "data/sprites/spr_tiles.txt": "",
            "data/rooms/common/base.inc": "enclosed\ntiles spr_tiles\nkey b button cling",
            "data/rooms/common/loop.inc": "include loop",
            "data/rooms/room_a.txt": "include base\n" + source,
        }
        for name, text in files.items():
            (root / name).parent.mkdir(parents=True, exist_ok=True)
            (root / name).write_text(text)
        rooms.bake(root / "data", root / "assets", root / "generated")
        self.recipes = (root / "generated/recipes.cpp").read_text()
        return (root / "assets/rooms/room_a.txt").read_text().splitlines()

    def placed_inside(self, source):
        rim_blocks = 4
        return [line for line in self.bake(source) if line.startswith("place")][rim_blocks:]

    def test_masonry_is_cut_into_drawn_sizes_and_letters_force_a_cut(self):
        self.assertEqual(self.placed_inside(picture("", ".====..AAAA")), [
            "place 100 40 3 1 0 9 solid", "place 160 40 1 1 0 9 solid",
            "place 220 40 4 1 0 9 solid"])

    def test_things_cling_to_their_surface_and_settings_reach_the_recipe(self):
        placed = self.placed_inside(picture("...b", "b..............c") +
                                    "key c button cling max_turns=3\n")
        self.assertEqual(placed, [
            "place 150 30 1 1 180 100 button", "place 90 50 1 1 270 100 button",
            "place 390 50 1 1 90 100 button max_turns=3"])
        self.assertRegex(self.recipes, r'#line 17 ".*room_a.txt"\n.* made.max_turns = 3;')

    def test_tiles_light_the_edges_that_face_the_air(self):
        walls, corners = ([int(word) for word in line.split()[6:]]
                          for line in self.bake(picture("", "#"))[:2])
        self.assertEqual(walls[2 * 24 + 4], 1 + 2 + 4)
        self.assertEqual(walls[2 * 24 + 5], -1)
        self.assertEqual(corners[2 * 24 + 3], 15 + 2 + 4)

    def test_a_mistake_is_reported_at_its_line(self):
        cases = {
            "unknown kind": (picture() + "at 0 0 dragon", "room_a.txt:17"),
            "unknown mark": (picture("", "z"), "room_a.txt:5"),
            "long row": (picture("." * 17), "room_a.txt:4"),
            "gap in the rim": (picture().replace("####.", "###..", 1), "room_a.txt:4"),
            "bent block": (picture("", ".AA", ".A"), "room_a.txt:5"),
            "nothing to cling to": (picture("", "", "...b"), "room_a.txt:6"),
            "code in a setting": (picture() + 'at 0 0 button a=exit("");', "room_a.txt:17"),
            "include loop": ("include loop", "loop.inc:1"),
            "no picture": ("", "room_a.txt:1"),
        }
        for name, (source, place) in cases.items():
            with self.subTest(name), self.assertRaisesRegex(BakeError, rf"{place}\b"):
                self.bake(source)


if __name__ == "__main__":
    unittest.main()
