#!/usr/bin/env bash
# The sample's autoplay fails on a text that the run-time text checker finds: a copy of the
# sample whose chapter 2 button label no longer fits its button plays until the wardrobe's picture,
# and the run ends there, naming the text.
#   sample-textcheck.sh PLAYER PACK SERVE SAMPLE RESOURCES WORK
set -euo pipefail
player=$1 pack=$2 serve=$3 source=$4 resources=$5 work=$6
rm -rf "$work" && mkdir -p "$work"
cp -r "$source" "$work/sample"
python3 - "$work/sample/assets/game/chapter2/strings/chapter2_en.asset.json" <<'PY'
import json, sys
path = sys.argv[1]
table = json.load(open(path, encoding="utf-8"))
table["Values"][table["Keys"].index("chapter2.walk")] = "To the old shed past the pond and the hedges"
json.dump(table, open(path, "w", encoding="utf-8"), ensure_ascii=False)
PY
if "$(dirname "$0")/sample-autoplay.sh" "$player" "$pack" "$serve" "$work/sample" "$resources" \
    "$work/run" >"$work/autoplay.log" 2>&1; then
    echo "the run passed with an overflowing text" >&2
    exit 1
fi
grep -q 'the text checker found on wardrobe: ScreenChapter2/Wardrobe/BtnWalk/Label "To the old shed' \
    "$work/autoplay.log" || { tail -n 30 "$work/autoplay.log" >&2; exit 1; }
echo "the overflowing label failed the run"
