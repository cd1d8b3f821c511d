"""The garden shed of chapter 2: an open-fronted wooden shed that stands apart in the walk's
stage, with a lantern on its table, a small mirror on its left wall and a screen on its back
wall that plays the chapter's intro film.

The shed's open side is -Z. Its root carries the interactable scene (`InteractableManager`, a
HUD controller and a raycast controller); "ShedRoom" is the view from the door and
"ShedLantern" the lantern, tapped through its collider "BtnLantern": it plays its talk, a
timeline of speech bubbles ending in a question with two answers. The lantern's second camera
looks into the mirror.

The film (`intro.bytes`) is an animated PNG, which the video player reads like any video: the
packer carries it as bytes, and the chapter writes it out to a file before playing it.
"""

import math
import struct
import zlib

import meshkit as mk
from characters import PROPS, material, renderer_object, transform
from palette import P, alpha, shade
from pngkit import Canvas, clamp, vertical

FOLDER = "assets/game/chapter2/shed"

# Where things stand, in the shed's own space.
LANTERN = (0.72, 1.34, 1.25)  # The lantern's hook; it hangs 0.56 below.
MIRROR = (-1.48, 1.42, 0.55)
MIRROR_YAW = 122  # Turned so that, from the door, it shows who stands by the table.
SCREEN = (0.55, 1.86, 1.93)
VISITOR = (-0.5, 0.02, 0.75)  # Where Mira stands.

# The film: frames, size and rate.
FILM_FRAMES = 24
FILM_SIZE = (160, 90)
FILM_FPS = 8


def shed_mesh():
    b = mk.MeshBuilder()
    plank = shade(P["rose"], P["ink"], 0.62)
    plank_light = shade(plank, P["amber"], 0.18)
    wall = shade(P["slate"], P["ink"], 0.45)
    wall_top = shade(wall, P["cream"], 0.1)
    b.box((0, 0.02, 0.6), (3.3, 0.04, 2.9), plank, 0, (0, 0, 0), plank_light)
    b.box((0, 1.27, 2.02), (3.3, 2.5, 0.1), wall, 0)
    for x in (-1.62, 1.62):
        b.box((x, 1.27, 0.6), (0.1, 2.5, 2.9), wall, 0, (0, 0, 0), wall_top)
    # Boards across the back wall and the corner posts.
    for k in range(5):
        b.box((0, 0.35 + k * 0.48, 1.96), (3.2, 0.05, 0.03), shade(wall, P["ink"], 0.3), 0)
    for x in (-1.6, 1.6):
        b.box((x, 1.27, -0.82), (0.16, 2.54, 0.16), plank, 0)
    # The roof leans down to the back.
    b.box((0, 2.62, 0.55), (3.7, 0.08, 3.4), shade(plank, P["night"], 0.3), 0, (-8, 0, 0),
          shade(plank, P["teal"], 0.12))
    # The table under the lantern, and a shelf with pots.
    tx, tz = LANTERN[0], LANTERN[2]
    b.box((tx, 0.76, tz), (1.1, 0.05, 0.62), plank_light, 0, (0, 0, 0),
          shade(plank_light, P["cream"], 0.15))
    for dx in (-0.48, 0.48):
        for dz in (-0.24, 0.24):
            b.box((tx + dx, 0.38, tz + dz), (0.06, 0.74, 0.06), plank, 0)
    b.box((-0.9, 1.05, 1.86), (1.0, 0.04, 0.26), plank_light, 0)
    for k, x in enumerate((-1.25, -0.95, -0.62)):
        pot = shade(P["rose"], P["amber"], 0.2 * k)
        b.lathe((x, 1.07, 1.86), (x, 1.27 + 0.04 * k, 1.86), [(0.0, 0.07), (1.0, 0.09)],
                shade(pot, P["ink"], 0.3), 0, 8)
        b.ellipsoid((x, 1.33 + 0.04 * k, 1.86), (0.11, 0.08, 0.11), shade(P["teal"], P["ink"], 0.3),
                    0, 4, 8, top_color=P["teal"])
    return b


def mirror_frame_mesh():
    b = mk.MeshBuilder()
    wood = shade(P["amber"], P["ink"], 0.45)
    for y in (-0.36, 0.36):
        b.box((0, y, -0.02), (0.56, 0.06, 0.05), wood, 0)
    for x in (-0.25, 0.25):
        b.box((x, 0, -0.02), (0.06, 0.78, 0.05), wood, 0)
    return b


