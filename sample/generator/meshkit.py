"""Low-poly shapes built into one mesh, written as the engine's mesh documents.

Space: Y up, Z forward, X right (left-handed). Triangles face outward; a triangle's front is
the side its cross product (b - a) x (c - a) points to, as the engine's own shapes have it.
"""

import math


def add(a, b):
    return (a[0] + b[0], a[1] + b[1], a[2] + b[2])


def sub(a, b):
    return (a[0] - b[0], a[1] - b[1], a[2] - b[2])


def scale(a, s):
    return (a[0] * s, a[1] * s, a[2] * s)


def dot(a, b):
    return a[0] * b[0] + a[1] * b[1] + a[2] * b[2]


def cross(a, b):
    return (a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0])


def normalize(a):
    length = math.sqrt(dot(a, a))
    return scale(a, 1.0 / length) if length > 1e-9 else (0.0, 1.0, 0.0)


def hex_color(text, alpha=1.0):
    text = text.lstrip("#")
    return (int(text[0:2], 16) / 255, int(text[2:4], 16) / 255, int(text[4:6], 16) / 255, alpha)


def mix(a, b, t):
    return tuple(a[i] + (b[i] - a[i]) * t for i in range(4))


def rotate_euler(p, euler):
    """Turns a point by Euler angles in degrees, Z first, then X, then Y, as transforms do."""
    x, y, z = p
    ax, ay, az = (math.radians(v) for v in euler)
    x, y = x * math.cos(az) - y * math.sin(az), x * math.sin(az) + y * math.cos(az)
    y, z = y * math.cos(ax) - z * math.sin(ax), y * math.sin(ax) + z * math.cos(ax)
    x, z = x * math.cos(ay) + z * math.sin(ay), -x * math.sin(ay) + z * math.cos(ay)
    return (x, y, z)


def quaternion_euler(euler):
    """The rotation of `rotate_euler` as a quaternion (x, y, z, w)."""
    def axis_angle(axis, degrees):
        half = math.radians(degrees) / 2
        s = math.sin(half)
        return (axis[0] * s, axis[1] * s, axis[2] * s, math.cos(half))

    def multiply(a, b):
        ax, ay, az, aw = a
        bx, by, bz, bw = b
        return (aw * bx + ax * bw + ay * bz - az * by,
                aw * by - ax * bz + ay * bw + az * bx,
                aw * bz + ax * by - ay * bx + az * bw,
                aw * bw - ax * bx - ay * by - az * bz)

    qy = axis_angle((0, 1, 0), euler[1])
    qx = axis_angle((1, 0, 0), euler[0])
    qz = axis_angle((0, 0, 1), euler[2])
    return multiply(multiply(qy, qx), qz)


