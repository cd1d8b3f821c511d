"""The pond of the second chapter's walk (assets/game/chapter2/pond): a still pool in front of
the plaza with a rim of stones, and two lantern posts beyond it, on either side of where the
characters stand; the water shows the lanterns and the characters by a planar reflection.

The water carries the `ReflectionSystem`. What it reflects are proxies: each lantern's post,
frame and glass carry a mesh proxy (their own mesh, drawn unlit in the water) and a halo, an
image proxy showing the baked glow of `halo.png`. The characters' reflections come from
`figure.template.json` and `halo.template.json`, which the chapter's script puts on each
character that stands in the walk, before it gives the water its camera.
"""

import math

import meshkit as mk
from characters import PROPS, material, renderer_object, transform
from palette import P, alpha, shade
from pngkit import Canvas, clamp

FOLDER = "assets/game/chapter2/pond"

# The water's half sizes, in the pond's own plane: across (x) and from front to back (z).
WATER = (1.55, 1.1)
# Where the water's centre lies in the pond's space, and the lantern posts beyond it.
CENTRE = (0.0, 0.035, -1.3)
LANTERNS = [(-1.2, 0.75), (1.3, 0.85)]


def water_mesh():
    """An ellipse in the object's own XY plane, facing -Z: turned a quarter about X, it lies
    flat and faces up, with its forward axis (the reflection's normal) straight down."""
    b = mk.MeshBuilder()
    facing = (0.0, 0.0, -1.0)
    color = (1.0, 1.0, 1.0, 1.0)
    middle = b.vertex((0.0, 0.0, 0.0), facing, color)
    segments = 40
    ring = []
    for s in range(segments):
        a = 2 * math.pi * s / segments
        ring.append(b.vertex((math.cos(a) * WATER[0], math.sin(a) * WATER[1], 0.0), facing, color))
    for s in range(segments):
        b.triangle(middle, ring[s], ring[(s + 1) % segments], facing)
    return b


def rim_mesh():
    """Flat stones around the water's edge, in the pond's space."""
    b = mk.MeshBuilder()
    stone = shade(P["slate"], P["night"], 0.15)
    top = shade(stone, P["cream"], 0.22)
    count = 26
    for k in range(count):
        a = 2 * math.pi * (k + 0.3 * math.sin(k * 2.1)) / count
        x = CENTRE[0] + math.cos(a) * (WATER[0] + 0.1)
        z = CENTRE[2] + math.sin(a) * (WATER[1] + 0.1)
        size = 0.16 + 0.05 * math.sin(k * 1.7) ** 2
        b.ellipsoid((x, 0.03, z), (size, 0.05, size * 0.75), stone, 0, 3, 8, top_color=top)
    return b


def post_mesh():
    """A short lantern post: a pole on a foot, and an arm over the water to hang a lantern."""
    b = mk.MeshBuilder()
    wood = shade(P["rose"], P["ink"], 0.55)
    b.box((0.0, 0.05, 0.0), (0.16, 0.1, 0.16), shade(wood, P["ink"], 0.3))
    b.box((0.0, 0.7, 0.0), (0.07, 1.3, 0.07), wood)
    b.box((0.0, 1.33, 0.12), (0.05, 0.05, 0.3), wood)
    return b


def halo(size=64):
    """The baked glow of a lit lantern as the water shows it: amber, brightest at the middle."""
    c = Canvas(size, size)
    h = size / 2
    c.shape(lambda x, y: -1.0, (0, 0, size, size),
            lambda x, y: alpha(shade(P["amber"], P["cream"], 0.25),
                               clamp(1 - math.hypot(x - h, y - h) / h) ** 1.6))
    return c


def unlit(name, color):
    return {"$type": "Material", "name": name, "shaderName": "Vantor/Unlit",
            "colors": {"_Color": [round(c, 3) for c in color]}}


def mesh_proxy(name, color):
    """A mesh proxy of the water's reflection system: its object's own mesh, drawn unlit."""
    return {"$type": "ReflectionCustomGeomtryProxy", "reflectionSystem": {"$ref": 1},
            "material": unlit(name, color)}


def halo_proxy(scale, system=True):
    proxy = {"$type": "ReflectionImageProxy", "material": {
        "$type": "Material", "name": "Halo", "shaderName": "Reflection/ImageProxy"},
        "bakeTex2DID": 0, "bFaceCamera": True}
    if system:
        proxy["reflectionSystem"] = {"$ref": 1}
    t = transform((0, 0, 0))
    t["localScale"] = [scale, scale, scale]
    return {"$type": "GameObject", "name": "Halo", "components": [t, proxy]}


