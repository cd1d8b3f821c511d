"""The interface pictures and the chapter thumbnails, each set packed into one atlas: a picture,
a sprite document per region (with its nine-slice border) and the folder's atlas asset.

A sprite is found by the id "<folder>/<name>.png": assets/game/art/ui/btn_primary.png is the
sprite "btn_primary" of the atlas assets/game/art/ui/ui.asset.
"""

import math
import random

import moss
from palette import P, alpha, shade
from pngkit import Canvas, clamp, vertical

UI = "assets/game/art/ui"
CHAPTERS = "assets/game/art/chapters"


def shadowed(canvas, x0, y0, x1, y1, radius, drop=4, blur=6, strength=0.35):
    """A soft shadow under a rounded shape."""
    canvas.rounded_rect(x0, y0 + drop, x1, y1 + drop, radius, alpha(P["ink"], strength),
                        soft=blur, grow=0)


def button(w, h, face, pressed=False, text_lip=True):
    """A rounded button: a soft shadow, a darker lip below, a gradient face and a highlight."""
    c = Canvas(w, h)
    m = 6  # Room for the shadow.
    radius = (h - 2 * m) / 2 - 2
    top, bottom = m, h - m - 6
    lip = shade(face, P["ink"], 0.35)
    if pressed:
        top += 4
        bottom += 4
        face = shade(face, P["ink"], 0.12)
    else:
        shadowed(c, m, top + 2, w - m, bottom + 4, radius, 3, 5, 0.35)
        c.rounded_rect(m, top + 5, w - m, bottom + 5, radius, lip)
    light = shade(face, P["cream"], 0.28)
    dark = shade(face, P["ink"], 0.12)
    c.rounded_rect(m, top, w - m, bottom, radius, vertical(light, dark, top, bottom))
    # A thin highlight along the upper edge.
    c.ring(m + 1, top + 1, w - m - 1, bottom - 1, radius - 1, 2,
           lambda x, y: alpha(P["cream"], 0.45 * clamp(1 - (y - top) / (bottom - top) * 2.2)))
    return c, (radius + m + 2, m + 10, radius + m + 2, m + 8)


def panel(w, h, face, edge, radius=36):
    c = Canvas(w, h)
    m = 10
    shadowed(c, m, m, w - m, h - m, radius, 6, 9, 0.45)
    c.rounded_rect(m, m, w - m, h - m, radius,
                   vertical(shade(face, P["slate"], 0.18), shade(face, P["night"], 0.3), m, h - m))
    c.ring(m, m, w - m, h - m, radius, 3, edge)
    c.ring(m + 4, m + 4, w - m - 4, h - m - 4, radius - 4, 1.5, alpha(P["cream"], 0.12))
    b = radius + m + 6
    return c, (b, b, b, b)


def dialogue_box(w, h):
    c = Canvas(w, h)
    m = 10
    r = 30
    shadowed(c, m, m, w - m, h - m, r, 6, 10, 0.5)
    c.rounded_rect(m, m, w - m, h - m, r,
                   vertical(alpha(shade(P["night"], P["dusk"], 0.5), 0.96),
                            alpha(P["night"], 0.96), m, h - m))
    c.ring(m, m, w - m, h - m, r, 3, alpha(P["amber"], 0.9))
    c.ring(m + 6, m + 6, w - m - 6, h - m - 6, r - 6, 1.5, alpha(P["amber"], 0.25))
    b = r + m + 8
    return c, (b, b, b, b)


def pill(w, h, paint, edge=None, edge_width=3):
    c = Canvas(w, h)
    r = h / 2 - 1
    c.rounded_rect(1, 1, w - 1, h - 1, r, paint)
    if edge is not None:
        c.ring(1, 1, w - 1, h - 1, r, edge_width, edge)
    b = math.ceil(r) + 2
    return c, (b, 4, b, 4)


def name_plate(w, h):
    c = Canvas(w, h)
    m = 4
    r = (h - 2 * m) / 2
    shadowed(c, m, m, w - m, h - m, r, 3, 4, 0.4)
    c.rounded_rect(m, m, w - m, h - m, r,
                   vertical(shade(P["amber"], P["cream"], 0.25), shade(P["amber"], P["rose"], 0.2),
                            m, h - m))
    c.ring(m, m, w - m, h - m, r, 2, shade(P["amber"], P["ink"], 0.3))
    b = math.ceil(r + m) + 2
    return c, (b, b - 6, b, b - 6)


