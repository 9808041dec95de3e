"""The eight tracks and the jingles. The notation is explained in score.py."""

from sound.score import Instrument, Score

FLUTE = Instrument(73, 92, 0.1)
PAN_PIPES = Instrument(75, 88, 0.1)
OBOE = Instrument(68, 90, -0.1)
CLARINET = Instrument(71, 92, -0.1)
BASSOON = Instrument(70, 78, 0.2)
HORNS = Instrument(60, 108, -0.2)
TRUMPETS = Instrument(56, 96, 0.2)
BRASS = Instrument(61, 78, 0.3)
HARP = Instrument(46, 78, -0.4)
LUTE = Instrument(24, 72, 0.4)
DULCIMER = Instrument(15, 70, -0.4)
CHIMES = Instrument(9, 55, 0.4)
VIOLINS = Instrument(48, 92, -0.3)
DRIVING_STRINGS = Instrument(48, 76, 0.35)
SOFT_STRINGS = Instrument(49, 54)
TREMOLO = Instrument(44, 62, -0.3)
PLUCKED_STRINGS = Instrument(45, 76, 0.3)
CHOIR = Instrument(52, 66)
BASSES = Instrument(43, 84)
PLUCKED_BASS = Instrument(32, 84)
TIMPANI = Instrument(47, 96)
WAR_DRUM = Instrument(116, 100)
KIT = Instrument(None, 68)

SNARE, CYMBAL, TAMBOURINE, HIGH_HAND_DRUM, LOW_HAND_DRUM, SHAKER, TRIANGLE = 38, 49, 54, 62, 64, 70, 81


def market_square():
    """The main menu: a sunny walk, with a flattened seventh."""
    verse_chords = "D C G D D C Em,A D"
    verse = """D5:1 F#5:.5 G5 A5:1.5 F#5:.5 | G5:1 E5:.5 C5 E5:2 | D5:1 G5:.5 A5 B5:1 A5:.5 G5 | F#5:1.5 E5:.5 D5:2 |
               D5:1 F#5:.5 G5 A5:1 D6 | C6:1.5 B5:.5 G5:1 E5 | G5:1 B5:.5 G5 E5:1 A5 | F#5:.5 E5 D5:3"""
    bridge = """F#5:2 B5:1 A5 | G5:1.5 F#5:.5 G5:1 B5 | A5:2 F#5:1 D5 | E5:3 r:1 |
                F#5:1 B5 C#6 D6 | B5:1.5 A5:.5 G5:2 | G5:1 F#5 E5 G5 | A5:2 C#5:1 E5"""
    score = Score(100)

    def stroll(chords):
        score.section(chords).figure(HARP, "G2", "0 2 3 4 5 4 3 2").figure(PLUCKED_BASS, "E1", "0 - - 0 2 - 0 -")
        return score.drum(KIT, LOW_HAND_DRUM, "X..x..x.").drum(KIT, TAMBOURINE, "..x...x.")

    stroll(verse_chords).tune(FLUTE, verse)
    stroll("Bm G D A Bm G Em A").tune(OBOE, bridge, -1).figure(SOFT_STRINGS, "E3", "c - c -")
    stroll(verse_chords).tune(FLUTE, verse).tune(HORNS, verse, -1).figure(LUTE, "E3", ". c . c")
    return score.figure(SOFT_STRINGS, "E3", "c - c -").drum(KIT, TRIANGLE, "x...", every=2)


