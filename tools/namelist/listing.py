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
from tables import Curated, HawaiianNames, Related, ReviewedReading, Screen, WordForm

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
        if m := re.fullmatch(r"(?:spelling of|via|.* form of) ([A-Z][a-z]+)", self.note):
            return m.group(1)
        return self.english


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
        """Every established form (lower case: a Hawaiian name, a curated form
        or one taken from it) and the names it belongs to."""
        out: dict[str, set[str]] = {}
        for eng, forms in self.lines.items():
            for x in forms:
                if not x.tag.startswith("rule:"):
                    out.setdefault(x.hawaiian.lower(), set()).add(eng)
        return out

    def ordered(self) -> list[Line]:
        """English names by (casefolded name, name), both plain code point
        orders; within a name the lines in the order they were added."""
        return [x for eng in sorted(self.lines, key=lambda e: (e.casefold(), e))
                for x in self.lines[eng]]

    def text(self) -> str:
        return "\n".join(x.text() for x in self.ordered())


SPELLING_TAG = "rule:spell"


@dataclass
class Borrowed:
    """Related rows whose lines wait for a pass after the rule forms: names
    given in their own right (their rule form first), and names whose source
    has no curated form (its line is made in the list)."""
    own: dict[str, list[Related]] = field(default_factory=dict)
    late: dict[str, list[Related]] = field(default_factory=dict)


def add_established(nl: NameList, haw: HawaiianNames, curated: list[Curated],
                    related: list[Related], stats: Counter[str]) -> Borrowed:
    """The names that are already Hawaiian (the name itself, first), the names
    of another origin offered as themselves, the curated forms in file order,
    then the forms of related names.  Returns the related rows left for
    later."""
    for n in sorted(haw.names):
        modern, note = haw.names[n]
        nl.add(Line(capitalise(n), capitalise(n), HAWAIIAN_NAME_TAG, note, modern))
    by_name: dict[str, list[Curated]] = {}
    for c in curated:
        by_name.setdefault(c.english, []).append(c)
    # a name whose curated form is its own spelling keeps that line (Ana, Naomi)
    spelled_so = {c.english.lower() for c in curated if c.hawaiian == c.english} | {
        r.english.lower() for r in related if r.english in {c.hawaiian for c in by_name.get(
            r.source, ())}}
    for n in sorted(haw.itself):
        if n not in spelled_so:
            stats["offered as itself (given in Hawaii)"] += nl.add(
                Line(capitalise(n), capitalise(n), SPELLING_TAG, haw.itself[n]))
    for c in curated:
        nl.add(Line(c.english, c.hawaiian, c.tag, c.note, c.modern))
    borrowed = Borrowed()
    for r in related:
        if r.source not in by_name:
            borrowed.late.setdefault(r.english, []).append(r)
        elif r.relation == "own":
            borrowed.own.setdefault(r.english, []).append(r)
        else:
            stats["related_lines"] += _take_forms(nl, r, by_name[r.source])
    return borrowed


def _take_forms(nl: NameList, r: Related, lines: list[Curated] | list[Line]) -> int:
    """Add the lines of `r.source` that `r` takes; how many were new."""
    added = 0
    for c in lines:
        if not r.forms or c.hawaiian in r.forms:
            added += nl.add(Line(r.english, c.hawaiian, c.tag, r.note, c.modern))
    return added


def screened_established(nl: NameList, screen: Screen,
                         exceptions: checks.Exceptions) -> list[str]:
    """Established forms (and names offered as themselves) that are screened
    words, unless the screen allows the name (or the name it comes from), or
    word-forms.tsv keeps the form for it."""
    errors = []
    for eng, forms in nl.lines.items():
        for x in forms:
            word = screen.hit(x.hawaiian)
            if word and not screen.allows(word, eng, x.form_owner) \
                    and x.hawaiian.lower() not in exceptions.kept.get(eng, ()):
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


SHARED_NOTE = "same form as "