def choice(w, h, pressed):
    c = Canvas(w, h)
    m = 6
    r = 26
    if not pressed:
        shadowed(c, m, m, w - m, h - m, r, 4, 6, 0.4)
    face = P["teal"] if pressed else P["cream"]
    edge = P["cream"] if pressed else P["teal"]
    dy = 3 if pressed else 0
    c.rounded_rect(m, m + dy, w - m, h - m + dy, r,
                   vertical(shade(face, P["cream"], 0.2), shade(face, P["ink"], 0.08), m, h - m))
    c.ring(m, m + dy, w - m, h - m + dy, r, 4, edge)
    b = r + m + 6
    return c, (b, b, b, b)


def card_frame(w, h):
    """The frame of a chapter card: a cream rim and a shadow around a clear middle, for a
    thumbnail drawn beneath it."""
    c = Canvas(w, h)
    m = 8
    r = 22
    c.ring(m - 4, m - 2, w - m + 4, h - m + 6, r + 4, 8, alpha(P["ink"], 0.25))
    c.ring(m, m, w - m, h - m, r, 6, vertical(P["cream"], shade(P["cream"], P["amber"], 0.35),
                                             m, h - m))
    c.ring(m + 6, m + 6, w - m - 6, h - m - 6, r - 6, 2, alpha(P["ink"], 0.35))
    b = r + m + 4
    return c, (b, b, b, b)


def soft_square(w, h, color, radius):
    c = Canvas(w, h)
    c.rounded_rect(1, 1, w - 1, h - 1, radius, color)
    b = radius + 2
    return c, (b, b, b, b)


def icon(kind, size=64):
    c = Canvas(size, size)
    s = size / 64
    ink = alpha(P["ink"], 0.45)
    cream = P["cream"]

    def both(draw):
        draw(ink, 2 * s)  # The shadow, a little lower.
        draw(cream, 0)

    if kind == "close":
        both(lambda col, d: (c.stroke([(18 * s, 18 * s + d), (46 * s, 46 * s + d)], 8 * s, col),
                             c.stroke([(46 * s, 18 * s + d), (18 * s, 46 * s + d)], 8 * s, col)))
    elif kind == "skip":
        both(lambda col, d: (c.polygon([(12 * s, 16 * s + d), (32 * s, 32 * s + d),
                                        (12 * s, 48 * s + d)], col),
                             c.polygon([(32 * s, 16 * s + d), (52 * s, 32 * s + d),
                                        (32 * s, 48 * s + d)], col)))
    elif kind == "back":
        both(lambda col, d: c.stroke([(38 * s, 14 * s + d), (20 * s, 32 * s + d),
                                      (38 * s, 50 * s + d)], 8 * s, col))
    elif kind == "play":
        both(lambda col, d: c.polygon([(20 * s, 12 * s + d), (50 * s, 32 * s + d),
                                       (20 * s, 52 * s + d)], col))
    elif kind == "check":
        both(lambda col, d: c.stroke([(14 * s, 34 * s + d), (27 * s, 46 * s + d),
                                      (50 * s, 20 * s + d)], 8 * s, col))
    elif kind == "lock":
        body = vertical(P["cream"], shade(P["cream"], P["amber"], 0.45), 30 * s, 56 * s)
        c.rounded_rect(13 * s, 31 * s, 51 * s, 59 * s, 7 * s, ink)
        c.stroke([(21 * s, 30 * s), (21 * s, 21 * s)], 6 * s, ink)
        c.stroke([(22 * s, 29 * s), (22 * s, 20 * s), (32 * s, 10 * s), (42 * s, 20 * s),
                  (42 * s, 29 * s)], 6 * s, shade(P["cream"], P["slate"], 0.25))
        c.rounded_rect(12 * s, 28 * s, 52 * s, 56 * s, 7 * s, body)
        c.circle(32 * s, 40 * s, 4.5 * s, shade(P["amber"], P["ink"], 0.5))
        c.stroke([(32 * s, 42 * s), (32 * s, 48 * s)], 4 * s, shade(P["amber"], P["ink"], 0.5))
    elif kind == "star":
        pts = []
        for k in range(10):
            a = -math.pi / 2 + k * math.pi / 5
            r = (26 if k % 2 == 0 else 11) * s
            pts.append((32 * s + r * math.cos(a), 33 * s + r * math.sin(a)))
        c.polygon([(x, y + 2 * s) for x, y in pts], ink)
        c.polygon(pts, vertical(shade(P["amber"], P["cream"], 0.4), P["amber"], 8 * s, 56 * s))
    return c, (0, 0, 0, 0)


def glow(size=64):
    c = Canvas(size, size)
    h = size / 2
    c.shape(lambda x, y: -1.0, (0, 0, size, size),
            lambda x, y: alpha(P["cream"], clamp(1 - math.hypot(x - h, y - h) / h) ** 2))
    return c, (0, 0, 0, 0)


