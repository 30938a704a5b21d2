"""Turns the story sources into the step tables and the per-language texts that the story engine loads.

A source holds one story, a step a line; see docs/stories.md. The baker refuses a story that names a step kind it does
not know, points at an object that no template or list row is called, or misses a line in one of the languages."""

import json
import re
from pathlib import Path

from . import ASSETS, BakeError
from .store import files_under
from .texts import GLOSSARY, LANGUAGES, check_terms, read

STORY_FOLDER = "StoryData/StoryData"
TEXT_FOLDER = "StoryData/StoryTextData"
KEY = re.compile(r"FIRST_MEMBER_JOIN_(\d+)")
FIRST_MEMBER_JOIN = 1
PORTRAITS = range(1, 11)

# Objects that code names while a story plays, or always, for steps to find them.
ROW_NAMES = [
    re.compile(pattern)
    for pattern in (
        r"ship_item_\d+",
        r"item_\d+",
        r"exch_item_\d+",
        r"ItemBuy_\d+",
        r"deco_item_\d+",
        r"Port_\d+",
        r"tree_\d+",
        r"UIMarketBuildingListItem\d+",
        r"(build|deco|etc)_\d+",
    )
]
# The town objects that the camera can be sent to by name.
CAMERA_TARGETS = {"Storage", "Build_2001", "Build_2002", "Build_2003", "Build_3011", "Shipyard", "Port"}
# Attributes of a template that name a part for code and stories to find.
NAMING = ("name", "label", "iconName", "titleName", "fillName", "placeholderName", "close")


class Step:
    """One row of the step table; the columns are those that the engine reads."""

    def __init__(self, kind, word=""):
        self.word = word
        self.ints = [kind, 0, 0, 0, 0, 0]
        self.text = ""
        self.vectors = [[0.0, 0.0, 0.0] for _ in range(3)]
        self.floats = [0.0, 0.0, 0.0]
        self.delay = 0.0
        self.lines = None  # a talk step's text by language


class Line:
    """The words of one source line, read from the left; each read names what it wanted, for the message."""

    def __init__(self, words):
        self.words = words

    def word(self, what):
        if not self.words:
            raise ValueError(f"{what} is missing")
        return self.words.pop(0)

    def number(self, what, kind=float):
        word = self.word(what)
        try:
            return kind(word)
        except ValueError:
            raise ValueError(f"{what}: {word} is not a number") from None

    def choice(self, what, choices):
        word = self.word(what)
        if word not in choices:
            raise ValueError(f"{what}: {word} is not one of {', '.join(choices)}")
        return choices[word]

    def option(self, word):
        if word in self.words:
            self.words.remove(word)
            return True
        return False

    def numbers_after(self, word, count=3):
        """The numbers after the word, if it is there."""
        if word not in self.words:
            return None
        at = self.words.index(word)
        numbers = Line(self.words[at + 1 : at + 1 + count])
        del self.words[at : at + 1 + count]
        return [numbers.number(f"{word}'s number") for _ in range(count)] + [0.0] * (3 - count)


FUNCTION_CALL, SET_TUTO_BIT, TUTO_START_IDX = 99999, 9999, 3


def kind(value):
    return lambda: Step(value)


def function(number):
    def make():
        step = Step(FUNCTION_CALL)
        step.ints[1] = number
        return step

    return make


def talk(step, line):
    step.ints[1] = line.number("the portrait", int)
    if step.ints[1] not in PORTRAITS:
        raise ValueError(f"the portrait {step.ints[1]} is not one of pc_1 to pc_10")
    step.ints[2] = line.choice("the side", {"left": 0, "right": 1})
    step.lines = {}


def target(step, line, names):
    step.text = line.word("the object's name")
    if not names(step.text):
        raise ValueError(f"no template or list row has an object named {step.text}")
    step.ints[1] = 0
    step.vectors[0] = line.numbers_after("at", 2) or step.vectors[0]


def tap(step, line, names):
    target(step, line, names)
    step.ints[4] = int(line.option("long"))


