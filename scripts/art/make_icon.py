#!/usr/bin/env python3
"""Paints the game's icon from its own sprite text and writes it as PNG files of the sizes asked.

The icon is 32 x 32 art pixels: the hero's standing frame (content/sprites/hero.txt, with the
shared palette) on a rounded tile of evening sky over a strip of grass. Each size is that picture
scaled: whole multiples keep every art pixel square, other sizes take the area average of the
pixels each output pixel covers. Only the standard library is used.

    python3 scripts/art/make_icon.py OUT_DIR SIZE...    # writes OUT_DIR/velbrin-SIZE.png
    python3 scripts/art/make_icon.py --hicolor OUT_DIR SIZE...
                                            # writes OUT_DIR/SIZExSIZE/apps/velbrin.png
"""
import os
import struct
import sys
import zlib

from make_shop_art import read_sprites

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
SPRITES = os.path.join(ROOT, "content", "sprites")
ART = 32
SKY_TOP, SKY_BOTTOM = (0x2A, 0x4F, 0x96), (0xF2, 0x91, 0x3A)
GRASS, GRASS_DARK, EARTH = (0x63, 0xB8, 0x4A), (0x3B, 0x80, 0x40), (0x75, 0x43, 0x2E)
CORNER = 4  # radius of the tile's rounded corners, in art pixels


def hex_rgb(c):
    return tuple(int(c[i:i + 2], 16) for i in (0, 2, 4))


def inside_tile(x, y):
    """False for the pixels cut off by the rounded corners."""
    cx = min(max(x + 0.5, CORNER), ART - CORNER)
    cy = min(max(y + 0.5, CORNER), ART - CORNER)
    return (x + 0.5 - cx) ** 2 + (y + 0.5 - cy) ** 2 <= CORNER ** 2


def paint():
    """The 32 x 32 picture as rows of (r, g, b, a)."""
    shared, _, _ = read_sprites(os.path.join(SPRITES, "palette.txt"))
    local, frames, _ = read_sprites(os.path.join(SPRITES, "hero.txt"))
    palette = dict(shared, **local)
    hero = frames["hero_idle_0"]
    ground = ART - 3  # the grass starts on this row
    px = [[(0, 0, 0, 0)] * ART for _ in range(ART)]
    for y in range(ART):
        t = y / (ground - 1)
        sky = tuple(round(a + (b - a) * t) for a, b in zip(SKY_TOP, SKY_BOTTOM))
        for x in range(ART):
            if not inside_tile(x, y):
                continue
            if y < ground:
                c = sky
            elif y == ground:
                c = GRASS
            elif y == ground + 1:
                c = GRASS_DARK if x % 3 == 0 else GRASS
            else:
                c = EARTH
            px[y][x] = c + (255,)
    top = ground - len(hero)  # the hero stands on the grass
    left = (ART - len(hero[0])) // 2
    for row, line in enumerate(hero):
        for col, ch in enumerate(line):
            colour = palette.get(ch)
            x, y = left + col, top + row
            if colour and 0 <= x < ART and 0 <= y < ART and inside_tile(x, y):
                px[y][x] = hex_rgb(colour) + (255,)
    return px


def scaled(px, size):
    """The picture at size x size: whole multiples by repetition, others by area average."""
    n = len(px)
    if size % n == 0:
        k = size // n
        return [px[y // k][x // k] for y in range(size) for x in range(size)]
    out = []
    step = n / size
    for oy in range(size):
        for ox in range(size):
            y0, y1, x0, x1 = oy * step, (oy + 1) * step, ox * step, (ox + 1) * step
            acc, area = [0.0, 0.0, 0.0, 0.0], 0.0
            for y in range(int(y0), min(n, int(y1 + 0.999999))):
                wy = min(y1, y + 1) - max(y0, y)
                for x in range(int(x0), min(n, int(x1 + 0.999999))):
                    w = wy * (min(x1, x + 1) - max(x0, x))
                    r, g, b, a = px[y][x]
                    # Colours weighed by their alpha, so transparent corners do not darken edges.
                    acc[0] += r * a * w
                    acc[1] += g * a * w
                    acc[2] += b * a * w
                    acc[3] += a * w
                    area += w
            alpha = acc[3] / area
            rgb = [round(c / acc[3]) if acc[3] else 0 for c in acc[:3]]
            out.append(tuple(rgb) + (round(alpha),))
    return out


def png(size, pixels):
    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)

    raw = bytearray()
    for y in range(size):
        raw.append(0)  # no filter
        for p in pixels[y * size:(y + 1) * size]:
            raw.extend(p)
    header = struct.pack(">IIBBBBB", size, size, 8, 6, 0, 0, 0)
    return b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(bytes(raw), 9)) + \
        chunk(b"IEND", b"")


def main(argv):
    hicolor = argv[:1] == ["--hicolor"]
    if hicolor:
        argv = argv[1:]
    if len(argv) < 2 or not all(a.isdigit() and int(a) > 0 for a in argv[1:]):
        sys.exit(__doc__)
    out_dir, sizes = argv[0], [int(a) for a in argv[1:]]
    picture = paint()
    for size in sizes:
        if hicolor:
            path = os.path.join(out_dir, "%dx%d" % (size, size), "apps", "velbrin.png")
        else:
            path = os.path.join(out_dir, "velbrin-%d.png" % size)
        os.makedirs(os.path.dirname(path) or ".", exist_ok=True)
        with open(path, "wb") as f:
            f.write(png(size, scaled(picture, size)))


if __name__ == "__main__":
    main(sys.argv[1:])