class MeshBuilder:
    """Vertices with normals, sRGB colours and one bone each, and outward triangles."""

    def __init__(self):
        self.positions = []
        self.normals = []
        self.colors = []
        self.bones = []
        self.triangles = []

    def vertex(self, position, normal, color, bone=0):
        self.positions.append(position)
        self.normals.append(normalize(normal))
        self.colors.append(color)
        self.bones.append(bone)
        return len(self.positions) - 1

    def triangle(self, a, b, c, outward=None):
        pa, pb, pc = self.positions[a], self.positions[b], self.positions[c]
        face = cross(sub(pb, pa), sub(pc, pa))
        if dot(face, face) < 1e-14:
            return  # A sliver at a pole draws nothing.
        if outward is None:
            outward = add(add(self.normals[a], self.normals[b]), self.normals[c])
        if dot(face, outward) < 0:
            b, c = c, b
        self.triangles.extend((a, b, c))

    def quad(self, a, b, c, d, outward=None):
        self.triangle(a, b, c, outward)
        self.triangle(a, c, d, outward)

    def lathe(self, start, end, profile, color, bone=0, segments=10, twist=0.0, squash=1.0):
        """A surface of revolution about the line from `start` to `end`: `profile` lists
        (t, radius) from t = 0 at `start` to 1 at `end`; a radius of 0 closes the shape there.
        `squash` scales the radius along the second side axis (flattened shapes)."""
        axis = sub(end, start)
        length = math.sqrt(dot(axis, axis))
        w = normalize(axis)
        hint = (0.0, 0.0, 1.0) if abs(w[2]) < 0.9 else (1.0, 0.0, 0.0)
        u = normalize(cross(hint, w))
        v = cross(w, u)
        colors = color if isinstance(color, list) else [color] * len(profile)
        rings = []
        for i, (t, radius) in enumerate(profile):
            # The slope of the profile tilts the normal towards the axis.
            t0, r0 = profile[max(i - 1, 0)]
            t1, r1 = profile[min(i + 1, len(profile) - 1)]
            slope = (r1 - r0) / max((t1 - t0) * length, 1e-6)
            centre = add(start, scale(w, t * length))
            ring = []
            if radius <= 1e-6:
                pole = scale(w, -1.0 if i == 0 else 1.0)
                ring = [self.vertex(centre, pole, colors[i], bone)] * segments
            else:
                for s in range(segments):
                    angle = 2 * math.pi * s / segments + twist
                    side = add(scale(u, math.cos(angle)), scale(v, math.sin(angle) * squash))
                    radial = add(scale(u, math.cos(angle) * squash), scale(v, math.sin(angle)))
                    normal = normalize(add(normalize(radial), scale(w, -slope)))
                    ring.append(self.vertex(add(centre, scale(side, radius)), normal, colors[i],
                                            bone))
            rings.append((ring, centre))
        for (a, ca), (b, cb) in zip(rings, rings[1:]):
            for s in range(segments):
                n = (s + 1) % segments
                mid = scale(add(ca, cb), 0.5)
                outward = sub(scale(add(add(self.positions[a[s]], self.positions[b[n]]),
                                        add(self.positions[a[n]], self.positions[b[s]])), 0.25),
                              mid)
                self.quad(a[s], a[n], b[n], b[s], outward)
        for index, (ring, centre) in ((0, rings[0]), (len(rings) - 1, rings[-1])):
            if profile[index][1] > 1e-6:
                normal = scale(w, -1.0 if index == 0 else 1.0)
                cap = [self.vertex(self.positions[i], normal, colors[index], bone) for i in ring]
                middle = self.vertex(centre, normal, colors[index], bone)
                for s in range(segments):
                    self.triangle(middle, cap[s], cap[(s + 1) % segments], normal)

    def capsule(self, start, end, radius, color, bone=0, end_radius=None, segments=10):
        """A rounded limb from `start` to `end`, narrowing to `end_radius`."""
        end_radius = radius if end_radius is None else end_radius
        length = math.dist(start, end)
        steps = 3
        profile = []
        for k in range(steps + 1):  # The near half-sphere.
            a = math.pi / 2 * k / steps
            profile.append((-radius * math.cos(a), radius * math.sin(a)))
        for k in range(steps + 1):  # The far one.
            a = math.pi / 2 * k / steps
            profile.append((length + end_radius * math.sin(a), end_radius * math.cos(a)))
        lo, hi = -radius, length + end_radius
        axis = normalize(sub(end, start))
        first = sub(start, scale(axis, radius))
        last = add(end, scale(axis, end_radius))
        profile = [((d - lo) / (hi - lo), r) for d, r in profile]
        self.lathe(first, last, profile, color, bone, segments)

    def ellipsoid(self, centre, radii, color, bone=0, rings=6, segments=10, top_color=None):
        """A rounded blob: a sphere scaled by `radii`, optionally shaded to `top_color` above."""
        grid = []
        for i in range(rings + 1):
            theta = math.pi * i / rings
            row = []
            for s in range(segments):
                phi = 2 * math.pi * s / segments
                unit = (math.sin(theta) * math.cos(phi), -math.cos(theta),
                        math.sin(theta) * math.sin(phi))
                p = add(centre, (unit[0] * radii[0], unit[1] * radii[1], unit[2] * radii[2]))
                n = (unit[0] / radii[0], unit[1] / radii[1], unit[2] / radii[2])
                c = color if top_color is None else mix(color, top_color, i / rings)
                if i in (0, rings):
                    row = [self.vertex(p, n, c, bone)] * segments
                    break
                row.append(self.vertex(p, n, c, bone))
            grid.append(row)
        for a, b in zip(grid, grid[1:]):
            for s in range(segments):
                n = (s + 1) % segments
                self.quad(a[s], a[n], b[n], b[s])

    def box(self, centre, size, color, bone=0, euler=(0, 0, 0), bevel_color=None):
        """A block with flat faces, turned by `euler` about its centre."""
        hx, hy, hz = (s / 2 for s in size)
        faces = [((1, 0, 0), (0, 1, 0), (0, 0, 1)), ((-1, 0, 0), (0, 1, 0), (0, 0, 1)),
                 ((0, 1, 0), (1, 0, 0), (0, 0, 1)), ((0, -1, 0), (1, 0, 0), (0, 0, 1)),
                 ((0, 0, 1), (1, 0, 0), (0, 1, 0)), ((0, 0, -1), (1, 0, 0), (0, 1, 0))]
        for normal, a, b in faces:
            corners = []
            for da, db in ((-1, -1), (1, -1), (1, 1), (-1, 1)):
                local = tuple(normal[i] * (hx, hy, hz)[i] + a[i] * da * (hx, hy, hz)[i] +
                              b[i] * db * (hx, hy, hz)[i] for i in range(3))
                c = color
                if bevel_color is not None and normal[1] > 0:
                    c = bevel_color
                corners.append(self.vertex(add(centre, rotate_euler(local, euler)),
                                           rotate_euler(normal, euler), c, bone))
            self.quad(*corners, rotate_euler(normal, euler))

    def disc(self, centre, radius, color, segments=24, rim_color=None, y_up=True):
        """A flat round face looking up, coloured from the centre out to `rim_color`."""
        up = (0.0, 1.0, 0.0)
        middle = self.vertex(centre, up, color)
        ring = []
        for s in range(segments):
            angle = 2 * math.pi * s / segments
            p = add(centre, (math.cos(angle) * radius, 0.0, math.sin(angle) * radius))
            ring.append(self.vertex(p, up, rim_color or color))
        for s in range(segments):
            self.triangle(middle, ring[s], ring[(s + 1) % segments], up)

    def document(self, name, bone_positions=None):
        """The mesh as a mesh document; `bone_positions` gives each bone's place at rest (bones
        carry no turn at rest, so a bind pose is a move back from there)."""
        doc = {"$type": "Mesh", "name": name,
               "vertices": [[round(c, 4) for c in p] for p in self.positions],
               "normals": [[round(c, 3) for c in n] for n in self.normals],
               "colors": [[round(c, 3) for c in col] for col in self.colors]}
        if bone_positions is not None:
            doc["boneWeights"] = [[1, 0, 0, 0, b, 0, 0, 0] for b in self.bones]
            doc["bindposes"] = [[1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0,
                                 round(-p[0], 4), round(-p[1], 4), round(-p[2], 4), 1]
                                for p in bone_positions]
        if len(self.positions) > 65535:
            doc["indexFormat"] = "UInt32"
        doc["triangles"] = self.triangles
        return doc