def fountain_waltz():
    verse_chords = "G G C G Em Am D G"
    verse = "D5:1 G5 B5 | A5:1.5 G5:.5 D5:1 | E5 G5 C6 | B5:3 | G5:1 B5 G5 | E5:1.5 A5:.5 C6:1 | B5 A5 F#5 | G5:3"
    bridge = "E5:2 G5:1 | D5:2 B4:1 | C5 E5 A5 | F#5:2 D5:1 | G5:2 B5:1 | C6 B5 G5 | A5 E5 G5 | F#5 E5 D5"
    score = Score(132, 3)
    for chords, tune, lead in [(verse_chords, verse, FLUTE), ("C G Am D Em C Am D", bridge, CLARINET),
                               (verse_chords, verse, VIOLINS), (verse_chords, verse, FLUTE)]:
        score.section(chords).tune(lead, tune).figure(PLUCKED_BASS, "E1", "0 - .").figure(LUTE, "E3", ". c c")
    return score.figure(CHIMES, "C5", "2 . 0").figure(SOFT_STRINGS, "E3", "c")


def caravan():
    verse_chords = "Am G Am D Am G Em Am"
    verse = """A4:1.5 C5:.5 E5:2 | D5:.5 E5 D5 B4 G4:2 | A4:1 C5:.5 E5 A5:1 G5 | F#5:1.5 E5:.5 D5:2 |
               E5:1 A5:.5 G5 E5:1 C5 | D5:1.5 B4:.5 G4:1 B4 | E5:.5 D5 B4:1 G4 B4 | A4:3 r:1"""
    bridge = """G5:2 E5:1 G5 | D5:3 B4:1 | A5:1.5 F#5:.5 D5:1 F#5 | E5:4 |
                G5:1 C6 B5 G5 | B5:1.5 A5:.5 G5:2 | F#5:1 A5 F#5 D5 | E5:2 B4"""
    score = Score(96)
    for chords, tune, lead in [(verse_chords, verse, PAN_PIPES), ("C G D Am C G D Em", bridge, OBOE),
                               (verse_chords, verse, PAN_PIPES)]:
        score.section(chords).tune(lead, tune).figure(DULCIMER, "E3", "0 2 3 0 2 3 4 2").figure(BASSES, "E1", "0")
        score.drum(KIT, LOW_HAND_DRUM, "X..X....").drum(KIT, HIGH_HAND_DRUM, "..x...xx").drum(KIT, SHAKER, "xxxxxxxx")
    return score.figure(CHOIR, "E3", "c")


def haggling():
    verse_chords = "F C Dm Bb F C Bb,C F"
    verse = """C5:.5 A4 C5 F5 A5:1 r | G5:.5 E5 G5 E5 C5:1 r | D5:.5 F5 A5 F5 D5:1 F5 | Bb4:.5 D5 F5:1 D5 r |
               C5:.5 A4 C5 F5 A5:1 C6 | G5:.5 A5 G5 E5 C5:1 E5 | F5:.5 D5 Bb4:1 E5:.5 G5 C5:1 | F5:1 A5:.5 G5 F5:1 r"""
    bridge = """D5:1 r:.5 D5 F5:1 D5 | C5:1 r:.5 C5 A4:2 | Bb4:1 D5 G5 F5 | E5:2 C5:1 r |
                F5:1 r:.5 F5 A5:1 F5 | G5:1 r:.5 G5 B4:2 | C5:.5 D5 E5 F5 G5:1 E5 | C5:1 r G4 Bb4"""
    score = Score(114)
    for chords, tune, lead in [(verse_chords, verse, CLARINET), ("Bb F Gm C Dm G C C", bridge, OBOE),
                               (verse_chords, verse, FLUTE)]:
        score.section(chords).tune(lead, tune).figure(BASSOON, "C2", "0 . . . 2 . . .")
        score.figure(PLUCKED_STRINGS, "E3", ". c . c").drum(KIT, TAMBOURINE, "..x...xx")
    return score.tune(CLARINET, verse, -1)


