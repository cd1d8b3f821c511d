"""The night garden: a round lawn with a paved circle, hedges and trees against a sky, lantern
posts, a bench and stones, under a low moon that casts shadows.

The open side is -Z: a camera there looking along +Z sees the plaza with the sky behind it.
"MarkMira" and "MarkJoon" are where the characters stand, turned to face that camera.
"""

import math
import random

import meshkit as mk
from characters import material, renderer_object, transform
from palette import P, shade

FOLDER = "assets/game/stages/garden"


def floor_mesh():
    b = mk.MeshBuilder()
    grass = shade(P["dusk"], P["teal"], 0.28)
    far = shade(P["night"], P["teal"], 0.12)
    # Rings of lawn, lighter near the plaza.
    rings = [(0.0, shade(grass, P["teal"], 0.1)), (2.6, grass), (6.0, shade(grass, far, 0.6)),
             (14.0, far)]
    segments = 36
    previous = None
    for radius, color in rings:
        ring = []
        for s in range(segments):
            a = 2 * math.pi * s / segments
            p = (math.cos(a) * radius, 0.0, math.sin(a) * radius)
            ring.append(b.vertex(p, (0, 1, 0), color))
        if previous is not None:
            for s in range(segments):
                n = (s + 1) % segments
                b.quad(previous[s], previous[n], ring[n], ring[s], (0, 1, 0))
        previous = ring
    # The paved circle, a touch above the lawn, and stepping stones toward the camera.
    stone = shade(P["slate"], P["cream"], 0.18)
    b.disc((0.0, 0.012, 0.3), 2.2, shade(stone, P["cream"], 0.12), 32, stone)
    b.lathe((0.0, 0.0, 0.3), (0.0, 0.03, 0.3), [(0.0, 2.28), (1.0, 2.24)],
            shade(P["slate"], P["ink"], 0.25), 0, 32)
    rng = random.Random(7)
    for k in range(4):
        z = -2.35 - k * 0.55
        x = 0.2 * math.sin(k * 1.3)
        b.ellipsoid((x, 0.0, z), (0.2 + rng.random() * 0.05, 0.02, 0.15),
                    shade(stone, P["night"], 0.25), 0, 3, 12)
    return b


def sky_mesh():
    """A curved wall of sky behind the garden, darkest overhead, with a dusk glow low down,
    the moon and a spray of stars; drawn unlit."""
    b = mk.MeshBuilder()
    radius = 13.0
    heights = [(-0.5, shade(P["dusk"], P["slate"], 0.35)), (1.5, shade(P["dusk"], P["rose"], 0.18)),
               (4.0, P["dusk"]), (8.0, shade(P["night"], P["dusk"], 0.3)), (14.0, P["night"])]
    segments = 28
    rows = []
    for y, color in heights:
        row = []
        for s in range(segments + 1):
            a = math.radians(-20 + 220 * s / segments)
            p = (math.cos(a) * radius, y, math.sin(a) * radius)
            row.append(b.vertex(p, (-p[0], 0, -p[2]), color))
        rows.append(row)
    for lo, hi in zip(rows, rows[1:]):
        for s in range(segments):
            centre_ward = mk.scale(b.positions[lo[s]], -1)
            b.quad(lo[s], lo[s + 1], hi[s + 1], hi[s], centre_ward)
    # The moon: a pale disc with a soft halo.
    moon = (-1.9, 5.9, 12.2)
    facing = mk.normalize(mk.scale(moon, -1))
    u = mk.normalize(mk.cross((0, 1, 0), facing))
    v = mk.cross(facing, u)
    for radius, color in ((1.0, shade(P["dusk"], P["cream"], 0.18)),
                          (0.72, shade(P["dusk"], P["cream"], 0.4)), (0.5, P["cream"])):
        centre = b.vertex(moon, facing, color)
        ring = []
        for s in range(20):
            a = 2 * math.pi * s / 20
            p = mk.add(moon, mk.add(mk.scale(u, math.cos(a) * radius),
                                    mk.scale(v, math.sin(a) * radius)))
            ring.append(b.vertex(p, facing, color if radius < 0.6 else shade(color, P["dusk"],
                                                                               0.5)))
        for s in range(20):
            b.triangle(centre, ring[s], ring[(s + 1) % 20], facing)
        moon = mk.add(moon, mk.scale(facing, 0.02))
    rng = random.Random(3)
    for _ in range(90):
        a = math.radians(-15 + 210 * rng.random())
        y = 3.2 + rng.random() ** 0.8 * 8
        p = (math.cos(a) * (radius - 0.1), y, math.sin(a) * (radius - 0.1))
        facing = mk.normalize((-p[0], 0, -p[2]))
        size = 0.015 + 0.03 * rng.random()
        side = mk.normalize(mk.cross((0, 1, 0), facing))
        color = shade(P["cream"], P["amber"], rng.random() * 0.4)
        c = b.vertex(p, facing, color)
        pts = [b.vertex(mk.add(p, mk.add(mk.scale(side, math.cos(k * math.pi / 2) * size),
                                         (0, math.sin(k * math.pi / 2) * size, 0))),
                        facing, shade(color, P["dusk"], 0.7)) for k in range(4)]
        for k in range(4):
            b.triangle(c, pts[k], pts[(k + 1) % 4], facing)
    return b


