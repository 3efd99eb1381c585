"""The list itself: which names it holds, their established lines, their rule
lines, the order of the lines, and the checks of the whole list."""

from __future__ import annotations

import re
from collections import Counter
from dataclasses import dataclass, field

import checks
import hawaiian
import readings
from inputs import Births, capitalise
from phones import Reading as Phones
from tables import Curated, HawaiianNames, Related, ReviewedReading, Screen

# --------------------------------------------------------------------------
# The names
# --------------------------------------------------------------------------
MIN_BIRTHS_ANY = 1500      # every name given at least this often
MIN_BIRTHS_CMU = 200       # rarer names need a dictionary pronunciation
# What the counts record for a child registered without a name: not names.
PLACEHOLDERS = {"baby", "babyboy", "babygirl", "female", "infant", "male", "notnamed",
                "unknown", "unnamed"}
# Initials written as a name (Aj, said ay-jay): said as letters, not a name to
# render; names of consonants only (Tj, Jr) are left out by the vowel test.
INITIALS = {"aj"}


def select_names(births: Births, cmu: dict[str, list[Phones]], top_names: list[str],
                 romance: dict[str, str]) -> list[str]:
    """The names (lower case) that get a rule form unless they have another."""
    selected = {n for n, b in births.total.items()
                if n.isascii() and n.isalpha() and re.search(r"[aeiouy]", n)
                and n not in PLACEHOLDERS and n not in INITIALS
                and (b >= MIN_BIRTHS_ANY or (b >= MIN_BIRTHS_CMU and n in cmu))}
    return sorted(selected | {n.lower() for n in top_names} | set(romance))


# --------------------------------------------------------------------------
# Lines
# --------------------------------------------------------------------------
HAWAIIAN_NAME_TAG = "haw:name"


@dataclass
class Line:
    english: str
    hawaiian: str
    tag: str
    note: str = ""
    modern: str = ""

    def text(self) -> str:
        return "\t".join((self.english, self.hawaiian, self.tag, self.note, self.modern))

    @property
    def form_owner(self) -> str:
        """The name whose form the line borrows ("via Elizabeth"), or its own."""
        return re.sub(r"^(?:spelling of|via) ", "", self.note) if self.note.startswith(
            ("spelling of ", "via ")) else self.english


@dataclass
class NameList:
    lines: dict[str, list[Line]] = field(default_factory=dict)  # English name -> its lines
    explain: list[str] = field(default_factory=list)            # the reading of each rule line

    def add(self, line: Line) -> bool:
        """Add `line` unless the name has the form already."""
        forms = self.lines.setdefault(line.english, [])
        if any(x.hawaiian.lower() == line.hawaiian.lower() for x in forms):
            return False
        forms.append(line)
        return True

    def owners(self) -> dict[str, set[str]]:
        """Every form (lower case) and the names it belongs to."""
        out: dict[str, set[str]] = {}
        for eng, forms in self.lines.items():
            for x in forms:
                out.setdefault(x.hawaiian.lower(), set()).add(eng)
        return out

    def ordered(self) -> list[Line]:
        """English names by (casefolded name, name), both plain code point
        orders; within a name the lines in the order they were added."""
        return [x for eng in sorted(self.lines, key=lambda e: (e.casefold(), e))
                for x in self.lines[eng]]

    def text(self) -> str:
        return "\n".join(x.text() for x in self.ordered())


def add_established(nl: NameList, haw: HawaiianNames, curated: list[Curated],
                    related: list[Related], stats: Counter[str]) -> None:
    """The names that are already Hawaiian (the name itself, first), the
    curated forms in file order, then the forms of related names."""
    for n in sorted(haw.names):
        modern, note = haw.names[n]
        nl.add(Line(capitalise(n), capitalise(n), HAWAIIAN_NAME_TAG, note, modern))
    by_name: dict[str, list[Curated]] = {}
    for c in curated:
        by_name.setdefault(c.english, []).append(c)
        nl.add(Line(c.english, c.hawaiian, c.tag, c.note, c.modern))
    for r in related:
        for c in by_name[r.source]:
            if not r.forms or c.hawaiian in r.forms:
                stats["related_lines"] += nl.add(Line(r.english, c.hawaiian, c.tag, r.note, c.modern))


def screened_established(nl: NameList, screen: Screen) -> list[str]:
    """Established forms that are screened words, unless the screen allows the
    name (or the name it comes from)."""
    errors = []
    for eng, forms in nl.lines.items():
        for x in forms:
            word = screen.hit(x.hawaiian)
            if word and not screen.allows(word, eng, x.form_owner):
                errors.append(f"{x.tag} form {eng} -> {x.hawaiian} is screened ({word})")
    return errors


