"""The baker: texts, atlases, music, effects and the output folder."""

import io
import json
import sys
import tempfile
import unittest
from itertools import combinations
from pathlib import Path

import numpy as np
from PIL import Image

from bake import BakeError, art, atlas, recording, texts
from bake.packing import pack
from bake.store import Cache, publish, remove_others

sys.path.insert(0, str(art.ART))
from kit.picture import Picture  # noqa: E402
from kit.tables import rows  # noqa: E402


class BakeTest(unittest.TestCase):
    def setUp(self):
        self.folder = Path(self.enterContext(tempfile.TemporaryDirectory()))

    def bake_texts(self, sources):
        folder = Path(tempfile.mkdtemp(dir=self.folder))
        publish(folder, {name: text.replace("|", "\t").encode() for name, text in sources.items()})
        return texts.bake(folder)

    def test_texts_go_to_the_files_that_the_game_reads(self):
        quest = "".join(f"4.{field}|e|{field}|j|c|t\n" for field in ("Msg", "Title", "HintMsg")) + "4.CharacterIdx|9"
        files = self.bake_texts(
            {"Popup.tsv": "# Note\n7|e|a\\nb|j|c|t\n", "5_Products.tsv": "3|e|k|j|c|t", "QuestText.tsv": quest}
        )
        for name, rows in {
            "ko/TextData": [[2, 7, "a\nb"]],
            "zh_tw/5_Products": [[5, 3, "t"]],
            "ko/Quest": [[4, 9, "Title", "Msg", "HintMsg"]],
            "en/ErrorCode": [],
        }.items():
            self.assertEqual(json.loads(files[f"LocalText/{name}.json"]), rows)

    def test_faulty_texts_are_refused(self):
        for name, source, message in (
            ("Common.tsv", "1|e|k|j|c|t\n01|e|k|j|c|t", ":2: .*doubled"),
            ("Common.tsv", "1|e|k|j|c", "4 texts"),
            ("Common.tsv", "1|e|k||c|t", "ja text is missing"),
            ("Common.tsv", "1|{0} {1}|{1} {0}|{0}{1}|{0}|{0}{1}", "zh_cn placeholders"),
            ("Comon.tsv", "1|e|k|j|c|t", "not the name"),
            ("DailyQuest.tsv", "1.Title|e|k|j|c|t", "1.Msg is missing"),
        ):
            with self.subTest(message), self.assertRaisesRegex(BakeError, message):
                self.bake_texts({name: source})

    def test_each_term_of_the_glossary_is_used_in_its_own_words_alone(self):
        glossary = "market|Market|시장|市場|市场|市場\n"
        sound = "1|To the market|시장으로|市場へ|去市场|去市場\n2|Store|상점|商店|商店|商店"
        self.assertIn("LocalText/ko/TextData.json", self.bake_texts({"Glossary.tsv": glossary, "Market.tsv": sound}))
        for source, message in (
            ("1|Market|상점|市場|市场|市場", 'names the Market, but its ko text lacks "시장"'),
            ("1|Store|시장|商店|商店|商店", 'does not name the Market, but its ko text has "시장"'),
        ):
            with self.subTest(source), self.assertRaisesRegex(BakeError, message):
                self.bake_texts({"Glossary.tsv": glossary, "Market.tsv": source})

    def test_sprites_are_trimmed_bled_and_outlined_and_files_stay_whole(self):
        body = '<rect x="10" y="5" width="20" height="10" fill="#f80" opacity="0.8"/>'
        pictures = [
            Picture("Build", "hut", 40, 40, body, pickable=True),
            Picture("Deco", "white", 4, 4, '<rect width="4" height="4" fill="#fff"/>'),
            Picture("Deco", "frame", 40, 40, body, border=(4, 4, 4, 4)),
            Picture("Pages", "notice", 40, 40, body),
            Picture("Icon", "Icon", 40, 40, body),
        ]
        files = atlas.bake(pictures, Cache(self.folder))
        for name in ("Pages/notice.png", "Icon.png"):
            self.assertEqual(Image.open(io.BytesIO(files[name])).size, (80, 80), name)
        hut = json.loads(files["SpriteAtlas/Build.json"])["hut"]
        frame = json.loads(files["SpriteAtlas/Deco.json"])["frame"]
        self.assertEqual(hut["trim"], [9.5, 24.5, 21, 11])
        self.assertEqual([[round(x), round(y)] for x, y in hut["outline"]], [[10, 25], [30, 25], [30, 35], [10, 35]])
        self.assertEqual(frame["trim"], [0, 0, 40, 40])
        self.assertEqual(hut["page"], frame["page"])
        # Of one colour to its edges, and drawn from its middle; the hut has clear pixels around it.
        self.assertTrue(json.loads(files["SpriteAtlas/Deco.json"])["white"]["flat"])
        self.assertNotIn("flat", hut)

        page = Image.open(io.BytesIO(files["SpriteAtlas/" + hut["page"]]))
        x, y = hut["rect"][:2]
        self.assertEqual(page.getpixel((x + 1, y + 1)), (255, 136, 0, 204))
        self.assertEqual(page.getpixel((x - 1, y)), (255, 136, 0, 0))

    def test_a_faulty_picture_is_refused_by_its_recipe_and_name(self):
        for body, size, message in (
            ('<rect width="10" height="10">', 40, "Build/hut is not valid SVG"),
            ('<rect x="50" y="50" width="10" height="10" fill="#f80"/>', 40, "Build/hut draws nothing"),
            ('<rect width="10" height="10" fill="url(#missing)"/>', 40, "Build/hut draws nothing"),
            ('<rect width="5000" height="10" fill="#f80"/>', 5000, "Build/hut is larger than a page"),
        ):
            picture = Picture("Build", "hut", size, 40, body, density=1, recipe="recipes/huts.py")
            with self.subTest(message), self.assertRaisesRegex(BakeError, f"^recipes/huts.py: error: {message}"):
                atlas.bake([picture], Cache(self.folder))

    def test_packing_overflows_without_overlap_or_loss(self):
        sizes = {n: (5 + n * 37 % 90, 5 + n * 53 % 70) for n in range(120)}
        pages = pack(sizes, 256)
        self.assertCountEqual([key for page in pages for key in page], sizes)
        for page in pages:
            boxes = [(x, y, x + sizes[key][0], y + sizes[key][1]) for key, (x, y) in page.items()]
            self.assertLessEqual(max(map(max, boxes)), 256)
            for a, b in combinations(boxes, 2):
                self.assertTrue(a[2] <= b[0] or b[2] <= a[0] or a[3] <= b[1] or b[3] <= a[1])

    def test_changed_outputs_are_replaced_unchanged_ones_left_and_stale_ones_removed(self):
        publish(self.folder, {"a/kept": b"1", "b/c/stale": b"2"})
        publish(self.folder, {"a/kept": b"3"})
        written = (self.folder / "a/kept").stat().st_ino
        publish(self.folder, {"a/kept": b"3"})
        remove_others(self.folder, {"a/kept"})
        self.assertEqual(sorted(path.name for path in self.folder.rglob("*")), ["a", "kept"])
        self.assertEqual((self.folder / "a/kept").read_bytes(), b"3")
        self.assertEqual((self.folder / "a/kept").stat().st_ino, written, "an unchanged output was written again")

    def test_a_result_is_made_once_and_then_kept(self):
        cache, made = Cache(self.folder), []
        for _ in range(2):
            files = cache.get_files("key", lambda: made.append(1) or {"a/b": b"1", "c": b""})
        self.assertEqual(files, {"a/b": b"1", "c": b""})
        self.assertEqual(len(made), 1)

    def test_every_product_and_shop_row_has_a_picture(self):
        drawn = {f"{picture.atlas}/{picture.name}" for picture in art.pictures("products") + art.pictures("shop")}
        for table, prefix in (("Items", "MarketIcon/item_"), ("Shops", "ItemShop/ItemShop_")):
            for row in rows(table):
                self.assertIn(prefix + row["Idx"], drawn)

    def test_a_tune_loops_on_its_bar_line_and_a_faulty_one_is_refused(self):
        tune, song = self.folder / "tune.abc", self.folder / "tune.ogg"
        header = "X:1\nT:Tune\nM:6/8\nL:1/8\nQ:3/8=120\nK:C\n"
        tune.write_text(header + "C3 E3 | G3 c2z |\n")
        song.write_bytes(recording.music(tune))
        self.assertEqual(int(recording.run(song, "soxi", "-s", song)), 2 * recording.RATE)

        for notes, message in (
            ("C3 E3 | G3 c | C3 E3 | G6 |", "Bar"),
            ("C3 E3 | [Q:3/8=90] G3 c3 |", "one tempo"),
            ("C2 |", "a bar at least"),
        ):
            tune.write_text(f"{header}{notes}\n")
            with self.subTest(message), self.assertRaisesRegex(BakeError, f"tune.abc: error: .*{message}"):
                recording.music(tune)

    def test_an_effect_that_cannot_be_heard_is_refused(self):
        for sound, message in (
            (np.zeros(100), "silent"),
            (np.array([0.5, np.nan]), "not numbers"),
            (np.ones((100, 2)), "not one channel"),
            ([0.5, -0.5], "not one channel"),
        ):
            with self.subTest(message), self.assertRaisesRegex(BakeError, f"^effects.py: error: click .*{message}"):
                recording.check(Path("effects.py"), "click", sound)