def plants_mesh():
    """Hedges round the back, two trees and low bushes."""
    b = mk.MeshBuilder()
    rng = random.Random(11)
    leaf = shade(P["teal"], P["night"], 0.55)
    leaf_top = shade(P["teal"], P["night"], 0.25)
    for k in range(15):
        a = math.radians(15 + 150 * k / 14)
        r = 5.2 + rng.random() * 0.4
        centre = (math.cos(a) * r, 0.55 + rng.random() * 0.15, math.sin(a) * r)
        size = 0.75 + rng.random() * 0.35
        b.ellipsoid(centre, (size, 0.7 + rng.random() * 0.25, size * 0.8), leaf, 0, 5, 9,
                    top_color=leaf_top)
    for x, z, h in ((-3.6, 3.6, 3.3), (3.9, 3.0, 2.8)):
        bark = shade(P["ink"], P["amber"], 0.18)
        b.capsule((x, 0.0, z), (x + 0.1, h * 0.55, z), 0.14, bark, 0, 0.09, 8)
        for k, (dx, dy, dz, s) in enumerate(((0, 0.62, 0, 1.0), (-0.45, 0.5, 0.2, 0.7),
                                             (0.45, 0.52, -0.1, 0.75), (0.1, 0.82, 0.1, 0.6))):
            b.ellipsoid((x + dx, h * dy, z + dz), (0.9 * s, 0.8 * s, 0.9 * s),
                        shade(leaf, P["dusk"], 0.2), 0, 5, 10,
                        top_color=shade(leaf_top, P["teal"], 0.15))
    for x, z in ((-2.7, -1.2), (2.8, -0.8), (-2.2, 1.9), (2.4, 2.0)):
        for k in range(3):
            b.ellipsoid((x + (k - 1) * 0.28, 0.2, z + rng.random() * 0.2),
                        (0.3, 0.26 + 0.06 * k, 0.28), leaf, 0, 4, 8, top_color=leaf_top)
        # A few rose flowers on each bush.
        for k in range(4):
            fx = x + (rng.random() - 0.5) * 0.7
            fz = z - 0.2 + (rng.random() - 0.5) * 0.3
            b.ellipsoid((fx, 0.36 + rng.random() * 0.12, fz), (0.05, 0.04, 0.05), P["rose"], 0,
                        3, 6)
    return b


def props_mesh():
    """The bench, stones and the lantern posts' poles."""
    b = mk.MeshBuilder()
    wood = shade(P["rose"], P["ink"], 0.5)
    wood_top = shade(P["rose"], P["amber"], 0.25)
    wood_top = shade(wood_top, P["ink"], 0.35)
    bx, bz = 1.5, 1.9
    for k in range(3):
        b.box((bx, 0.45, bz + (k - 1) * 0.13), (1.4, 0.05, 0.11), wood, 0, (0, -20, 0), wood_top)
    for dx in (-0.55, 0.55):
        for dz in (-0.16, 0.16):
            leg = mk.rotate_euler((dx, 0, dz), (0, -20, 0))
            b.box((bx + leg[0], 0.22, bz + leg[2]), (0.06, 0.44, 0.06), shade(wood, P["ink"], 0.3),
                  0, (0, -20, 0))
    back = mk.rotate_euler((0, 0, 0.2), (0, -20, 0))
    b.box((bx + back[0], 0.72, bz + back[2]), (1.4, 0.22, 0.05), wood, 0, (-10, -20, 0), wood_top)
    stone = shade(P["slate"], P["night"], 0.2)
    for x, z, s in ((-1.6, 2.3, 0.32), (-1.25, 2.5, 0.2), (2.9, 0.4, 0.26), (-3.0, 0.2, 0.22)):
        b.ellipsoid((x, 0.05, z), (s, s * 0.6, s * 0.85), stone, 0, 4, 8,
                    top_color=shade(stone, P["cream"], 0.2))
    metal = shade(P["ink"], P["slate"], 0.3)
    for x, z in POSTS:
        b.lathe((x, 0.0, z), (x, 0.12, z), [(0.0, 0.11), (1.0, 0.08)], metal, 0, 8)
        b.lathe((x, 0.12, z), (x, 1.72, z), [(0.0, 0.035), (1.0, 0.03)], metal, 0, 8)
        b.lathe((x, 1.72, z), (x, 1.80, z), [(0.0, 0.1), (1.0, 0.1)], metal, 0, 8)
        b.lathe((x, 2.14, z), (x, 2.30, z), [(0.0, 0.14), (0.7, 0.05), (1.0, 0.0)], metal, 0, 8)
    return b


