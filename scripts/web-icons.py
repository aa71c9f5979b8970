#!/usr/bin/env python3
"""Draws the page's app icons from our own tile art: the red dragon tile upright on the screens'
background, small enough that a round mask (a maskable icon's safe zone) keeps its corners.
Usage: web-icons.py TILE.png OUT_DIR SIZE... (writes icon-SIZE.png for each size)."""
import struct
import sys
import zlib
from pathlib import Path

BACKGROUND = (0x10, 0x2A, 0x2B)
TILE_HEIGHT = 0.62  # of the icon; the tile's corners stay within 0.4 of the centre


def read_png(path):
    data = Path(path).read_bytes()
    if data[:8] != b"\x89PNG\r\n\x1a\n":
        raise SystemExit(f"{path}: not a PNG")
    pos, idat, header = 8, b"", None
    while pos < len(data):
        length, kind = struct.unpack(">I4s", data[pos:pos + 8])
        body = data[pos + 8:pos + 8 + length]
        pos += 12 + length
        if kind == b"IHDR":
            header = struct.unpack(">IIBBBBB", body)
        elif kind == b"IDAT":
            idat += body
    width, height, depth, colour, _, _, interlace = header
    if depth != 8 or colour not in (2, 6) or interlace:
        raise SystemExit(f"{path}: only 8-bit RGB or RGBA, not interlaced")
    channels = 4 if colour == 6 else 3
    raw = zlib.decompress(idat)
    stride = width * channels
    rows, previous = [], bytearray(stride)
    for y in range(height):
        kind = raw[y * (stride + 1)]
        line = bytearray(raw[y * (stride + 1) + 1:(y + 1) * (stride + 1)])
        for i in range(stride):
            left = line[i - channels] if i >= channels else 0
            up = previous[i]
            corner = previous[i - channels] if i >= channels else 0
            if kind == 1:
                line[i] = (line[i] + left) & 255
            elif kind == 2:
                line[i] = (line[i] + up) & 255
            elif kind == 3:
                line[i] = (line[i] + (left + up) // 2) & 255
            elif kind == 4:
                p = left + up - corner
                pa, pb, pc = abs(p - left), abs(p - up), abs(p - corner)
                line[i] = (line[i] + (left if pa <= pb and pa <= pc else up if pb <= pc else corner)) & 255
        rows.append([tuple(line[x * channels:(x + 1) * channels]) + ((255,) if channels == 3 else ()) for x in range(width)])
        previous = line
    return width, height, rows


def write_png(path, size, pixels):
    raw = b"".join(b"\x00" + bytes(v for p in row for v in p) for row in pixels)
    chunk = lambda kind, body: struct.pack(">I", len(body)) + kind + body + struct.pack(">I", zlib.crc32(kind + body))
    Path(path).write_bytes(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", size, size, 8, 2, 0, 0, 0)) +
                           chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b""))


def icon(tile, size):
    width, height, rows = tile
    th = round(size * TILE_HEIGHT)
    tw = round(th * width / height)
    x0, y0 = (size - tw) // 2, (size - th) // 2
    out = [[BACKGROUND] * size for _ in range(size)]
    for ty in range(th):
        # Each output pixel averages the source area under it (premultiplied by alpha).
        sy0, sy1 = ty * height / th, (ty + 1) * height / th
        for tx in range(tw):
            sx0, sx1 = tx * width / tw, (tx + 1) * width / tw
            acc = [0.0, 0.0, 0.0, 0.0]
            area = 0.0
            for sy in range(int(sy0), min(height, int(sy1 + 0.999))):
                wy = min(sy + 1, sy1) - max(sy, sy0)
                for sx in range(int(sx0), min(width, int(sx1 + 0.999))):
                    w = wy * (min(sx + 1, sx1) - max(sx, sx0))
                    r, g, b, a = rows[sy][sx]
                    acc[0] += w * r * a
                    acc[1] += w * g * a
                    acc[2] += w * b * a
                    acc[3] += w * a
                    area += w
            alpha = acc[3] / area / 255 if area else 0
            over = [acc[i] / acc[3] if acc[3] else 0 for i in range(3)]
            out[y0 + ty][x0 + tx] = tuple(round(over[i] * alpha + BACKGROUND[i] * (1 - alpha)) for i in range(3))
    return out


def main():
    if len(sys.argv) < 4:
        raise SystemExit(__doc__)
    tile = read_png(sys.argv[1])
    for size in map(int, sys.argv[3:]):
        write_png(Path(sys.argv[2]) / f"icon-{size}.png", size, icon(tile, size))


if __name__ == "__main__":
    main()
