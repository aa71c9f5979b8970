#!/usr/bin/env python3
"""The characters the page's cut font must hold, and the check that a cut font holds them.
  web-glyphs.py list OUT.txt   writes the characters (rewritten only when they change)
  web-glyphs.py check FONT...  fails, naming them, when a font lacks a character a player reads
A player reads the text catalogs' translations (every language), the bank's texts and the few
marks the screens draw from the code ("〇", "‹"): these, with printable ASCII, are the list, so a
new text brings its own characters. Comments, log lines and the line breaker's tables are not
read by anyone and stay out."""
import re
import sys
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent
ASCII = {chr(c) for c in range(0x20, 0x7F)}
# What a player may type into the quiz browser's number field with an input method in full-width
# mode (shown as typed, then folded to ASCII), and the common punctuation of Japanese text.
TYPED = {chr(c) for c in range(0xFF10, 0xFF1A)} | set("\u3000＋－、。・「」『』（）！？：ー～…￥")


def catalog_texts():
    """Every msgstr of src/text/*.po, continuation lines included, unescaped."""
    for po in sorted((ROOT / "src/text").glob("*.po")):
        in_msgstr = False
        for line in po.read_text(encoding="utf-8").splitlines():
            if line.startswith("msgstr "):
                in_msgstr, line = True, line[len("msgstr "):]
            elif not line.startswith('"'):
                in_msgstr = False
                continue
            if in_msgstr and line.startswith('"') and line.endswith('"'):
                yield re.sub(r"\\(.)", lambda m: {"n": "\n", "t": "\t"}.get(m.group(1), m.group(1)), line[1:-1])


def bank_texts():
    for f in sorted((ROOT / "resources/QuestionData").glob("*.txt")):
        yield f.read_text(encoding="utf-8")


def code_texts():
    """Plain and u8 string literals of the program's code outside comments and log lines."""
    literal = re.compile(r'(?<![A-Za-z0-9_])(?:u8)?"((?:[^"\\\n]|\\.)*)"')
    for top in ("src", "app"):
        for f in sorted((ROOT / top).rglob("*")):
            if f.suffix not in (".cpp", ".h"):
                continue
            code = re.sub(r"//[^\n]*|/\*.*?\*/", "", f.read_text(encoding="utf-8"), flags=re.S)
            for line in code.splitlines():
                if "log::Write" in line or "log::Trace" in line or "MyDebugger::Log" in line:
                    continue
                for m in literal.finditer(line):
                    yield m.group(1)


def shown(texts):
    return {c for t in texts for c in t if c.isprintable() and not c.isspace()}


def main():
    if len(sys.argv) >= 3 and sys.argv[1] == "list":
        chars = ASCII | TYPED | shown(catalog_texts()) | shown(bank_texts()) | shown(code_texts())
        text = "".join(sorted(chars))
        out = Path(sys.argv[2])
        if not out.exists() or out.read_text(encoding="utf-8") != text:
            out.write_text(text, encoding="utf-8")
        return 0
    if len(sys.argv) >= 3 and sys.argv[1] == "check":
        from fontTools.ttLib import TTFont
        wanted = shown(catalog_texts()) | shown(bank_texts())
        for font in sys.argv[2:]:
            cmap = TTFont(font).getBestCmap()
            missing = sorted(c for c in wanted if ord(c) not in cmap)
            if missing:
                sys.exit(f"web-glyphs.py: {font} lacks characters the catalogs or the bank show: {''.join(missing)}")
        return 0
    sys.exit(__doc__)


if __name__ == "__main__":
    sys.exit(main())
