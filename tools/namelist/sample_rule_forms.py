#!/usr/bin/env python3
"""Print a random sample of the list's lines for an independent rating.

Two kinds of sample, each drawn with Python's random.Random seeded with SEED
below (or --seed), so the same list and seed always give the same sample:

  * the rule forms (provenance rule:*), uniformly, in file order: how good
    the rules are, line by line;
  * --by-births: lines of any provenance, each as likely as the births its
    English name had in 2000-2024 (shared among the name's lines), drawn
    without replacement: the lines the program's users meet.

Once a sample has been rated and the list mended where it was found wanting,
the next rating should draw a fresh sample with a new seed: forms mended
because they were sampled say little of the rest.  Each line shows the English
name, the form, its provenance, its note and, for a rule form, the reading it
was made from, which comes from the file that `generate.py --explain FILE`
writes.

Usage:
    tools/namelist/generate.py --explain READINGS.tsv
    tools/namelist/sample_rule_forms.py --explain READINGS.tsv [--count 150] [--seed N]
    tools/namelist/sample_rule_forms.py --explain READINGS.tsv --by-births --count 100 --seed N
"""

from __future__ import annotations

import argparse
import random
from pathlib import Path

from inputs import INPUTS, load_births

SEED = 20240917
REPO = Path(__file__).resolve().parents[2]


def weighted_sample(rng: random.Random, items: list[list[str]], weights: list[float],
                    count: int) -> list[list[str]]:
    """`count` items drawn without replacement, each as likely as its weight
    (the largest of random()^(1/weight) win; items of no weight never)."""
    keyed = [(rng.random() ** (1.0 / w), k) for k, w in enumerate(weights) if w > 0]
    return [items[k] for _, k in sorted(keyed, reverse=True)[:count]]


def main() -> None:
    ap = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    ap.add_argument("--list", type=Path, default=REPO / "resources" / "namelist.txt")
    ap.add_argument("--explain", type=Path, required=True,
                    help="the readings file written by generate.py --explain")
    ap.add_argument("--births", type=Path, default=INPUTS / "ssa-births.tsv")
    ap.add_argument("--by-births", action="store_true",
                    help="draw lines of any provenance by the births of 2000-2024")
    ap.add_argument("--count", type=int, default=150)
    ap.add_argument("--seed", type=int, default=SEED)
    args = ap.parse_args()

    readings: dict[tuple[str, str], str] = {}
    with open(args.explain, encoding="utf-8") as fh:
        for line in fh:
            eng, haw, _tag, source = line.rstrip("\n").split("\t", 3)
            readings[(eng, haw)] = source
    with open(args.list, encoding="utf-8") as fh:
        lines = [ln.split("\t")[:4] for ln in fh.read().split("\n")]
    rng = random.Random(args.seed)
    if args.by_births:
        births = load_births(args.births).since_2000
        per_name: dict[str, int] = {}
        for eng, *_ in lines:
            per_name[eng] = per_name.get(eng, 0) + 1
        weights = [births.get(eng.lower(), 0) / per_name[eng] for eng, *_ in lines]
        sample = weighted_sample(rng, lines, weights, args.count)
        print(f"# {args.count} of {len(lines)} lines by births 2000-2024, "
              f"random.Random({args.seed})")
    else:
        rule_lines = [ln for ln in lines if ln[2].startswith("rule:")]
        sample = rng.sample(rule_lines, args.count)
        print(f"# {args.count} of {len(rule_lines)} rule forms, random.Random({args.seed})")
    print("# English\tHawaiian\tprovenance\tnote\treading")
    for eng, haw, tag, note in sample:
        print(f"{eng}\t{haw}\t{tag}\t{note}\t{readings.get((eng, haw), '')}")


if __name__ == "__main__":
    main()
