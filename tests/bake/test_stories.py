"""The stories: their sources baked into step tables and texts, and the faults that the baker refuses."""

import json
import tempfile
import unittest
from pathlib import Path

from bake import BakeError, stories

TEMPLATE = """<Screen class="UIMarket">
  <Tab name="TabDecos"/>
  <Use template="Entry" name="BtnMarket" label="TxtMarket"/>
  <Repeat count="2"><Button name="BtnPrice$i"/></Repeat>
</Screen>
"""
LINES = "".join(f"    {language} {text}\n" for language, text in zip(stories.LANGUAGES, "Hi! Ahoy. 안녕 やあ 你好 你好".split()[1:]))


class StoriesTest(unittest.TestCase):
    def setUp(self):
        self.folder = Path(self.enterContext(tempfile.TemporaryDirectory()))
        (self.folder / "templates").mkdir()
        (self.folder / "templates" / "UIMarket.xml").write_text(TEMPLATE)
        (self.folder / "Glossary.tsv").write_text("market\tMarket\t시장\t市場\t市场\t市場\n")

    def bake(self, sources):
        stories_folder = self.folder / "stories"
        stories_folder.mkdir(exist_ok=True)
        for path in stories_folder.iterdir():
            path.unlink()
        for name, source in sources.items():
            (stories_folder / name).write_text(source)
        return stories.bake(stories_folder, self.folder / "templates", self.folder / "Glossary.tsv")

    def test_a_story_bakes_into_columns_and_a_text_table_per_language(self):
        source = (
            "# Comment\ntalk 4 right\n" + LINES + "tap BtnMarket at 10 -20 long\nuntil UIMarket\n"
            "point deco_item_101 size 60 after 1.5\nvisit 255\ndone 7\nthen FIRST_MEMBER_JOIN_8\n"
        )
        files = self.bake({"FIRST_MEMBER_JOIN_7.story": source, "FIRST_MEMBER_JOIN_8.story": "done 8\n"})
        table = json.loads(files["StoryData/StoryData/FIRST_MEMBER_JOIN_7.json"])
        # The wait for the screen brings the step that the engine passes over when the screen opens.
        self.assertEqual(table["SubLstCount"], 8)
        self.assertEqual(table["SubKeyLst"], list(range(1, 9)))
        self.assertEqual(table["ItemNextKey"], 8)
        self.assertEqual(table["IntLst_0"], [1, 2, 15, 3, 7, 99999, 99999, 99999])
        self.assertEqual(table["IntLst_1"], [4, 0, 0, 0, 0, 4, 9999, 3])
        self.assertEqual(table["IntLst_2"], [1, 0, 0, 0, 0, 255, 7, 0])
        self.assertEqual(table["IntLst_4"][1], 1, "a long press")
        self.assertEqual(table["TextData"][:3], ["Ahoy.", "BtnMarket", "UIMarket"])
        self.assertEqual(table["TextData"][7], "FIRST_MEMBER_JOIN_8")
        self.assertEqual(table["VecData_0"][1], [10.0, -20.0, 0.0])
        self.assertEqual(table["VecData_2"][4], [60.0, 60.0, 60.0])
        self.assertEqual(table["floatLst_0"][3], 0.1)
        self.assertEqual(table["NextDelayTimer"][4], 1.5)
        for language, text in (("en", "Ahoy."), ("ko", "안녕"), ("zh_tw", "你好")):
            texts = json.loads(files[f"StoryData/StoryTextData/{language}/FIRST_MEMBER_JOIN_7.json"])
            self.assertEqual(texts, {"1": text}, language)

    def test_faulty_stories_are_refused_with_their_line(self):
        talk = "talk 1 left\n" + LINES
        for source, message in (
            ("jump 3\ndone 1\n", r"\.story:1: error: jump is not a kind of step"),
            ("tap BtnMarkt\ndone 1\n", ":1: error: tap: no template or list row has an object named BtnMarkt"),
            ("point BtnPrice2x\ndone 1\n", "named BtnPrice2x"),
            ("until UIShop\ndone 1\n", "no template makes a screen named UIShop"),
            ("talk 1 left\n" + LINES.replace("    ja やあ\n", "") + "done 1\n", "talk step 1 has no text in ja"),
            (talk.replace("Ahoy.", "Mira: Ahoy."), ":2: error: the talk box hides what stands before a colon"),
            ("talk 11 left\n" + LINES + "done 1\n", "the portrait 11 is not one of"),
            ("tap BtnMarket\ntap TabDecos\ndone 1\n", ":2: error: tap right after tap would find the object"),
            ("building 2001\npoint TabDecos\ndone 1\n", "point right after building"),
            ("wait\ndone 1\n", "wait: the seconds is missing"),
            ("camera Harbour 1\ndone 1\n", "the target is none of"),
            ("tap BtnMarket\n", "the story never records its tutorial \\(done 1\\)"),
            ("done 1\nthen FIRST_MEMBER_JOIN_13\n", "then FIRST_MEMBER_JOIN_13: there is no such story"),
            ("done 1 2\n", "2 is more than a done step takes"),
            (talk.replace("Hi!", "Hi!").replace("Ahoy.", "To market") + "done 1\n", 'names the Market, but its ko'),
        ):
            with self.subTest(message), self.assertRaisesRegex(BakeError, message):
                self.bake({"FIRST_MEMBER_JOIN_1.story": source})

    def test_a_source_is_named_after_its_story(self):
        with self.assertRaisesRegex(BakeError, "a story is named FIRST_MEMBER_JOIN_"):
            self.bake({"tutorial.story": "done 1\n"})

    def test_what_the_templates_name_can_be_pointed_at(self):
        named, screens = stories.template_names(self.folder / "templates")
        for name in ("BtnMarket", "TxtMarket", "BtnPrice1", "UIMarket", "deco_item_3", "Port_2", "build_2001"):
            self.assertTrue(named(name), name)
        for name in ("Entry", "BtnPrice", "deco_item_", "Port_x"):
            self.assertFalse(named(name), name)
        self.assertEqual(screens, {"UIMarket"})


if __name__ == "__main__":
    unittest.main()
