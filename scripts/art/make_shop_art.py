#!/usr/bin/env python3
"""Paints the shop's items and writes them as sprite text (content/sprites/shop_items.txt).

For each sword of the shop it writes the shop picture `sword_<n>` (a blade held at 45 degrees) and,
for swords 1 to 6, the hero's frames holding it: `<hero frame>@sword_<n>`, the frames of
content/sprites/hero.txt with the blade and hilt repainted (the hero's sword changes with the
equipped one). For each shuriken it writes `shuriken_star_<n>`, the thrown star and its shop
picture; for each skin `skin_<n>`: the standing hero wrapped in the skin's aura.
Running it again gives the same file; edit the tables here, not the generated text.

    python3 scripts/art/make_shop_art.py          # writes content/sprites/shop_items.txt
"""
import math
import os

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
SPRITES = os.path.join(ROOT, "content", "sprites")
OUT = os.path.join(SPRITES, "shop_items.txt")

# Blade (body, edge highlight, dark side), guard, grip and pommel colours; blade length and width
# of the shop picture in pixels along and across the blade.
SWORDS = [
    # 0: the plain steel blade the hero starts with
    dict(body="f1ece0", edge="ffffff", dark="c9c3b8", guard="f8d448", grip="5a3822", pommel="c7901e", length=17, width=1.0, guard_half=3.0),
    # 1: jade
    dict(body="a8e06a", edge="e8ffd0", dark="559a5c", guard="c9c3b8", grip="2a4f96", pommel="8d93a6", length=18, width=1.0, guard_half=3.5),
    # 2: gold
    dict(body="f8d448", edge="fff4b0", dark="c7901e", guard="9c2a3a", grip="4e2b20", pommel="e04848", length=18, width=1.5, guard_half=3.5),
    # 3: flame
    dict(body="ff6a3a", edge="ffd080", dark="9f2f1f", guard="3a2e4a", grip="1b1424", pommel="f2913a", length=19, width=1.5, guard_half=4.0),
    # 4: molten
    dict(body="f2913a", edge="fff4b0", dark="c25a1a", guard="2a2035", grip="46395c", pommel="f8d448", length=19, width=1.5, guard_half=4.0),
    # 5: crimson
    dict(body="c02040", edge="ff8a9a", dark="6e1028", guard="f8d448", grip="1b1424", pommel="e04848", length=20, width=2.0, guard_half=4.5),
    # 6: ice
    dict(body="86c8f2", edge="e6f8ff", dark="3f7fd8", guard="c4ecff", grip="2a4f96", pommel="ffffff", length=20, width=2.0, guard_half=4.5),
]

# Shuriken stars: points, outer and inner radius in pixels, a twist of the points (pinwheel blades)
# and the body, lit edge and shaded side colours.
SHURIKENS = [
    dict(points=4, outer=6.6, inner=1.6, twist=0.0, body="8d93a6", edge="c9c3b8", dark="5b6175"),
    dict(points=4, outer=6.6, inner=1.8, twist=0.25, body="3f7fd8", edge="86c8f2", dark="2a4f96"),
    dict(points=6, outer=6.6, inner=2.2, twist=0.0, body="c7901e", edge="f8d448", dark="5a3822"),
    dict(points=8, outer=6.6, inner=2.6, twist=0.15, body="9c2a3a", edge="e04848", dark="4e2b20"),
]

# The skins' aura colours (the skin effect's tint, white for skin 0).
SKINS = ["ffffff", "00ff00", "ff0000", "ff00ff"]

OUTLINE = "1b1424"
SYMBOLS = "0123456789!$%&*+=?@^~<>/|()[]{}:;,'_-`"


def read_sprites(path):
    """The shared palette (char -> colour or None) and the frames of one sprite file."""
    palette, frames, order = {}, {}, []
    mode, name, rows = None, None, []
    for raw in open(path, encoding="utf-8"):
        line = raw.rstrip("\n")
        if mode == "palette":
            if not line.strip():
                mode = None
                continue
            ch, col = line.split()[:2]
            palette[ch] = None if col == "none" else col[:6]
            continue
        if mode == "frame":
            if not line.strip():
                frames[name] = rows
                mode = None
                continue
            rows.append(line)
            continue
        if line.strip() == "palette":
            mode = "palette"
        elif line.startswith("frame "):
            parts = line.split()
            name, rows, mode = parts[1], [], "frame"
            order.append((name, " ".join(parts[2:])))
    if mode == "frame":
        frames[name] = rows
    return palette, frames, order


