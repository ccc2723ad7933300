"""The shared colours of every sprite: one ink for outlines, aqua light, gold for value and the
deep glass of the UI. Creature and scene colours are chosen in their drawings to sit with these."""

INK = "#10213f"          # outlines
AQUA = "#4fd3ea"
FOAM = "#c8f6ff"
WHITE = "#ffffff"

GOLD = "#ffc83d"
GOLD_LIGHT = "#ffeaa1"
GOLD_DEEP = "#d48a06"
SILVER = "#d5e2ee"
SILVER_DEEP = "#7d93aa"

ORANGE = "#ff9326"
SUN = "#ffe066"
VIOLET = "#8a5cf6"
SKIN = "#ffd3b4"
SKIN_DEEP = "#e3a27f"

# UI surfaces
PANEL = "#0f2d57"
PANEL_DEEP = "#081a38"
PANEL_RIM = "#49c7e6"
