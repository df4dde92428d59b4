#!/usr/bin/env python3
"""Draws the icons, emblems, outing scenes, city map and poster into assets/."""

import sys
from pathlib import Path

sys.dont_write_bytecode = True

from city_art import city, emblems, home_icons, outings, poster, trade_icons

ASSETS = Path(__file__).resolve().parent.parent / "assets"
FAMILIES = (home_icons, trade_icons, emblems, city, outings, poster)


def main():
    for family in FAMILIES:
        for name, svg in family.pictures():
            file = ASSETS / f"{name}.svg"
            file.parent.mkdir(parents=True, exist_ok=True)
            file.write_text(svg, encoding="utf-8")


if __name__ == "__main__":
    main()
