"""The art of the letter's lantern effect (assets/game/chapter2/lantern): the flame's soft light
on a quad, which the effect's tracks grow and fade in while sparks rise from it."""

import math

import meshkit as mk
from palette import P, alpha, shade
from pngkit import Canvas, clamp

FOLDER = "assets/game/chapter2/lantern"


def flame(size=128):
    """A warm light, a bright core over a wide amber halo; its alpha falls to 0 at the edge."""
    c = Canvas(size, size)
    h = size / 2

    def paint(x, y):
        d = math.hypot(x - h, (y - h) * 0.9) / h
        core = clamp(1 - d / 0.35) ** 2
        color = shade(shade(P["amber"], P["rose"], 0.2), P["cream"], core * 0.8)
        return alpha(color, clamp(1 - d) ** 1.4)

    c.shape(lambda x, y: -1.0, (0, 0, size, size), paint)
    return c


def quad_mesh():
    """A unit square facing -Z (towards a camera that looks along +Z), uvs over the square."""
    b = mk.MeshBuilder()
    white = (1.0, 1.0, 1.0, 1.0)
    facing = (0.0, 0.0, -1.0)
    corners = [b.vertex((x, y, 0.0), facing, white)
               for x, y in ((-0.5, -0.5), (-0.5, 0.5), (0.5, 0.5), (0.5, -0.5))]
    b.quad(*corners, facing)
    doc = b.document("flame")
    doc["uv"] = [[0, 0], [0, 1], [1, 1], [1, 0]]
    return doc


def build(write_json, write_bytes):
    write_bytes(f"{FOLDER}/flame.png", flame().png())
    write_json(f"{FOLDER}/quad.mesh.json", quad_mesh())
