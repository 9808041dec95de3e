"""The skeleton that all two-legged figures share: from a `Pose` to the angles of its bones.

Points are complex numbers here, so that turning one is a multiplication.
"""

import cmath
import math
from dataclasses import dataclass

from . import flourishes
from .motion import slowing, wave
from .rigging import SAMPLES_PER_SECOND, Animation, Rig

COMMON_ARM = 24
COMMON_HIP = 30
PLUME_ROOT = (-12, -10)     # On the head.


@dataclass(frozen=True)
class Build:
    """A figure's measures. Points on the trunk are taken from the hip."""
    scale: float = 1.62
    hip: float = COMMON_HIP
    ankle: float = 6
    leg_gap: float = 5
    arm: float = COMMON_ARM
    near_shoulder: tuple = (-11.5, -22)
    far_shoulder: tuple = (10.5, -22.5)
    neck: tuple = (0.5, -29)
    head_scale: float = 1
    weapon_length: float = 50
    shaft_grip: float = -9          # Where the far hand takes the weapon, along it from the near one.
    bow_tip: tuple = (-8, 34)       # Where the string is tied, from the grip.
    glow_at: tuple = (0, -50)       # On the item.
    far_hand_in_front: bool = False
    shadow: float = 1
    hem: float = 12                 # How far the skirt hangs. It crumples where the ground is nearer.
    flame: bool = False             # The plume is a fire, which flickers and goes out.
    bulk: float = 0                 # How much higher than a soldier's its hip is when it lies down.
    plume_root: tuple = PLUME_ROOT
    plume_swing: float = 0.75       # Negative for one that stands up.

    @property
    def shin(self):
        """The thigh is as long."""
        return (self.hip - self.ankle) / 2 + 0.4


def turn(degrees):
    return cmath.rect(1, math.radians(degrees))


def _reach(start, goal, length, bend):
    """Two bones of one length that stretch for a goal: their angles from hanging down, and where they end."""
    distance = min(abs(goal - start), 2 * length)
    heading = math.degrees(cmath.phase((goal - start) / 1j))
    spread = bend * math.degrees(math.acos(distance / (2 * length)))
    return heading + spread, heading - spread, start + 1j * turn(heading) * distance


def _placed(point, angle=0):
    return {"x": point.real, "y": point.imag, "angle": angle}


