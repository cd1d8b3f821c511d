#!/usr/bin/env python3
"""Rewrites every generated file of the sample: the characters, the garden stage, the
interface pictures and atlases, the chapter thumbnails, the sounds, and chapter 2's shed
with its film.

    python3 sample/generator/generate.py

Standard library only; the output is the same on every run.
"""

import json
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
SAMPLE = os.path.dirname(HERE)
sys.path.insert(0, HERE)

import characters  # noqa: E402
import shed  # noqa: E402
import sounds  # noqa: E402
import stage  # noqa: E402
import ui  # noqa: E402
import wardrobe  # noqa: E402

written = []


def output(path):
    full = os.path.join(SAMPLE, path)
    os.makedirs(os.path.dirname(full), exist_ok=True)
    written.append(path)
    return full


def write_json(path, document):
    """Meshes on few lines (they are big and only machines read them); the rest indented."""
    if path.endswith(".mesh.json"):
        parts = [json.dumps(key) + ": " + json.dumps(value, separators=(",", ":"))
                 for key, value in document.items()]
        text = "{\n" + ",\n".join(parts) + "\n}\n"
    else:
        text = json.dumps(document, indent=1, ensure_ascii=False) + "\n"
    with open(output(path), "w", encoding="utf-8") as f:
        f.write(text)


def write_bytes(path, data):
    with open(output(path), "wb") as f:
        f.write(data)


def main():
    characters.build(write_json)
    stage.build(write_json)
    ui.build(write_json, write_bytes)
    sounds.build(write_bytes)
    shed.build(write_json, write_bytes)
    wardrobe.build(write_json, write_bytes)
    total = sum(os.path.getsize(os.path.join(SAMPLE, p)) for p in written)
    print(f"{len(written)} files, {total // 1024} KiB")


if __name__ == "__main__":
    main()
