#!/usr/bin/env python3
"""Draws the waiting animation "anim2.gif" (83 x 80 pixels, transparent, looping).

Twelve dots on a ring; a bright head runs round it with a fading tail, one step per frame.
Needs ImageMagick's convert. Run from this folder: python3 make-anim2.py
"""
import math
import os
import subprocess
import tempfile

WIDTH, HEIGHT = 83, 80
CX, CY = WIDTH / 2.0, HEIGHT / 2.0
RING = 29.0          # radius of the ring the dots stand on
DOTS = 12
# Colours of the head and its tail, from the brightest to the faintest.
TAIL = ["#ff7f27", "#ff9a3c", "#ffb45a", "#ffc97d", "#ffdaa0"]
REST = "#c8c8d8"     # dots the head has not reached


def frame_arguments(step):
    args = ["-size", "%dx%d" % (WIDTH, HEIGHT), "xc:none", "-stroke", "none"]
    for dot in range(DOTS):
        angle = 2 * math.pi * dot / DOTS - math.pi / 2
        x = CX + RING * math.cos(angle)
        y = CY + RING * math.sin(angle)
        behind = (step - dot) % DOTS
        if behind < len(TAIL):
            colour = TAIL[behind]
            radius = 7.0 - behind * 0.8
        else:
            colour = REST
            radius = 3.2
        args += ["-fill", colour, "-draw", "circle %.2f,%.2f %.2f,%.2f" % (x, y, x + radius, y)]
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
