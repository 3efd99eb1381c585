#!/usr/bin/env python3
"""Write the lists of the names most given in the U.S., both sexes together,
from the committed Social Security counts (inputs/ssa-births.tsv):

  top-names-2000-2024.txt   the 1,000 names most given in 2000-2024;
  top-names-2020-2024.txt   the 200 names most given in 2020-2024.

Every name of both must have a line in the name list, or a reason in
top-names-without-form.tsv; the generator checks that.

Usage: top_names.py [--births inputs/ssa-births.tsv] [--into FOLDER]
"""

from __future__ import annotations

import argparse
from pathlib import Path

from inputs import (INPUTS, RECENT_YEARS, SINCE_2000_YEARS, Births, capitalise, load_births,
                    ranked, write_atomically)

HERE = Path(__file__).resolve().parent
# (years, how many names, which counts)
LISTS = ((SINCE_2000_YEARS, 1000, lambda b: b.since_2000),
         (RECENT_YEARS, 200, lambda b: b.recent))


def file_name(years: tuple[int, int]) -> str:
    return f"top-names-{years[0]}-{years[1]}.txt"


def text(births: Births, years: tuple[int, int], count: int, counts) -> str:
    first, last = years
    return "".join(
        [f"# The {count:,} names most given in the U.S. in {first}-{last} (Social Security "
         "counts,\n# both sexes together), most given first. Written by top_names.py.\n"]
        + [capitalise(name) + "\n" for name in ranked(counts(births))[:count]])


def main() -> None:
    ap = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    ap.add_argument("--births", type=Path, default=INPUTS / "ssa-births.tsv")
    ap.add_argument("--into", type=Path, default=HERE)
    args = ap.parse_args()
    births = load_births(args.births)
    for years, count, counts in LISTS:
        write_atomically(args.into / file_name(years), text(births, years, count, counts))


if __name__ == "__main__":
    main()
