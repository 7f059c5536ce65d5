# SPDX-License-Identifier: GPL-3.0-or-later
"""The contrast of a coloured text in a screenshot, as WCAG 2 defines it: the paper is the
commonest colour of the part, the ink the colour in it that stands out most from the paper.
Arguments: the picture, the part as X Y WIDTH HEIGHT. Prints ink, paper and ratio."""
import subprocess
import sys
from collections import Counter


def luminance(rgb):
    def linear(channel):
        s = channel / 255.0
        return s / 12.92 if s <= 0.04045 else ((s + 0.055) / 1.055) ** 2.4
    r, g, b = rgb
    return 0.2126 * linear(r) + 0.7152 * linear(g) + 0.0722 * linear(b)


def ratio(a, b):
    la, lb = luminance(a), luminance(b)
    return (max(la, lb) + 0.05) / (min(la, lb) + 0.05)


picture, x, y, w, h = sys.argv[1], *map(int, sys.argv[2:6])
pixels = subprocess.run(["/usr/bin/convert", picture, "-crop", "%dx%d+%d+%d" % (w, h, x, y), "+repage",
                         "-depth", "8", "rgb:-"], capture_output=True, check=True).stdout
counts = Counter(tuple(pixels[i:i + 3]) for i in range(0, len(pixels) - 2, 3))
paper = counts.most_common(1)[0][0]
ink = max(counts, key=lambda c: ratio(c, paper))
print("rgb(%d,%d,%d) rgb(%d,%d,%d) %.2f" % (*ink, *paper, ratio(ink, paper)))
