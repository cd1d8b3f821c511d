#!/bin/sh
# Headless, --screenshot writes the last frame as a PNG of the --size given.
player="$1"
work="$2"
rm -rf "$work"
mkdir -p "$work"
"$player" --headless --size 64x48 --frames 3 --fixed-step 0.02 --data-dir "$work/data" \
    --screenshot "$work/last.png" || { echo "the player failed"; exit 1; }
python3 - "$work/last.png" <<'PY'
import struct, sys, zlib
data = open(sys.argv[1], "rb").read()
assert data[:8] == b"\x89PNG\r\n\x1a\n", "not a PNG"
width, height = struct.unpack(">II", data[16:24])
assert (width, height) == (64, 48), f"the picture is {width}x{height}"
chunks, at = b"", 8
while at < len(data):
    length, kind = struct.unpack(">I4s", data[at:at + 8])
    if kind == b"IDAT":
        chunks += data[at + 8:at + 8 + length]
    at += 12 + length
rows = zlib.decompress(chunks)
assert len(rows) == height * (1 + width * 3), "the rows do not match the size"
PY