def add_rule_forms(nl: NameList, selected: list[str], haw: HawaiianNames, src: readings.Sources,
                   screen: Screen, exceptions: checks.Exceptions, borrowed: Borrowed,
                   stats: Counter[str]) -> set[str]:
    """A rule form for every selected name without an established one (and for
    a name given in its own right before the forms it takes); the names of
    readings.tsv no name needed."""
    owners = nl.owners()
    unused_reviewed = set(src.reviewed)
    for n in selected:
        eng = capitalise(n)
        if n in haw.names or n in haw.itself:
            continue                     # a name already written so is not re-rendered
        if n.replace("y", "i") in haw.names and not n.endswith("ey"):
            # a Hawaiian name spelled with y (Leilany, Kaylani): an English
            # reading would distort it (Lelani), and the program's own
            # letter-by-letter row already writes it as the Hawaiian name;
            # a final ey is the English ee ending (Kaley, not Kalei)
            stats["Hawaiian name spelled with y: no rule form"] += 1
            continue
        if eng in borrowed.late:
            continue                     # takes the line of the name it comes from
        if nl.lines.get(eng) and eng not in borrowed.own:
            stats["names_with_established_form_only"] += 1
            continue                     # an established form needs no rule form
        unused_reviewed.discard(n)
        candidates = readings.candidates(eng, src, stats)
        if candidates and candidates[0].source in (readings.Source.ES, readings.Source.PT):
            stats["romance_readings"] += 1
        choice = checks.choose(eng, candidates, screen, owners, exceptions)
        if choice.kept and _is_hawaiian_style_lani(n, choice.kept):
            stats["Hawaiian-style name in -lani: no re-rendered form"] += 1
            continue
        if how := choice.how():
            stats[how] += 1
        if kept := choice.kept:
            shares = owners.get(kept.form.lower(), set()) - {eng}
            note = SHARED_NOTE + exceptions.shared[eng].other if shares else ""
            nl.add(Line(eng, kept.form, kept.source, note))
            second = f" (second choice: {', '.join(kept.second)})" if kept.second else ""
            nl.explain.append(f"{eng}\t{kept.form}\t{kept.source}\t{kept.shown(eng)}{second}")
    for eng, rows in borrowed.own.items():
        for r in rows:
            stats["related_lines"] += _take_forms(nl, r, nl.lines[r.source])
    return unused_reviewed


def add_late_related(nl: NameList, borrowed: Borrowed, stats: Counter[str]) -> list[str]:
    """The lines of names whose source has no curated form: the source's own
    lines as the list has them; errors for a source without one."""
    errors = []
    for eng, rows in borrowed.late.items():
        for r in rows:
            source_lines = [x for x in nl.lines.get(r.source, []) if x.form_owner == r.source
                            and not x.note.startswith(SHARED_NOTE)]
            if not source_lines:
                errors.append(f"related.tsv:{r.line}: {r.source} has no line of its own to lend")
            stats["related_lines"] += _take_forms(nl, r, source_lines)
    return errors


# --------------------------------------------------------------------------
# Checks of the whole list
# --------------------------------------------------------------------------
def list_errors(nl: NameList, top_names: list[str], top_without_form: dict[str, str],
                unused_reviewed: set[str], reviewed: dict[str, ReviewedReading],
                exceptions: checks.Exceptions, words: list[WordForm]) -> list[str]:
    """What stops the list: a frequent name without a line (or an exemption
    no longer needed), a reviewed reading no name uses, a shared form or a
    decided word the list does not bear out, a duplicate line."""
    present = {e.lower() for e in nl.lines if nl.lines[e]}
    errors = []
    for name, shared in exceptions.shared.items():
        if not any(x.note == SHARED_NOTE + shared.other for x in nl.lines.get(name, [])):
            errors.append(f"shared-forms.tsv:{shared.line}: {name} has no line sharing "
                          f"{shared.other}'s form")
    for w in words:
        has = any(x.hawaiian == w.form for x in nl.lines.get(w.english, []))
        if has != (w.decision == "keep"):
            errors.append(f"word-forms.tsv:{w.line}: {w.english} {'lacks' if not has else 'has'} "
                          f"the form {w.form}")
    errors += [f"frequent name {name} has no line" for name in top_names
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
