"""Round portraits, cut from the figures at rest."""

from common.canvas import Canvas
from common.paint import vertical
from common.palette import INK
from common.shapes import circle, ring

RADIUS = 48

# The skins to look for, and the sky behind. The buttons show the player's own army alone.
SKINS = ("Level2", "Legend", "Level0")
SKY = ("#7cc8f5", "#e2f5ff")

# Rig: the point that comes into the middle, and the scale.
FRAMING = {"miner": (2, -72, 1.25), "minion": (0, -37, 1.3), "giant": (12, -100, 1.25), "boss": (4, -106, 1.1),
           "wizard": (3, -79, 1.1), "spear": (1, -82, 1.15), "spear_legend": (-2, -80, 1.1), "statue": (0, -162, 0.92),
           "catapult": (-8, -46, 0.68)}
USUAL_FRAMING = (0, -79, 1.2)


def save(rig):
    x, y, scale = FRAMING.get(rig.name, USUAL_FRAMING)
    hidden = ("weapon", "arrow", "upper_string", "lower_string", "glow", "pack")
    canvas, disc = Canvas(), circle(0, 0, RADIUS - 1)
    canvas.fill(disc, vertical(*SKY))
    with canvas.clipped(disc):
        canvas.draw(rig.still(next(skin for skin in SKINS if skin in rig.skins), hidden), -x * scale, -y * scale,
                    scale=scale)
    canvas.fill(ring(0, 0, RADIUS - 1, 2), INK)
    canvas.save(f"Textures/Portraits/{rig.name}", (-RADIUS, -RADIUS, 2 * RADIUS, 2 * RADIUS))
