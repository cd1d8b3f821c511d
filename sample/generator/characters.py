"""The two characters: low-poly bodies skinned to a small skeleton, their lanterns, their
animator and the clips idle, talk and wave.

Each character faces +Z and stands on its origin, about 1.6 units tall. Vertices follow one
bone each; the bones carry no turn at rest, so the clips turn them from zero.
"""

import math

import meshkit as mk
from palette import P, shade

# The lantern's meshes, which both characters carry.
PROPS = "assets/game/characters/props"

# Bone name, parent, place at rest (in the character's space).
BONES = [
    ("Hips", None, (0.0, 0.86, 0.0)),
    ("Spine", "Hips", (0.0, 1.02, 0.0)),
    ("Head", "Spine", (0.0, 1.40, 0.0)),
    ("UpperArm.L", "Spine", (-0.19, 1.33, 0.0)),
    ("LowerArm.L", "UpperArm.L", (-0.21, 1.08, 0.0)),
    ("UpperArm.R", "Spine", (0.19, 1.33, 0.0)),
    ("LowerArm.R", "UpperArm.R", (0.21, 1.08, 0.0)),
    ("Leg.L", "Hips", (-0.085, 0.84, 0.0)),
    ("Leg.R", "Hips", (0.085, 0.84, 0.0)),
]
BONE_INDEX = {name: i for i, (name, _, _) in enumerate(BONES)}
BONE_AT = {name: at for name, _, at in BONES}


def bone_path(name):
    parts = []
    while name is not None:
        parts.append(name)
        name = next(parent for n, parent, _ in BONES if n == name)
    return "/".join(reversed(parts))


LOOKS = {
    "mira": {
        "name": "Mira",
        "skin": shade(P["cream"], P["rose"], 0.18),
        "hair": shade(P["amber"], P["ink"], 0.55),
        "hair_light": shade(P["amber"], P["ink"], 0.35),
        "top": P["teal"],
        "dress": shade(P["teal"], P["ink"], 0.25),
        "trim": P["amber"],
        "legs": shade(P["cream"], P["dusk"], 0.35),
        "shoes": shade(P["rose"], P["ink"], 0.35),
        "eyes": P["ink"],
        "cheeks": P["rose"],
        "lantern_lit": True,
        "coat": False,
    },
    "joon": {
        "name": "Joon",
        "skin": shade(P["cream"], P["amber"], 0.22),
        "hair": shade(P["ink"], P["dusk"], 0.35),
        "hair_light": P["dusk"],
        "top": P["slate"],
        "dress": shade(P["slate"], P["ink"], 0.25),
        "trim": P["cream"],
        "legs": shade(P["dusk"], P["ink"], 0.3),
        "shoes": shade(P["amber"], P["ink"], 0.6),
        "eyes": P["ink"],
        "cheeks": shade(P["rose"], P["cream"], 0.3),
        "lantern_lit": False,
        "coat": True,
    },
}

# The pose that every clip starts from: the left hand holds the lantern in front.
REST_POSE = {
    "UpperArm.L": (-12.0, 0.0, -8.0),
    "LowerArm.L": (-48.0, 0.0, 0.0),
    "UpperArm.R": (0.0, 0.0, 6.0),
    "LowerArm.R": (-8.0, 0.0, 0.0),
}


