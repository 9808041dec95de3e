"""Builds assets/Rigs, Textures/Figures and Textures/Portraits; with names as arguments, only those rigs."""

import sys

from . import (archers, casters, catapult, flourishes, heavies, miner, minion, portraits, props, spearmen, spells,
               statues, swordsman)

SITTERS = {
    "miner": miner.rig, "sword": swordsman.rig, "archer": archers.archer, "archer_tower": archers.bowman,
    "spear": spearmen.spearman, "spear_legend": spearmen.legend, "wizard": casters.wizard, "minion": minion.rig,
    "healer": casters.healer, "giant": heavies.giant, "boss": heavies.boss, "statue": statues.rig,
    "catapult": catapult.rig,
}
RIGS = SITTERS | {"magic": spells.magic, "heal": spells.heal}

flourishes.save_shared()
props.save()
for name in sys.argv[1:] or RIGS:
    rig = RIGS[name]()
    rig.save()
    if name in SITTERS:
        portraits.save(rig)
