#!/usr/bin/env python3
"""Paints the four worlds' pixel art and writes it as sprite text (content/sprites/world_*.txt).

Each world gets a sky, three backdrop layers that tile sideways, a ground tileset, a platform,
ambient frames (a background flyer, particles), a picture for the map choice screen and a menu
background. Everything is drawn from seeded noise and a handful of shapes, so running it again
gives the same files; edit the numbers here, not the generated text.

    python3 scripts/art/make_world_art.py          # writes content/sprites/world_*.txt
"""
import math
import os
import random

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
OUT = os.path.join(ROOT, "content", "sprites")

LAYER_W = 320  # backdrop layers: 8 pixels a unit, 40 units wide (wider than a 20:9 view)
SYMBOLS = "0123456789!$%&*+=?@^~<>/\\|()[]{}:;,'\"_-`"
NONE = None


def hexc(s):
    return (int(s[0:2], 16), int(s[2:4], 16), int(s[4:6], 16))


def mix(a, b, t):
    return tuple(round(a[i] + (b[i] - a[i]) * t) for i in range(3))


class Canvas:
    def __init__(self, w, h, fill=NONE):
        self.w, self.h = w, h
        self.px = [[fill] * w for _ in range(h)]

    def set(self, x, y, c):
        if 0 <= y < self.h:
            self.px[y][x % self.w] = c

    def get(self, x, y):
        return self.px[y][x % self.w] if 0 <= y < self.h else NONE


def periodic(w, rng, base, terms):
    """Heights that wrap at w: a sum of sines with whole numbers of periods across the width."""
    phases = [(f, a, rng.uniform(0, 2 * math.pi)) for f, a in terms]
    return [base + sum(a * math.sin(2 * math.pi * f * x / w + p) for f, a, p in phases) for x in range(w)]


def dither(x, y, t):
    """Ordered 2x2 dither: true on a share t of pixels, for soft two-colour shading."""
    m = [[0.125, 0.625], [0.875, 0.375]]
    return t > m[y % 2][x % 2]


# ---------------------------------------------------------------- shapes


def ridge_layer(h, heights, body, light, dark, cap=None, cap_above=0, bottom_up=True):
    """A mountain or hill silhouette: body colour under the ridge, a lit rim, shaded flanks."""
    c = Canvas(LAYER_W, h)
    for x in range(LAYER_W):
        top = int(round(heights[x]))
        slope = heights[(x + 1) % LAYER_W] - heights[x - 1]
        for y in range(max(0, top), h):
            col = body
            depth = y - top
            if depth < 1:
                col = light if slope <= 0 else dark
            elif slope > 0.35 and dither(x, y, 0.5 - depth / 24):
                col = dark
            if cap and top < cap_above and depth < 3 + (x * 7 % 3) and y < cap_above + 2:
                col = cap
            c.set(x, y, col)
    return c


def fill_below(c, heights, body, rim):
    """Solid ground under a line of heights, its top pixel in the rim colour."""
    for x in range(c.w):
        top = int(heights[x])
        for y in range(max(0, top), c.h):
            c.set(x, y, rim if y == top else body)


def overlay(back, front):
    """`front` drawn over `back` (same size)."""
    out = Canvas(back.w, back.h)
    out.px = [[f if f is not NONE else b for b, f in zip(br, fr)] for br, fr in zip(back.px, front.px)]
    return out


