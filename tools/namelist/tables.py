"""The reviewed tables beside the generator, each read against its schema.

Every table is UTF-8, tab-separated, one row a line; lines starting with "#"
are comments (each table's header says what its columns hold).  A row that
breaks the schema raises TableError naming the file and line.
"""

from __future__ import annotations

import re
from dataclasses import dataclass, field
from pathlib import Path

import align
import hawaiian
from phones import Reading, parse_arpabet


class TableError(Exception):
    """A line of an input table that breaks its schema."""

    def __init__(self, path: Path, line: int, message: str) -> None:
        super().__init__(f"{path.name}:{line}: {message}")
        self.path, self.line = path, line


ENGLISH_NAME = re.compile(r"[A-Z][a-z]+(?:[-' ][A-Z][a-z]+)*")


def read_rows(path: Path, min_fields: int, max_fields: int) -> list[tuple[int, list[str]]]:
    """(line number, fields) of every row; missing trailing fields read as
    empty strings, and every field is stripped."""
    rows = []
    with open(path, encoding="utf-8") as fh:
        for lineno, line in enumerate(fh, 1):
            line = line.rstrip("\n")
            if not line.strip() or line.startswith("#"):
                continue
            fields = [f.strip() for f in line.split("\t")]
            if not min_fields <= len(fields) <= max_fields:
                raise TableError(path, lineno, f"expected {min_fields} to {max_fields} "
                                               f"tab-separated fields, got {len(fields)}")
            rows.append((lineno, fields + [""] * (max_fields - len(fields))))
    return rows


def _english_name(path: Path, lineno: int, name: str) -> str:
    if not ENGLISH_NAME.fullmatch(name):
        raise TableError(path, lineno, f"odd English name {name!r}")
    return name


# Established forms that keep a letter the Hawaiian Bible keeps for foreign
# names (Iesū, not Ieku); every other form uses Hawaiian letters only.
KEEPS_BIBLE_LETTER = {"Iesu": "s"}


def form_problem(haw: str, modern: str) -> str | None:
    """Why an established form (and its modern spelling) cannot be used, or None."""
    kept = KEEPS_BIBLE_LETTER.get(haw)
    problem = hawaiian.problem(haw.replace(kept, "k") if kept else haw)
    if problem:
        return f"{haw!r}: {problem}"
    if modern and (not hawaiian.MODERN_LETTERS.fullmatch(modern)
                   or hawaiian.without_marks(modern) != haw):
        return f"modern spelling {modern!r} does not spell {haw!r}"
    return None


def _check_form(path: Path, lineno: int, haw: str, modern: str) -> None:
    if problem := form_problem(haw, modern):
        raise TableError(path, lineno, problem)


# --------------------------------------------------------------------------
# curated.tsv: established forms
# --------------------------------------------------------------------------
TRAD_TAGS = ("trad:bible", "trad:usage", "trad:historic", "trad:meaning")


@dataclass(frozen=True)
class Curated:
    line: int
    english: str
    hawaiian: str
    tag: str
    note: str
    modern: str


def load_curated(path: Path) -> list[Curated]:
    rows = []
    for lineno, (eng, haw, tag, note, modern) in read_rows(path, 3, 5):
        if tag not in TRAD_TAGS:
            raise TableError(path, lineno, f"unknown tag {tag!r}")
        _english_name(path, lineno, eng)
        _check_form(path, lineno, haw, modern)
        rows.append(Curated(lineno, eng, haw, tag, note, modern))
    return rows


# --------------------------------------------------------------------------
# related.tsv: names that take a curated name's forms
# --------------------------------------------------------------------------
RELATIONS = ("spelling", "via", "own")


@dataclass(frozen=True)
class Related:
    line: int
    english: str
    source: str                 # the name whose forms it takes
    relation: str               # spelling, via or own
    forms: tuple[str, ...]      # the source's forms to take; () for all
    own_note: str = ""          # the lines' note, where "via <source>" says too little

    @property
    def note(self) -> str:
        if self.own_note:
            return self.own_note
        return f"spelling of {self.source}" if self.relation == "spelling" else f"via {self.source}"


