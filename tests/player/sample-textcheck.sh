#!/usr/bin/env bash
# The sample's autoplay fails on a text that the run-time text checker finds, for each kind of
# finding the run looks for: in a copy of the sample, chapter 2's walk button gets a label that
# no longer fits it, or the effect quality's value is moved over its title; each copy plays until
# the wardrobe's picture, and the run ends there, naming the text.
#   sample-textcheck.sh PLAYER PACK SERVE SAMPLE RESOURCES WORK
set -euo pipefail
player=$1 pack=$2 serve=$3 source=$4 resources=$5 work=$6
rm -rf "$work" && mkdir -p "$work"

# case name, the change (a Python body over the sample's folder `root`), the finding expected
check() {
    local name=$1 change=$2 expected=$3
    cp -r "$source" "$work/$name"
    python3 - "$work/$name/assets/game" <<PY
import json, sys
root = sys.argv[1]
def load(path):
    return json.load(open(root + "/" + path, encoding="utf-8"))
def store(path, value):
    json.dump(value, open(root + "/" + path, "w", encoding="utf-8"), ensure_ascii=False)
$change
PY
    if "$(dirname "$0")/sample-autoplay.sh" "$player" "$pack" "$serve" "$work/$name" "$resources" \
        "$work/$name-run" >"$work/$name.log" 2>&1; then
        echo "the run passed with the $name text" >&2
        exit 1
    fi
    grep -qF "the text checker found on wardrobe: $expected" "$work/$name.log" ||
        { tail -n 30 "$work/$name.log" >&2; exit 1; }
    echo "the $name text failed the run"
}

check overflowing '
table = load("chapter2/strings/chapter2_en.asset.json")
table["Values"][table["Keys"].index("chapter2.walk")] = "To the old shed past the pond and the hedges"
store("chapter2/strings/chapter2_en.asset.json", table)' \
    'ScreenChapter2/Wardrobe/BtnWalk/Label "To the old shed'

check overlapping '
screen = load("chapter2/ui/screen.template.json")
wardrobe = next(c for c in screen["children"] if c["name"] == "Wardrobe")
value = next(c for c in wardrobe["children"] if c["name"] == "QualityValue")
rect = value["components"][0]
rect.update(anchorMin=[0, 0], anchorMax=[0, 0], pivot=[0, 0.5], anchoredPosition=[60, 284])
next(c for c in value["components"] if c["$type"] == "UIText")["alignment"] = "MiddleLeft"
store("chapter2/ui/screen.template.json", screen)' \
    'ScreenChapter2/Wardrobe/QualityTitle "Effects": 文本重叠; ScreenChapter2/Wardrobe/QualityValue "High": 文本重叠'
