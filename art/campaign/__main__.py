"""The 120 levels of the campaign: Configs/enemy_strategy.json and Configs/level_mode.json.

Difficulty is a handful of curves over the level number. Tune those, then run `scripts/build-art campaign`.
"""
import json
from pathlib import Path

CONFIGS = Path(__file__).resolve().parents[2] / "assets" / "Configs"

LAST_LEVEL = 120
# Above this level the commanders read "soldiers" on another scale; see written_counts.
LAST_LOW_LEVEL = 25

# A curve is a list of (level, value), straight between the points.
ARMY_GOLD = [(1, 450), (3, 950), (10, 1700), (25, 3200), (60, 5600), (120, 8500)]
MINERS = [(1, 2), (3, 3), (10, 4), (25, 6), (60, 7), (120, 8)]
UNIT_SKILL = [(1, 0), (5, 0), (25, 3), (60, 7), (120, 12)]
STATUE_SKILL = [(1, 0), (5, 0), (25, 4), (60, 9), (120, 16)]
REINFORCEMENT_GOLD = [(1, 0), (5, 0), (6, 450), (25, 1400), (120, 4000)]
WAVE_GOLD = [(1, 600), (10, 1100), (25, 2000), (60, 3200), (120, 4800)]
LATER_WAVES = [(1, 2), (25, 3), (120, 5)]
WAVE_SECONDS = [(1, 45), (25, 55), (120, 65)]
# A boss level's army is smaller, since the boss follows it.
BOSS_LEVEL_ARMY = 0.8

# In the commander's order after the miner, each with the level from which the enemy fields it: shortly before the
# player can, so that a unit is met before it is offered.
FIRST_LEVEL = {"sword": 1, "archer": 3, "spear": 9, "wizard": 15, "giant": 24}

# How an army's gold is shared. The levels take these in turn, so that neighbours fight differently.
DOCTRINES = [
    {"sword": 3, "archer": 2, "spear": 3, "wizard": 2, "giant": 2},  # a bit of everything
    {"sword": 6, "archer": 2, "spear": 2, "wizard": 1, "giant": 1},  # a horde
    {"sword": 2, "archer": 5, "spear": 3, "wizard": 1, "giant": 0},  # bows behind shields
    {"sword": 2, "archer": 2, "spear": 6, "wizard": 1, "giant": 1},  # a wall of spears
    {"sword": 3, "archer": 1, "spear": 2, "wizard": 5, "giant": 0},  # a coven
    {"sword": 3, "archer": 3, "spear": 1, "wizard": 0, "giant": 5},  # giants
    {"sword": 4, "archer": 3, "spear": 3, "wizard": 2, "giant": 0},  # light troops
]

UNITS = json.loads((CONFIGS / "entity_creator_v2.json").read_text())


def along(curve, level):
    for (start, low), (end, high) in zip(curve, curve[1:]):
        if level <= end:
            return low + (high - low) * (level - start) / (end - start)
    return curve[-1][1]


def mode_of(level):
    if level % 10 == 0:
        return "boss"
    return "defense" if level % 10 in (4, 7) else "dual"


def army(level, gold):
    """How many of each kind that much gold buys. The dearest are bought first; swordsmen take the change."""
    doctrine = DOCTRINES[level % len(DOCTRINES)]
    shares = {kind: share for kind, share in doctrine.items() if level >= FIRST_LEVEL[kind]}
    counts = dict.fromkeys(FIRST_LEVEL, 0)
    for kind in reversed(list(shares)):
        cost = UNITS[kind]["cost"]
        count = round(gold * shares[kind] / max(sum(shares.values()), 1) / cost)
        is_new = level - FIRST_LEVEL[kind] < 3
        counts[kind] = max(count, 1 if is_new and gold >= cost else 0)
        gold -= counts[kind] * cost
        del shares[kind]
    return list(counts.values())


def written_counts(level, counts):
    """Above the low levels a wave is a tenth of what is written, and a standing army half."""
    if level <= LAST_LOW_LEVEL:
        return counts
    factor = 10 if mode_of(level) == "defense" else 2
    return [count * factor for count in counts]


def strategy(level):
    mode = mode_of(level)
    is_defense = mode == "defense"
    gold = along(WAVE_GOLD if is_defense else ARMY_GOLD, level) * (BOSS_LEVEL_ARMY if mode == "boss" else 1)
    miners = 0 if is_defense else round(along(MINERS, level))
    return {
        "level": level,
        "mode": mode,
        "soldiers": [miners] + written_counts(level, army(level, gold)),
        "skills": [round(along(UNIT_SKILL, level))] * 6 + [round(along(STATUE_SKILL, level))],
        "reinforcements": [0] + army(level, along(REINFORCEMENT_GOLD, level)),
        "attack_time": round(along(LATER_WAVES, level)) if is_defense else 0,
        "attack_delay": round(along(WAVE_SECONDS, level)) if is_defense else 0,
    }


def main():
    levels = range(1, LAST_LEVEL + 1)
    rows = ",\n".join("    " + json.dumps(strategy(level)) for level in levels)
    (CONFIGS / "enemy_strategy.json").write_text('{\n  "levels": [\n' + rows + "\n  ]\n}\n")

    modes = ",\n".join(f'    "{mode}": {[level for level in levels if mode_of(level) == mode]}'
                       for mode in ("defense", "boss"))
    (CONFIGS / "level_mode.json").write_text('{\n  "level_mode": {\n' + modes + "\n  }\n}\n")


main()
