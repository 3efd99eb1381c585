#!/usr/bin/env python3
"""List the names that may be other spellings of a curated name: a name of the
list whose English reading (CMU dictionary entry or espeak-ng reading) is
the same sounds as a curated name's, and whose spelling is close to it
(Catharine, Johnathon, Rebeca).  Sounding alike is not enough (Kristen and
Kirsten, Jon and Jan differ in origin or in sex), so each candidate is
reviewed by hand; the accepted ones go into related.tsv with the relation
"spelling".  Reads the committed inputs.

Usage: variant_candidates.py
Output: "name<TAB>curated name<TAB>births", most given first.
"""

from __future__ import annotations

from pathlib import Path

import listing
import tables
from inputs import INPUTS, capitalise, load_births, load_cmudict, load_espeak_cache, ranked
from phones import english_ipa_phones

HERE = Path(__file__).resolve().parent


def distance(a: str, b: str) -> int:
    prev = list(range(len(b) + 1))
    for i, ca in enumerate(a, 1):
        cur = [i]
        for j, cb in enumerate(b, 1):
            cur.append(min(prev[j] + 1, cur[j - 1] + 1, prev[j - 1] + (ca != cb)))
        prev = cur
    return prev[-1]


def main() -> None:
    totals = load_births(INPUTS / "ssa-births.tsv").total
    cmu = load_cmudict(INPUTS / "cmudict-names.txt")
    espeak = load_espeak_cache(INPUTS / "espeak-cache.tsv")

    def sounds(name: str) -> set[tuple[str, ...]]:
        out = {tuple(p) for p in cmu.get(name, [])}
        if ("en-us", name) in espeak:
            out.add(tuple(english_ipa_phones(espeak[("en-us", name)].ipa)))
        return out

    curated = sorted({r.english.lower() for r in tables.load_curated(HERE / "curated.tsv")})
    by_sound: dict[tuple[str, ...], set[str]] = {}
    for c in curated:
        for s in sounds(c):
            by_sound.setdefault(s, set()).add(c)
    done = {r.english.lower() for r in tables.load_related(HERE / "related.tsv")}
    for name in ranked(totals):
        if totals[name] < listing.MIN_BIRTHS_CMU or name in curated or name in done:
            continue
        matches = sorted({c for s in sounds(name) for c in by_sound.get(s, ())
                          if distance(c, name) <= max(2, len(c) // 3)})
        for c in matches:
            print(f"{capitalise(name)}\t{capitalise(c)}\t{totals[name]}")


if __name__ == "__main__":
    main()
