#!/usr/bin/env python3
"""Writes an account-info side file for a scenario: the version header, then
the seven texts, each scrambled with the stored key.

Usage: make_side_file.py FILE TEXT1 ... TEXT7
"""
import struct
import sys

KEY = (0x3B, 0xA7, 0x15, 0xC9, 0x62, 0x0E, 0xD4, 0x81, 0x5F)


def stored(text):
    plain = text.encode("cp1252")
    scrambled = bytes((b - KEY[p % 9]) % 256 for p, b in enumerate(plain))
    return struct.pack("<i", len(scrambled)) + scrambled


def main():
    path, texts = sys.argv[1], sys.argv[2:]
    if len(texts) != 7:
        sys.exit("make_side_file.py: seven texts, got %d" % len(texts))
    with open(path, "wb") as out:
        out.write(stored_header() + b"".join(stored(t) for t in texts))


def stored_header():
    return struct.pack("<i", 8) + b"VESKORAN" + struct.pack("<I", 0xEF11ABCD)


main()