def point(step, line, names):
    target(step, line, names)
    size = line.numbers_after("size", 1)
    step.vectors[2] = [size[0]] * 3 if size else [100.0] * 3


def arrow(step, line, names):
    target(step, line, names)
    step.ints[3] = int(line.option("town"))
    turn = line.numbers_after("turn", 1)
    step.vectors[1] = [0.0, 0.0, turn[0]] if turn else step.vectors[1]


def seconds(step, line):
    step.floats[0] = line.number("the seconds")


def dark(step, line):
    word = line.word("the fade's seconds") if line.words else "0.5"
    step.floats[0] = -1.0 if word == "now" else Line([word]).number("the fade's seconds")


def camera(step, line):
    if line.words and line.words[0] in CAMERA_TARGETS:
        step.text = line.word("the target")
    elif line.words and re.fullmatch(r"[-\d.]+", line.words[0]):
        step.vectors[0] = [line.number("x"), line.number("y"), line.number("z")]
    else:
        raise ValueError(f"the target is none of {', '.join(sorted(CAMERA_TARGETS))}, nor a position")
    step.floats[0] = line.number("the seconds")
    zoom = line.numbers_after("zoom", 1)
    step.ints[1] = int(zoom[0]) if zoom else 0


def chart(step, line):
    step.vectors[0] = [line.number("x"), line.number("y"), 0.0]
    step.floats[0] = line.number("the seconds")
    scale = line.numbers_after("scale", 1)
    step.ints[1] = int(scale[0] * 1000) if scale else 0


def popups(step, line):
    step.ints[3] = line.choice("show or hide", {"show": 1, "hide": 0})


def screen(step, line, screens):
    step.text = line.word("the screen")
    if step.text not in screens:
        raise ValueError(f"no template makes a screen named {step.text}")


def queue(step, line):
    step.text = line.word("the story")
    if not KEY.fullmatch(step.text):
        raise ValueError(f"{step.text} is not a story's name")


def argument(what, first=2, choices=None):
    def read_argument(step, line):
        step.ints[first] = line.choice(what, choices) if choices else line.number(what, int)

    return read_argument


def visit(step, line):
    step.ints[2] = 0 if line.option("home") else line.number("the friend", int)


def drag_between(step, line):
    step.vectors[0] = line.numbers_after("from", 2) or step.vectors[0]
    step.vectors[1] = line.numbers_after("to", 2) or step.vectors[1]


def rank_scroll(step, line):
    step.ints[2] = line.number("x", int)
    step.ints[3] = round(line.number("the seconds") * 100)


def tutorial(step, line):
    step.ints[2] = line.number("the tutorial", int)
    if step.ints[2] <= 0:
        raise ValueError("the tutorial is numbered from 1")


# Source word: how to make its step, and what reads the rest of the line; None reads nothing.
KINDS = {
    "talk": (kind(1), talk),
    "tap": (kind(2), tap),
    "wait": (kind(3), seconds),
    "lock": (kind(4), None),
    "unlock": (kind(5), None),
    "point": (kind(7), point),
    "darken": (kind(8), dark),
    "brighten": (kind(9), dark),
    "camera": (kind(10), camera),
    "chart": (kind(11), chart),
    "arrow": (kind(12), arrow),
    "arrows-off": (kind(13), None),
    "popups": (kind(14), popups),
    "until": (kind(15), screen),
    "net": (function(1), None),
    "building": (function(2), argument("the building's key")),
    "then": (function(3), queue),
    "visit": (function(4), visit),
    "market": (function(5), None),
    "menu": (function(6), None),
    "shipyard": (function(7), None),
    "zoom": (function(8), argument("the zoom")),
    "dock": (function(9), None),
    "deco-scroll": (function(10), argument("the decoration")),
    "quest": (function(11), argument("the quest")),
    "count-drag": (function(12), drag_between),
    "popups-closed": (function(13), None),
    "panel": (function(14), argument("keep or free", choices={"keep": 1, "free": 0})),
    "home": (function(15), None),
    "lists-on": (function(16), None),
    "cargo-drag": (function(17), None),
    "rank-scroll": (function(18), rank_scroll),
    "deco-move": (function(19), None),
    "done": (function(9999), tutorial),
}
NEEDS_NAMES = {tap, point, arrow}
# A step that finds its object by name starts as soon as the player has acted on the one before, before that action
# has opened anything; it would find only what was there already, the object of the step before among them.
ACTED_ON = {"tap", "building", "shipyard", "dock"}
FINDS = {"tap", "point", "arrow"}
# The engine moves two steps on once the awaited screen opens; this step is the one that it passes over.
PASSED_OVER = ("wait", 0.1)


