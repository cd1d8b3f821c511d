#!/usr/bin/env python3
"""Flips one bit of the first occurrence of TEXT in FILE and changes the four bytes after it so
that the file keeps its CRC-32, as anyone who wants a file past a checksum can:
    flip-byte.py FILE TEXT"""
import sys
import zlib


def crc(data):
    return zlib.crc32(data) & 0xFFFFFFFF


path, text = sys.argv[1], sys.argv[2].encode()
data = bytearray(open(path, "rb").read())
target = crc(data)
at = data.find(text)
if at < 0:
    sys.exit(f"{text!r} is not in {path}")
data[at] ^= 0x01
fix = at + 1
base = crc(data)
# CRC-32 is affine in its input: the change that each bit of the four bytes makes is a column
# of a 32 by 32 system over GF(2), solved for the change that brings the checksum back.
columns = []
for bit in range(32):
    probe = bytearray(data)
    probe[fix + bit // 8] ^= 1 << (bit % 8)
    columns.append(crc(probe) ^ base)
rows = [(columns[bit], 1 << bit) for bit in range(32)]
want, chosen = base ^ target, 0
basis = {}
for value, mask in rows:
    for top in sorted(basis, reverse=True):
        if value >> top & 1:
            value ^= basis[top][0]
            mask ^= basis[top][1]
    if value:
        basis[value.bit_length() - 1] = (value, mask)
for top in sorted(basis, reverse=True):
    if want >> top & 1:
        want ^= basis[top][0]
        chosen ^= basis[top][1]
if want:
    sys.exit("no four bytes restore the checksum")
for bit in range(32):
    if chosen >> bit & 1:
        data[fix + bit // 8] ^= 1 << (bit % 8)
assert crc(data) == target
open(path, "wb").write(data)