def dot(size=32):
    """A badge's red dot with a cream rim."""
    c = Canvas(size, size)
    h = size / 2
    c.circle(h, h + 1, h - 2, alpha(P["ink"], 0.4), soft=2)
    c.circle(h, h, h - 3, P["cream"])
    c.circle(h, h, h - 6, vertical(shade(P["rose"], P["cream"], 0.25),
                                   shade(P["rose"], P["ink"], 0.2), 4, size - 4))
    return c, (0, 0, 0, 0)


def sky_background(w=96, h=192):
    c = Canvas(w, h)
    c.shape(lambda x, y: -1.0, (0, 0, w, h),
            vertical(P["night"], shade(P["dusk"], P["rose"], 0.15), 0, h))
    rng = random.Random(4)
    for _ in range(26):
        x, y = rng.random() * w, rng.random() * h * 0.7
        c.circle(x, y, 0.5 + rng.random() * 0.7, alpha(P["cream"], 0.4 + rng.random() * 0.5),
                 soft=1.2)
    return c, (0, 0, 0, 0)


def screen_background(w=16, h=256):
    """The night sky behind a whole screen: a plain gradient, smooth however far it stretches."""
    c = Canvas(w, h)
    c.shape(lambda x, y: -1.0, (0, 0, w, h),
            vertical(P["night"], shade(P["dusk"], P["rose"], 0.12), 0, h))
    return c, (0, 0, 0, 0)


def ui_sprites():
    sprites = {
        "btn_primary": button(240, 96, P["amber"]),
        "btn_primary_pressed": button(240, 96, P["amber"], pressed=True),
        "btn_secondary": button(240, 96, P["teal"]),
        "btn_secondary_pressed": button(240, 96, P["teal"], pressed=True),
        "choice": choice(200, 96, False),
        "choice_pressed": choice(200, 96, True),
        "panel": panel(200, 200, P["dusk"], shade(P["slate"], P["cream"], 0.15)),
        "dialogue_box": dialogue_box(200, 160),
        "name_plate": name_plate(160, 56),
        "progress_frame": pill(200, 36, vertical(P["ink"], shade(P["ink"], P["dusk"], 0.6), 0, 36),
                               shade(P["slate"], P["cream"], 0.2), 3),
        "progress_fill": pill(200, 36, vertical(shade(P["amber"], P["cream"], 0.35),
                                                shade(P["amber"], P["rose"], 0.3), 0, 36)),
        "card_frame": card_frame(200, 140),
        "card_shade": soft_square(64, 64, alpha(P["ink"], 0.62), 20),
        "icon_close": icon("close"),
        "icon_skip": icon("skip"),
        "icon_back": icon("back"),
        "icon_play": icon("play"),
        "icon_check": icon("check"),
        "icon_star": icon("star"),
        "lock": icon("lock"),
        "glow": glow(),
        "dot": dot(),
        "bg_sky": sky_background(),
        "bg_screen": screen_background(),
    }
    return sprites


# --- Chapter thumbnails ----------------------------------------------------------------------

def hills(c, w, h, base, amplitude, frequency, phase, color):
    pts = [(0, h)]
    for k in range(0, w + 8, 8):
        pts.append((k, base - amplitude * math.sin(k * frequency + phase) -
                    amplitude * 0.4 * math.sin(k * frequency * 2.7 + phase * 1.7)))
    pts.append((w, h))
    c.polygon(pts, color)


