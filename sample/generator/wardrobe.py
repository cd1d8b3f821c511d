"""Mira's parts for the second chapter's wardrobe (assets/game/chapter2/mira): the walk dresses
her from them, combined into one mesh, and retextures her dress with the chosen outfit.

- `body.template.json` and `head.template.json`: Mira's own body cut in two at the neck (the
  head is every triangle on the `Head` bone), coloured by their vertices over a white picture.
  The head carries the face's blend shapes: `Smile` (the eyes close into thin lines and the
  cheeks rise) and `Blush` (the cheeks grow).
- `dress.template.json`: an overskirt over her own skirt, its picture one of `dress_moss.png`,
  `dress_dusk.png` and `dress_rose.png` (the outfits of the wardrobe's cover flow).
- `face.asset.json`: the face's rule: slot 0 drives `Smile`, slot 1 `Blush`, and a smile of 50
  or more brings the blush to 80 whatever slot 1 says.

Every part is a template whose root carries the skinned renderer over its bones, named as
Mira's, with the `Characters/Part` shader lit by the scene.
"""

import math

import characters
import meshkit as mk
from palette import P, shade
from pngkit import Canvas, vertical

FOLDER = "assets/game/chapter2/mira"
LOOK = characters.LOOKS["mira"]

# Outfit id: (dress colour, trim colour), as the cover flow's pictures have them.
DRESSES = {
    "moss": (shade(P["teal"], P["night"], 0.25), P["cream"]),
    "dusk": (shade(P["slate"], P["dusk"], 0.2), P["amber"]),
    "rose": (shade(P["rose"], P["dusk"], 0.15), P["cream"]),
}

EYE_CENTRES = [(0.047 * side, 1.565, 0.118) for side in (-1, 1)]
CHEEK_CENTRES = [(0.075 * side, 1.52, 0.105) for side in (-1, 1)]


def split_body():
    """Mira's body mesh as two builders: the head (every triangle on the head bone) and the
    rest."""
    whole = characters.body_mesh(LOOK)
    head_bone = characters.BONE_INDEX["Head"]
    parts = {"head": mk.MeshBuilder(), "body": mk.MeshBuilder()}
    remap = {"head": {}, "body": {}}
    tris = whole.triangles
    for i in range(0, len(tris), 3):
        corners = tris[i:i + 3]
        key = "head" if all(whole.bones[c] == head_bone for c in corners) else "body"
        builder = parts[key]
        for c in corners:
            if c not in remap[key]:
                remap[key][c] = len(builder.positions)
                builder.positions.append(whole.positions[c])
                builder.normals.append(whole.normals[c])
                builder.colors.append(whole.colors[c])
                builder.bones.append(whole.bones[c])
            builder.triangles.append(remap[key][c])
    return parts["head"], parts["body"]


def near(a, b, eps=1e-6):
    return all(abs(a[i] - b[i]) < eps for i in range(3))


def face_shapes(head):
    """The `Smile` and `Blush` offsets of the head's vertices."""
    smile, blush = [], []
    for position, color in zip(head.positions, head.colors):
        s = (0.0, 0.0, 0.0)
        b = (0.0, 0.0, 0.0)
        x, y, z = position
        if z > 0.08 and y > 1.45:
            eye = min(EYE_CENTRES, key=lambda c: math.dist(c, position))
            cheek = min(CHEEK_CENTRES, key=lambda c: math.dist(c, position))
            if near(color, LOOK["eyes"]) or near(color, P["cream"]):
                if math.dist(eye, position) < 0.035:
                    # The eye closes into a thin line a little higher up.
                    dy = y - eye[1]
                    s = (0.0, -dy * 0.8 + 0.004, 0.0)
                    if near(color, P["cream"]):
                        s = (0.0, -0.012, -0.006)  # The highlight sinks out of sight.
            elif near(color, LOOK["cheeks"]) and math.dist(cheek, position) < 0.03:
                s = (0.0, 0.01, 0.002)
                b = tuple((position[i] - cheek[i]) * (0.9 if i < 2 else 0.4) for i in range(3))
        smile.append([round(c, 4) for c in s])
        blush.append([round(c, 4) for c in b])
    return [{"name": "Smile", "frames": [{"weight": 100, "vertices": smile}]},
            {"name": "Blush", "frames": [{"weight": 100, "vertices": blush}]}]