class Picture:
    """A grid of colours (None is transparent) written out as a frame with its own characters."""

    def __init__(self, w, h):
        self.w, self.h = w, h
        self.px = [[None] * w for _ in range(h)]

    def set(self, x, y, c):
        if 0 <= x < self.w and 0 <= y < self.h:
            self.px[y][x] = c

    def get(self, x, y):
        return self.px[y][x] if 0 <= x < self.w and 0 <= y < self.h else None

    def outline(self, colour=OUTLINE):
        """A one-pixel dark ring round everything drawn (8-neighbours), as every character has."""
        ring = []
        for y in range(self.h):
            for x in range(self.w):
                if self.px[y][x] is None and any(
                        self.get(x + dx, y + dy) not in (None, colour)
                        for dx in (-1, 0, 1) for dy in (-1, 0, 1) if dx or dy):
                    ring.append((x, y))
        for x, y in ring:
            self.px[y][x] = colour


def sword_picture(s):
    """The shop picture: pommel at the bottom left, tip at the top right, 32 x 32."""
    p = Picture(32, 32)
    ox, oy = 4.5, 27.5  # the pommel's middle
    r2 = 2 ** 0.5
    grip_end, guard_end = 5.0, 6.5
    tip = guard_end + s["length"]
    for y in range(32):
        for x in range(32):
            cx, cy = x + 0.5 - ox, y + 0.5 - oy
            u = (cx - cy) / r2  # along the sword, towards the tip
            v = (cx + cy) / r2  # across it: below zero is the upper-left side
            if u < -1.3:
                continue
            if u < 0.9:
                if abs(v) < 1.3:
                    p.set(x, y, s["pommel"])
            elif u < grip_end:
                if abs(v) < 0.75:
                    p.set(x, y, s["grip"])
            elif u < guard_end:
                if abs(v) < s["guard_half"]:
                    p.set(x, y, s["guard"])
            elif u < tip:
                half = s["width"] * 0.5 + 0.45
                # The last pixels narrow to a point.
                half *= min(1.0, (tip - u) / 2.5)
                if abs(v) < half:
                    p.set(x, y, s["edge"] if v < -half * 0.35 else s["dark"] if v > half * 0.55 else s["body"])
    p.outline()
    return p


def shuriken_picture(s):
    """A star of `points` pointed blades round a hole, 15 x 15; one side of each blade is lit."""
    p = Picture(15, 15)
    n = s["points"]
    for y in range(15):
        for x in range(15):
            dx, dy = x - 7, y - 7
            r = math.hypot(dx, dy)
            if r < 1.0:
                continue  # the hole in the middle
            a = math.atan2(-dy, dx) + s["twist"] * r
            f = (a * n / (2 * math.pi)) % 1.0
            o = f if f < 0.5 else f - 1  # angle to the nearest blade's middle line, -0.5 .. 0.5
            edge = s["inner"] + (s["outer"] - s["inner"]) * (1 - abs(o) * 2) ** 1.8
            if r > edge:
                continue
            col = s["edge"] if o > 0 else s["body"]
            if r < 2.0:
                col = s["dark"]  # the rim of the hole
            p.set(x, y, col)
    p.outline()
    return p


def hero_sword_pixels(rows, palette):
    """The blade (white pixels) and the hilt (gold pixels joined to it) of one hero frame."""
    blade_chars = {c for c, col in palette.items() if col in ("f1ece0", "ffffff")}
    hilt_chars = {c for c, col in palette.items() if col == "f8d448"}
    h, w = len(rows), len(rows[0])
    blade = {(x, y) for y in range(h) for x in range(w) if rows[y][x] in blade_chars}
    hilt, todo = set(), list(blade)
    while todo:
        x, y = todo.pop()
        for dx in (-1, 0, 1):
            for dy in (-1, 0, 1):
                q = (x + dx, y + dy)
                if 0 <= q[0] < w and 0 <= q[1] < h and q not in hilt and rows[q[1]][q[0]] in hilt_chars:
                    hilt.add(q)
                    todo.append(q)
    return blade, hilt


