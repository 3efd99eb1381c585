"""Which readings of a name its rule forms are made from, in order of
preference, and the forms they make."""

from __future__ import annotations

from collections import Counter
from dataclasses import dataclass
from enum import StrEnum

import align
import forms
import hawaiian
import rules
from forms import SecondChoice
from inputs import Espeak
from phones import Reading as Phones
from phones import english_ipa
from tables import ROMANCE_VOICE, ReviewedReading


class Source(StrEnum):
    """Where a rule form's reading comes from: the line's provenance tag."""
    PRON = "rule:pron"              # a CMU dictionary entry
    ESPEAK = "rule:espeak"          # espeak-ng's English reading
    ES = "rule:es"                  # espeak-ng's Spanish reading
    PT = "rule:pt"                  # espeak-ng's Portuguese reading
    REVIEWED = "rule:reviewed"      # readings.tsv
    SPELL = "rule:spell"            # the spelling alone


@dataclass(frozen=True)
class Reading:
    source: Source
    form: str
    phones: Phones = ()             # an English reading's phones
    ipa: str = ""                   # an espeak-ng reading as it printed it
    second: tuple[SecondChoice, ...] = ()   # the second-choice rules that made the form

    def shown(self, name: str) -> str:
        """What the form was made from, as the explanation file shows it."""
        if self.source in (Source.ESPEAK, Source.ES, Source.PT):
            return self.ipa
        if self.source is Source.SPELL:
            return name
        return " ".join(self.phones)


def _romance_reading(name: str, lang: str, ipa: str) -> Reading:
    return Reading(Source(f"rule:{lang}"), forms.romance_form(name, ipa), ipa=ipa)


def english_readings(name: str, cmu: list[Phones], espeak: Espeak | None,
                     stats: Counter[str]) -> list[Reading]:
    """The English readings of `name`, the preferred one first.

    The dictionary's first entry is often a surname or a dated reading (Isla
    as "eela", Mila as "myla").  A second source decides: espeak-ng's own
    dictionary, which lists given names, wins; otherwise a later dictionary
    entry that espeak-ng agrees with; otherwise espeak-ng when the spelling
    agrees with it too; otherwise the dictionary's first entry."""
    readings: list[Reading] = []
    low = name.lower()
    for phones in cmu:
        if align.reads_as_initials(low, phones):
            stats["initials_reading_not_used"] += 1
        elif misfit := rules.convention_misfit(low, phones):
            stats[f"dictionary reading not used: {misfit.summary}"] += 1
        elif align.fits_spelling(low, phones):
            readings.append(Reading(Source.PRON, forms.pron_form(low, phones), phones))
        else:
            stats["pronunciation_not_used"] += 1
    if not espeak:
        return readings
    stressed = english_ipa(espeak.ipa)
    phones = tuple(s.phone for s in stressed)
    # a reading guessed from the spelling must fit it (espeak-ng's own
    # dictionary is trusted)
    misfit = None if espeak.listed or not phones else rules.first_misfit(low, stressed)
    if align.reads_as_initials(low, phones):
        stats["initials_reading_not_used"] += 1
    elif misfit:
        stats[f"espeak reading not used: {misfit.summary}"] += 1
    elif phones and align.fits_spelling(low, phones):
        e = Reading(Source.ESPEAK, forms.pron_form(low, phones), phones, espeak.ipa)
        if readings and readings[0].form != e.form:
            agree = next((r for r in readings[1:] if r.form == e.form), None)
            # an overruled first entry is not offered as an alternative
            if espeak.listed:
                stats["reading_from_espeak_dictionary"] += 1
                readings = [e] + readings[1:]
            elif agree:
                stats["reading_from_later_cmu_entry"] += 1
                readings = [agree] + [r for r in readings[1:] if r is not agree]
            elif forms.spell_form(name) == e.form:
                stats["reading_from_espeak_and_spelling"] += 1
                readings = [e] + readings[1:]
            else:
                readings.append(e)
        else:
            readings.append(e)
    elif phones:
        stats["pronunciation_not_used"] += 1
    return readings


def second_choices(name: str, r: Reading) -> list[Reading]:
    """The forms the second-choice rules make from reading `r`."""
    if r.source in (Source.ES, Source.PT):
        units = forms.units_from_romance(name, r.ipa)
    elif r.source in (Source.PRON, Source.ESPEAK, Source.REVIEWED):
        units = forms.units_from_pron(name.lower(), r.phones)
    else:
        units = forms.units_from_spelling(name)
    return [Reading(r.source, hawaiian.capitalised(forms.finish(units, opts)), r.phones, r.ipa,
                    opts)
            for opts in forms.SECOND_CHOICES]


@dataclass(frozen=True)
class Sources:
    """Everything a name's readings may come from."""
    cmu: dict[str, list[Phones]]
    espeak: dict[tuple[str, str], Espeak]
    romance: dict[str, str]                 # name -> es or pt
    japanese: frozenset[str]
    reviewed: dict[str, ReviewedReading]


def first_readings(name: str, src: Sources, stats: Counter[str]) -> list[Reading]:
    """The readings of `name` (capitalised), the preferred one first.  A
    reviewed reading overrules the sources; a Japanese name spelled validly in
    Hawaiian is its own form; a Spanish or Portuguese name is read so; the
    spelling serves a name without a usable reading."""
    low = name.lower()
    if low in src.reviewed:
        stats["reviewed_readings"] += 1
        phones = src.reviewed[low].phones
        readings = [Reading(Source.REVIEWED, forms.pron_form(low, phones), phones)]
    elif low in src.japanese and hawaiian.problem(hawaiian.capitalised(low)) is None:
        stats["japanese_name_spelled_as_itself"] += 1
        readings = [Reading(Source.SPELL, hawaiian.capitalised(low))]
    elif low in src.romance:
        lang = src.romance[low]
        readings = [_romance_reading(name, lang, src.espeak[(ROMANCE_VOICE[lang], low)].ipa)]
    else:
        readings = english_readings(name, src.cmu.get(low, []), src.espeak.get(("en-us", low)),
                                    stats)
    return readings or [Reading(Source.SPELL, forms.spell_form(name))]


def has_nursery_word(r: Reading) -> bool:
    """kaka, the nursery word for excrement: no form ends in it (Beauregard:
    no Polekaka), and no second-choice form has it (Buster: no Pukaka in place
    of Puka)."""
    low = r.form.lower()
    return low.endswith("kaka") or (bool(r.second) and "kaka" in low)


def candidates(name: str, src: Sources, stats: Counter[str]) -> list[Reading]:
    """The rule forms of `name` in order of preference: the form of each reading
    (the preferred reading first), then the second-choice forms; each form
    once, none empty (a syllable would be lost) and none with the nursery
    word."""
    readings = first_readings(name, src, stats)
    out: list[Reading] = []
    for r in readings + [a for r in readings for a in second_choices(name, r)]:
        if r.form and not has_nursery_word(r) and all(o.form != r.form for o in out):
            out.append(r)
    return out