def load_related(path: Path, curated: list[Curated] | None = None) -> list[Related]:
    """The rows; given the curated rows, also check that a curated source has
    the forms the row takes.  A source without curated forms (a name offered
    as itself, or one whose form is made by rule) lends its line in the list;
    the generator checks that it has one."""
    forms_of: dict[str, list[str]] = {}
    for c in curated or ():
        forms_of.setdefault(c.english, []).append(c.hawaiian)
    rows = []
    for lineno, (eng, source, relation, forms, note) in read_rows(path, 3, 5):
        if relation not in RELATIONS:
            raise TableError(path, lineno, f"relation must be one of {', '.join(RELATIONS)}")
        _english_name(path, lineno, eng)
        _english_name(path, lineno, source)
        taken = tuple(forms.split())
        if curated is not None and source in forms_of:
            if missing := [f for f in taken if f not in forms_of[source]]:
                raise TableError(path, lineno, f"{source} has no form {' '.join(missing)}")
        elif curated is not None and (taken or relation == "own"):
            raise TableError(path, lineno, f"{source} has no curated form")
        if note and not note.endswith(f" form of {source}"):
            raise TableError(path, lineno, f"a note must say which form of {source} it is")
        rows.append(Related(lineno, eng, source, relation, taken, note))
    return rows


# --------------------------------------------------------------------------
# hawaiian-names.tsv: the review of the names given in Hawaii
# --------------------------------------------------------------------------
@dataclass(frozen=True)
class HawaiianNames:
    names: dict[str, tuple[str, str]]   # lower-case name -> (modern spelling, note)
    japanese: frozenset[str]            # lower-case names found to be Japanese
    # names of another origin whose spelling, given in Hawaii, is offered as
    # itself: lower-case name -> the line's note (how the name is said)
    itself: dict[str, str] = field(default_factory=dict)


def load_hawaiian_names(path: Path) -> HawaiianNames:
    """The names that are Hawaiian, the names found to be Japanese, and the
    names of another origin that are offered as themselves.  Romanised
    Japanese gives its vowels the values Hawaiian gives them, so such a name
    spelled with Hawaiian letters is its own form (Aiko, not an English
    reading of it)."""
    names: dict[str, tuple[str, str]] = {}
    japanese: set[str] = set()
    itself: dict[str, str] = {}
    for lineno, (name, verdict, modern, note, as_itself) in read_rows(path, 2, 5):
        if verdict == "haw":
            _check_form(path, lineno, name[:1].upper() + name[1:].lower(), modern)
            if as_itself:
                raise TableError(path, lineno, "a Hawaiian name is always offered as itself")
            names[name.lower()] = (modern, note)
            continue
        if verdict == "not:japanese":
            japanese.add(name.lower())
        elif not verdict.startswith("not"):
            raise TableError(path, lineno, "verdict must be haw or not:...")
        decision, _, line_note = as_itself.partition(":")
        if decision == "yes":
            _check_form(path, lineno, name[:1].upper() + name[1:].lower(), "")
            itself[name.lower()] = line_note.strip()
        elif decision != "no" or not line_note.strip():
            raise TableError(path, lineno, "as itself must be yes, yes: note, or no: why")
    return HawaiianNames(names, frozenset(japanese), itself)


# --------------------------------------------------------------------------
# romance.tsv: names read the Spanish or Portuguese way
# --------------------------------------------------------------------------
ROMANCE_VOICE = {"es": "es-419", "pt": "pt-br"}


def load_romance(path: Path) -> dict[str, str]:
    """Lower-case name -> es or pt."""
    names: dict[str, str] = {}
    for lineno, (name, lang, _note) in read_rows(path, 2, 3):
        if lang not in ROMANCE_VOICE:
            raise TableError(path, lineno, "language must be es or pt")
        names[name.lower()] = lang
    return names


# --------------------------------------------------------------------------
# readings.tsv: reviewed readings
# --------------------------------------------------------------------------
@dataclass(frozen=True)
class ReviewedReading:
    line: int
    phones: Reading


def load_reviewed_readings(path: Path) -> dict[str, ReviewedReading]:
    """Names both pronunciation sources misread (lower case) -> the reviewed
    reading.  A reading must fit the spelling as closely as any dictionary
    reading the list uses."""
    readings: dict[str, ReviewedReading] = {}
    for lineno, (name, phones, _why) in read_rows(path, 3, 3):
        low = name.lower()
        if not ENGLISH_NAME.fullmatch(name) or low in readings:
            raise TableError(path, lineno, f"odd or repeated name {name!r}")
        try:
            ph = parse_arpabet(phones)
        except ValueError:
            ph = ()
        if not ph or re.search(r"\d", phones):
            raise TableError(path, lineno, f"reading must be ARPAbet phones: {phones!r}")
        if not align.fits_spelling(low, ph):
            raise TableError(path, lineno, f"reading {phones!r} does not fit the spelling of {name}")
        readings[low] = ReviewedReading(lineno, ph)
    return readings


