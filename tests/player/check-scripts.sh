#!/usr/bin/env bash
# tools/check-scripts over a script with a misspelled member, global and class, an unused local
# and a shadowed upvalue: it fails, naming each with its line and column and nothing else.
set -euo pipefail
player=$1 fixtures=$2
set +e
found=$(VANTOR_PLAYER=$player "$(dirname "$0")/../../tools/check-scripts" "$fixtures")
code=$?
set -e
echo "$found"
[ "$code" -ne 0 ] || { echo "the checker passed a faulty script" >&2; exit 1; }
expected="misspelled.lua:3:1: (W143) accessing undefined field 'Destory' of global 'Object'
misspelled.lua:4:15: (W113) accessing undefined variable 'GameObjekt'
misspelled.lua:5:18: (W113) accessing undefined variable 'Quaternoin'
misspelled.lua:6:7: (W211) unused variable 'unused'
misspelled.lua:8:11: (W431) shadowing upvalue 'door' on line 2"
diff -u <(echo "$expected") <(echo "$found" | sed 's|^.*/misspelled.lua|misspelled.lua|')
