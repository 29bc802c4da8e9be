#!/usr/bin/env python3
"""Draws the program's own pictures: the built-in wallpaper and the window
icon. Standard library only; run it to regenerate assets/*.png."""

import math
import struct
import zlib
from pathlib import Path

ASSETS = Path(__file__).resolve().parent.parent / "assets"


def write_png(path, width, height, pixel, alpha=False):
    channels = 4 if alpha else 3
    rows = bytearray()
    for y in range(height):
        rows.append(0)
        for x in range(width):
            rows.extend(pixel(x, y)[:channels])
    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)
    colour_type = 6 if alpha else 2
    header = struct.pack(">IIBBBBB", width, height, 8, colour_type, 0, 0, 0)
    data = b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(bytes(rows), 9)) + chunk(b"IEND", b"")
    path.write_bytes(data)


def mix(a, b, t):
    return tuple(int(round(a[i] + (b[i] - a[i]) * t)) for i in range(3))


def wallpaper(x, y, width=1280, height=800):
    # A calm dusk: deep blue at the top fading to grey-blue, with soft
    # diagonal light bands, quiet enough to read text in front of.
    t = y / (height - 1)
    base = mix((22, 34, 58), (120, 140, 168), t ** 1.4)
    band = 0.5 + 0.5 * math.sin((x * 0.6 + y) / 140.0)
    glow = math.exp(-(((x - width * 0.72) / (width * 0.35)) ** 2 + ((y - height * 0.3) / (height * 0.45)) ** 2))
    light = 0.06 * band + 0.22 * glow
    return mix(base, (230, 236, 245), min(light, 1.0)) + (255,)


def icon(x, y, size=64):
    # An open book on a dark rounded square.
    cx = size / 2
    r = 12
    inside = not ((x < r and y < r and (x - r) ** 2 + (y - r) ** 2 > r * r) or
                  (x >= size - r and y < r and (x - size + r) ** 2 + (y - r) ** 2 > r * r) or
                  (x < r and y >= size - r and (x - r) ** 2 + (y - size + r) ** 2 > r * r) or
                  (x >= size - r and y >= size - r and (x - size + r) ** 2 + (y - size + r) ** 2 > r * r))
    if not inside:
        return (0, 0, 0, 0)
    background = (33, 33, 33, 255)
    left_page = 10 <= x < cx - 1 and 16 + (cx - x) * 0.12 <= y <= 50
    right_page = cx + 1 <= x < size - 10 and 16 + (x - cx) * 0.12 <= y <= 50
    if left_page or right_page:
        line = (y - 22) % 6 < 1.2 and 24 <= y <= 44 and (14 <= x <= cx - 5 or cx + 5 <= x <= size - 14)
        return (137, 159, 184, 255) if line else (245, 245, 245, 255)
    return background


def main():
    ASSETS.mkdir(exist_ok=True)
    write_png(ASSETS / "wallpaper.png", 1280, 800, wallpaper)
    write_png(ASSETS / "icon.png", 64, 64, icon, alpha=True)


if __name__ == "__main__":
    main()
