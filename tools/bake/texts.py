"""Turns the side-by-side translations into one folder of JSON files for each language."""

import json
import re

from . import BakeError
from .store import files_under

LANGUAGES = ("en", "ko", "ja", "zh_cn", "zh_tw")
CATEGORIES = "None Common Popup Market Storage Ship Time Trade Quest Gps Friend Chat Inven Package Guild".split()
ITEM_FILES = (
    "1_UserGoods 2_Builds 3_Decos 4_Ships 5_Products 6_Etc_Builds 7_Lands 9_Ports "
    "100_DevLvNm 101_TradeEvent 102_SpLukNm 103_FriendshipName 104_Post 105_Peerage"
).split()

# Source name: the file that its rows go to, and the columns before the index.
PLAIN = {
    **{name: ("TextData", [number]) for number, name in enumerate(CATEGORIES)},
    **{name: (name, [int(name.split("_")[0])]) for name in ITEM_FILES},
    **{name: (name, []) for name in ("ErrorCode", "QuestCode", "HelpText")},
}
# Sources whose rows span several lines, "12.Title" and so on. "Quest" itself is taken by the category.
CHARACTER = "CharacterIdx"
RECORDS = {
    "QuestText": ("Quest", (CHARACTER, "Title", "Msg", "HintMsg")),
    "DailyQuest": ("DailyQuest", (CHARACTER, "Title", "SpeechBubble", "Msg")),
}
# Names of the item types without a file of their own, indexed "type.index".
MIXED = "0_ItemType"
# The terms that mean one thing in every language: checked against the texts, and not shipped.
GLOSSARY = "Glossary"

PLACEHOLDER = re.compile(r"\{\d+[^{}]*\}")


def bake(folder):
    files, faults = {}, []
    rows = {name: [] for name in [MIXED] + [target for target, _ in (*PLAIN.values(), *RECORDS.values())]}
    for path in files_under(folder):
        if path.suffix != ".tsv":
            files[f"LocalText/{path.relative_to(folder).as_posix()}"] = path.read_bytes()
        elif path.stem in PLAIN:
            target, lead = PLAIN[path.stem]
            rows[target] += [[*lead, index, text] for (index,), text in read(path, r"(-?\d+)", faults).items()]
        elif path.stem in RECORDS:
            target, fields = RECORDS[path.stem]
            rows[target] += read_records(path, fields, faults)
        elif path.stem == MIXED:
            rows[MIXED] += [[*key, text] for key, text in read(path, r"(\d+)\.(\d+)", faults).items()]
        elif path.stem == GLOSSARY:
            continue
        else:
            faults.append(f"{path}: error: not the name of a text category or of a text file")
    glossary = folder / f"{GLOSSARY}.tsv"
    if glossary.exists():
        faults += check_terms(read(glossary, r"([a-z]+)", faults), rows)
    if faults:
        raise BakeError("\n".join(faults))

    for language in LANGUAGES:
        for name, table in rows.items():
            local = [[cell[language] if isinstance(cell, dict) else cell for cell in row] for row in table]
            files[f"LocalText/{language}/{name}.json"] = json.dumps(local, ensure_ascii=False).encode()
    return files


def read(path, index_pattern, faults):
    """The file's sound lines by the parts of their index; a text is a dictionary by language."""
    entries = {}
    for number, line in enumerate(path.read_text(encoding="utf-8").split("\n"), 1):
        if not line.strip() or line.startswith("#"):
            continue
        index, *cells = line.split("\t")
        try:
            match = re.fullmatch(index_pattern, index)
            if not match:
                raise ValueError("malformed index")
            key = tuple(part if part.isalpha() else int(part) for part in match.groups())
            if key in entries:
                raise ValueError("doubled index")
            entries[key] = int("".join(cells)) if key[-1] == CHARACTER else translations(cells)
        except ValueError as fault:
            faults.append(f"{path}:{number}: error: {index}: {fault}")
    return entries


def translations(cells):
    if len(cells) != len(LANGUAGES):
        raise ValueError(f"{len(cells)} texts in place of {', '.join(LANGUAGES)}")
    for language, text in zip(LANGUAGES, cells):
        if not text:
            raise ValueError(f"the {language} text is missing")
        if set(PLACEHOLDER.findall(text)) != set(PLACEHOLDER.findall(cells[0])):
            raise ValueError(f"the {language} placeholders differ from the English")
    return {language: text.replace("\\n", "\n") for language, text in zip(LANGUAGES, cells)}


def read_records(path, fields, faults):
    entries = read(path, rf"(\d+)\.({'|'.join(fields)})", faults)
    rows = []
    for index in sorted({index for index, _ in entries}):
        faults += [f"{path}: error: {index}.{field} is missing" for field in fields if (index, field) not in entries]
        rows.append([index, *(entries.get((index, field)) for field in fields)])
    return rows


def check_terms(glossary, rows):
    """Each term of the glossary, where a text names it in English, in the same words in every language; and those
    words nowhere else."""
    terms = [(re.compile(rf"\b{re.escape(words['en'])}", re.IGNORECASE), words) for words in glossary.values()]
    faults = []
    for target, table in rows.items():
        for row in table:
            for text in (cell for cell in row if isinstance(cell, dict)):
                for named, words in terms:
                    says = bool(named.search(text["en"]))
                    for language in LANGUAGES[1:]:
                        if says != (words[language] in text[language]):
                            wanted = "names" if says else "does not name"
                            faults.append(
                                f"{target}: error: {[key for key in row if not isinstance(key, dict)]}: \"{text['en']}\" "
                                f"{wanted} the {words['en']}, but its {language} text "
                                f"{'lacks' if says else 'has'} \"{words[language]}\""
                            )
    return faults
