#!/usr/bin/env python3
"""Builds the sample examination files from their UTF-8 sources.

The programs read code page 866 text with CR LF line ends; we write the texts in UTF-8 with
plain line ends and convert them here:

  data/inland/texts/VVP-N.txt  ->  data/inland/VP/VVP-N         (N = 1..10, copied line by line)
  data/colreg/texts/en/qNN.txt ->  data/colreg/MP/MPPSS-N.pas   (English set)
  data/colreg/texts/ru/qNN.txt ->  data/colreg/MP/MPPSS_N.pas   (Russian set)

A colreg source qNN.txt holds question NN of all ten variants, each introduced by a line
"=== V" (V = 1..10); the lines after it, up to the next "=== " line, are the block of that
question in variant V, answer markers "@" included. Each question file gets a header line, then
for each question a line "$" followed by the block's lines, and a closing "$".
Run it after editing a source: python3 tools/build_data.py
"""
import pathlib
import re
import sys

ROOT = pathlib.Path(__file__).resolve().parent.parent
DATA = ROOT / "data"


def write_cp866(path: pathlib.Path, lines):
    text = "\r\n".join(lines) + "\r\n"
    path.write_bytes(text.encode("cp866"))


def build_inland():
    for n in range(1, 11):
        src = DATA / "inland" / "texts" / f"VVP-{n}.txt"
        if not src.exists():
            continue
        lines = src.read_text(encoding="utf-8").rstrip("\n").split("\n")
        for i, line in enumerate(lines, 1):
            if len(line) > 100:
                sys.exit(f"{src}:{i}: line longer than 100 characters")
        write_cp866(DATA / "inland" / "VP" / f"VVP-{n}", lines)


VARIANT_LINE = re.compile(r"^=== (\d+)\s*$")


def read_colreg_question(lang, q):
    """Returns {variant: [lines]} for question q of a language."""
    src = DATA / "colreg" / "texts" / lang / f"q{q:02d}.txt"
    blocks = {}
    if not src.exists():
        return blocks
    current = None
    for i, line in enumerate(src.read_text(encoding="utf-8").split("\n"), 1):
        m = VARIANT_LINE.match(line)
        if m:
            current = int(m.group(1))
            blocks[current] = []
            continue
        if current is None:
            continue
        if "$" in line:
            sys.exit(f"{src}:{i}: '$' would end the block")
        if len(line) > 99:
            sys.exit(f"{src}:{i}: line longer than 99 characters")
        blocks[current].append(line)
    for v in blocks:
        while blocks[v] and not blocks[v][-1].strip():
            blocks[v].pop()
    return blocks


def build_colreg():
    headers = {"en": "COLREG-72 test questions, variant {v}",
               "ru": "Вопросы по МППСС-72, вариант {v}"}
    names = {"en": "MPPSS-{v}.pas", "ru": "MPPSS_{v}.pas"}
    for lang in ("en", "ru"):
        questions = {q: read_colreg_question(lang, q) for q in range(1, 15)}
        for v in range(1, 11):
            lines = [headers[lang].format(v=v)]
            for q in range(1, 15):
                block = questions[q].get(v)
                if not block:
                    block = [f"Question {q} (text to come)", " @1 yes   @2 no"]
                lines.append("$")
                lines.extend(block)
            lines.append("$")
            write_cp866(DATA / "colreg" / "MP" / names[lang].format(v=v), lines)


if __name__ == "__main__":
    build_inland()
    build_colreg()