def bake(folder=ASSETS / "stories", templates=ASSETS / "templates", glossary=ASSETS / "text" / f"{GLOSSARY}.tsv"):
    names, screens = template_names(templates)
    files, faults, stories = {}, [], {}
    for path in files_under(folder):
        if path.suffix != ".story":
            faults.append(f"{path}: error: not a story source (.story)")
            continue
        if not KEY.fullmatch(path.stem):
            faults.append(f"{path}: error: a story is named FIRST_MEMBER_JOIN_ and its tutorial's number")
            continue
        steps = read_story(path, names, screens, faults)
        if steps is not None:
            stories[path.stem] = (path, steps)
    for key, (path, steps) in stories.items():
        faults += check_story(path, key, steps, stories)
    if glossary.exists():
        terms = read(glossary, r"([a-z]+)", faults)
        rows = {key: [[i + 1, step.lines] for i, step in enumerate(steps) if step.lines] for key, (_, steps) in stories.items()}
        faults += check_terms(terms, rows)
    if faults:
        raise BakeError("\n".join(faults))
    for key, (_, steps) in stories.items():
        files[f"{STORY_FOLDER}/{key}.json"] = json.dumps(asset(steps), ensure_ascii=False).encode()
        for language in LANGUAGES:
            table = {str(i + 1): step.lines[language] for i, step in enumerate(steps) if step.lines}
            files[f"{TEXT_FOLDER}/{language}/{key}.json"] = json.dumps(table, ensure_ascii=False).encode()
    return files


def template_names(folder):
    """What the templates name: a matcher of object names, and the screens' classes."""
    exact, patterns, screens, parameters = set(), [], set(), set()
    sources = [path.read_text(encoding="utf-8") for path in files_under(folder, "*.xml")]
    # A repeat counts in $i, or in the name given with as=.
    counters = {"i"} | {name for source in sources for name in re.findall(r'<Repeat\b[^>]*\bas="(\w+)"', source)}

    def counter(parameter):
        return r"\d+" if parameter.group(1) in counters else r"\w+"

    for source in sources:
        for attribute, value in re.findall(r'\b([A-Za-z]+)="([^"]*)"', source):
            if attribute == "class" and value.startswith(("UI", "Popup")):
                # Screens and popups are named after their class.
                (screens if value.startswith("UI") else exact).add(value)
            elif attribute in NAMING and "$" in value:
                if value.startswith("$") and re.fullmatch(r"\$\w+", value):
                    parameters.add(value[1:])
                else:
                    patterns.append(re.compile(re.sub(r"\\\$(\w+)", counter, re.escape(value))))
            elif attribute in NAMING and value:
                exact.add(value)
    # A part named by a parameter takes its name from where the template is used.
    for source in sources:
        for attribute, value in re.findall(r'\b([A-Za-z]+)="([^"]*)"', source):
            if attribute in parameters and re.fullmatch(r"[A-Za-z_]\w*", value):
                exact.add(value)
    exact |= screens

    def named(name):
        return name in exact or any(pattern.fullmatch(name) for pattern in patterns + ROW_NAMES)

    return named, screens


