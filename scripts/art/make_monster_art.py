#!/usr/bin/env python3
"""Draws each ground monster kind's look over the plain monster frames (content/sprites/monster.txt)
and writes them as `monster_*@<kind>` frames in content/sprites/monster_kinds.txt.

Every kind keeps the plain frames' pose, size and feet, so walking, striking and being hit read the
same; what sets a kind apart is drawn on top: a helmet, fur, one big eye, spider legs, a shell,
spikes. The body keeps the plain colours (p, P, i and the hurt flash), so a world's recolor rule
still paints it; the kind's own parts keep their colours.

    python3 scripts/art/make_monster_art.py        # writes content/sprites/monster_kinds.txt
"""
import os

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
SRC = os.path.join(ROOT, "content", "sprites", "monster.txt")
OUT = os.path.join(ROOT, "content", "sprites", "monster_kinds.txt")

BODY = set("pPiaArR")  # plain and hurt-flash body colours


def read_frames(path):
    frames, name, rows = [], None, []
    for line in open(path).read().splitlines() + [""]:
        if line.startswith("frame "):
            name, rows = line.split()[1], []
        elif name and line.strip():
            rows.append(list(line))
        elif name:
            frames.append((name, rows))
            name = None
    return frames


class Grid:
    def __init__(self, rows):
        self.g = [r[:] for r in rows]
        self.h, self.w = len(rows), len(rows[0])
        self.hurt = any("a" in r for r in rows)
        # the first row that is mostly body: the top of the head below the horns
        self.top = next(r for r in range(self.h) if sum(c in BODY for c in self.g[r]) >= 5)
        eye = [(r, c) for r in range(self.h) for c in range(self.w) if self.g[r][c] == "w"]
        self.eye_top = min(r for r, _ in eye)
        self.eye_left = min(c for _, c in eye)
        self.eye = eye

    def get(self, r, c):
        return self.g[r][c] if 0 <= r < self.h and 0 <= c < self.w else "."

    def put(self, r, c, ch):
        if 0 <= r < self.h and 0 <= c < self.w:
            self.g[r][c] = ch

    def line(self, a, b, ch):
        (r0, c0), (r1, c1) = a, b
        n = max(abs(r1 - r0), abs(c1 - c0), 1)
        for t in range(n + 1):
            self.put(round(r0 + (r1 - r0) * t / n), round(c0 + (c1 - c0) * t / n), ch)

    def body(self):
        return "a" if self.hurt else "p"

    def left(self, r):
        return next((c for c in range(self.w) if self.g[r][c] != "."), None)

    def outline(self):
        """Puts the dark outline around every drawn pixel that touches transparency."""
        add = []
        for r in range(self.h):
            for c in range(self.w):
                if self.g[r][c] == "." and any(
                        self.get(r + dr, c + dc) not in ".k" for dr, dc in ((1, 0), (-1, 0), (0, 1), (0, -1))):
                    add.append((r, c))
        for r, c in add:
            self.g[r][c] = "k"

    def clear_horns(self):
        for r in range(self.top):
            for c in range(self.w):
                self.g[r][c] = "."
        for c in range(self.w):
            if self.g[self.top][c] == "W":
                self.g[self.top][c] = self.body()
        self.outline()


def helmet(g):
    g.clear_horns()
    left, right = g.left(g.top), g.eye_left + 4
    for r in range(g.top - 3, g.top + 2):
        span = range(left + max(0, g.top - r) * 2, right - max(0, g.top - r))
        for c in span:
            g.put(r, c, "G" if r == g.top + 1 else ("x" if (c + r) % 5 == 0 else "g"))
    g.put(g.top - 4, left + 7, "x")
    g.put(g.top - 5, left + 7, "W")
    g.outline()