def body_mesh(look):
    b = mk.MeshBuilder()
    bone = BONE_INDEX
    # Legs and shoes.
    for side, name in ((-1, "Leg.L"), (1, "Leg.R")):
        x = 0.085 * side
        b.capsule((x, 0.80, 0.0), (x, 0.12, 0.0), 0.062, look["legs"], bone[name], 0.048, 8)
        b.ellipsoid((x, 0.06, 0.035), (0.062, 0.05, 0.10), look["shoes"], bone[name], 4, 8)
    # Skirt or coat tails, from the waist out.
    hem = 0.50 if look["coat"] else 0.56
    colors = [look["dress"], look["dress"], look["dress"], shade(look["dress"], look["trim"], 0.1),
              look["trim"], look["trim"]]
    b.lathe((0.0, 1.04, 0.0), (0.0, hem, 0.0),
            [(0.0, 0.0), (0.02, 0.15), (0.35, 0.19), (0.85, 0.26), (0.9, 0.265), (1.0, 0.25)],
            colors, bone["Hips"], 14)
    # The chest, a soft barrel.
    b.lathe((0.0, 0.96, 0.0), (0.0, 1.40, 0.0),
            [(0.0, 0.13), (0.3, 0.155), (0.7, 0.16), (0.92, 0.12), (1.0, 0.0)],
            look["top"], bone["Spine"], 12, squash=0.78)
    # A collar or scarf under the chin.
    scarf = look["trim"]
    b.lathe((0.0, 1.33, 0.0), (0.0, 1.41, 0.0), [(0.0, 0.105), (0.5, 0.118), (1.0, 0.08)],
            scarf, bone["Spine"], 12)
    if look["coat"]:
        # The scarf's end over the chest, and a belt.
        b.lathe((0.055, 1.35, 0.118), (0.072, 1.15, 0.14),
                [(0.0, 0.0), (0.08, 0.032), (0.85, 0.036), (0.92, 0.04), (1.0, 0.0)],
                [scarf, scarf, scarf, shade(scarf, P["amber"], 0.4), P["amber"]],
                bone["Spine"], 8, squash=0.3)
        b.lathe((0.0, 0.99, 0.0), (0.0, 1.04, 0.0), [(0.0, 0.152), (1.0, 0.15)],
                shade(P["amber"], P["ink"], 0.55), bone["Hips"], 14)
    else:
        b.lathe((0.0, 1.00, 0.0), (0.0, 1.05, 0.0), [(0.0, 0.15), (1.0, 0.148)], P["amber"],
                bone["Hips"], 14)
    # Neck and head.
    b.capsule((0.0, 1.36, 0.0), (0.0, 1.44, 0.0), 0.045, look["skin"], bone["Spine"], None, 8)
    head = (0.0, 1.56, 0.0)
    b.ellipsoid(head, (0.135, 0.15, 0.13), look["skin"], bone["Head"], 8, 14)
    # Eyes, cheeks, a small nose.
    for side in (-1, 1):
        b.ellipsoid((0.047 * side, 1.565, 0.118), (0.018, 0.026, 0.012), look["eyes"],
                    bone["Head"], 4, 8)
        b.ellipsoid((0.052 * side, 1.565 + 0.009, 0.127), (0.006, 0.007, 0.004), P["cream"],
                    bone["Head"], 3, 6)
        b.ellipsoid((0.075 * side, 1.52, 0.105), (0.024, 0.014, 0.01), look["cheeks"],
                    bone["Head"], 3, 8)
    b.ellipsoid((0.0, 1.535, 0.13), (0.012, 0.014, 0.01), mk.mix(look["skin"], look["cheeks"],
                                                                 0.3), bone["Head"], 3, 6)
    # Hair: a cap over the back and top of the head, a fringe, and a bun or a traveller's hat.
    b.ellipsoid((0.0, 1.60, -0.018), (0.148, 0.14, 0.14), look["hair"], bone["Head"], 7, 14,
                top_color=look["hair_light"])
    b.ellipsoid((0.0, 1.665, 0.075), (0.12, 0.05, 0.07), look["hair"], bone["Head"], 4, 10,
                top_color=look["hair_light"])
    if look["coat"]:
        brim = shade(P["dusk"], P["ink"], 0.2)
        b.lathe((0.0, 1.665, -0.01), (0.0, 1.69, -0.01), [(0.0, 0.23), (1.0, 0.22)], brim,
                bone["Head"], 16)
        b.lathe((0.0, 1.69, -0.01), (0.0, 1.80, -0.01),
                [(0.0, 0.13), (0.8, 0.12), (1.0, 0.0)], brim, bone["Head"], 12)
        b.lathe((0.0, 1.69, -0.01), (0.0, 1.715, -0.01), [(0.0, 0.132), (1.0, 0.132)],
                P["amber"], bone["Head"], 12)
    else:
        b.ellipsoid((0.0, 1.70, -0.10), (0.075, 0.07, 0.07), look["hair"], bone["Head"], 5, 10,
                    top_color=look["hair_light"])
        b.ellipsoid((0.0, 1.66, -0.135), (0.04, 0.02, 0.02), P["amber"], bone["Head"], 3, 8)
        for side in (-1, 1):  # Locks beside the face.
            b.capsule((0.12 * side, 1.60, 0.02), (0.125 * side, 1.48, 0.035), 0.032,
                      look["hair"], bone["Head"], 0.02, 8)
    # Arms: sleeve, forearm and hand.
    for side, upper, lower in ((-1, "UpperArm.L", "LowerArm.L"), (1, "UpperArm.R", "LowerArm.R")):
        shoulder = BONE_AT[upper]
        elbow = BONE_AT[lower]
        wrist = (0.225 * side, 0.86, 0.0)
        b.capsule(shoulder, elbow, 0.058, look["top"], bone[upper], 0.048, 8)
        b.capsule(elbow, wrist, 0.046, look["skin"] if not look["coat"] else look["top"],
                  bone[lower], 0.04, 8)
        if not look["coat"]:
            b.lathe(mk.add(elbow, (0, 0.02, 0)), mk.add(elbow, (0, -0.04, 0)),
                    [(0.0, 0.056), (1.0, 0.052)], look["trim"], bone[lower], 8)
        b.ellipsoid(mk.add(wrist, (0.0, -0.045, 0.0)), (0.04, 0.05, 0.035), look["skin"],
                    bone[lower], 4, 8)
    return b


