#!/usr/bin/env python3
"""Builds the text table from the catalogs that msgfmt has compiled.

usage: po2table.py OUT_DIR ja.mo en.mo

msgfmt has already checked the .po syntax and refused duplicate ids; this step reads its .mo
output (a plain binary table), checks what msgfmt cannot know about our ids and {fmt}
placeholders, and writes TextIds.h and TextTable.cpp, and web-texts.js: the web page's own texts
(the web.* ids), which it shows before the game's code has loaded or when it cannot load at all.
"""
import json
import os
import re
import struct
import sys


def read_mo(path):
    data = open(path, 'rb').read()
    magic = struct.unpack('<I', data[:4])[0]
    order = '<' if magic == 0x950412de else '>'
    _, count, ids_at, strs_at = struct.unpack(order + '4I', data[4:20])
    out = {}
    for i in range(count):
        ilen, ioff = struct.unpack(order + '2I', data[ids_at + 8 * i: ids_at + 8 * i + 8])
        slen, soff = struct.unpack(order + '2I', data[strs_at + 8 * i: strs_at + 8 * i + 8])
        key = data[ioff: ioff + ilen].decode('utf-8')
        if key == '':
            continue  # the header entry
        out[key] = data[soff: soff + slen].decode('utf-8')
    return out


FIELD = re.compile(r'\{\{|\}\}|\{([^{}]*)\}')


def placeholders(text):
    """The argument indices a {fmt} string uses; raises on a form the table does not allow."""
    used, automatic = set(), 0
    for m in FIELD.finditer(text):
        if m.group(0) in ('{{', '}}'):
            continue
        arg = m.group(1).split(':', 1)[0]
        if arg == '':
            used.add(automatic)
            automatic += 1
        elif arg.isdigit():
            used.add(int(arg))
        else:
            raise ValueError('named or malformed placeholder {%s}' % m.group(1))
    return used


def cpp_string(text):
    out = []
    for ch in text:
        if ch == '\\':
            out.append('\\\\')
        elif ch == '"':
            out.append('\\"')
        elif ch == '\n':
            out.append('\\n')
        elif ch == '\t':
            out.append('\\t')
        elif ord(ch) < 0x20:
            out.append('\\x%02x""' % ord(ch))
        else:
            out.append(ch)
    return 'u8"' + ''.join(out) + '"'


def main():
    out_dir, mo_paths = sys.argv[1], sys.argv[2:]
    catalogs = [read_mo(p) for p in mo_paths]
    master = catalogs[0]
    errors = []
    idents = {}
    for key in master:
        if not re.fullmatch(r'[a-z][a-z0-9_]*(\.[a-z0-9_]+)*', key):
            errors.append('id "%s": ids are lower-case words joined by dots' % key)
            continue
        ident = key.replace('.', '_')
        if ident in idents:
            errors.append('ids "%s" and "%s" name the same C++ identifier' % (key, idents[ident]))
        idents[ident] = key
    for path, cat in zip(mo_paths[1:], catalogs[1:]):
        for key in cat:
            if key not in master:
                errors.append('%s: id "%s" is not in the Japanese catalog' % (path, key))
    arity = {}
    for key, text in master.items():
        try:
            used = placeholders(text)
        except ValueError as e:
            errors.append('id "%s": %s' % (key, e))
            continue
        if used != set(range(len(used))):
            errors.append('id "%s": placeholders must be {0}..{n-1} without gaps' % key)
        arity[key] = len(used)
    if errors:
        sys.stderr.write('text catalog:\n  ' + '\n  '.join(errors) + '\n')
        return 1

    keys = sorted(master)
    with open(out_dir + '/TextIds.h', 'w', encoding='utf-8') as f:
        f.write('// Generated from src/text/*.po by po2table.py; edit the catalogs, not this file.\n')
        f.write('#pragma once\n#include <cstdint>\n\nnamespace tx {\n\n')
        f.write('// One id per text a player reads, named after its catalog id (dots as underscores).\n')
        f.write('enum Id : std::uint16_t {\n')
        for k in keys:
            f.write('  %s,\n' % k.replace('.', '_'))
        f.write('};\n\ninline constexpr int kIdCount = %d;\n\n' % len(keys))
        f.write('// How many {fmt} arguments each Japanese text takes.\n')
        f.write('inline constexpr std::uint8_t kArity[kIdCount] = {\n')
        for i in range(0, len(keys), 24):
            f.write('  ' + ', '.join(str(arity[k]) for k in keys[i:i + 24]) + ',\n')
        f.write('};\n\n}  // namespace tx\n')
    with open(out_dir + '/TextTable.cpp', 'w', encoding='utf-8') as f:
        f.write('// Generated from src/text/*.po by po2table.py; edit the catalogs, not this file.\n')
        f.write('#include "text/TextTable.h"\n\nnamespace tx::detail {\n\n')
        f.write('const char8_t* const kTable[kLanguageCount][kIdCount] = {\n')
        for cat in catalogs:
            f.write('  {\n')
            for k in keys:
                f.write('    %s,\n' % (cpp_string(cat[k]) if k in cat and cat[k] != '' else 'nullptr'))
            f.write('  },\n')
        f.write('};\n\nconst char* const kKeys[kIdCount] = {\n')
        for k in keys:
            f.write('  "%s",\n' % k)
        f.write('};\n\n}  // namespace tx::detail\n')
    languages = [os.path.splitext(os.path.basename(p))[0] for p in mo_paths]
    web = {lang: {k: cat[k] for k in keys if k.startswith('web.') and cat.get(k)}
           for lang, cat in zip(languages, catalogs)}
    with open(out_dir + '/web-texts.js', 'w', encoding='utf-8') as f:
        f.write('// Generated from src/text/*.po by po2table.py; edit the catalogs, not this file.\n')
        f.write('// The page\'s own texts, shown before the game has read its store, in the language of the\n'
                '// page\'s lang attribute (the page sets it; a language without a text falls back to Japanese).\n')
        f.write('var rsdTexts = %s;\n' % json.dumps(web, ensure_ascii=False, indent=1, sort_keys=True))
        f.write('function rsdText(id) {\n'
                '  var own = rsdTexts[(document.documentElement.lang || \'\').slice(0, 2).toLowerCase()] || {};\n'
                '  return own[id] || rsdTexts[%s][id] || \'\';\n'
                '}\n' % json.dumps(languages[0]))
    return 0


if __name__ == '__main__':
    sys.exit(main())
