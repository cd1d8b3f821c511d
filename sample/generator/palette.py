"""The sample's palette, as sRGB colours from 0 to 1 (red, green, blue, alpha)."""

HEX = {
    "night": "#1B2233",
    "dusk": "#2E3A59",
    "teal": "#3FA7A3",
    "amber": "#F2B84B",
    "cream": "#F6EBD9",
    "rose": "#E0787A",
    "slate": "#5B6C8F",
    "ink": "#10131C",
}


def _color(text):
    text = text.lstrip("#")
    return (int(text[0:2], 16) / 255, int(text[2:4], 16) / 255, int(text[4:6], 16) / 255, 1.0)


P = {name: _color(value) for name, value in HEX.items()}


def shade(a, b, t):
    """`a` moved a share `t` of the way to `b`."""
    return tuple(a[i] + (b[i] - a[i]) * t for i in range(4))


def alpha(color, a):
    return (color[0], color[1], color[2], a)