def lantern_mesh(lit):
    """A small hand lantern, its handle's top at the origin, hanging down."""
    frame = mk.MeshBuilder()
    metal = shade(P["ink"], P["slate"], 0.35)
    frame.lathe((0, -0.0, 0), (0, -0.05, 0), [(0.0, 0.012), (1.0, 0.012)], metal, 0, 6)
    frame.lathe((0, -0.05, 0), (0, -0.085, 0), [(0.0, 0.0), (0.4, 0.045), (1.0, 0.07)], metal,
                0, 8)
    frame.lathe((0, -0.25, 0), (0, -0.28, 0), [(0.0, 0.075), (1.0, 0.06)], metal, 0, 8)
    for k in range(4):
        a = math.pi / 4 + k * math.pi / 2
        x, z = 0.062 * math.cos(a), 0.062 * math.sin(a)
        frame.capsule((x, -0.085, z), (x, -0.25, z), 0.008, metal, 0, None, 4)
    glass = mk.MeshBuilder()
    inner = P["amber"] if lit else shade(P["dusk"], P["slate"], 0.4)
    outer = shade(P["cream"], P["amber"], 0.3) if lit else shade(P["dusk"], P["ink"], 0.2)
    glass.lathe((0, -0.085, 0), (0, -0.25, 0), [(0.0, 0.05), (0.5, 0.058), (1.0, 0.05)],
                [outer, inner, outer], 0, 8)
    return frame, glass


def material(name, glossiness=0.15, emission=None, color=None, shader="Vantor/Lit"):
    doc = {"$type": "Material", "name": name, "shaderName": shader,
           "floats": {"_Glossiness": glossiness}}
    colors = {}
    if color is not None:
        colors["_Color"] = [round(c, 3) for c in color]
    if emission is not None:
        colors["_EmissionColor"] = [round(c, 3) for c in emission]
    if colors:
        doc["colors"] = colors
    return doc


def transform(position=(0, 0, 0), euler=(0, 0, 0), entry_id=None):
    t = {"$type": "Transform", "localPosition": [round(c, 4) for c in position]}
    if any(euler):
        t["localRotation"] = [round(c, 5) for c in mk.quaternion_euler(euler)]
    if entry_id is not None:
        t["$id"] = entry_id
    return t


def renderer_object(name, mesh_path, materials, position=(0, 0, 0), euler=(0, 0, 0),
                    shadows=True, scale=1.0):
    t = transform(position, euler)
    if scale != 1.0:
        t["localScale"] = [scale, scale, scale]
    return {"$type": "GameObject", "name": name, "components": [
        t,
        {"$type": "MeshFilter", "sharedMesh": {"$asset": mesh_path}},
        {"$type": "MeshRenderer", "sharedMaterials": materials,
         "shadowCastingMode": "On" if shadows else "Off"}]}