def hero_with_sword(rows, palette, s):
    """The hero frame with its blade and hilt in the sword's colours."""
    blade, hilt = hero_sword_pixels(rows, palette)
    p = Picture(len(rows[0]), len(rows))
    for y, row in enumerate(rows):
        for x, ch in enumerate(row):
            col = palette[ch]
            if (x, y) in blade:
                col = s["edge"] if col == "ffffff" else s["body"]
            elif (x, y) in hilt:
                col = s["guard"]
            p.set(x, y, col)
    return p


def skin_picture(rows, palette, aura):
    """The standing hero in a ring of the skin's aura, 2 pixels round its outline."""
    pad = 4
    h, w = len(rows), len(rows[0])
    p = Picture(w + 2 * pad, h + 2 * pad)
    for y, row in enumerate(rows):
        for x, ch in enumerate(row):
            p.set(x + pad, y + pad, palette[ch])
    body = {(x, y) for y in range(p.h) for x in range(p.w) if p.px[y][x] is not None}
    near = {}
    for (x, y) in body:
        for dx in range(-3, 4):
            for dy in range(-3, 4):
                q = (x + dx, y + dy)
                if q in body or not (0 <= q[0] < p.w and 0 <= q[1] < p.h):
                    continue
                d = max(abs(dx), abs(dy))
                near[q] = min(near.get(q, 9), d)
    for (x, y), d in sorted(near.items()):
        # A dotted glow 2 pixels out and a few specks further out, like the effect's particles.
        speck = (x * 7 + y * 13) % 11 == 0
        if (d == 2 and (x + y) % 2 == 0) or (d == 3 and speck):
            p.set(x, y, aura)
    return p


def frame_text(name, options, pic, chars):
    lines = ["frame " + name + (" " + options if options else "")]
    for row in pic.px:
        lines.append("".join(chars[c] if c is not None else "." for c in row))
    return "\n".join(lines) + "\n"


def main():
    palette, _, _ = read_sprites(os.path.join(SPRITES, "palette.txt"))
    shared = {c: col for c, col in palette.items()}
    hero_palette, hero_frames, hero_order = read_sprites(os.path.join(SPRITES, "hero.txt"))
    shared_hero = dict(shared)
    shared_hero.update(hero_palette)

    pictures = []
    for n, s in enumerate(SWORDS):
        pictures.append(("sword_%d" % n, "", sword_picture(s)))
    for n, s in enumerate(SWORDS):
        if n == 0:
            continue  # sword 0 is the hero's own frames
        for name, options in hero_order:
            pictures.append(("%s@sword_%d" % (name, n), options, hero_with_sword(hero_frames[name], shared_hero, s)))
    for n, s in enumerate(SHURIKENS):
        pictures.append(("shuriken_star_%d" % n, "", shuriken_picture(s)))
    for n, aura in enumerate(SKINS):
        pictures.append(("skin_%d" % n, "", skin_picture(hero_frames["hero_idle_0"], shared_hero, aura)))

    # Colours of the shared palette keep their characters; the others get characters of this file.
    by_colour = {}
    for c, col in shared.items():
        if col is not None and col not in by_colour:
            by_colour[col] = c
    local = {}
    for _, _, pic in pictures:
        for row in pic.px:
            for col in row:
                if col is not None and col not in by_colour and col not in local:
                    local[col] = SYMBOLS[len(local)]
    chars = dict(by_colour)
    chars.update(local)

    out = ["# Written by scripts/art/make_shop_art.py: the shop's swords (shop pictures sword_0-6, the",
           "# hero holding swords 1-6 as the frames' @sword_<n> looks), shurikens (shuriken_star_0-3)",
           "# and skins (skin_0-3).",
           "# Run the script again rather than editing this file.", ""]
    if local:
        out.append("palette")
        for col, c in local.items():
            out.append("%s %s" % (c, col))
        out.append("")
    for name, options, pic in pictures:
        out.append(frame_text(name, options, pic, chars))
    with open(OUT, "w", encoding="utf-8") as f:
        f.write("\n".join(out))


if __name__ == "__main__":
    main()