def two_banners():
    """An open battle: a steady march."""
    theme_chords = "Dm G C Dm Dm F C,Am Dm"
    theme = """D4:1.5 A4:.5 A4:2 | G4:.5 A4 B4:1 G4:2 | G4:1.5 E4:.5 C4:1 E4 | D4:3 r:1 |
               D4:1.5 A4:.5 A4:1 D5 | C5:1.5 A4:.5 F4:1 A4 | G4:1 E4 C5 E4 | D4:3 r:1"""
    answer = """F4:1 Bb4 D5:2 | C5:1.5 A4:.5 F4:2 | G4:1 Bb4 D5 Bb4 | A4:3 F4:1 |
                Bb4:1.5 C5:.5 D5:1 F5 | E5:1.5 D5:.5 C5:1 G4 | A4:1 C#5 E5:2 | A4:2 G4:1 E4"""
    score = Score(112)

    def march(chords):
        score.section(chords).figure(DRIVING_STRINGS, "A2", "0 . 0 0 2 . 0 0 3 . 0 0 2 . 1 .")
        score.figure(BASSES, "E1", "0 - 0 -").figure(TIMPANI, "E2", "0 . . . . . 0 .")
        return score.drum(KIT, SNARE, "x...X.xxx...X.x.")

    march(theme_chords).tune(HORNS, theme)
    march("Bb F Gm Dm Bb C A A").tune(VIOLINS, answer).tune(FLUTE, answer, 1).figure(CHOIR, "E3", "c")
    march(theme_chords).tune(HORNS, theme).tune(TRUMPETS, theme).tune(VIOLINS, theme, 1).drum(KIT, CYMBAL, "X", every=4)
    return march(theme_chords).tune(OBOE, theme, 1).figure(HARP, "A2", "0 2 3 4 5 4 3 2")


def the_long_watch():
    """A defence: slow and wary, leaning on the half step above its key note."""
    theme_chords = "Em F Em Dm Em F Dm,F Em"
    theme = """E4:2 G4:1 B4 | C5:1.5 B4:.5 A4:2 | B4:1 G4:.5 F4 E4:2 | F4:2 D4:1 r |
               E4:1 B4 E5:2 | F5:1.5 E5:.5 C5:1 A4 | D5:1 A4 C5 F4 | E4:3 r:1"""
    answer = """A4:1 C5 E5:2 | G5:1.5 F5:.5 E5:1 B4 | F5:2 E5:1 C5 | E5:3 G4:1 |
                A4:1 D5 F5 A5 | A5:1.5 G5:.5 E5:2 | F5:1 E5 C5 A4 | B4:2 F4"""
    score = Score(92)

    def watch(chords):
        score.section(chords).figure(BASSES, "C2", "0 . 0 0 . 0 0 .").figure(TREMOLO, "E3", "c - c -")
        return score.drum(WAR_DRUM, 43, "X..x..X.").drum(WAR_DRUM, 55, "......x.....x.xx")

    watch(theme_chords).tune(OBOE, theme).figure(HARP, "A2", "0 . 2 3 . 2 4 .")
    watch("Am Em F C Dm Am F Em").tune(VIOLINS, answer).figure(CHOIR, "E3", "c")
    return watch(theme_chords).tune(HORNS, theme).tune(VIOLINS, theme, 1).figure(TIMPANI, "E2", "0 . . .")


def charge():
    """The attack order: a gallop."""
    theme_chords = "Am Am F G Am C Dm,E Am"
    theme = """A4:.5 A4 E5:1 E5:.5 D5 C5 D5 | E5:1.5 A4:.5 A4:2 | F5:1 E5:.5 D5 C5:1 A4 | B4:.5 C5 D5:1 G4:2 |
               A4:.5 A4 E5:1 E5:.5 F5 G5 A5 | G5:1.5 E5:.5 C5:2 | D5:1 F5 E5 G#4 | A4:3 r:1"""
    answer = """A5:3 F5:1 | G5:2 E5:1 C5 | D5:1.5 E5:.5 F5:1 A5 | E5:4 |
                C6:2 A5:1 F5 | B5:1.5 A5:.5 G5:1 D5 | E5:1 G#5 B5 G#5 | E5:2 D5:1 B4"""
    score = Score(152)

    def gallop(chords):
        score.section(chords).figure(DRIVING_STRINGS, "A2", "0 . 0 0 0 . 0 0 2 . 2 2 3 . 2 2")
        score.figure(BASSES, "E1", "0 0 0 0").figure(TIMPANI, "E2", "0 . . 0 . . 0 .").drum(KIT, CYMBAL, "X", every=4)
        return score.drum(WAR_DRUM, 48, "X.x.X.xx").drum(KIT, SNARE, "....X..x....X.xx")

    gallop(theme_chords).tune(HORNS, theme, -1).tune(VIOLINS, theme)
    gallop(theme_chords).tune(TRUMPETS, theme).figure(BRASS, "C3", "c . . c . . c .")
    gallop("F C Dm Am F G E E").tune(VIOLINS, answer).tune(HORNS, answer, -1).figure(CHOIR, "G3", "c")
    return gallop(theme_chords).tune(TRUMPETS, theme).tune(FLUTE, theme, 1).figure(BRASS, "C3", "c . . c . . c .")