def pine(c, x, base, height, col, edge):
    for dy in range(height):
        half = int((dy + 2) * 0.45 * (1 + 0.25 * ((dy // 3) % 2)))
        y = base - height + dy
        for dx in range(-half, half + 1):
            c.set(x + dx, y, edge if abs(dx) == half else col)
    for y in range(base, min(c.h, base + 3)):
        c.set(x, y, edge)


def round_tree(c, x, base, r, col, light, trunk):
    for y in range(base - 2, min(c.h, base + 4)):
        c.set(x, y, trunk)
    cy = base - 2 - r
    for dy in range(-r, r + 1):
        for dx in range(-r, r + 1):
            if dx * dx + dy * dy <= r * r + 1:
                c.set(x + dx, cy + dy, light if (dx + dy < -r // 2) else col)


def tower(c, x, base, w, h, col, light, window, roof):
    for y in range(base - h, base):
        for dx in range(w):
            edge = dx == 0
            c.set(x + dx, y, light if edge else col)
    for dy in range(w // 2 + 2):
        for dx in range(-1 + dy, w + 1 - dy):
            c.set(x + dx, base - h - w // 2 - 2 + dy + 0, roof)
    for wy in range(base - h + 4, base - 3, 7):
        c.set(x + w // 2, wy, window)
        c.set(x + w // 2, wy + 1, window)


def blob_cloud(c, x, y, w, col, shade):
    for k in range(0, w, 5):
        r = 4 + (k * 13 % 5)
        for dy in range(-r, r + 1):
            for dx in range(-r, r + 1):
                if dx * dx + dy * dy <= r * r:
                    c.set(x + k + dx, y + dy, shade if dy > r // 2 else col)


# ---------------------------------------------------------------- the four worlds


def sky(colors, h=64):
    """Flat bands through the stops and their midpoints, top to bottom, like the hand-drawn sky."""
    steps = []
    for a, b in zip(colors, colors[1:]):
        steps += [a, mix(a, b, 0.5)]
    steps.append(colors[-1])
    c = Canvas(2, h)
    for y in range(h):
        col = steps[min(len(steps) - 1, y * len(steps) // h)]
        for x in range(2):
            c.set(x, y, col)
    return c


def world(sky_stops, far, mid, near, particle, flyer, flyer_col):
    """A world's pictures: sky stops top to bottom, three layers, particle (core, glow) and the
    distant flyer's kind and colour."""
    return dict(sky=sky([hexc(c) for c in sky_stops]), far=far, mid=mid, near=near,
                particle=dict(core=hexc(particle[0]), glow=hexc(particle[1])), flyer=flyer,
                flyer_col=hexc(flyer_col))


def valley():
    rng = random.Random(11)
    P = {k: hexc(v) for k, v in dict(
        far="8fa6cf", farl="b8c8e6", fard="7488b8", snow="f4f8ff",
        hill="6fb35a", hilll="92d06a", hilld="4f8f46", tree="3f8f4a", treel="5fb457", trunk="6b4a34",
        near="3b7a3c", nearl="4f9a45", neard="2c5e34", flower="f8d448").items()}
    far = ridge_layer(72, periodic(LAYER_W, rng, 34, [(2, 9), (3, 6), (7, 3), (13, 1.5)]),
                      P["far"], P["farl"], P["fard"], P["snow"], 30)
    # a paler range further off, showing between the peaks
    haze = ridge_layer(72, periodic(LAYER_W, rng, 24, [(3, 7), (5, 4), (11, 2)]),
                       hexc("b3c4de"), hexc("c8d6ec"), hexc("a4b6d4"), P["snow"], 20)
    far = overlay(haze, far)
    mid = ridge_layer(56, periodic(LAYER_W, rng, 28, [(2, 6), (5, 4), (9, 1.5)]), P["hill"], P["hilll"], P["hilld"])
    for x in range(6, LAYER_W, 23):
        top = next(y for y in range(56) if mid.get(x, y) is not NONE)
        round_tree(mid, x, top + 2, 4 + x % 3, P["tree"], P["treel"], P["trunk"])
    near = ridge_layer(40, periodic(LAYER_W, rng, 24, [(4, 3), (9, 2), (17, 1)]), P["near"], P["nearl"], P["neard"])
    for x in range(3, LAYER_W, 11):
        top = next(y for y in range(40) if near.get(x, y) is not NONE)
        near.set(x, top - 1, P["flower"])
    return world(["5f9fe6", "8cc4ee", "c2e4f6", "eaf6fb"], far, mid, near, ("fff4b0", "f8d448"), "bird", "3a2e4a")


def woods():
    rng = random.Random(22)
    far = Canvas(LAYER_W, 72)
    mid = Canvas(LAYER_W, 64)
    near = Canvas(LAYER_W, 48)
    for layer, step, jitter, tall, (col, edge) in ((far, 9, 4, (26, 44), ("7fb0a4", "6a9c92")),
                                                   (mid, 13, 6, (30, 52), ("3f7a68", "2f6256"))):
        for x in range(0, LAYER_W, step):
            pine(layer, x + rng.randint(0, jitter), layer.h, rng.randint(*tall), hexc(col), hexc(edge))
        fill_below(layer, [layer.h - 8 - (layer is far) * 4] * LAYER_W, hexc(col), hexc(col))
    trunk, trunkl, fern, fernl = hexc("1f3a34"), hexc("2c4f45"), hexc("24493c"), hexc("356b4c")
    for x in range(5, LAYER_W, 37):
        w = rng.randint(4, 6)
        for y in range(0, 48):
            for dx in range(w):
                near.set(x + dx, y, trunkl if dx == 0 else trunk)
    fill_below(near, periodic(LAYER_W, rng, 34, [(8, 3), (19, 2), (31, 1)]), fern, fernl)
    return world(["27505a", "4f8a86", "a8d0b8", "d8ecd0"], far, mid, near, ("f0ffa0", "a8e06a"), "bird", "1f3a34")


def caves():
    rng = random.Random(33)
    far = Canvas(LAYER_W, 128)
    wall, walld, walll = hexc("3a3f66"), hexc("2f3357"), hexc("4a5080")
    top = periodic(LAYER_W, rng, 20, [(3, 6), (7, 4), (16, 2)])
    bot = periodic(LAYER_W, rng, 100, [(2, 7), (5, 4), (13, 2)])
    for x in range(LAYER_W):
        for y in range(0, int(top[x])):
            far.set(x, y, walld if dither(x, y, 0.3) else wall)
        for y in range(int(bot[x]), 128):
            far.set(x, y, walld if dither(x, y, 0.3) else wall)
        far.set(x, int(top[x]), walll)
        far.set(x, int(bot[x]), walll)
    for x in range(4, LAYER_W, 17):  # stalactites
        t = int(top[x])
        ln = rng.randint(6, 16)
        for dy in range(ln):
            half = max(0, (ln - dy) // 4)
            for dx in range(-half, half + 1):
                far.set(x + dx, t + dy, wall)
    mid = Canvas(LAYER_W, 64)
    rock, rockl, crystal, crystall = hexc("262a4a"), hexc("343a62"), hexc("4fc8d8"), hexc("b0f4ff")
    hm = periodic(LAYER_W, rng, 34, [(3, 8), (6, 5), (11, 2)])
    fill_below(mid, hm, rock, rockl)
    for x in range(9, LAYER_W, 29):
        base = int(hm[x]) + 1
        for k, (dx, ln) in enumerate([(0, 9), (2, 6), (-2, 5)]):
            for dy in range(ln):
                mid.set(x + dx, base - dy, crystall if dy > ln - 3 or k == 0 and dy % 3 == 0 else crystal)
                if dy < ln - 2:
                    mid.set(x + dx + 1, base - dy, crystal)
    near = Canvas(LAYER_W, 48)
    dark, darkl = hexc("161830"), hexc("22264a")
    fill_below(near, periodic(LAYER_W, rng, 30, [(5, 5), (12, 3), (23, 1.5)]), dark, darkl)
    return world(["14162a", "222848", "2c3460", "1c2040"], far, mid, near, ("c4ecff", "86c8f2"), "bat", "0e0f1e")


def fortress():
    rng = random.Random(44)
    far = Canvas(LAYER_W, 72)
    cloud, cloudd = hexc("f6c8c8"), hexc("e0a0b0")
    hc = periodic(LAYER_W, rng, 50, [(3, 5), (8, 3), (17, 1.5)])
    for x in range(LAYER_W):
        for y in range(int(hc[x]), 72):
            far.set(x, y, cloudd if y > hc[x] + 6 and dither(x, y, 0.5) else cloud)
    for x in range(10, LAYER_W, 53):
        blob_cloud(far, x, rng.randint(14, 30), rng.randint(14, 26), hexc("fbe0d8"), cloud)
    mid = Canvas(LAYER_W, 80)
    stone, stonel, win, roof = hexc("6a4a8a"), hexc("8a6aa8"), hexc("f8d448"), hexc("4a2e6a")
    rockc = hexc("5a3e78")
    for k, x in enumerate(range(20, LAYER_W, 100)):
        # a floating island with a castle
        base = 54 + (k % 2) * 6
        for dy in range(14):
            half = 26 - dy * 2
            for dx in range(-half, half + 1):
                mid.set(x + dx, base + dy, rockc if dy else stonel)
        for tx, tw, th in [(-18, 8, 22), (-6, 12, 34), (10, 8, 26), (20, 6, 14)]:
            tower(mid, x + tx, base, tw, th, stone, stonel, win, roof)
    near = Canvas(LAYER_W, 40)
    for x in range(0, LAYER_W, 40):
        blob_cloud(near, x + rng.randint(0, 8), 30 + rng.randint(-3, 3), 36, hexc("fff4f0"), hexc("f0d0d8"))
    for y in range(33, 40):
        for x in range(LAYER_W):
            near.set(x, y, hexc("f0d0d8"))
    return world(["3a2a6a", "8a4a8a", "e07a6a", "f8c080"], far, mid, near, ("ffffff", "fbe0d8"), "bird", "3a2a50")


# ---------------------------------------------------------------- tiles

TILESETS = {
    # surface, surface light, body, body dark, speck, edge
    "woods": dict(top="3f8a50", topl="6fb35a", body="4a4040", dark="332c30", speck="5e5450", edge="241e24",
                  extra="8fd06a"),
    "caves": dict(top="6a74a8", topl="8a96c8", body="3f4570", dark="2c3158", speck="4fc8d8", edge="1c2040",
                  extra="b0f4ff"),
    "fortress": dict(top="f0e6d8", topl="ffffff", body="c8b8d0", dark="9a88a8", speck="f8d448", edge="6a5a80",
                     extra="f8d448"),
}


def tile(ts, kind, seed):
    rng = random.Random(seed)
    c = Canvas(16, 16)
    top, topl, body, dark, speck, edge = (hexc(ts[k]) for k in ("top", "topl", "body", "dark", "speck", "edge"))
    brick = ts is TILESETS["fortress"] or ts is TILESETS["caves"]
    for y in range(16):
        for x in range(16):
            col = body
            if brick:
                row = y // 4
                off = 0 if row % 2 == 0 else 4
                if y % 4 == 3 or (x + off) % 8 == 7:
                    col = dark
            elif rng.random() < 0.08:
                col = dark
            elif rng.random() < 0.03:
                col = speck
            c.set(x, y, col)
    open_top = kind.startswith("top")
    if open_top:
        depth = [4 + rng.randint(0, 1) for _ in range(16)]
        for x in range(16):
            for y in range(depth[x]):
                c.set(x, y, topl if y == 0 else top)
            c.set(x, depth[x], edge if not brick else dark)
        for x in range(1, 15, 5):
            if not brick and rng.random() < 0.7:
                c.set(x, 0, hexc(ts["extra"]))
            c.set(x + 2, 0, NONE) if not brick and rng.random() < 0.5 else None
    if kind in ("top_left", "left"):
        for y in range(16):
            c.set(0, y, edge)
            if y > 4 or not open_top:
                c.set(1, y, dark)
    if kind in ("top_right", "right"):
        for y in range(16):
            c.set(15, y, edge)
            if y > 4 or not open_top:
                c.set(14, y, dark)
    if kind == "bottom":
        for x in range(16):
            c.set(x, 15, edge)
            c.set(x, 14, dark)
    if kind.startswith("top"):
        if kind == "top_left":
            c.set(0, 0, NONE)
        if kind == "top_right":
            c.set(15, 0, NONE)
    return c


def platform(ts):
    c = Canvas(16, 8)
    top, topl, body, dark, edge = (hexc(ts[k]) for k in ("top", "topl", "body", "dark", "edge"))
    for y in range(8):
        for x in range(16):
            col = topl if y == 0 else top if y < 2 else body
            if y >= 2 and (x % 6 == 5):
                col = dark
            if y >= 6:
                col = dark if y == 6 else edge
            c.set(x, y, col)
    return c


# ---------------------------------------------------------------- small frames


def flyer_frames(kind, col):
    """A distant flyer in two wing positions, about 9 x 5 pixels."""
    if kind == "bird":
        shapes = [["x.......x", ".xx...xx.", "...xxx...", "....x...."],
                  [".........", "...xxx...", "xxx.x.xxx", "........."]]
    else:
        shapes = [["x.x...x.x", "xxxx.xxxx", ".xxxxxxx.", "...x.x..."],
                  [".........", ".xxx.xxx.", "xxxxxxxxx", "x..x.x..x"]]
    out = []
    for s in shapes:
        c = Canvas(len(s[0]), len(s))
        for y, row in enumerate(s):
            for x, ch in enumerate(row):
                if ch == "x":
                    c.set(x, y, col)
        out.append(c)
    return out


def glow_particle(core, glow):
    c = Canvas(5, 5)
    for y in range(5):
        for x in range(5):
            d = abs(x - 2) + abs(y - 2)
            if d == 0:
                c.set(x, y, core)
            elif d == 1:
                c.set(x, y, glow)
    return c


def compose(world, w, h, scale_far=2, tiles=None):
    """A small view of the world (sky, layers, a strip of ground) for the map and menu pictures."""
    c = Canvas(w, h)
    s = world["sky"]
    for y in range(h):
        for x in range(w):
            c.set(x, y, s.get(0, int(y * s.h / h)))
    for name, frac in (("far", 0.95), ("mid", 1.0), ("near", 1.0)):
        layer = world[name]
        lh = int(layer.h / scale_far)
        y0 = h - lh - (0 if name == "near" else int(h * 0.06))
        if layer.h >= 100:  # the cave wall covers the whole view
            lh, y0 = h, 0
        for y in range(lh):
            for x in range(w):
                col = layer.get(int(x * scale_far) + 7, int(y * layer.h / lh))
                if col is not NONE:
                    c.set(x, y0 + y, col)
    if tiles:
        for y in range(h - 6, h):
            for x in range(w):
                col = tiles.get(x % 16, (y - (h - 6)) % 16)
                if col is not NONE:
                    c.set(x, y, col)
    return c


# ---------------------------------------------------------------- props on the ground

# Small things standing on the floor (no collision): o outline, a body, b light, c shade, d accent.
PROP_SHAPES = {
    "bush": ["....oooo....", "..oobbaaoo..", ".obbaaaaaco.", "obaaadaaaaco", "oaaaaaaadaco", "oaacaaaaacco",
             ".occccccccо.".replace("о", "o")],
    "flowers": ["..o.....o...", ".odo...odo..", "..o..o..o...", "..a.odo.a...", "..a..o..a...", ".aaa.a.aaa.."],
    "rock": ["...oooo...", "..obbaao..", ".obaaaaco.", "obaaaaacco", "occcccccco"],
    "fern": ["a....a....a", ".a..a.a..a.", "..aa...aa..", "...a.a.a...", "....aaa....", ".....c....."],
    "mushroom": ["..oooo..", ".odbddo.", "oddddddo", ".oobboo.", "..obbo..", "..obbo.."],
    "stump": ["..oooooo..", ".obbbbbbo.", ".oaacaaao.", ".oaacaaao.", "oaaacaaaao"],
    "crystals": ["....o.....", "...obo..o.", "...obo.obo", ".o.oao.oao", "obooaooaao", "oaaoaaoaao"],
    "stalagmite": ["...o...", "...o...", "..oao..", "..obo..", ".obaao.", ".oaaco.", "obaaaco"],
    "urn": ["..oooo..", ".obddao.", "..oaao..", ".obaaao.", "obaaaaco", ".occcco."],
    "banner": ["oooooo", "odddd.", "oddbd.", "odddd.", "oddd..", "odd...", "o.....", "o.....", "o.....", "oo...."],
}
PROPS = {
    "valley": (["bush", "flowers", "rock"], dict(o="2c5e34", a="4f9a45", b="92d06a", c="3b7a3c", d="f8d448")),
    "woods": (["fern", "mushroom", "stump"], dict(o="1b1424", a="5fb457", b="e8d8b0", c="3f2e28", d="e04848")),
    "caves": (["crystals", "stalagmite", "rock"], dict(o="1c2040", a="4fc8d8", b="b0f4ff", c="2c3158", d="86c8f2")),
    "fortress": (["urn", "banner", "rock"], dict(o="4a2e6a", a="c8b8d0", b="f0e6d8", c="9a88a8", d="e04848")),
}


def prop(shape, roles):
    rows = PROP_SHAPES[shape]
    c = Canvas(len(rows[0]), len(rows))
    for y, row in enumerate(rows):
        for x, ch in enumerate(row):
            if ch in roles:
                c.set(x, y, hexc(roles[ch]))
    return c


# ---------------------------------------------------------------- writing


def frame_text(name, c, opts="", ppu=16):
    return name, c, opts, ppu


def write_world(fname, header, frames, recolor=None):
    colours = []
    for _, c, _, _ in frames:
        for row in c.px:
            for col in row:
                if col is not NONE and col not in colours:
                    colours.append(col)
    extra = recolor["to"] if recolor else []
    for col in extra:
        if col not in colours:
            colours.append(col)
    if len(colours) > len(SYMBOLS):
        raise SystemExit(f"{fname}: {len(colours)} colours, only {len(SYMBOLS)} symbols")
    sym = {col: SYMBOLS[i] for i, col in enumerate(colours)}
    lines = [f"# {header}", "# Written by scripts/art/make_world_art.py; change the script, not this file.", "",
             "palette"]
    lines += [f"{sym[col]} {col[0]:02x}{col[1]:02x}{col[2]:02x}" for col in colours]
    lines.append("")
    if recolor:
        lines.append(f"recolor {recolor['variant']} " + " ".join(recolor["prefixes"]))
        for frm, to in zip(recolor["from"], recolor["to"]):
            lines.append(f"{frm} {sym[to]}")
        lines.append("")
    ppu = 16
    for name, c, opts, want in frames:
        if want != ppu:
            lines += [f"ppu {want}", ""]
            ppu = want
        lines.append(f"frame {name}{(' ' + opts) if opts else ''}")
        for row in c.px:
            lines.append("".join("." if col is NONE else sym[col] for col in row))
        lines.append("")
    with open(os.path.join(OUT, fname), "w") as f:
        f.write("\n".join(lines))


# Monster and flyer colours per world: shared palette characters and what they become.
RECOLOR = {
    "woods": dict(prefixes=["monster_", "horn_bird_", "skull_bird_", "bat_"], pairs=[
        ("p", "3fa8a0"), ("P", "2a6e72"), ("i", "a8e06a"), ("A", "d8f0c0"), ("r", "f8d448"), ("R", "b08a1e")]),
    "caves": dict(prefixes=["monster_", "horn_bird_", "skull_bird_", "bat_"], pairs=[
        ("p", "f2913a"), ("P", "a4653e"), ("i", "f8d448"), ("A", "ffe0b0"), ("r", "4fc8d8"), ("R", "2a6e72")]),
    "fortress": dict(prefixes=["monster_", "horn_bird_", "skull_bird_", "bat_"], pairs=[
        ("p", "e04848"), ("P", "9c2a3a"), ("i", "f8d448"), ("A", "ffd9de"), ("r", "9258c8"), ("R", "5e3488")]),
}

WORLDS = [("valley", valley, "Green Valley"), ("woods", woods, "Misty Woods"),
          ("caves", caves, "Stone Caves"), ("fortress", fortress, "Sky Fortress")]


def pad_bottom(c, rows):
    """Continues a layer in its commonest bottom colour, so it reaches the bottom of the view
    (seen through pits)."""
    bottom = [col for col in c.px[-1] if col is not NONE]
    body = max(set(bottom), key=bottom.count) if bottom else NONE
    out = Canvas(c.w, c.h + rows)
    out.px = [row[:] for row in c.px] + [[body if col is not NONE else NONE for col in c.px[-1]] for _ in range(rows)]
    return out


def trim_top(c):
    """Drops the empty rows above a layer's highest pixel: they would still be blended each frame."""
    first = next((y for y, row in enumerate(c.px) if any(col is not NONE for col in row)), 0)
    out = Canvas(c.w, c.h - first)
    out.px = [row[:] for row in c.px[first:]]
    return out


# Pixels under each layer down to the view's bottom edge: the layers stand 3.5, 2.5 and 2 units up.
PADDING = {"far": 28, "mid": 20, "near": 16}


def main():
    for n, (key, make, title) in enumerate(WORLDS, start=1):
        w = make()
        picture = dict(w)  # the small pictures frame the layers as drawn, before padding
        for name, rows in PADDING.items():
            if w[name].h < 128:  # the cave wall already fills the view
                w[name] = trim_top(pad_bottom(w[name], rows))
        # The sky itself is the camera's background bands (cheaper than a stretched picture); its
        # stops paint the small pictures.
        frames = [frame_text(f"bg_{key}_far", w["far"], "pivot bottom", ppu=8),
                  frame_text(f"bg_{key}_mid", w["mid"], "pivot bottom", ppu=8),
                  frame_text(f"bg_{key}_near", w["near"], "pivot bottom", ppu=8)]
        for i, c in enumerate(flyer_frames(w["flyer"], w["flyer_col"])):
            frames.append(frame_text(f"bg_flyer_{i}" + ("" if n == 1 else f"@{key}"), c))
        shapes, roles = PROPS[key]
        for i, shape in enumerate(shapes):
            frames.append(frame_text(f"prop_{key}_{i}", prop(shape, roles), "pivot bottom"))
        frames.append(frame_text(f"particle_{key}", glow_particle(w["particle"]["core"], w["particle"]["glow"])))
        ts = TILESETS.get(key)
        top_tile = None
        if ts:
            for k, kind in enumerate(["top", "top_left", "top_right", "fill", "left", "right", "bottom"]):
                t = tile(ts, kind, n * 100 + k)
                if kind == "top":
                    top_tile = t
                frames.append(frame_text(f"ground_{kind}@{key}", t))
            frames.append(frame_text(f"platform_stone@{key}", platform(ts)))
        frames.append(frame_text(f"map_picture_{n}", compose(picture, 75, 60, 2.6, top_tile)))
        frames.append(frame_text(f"menu_bg_{key}", compose(picture, 240, 135, 1.3, top_tile)))
        recolor = None
        if key in RECOLOR:
            r = RECOLOR[key]
            recolor = dict(variant=key, prefixes=r["prefixes"], **{"from": [a for a, _ in r["pairs"]],
                                                                     "to": [hexc(b) for _, b in r["pairs"]]})
        layers = "sky, far, mid and near backdrop layers"
        write_world(f"world_{n}_{key}.txt",
                    f"{title} (map {n}): {layers}, distant flyer, particle, "
                    + ("ground tiles, platform, " if ts else "") + "map picture and menu background.",
                    frames, recolor)


if __name__ == "__main__":
    main()
