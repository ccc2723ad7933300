"""The fish kinds of the configuration, each as four swim frames fish_<kind>_<frame>.

Sizes come from the built-in configuration's FishPhysicalData: the view box of a kind is its
hit box (Width across, Height along the swim direction) in world units."""

import math
import re

import fish_big
import fish_small
import svg
from painter import Painter

FRAMES = 4

# kind number -> (configuration name, drawing)
KINDS = {
    0: ("Cuttle", fish_small.cuttle),
    1: ("GoldFish", fish_small.goldfish),
    2: ("LightenFish", fish_small.lantern),
    3: ("Mermaid", fish_small.mermaid),
    4: ("Octopus", fish_small.octopus),
    5: ("PufferFish", fish_small.puffer),
    6: ("SeaFish", fish_small.starfish),
    7: ("Shark", fish_small.hammerhead),
    8: ("Stringray", fish_small.stingray),
    9: ("Turtle", fish_small.turtle),
    10: ("CaThanTai", fish_big.wealth_fish),
    11: ("FlyingFish", fish_big.flying_fish),
    12: ("GoldenFrog", fish_big.golden_frog),
    13: ("SeaTurtle", fish_big.sea_turtle),
    14: ("MerMan", fish_big.merman),
    15: ("Phoenix", fish_big.phoenix),
    16: ("MermaidBig", fish_big.golden_mermaid),
    17: ("MermaidSmall", fish_big.little_mermaid),
    18: ("BombFish", fish_big.bomb_fish),
    19: ("Fish19", fish_big.dragon),
    20: ("Fish20", fish_big.whale),
    21: ("Fish21", fish_big.swordfish),
    22: ("Fish22", fish_big.oarfish),
    23: ("Fish23", fish_big.electric_eel),
    24: ("Fish24", fish_big.sea_serpent),
    25: ("Fish25", fish_big.kraken),
}


def physical_sizes(config_text):
    """Width and Height of every kind named in the configuration's FishPhysicalData."""
    block = config_text[config_text.index('"FishPhysicalData"'):]
    block = block[:block.index("}\n", block.index("{")) + 1]
    sizes = {}
    for name, w, h in re.findall(r'"(\w+)": \{"Width": ([\d.]+), "Height": ([\d.]+)', block):
        sizes[name] = (float(w), float(h))
    return sizes


def ink_width(w, h):
    return 0.55 + 0.011 * min(w, h) + 0.0012 * max(w, h)


def frame_svg(draw, w, h, frame):
    doc = svg.Doc(w, h)
    painter = Painter(doc, ink_width(w, h))
    draw(painter, doc, w, h, 2 * math.pi * frame / FRAMES)
    return doc.text()


def generate(out_dir, config_text, only=None):
    sizes = physical_sizes(config_text)
    items = {}
    for kind, (name, draw) in KINDS.items():
        if only is not None and kind not in only:
            continue
        if name not in sizes:
            raise SystemExit(f"fish kind {name} has no physical record in the configuration")
        w, h = sizes[name]
        for f in range(FRAMES):
            items[f"fish_{kind}_{f}"] = frame_svg(draw, w, h, f)
    return svg.write_files(out_dir, items)