def overskirt():
    """A skirt a little wider than Mira's own, with texture coordinates round (u, from the
    back) and down (v) it, open at both ends."""
    b = mk.MeshBuilder()
    uv = []
    top, hem = 1.04, 0.56
    profile = [(0.02, 0.162), (0.35, 0.203), (0.85, 0.273), (0.9, 0.278), (1.0, 0.264)]
    segments = 16
    rings = []
    for i, (t, radius) in enumerate(profile):
        t0, r0 = profile[max(i - 1, 0)]
        t1, r1 = profile[min(i + 1, len(profile) - 1)]
        slope = (r1 - r0) / max((t1 - t0) * (top - hem), 1e-6)
        y = top - t * (top - hem)
        ring = []
        for s in range(segments + 1):  # The seam's column twice, at u 0 and 1.
            angle = 2 * math.pi * s / segments + math.pi  # The seam at the back.
            side = (math.sin(angle), 0.0, math.cos(angle))
            normal = mk.normalize((side[0], slope, side[2]))
            ring.append(b.vertex((side[0] * radius, y, side[2] * radius), normal,
                                 (1.0, 1.0, 1.0, 1.0), characters.BONE_INDEX["Hips"]))
            uv.append([round(s / segments, 4), round(1.0 - t, 4)])
        rings.append(ring)
    for a, c in zip(rings, rings[1:]):
        for s in range(segments):
            b.quad(a[s], a[s + 1], c[s + 1], c[s],
                   b.normals[a[s]])
    return b, uv


def dress_picture(dress, trim, size=64):
    """The outfit's fabric: its colour darkening towards the hem, a trim band at the hem and a
    scatter of small motifs."""
    c = Canvas(size, size)
    c.rounded_rect(0, 0, size, size, 0, vertical(shade(dress, P["cream"], 0.12),
                                                  shade(dress, P["ink"], 0.25), 0, size))
    c.rounded_rect(0, size - 9, size, size - 4, 0, trim)
    for k in range(8):
        x = (k * 23 + 5) % size
        y = 6 + (k * 13) % (size - 22)
        c.circle(x + 0.5, y + 0.5, 2.2, shade(trim, dress, 0.35))
    return c


def white(size=8):
    c = Canvas(size, size)
    c.rounded_rect(0, 0, size, size, 0, (1.0, 1.0, 1.0, 1.0))
    return c


def part_material(name, picture):
    return {"$type": "Material", "name": name, "shaderName": "Characters/Part",
            "floats": {"_Lit": 1, "_Glossiness": 0.2},
            "textures": {"_MainTex": {"$asset": f"{FOLDER}/{picture}.png"}}}


def part_template(name, picture):
    """A part: the renderer on the root over Mira's bones, named as hers, as children."""
    ids = {bone: 10 + i for i, (bone, _, _) in enumerate(characters.BONES)}

    def bone_object(bone):
        parent = next(p for n, p, _ in characters.BONES if n == bone)
        at = characters.BONE_AT[bone]
        local = at if parent is None else mk.sub(at, characters.BONE_AT[parent])
        obj = {"$type": "GameObject", "name": bone,
               "components": [{"$type": "Transform", "$id": ids[bone],
                               "localPosition": [round(c, 4) for c in local]}]}
        children = [bone_object(n) for n, p, _ in characters.BONES if p == bone]
        if children:
            obj["children"] = children
        return obj

    return {"$type": "GameObject", "name": name, "components": [
        {"$type": "Transform"},
        {"$type": "SkinnedMeshRenderer", "sharedMesh": {"$asset": f"{FOLDER}/{name}.mesh.json"},
         "bones": [{"$ref": ids[bone]} for bone, _, _ in characters.BONES],
         "rootBone": {"$ref": ids["Hips"]}, "updateWhenOffscreen": True,
         "sharedMaterials": [part_material(f"Mira{name.capitalize()}", picture)]}],
        "children": [bone_object("Hips")]}


def document(builder, name, uv=None):
    positions = [at for _, _, at in characters.BONES]
    doc = builder.document(name, positions)
    triangles = doc.pop("triangles")
    doc["uv"] = uv if uv is not None else [[0.5, 0.5]] * len(builder.positions)
    doc["triangles"] = triangles
    return doc


def face_rule():
    return {"$type": "EmotionAdjustData",
            "values": [{"name": "Smile", "index": 0, "scale": 1, "offset": 0},
                       {"name": "Blush", "index": 1, "scale": 1, "offset": 0}],
            "emotionRules": [{"dstBoneId": "Blush", "dstValue": 80,
                              "conditions": [{"srcBoneId": "Smile", "method": "GreatEqual",
                                              "srcValue": 50}]}]}


def build(write_json, write_bytes):
    head, body = split_body()
    head_doc = document(head, "head")
    head_doc["blendShapes"] = face_shapes(head)
    write_json(f"{FOLDER}/head.mesh.json", head_doc)
    write_json(f"{FOLDER}/body.mesh.json", document(body, "body"))
    skirt, uv = overskirt()
    write_json(f"{FOLDER}/dress.mesh.json", document(skirt, "dress", uv))
    write_bytes(f"{FOLDER}/mira_skin.png", white().png())
    for key, (dress, trim) in DRESSES.items():
        write_bytes(f"{FOLDER}/dress_{key}.png", dress_picture(dress, trim).png())
    write_json(f"{FOLDER}/body.template.json", part_template("body", "mira_skin"))
    write_json(f"{FOLDER}/head.template.json", part_template("head", "mira_skin"))
    write_json(f"{FOLDER}/dress.template.json", part_template("dress", "dress_moss"))
    write_json(f"{FOLDER}/face.asset.json", face_rule())
