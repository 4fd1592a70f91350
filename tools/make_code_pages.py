#!/usr/bin/env python3
"""Writes the code page tables of data/CodePages from Python's own codecs.

Each table maps the bytes of a Cyrillic code page to and from windows-1251, the ANSI code page
the tables stand against ("Default.txt" names it). A character both code pages hold maps to its
byte in the other; the bytes left over on either side (characters the other page lacks) are paired
in order, the same byte with itself first, so every table is a one-to-one map and a conversion
there and back loses nothing.

Usage: tools/make_code_pages.py [FOLDER]   (default: data/CodePages beside this script's parent)
"""
import codecs
import os
import sys

ANSI = "cp1251"
ANSI_NUMBER = 1251
ANSI_NAME = "Windows-1251"
# Table name (the file name) and Python codec.
TABLES = [
    ("KOI8-R", "koi8_r"),
    ("CP866 (DOS)", "cp866"),
    ("ISO-8859-5", "iso8859_5"),
    ("MacCyrillic", "mac_cyrillic"),
]


def characters(codec):
    """The character of each byte, None where the code page defines none."""
    decoded = []
    for n in range(256):
        try:
            decoded.append(bytes([n]).decode(codec))
        except UnicodeDecodeError:
            decoded.append(None)
    return decoded


def from_ansi(codec):
    """For each ANSI byte, the byte of `codec` that stands for it."""
    ansi = characters(ANSI)
    page = characters(codec)
    byte_of = {ch: n for n, ch in enumerate(page) if ch is not None}
    mapping = {}
    for n, ch in enumerate(ansi):
        if ch is not None and ch in byte_of:
            mapping[n] = byte_of[ch]
    free_sources = [n for n in range(256) if n not in mapping]
    free_targets = sorted(set(range(256)) - set(mapping.values()))
    for n in [n for n in free_sources if n in free_targets]:
        mapping[n] = n
    rest_sources = [n for n in free_sources if n not in mapping]
    rest_targets = [n for n in free_targets if n not in mapping.values()]
    mapping.update(zip(rest_sources, rest_targets))
    assert sorted(mapping.values()) == list(range(256))
    return [mapping[n] for n in range(256)]


def write_table(folder, name, codec):
    forward = from_ansi(codec)
    backward = [0] * 256
    for n, byte in enumerate(forward):
        backward[byte] = n
    lines = [
        f"; {name} against {ANSI_NAME}, made by tools/make_code_pages.py from Python's "
        f"codecs {codec} and {ANSI}",
        "[FromANSI]",
    ]
    lines += [f"{n}={byte}" for n, byte in enumerate(forward)]
    lines += ["", "[ToANSI]"]
    lines += [f"{n}={byte}" for n, byte in enumerate(backward)]
    with open(os.path.join(folder, name + ".ini"), "w", newline="\r\n", encoding="ascii") as f:
        f.write("\n".join(lines) + "\n")


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    folder = sys.argv[1] if len(sys.argv) > 1 else os.path.join(here, "..", "data", "CodePages")
    os.makedirs(folder, exist_ok=True)
    for name, codec in TABLES:
        codecs.lookup(codec)
        write_table(folder, name, codec)
    with open(os.path.join(folder, "Default.txt"), "w", newline="\r\n", encoding="ascii") as f:
        f.write(f"{ANSI_NUMBER}={ANSI_NAME}\n")


if __name__ == "__main__":
    main()