def mirror_glass_mesh():
    """A flat face looking along its own +Z, the mirror's normal."""
    b = mk.MeshBuilder()
    w, h = 0.22, 0.33
    color = (1.0, 1.0, 1.0, 1.0)
    corners = [b.vertex(p, (0, 0, 1), color) for p in
               ((-w, -h, 0.0), (w, -h, 0.0), (w, h, 0.0), (-w, h, 0.0))]
    b.quad(*corners, (0, 0, 1))
    return b


def virtual_camera(name, position, look, entry_id, look_id):
    """A virtual camera and the point it looks at, both children of the interactable."""
    return [
        {"$type": "GameObject", "name": f"{name}Look",
         "components": [transform(look, entry_id=look_id)]},
        {"$type": "GameObject", "name": f"{name}Lens", "components": [
            transform(position), {"$type": "VirtualCamera", "$id": entry_id, "lens": {"fieldOfView": 50}}]},
    ]


def orbit(index, camera_id, look_id, blend, limits=20):
    return {"$type": "InteractableCamera", "m_Index": index,
            "blend": {"style": "EaseInOut", "time": blend},
            "m_Camera": {"$ref": camera_id}, "lookAt": {"$ref": look_id}, "rotSpeed": 40,
            "minXAngle": -limits, "maxXAngle": limits, "minYAngle": -8, "maxYAngle": 8,
            "moveSpeed": 1.5, "minDist": 0.8}


def clip(start, duration, asset):
    return {"$type": "TimelineClip", "start": start, "duration": duration, "asset": asset}


def talk_timeline():
    """The lantern's talk: two steps of its talk sequence, then the question, which holds the
    timeline until it is answered; the answer reaches the lantern's data as "Option". A long
    quiet end keeps the looping director from starting the talk again."""
    hud = [
        clip(0.0, 3.0, {"$type": "InteractHudSequenceAsset", "channel": -99, "id": "ShedLantern",
                        "group": 0}),
        clip(3.2, 3.0, {"$type": "InteractHudSequenceAsset", "channel": -99, "id": "ShedLantern",
                        "group": 0}),
        clip(6.4, 1.0, {"$type": "InteractHudOptionAsset", "name": "lanternQuestion",
                        "channel": -99, "content": "chapter2.shed.question", "style": 2}),
    ]
    return {"$type": "TimelineAsset", "name": "shed_lantern", "tracks": [
        {"$type": "InteractHudPlayableTrack", "name": "HudTrack", "clips": hud},
        {"$type": "ActivationTrack", "name": "Quiet", "clips": [
            clip(7.4, 600.0, {"$type": "ActivationPlayableAsset"})]}]}


def room_interactable():
    children = virtual_camera("Door", (0.0, 1.6, -4.6), (0.0, 1.25, 1.0), 101, 102)
    return {"$type": "GameObject", "name": "ShedRoom", "components": [
        transform(), {"$type": "Interactable", "startCamera": 0}],
        "children": children + [{"$type": "GameObject", "name": "DoorView", "components": [
            transform(), orbit(0, 101, 102, 0.8)]}]}


