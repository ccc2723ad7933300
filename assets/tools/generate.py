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

import community  # noqa: E402
import effects  # noqa: E402
import fish  # noqa: E402
import icons  # noqa: E402
import portraits  # noqa: E402
import screens  # noqa: E402
import sea  # noqa: E402
import shop_cards  # noqa: E402
import ui_kit  # noqa: E402
import weapons  # noqa: E402

ROOT = os.path.normpath(os.path.join(HERE, "..", ".."))
SPRITES = os.path.join(ROOT, "assets", "sprites")
CONFIG = os.path.join(ROOT, "world", "ConfigDefaultText.cpp")


# Folder under assets/sprites -> what writes it. "avatar" and "danhhieu" are the resource
# folders the picture loader reads whole.
GROUPS = {
    "fish": lambda out, config: fish.generate(out, config),
    "table": lambda out, config: (weapons.generate(out) + effects.generate(out) + sea.generate(out)
                                  + portraits.generate_emoticons(out) + portraits.generate_crowns(out)),
    "ui": lambda out, config: (ui_kit.generate(out) + icons.generate(out) + screens.generate(out)
                               + portraits.generate_medals(out) + shop_cards.generate(out)
                               + community.generate(out)),
    "avatar": lambda out, config: portraits.generate_avatars(out),
    "danhhieu": lambda out, config: portraits.generate_badges(out),
}


def main(argv):
    groups = argv[1:] or list(GROUPS)
    with open(CONFIG, encoding="utf-8") as f:
        config_text = f.read()
    for group in groups:
        if group not in GROUPS:
            raise SystemExit(f"unknown group {group}; groups: {' '.join(GROUPS)}")
        out = os.path.join(SPRITES, group)
        os.makedirs(out, exist_ok=True)
        written = GROUPS[group](out, config_text)
        print(f"{group}: {len(written)} files")


if __name__ == "__main__":
    main(sys.argv)