def lantern_object(folder, look):
    lit = look["lantern_lit"]
    flame = {"$type": "GameObject", "name": "Flame", "active": lit, "components": [
        transform((0, 0, 0))]}
    light = {"$type": "GameObject", "name": "Glow", "components": [
        transform((-0.06, -0.17, 0.0)),
        {"$type": "Light", "type": "Point", "color": list(P["amber"]), "intensity": 0.3,
         "range": 1.8, "shadows": "None"}]}
    glowing = material(f"{look['name']}GlassLit", 0.6, shade(P["amber"], P["ink"], 0.15))
    dark = material(f"{look['name']}Glass", 0.7, None, shade(P["slate"], P["ink"], 0.45))
    # The flame holds the glowing glass: switching it on lights the lantern.
    glow = renderer_object("Glass", f"{PROPS}/lantern_glass.mesh.json", [dark], shadows=False)
    flame["children"] = [renderer_object("GlassLit", f"{PROPS}/lantern_glass.mesh.json",
                                         [glowing], scale=1.01, shadows=False), light]
    children = [renderer_object("Frame", f"{PROPS}/lantern_frame.mesh.json",
                                [material(f"{look['name']}Lantern", 0.4)]), glow, flame]
    # Held at the hand: undo the forearm's and upper arm's rest turn, so that it hangs.
    upper = REST_POSE["UpperArm.L"]
    lower = REST_POSE["LowerArm.L"]
    return {"$type": "GameObject", "name": "Lantern", "components": [
        transform((-0.015, -0.27, 0.0), (-(upper[0] + lower[0]), 0, -upper[2]))],
        "children": children}


def template(key, look):
    folder = f"assets/game/characters/{key}"
    ids = {name: 10 + i for i, (name, _, _) in enumerate(BONES)}

    def bone_object(name):
        parent_at = BONE_AT[next(p for n, p, _ in BONES if n == name) or name]
        at = BONE_AT[name]
        local = at if name == "Hips" else mk.sub(at, parent_at)
        obj = {"$type": "GameObject", "name": name,
               "components": [transform(local, REST_POSE.get(name, (0, 0, 0)), ids[name])]}
        children = [bone_object(n) for n, parent, _ in BONES if parent == name]
        if name == "LowerArm.L":
            children.append(lantern_object(folder, look))
        if children:
            obj["children"] = children
        return obj

    body = {"$type": "GameObject", "name": "Body", "components": [
        {"$type": "Transform"},
        {"$type": "SkinnedMeshRenderer", "sharedMesh": {"$asset": f"{folder}/{key}.mesh.json"},
         "bones": [{"$ref": ids[name]} for name, _, _ in BONES], "rootBone": {"$ref": ids["Hips"]},
         "updateWhenOffscreen": True,
         "sharedMaterials": [material(f"{look['name']}Body", 0.2)]}]}
    return {"$type": "GameObject", "name": look["name"], "components": [
        {"$type": "Transform"},
        {"$type": "Animator",
         "runtimeAnimatorController": {"$asset": f"{folder}/{key}.controller.asset.json"}}],
        "children": [body, bone_object("Hips")]}


def curve(path, prop, keys, component="Transform"):
    return {"path": path, "component": component, "property": prop,
            "curve": {"keys": [{"time": round(t, 3), "value": round(v, 3)} for t, v in keys]}}


def pose_curves(length, moves):
    """Curves for every posed bone: the rest pose plus `moves`, a map from (bone, axis) to
    keys of (time, added degrees); a bone left out holds its rest pose."""
    curves = []
    axes = "xyz"
    for bone in [name for name, _, _ in BONES]:
        rest = REST_POSE.get(bone, (0.0, 0.0, 0.0))
        for i, axis in enumerate(axes):
            keys = moves.get((bone, axis))
            if keys is None:
                if rest[i] == 0.0:
                    continue
                keys = [(0.0, 0.0), (length, 0.0)]
            curves.append(curve(bone_path(bone), f"localEulerAngles.{axis}",
                                [(t, rest[i] + v) for t, v in keys]))
    return curves


