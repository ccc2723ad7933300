#!/usr/bin/env python3
"""Writes every sprite under assets/sprites/ from the drawings in this folder.

Deterministic: the same sources give byte-identical files. Run from anywhere:
    python3 assets/tools/generate.py            # everything
    python3 assets/tools/generate.py fish       # one group
"""

import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

import effects  # noqa: E402
import fish  # noqa: E402
import icons  # noqa: E402
import screens  # noqa: E402
import sea  # noqa: E402
import ui_kit  # noqa: E402
import weapons  # noqa: E402

ROOT = os.path.normpath(os.path.join(HERE, "..", ".."))
SPRITES = os.path.join(ROOT, "assets", "sprites")
CONFIG = os.path.join(ROOT, "world", "ConfigDefaultText.cpp")


def main(argv):
    groups = argv[1:] or ["fish", "table", "ui"]
    with open(CONFIG, encoding="utf-8") as f:
        config_text = f.read()
    for group in groups:
        out = os.path.join(SPRITES, group)
        os.makedirs(out, exist_ok=True)
        if group == "fish":
            written = fish.generate(out, config_text)
        elif group == "table":
            written = weapons.generate(out) + effects.generate(out) + sea.generate(out)
        elif group == "ui":
            written = ui_kit.generate(out) + icons.generate(out) + screens.generate(out)
        else:
            raise SystemExit(f"unknown group {group}")
        print(f"{group}: {len(written)} files")


if __name__ == "__main__":
    main(sys.argv)