def lantern_interactable():
    hook = LANTERN
    lit = material("ShedLanternLit", 0.6, shade(P["amber"], P["ink"], 0.1))
    dark = material("ShedLanternGlass", 0.7, None, shade(P["slate"], P["ink"], 0.4))
    flame = {"$type": "GameObject", "name": "Flame", "active": False, "components": [
        transform()], "children": [
        renderer_object("GlassLit", f"{PROPS}/lantern_glass.mesh.json", [lit], scale=1.01,
                        shadows=False),
        {"$type": "GameObject", "name": "Glow", "components": [
            transform((0, -0.17, 0)),
            {"$type": "Light", "type": "Point", "color": list(P["amber"]), "intensity": 1.6,
             "range": 3.5, "shadows": "None"}]}]}
    lantern = {"$type": "GameObject", "name": "Lantern", "components": [
        {"$type": "Transform", "localPosition": list(hook), "localScale": [2, 2, 2]}],
        "children": [
            renderer_object("Frame", f"{PROPS}/lantern_frame.mesh.json",
                            [material("ShedLanternFrame", 0.4)]),
            renderer_object("Glass", f"{PROPS}/lantern_glass.mesh.json", [dark], shadows=False),
            flame,
            # What a tap hits: the hit names the interactable and this collider.
            {"$type": "GameObject", "name": "BtnLantern", "components": [
                transform((0, -0.14, 0)), {"$type": "BoxCollider", "size": [0.2, 0.3, 0.2]}]}]}
    look = (hook[0], hook[1] - 0.3, hook[2])
    close = virtual_camera("Close", (0.12, 1.5, -2.5), (0.12, 1.2, 0.9), 201, 202)
    mirror_look = (MIRROR[0], MIRROR[1] - 0.05, MIRROR[2])
    glass = virtual_camera("Mirror", (-1.05, 1.5, -0.95), mirror_look, 203, 204)
    talk = {"$type": "GameObject", "name": "Talk", "components": [
        transform(), {"$type": "PlayableDirector", "$id": 210, "playOnAwake": False,
                      "playableAsset": talk_timeline()}]}
    return {"$type": "GameObject", "name": "ShedLantern", "components": [
        transform(),
        {"$type": "Interactable", "startCamera": 0, "playableDirector": {"$ref": 210}}],
        "children": [lantern, talk] + close + glass + [
            {"$type": "GameObject", "name": "CloseView", "components": [
                transform(), orbit(0, 201, 202, 1.2, 12)]},
            {"$type": "GameObject", "name": "MirrorView", "components": [
                transform(), orbit(1, 203, 204, 1.0, 6)]}]}


def screen_object():
    """The wall's screen: a canvas in the world with the film on a raw image."""
    size = [320, 180]
    return {"$type": "GameObject", "name": "WallScreen", "components": [
        {"$type": "RectTransform", "localPosition": list(SCREEN), "sizeDelta": size,
         "localScale": [0.0042, 0.0042, 0.0042]},
        {"$type": "Canvas", "renderMode": "WorldSpace"}],
        "children": [
            # The film and its frame hide together when it ends.
            {"$type": "GameObject", "name": "Film", "components": [
                {"$type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1],
                 "sizeDelta": [16, 16]},
                {"$type": "Image", "color": list(shade(P["ink"], P["amber"], 0.2))},
                {"$type": "UIMediaPlayer", "$id": 303, "mediaPlayer": {"$ref": 302},
                 "location": "AbsolutePath", "endAction": "Hide"}],
             "children": [{"$type": "GameObject", "name": "Picture", "components": [
                 {"$type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1],
                  "sizeDelta": [-16, -16]},
                 {"$type": "RawImage", "$id": 301},
                 {"$type": "VideoPlayer", "$id": 302, "m_TargetImage": {"$ref": 301},
                  "events": {"calls": [{"target": {"$ref": 303}, "method": "OnMediaPlayerEvent",
                                        "mode": "Passed"}]}}]}]}]}


def template():
    mesh = lambda name: f"{FOLDER}/{name}.mesh.json"  # noqa: E731
    mirror_surface = {"$type": "Material", "name": "ShedMirror", "shaderName": "Mirror/Surface",
                      "colors": {"_Color": list(shade(P["cream"], P["teal"], 0.15))}}
    children = [
        renderer_object("Walls", mesh("shed"), [material("ShedWood", 0.18)]),
        {"$type": "GameObject", "name": "Mirror", "components": [transform(MIRROR, (0, MIRROR_YAW, 0))],
         "children": [
             renderer_object("MirrorFrame", mesh("mirror_frame"), [material("MirrorWood", 0.3)]),
             {"$type": "GameObject", "name": "MirrorGlass", "components": [
                 transform(),
                 {"$type": "MeshFilter", "sharedMesh": {"$asset": mesh("mirror_glass")}},
                 {"$type": "MeshRenderer", "sharedMaterials": [mirror_surface],
                  "shadowCastingMode": "Off"},
                 {"$type": "MirrorSystem", "LocalMirrorRtScale": 0.5,
                  "m_IsRenderSkybox": False}]}]},
        screen_object(),
        # A lamp under the roof: the moon does not reach inside.
        {"$type": "GameObject", "name": "RoofLamp", "components": [
            transform((0.2, 2.25, 0.5)),
            {"$type": "Light", "type": "Point", "color": list(shade(P["cream"], P["amber"], 0.35)),
             "intensity": 1.5, "range": 5.5, "shadows": "None"}]},
        {"$type": "GameObject", "name": "MarkVisitor", "components": [
            transform(VISITOR, (0, 200, 0))]},
        room_interactable(),
        lantern_interactable(),
    ]
    return {"$type": "GameObject", "name": "Shed", "components": [
        {"$type": "Transform"},
        {"$type": "InteractableManager"},
        {"$type": "InteractableHudController", "id": "hud", "order": 1},
        {"$type": "InteractableRaycastController", "id": "tap", "order": 2,
         "m_Items": [{"desc": "the shed's things", "key": "tap", "raycastLayer": -1,
                      "raycastDist": 30}]}],
        "children": children}