class Posed:
    """A build in one pose. `frame` has every bone relative to its parent."""

    def __init__(self, build, pose):
        self.build, self.pose = build, pose
        self.size = build.hip / COMMON_HIP
        self.hip = complex(*pose.hip) * self.size - 1j * (build.hip + build.bulk * abs(turn(pose.spin).imag))
        self.frame = {"hip": _placed(self.hip, pose.spin)}
        self._trunk()
        self._leg("near", -1, pose.near_foot, pose.near_toe)
        self._leg("far", 1, pose.far_foot, pose.far_toe)
        self._arms()
        self._flourishes()

    def to_ground(self, point):
        """From the hip's frame."""
        return self.hip + point * turn(self.pose.spin)

    def _from_ground(self, point):
        return (point - self.hip) / turn(self.pose.spin)

    def _on_trunk(self, point):
        return complex(point[0], point[1] * self.pose.stretch) * turn(self.pose.lean)

    def _trunk(self):
        pose, build = self.pose, self.build
        self.neck = self._on_trunk((build.neck[0] + pose.twist * 1.5, build.neck[1]))
        self.head_angle = pose.lean * 0.45 + pose.nod
        self.head = self.neck - 16j * build.head_scale * turn(self.head_angle)
        room = 2 - self.hip.imag + build.hem * abs(turn(pose.spin).imag)
        skirt = min(1, room / build.hem)
        self.frame |= {
            "torso": {"angle": pose.lean, "scale_x": pose.stretch ** -0.5, "scale_y": pose.stretch},
            "skirt": {"angle": pose.lean * 0.25, "scale_y": skirt, "scale_x": 1 + (1 - skirt) * 0.3},
            "neck": _placed(self.neck, self.head_angle),
            "cape": _placed(self._on_trunk((build.neck[0] - 5, build.neck[1] + 1))),
            "face": {"piece": f"face_{pose.face}"},
        }

    def _leg(self, side, direction, sole, toe):
        pose, build = self.pose, self.build
        heel_lift = 9 * max(0, math.sin(math.radians(toe))) * self.size * (1 - pose.air)
        ankle = complex(*sole) * self.size - 1j * (build.ankle + heel_lift + direction * 0.8)
        planted, carried = self._from_ground(ankle), ankle + 1j * build.hip
        thigh, shin, _ = _reach(direction * build.leg_gap, planted + (carried - planted) * pose.air, build.shin, -1)
        self.frame |= {f"{side}_thigh": {"angle": thigh}, f"{side}_shin": {"angle": shin - thigh},
                       f"{side}_foot": {"angle": toe - pose.spin * (1 - pose.air) - shin}}

    def _arms(self):
        pose, build = self.pose, self.build
        span, reach = build.far_shoulder[0] - build.near_shoulder[0], build.arm / COMMON_ARM
        near = self._on_trunk((build.near_shoulder[0] + pose.twist * span * 0.72, build.near_shoulder[1]))
        far = self._on_trunk((build.far_shoulder[0] - pose.twist * span * 0.4, build.far_shoulder[1]))
        near_goal, far_goal = near + complex(*pose.near) * reach, far + complex(*pose.far) * reach

        string = complex(build.bow_tip[0] - pose.draw, 0)
        near_goal += (far_goal + string * turn(pose.item) - near_goal) * pose.nock
        fist = self._arm("near", near, near_goal, pose.weapon)
        far_goal += (fist - 1j * build.shaft_grip * turn(pose.weapon) - far_goal) * pose.grip
        far_fist = self._arm("far", far, far_goal, pose.item + (pose.weapon - pose.item) * pose.grip)

        self.frame["weapon"] = self._held(fist, pose.weapon, -1j * pose.slide, pose.weapon_at, pose.weapon_lie,
                                          pose.drop + pose.toss)
        self.frame["item"] = self._held(far_fist, pose.item, 0, pose.item_at, pose.item_lie, pose.drop)
        self.frame["arrow"] = {"x": string.real, "alpha": pose.arrow}
        for name, side in (("upper_string", -1), ("lower_string", 1)):
            cord = complex(-pose.draw, -side * build.bow_tip[1])
            self.frame[name] = {"angle": math.degrees(cmath.phase(cord / 1j)), "scale_y": abs(cord) / build.bow_tip[1]}

    def _arm(self, side, shoulder, goal, hand_angle):
        upper, fore, fist = _reach(shoulder, goal, self.build.arm / 2, 1)
        self.frame |= {f"{side}_arm": _placed(shoulder, upper), f"{side}_forearm": {"angle": fore - upper},
                       f"{side}_hand": {"angle": hand_angle - fore}}
        return fist

    def _held(self, fist, angle, offset, ground, lie, drop):
        """A thing in a fist, or on its way from there to the ground."""
        fallen = (self._from_ground(complex(*ground) * self.size) - fist) / turn(angle)
        return _placed(offset + (fallen - offset) * drop, (lie - self.pose.spin - angle) * drop)

    def _flourishes(self):
        pose, size = self.pose, self.size
        lying = math.sin(math.radians(pose.spin))
        shrink = self.build.shadow / (1 + max(0, -pose.hip[1]) / 70)
        cloud = (0.55 + 0.75 * slowing(pose.dust)) * size
        self.frame |= {
            "shadow": {"x": self.hip.real + lying * 18 * size, "scale_x": shrink * (1 + 0.7 * abs(lying)),
                       "scale_y": shrink},
            "trail": {"alpha": min(1, abs(pose.trail)), "scale_x": math.copysign(1, pose.trail + 1e-6)},
            "streak": {"alpha": pose.streak},
            "glow": {"alpha": min(1, pose.glow), "scale_x": 0.6 + pose.glow / 2, "scale_y": 0.6 + pose.glow / 2},
            "load": {"alpha": pose.load},
            "stars": {"alpha": pose.stars},
            "dust": {"x": pose.dust_at * size, "scale_x": cloud, "scale_y": cloud,
                     "alpha": 1 - pose.dust ** 2 if pose.dust > 0 else 0},
        }


def _trailing(anchors, winds, loop, stiffness):
    """The swing, at each sample, of something that hangs from a moving point and lags behind it."""
    step = 1 / SAMPLES_PER_SECOND
    angle, speed = winds[0], 0
    for _ in range(4 if loop else 1):
        angles = [angle]
        for before, after, wind in zip(anchors, anchors[1:], winds[1:]):
            velocity = (after - before) / step
            goal = wind + max(-20, min(42, velocity.real * 0.2 + velocity.imag * 0.17))
            speed += ((goal - angle) * stiffness - speed * 11) * step
            angle += speed * step
            angles.append(angle)
    return angles


