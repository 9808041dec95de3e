"""Heads, seen three-quarters from the right, with their middle at the origin. The expression is a piece of its own."""

from dataclasses import dataclass

from common.palette import INK, LINEN, SKIN, WHITE, mix, shade
from common.shapes import circle, ellipse, grow, line, move, rect, shape, taper, union

from .rigging import piece, unlined

EXPRESSIONS = ("calm", "blink", "shout", "hurt", "out", "glad")
MOUTH = "#6b1a18"
TONGUE = "#f06a60"

SKULLS = {
    "round": "M-17 -6C-17 -24 18 -24 19 -6C20 0 21.5 6 19 11C16 18 5 20 -3 18C-12 16 -17 8 -17 -6Z",
    "slim": "M-17 -6C-17 -24 18 -24 19 -6C19.5 0 20.5 4 18.5 9C16 15 11 18.5 6 18C-8 17 -17 8 -17 -6Z",
    "square": "M-17 -6C-17 -24 18 -24 19 -6L20.5 10Q20 19 11 19.5L0 19.5Q-15 17 -17 -6Z",
    "jowled": "M-15 -6C-14 -22 16 -22 18 -7Q19 1 23 7C27 20 16 24 5 24C-12 24 -19 12 -15 -6Z",
}

BEARDS = {
    "trim": "M-12 1L-8 2Q-6 10 1 9Q10 5 20.5 8Q23 17 15 24L8 26Q-11 22 -12 1Z",
    "bushy": "M-12 1Q-6 9 2 8Q10 5 21 6Q27 13 23 20Q24 26 18 27Q15 34 9 30Q2 33 -1 27Q-9 27 -9 20Q-16 14 -12 1Z",
    "long": "M-12 1Q-5 10 2 8Q10 5 20.5 7C26 20 18 33 23 46Q13 44 10 37L6 41C-4 32 -13 18 -12 1Z",
    "goatee": "M2 15Q9 12 17 14Q17 27 22 34Q6 32 2 15Z",
    "forked": "M-12 1Q-6 10 2 8Q10 5 21 7Q25 20 19 35L12 26L8 25L1 35Q-12 20 -12 1Z",
}


@dataclass(frozen=True)
class Face:
    skin: str = SKIN
    hair: str = "#6b3519"
    skull: str = "round"
    iris: str = "#4a2a18"
    eye: tuple = (4.3, 5)       # The radii of the nearer eye.
    frown: float = 0.5          # 0 is wide open, 1 a glare.
    brow: float = 3
    nose: str = "button"
    smile: float = 1            # Negative turns the mouth down.
    beard: str = ""
    moustache: str = ""
    marks: tuple = ()           # "freckles", "paint", "scar", "patch", "lashes", "tusks", "stubble", "lips"


@piece
def head(canvas, face):
    hair = shape("M-22 -26L22 -26L22 -12Q4 -15 -6 -9L-8 3L-13 3L-12 13L-22 13Z")
    details = [(ellipse(-2, 8.5, 4.5, 2.6), mix(face.skin, "#f0604a", 0.3))]
    if "stubble" in face.marks:
        details.append((shape("M-10 4Q-4 11 3 8Q12 5 24 8L24 26L-12 26Z"), mix(face.skin, "#4a3a44", 0.3)))
    if "paint" in face.marks:
        details.append((union(*(taper([(x, 3), (x - 1, 13)], 2.6, 0.6) for x in (-3, 1))) | rect(16, 3, 2, 6),
                        "#d8341a"))
    canvas.part(shape(SKULLS[face.skull]), face.skin, 2, details=[*details, (hair, face.hair)])
    canvas.part(ellipse(-13.5, 3, 3.7, 4.6), face.skin, 1.2)
    canvas.stroke("M-14.5 1.5Q-12 2 -13 5", 0.9, shade(shade(face.skin)))
    if "freckles" in face.marks:
        for x, y in ((-2, 7), (1.2, 8.2), (-0.8, 9.8), (16.5, 7), (18, 8.6)):
            canvas.fill(circle(x, y, 0.65), shade(shade(face.skin)))
    if "scar" in face.marks:
        canvas.stroke("M-4 4L1 12", 1.1, "#a8483c")
        canvas.stroke("M-4 8.5L0 6", 0.8, "#a8483c")
    if face.beard:
        beard = shape(BEARDS[face.beard])
        strands = union(line("M1 19Q2 25 5 29", 0.9), line("M14 19Q16 25 14 31", 0.9), line("M-6 12Q-5 17 -3 20", 0.9))
        canvas.part(beard, face.hair, 2.6, details=[(strands, shade(face.hair))])


def _eye(canvas, face, mood, x, radius_x, inward):
    """`inward` is the direction of the nose."""
    radius_y = face.eye[1]
    left, right = x - radius_x, x + radius_x
    if mood == "blink":
        canvas.stroke(f"M{left} 1Q{x} 3.5 {right} 1", 1.5)
    elif mood == "glad":
        canvas.stroke(f"M{left} 2Q{x} -4 {right} 2", 1.8)
    elif mood == "hurt":
        tip, back = x + inward * radius_x * 0.8, x - inward * radius_x * 0.8
        canvas.stroke([(back, -2.5), (tip, 0.8), (back, 3.2)], 1.8)
    elif mood == "out":
        for slope in (-1, 1):
            canvas.stroke([(x - radius_x * 0.7, 0.5 - 3 * slope), (x + radius_x * 0.7, 0.5 + 3 * slope)], 1.7)
    else:
        frown = min(1.1, face.frown + 0.45) if mood == "shout" else face.frown
        lid = shape([(x - inward * 7, -12), (x + inward * 7, -12), (x + inward * 7, -radius_y + frown * 5.5),
                     (x - inward * 7, -radius_y - 0.5)])
        white = ellipse(x, 0.3, radius_x, radius_y) - lid
        canvas.fill(grow(white, 0.55) | move(grow(white, 0.55), -0.2 * inward, -0.8))
        canvas.fill(white, "#fffdf4")
        canvas.fill(ellipse(x + 1, 0.7, radius_x * 0.68, radius_y * 0.74) & white, face.iris)
        canvas.fill(ellipse(x + 1.2, 0.7, radius_x * 0.42, radius_y * 0.5) & white)
        canvas.fill(circle(x + 0.2, -0.5, 1) & white, WHITE)
        if "lashes" in face.marks:
            corner = x - inward * radius_x
            canvas.fill(taper([(corner + inward, -2.8), (corner - inward * 2.2, -4.4)], 2, 0.5))


