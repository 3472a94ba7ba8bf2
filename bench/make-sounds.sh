#!/usr/bin/env bash
# Speaks the editor's four default instructions in French (espeak-ng) and encodes them as
# Ogg Vorbis (oggenc) into app/editor/instructions/. Run from anywhere; the results are
# committed.
set -euo pipefail
here=$(cd "$(dirname "$0")/../app/editor/instructions" && pwd)
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
speak() {
  espeak-ng -v fr-fr -s 140 -w "$tmp/$1.wav" "$2"
  oggenc -Q -q 3 -o "$here/$1.ogg" "$tmp/$1.wav"
}
speak defaultInstructionOrdre "Remets les images en ordre."
speak defaultInstructionAssocie "Sélectionne une des phrases pour l'associer à l'image."
speak defaultInstructionEnregistre "Enregistre-toi en cliquant sur le point rouge. Clique sur le carré pour arrêter. Clique sur la flèche pour t'écouter."
speak defaultInstructionEcoute "Utilise les boutons de la télécommande pour écouter l'histoire."
