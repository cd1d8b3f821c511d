"""The pictures of the second chapter, "Paths of Moss", in one atlas of their own
(assets/game/chapter2/atlas): the outfits of the wardrobe's cover flow, the accessories' icons of
its list, and the two small pictures that the letter sets in its text."""

import math

from palette import P, alpha, shade
from pngkit import Canvas, vertical

MOSS = "assets/game/chapter2/atlas"

# name: (dress colour, trim colour)
OUTFITS = {
    "outfit_moss": (shade(P["teal"], P["night"], 0.25), P["cream"]),
    "outfit_dusk": (shade(P["slate"], P["dusk"], 0.2), P["amber"]),
    "outfit_rose": (shade(P["rose"], P["dusk"], 0.15), P["cream"]),
}


def outfit(dress, trim, w=150, h=210):
    """A dress on its stand in front of a soft card: the cover flow's picture of an outfit."""
    c = Canvas(w, h)
    c.rounded_rect(4, 4, w - 4, h - 4, 18,
                   vertical(shade(P["dusk"], P["cream"], 0.1), shade(P["night"], P["dusk"], 0.5),
                            4, h - 4))
    c.ring(4, 4, w - 4, h - 4, 18, 3, alpha(P["cream"], 0.35))
    cx = w / 2
    # The stand.
    c.stroke([(cx, 40), (cx, h - 26)], 4, shade(P["slate"], P["ink"], 0.3))
    c.stroke([(cx - 26, h - 24), (cx + 26, h - 24)], 5, shade(P["slate"], P["ink"], 0.3))
    # Bodice and skirt.
    c.polygon([(cx - 20, 52), (cx + 20, 52), (cx + 16, 92), (cx - 16, 92)],
              vertical(shade(dress, P["cream"], 0.2), dress, 52, 92))
    c.polygon([(cx - 16, 90), (cx + 16, 90), (cx + 46, h - 44), (cx - 46, h - 44)],
              vertical(dress, shade(dress, P["ink"], 0.3), 90, h - 44))
    c.stroke([(cx - 16, 92), (cx + 16, 92)], 4, trim)
    c.stroke([(cx - 45, h - 46), (cx + 45, h - 46)], 4, alpha(trim, 0.8))
    # Sleeves.
    c.stroke([(cx - 20, 56), (cx - 34, 84)], 9, shade(dress, P["ink"], 0.1))
    c.stroke([(cx + 20, 56), (cx + 34, 84)], 9, shade(dress, P["ink"], 0.1))
    c.circle(cx, 44, 7, shade(P["slate"], P["ink"], 0.2))
    return c, (0, 0, 0, 0)


def accessory(kind, size=64):
    c = Canvas(size, size)
    ink = alpha(P["ink"], 0.45)
    if kind == "lantern":
        c.rounded_rect(22, 22, 42, 52, 5, ink)
        c.stroke([(26, 18), (32, 10), (38, 18)], 4, P["cream"])
        c.rounded_rect(20, 18, 44, 24, 2, shade(P["amber"], P["ink"], 0.4))
        c.rounded_rect(22, 24, 42, 50, 4, vertical(shade(P["amber"], P["cream"], 0.5),
                                                    P["amber"], 24, 50))
        c.rounded_rect(20, 48, 44, 54, 2, shade(P["amber"], P["ink"], 0.4))
    elif kind == "ribbon":
        rose = P["rose"]
        c.polygon([(32, 32), (10, 18), (12, 46)], shade(rose, P["ink"], 0.1))
        c.polygon([(32, 32), (54, 18), (52, 46)], shade(rose, P["ink"], 0.1))
        c.polygon([(30, 34), (22, 56), (30, 52)], shade(rose, P["ink"], 0.3))
        c.polygon([(34, 34), (42, 56), (34, 52)], shade(rose, P["ink"], 0.3))
        c.circle(32, 32, 7, shade(rose, P["cream"], 0.3))
    elif kind == "leaf":
        green = shade(P["teal"], P["night"], 0.2)
        # An ellipse 36 wide and 52 tall.
        c.shape(lambda x, y: (math.hypot((x - 32) / 18, (y - 32) / 26) - 1) * 18,
                (12, 4, 52, 60), vertical(shade(green, P["cream"], 0.3), green, 6, 58))
        c.stroke([(32, 10), (32, 56)], 2.5, shade(green, P["ink"], 0.4))
        for k in range(3):
            y = 22 + k * 11
            c.stroke([(32, y + 6), (22, y)], 2, shade(green, P["ink"], 0.4))
            c.stroke([(32, y + 6), (42, y)], 2, shade(green, P["ink"], 0.4))
    elif kind == "bell":
        gold = shade(P["amber"], P["cream"], 0.2)
        c.polygon([(20, 44), (24, 22), (32, 14), (40, 22), (44, 44)],
                  vertical(shade(gold, P["cream"], 0.4), shade(gold, P["ink"], 0.25), 14, 44))
        c.rounded_rect(16, 42, 48, 48, 3, shade(gold, P["ink"], 0.3))
        c.circle(32, 52, 5, shade(P["amber"], P["ink"], 0.45))
    return c, (0, 0, 0, 0)


def trait_web(size=240):
    """The radar chart's background: three rings of a pentagon with its spokes."""
    c = Canvas(size, size)
    cx = cy = size / 2
    corners = [(-math.pi / 2 + k * 2 * math.pi / 5) for k in range(5)]
    for ring in (1.0, 0.66, 0.33):
        r = (size / 2 - 6) * ring
        pts = [(cx + r * math.cos(a), cy + r * math.sin(a)) for a in corners]
        c.stroke(pts + [pts[0]], 2, alpha(P["cream"], 0.35 if ring == 1.0 else 0.2))
    for a in corners:
        r = size / 2 - 6
        c.stroke([(cx, cy), (cx + r * math.cos(a), cy + r * math.sin(a))], 1.5,
                 alpha(P["cream"], 0.2))
    return c, (0, 0, 0, 0)


def sprites():
    found = {name: outfit(*colors) for name, colors in OUTFITS.items()}
    for kind in ("lantern", "ribbon", "leaf", "bell"):
        found["acc_" + kind] = accessory(kind)
    found["trait_web"] = trait_web()
    return found


def build(write_atlas, write_json, write_bytes):
    write_atlas(MOSS, sprites(), 512, write_json, write_bytes)
