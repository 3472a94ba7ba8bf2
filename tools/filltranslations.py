#!/usr/bin/env python3
"""Fills the English translation file from lang/en.txt.

lang/en.txt holds pairs of lines, the French source text then its English translation,
pairs separated by a blank line ("\\n" stands for a line break inside a text). A plural
text (tr() with a count) may give its English singular and plural forms separated by " || ";
one form serves both. Sources not listed stay unfinished. Run after
`cmake --build build --target update_translations`.
"""
import sys
import xml.etree.ElementTree as ET
from pathlib import Path

top = Path(__file__).resolve().parent.parent
ts_path = top / "lang" / "dunmarsh-marbelune_en.ts"
pairs = {}
blocks = (top / "lang" / "en.txt").read_text(encoding="utf-8").split("\n\n")
for block in blocks:
    lines = [l for l in block.split("\n") if l and not l.startswith("#")]
    if len(lines) == 2:
        pairs[lines[0].replace("\\n", "\n")] = lines[1].replace("\\n", "\n")

tree = ET.parse(ts_path)
missing = 0
for message in tree.iter("message"):
    source = message.findtext("source")
    translation = message.find("translation")
    if source in pairs:
        if message.get("numerus") == "yes":
            forms = pairs[source].split(" || ")
            numerus = translation.findall("numerusform") or [ET.SubElement(translation, "numerusform") for _ in range(2)]
            translation.text = None
            for i, form in enumerate(numerus):
                form.text = forms[min(i, len(forms) - 1)]
        else:
            translation.text = pairs[source]
        translation.attrib.pop("type", None)
    elif translation.get("type") == "unfinished":
        missing += 1
tree.write(ts_path, encoding="utf-8", xml_declaration=True)
with open(ts_path, "r+", encoding="utf-8") as f:
    text = f.read().replace("<?xml version='1.0' encoding='utf-8'?>", '<?xml version="1.0" encoding="utf-8"?>\n<!DOCTYPE TS>', 1)
    f.seek(0); f.write(text); f.truncate()
print(f"{len(pairs)} known translations, {missing} sources still unfinished")
sys.exit(0)