def _is_hawaiian_style_lani(n: str, kept: readings.Reading) -> bool:
    """A name written in Hawaiian letters that ends in lani (heaven), as
    Hawaiian names do (Meilani, Ailani): its own letters are its form, and the
    program's letter-by-letter row shows them; an English reading distorts it
    (Melani, Elani)."""
    spelt = n.replace("y", "i")
    return spelt.endswith("lani") and kept.form.lower() != spelt \
        and hawaiian.problem(capitalise(spelt)) is None


def add_rule_forms(nl: NameList, selected: list[str], haw: HawaiianNames, src: readings.Sources,
                   screen: Screen, stats: Counter[str]) -> set[str]:
    """A rule form for every selected name without an established one; the
    names of readings.tsv no name needed."""
    owners = nl.owners()
    unused_reviewed = set(src.reviewed)
    for n in selected:
        eng = capitalise(n)
        if n in haw.names:
            continue                     # a Hawaiian name is not re-rendered
        if n.replace("y", "i") in haw.names and not n.endswith("ey"):
            # a Hawaiian name spelled with y (Leilany, Kaylani): an English
            # reading would distort it (Lelani), and the program's own
            # letter-by-letter row already writes it as the Hawaiian name;
            # a final ey is the English ee ending (Kaley, not Kalei)
            stats["Hawaiian name spelled with y: no rule form"] += 1
            continue
        if nl.lines.get(eng):
            stats["names_with_established_form_only"] += 1
            continue                     # an established form needs no rule form
        unused_reviewed.discard(n)
        candidates = readings.candidates(eng, src, stats)
        if candidates and candidates[0].source in (readings.Source.ES, readings.Source.PT):
            stats["romance_readings"] += 1
        choice = checks.choose(eng, candidates, screen, owners)
        if choice.kept and _is_hawaiian_style_lani(n, choice.kept):
            stats["Hawaiian-style name in -lani: no re-rendered form"] += 1
            continue
        if how := choice.how():
            stats[how] += 1
        if kept := choice.kept:
            nl.add(Line(eng, kept.form, kept.source))
            second = f" (second choice: {', '.join(kept.second)})" if kept.second else ""
            nl.explain.append(f"{eng}\t{kept.form}\t{kept.source}\t{kept.shown(eng)}{second}")
    return unused_reviewed


# --------------------------------------------------------------------------
# Checks of the whole list
# --------------------------------------------------------------------------
def list_errors(nl: NameList, top_names: list[str], top_without_form: dict[str, str],
                unused_reviewed: set[str], reviewed: dict[str, ReviewedReading]) -> list[str]:
    """What stops the list: a frequent name without a line (or an exemption
    no longer needed), a reviewed reading no name uses, a duplicate line."""
    present = {e.lower() for e in nl.lines if nl.lines[e]}
    errors = [f"frequent name {name} has no line" for name in top_names
              if name.lower() not in present and name not in top_without_form]
    errors += [f"top-names-without-form.tsv: {name} has a line now; drop its exemption"
               for name in sorted(top_without_form) if name.lower() in present]
    errors += [f"readings.tsv:{reviewed[n].line}: {capitalise(n)} is not a name the list "
               "renders by rule" for n in sorted(unused_reviewed)]
    texts = [x.text() for x in nl.ordered()]
    if len(set(texts)) != len(texts):
        errors.append("duplicate lines")
    return errors


def report(nl: NameList, births: Births, selected: list[str], haw: HawaiianNames,
           top_names: list[str], stats: Counter[str]) -> tuple[list[str], list[str]]:
    """The counts printed after a run, and the warnings (kept forms with four
    vowels or more in a row)."""
    lines = nl.ordered()
    present = {e.lower() for e in nl.lines if nl.lines[e]}
    tags = Counter(x.tag for x in lines)
    order = sorted(births.total, key=lambda k: (-births.total[k], k))
    out = [f"names selected: {len(selected)}; Hawaiian names: {len(haw.names)}",
           f"lines: {len(lines)} for {len(present)} English names"]
    out += [f"  {tag}: {tags[tag]}" for tag in sorted(tags)]
    for top in (500, 1000, 5000):
        have = sum(1 for k in order[:top] if k in present)
        out.append(f"coverage of top {top}: {have}/{top} = {100.0 * have / top:.1f}%")
    out.append(f"most given names (2000-2024, 2020-2024): "
               f"{sum(n.lower() in present for n in top_names)}/{len(top_names)} have a line")
    out += [f"{key}: {stats[key]}" for key in sorted(stats)]
    warnings = [f"{x.english}: {x.hawaiian} has 4+ vowels in a row" for x in lines
                if hawaiian.many_vowels(x.hawaiian)]
    out.append(f"warnings (4+ vowels in a row): {len(warnings)}")
    return out, warnings