def _animation(build, move):
    count = round(move.duration * SAMPLES_PER_SECOND)
    samples = [Posed(build, move.pose(move.duration * index / count)) for index in range(count + 1)]
    winds = [posed.pose.wind for posed in samples]
    capes = _trailing([posed.to_ground(posed.neck) for posed in samples], winds, move.loop, 130)
    plumes = _trailing([posed.to_ground(posed.head) for posed in samples], winds, move.loop, 230)
    burning = 1
    for index, (posed, cape, plume) in enumerate(zip(samples, capes, plumes)):
        posed.frame["cape"]["angle"] = cape + max(0, posed.pose.lean) * 0.6
        posed.frame["plume"] = {"angle": plume * build.plume_swing - posed.head_angle * 0.4}
        if build.flame:
            burning = burning * 0.85 if posed.pose.face == "out" and not move.loop else 1
            flicker = 0.13 * wave(index / count * max(1, round(move.duration * 3)))
            posed.frame["plume"] |= {"scale_x": burning * (1 - flicker / 2), "scale_y": burning * (1 + flicker)}
        if posed.pose.stars:
            posed.frame["stars"] |= {"scale_x": wave(index / 50, 0.25), "angle": 10 * wave(index / 50)}
    return Animation(move.duration, lambda time: samples[round(time / move.duration * count)].frame, move.hits,
                     move.fade, move.stride * build.hip / COMMON_HIP)


def _add_bones(rig, build):
    rig.bone("shadow")
    rig.bone("dust")
    rig.bone("hip")
    for name in ("torso", "skirt", "cape", "neck"):
        rig.bone(name, "hip")
    rig.bone("head", "neck", y=-16 * build.head_scale, scale_x=build.head_scale, scale_y=build.head_scale)
    rig.bone("plume", "head", x=build.plume_root[0], y=build.plume_root[1])
    rig.bone("stars", "head", y=-34)
    for side, direction in (("near", -1), ("far", 1)):
        rig.bone(f"{side}_thigh", "hip", x=direction * build.leg_gap)
        rig.bone(f"{side}_shin", f"{side}_thigh", y=build.shin)
        rig.bone(f"{side}_foot", f"{side}_shin", y=build.shin)
        rig.bone(f"{side}_arm", "hip")
        rig.bone(f"{side}_forearm", f"{side}_arm", y=build.arm / 2)
        rig.bone(f"{side}_hand", f"{side}_forearm", y=build.arm / 2)
    rig.bone("weapon", "near_hand")
    rig.bone("trail", "weapon")
    rig.bone("streak", "weapon", y=-build.weapon_length)
    rig.bone("item", "far_hand")
    rig.bone("glow", "item", x=build.glow_at[0], y=build.glow_at[1])
    rig.bone("arrow", "item")
    rig.bone("upper_string", "item", x=build.bow_tip[0], y=-build.bow_tip[1])
    rig.bone("lower_string", "item", x=build.bow_tip[0], y=build.bow_tip[1])


def _slots(build):
    """(slot, bone, piece) from back to front."""
    def plain(*names):
        return [(name, name, name) for name in names]

    def limb(side, *names):
        return [(f"{side}_{name}", f"{side}_{name}", name) for name in names]

    far_hand = limb("far", "hand")
    behind, in_front = ([], far_hand) if build.far_hand_in_front else (far_hand, [])
    return [
        *plain("shadow", "cape"), ("load", "torso", "load"), ("pack", "torso", "pack"), *plain("plume"),
        *limb("far", "arm", "forearm"), *behind,
        *limb("far", "thigh", "shin", "foot"), *limb("near", "thigh", "shin", "foot"),
        *plain("skirt", "torso", "head"), ("face", "head", "face_calm"), ("hat", "head", "hat"),
        ("upper_string", "upper_string", "string"), ("lower_string", "lower_string", "string"),
        *plain("item"), *in_front, *plain("glow", "arrow", "trail"),
        *limb("near", "arm", "forearm"), *plain("weapon"), *limb("near", "hand"), *plain("streak", "stars", "dust"),
    ]


def assemble(name, build, stand, skins, moves, tilt=1):
    """The rig of a figure that rests in the pose `stand`. It keeps the slots that some skin has a piece for."""
    rig = Rig(name, build.scale, tilt, skins=skins)
    poses = [move.pose(move.duration * step / 40) for move in moves.values() for step in range(41)]
    rig.pieces = flourishes.shared() | {
        "trail": any(pose.trail for pose in poses) and flourishes.trail(build.weapon_length),
        "streak": any(pose.streak for pose in poses) and flourishes.streak(),
    }
    drawn = {piece for pieces in (rig.pieces, *skins.values()) for piece, drawing in pieces.items() if drawing}

    _add_bones(rig, build)
    for slot, bone, piece in _slots(build):
        if piece in drawn:
            rig.slot(slot, bone, piece=piece)
    used = {slot["bone"] for slot in rig.slots.values()}
    for bone in reversed(rig.bones):
        if bone in used:
            used.add(rig.bones[bone]["parent"])
    rig.bones = {bone: rest for bone, rest in rig.bones.items() if bone in used}

    for owner, properties in Posed(build, stand).frame.items():
        for prop, value in properties.items():
            (rig.slots if prop in ("alpha", "piece") else rig.bones).get(owner, {})[prop] = value
    rig.animations = {name: _animation(build, move) for name, move in moves.items()}
    return rig