def lantern(index, x, z):
    """A post with a lit lantern hanging from its arm, and the proxies of both."""
    dark = shade(P["ink"], P["dusk"], 0.3)
    post = renderer_object("Post", f"{FOLDER}/post.mesh.json", [material("PondPost", 0.2)])
    post["components"].append(mesh_proxy("PostReflection", dark))
    frame = renderer_object("Frame", f"{PROPS}/lantern_frame.mesh.json",
                            [material("PondLanternFrame", 0.4)], shadows=False)
    frame["components"].append(mesh_proxy("FrameReflection", dark))
    glass = renderer_object("Glass", f"{PROPS}/lantern_glass.mesh.json",
                            [material("PondLanternGlass", 0.6, shade(P["amber"], P["ink"], 0.1))],
                            shadows=False)
    glass["components"].append(mesh_proxy("GlassReflection", shade(P["amber"], P["cream"], 0.2)))
    glow = halo_proxy(0.7)
    glow["components"][0]["localPosition"] = [0, -0.17, 0]
    light = {"$type": "GameObject", "name": "Light", "components": [
        transform((0, -0.17, 0)),
        {"$type": "Light", "type": "Point", "color": list(P["amber"]), "intensity": 0.9,
         "range": 2.2, "shadows": "None"}]}
    hung = {"$type": "GameObject", "name": "Lantern", "components": [transform((0, 1.35, 0.24))],
            "children": [frame, glass, glow, light]}
    # Both turn their arms towards the water's middle.
    turn = 180 + math.degrees(math.atan2(x - CENTRE[0], z - CENTRE[2]))
    return {"$type": "GameObject", "name": f"PondLantern{index}",
            "components": [transform((x, 0.0, z), (0, round(turn, 2), 0))],
            "children": [post, hung]}


def template():
    surface = {"$type": "Material", "name": "Water", "shaderName": "Reflection/Surface",
               "colors": {"_Color": [round(c, 3) for c in shade(P["night"], P["teal"], 0.18)]},
               "floats": {"_ReflectionStrength": 0.85}}
    water_transform = transform(CENTRE, (90, 0, 0))
    water = {"$type": "GameObject", "name": "Water", "components": [
        water_transform,
        {"$type": "MeshFilter", "sharedMesh": {"$asset": f"{FOLDER}/water.mesh.json"}},
        {"$type": "MeshRenderer", "sharedMaterials": [surface], "shadowCastingMode": "Off"},
        # Its camera comes from the chapter's script, once the characters' proxies are on.
        # Blurred, as still water blurs what it shows; it also hides the steps of a texture
        # a third of the screen's size.
        {"$type": "ReflectionSystem", "$id": 1, "m_EnableRuntimeGuassBlur": True,
         "BlurSpread": 0.8,
         "bakeReflectionTex2Ds": [{"$asset": f"{FOLDER}/halo.png"}]}]}
    rim = renderer_object("Rim", f"{FOLDER}/rim.mesh.json", [material("PondStones", 0.3)],
                          shadows=False)
    children = [water, rim] + [lantern(i + 1, x, z) for i, (x, z) in enumerate(LANTERNS)]
    return {"$type": "GameObject", "name": "Pond", "components": [{"$type": "Transform"}],
            "children": children}


def figure_template():
    """A character's reflection: the script sets `mesh` to the character's body and
    `reflectionSystem` to the water's, then switches it on under the character."""
    proxy = {"$type": "ReflectionCustomGeomtryProxy",
             "material": unlit("FigureReflection", shade(P["cream"], P["slate"], 0.6))}
    return {"$type": "GameObject", "name": "Reflection", "active": False,
            "components": [transform((0, 0, 0)), proxy]}


def halo_template():
    """The glow of a lantern a character carries, put on its flame by the script."""
    glow = halo_proxy(0.6, system=False)
    glow["active"] = False
    return glow


def build(write_json, write_bytes):
    write_json(f"{FOLDER}/water.mesh.json", water_mesh().document("water"))
    write_json(f"{FOLDER}/rim.mesh.json", rim_mesh().document("rim"))
    write_json(f"{FOLDER}/post.mesh.json", post_mesh().document("post"))
    write_bytes(f"{FOLDER}/halo.png", halo().png())
    write_json(f"{FOLDER}/pond.template.json", template())
    write_json(f"{FOLDER}/figure.template.json", figure_template())
    write_json(f"{FOLDER}/halo.template.json", halo_template())
