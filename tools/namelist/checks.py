"""The checks a rule form must pass, and the choice of a name's rule form."""

from __future__ import annotations

from dataclasses import dataclass, field
from enum import StrEnum

import hawaiian
from readings import Reading, Source
from tables import Screen, Shared, WordForm


class Fault(StrEnum):
    STUTTERS = "stutters"
    SCREENED = "screened"
    CLASHES = "another name's established form"
    RESPELLS = "respells a screened word or an established form"


@dataclass(frozen=True)
class Exceptions:
    """The reviewed decisions that overrule the checks, name by name: a rule
    form that may be another name's established form (shared-forms.tsv), a
    screened word kept as a name's form, and a word avoided for a name that
    the screen does not hold (word-forms.tsv, decisions keep and avoid)."""
    shared: dict[str, Shared] = field(default_factory=dict)
    kept: dict[str, frozenset[str]] = field(default_factory=dict)     # name -> forms, lower case
    avoided: dict[str, frozenset[str]] = field(default_factory=dict)  # name -> forms, lower case

    @staticmethod
    def of(shared: dict[str, Shared], words: list[WordForm]) -> Exceptions:
        by: dict[str, dict[str, set[str]]] = {"keep": {}, "avoid": {}}
        for w in words:
            by[w.decision].setdefault(w.english, set()).add(w.form.lower())
        return Exceptions(shared, *({k: frozenset(v) for k, v in by[d].items()}
                                    for d in ("keep", "avoid")))


def fault(r: Reading, screen: Screen, owners: dict[str, set[str]], name: str = "",
          exceptions: Exceptions = Exceptions()) -> Fault | None:
    """Why rule form `r` of `name` cannot be offered, or None.  `owners` maps
    every established form (lower case) to the names it belongs to."""
    low = r.form.lower()
    if hawaiian.stutters(r.form):
        return Fault.STUTTERS
    if (screen.hit(r.form) and low not in exceptions.kept.get(name, ())) \
            or low in exceptions.avoided.get(name, ()):
        return Fault.SCREENED
    shared = exceptions.shared.get(name)
    if low in owners and not (shared and shared.other in owners[low]):
        return Fault.CLASHES
    # ei and ou written for e and o only respell a word (Maiya: Meia for mea);
    # a reviewed reading says them as two vowels (Keiko is ke-i-ko)
    plain = hawaiian.plain_vowels(r.form)
    if r.source is not Source.REVIEWED and plain != low and (screen.hit(plain) or plain in owners):
        return Fault.RESPELLS
    return None


@dataclass(frozen=True)
class Choice:
    kept: Reading | None            # the first candidate without a fault
    first_fault: Fault | None       # the fault of the first candidate, if it had one

    def how(self) -> str | None:
        """What became of a first form with a fault, for the report."""
        if not self.first_fault:
            return None
        how = ("dropped" if self.kept is None else
               "replaced by a second-choice form" if self.kept.second else
               "replaced by another reading's form")
        return f"first form {self.first_fault}: {how}"


def choose(name: str, candidates: list[Reading], screen: Screen,
           owners: dict[str, set[str]], exceptions: Exceptions = Exceptions()) -> Choice:
    """The first candidate of `name` without a fault, if any."""
    first_fault = None
    for r in candidates:
        if problem := hawaiian.problem(r.form):
            raise SystemExit(f"rule form {name} -> {r.form}: {problem}")
        f = fault(r, screen, owners, name, exceptions)
        if f is None:
            return Choice(r, first_fault)
        first_fault = first_fault or f
    return Choice(None, first_fault)