# --------------------------------------------------------------------------
# screen.tsv: words no form may be
# --------------------------------------------------------------------------
SCREEN_CATEGORIES = ("grammar", "body", "function", "sexual", "filth", "insult", "illness",
                     "death", "ethnic", "social", "religious", "food", "other", "unsure")
_SCREEN_WORD = re.compile(r"~?[aeiouhklmnpw]+")


@dataclass
class Screen:
    words: dict[str, str] = field(default_factory=dict)       # screened word -> meaning
    fragments: dict[str, str] = field(default_factory=dict)   # screened piece -> meaning
    allow: dict[str, set[str]] = field(default_factory=dict)  # word -> English names allowed

    def hit(self, form: str) -> str | None:
        """The screened word that `form` is or has as a word, or "~piece" for a
        screened piece inside it; None when there is none."""
        low = form.lower()
        for w in re.split(r"[ -]", low):
            if w in self.words:
                return w
        for f in sorted(self.fragments):
            if f in low:
                return "~" + f
        return None

    def allows(self, word: str, *names: str) -> bool:
        return bool(self.allow.get(word, set()) & set(names))


def load_screen(path: Path) -> Screen:
    screen = Screen()
    for lineno, (word, category, meaning, _modern, allow) in read_rows(path, 3, 5):
        if not _SCREEN_WORD.fullmatch(word):
            raise TableError(path, lineno, f"{word!r} is not a plain Hawaiian word")
        if category not in SCREEN_CATEGORIES:
            raise TableError(path, lineno, f"unknown category {category!r}")
        if category == "unsure":
            continue
        key = word.lower()
        if key.startswith("~"):
            screen.fragments[key[1:]] = meaning
        else:
            screen.words[key] = meaning
        names = {_english_name(path, lineno, a.strip()) for a in allow.split(",") if a.strip()}
        if names:
            screen.allow.setdefault(key, set()).update(names)
    return screen


# --------------------------------------------------------------------------
# shared-forms.tsv: rule forms that may be another name's established form
# --------------------------------------------------------------------------
@dataclass(frozen=True)
class Shared:
    line: int
    other: str          # the name whose established form the rule form is
    why: str


def load_shared(path: Path) -> dict[str, Shared]:
    """English name -> the name whose established form its rule form may be."""
    shared: dict[str, Shared] = {}
    for lineno, (name, other, why) in read_rows(path, 3, 3):
        _english_name(path, lineno, name)
        _english_name(path, lineno, other)
        if name in shared or not why:
            raise TableError(path, lineno, f"repeated name {name} or no reason")
        shared[name] = Shared(lineno, other, why)
    return shared


# --------------------------------------------------------------------------
# word-forms.tsv: forms that are Hawaiian words, decided name by name
# --------------------------------------------------------------------------
WORD_DECISIONS = ("keep", "avoid")


@dataclass(frozen=True)
class WordForm:
    line: int
    english: str
    form: str
    decision: str       # keep: the name is offered the form; avoid: it is not
    why: str


def load_word_forms(path: Path) -> list[WordForm]:
    rows = []
    seen: set[tuple[str, str]] = set()
    for lineno, (name, form, decision, why) in read_rows(path, 4, 4):
        _english_name(path, lineno, name)
        if decision not in WORD_DECISIONS:
            raise TableError(path, lineno, f"decision must be one of {', '.join(WORD_DECISIONS)}")
        if problem := hawaiian.problem(form):
            raise TableError(path, lineno, f"{form!r}: {problem}")
        if (name, form) in seen or not why:
            raise TableError(path, lineno, f"repeated row {name} {form} or no reason")
        seen.add((name, form))
        rows.append(WordForm(lineno, name, form, decision, why))
    return rows


# --------------------------------------------------------------------------
# top-names-*.txt and top-names-without-form.tsv
# --------------------------------------------------------------------------
# The lists of the most given names (top_names.py writes them): every name of
# them must have a line.
TOP_LISTS = ("top-names-2000-2024.txt", "top-names-2020-2024.txt")


def load_top_names(path: Path) -> list[str]:
    return [_english_name(path, lineno, name) for lineno, (name,) in read_rows(path, 1, 1)]


def load_top_lists(folder: Path) -> list[str]:
    """The names of every list of TOP_LISTS, each once, in list order."""
    return list(dict.fromkeys(n for f in TOP_LISTS for n in load_top_names(folder / f)))


def load_top_without_form(path: Path) -> dict[str, str]:
    """Frequent names left without a line -> why."""
    return {_english_name(path, lineno, name): why
            for lineno, (name, why) in read_rows(path, 2, 2)}