def film_frame(t):
    """One picture of the film at t from 0 to 1: night falls over a mossy path while a lantern
    comes up the path and brightens."""
    w, h = FILM_SIZE
    c = Canvas(w, h)
    sky_top = shade(P["dusk"], P["night"], t)
    sky_low = shade(shade(P["dusk"], P["rose"], 0.35), P["dusk"], t)
    c.shape(lambda x, y: -1, (0, 0, w, h), vertical(sky_top, sky_low, 0, h * 0.65))
    # The moon rises.
    mx, my = w * 0.78, h * (0.55 - 0.35 * t)
    c.circle(mx, my, 12, alpha(P["cream"], 0.12))
    c.circle(mx, my, 7, P["cream"])
    # Hills and the path of moss.
    hill = shade(P["night"], P["teal"], 0.25)
    c.polygon([(0, h * 0.62), (w * 0.3, h * 0.52), (w * 0.65, h * 0.6), (w, h * 0.5), (w, h),
               (0, h)], hill)
    moss = shade(P["teal"], P["night"], 0.35 + 0.3 * t)
    c.polygon([(w * 0.44, h * 0.58), (w * 0.52, h * 0.58), (w * 0.8, h), (w * 0.2, h)], moss)
    for k in range(7):
        fx = w * (0.1 + 0.13 * k) + 6 * math.sin(6.3 * t + k)
        fy = h * (0.35 + 0.08 * math.sin(3 * t + k * 1.7))
        c.circle(fx, fy, 1.6, alpha(shade(P["amber"], P["cream"], 0.5), clamp(t * 1.5)))
    # The lantern comes up the path.
    lx, ly = w * (0.5 + 0.04 * math.sin(9 * t)), h * (0.95 - 0.3 * t)
    size = 6 - 3 * t
    c.circle(lx, ly, size * 3.2, alpha(P["amber"], 0.2 + 0.25 * t))
    c.rounded_rect(lx - size * 0.6, ly - size, lx + size * 0.6, ly + size * 0.4, 1.5, P["amber"])
    return c


def apng(frames, fps):
    """Frames (pngkit canvases of one size) as an animated PNG that plays once."""
    w, h = frames[0].width, frames[0].height

    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body))

    def rows(canvas):
        data = bytearray()
        for y in range(h):
            data.append(0)
            for p in canvas.pixels[y * w:(y + 1) * w]:
                data.extend(int(round(clamp(v) * 255)) for v in p[:3])
        return zlib.compress(bytes(data), 9)

    out = b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", w, h, 8, 2, 0, 0, 0))
    out += chunk(b"acTL", struct.pack(">II", len(frames), 1))
    sequence = 0
    for i, frame in enumerate(frames):
        out += chunk(b"fcTL", struct.pack(">IIIIIHHBB", sequence, w, h, 0, 0, 1, fps, 0, 0))
        sequence += 1
        if i == 0:
            out += chunk(b"IDAT", rows(frame))
        else:
            out += chunk(b"fdAT", struct.pack(">I", sequence) + rows(frame))
            sequence += 1
    return out + chunk(b"IEND", b"")


def build(write_json, write_bytes):
    write_json(f"{FOLDER}/shed.mesh.json", shed_mesh().document("shed"))
    write_json(f"{FOLDER}/mirror_frame.mesh.json", mirror_frame_mesh().document("mirror_frame"))
    write_json(f"{FOLDER}/mirror_glass.mesh.json", mirror_glass_mesh().document("mirror_glass"))
    write_json(f"{FOLDER}/shed.template.json", template())
    frames = [film_frame(i / (FILM_FRAMES - 1)) for i in range(FILM_FRAMES)]
    write_bytes(f"{FOLDER}/intro.bytes", apng(frames, FILM_FPS))