def hairy(g):
    # a shaggy mane: tufts two pixels long over the head and back, strands in the fur, a brow
    for r in range(g.top, g.top + 15):
        c = g.left(r)
        if c is None:
            continue
        if (r - g.top) % 2 == 0:
            g.line((r, c), (r - 1, c - 2), "P")
        elif g.get(r, c + 2) in BODY:
            g.put(r, c + 2, "P")
    for c in range(g.left(g.top) + 1, g.eye_left, 2):
        g.line((g.top, c), (g.top - 2, c - 1), "P")
    for c in range(g.eye_left - 1, g.eye_left + 4):
        g.put(g.eye_top, c, "P")
    g.outline()


def one_eye(g):
    g.clear_horns()
    # one eye grown over the face, a dark red iris round the pupil, an antenna with a glowing tip
    pupil = [(r, c) for r in range(g.eye_top, g.eye_top + 4) for c in range(g.eye_left, g.eye_left + 4)
             if g.get(r, c) == "k"]
    for r, c in g.eye:
        for dr in (-1, 0, 1):
            for dc in (-1, 0, 1):
                if g.get(r + dr, c + dc) in BODY:
                    g.put(r + dr, c + dc, "w")
    for r, c in pupil:
        for dr in (-1, 0, 1):
            for dc in (-1, 0, 1):
                if g.get(r + dr, c + dc) == "w":
                    g.put(r + dr, c + dc, "O")
    mid = g.left(g.top) + 6
    for r in range(g.top - 3, g.top):
        g.put(r, mid, "G")
    g.put(g.top - 4, mid, "y")
    g.outline()


def spider(g):
    g.clear_horns()
    # red eyes, three small ones above the big one, and jointed legs reaching down to the floor
    for r, c in g.eye:
        g.put(r, c, "O")
    for c in (g.eye_left, g.eye_left + 2, g.eye_left + 4):
        if g.get(g.eye_top - 2, c) in BODY:
            g.put(g.eye_top - 2, c, "O")
    g.outline()
    # thin dark legs, drawn after the outline so they stay one pixel wide
    floor = g.h - 1
    for r, knee, foot in ((g.top + 6, 0, 0), (g.top + 10, 1, 3), (g.top + 14, 3, 6)):
        c = g.left(r)
        g.line((r, c), (r - 3, knee), "k")
        g.line((r - 3, knee), (floor, foot), "k")


def turtle(g):
    g.clear_horns()
    # a domed green shell over the back half, plates drawn by darker seams
    edge = g.eye_left - 3
    for r in range(g.top - 2, g.top + 15):
        for c in range(g.w):
            inside = g.get(r, c) in BODY or (r < g.top and c > g.left(g.top) and c < edge - (g.top - r))
            if c < edge and inside:
                seam = (r - g.top) % 5 == 4 or (c + (r - g.top) // 5 * 3) % 6 == 0
                g.put(r, c, "E" if seam else ("q" if r < g.top + 2 else "e"))
    for r in range(g.top - 2, g.top + 15):
        if g.get(r, edge) in BODY:
            g.put(r, edge, "j")
    g.outline()


def hedgehog(g):
    g.clear_horns()
    # spikes fanned over the head and back, pale tips
    for r in range(g.top, g.top + 14, 2):
        c = g.left(r)
        if c is None:
            continue
        g.put(r, c, "N")
        g.put(r - 1, c - 1, "n")
        g.put(r - 2, c - 2, "x")
    for c in range(g.left(g.top) + 1, g.eye_left + 2, 2):
        g.put(g.top, c, "N")
        g.put(g.top - 1, c, "n")
        g.put(g.top - 2, c - 1, "x")
    g.outline()


KINDS = {"helmet": helmet, "hairy": hairy, "one_eye": one_eye, "spider": spider, "turtle": turtle,
         "hedgehog": hedgehog}


def main():
    out = ["# Written by scripts/art/make_monster_art.py from monster.txt: run it again, do not edit.",
           "# Each ground monster kind's look of the plain monster frames.", ""]
    for kind, draw in KINDS.items():
        for name, rows in read_frames(SRC):
            g = Grid(rows)
            draw(g)
            out.append(f"frame {name}@{kind} pivot bottom")
            out.extend("".join(r) for r in g.g)
            out.append("")
    with open(OUT, "w") as f:
        f.write("\n".join(out))


if __name__ == "__main__":
    main()