def relief_column():
    """Reinforcements: a fanfare in the major."""
    theme_chords = "Bb Eb Bb F Bb Eb Cm,F Bb"
    theme = """F4:.75 F4:.25 Bb4:1 D5 F5 | G5:1.5 F5:.5 Eb5:1 Bb4 | D5:.75 D5:.25 F5:1 D5 Bb4 | C5:3 F4:1 |
               Bb4:.75 Bb4:.25 D5:1 F5 Bb5 | G5:1.5 Eb5:.5 Bb4:1 G5 | Eb5:1 C5 F5 A4 | Bb4:3 r:1"""
    answer = """G4:1 Bb4 D5:2 | F5:1.5 D5:.5 A4:2 | G4:1 Bb4 Eb5 G5 | F5:3 D5:1 |
                Eb5:1.5 C5:.5 Ab4:1 C5 | Bb4:1 Eb5 G5:2 | A5:1 F5 C5 Eb5 | F5:2 C5:1 A4"""
    score = Score(126)

    def parade(chords):
        score.section(chords).figure(BRASS, "D3", "c . c c c . . . c . c c c . c .").figure(BASSES, "E1", "0 2 0 2")
        score.figure(TIMPANI, "E2", "0 . 0 .").drum(KIT, CYMBAL, "X", every=4)
        return score.drum(KIT, SNARE, "X.xxX.x.X.xxXxxx")

    parade(theme_chords).tune(TRUMPETS, theme)
    parade("Gm Dm Eb Bb Ab Eb F F").tune(HORNS, answer, -1).tune(VIOLINS, answer).figure(HARP, "A2", "0 1 2 3 4 5 6 7")
    return parade(theme_chords).tune(TRUMPETS, theme).tune(CHIMES, theme, 1).tune(HORNS, theme, -1)


def victory_fanfare():
    fanfare = "G4:.25 C5 E5 G5:.75 E5:.5 F5:.5 A5 G5 B5 | C6:2.5 r:1.5"
    score = Score(150).section("C,F C").tune(TRUMPETS, fanfare).tune(HORNS, fanfare, -1).tune(CHIMES, fanfare)
    return score.figure(BRASS, "C3", "c - c -").figure(TIMPANI, "E2", "0 . 0 .").drum(KIT, CYMBAL, "X")


def defeat_lament():
    lament = "A4:1 F4 G4:.5 F4 E4:1 | D4:3 r:1"
    return Score(132).section("Dm,A Dm").tune(HORNS, lament).figure(TREMOLO, "A2", "c - c -").figure(TIMPANI, "E2", "0")


TRACKS = {
    "Music_main_menu": market_square,
    "sfx_music_mainmenu_1": fountain_waltz,
    "sfx_music_mainmenu_2": caravan,
    "sfx_music_mainmenu_3": haggling,
    "Music_mode_dual": two_banners,
    "Music_mode_defense": the_long_watch,
    "Music_attack": charge,
    "Music_reforce": relief_column,
}

JINGLES = {"UISFX_popup_1": victory_fanfare, "UISFX_popup_2": defeat_lament}
