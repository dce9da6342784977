#!/usr/bin/env python3
"""Writes the ten built-in lightning line sets (resources/trunks/NN.xml).

Each set is a tree of short segments forking downward from near the top of
the frame, laid out from a fixed seed so the files are reproducible. The
table fixes per set: line count, x and y extents, number of chains (runs of
lines each starting where the previous one ended), and how many lines are
drawn downward and upward (the rest are horizontal).

Usage: make_line_sets.py OUTPUT_DIR
"""
import random
import sys

TABLE = [
    # lines, x from, x to, y from, y to, chains, down, up
    (286, 0.028, 0.986, 0.000, 0.493, 50, 235, 47),
    (324, 0.007, 0.985, 0.000, 0.625, 39, 257, 61),
    (326, 0.070, 0.978, 0.000, 0.620, 52, 262, 53),
    (246, 0.464, 0.823, 0.040, 0.483, 34, 201, 37),
    (534, 0.398, 0.999, 0.000, 0.586, 78, 434, 84),
    (341, 0.436, 0.927, 0.033, 0.473, 52, 301, 31),
    (343, 0.009, 0.809, 0.051, 0.620, 39, 287, 39),
    (295, 0.000, 0.998, 0.007, 0.514, 28, 94, 188),
    (281, 0.267, 0.963, 0.140, 0.599, 31, 106, 164),
    (688, 0.151, 0.909, 0.029, 0.436, 83, 561, 107),
]

NEAR = 0.006


def chain_lengths(rng, lines, chains):
    cuts = sorted(rng.sample(range(1, lines), chains - 1))
    bounds = [0] + cuts + [lines]
    return [b - a for a, b in zip(bounds, bounds[1:])]


def count_chains(segments):
    chains = 0
    for i, (ax, ay, bx, by) in enumerate(segments):
        if i == 0 or abs(ax - segments[i - 1][2]) > NEAR or abs(ay - segments[i - 1][3]) > NEAR:
            chains += 1
    return chains


def make_set(index, row):
    lines, x0, x1, y0, y1, chains, down, up = row
    rng = random.Random(1000 + index)
    for attempt in range(2000):
        kinds = ["d"] * down + ["u"] * up + ["h"] * (lines - down - up)
        rng.shuffle(kinds)
        pts = []
        starts = [(0.0, 0.0)]
        k = 0
        for n in chain_lengths(rng, lines, chains):
            # Fork mostly from recent points, so the tree grows down and out.
            sx, sy = starts[rng.randint(len(starts) * 2 // 3, len(starts) - 1)]
            drift = rng.uniform(-1.0, 1.0)
            chain = [(sx, sy)]
            for _ in range(n):
                kind = kinds[k]
                k += 1
                x, y = chain[-1]
                length = rng.uniform(1.0, 2.0)
                dx = (drift + rng.uniform(-0.5, 0.5)) * length
                dy = {"d": 1, "u": -1, "h": 0}[kind] * rng.uniform(0.5, 1.0) * length
                if kind == "h":
                    dx = rng.choice([-1, 1]) * length
                chain.append((x + dx, y + dy))
            pts.append(chain)
            starts.extend(chain)
        xs = [x for c in pts for x, _ in c]
        ys = [y for c in pts for _, y in c]
        ax = (x1 - x0) / (max(xs) - min(xs))
        ay = (y1 - y0) / (max(ys) - min(ys))
        mapped = [[(round(x0 + (x - min(xs)) * ax, 3), round(y0 + (y - min(ys)) * ay, 3)) for x, y in c]
                  for c in pts]
        segments = [(a[0], a[1], b[0], b[1]) for c in mapped for a, b in zip(c, c[1:])]
        kinds_out = ["d" if s[3] > s[1] else "u" if s[3] < s[1] else "h" for s in segments]
        if kinds_out != kinds or any(s[0] == s[2] and s[1] == s[3] for s in segments):
            continue
        if count_chains(segments) != chains:
            continue
        sizes = [max(abs(s[2] - s[0]), abs(s[3] - s[1])) for s in segments]
        if max(sizes) > 0.075 or not 0.011 <= sum(sizes) / len(sizes) <= 0.026:
            continue
        return mapped
    raise SystemExit("no layout for set %d" % (index + 1))


def write(path, chains):
    with open(path, "w") as f:
        f.write('<?xml version="1.0" encoding="UTF-8"?>\n')
        f.write('<verdaline type="TrunkList" aspect="150">\n')
        for c in chains:
            for (ax, ay), (bx, by) in zip(c, c[1:]):
                f.write('    <trunk x1="%.3f" y1="%.3f" x2="%.3f" y2="%.3f"/>\n' % (ax, ay, bx, by))
        f.write("</verdaline>\n")


def main():
    out = sys.argv[1]
    for i, row in enumerate(TABLE):
        write("%s/%02d.xml" % (out, i + 1), make_set(i, row))


if __name__ == "__main__":
    main()