def _brows(canvas, face, mood):
    frown = {"shout": face.frown + 0.6, "hurt": -0.7, "out": -0.4, "glad": -0.1}.get(mood, face.frown)
    color = face.hair if face.brow > 4 else shade(shade(face.hair))
    height = -face.eye[1] - 2.2
    for outer, inner in ((-2.5, 7), (19, 11.8)):
        arch = f"{(outer + inner) / 2} {height - 1.8 + frown * 1.8}"
        path = f"M{outer} {height + 0.6}Q{arch} {inner} {height + frown * 3}"
        brow = taper(path, face.brow * 0.6, face.brow, face.brow * 0.85)
        if face.brow > 4:
            canvas.fill(grow(brow, 0.7))
        canvas.fill(brow, color)


def _mouth(canvas, face, mood):
    with canvas.at(0, 1.5 if face.moustache or "tusks" in face.marks else 0):
        opening = {"shout": "M2 10.5Q8 8.6 15 10Q14.5 17 8.5 17Q3 17 2 10.5Z",
                   "glad": "M1.5 9.5Q9 11.5 15.5 9.5Q14 16.8 8.5 16.8Q3 16.5 1.5 9.5Z",
                   "hurt": "M2.5 11Q9 9 14.5 10.5L14 15Q8 13.5 3 15.5Z",
                   "out": "M5 12Q9 9.5 12.5 12Q12 16 8.5 16Q5.5 16 5 12Z"}.get(mood)
        if opening:
            mouth = shape(opening)
            canvas.fill(grow(mouth, 0.9))
            canvas.fill(mouth, WHITE if mood == "hurt" else MOUTH)
            if mood == "hurt":
                canvas.stroke("M3 13Q8 11.4 14 12.6", 0.6)
            else:
                canvas.fill(mouth & ellipse(7.5, 17, 4.2, 3), TONGUE)
            if mood in ("shout", "glad"):
                canvas.fill(mouth & rect(0, 7, 18, 4.9), WHITE)
        else:
            path = f"M3 {12.5 - face.smile * 1.4}Q8 {12.4 + face.smile * 2.3} 13.5 {12.4 - face.smile * 0.4}"
            if "lips" in face.marks:
                canvas.fill(ellipse(8.8, 13.6, 3.3, 1.7), mix(face.skin, "#d8343c", 0.6))
            canvas.fill(taper(path, 1.1, 1.6, 1))


def _nose(canvas, face):
    nose = {"button": ellipse(10.6, 5.4, 2.7, 2.1),
            "bulb": ellipse(11.5, 5.2, 5, 4.1),
            "broad": shape("M7.5 1L11.5 1Q17 5 15 7.5Q10 9.5 5.5 7.5Q4.5 5 7.5 1Z"),
            "hook": shape("M8.5 -1Q18 0 21 8.5Q15 9 9 7.5Q7 4 8.5 -1Z")}[face.nose]
    edge = shade(shade(face.skin)) if face.nose == "button" else INK
    canvas.fill(move(grow(nose, 0.35), 0.4, 0.6), edge)
    canvas.fill(nose, mix(face.skin, "#f47c58", 0.3))
    canvas.fill(ellipse(nose.centroid.x - 1, nose.centroid.y - 1.1, 1.3, 0.8), WHITE, 0.55)


@unlined
def expression(canvas, face, mood):
    _eye(canvas, face, mood, 2.5, face.eye[0], 1)
    if "patch" in face.marks:
        canvas.stroke("M-8 -9L20 2", 1.2)
        canvas.fill(ellipse(14.8, 0.5, 4.2, 4.6))
    else:
        _eye(canvas, face, mood, 14.6, face.eye[0] * 0.78, -1)
    _brows(canvas, face, mood)
    _mouth(canvas, face, mood)
    with canvas.outlined(0.9, 0.9):
        if face.moustache:
            path = {"droop": "M10 6.5Q2 5 -1.5 14Q6 13 10 9.8Q15 13 21.5 12.5Q18 5 10 6.5Z",
                    "curl": "M10 7Q4 5 0 8.5Q-3 9 -4 5.5Q-6 13 2 12.5Q8 12 10 10Q14 13 20 11.5Q26 9 24 4"
                            "Q22 8 19 7Q14 5 10 7Z"}[face.moustache]
            canvas.part(shape(path), face.hair, 1)
        if "tusks" in face.marks:
            for x in (1, 17):
                canvas.part(shape(f"M{x - 2.4} 16Q{x - 3} 10 {x} 6Q{x + 2.6} 11 {x + 2.4} 16Z"), LINEN, 1)
    _nose(canvas, face)


def pieces(face):
    return {"head": head(face)} | {f"face_{mood}": expression(face, mood) for mood in EXPRESSIONS}


def shade_brow(canvas, face, brim):
    """The shadow that headgear throws on the face."""
    canvas.fill((move(brim, 0.6, 3.4) & shape(SKULLS[face.skull])) - brim, "#5a2030", 0.25)