def read_story(path, names, screens, faults):
    """The steps of one source, or None when it has faults, which are added to the list."""
    steps, before = [], len(faults)
    for number, text in enumerate(path.read_text(encoding="utf-8").split("\n"), 1):
        if not text.strip() or text.lstrip().startswith("#"):
            continue
        where = f"{path}:{number}: error:"
        if text[0].isspace():
            language, _, words = text.strip().partition(" ")
            if not steps or steps[-1].lines is None:
                faults.append(f"{where} a line of text belongs under a talk step")
            elif language not in LANGUAGES:
                faults.append(f"{where} {language} is not one of the languages {', '.join(LANGUAGES)}")
            elif language in steps[-1].lines:
                faults.append(f"{where} a second {language} text for one step")
            elif ":" in words:
                faults.append(f"{where} the talk box hides what stands before a colon: write the line without one")
            else:
                steps[-1].lines[language] = words.strip().replace("\\n", "\n")
            continue
        line = Line(text.split())
        word = line.word("the step")
        if word not in KINDS:
            faults.append(f"{where} {word} is not a kind of step ({', '.join(KINDS)})")
            continue
        make, read_rest = KINDS[word]
        step = make()
        step.word = word
        try:
            delay = line.numbers_after("after", 1)
            step.delay = delay[0] if delay else 0.0
            if read_rest in NEEDS_NAMES:
                read_rest(step, line, names)
            elif read_rest is screen:
                read_rest(step, line, screens)
            elif read_rest:
                read_rest(step, line)
            if line.words:
                raise ValueError(f"{' '.join(line.words)} is more than a {word} step takes")
        except ValueError as fault:
            faults.append(f"{where} {word}: {fault}")
            continue
        if word in FINDS and steps and steps[-1].word in ACTED_ON:
            faults.append(
                f"{where} {word} right after {steps[-1].word} would find the object of the step before: the screen "
                "that the player opens is not there yet when this step starts; wait, or wait until it opens"
            )
            continue
        steps.append(step)
        if word == "until":
            steps.append(Step(3, PASSED_OVER[0]))
            steps[-1].floats[0] = PASSED_OVER[1]
    for number, step in enumerate(steps, 1):
        if step.lines is not None:
            missing = [language for language in LANGUAGES if language not in step.lines]
            if missing:
                faults.append(f"{path}: error: talk step {number} has no text in {', '.join(missing)}")
            elif step.lines:
                step.text = step.lines["en"]
    return steps if len(faults) == before else None


def check_story(path, key, steps, stories):
    """What only the whole story shows: that it records its own tutorial, and queues stories that exist."""
    faults = []
    number = int(KEY.fullmatch(key).group(1))
    if not any(step.ints[:2] == [FUNCTION_CALL, SET_TUTO_BIT] and step.ints[2] == number for step in steps):
        faults.append(f"{path}: error: the story never records its tutorial (done {number})")
    for step in steps:
        if step.ints[:2] == [FUNCTION_CALL, TUTO_START_IDX] and step.text not in stories:
            faults.append(f"{path}: error: then {step.text}: there is no such story")
    return faults


def asset(steps):
    """The step table by columns, as the engine loads it. Step i has the text key i + 1."""
    count = len(steps)
    table = {
        "startPoint": FIRST_MEMBER_JOIN,
        "StrStartPoint": "FIRST_MEMBER_JOIN",
        "StartSubDataLst": [],
        "ItemNextKey": count,
        "SubKeyLst": list(range(1, count + 1)),
        "SubLstCount": count,
    }
    for column in range(6):
        table[f"IntLst_{column}"] = [step.ints[column] for step in steps]
    table["TextData"] = [step.text for step in steps]
    for column in range(3):
        table[f"VecData_{column}"] = [step.vectors[column] for step in steps]
    for column in range(3):
        table[f"floatLst_{column}"] = [step.floats[column] for step in steps]
    table["NextDelayTimer"] = [step.delay for step in steps]
    table["CoercionNextTimer"] = [0.0] * count
    return table


if __name__ == "__main__":
    print("\n".join(sorted(bake())))