POSTS = [(-2.3, -1.6), (2.3, -1.6), (-2.0, 2.6), (2.0, 2.6)]


def lamp_glass_mesh():
    b = mk.MeshBuilder()
    for x, z in POSTS:
        b.lathe((x, 1.80, z), (x, 2.14, z), [(0.0, 0.08), (0.5, 0.1), (1.0, 0.1)],
                [shade(P["cream"], P["amber"], 0.4), P["amber"], shade(P["amber"], P["rose"], 0.2)],
                0, 8)
    return b


def template():
    mesh = lambda name: f"{FOLDER}/{name}.mesh.json"  # noqa: E731
    lit = material("GardenLit", 0.12)
    glass = material("LampGlass", 0.5, shade(P["amber"], P["ink"], 0.05))
    sky = material("Sky", 0.0, shader="Vantor/Unlit")
    children = [
        renderer_object("Sky", mesh("sky"), [sky], shadows=False),
        renderer_object("Floor", mesh("floor"), [lit], shadows=False),
        renderer_object("Plants", mesh("plants"), [material("Leaves", 0.08)]),
        renderer_object("Props", mesh("props"), [material("Wood", 0.25)]),
        renderer_object("LampGlass", mesh("lamp_glass"), [glass], shadows=False),
        # Tagged as the main light, which a weather colours and turns.
        {"$type": "GameObject", "name": "Moonlight", "tag": "MainLight", "components": [
            transform((0, 8, 0), (48, 28, 0)),
            {"$type": "Light", "type": "Directional",
             "color": list(shade(P["cream"], P["slate"], 0.25)), "intensity": 0.9,
             "shadows": "Soft", "shadowStrength": 0.75, "shadowBias": 0.04,
             "shadowNormalBias": 0.3}]},
        # The night sky's light from behind and above, in place of a brighter ambient.
        {"$type": "GameObject", "name": "SkyFill", "components": [
            transform((0, 8, 0), (35, 200, 0)),
            {"$type": "Light", "type": "Directional", "color": list(P["teal"]),
             "intensity": 0.35, "shadows": "None"}]},
        {"$type": "GameObject", "name": "MarkMira", "components": [
            transform((-0.55, 0.03, 0.1), (0, 160, 0))]},
        {"$type": "GameObject", "name": "MarkJoon", "components": [
            transform((0.6, 0.03, 0.25), (0, 200, 0))]},
    ]
    for i, (x, z) in enumerate(POSTS):
        children.append({"$type": "GameObject", "name": f"Lamp{i + 1}", "components": [
            transform((x, 1.97, z)),
            {"$type": "Light", "type": "Point", "color": list(P["amber"]), "intensity": 1.4,
             "range": 4.5, "shadows": "None"}]})
    return {"$type": "GameObject", "name": "Garden", "components": [{"$type": "Transform"}],
            "children": children}


def build(write_json):
    write_json(f"{FOLDER}/floor.mesh.json", floor_mesh().document("floor"))
    write_json(f"{FOLDER}/sky.mesh.json", sky_mesh().document("sky"))
    write_json(f"{FOLDER}/plants.mesh.json", plants_mesh().document("plants"))
    write_json(f"{FOLDER}/props.mesh.json", props_mesh().document("props"))
    write_json(f"{FOLDER}/lamp_glass.mesh.json", lamp_glass_mesh().document("lamp_glass"))
    write_json(f"{FOLDER}/garden.template.json", template())