def wave_keys(length, amplitude, cycles=1, phase=0.0, steps=8):
    return [(length * k / steps,
             amplitude * math.sin(2 * math.pi * (cycles * k / steps + phase)))
            for k in range(steps + 1)]


def clips(key, look):
    tempo = 1.0 if key == "mira" else 1.15  # Joon moves a little slower.
    idle_length = 3.2 * tempo
    idle = {"$type": "AnimationClip", "name": "idle", "wrapMode": "Loop", "frameRate": 30,
            "curves": pose_curves(idle_length, {
                ("Spine", "x"): wave_keys(idle_length, 1.6),
                ("Head", "z"): wave_keys(idle_length, 2.0, 1, 0.25),
                ("Head", "x"): wave_keys(idle_length, 1.2, 1, 0.5),
                ("UpperArm.R", "z"): [(t, 6 * 0 + v) for t, v in
                                      wave_keys(idle_length, 1.5, 1, 0.1)],
            }) + [curve("Hips", "localPosition.y",
                        [(t, 0.86 + v) for t, v in wave_keys(idle_length, 0.006, 2)])]}
    talk_length = 2.4 * tempo
    talk = {"$type": "AnimationClip", "name": "talk", "wrapMode": "Loop", "frameRate": 30,
            "curves": pose_curves(talk_length, {
                ("Head", "x"): [(0, 0), (0.3 * tempo, 7), (0.6 * tempo, 1), (0.9 * tempo, 6),
                                (1.3 * tempo, 0), (1.8 * tempo, 4), (talk_length, 0)],
                ("Head", "y"): wave_keys(talk_length, 6, 1),
                ("Spine", "y"): wave_keys(talk_length, 4, 1, 0.1),
                ("UpperArm.R", "x"): [(0, 0), (0.4 * tempo, -28), (1.4 * tempo, -24),
                                      (talk_length, 0)],
                ("UpperArm.R", "z"): [(0, 0), (0.4 * tempo, 10), (1.4 * tempo, 14),
                                      (talk_length, 0)],
                ("LowerArm.R", "x"): [(0, 0), (0.4 * tempo, -55), (0.9 * tempo, -40),
                                      (1.4 * tempo, -58), (talk_length, 0)],
            })}
    wave_length = 1.8
    wave = {"$type": "AnimationClip", "name": "wave", "wrapMode": "Loop", "frameRate": 30,
            "curves": pose_curves(wave_length, {
                ("UpperArm.R", "z"): [(0, 0), (0.3, 140), (1.5, 140), (wave_length, 0)],
                ("UpperArm.R", "x"): [(0, 0), (0.3, -15), (1.5, -15), (wave_length, 0)],
                ("LowerArm.R", "z"): [(0, 0), (0.3, 10), (0.55, 40), (0.8, 5), (1.05, 40),
                                      (1.3, 5), (1.5, 10), (wave_length, 0)],
                ("Head", "z"): [(0, 0), (0.4, -6), (1.4, -6), (wave_length, 0)],
                ("Spine", "z"): [(0, 0), (0.4, -3), (1.4, -3), (wave_length, 0)],
            })}
    return {"idle": idle, "talk": talk, "wave": wave}


def controller(key):
    folder = f"assets/game/characters/{key}"
    return {"$type": "AnimatorController", "name": f"{key}.controller", "layers": [
        {"name": "Base Layer", "defaultState": "idle", "states": [
            {"name": state, "motion": {"$asset": f"{folder}/{state}.asset.json"}}
            for state in ("idle", "talk", "wave")]}]}


def build(write_json):
    frame, glass = lantern_mesh(True)
    write_json(f"{PROPS}/lantern_frame.mesh.json", frame.document("lantern_frame"))
    write_json(f"{PROPS}/lantern_glass.mesh.json", glass.document("lantern_glass"))
    for key, look in LOOKS.items():
        folder = f"assets/game/characters/{key}"
        positions = [at for _, _, at in BONES]
        write_json(f"{folder}/{key}.mesh.json", body_mesh(look).document(f"{key}", positions))
        write_json(f"{folder}/{key}.template.json", template(key, look))
        for name, clip in clips(key, look).items():
            write_json(f"{folder}/{name}.asset.json", clip)
        write_json(f"{folder}/{key}.controller.asset.json", controller(key))
