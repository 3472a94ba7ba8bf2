#!/usr/bin/env python3
"""Draws the waiting animation "anim2.gif" (83 x 80 pixels, transparent, looping).

Twelve dots on a ring; a strong head runs round it with a fading tail, one step per frame.
Every frame covers exactly the same pixels (the dots keep their size, only their colours
move): the picture label paints each frame over the last without clearing it, so a
frame with fewer or smaller dots would leave the previous one showing through.
Needs ImageMagick's convert. Run from this folder: python3 make-anim2.py
"""
import math
import os
import subprocess
import tempfile

WIDTH, HEIGHT = 83, 80
CX, CY = WIDTH / 2.0, HEIGHT / 2.0
RING = 30.0          # radius of the ring the dots stand on
DOT = 6.5            # radius of every dot
DOTS = 12
# Colours of the head and its tail, from the strongest to the faintest. Dark enough to
# stay visible once the covered widget's gray tint passes over the overlay too.
TAIL = ["#a83200", "#c24a0a", "#d86a22", "#e58a45", "#eea66c"]
REST = "#a4a4ba"     # dots the head has not reached


def frame_arguments(step):
    # No anti-aliasing: a GIF pixel is either opaque or transparent, and soft edges would
    # change from frame to frame with the colours.
    args = ["-size", "%dx%d" % (WIDTH, HEIGHT), "xc:none", "+antialias", "-stroke", "none"]
    for dot in range(DOTS):
        angle = 2 * math.pi * dot / DOTS - math.pi / 2
        x = CX + RING * math.cos(angle)
        y = CY + RING * math.sin(angle)
        behind = (step - dot) % DOTS
        colour = TAIL[behind] if behind < len(TAIL) else REST
        args += ["-fill", colour, "-draw", "circle %.2f,%.2f %.2f,%.2f" % (x, y, x + DOT, y)]
    return args


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    with tempfile.TemporaryDirectory() as work:
        frames = []
        for step in range(DOTS):
            path = os.path.join(work, "frame%02d.png" % step)
            subprocess.run(["convert"] + frame_arguments(step) + [path], check=True)
            frames.append(path)
        subprocess.run(["convert", "-delay", "8", "-loop", "0", "-dispose", "Background"] + frames
                       + [os.path.join(here, "anim2.gif")], check=True)


if __name__ == "__main__":
    main()
