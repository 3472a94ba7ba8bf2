#!/usr/bin/env python3
"""Draws the six pictures of "Le petit chat" as SVG into images/ (800 x 600).

The cat is one drawing placed in each scene; the scenes add the sun, the bowl, the ball,
the bird, the garden and the basket. The SVG files are committed; the module generator
renders them to PNG.
"""
import os

HERE = os.path.dirname(os.path.abspath(__file__))


def cat(x, y, s=1.0, asleep=False):
    eyes = ('<path d="M-22,-62 q8,6 16,0" stroke="#333" stroke-width="4" fill="none"/>'
            '<path d="M6,-62 q8,6 16,0" stroke="#333" stroke-width="4" fill="none"/>') if asleep else (
            '<circle cx="-14" cy="-64" r="7" fill="#2f6b2f"/><circle cx="14" cy="-64" r="7" fill="#2f6b2f"/>'
            '<circle cx="-14" cy="-64" r="3" fill="#111"/><circle cx="14" cy="-64" r="3" fill="#111"/>')
    return f'''<g transform="translate({x},{y}) scale({s})">
  <path d="M60,10 q70,-10 60,-80" stroke="#e08a2c" stroke-width="16" fill="none" stroke-linecap="round"/>
  <ellipse cx="0" cy="10" rx="70" ry="50" fill="#f0a040"/>
  <circle cx="0" cy="-60" r="42" fill="#f0a040"/>
  <polygon points="-38,-80 -30,-122 -8,-96" fill="#f0a040"/>
  <polygon points="38,-80 30,-122 8,-96" fill="#f0a040"/>
  <polygon points="-31,-88 -28,-110 -15,-95" fill="#f7c9a0"/>
  <polygon points="31,-88 28,-110 15,-95" fill="#f7c9a0"/>
  {eyes}
  <polygon points="-6,-48 6,-48 0,-40" fill="#d0506a"/>
  <g stroke="#444" stroke-width="2"><line x1="-10" y1="-42" x2="-50" y2="-50"/><line x1="-10" y1="-40" x2="-50" y2="-36"/>
  <line x1="10" y1="-42" x2="50" y2="-50"/><line x1="10" y1="-40" x2="50" y2="-36"/></g>
  <ellipse cx="-35" cy="58" rx="18" ry="10" fill="#e08a2c"/><ellipse cx="35" cy="58" rx="18" ry="10" fill="#e08a2c"/>
</g>'''


def scene(sky, ground, parts):
    return f'''<svg xmlns="http://www.w3.org/2000/svg" width="800" height="600" viewBox="0 0 800 600">
<rect width="800" height="600" fill="{sky}"/>
<rect y="430" width="800" height="170" fill="{ground}"/>
{parts}
</svg>
'''


SUN = '<circle cx="660" cy="110" r="60" fill="#ffd84a"/>'
pictures = {
    "01-reveil": scene("#bfe6ff", "#9ccc65", SUN + '<g stroke="#ffd84a" stroke-width="8">'
                       '<line x1="660" y1="20" x2="660" y2="0"/><line x1="570" y1="110" x2="550" y2="110"/>'
                       '<line x1="596" y1="46" x2="580" y2="30"/></g>' + cat(330, 400)),
    "02-lait": scene("#fff3d6", "#d7b98e", '<ellipse cx="560" cy="460" rx="90" ry="28" fill="#3d7bd9"/>'
                     '<ellipse cx="560" cy="448" rx="80" ry="18" fill="#ffffff"/>' + cat(330, 400)),
    "03-balle": scene("#bfe6ff", "#9ccc65", SUN + '<circle cx="580" cy="440" r="45" fill="#e53935"/>'
                      '<path d="M540,430 q40,30 80,0" stroke="#fff" stroke-width="6" fill="none"/>' + cat(330, 400)),
    "04-oiseau": scene("#bfe6ff", "#9ccc65", '<rect x="600" y="120" width="40" height="320" fill="#8d6e63"/>'
                       '<line x1="620" y1="200" x2="470" y2="170" stroke="#8d6e63" stroke-width="16"/>'
                       '<ellipse cx="500" cy="150" rx="28" ry="20" fill="#3f7fd0"/><circle cx="522" cy="138" r="12" fill="#3f7fd0"/>'
                       '<polygon points="532,136 546,140 532,144" fill="#ff9800"/>' + cat(300, 400)),
    "05-jardin": scene("#bfe6ff", "#7cb342", SUN + ''.join(
                       f'<g transform="translate({fx},470)"><line y1="0" y2="-50" stroke="#2e7d32" stroke-width="5"/>'
                       f'<circle cy="-58" r="14" fill="{c}"/><circle cy="-58" r="5" fill="#ffeb3b"/></g>'
                       for fx, c in ((80, "#ec407a"), (160, "#ab47bc"), (620, "#ff7043"), (720, "#ec407a")))
                       + cat(400, 410, 0.9)),
    "06-panier": scene("#283a6b", "#6d4c41", '<circle cx="660" cy="100" r="45" fill="#fff8c4"/>'
                       '<circle cx="680" cy="88" r="40" fill="#283a6b"/>'
                       '<path d="M220,420 h300 l-30,120 h-240 z" fill="#c68b3c"/>'
                       + cat(370, 400, 0.9, asleep=True)
                       + '<path d="M200,420 h340" stroke="#a0692a" stroke-width="18" stroke-linecap="round"/>'),
}

os.makedirs(os.path.join(HERE, "images"), exist_ok=True)
for name, svg in pictures.items():
    with open(os.path.join(HERE, "images", name + ".svg"), "w") as f:
        f.write(svg)
