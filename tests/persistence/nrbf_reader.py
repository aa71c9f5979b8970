#!/usr/bin/env python3
"""A second, independent MS-NRBF reader for the stored lists (standard library only).

Reads one Base64 text per line from the file named on the command line and prints, per line,
"<element type> <capacity> <size> [<items>]" for a System.Collections.Generic.List`1 graph.
Exits non-zero with a message on the first stream it cannot read.
"""
import base64
import binascii
import struct
import sys

PRIM_FORMATS = {1: '<?', 2: '<B', 6: '<d', 7: '<h', 8: '<i', 9: '<q', 10: '<b', 11: '<f',
                12: '<q', 13: '<q', 14: '<H', 15: '<I', 16: '<Q'}
PRIM_NAMES = {1: 'System.Boolean', 8: 'System.Int32'}


class BadStream(Exception):
    pass


class Reader:
    def __init__(self, data):
        self.data = data
        self.pos = 0
        self.objects = {}
        self.classes = {}

    def take(self, n):
        if n < 0 or self.pos + n > len(self.data):
            raise BadStream('truncated at byte %d' % self.pos)
        chunk = self.data[self.pos:self.pos + n]
        self.pos += n
        return chunk

    def u8(self):
        return self.take(1)[0]

    def i32(self):
        return struct.unpack('<i', self.take(4))[0]

    def string(self):
        length, shift = 0, 0
        for _ in range(5):
            b = self.u8()
            length |= (b & 0x7F) << shift
            shift += 7
            if not b & 0x80:
                return self.take(length).decode('utf-8', 'replace')
        raise BadStream('length prefix too long')

    def primitive(self, ptype):
        if ptype in (5, 18):
            return self.string()
        if ptype == 3:
            lead = self.data[self.pos] if self.pos < len(self.data) else 0
            width = 1 if lead < 0x80 else 2 if lead < 0xE0 else 3 if lead < 0xF0 else 4
            return self.take(width).decode('utf-8', 'replace')
        if ptype not in PRIM_FORMATS:
            raise BadStream('bad primitive type %d' % ptype)
        fmt = PRIM_FORMATS[ptype]
        return struct.unpack(fmt, self.take(struct.calcsize(fmt)))[0]

    def value(self, btype, info):
        if btype == 0:
            return self.primitive(info)
        rtype = self.u8()
        if rtype == 9:
            return ('ref', self.i32())
        if rtype == 10:
            return None
        if rtype == 8:
            return self.primitive(self.u8())
        return ('ref', self.record(rtype))

    def class_members(self, oid, meta):
        names, types = meta
        values = {}
        for name, (btype, info) in zip(names, types):
            values[name] = self.value(btype, info)
        self.objects[oid] = ('class', values)
        return oid

    def record(self, rtype):
        if rtype == 12:
            self.i32()
            self.string()
            return self.record(self.u8())
        if rtype in (4, 5):
            oid = self.i32()
            cname = self.string()
            count = self.i32()
            names = [self.string() for _ in range(count)]
            btypes = [self.u8() for _ in range(count)]
            types = []
            for b in btypes:
                info = None
                if b in (0, 7):
                    info = self.u8()
                elif b == 3:
                    info = self.string()
                elif b == 4:
                    info = (self.string(), self.i32())
                types.append((b, info))
            if rtype == 5:
                self.i32()
            self.classes[oid] = (cname, (names, types))
            self.objects[oid] = None
            return self.class_members(oid, (names, types))
        if rtype == 1:
            oid = self.i32()
            meta_id = self.i32()
            cname, meta = self.classes[meta_id]
            self.classes[oid] = (cname, meta)
            return self.class_members(oid, meta)
        if rtype == 15:
            oid = self.i32()
            length = self.i32()
            ptype = self.u8()
            self.objects[oid] = ('array', ptype, [self.primitive(ptype) for _ in range(length)])
            return oid
        raise BadStream('unsupported record type %d at byte %d' % (rtype, self.pos - 1))

    def graph(self):
        if self.u8() != 0:
            raise BadStream('no header')
        root = self.i32()
        self.i32()
        if (self.i32(), self.i32()) != (1, 0):
            raise BadStream('bad version')
        while True:
            rtype = self.u8()
            if rtype == 11:
                break
            self.record(rtype)
        return root


def describe(text):
    try:
        data = base64.b64decode(text, validate=True)
    except binascii.Error as e:
        raise BadStream('not Base64: %s' % e)
    reader = Reader(data)
    root = reader.graph()
    cname = reader.classes[root][0]
    prefix = 'System.Collections.Generic.List`1[['
    if not cname.startswith(prefix):
        raise BadStream('root is %s' % cname)
    element = cname[len(prefix):].split(',')[0]
    members = reader.objects[root][1]
    items = members['_items']
    size = members['_size']
    if items is None:
        capacity, values = 0, []
    else:
        kind, ptype, values = reader.objects[items[1]]
        if PRIM_NAMES.get(ptype) != element:
            raise BadStream('array of type %d in a list of %s' % (ptype, element))
        capacity = len(values)
    if not 0 <= size <= capacity:
        raise BadStream('size %d outside capacity %d' % (size, capacity))
    shown = ['true' if v is True else 'false' if v is False else str(v) for v in values[:size]]
    return '%s %d %d [%s]' % (element, capacity, size, ', '.join(shown))


def main():
    with open(sys.argv[1], encoding='ascii') as f:
        lines = [line.strip() for line in f if line.strip()]
    for number, line in enumerate(lines, 1):
        try:
            print(describe(line))
        except (BadStream, KeyError, IndexError, TypeError) as e:
            print('line %d: %s' % (number, e), file=sys.stderr)
            return 1
    return 0


if __name__ == '__main__':
    sys.exit(main())
