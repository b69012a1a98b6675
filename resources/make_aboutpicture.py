#!/usr/bin/env python3
"""Writes aboutpicture.png, the About window's picture: a small star chart
with five star systems joined by trade routes.

The output is deterministic (fixed seed, standard library only): run it from
any directory and it rewrites aboutpicture.png beside this script. Every
pixel is the mean of SUPERSAMPLE x SUPERSAMPLE samples, so edges are smooth.
"""
import math
import os
import random
import struct
import zlib

WIDTH, HEIGHT = 136, 102
SUPERSAMPLE = 4
SEED = 1106

# Star systems: centre (x, y), radius, colour.
SYSTEMS = [
    ((22.0, 30.0), 4.2, (255, 214, 120)),
    ((62.0, 18.0), 3.4, (150, 200, 255)),
    ((104.0, 34.0), 5.0, (255, 150, 110)),
    ((44.0, 74.0), 3.8, (170, 255, 190)),
    ((112.0, 82.0), 3.6, (220, 180, 255)),
]
# Trade routes between systems, by index.
ROUTES = [(0, 1), (1, 2), (0, 3), (3, 4), (2, 4), (1, 3)]
ROUTE_COLOUR = (235, 190, 80)
ROUTE_HALF_WIDTH = 0.55
DASH, GAP = 4.0, 2.5


def background(x, y):
    """Deep blue, lighter towards the upper left."""
    t = (x / WIDTH + y / HEIGHT) / 2
    return (10 + 14 * (1 - t), 14 + 20 * (1 - t), 38 + 40 * (1 - t))


def blend(base, colour, alpha):
    alpha = max(0.0, min(1.0, alpha))
    return tuple(b + (c - b) * alpha for b, c in zip(base, colour))


def segment_distance(px, py, a, b):
    """Distance from (px, py) to segment ab and the position along it."""
    ax, ay = a
    bx, by = b
    dx, dy = bx - ax, by - ay
    length = math.hypot(dx, dy)
    t = max(0.0, min(1.0, ((px - ax) * dx + (py - ay) * dy) / (length * length)))
    return math.hypot(px - ax - t * dx, py - ay - t * dy), t * length


def make_stars():
    rng = random.Random(SEED)
    stars = []
    for _ in range(70):
        stars.append((rng.uniform(0, WIDTH), rng.uniform(0, HEIGHT),
                      rng.uniform(0.25, 0.7), rng.uniform(0.35, 1.0)))
    return stars


def sample(x, y, stars):
    colour = background(x, y)
    for sx, sy, radius, brightness in stars:
        d = math.hypot(x - sx, y - sy)
        if d < radius + 0.5:
            colour = blend(colour, (255, 255, 255), brightness * (radius + 0.5 - d))
    for a, b in ROUTES:
        d, along = segment_distance(x, y, SYSTEMS[a][0], SYSTEMS[b][0])
        if d < ROUTE_HALF_WIDTH and along % (DASH + GAP) < DASH:
            colour = blend(colour, ROUTE_COLOUR, 0.9)
    for (cx, cy), radius, tint in SYSTEMS:
        d = math.hypot(x - cx, y - cy)
        # A soft glow around each system, then its disc.
        if d < radius * 3:
            colour = blend(colour, tint, 0.35 * (1 - d / (radius * 3)) ** 2)
        if d < radius:
            colour = blend(colour, tint, 1.0)
            colour = blend(colour, (255, 255, 255), 0.6 * (1 - d / radius))
    return colour


def render():
    stars = make_stars()
    rows = []
    step = 1.0 / SUPERSAMPLE
    offsets = [(i + 0.5) * step for i in range(SUPERSAMPLE)]
    for py in range(HEIGHT):
        row = bytearray([0])  # filter type: none
        for px in range(WIDTH):
            total = [0.0, 0.0, 0.0]
            for oy in offsets:
                for ox in offsets:
                    r, g, b = sample(px + ox, py + oy, stars)
                    total[0] += r
                    total[1] += g
                    total[2] += b
            count = SUPERSAMPLE * SUPERSAMPLE
            row += bytes(min(255, round(c / count)) for c in total)
        rows.append(bytes(row))
    return b"".join(rows)


def chunk(kind, data):
    body = kind + data
    return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)


def write_png(path, pixels):
    header = struct.pack(">IIBBBBB", WIDTH, HEIGHT, 8, 2, 0, 0, 0)  # 8-bit RGB
    with open(path, "wb") as out:
        out.write(b"\x89PNG\r\n\x1a\n")
        out.write(chunk(b"IHDR", header))
        out.write(chunk(b"IDAT", zlib.compress(pixels, 9)))
        out.write(chunk(b"IEND", b""))


if __name__ == "__main__":
    write_png(os.path.join(os.path.dirname(os.path.abspath(__file__)), "aboutpicture.png"), render())