def thumbnail(number, w=240, h=150):
    c = Canvas(w, h)
    rng = random.Random(number)
    skies = {
        1: (P["night"], shade(P["dusk"], P["rose"], 0.25)),
        2: (shade(P["night"], P["dusk"], 0.4), shade(P["teal"], P["dusk"], 0.4)),
        3: (P["ink"], P["dusk"]),
        4: (shade(P["dusk"], P["rose"], 0.3), shade(P["amber"], P["rose"], 0.3)),
    }
    top, bottom = skies[number]
    c.shape(lambda x, y: -1.0, (0, 0, w, h), vertical(top, bottom, 0, h))
    for _ in range(30 if number != 4 else 6):
        c.circle(rng.random() * w, rng.random() * h * 0.55, 0.6 + rng.random() * 0.6,
                 alpha(P["cream"], 0.5 + rng.random() * 0.5), soft=1.1)
    if number == 1:  # The garden: moon, hedges, a lantern on a post.
        c.circle(52, 38, 24, alpha(P["cream"], 0.18), soft=8)
        c.circle(52, 38, 15, P["cream"])
        hills(c, w, h, 108, 7, 0.05, 1.0, shade(P["teal"], P["night"], 0.55))
        hills(c, w, h, 126, 4, 0.08, 2.0, shade(P["teal"], P["night"], 0.35))
        c.stroke([(170, 140), (170, 88)], 4, P["ink"])
        c.circle(170, 82, 26, alpha(P["amber"], 0.35), soft=14)
        c.rounded_rect(162, 72, 178, 92, 4, P["amber"])
        c.polygon([(158, 72), (182, 72), (170, 62)], P["ink"])
    elif number == 2:  # A bridge over the stream.
        c.circle(190, 34, 11, shade(P["cream"], P["teal"], 0.2))
        hills(c, w, h, 92, 9, 0.035, 0.4, shade(P["dusk"], P["night"], 0.4))
        c.shape(lambda x, y: -1.0 if y > 104 else 1.0, (0, 100, w, h),
                vertical(shade(P["teal"], P["night"], 0.3), shade(P["teal"], P["ink"], 0.6),
                         104, h))
        for k in range(6):
            y = 112 + k * 6
            c.stroke([(30 + k * 9, y), (70 + k * 7, y)], 1.2, alpha(P["cream"], 0.25))
        c.stroke([(40, 104), (120, 70), (200, 104)], 7, shade(P["rose"], P["ink"], 0.45))
        for x in range(56, 190, 18):
            y = 104 - 34 * (1 - ((x - 120) / 80) ** 2)
            c.stroke([(x, y), (x, y - 14)], 2, shade(P["rose"], P["ink"], 0.3))
    elif number == 3:  # A tower under the stars.
        for _ in range(40):
            c.circle(rng.random() * w, rng.random() * h * 0.7, 0.5 + rng.random() * 0.8,
                     alpha(P["cream"], 0.8), soft=1.0)
        hills(c, w, h, 120, 5, 0.04, 2.2, shade(P["slate"], P["ink"], 0.6))
        c.polygon([(104, 122), (112, 52), (128, 52), (136, 122)], shade(P["slate"], P["ink"], 0.3))
        c.rounded_rect(106, 40, 134, 54, 3, P["amber"])
        c.circle(120, 47, 30, alpha(P["amber"], 0.3), soft=16)
        c.polygon([(102, 40), (138, 40), (120, 24)], shade(P["rose"], P["ink"], 0.4))
    else:  # Dawn over the hills.
        c.circle(150, 104, 40, alpha(P["cream"], 0.25), soft=20)
        c.circle(150, 104, 22, shade(P["amber"], P["cream"], 0.5))
        hills(c, w, h, 104, 10, 0.03, 0.2, shade(P["rose"], P["dusk"], 0.55))
        hills(c, w, h, 122, 8, 0.045, 1.3, shade(P["teal"], P["dusk"], 0.5))
        hills(c, w, h, 140, 5, 0.07, 2.4, shade(P["teal"], P["night"], 0.45))
    return c


def chapter_sprites():
    return {f"chapter{n}": (thumbnail(n), (0, 0, 0, 0)) for n in range(1, 5)}


# --- Packing ---------------------------------------------------------------------------------

def pack(sprites, width, gap=4):
    """Shelves, tallest first; returns the atlas canvas and each sprite's place (x, y from the
    top left)."""
    order = sorted(sprites, key=lambda n: (-sprites[n][0].height, n))
    x, y, shelf = gap, gap, 0
    places = {}
    for name in order:
        c = sprites[name][0]
        if x + c.width + gap > width:
            x, y, shelf = gap, y + shelf + gap, 0
        places[name] = (x, y)
        x += c.width + gap
        shelf = max(shelf, c.height)
    height = 1
    while height < y + shelf + gap:
        height *= 2
    atlas = Canvas(width, height)
    for name, (px, py) in places.items():
        c = sprites[name][0]
        atlas.paste(c, px, py)
        atlas.extrude(px, py, c.width, c.height, gap // 2)
    return atlas, places


def write_atlas(folder, sprites, width, write_json, write_bytes):
    name = folder.rsplit("/", 1)[1]
    atlas, places = pack(sprites, width)
    picture = f"{folder}/{name}.png"
    write_bytes(picture, atlas.png())
    listed = []
    for sprite, (x, y) in sorted(places.items()):
        c, border = sprites[sprite]
        # Sprite rectangles count from the bottom left of the picture.
        rect = [x, atlas.height - y - c.height, c.width, c.height]
        document = {"$type": "Sprite", "name": sprite, "texture": {"$asset": picture},
                    "rect": rect, "normalizedPivot": [0.5, 0.5], "pixelsPerUnit": 100}
        if any(border):
            document["border"] = [round(v) for v in border]
        path = f"{folder}/{sprite}.sprite.json"
        write_json(path, document)
        listed.append({"$asset": path})
    write_json(f"{folder}/{name}.asset.json", {"$type": "Atlas", "spriteList": listed})
    return atlas


def build(write_json, write_bytes):
    write_atlas(UI, ui_sprites(), 512, write_json, write_bytes)
    write_atlas(CHAPTERS, chapter_sprites(), 512, write_json, write_bytes)
    moss.build(write_atlas, write_json, write_bytes)
