#!/usr/bin/env python3
"""Draws Tillory's icon, hand cursor and the two start-up bitmaps from code.

Usage: make_resources.py [OUTPUT_FOLDER]   (default: resources/ of the repository)
The output is deterministic, so the generated files can be committed and
checked against a fresh run.
"""
import os
import struct
import sys

# A tiny 5x7 pixel font, enough for the texts on the bitmaps.
FONT = {
    'A': ["01110", "10001", "10001", "11111", "10001", "10001", "10001"],
    'B': ["11110", "10001", "10001", "11110", "10001", "10001", "11110"],
    'C': ["01110", "10001", "10000", "10000", "10000", "10001", "01110"],
    'D': ["11110", "10001", "10001", "10001", "10001", "10001", "11110"],
    'E': ["11111", "10000", "10000", "11110", "10000", "10000", "11111"],
    'F': ["11111", "10000", "10000", "11110", "10000", "10000", "10000"],
    'G': ["01110", "10001", "10000", "10111", "10001", "10001", "01111"],
    'H': ["10001", "10001", "10001", "11111", "10001", "10001", "10001"],
    'I': ["01110", "00100", "00100", "00100", "00100", "00100", "01110"],
    'K': ["10001", "10010", "10100", "11000", "10100", "10010", "10001"],
    'L': ["10000", "10000", "10000", "10000", "10000", "10000", "11111"],
    'M': ["10001", "11011", "10101", "10101", "10001", "10001", "10001"],
    'N': ["10001", "11001", "10101", "10011", "10001", "10001", "10001"],
    'O': ["01110", "10001", "10001", "10001", "10001", "10001", "01110"],
    'P': ["11110", "10001", "10001", "11110", "10000", "10000", "10000"],
    'R': ["11110", "10001", "10001", "11110", "10100", "10010", "10001"],
    'S': ["01111", "10000", "10000", "01110", "00001", "00001", "11110"],
    'T': ["11111", "00100", "00100", "00100", "00100", "00100", "00100"],
    'U': ["10001", "10001", "10001", "10001", "10001", "10001", "01110"],
    'V': ["10001", "10001", "10001", "10001", "10001", "01010", "00100"],
    'W': ["10001", "10001", "10001", "10101", "10101", "10101", "01010"],
    'Y': ["10001", "10001", "01010", "00100", "00100", "00100", "00100"],
    '0': ["01110", "10011", "10101", "10101", "10101", "11001", "01110"],
    '1': ["00100", "01100", "00100", "00100", "00100", "00100", "01110"],
    '2': ["01110", "10001", "00001", "00010", "00100", "01000", "11111"],
    '6': ["00110", "01000", "10000", "11110", "10001", "10001", "01110"],
    '.': ["00000", "00000", "00000", "00000", "00000", "01100", "01100"],
    '-': ["00000", "00000", "00000", "11111", "00000", "00000", "00000"],
    ' ': ["00000"] * 7,
}


class Canvas:
    def __init__(self, width, height, colour):
        self.width, self.height = width, height
        self.pixels = [[colour] * width for _ in range(height)]

    def put(self, x, y, colour):
        if 0 <= x < self.width and 0 <= y < self.height:
            self.pixels[y][x] = colour

    def rect(self, x0, y0, x1, y1, colour):
        for y in range(y0, y1):
            for x in range(x0, x1):
                self.put(x, y, colour)

    def frame(self, x0, y0, x1, y1, colour):
        for x in range(x0, x1):
            self.put(x, y0, colour)
            self.put(x, y1 - 1, colour)
        for y in range(y0, y1):
            self.put(x0, y, colour)
            self.put(x1 - 1, y, colour)

    def text(self, x, y, s, colour, scale=1):
        for ch in s:
            glyph = FONT[ch]
            for gy, row in enumerate(glyph):
                for gx, bit in enumerate(row):
                    if bit == '1':
                        self.rect(x + gx * scale, y + gy * scale,
                                  x + (gx + 1) * scale, y + (gy + 1) * scale, colour)
            x += 6 * scale

    @staticmethod
    def text_width(s, scale=1):
        return len(s) * 6 * scale - scale


def bmp_bytes(canvas):
    """A bottom-up 24-bit BMP file."""
    stride = (canvas.width * 3 + 3) & ~3
    rows = []
    for y in range(canvas.height - 1, -1, -1):
        row = bytearray()
        for (r, g, b) in canvas.pixels[y]:
            row += bytes((b, g, r))
        row += b'\0' * (stride - len(row))
        rows.append(bytes(row))
    image = b''.join(rows)
    info = struct.pack('<IiiHHIIiiII', 40, canvas.width, canvas.height, 1, 24, 0,
                       len(image), 2835, 2835, 0, 0)
    header = struct.pack('<2sIHHI', b'BM', 14 + len(info) + len(image), 0, 0, 14 + len(info))
    return header + info + image


def dib_with_mask(canvas, transparent):
    """The image part of an icon or cursor entry: 32-bit colour and a 1-bit AND mask."""
    w, h = canvas.width, canvas.height
    colour = bytearray()
    for y in range(h - 1, -1, -1):
        for x in range(w):
            p = canvas.pixels[y][x]
            if p == transparent:
                colour += bytes((0, 0, 0, 0))
            else:
                r, g, b = p
                colour += bytes((b, g, r, 255))
    mask_stride = ((w + 31) // 32) * 4
    mask = bytearray()
    for y in range(h - 1, -1, -1):
        row = bytearray(mask_stride)
        for x in range(w):
            if canvas.pixels[y][x] == transparent:
                row[x // 8] |= 0x80 >> (x % 8)
        mask += row
    info = struct.pack('<IiiHHIIiiII', 40, w, h * 2, 1, 32, 0, len(colour) + len(mask), 0, 0, 0, 0)
    return info + bytes(colour) + bytes(mask)


def icon_file(canvases, transparent, kind, hotspot=(0, 0)):
    """kind 1: .ico, 2: .cur (the two plane/bit fields hold the hot spot)."""
    count = len(canvases)
    header = struct.pack('<HHH', 0, kind, count)
    entries = b''
    images = b''
    offset = 6 + 16 * count
    for c in canvases:
        data = dib_with_mask(c, transparent)
        if kind == 1:
            a, b = 1, 32
        else:
            a, b = hotspot
        entries += struct.pack('<BBBBHHII', c.width % 256, c.height % 256, 0, 0, a, b,
                               len(data), offset)
        images += data
        offset += len(data)
    return header + entries + images


NONE = (255, 0, 255)
INK = (0, 0, 96)
GREEN = (40, 140, 70)
PAPER = (250, 250, 235)
GREY = (192, 192, 192)
WHITE = (255, 255, 255)
BLACK = (0, 0, 0)


def draw_icon(size):
    """A cheque slip with ruled lines and a green mark."""
    c = Canvas(size, size, NONE)
    s = size / 32.0

    def sc(v):
        return int(round(v * s))
    c.rect(sc(2), sc(7), sc(30), sc(25), PAPER)
    c.frame(sc(2), sc(7), sc(30), sc(25), INK)
    for y in (13, 17, 21):
        c.rect(sc(5), sc(y), sc(27), sc(y) + 1, INK)
    c.rect(sc(20), sc(9), sc(27), sc(12), GREEN)
    return c


def draw_hand():
    """A pointing hand, hot spot at the finger tip."""
    rows = [
        "......XX........",
        ".....X..X.......",
        ".....X..X.......",
        ".....X..X.......",
        ".....X..XXX.....",
        ".....X..X..XXX..",
        "..XX.X..X..X..XX",
        ".X..XX........X.X",
        ".X...X..........X",
        "..X.............X",
        "..X.............X",
        "...X...........X.",
        "...X...........X.",
        "....X.........X..",
        ".....X........X..",
        ".....XXXXXXXXXX..",
    ]
    c = Canvas(32, 32, NONE)
    for y, row in enumerate(rows):
        for x, ch in enumerate(row):
            if ch == 'X':
                c.put(x + 4, y + 2, BLACK)
    # Fill the inside of the hand white, row by row between its outline.
    for y in range(2, 18):
        xs = [x for x in range(32) if c.pixels[y][x] == BLACK]
        if len(xs) >= 2:
            for x in range(xs[0] + 1, xs[-1]):
                if c.pixels[y][x] == NONE:
                    c.put(x, y, WHITE)
    return c, (10, 2)


def draw_intro():
    c = Canvas(291, 162, (230, 238, 246))
    c.frame(0, 0, 291, 162, INK)
    # A cheque book page: ruled register lines.
    c.rect(20, 60, 271, 140, PAPER)
    c.frame(20, 60, 271, 140, INK)
    for y in range(74, 140, 12):
        c.rect(22, y, 269, y + 1, (150, 170, 200))
    for x in (40, 90, 200):
        c.rect(x, 61, x + 1, 139, (150, 170, 200))
    c.rect(215, 66, 262, 72, GREEN)
    title = "TILLORY"
    c.text((291 - Canvas.text_width(title, 4)) // 2, 12, title, INK, 4)
    sub = "CHECKBOOK REGISTER"
    c.text((291 - Canvas.text_width(sub, 1)) // 2, 46, sub, GREEN, 1)
    return c


def draw_copyright():
    c = Canvas(320, 50, WHITE)
    c.rect(0, 0, 320, 2, INK)
    line1 = "TILLORY - PORTABLE CHECKBOOK"
    line2 = "FREE TO USE AND SHARE"
    c.text((320 - Canvas.text_width(line1, 1)) // 2, 14, line1, INK, 1)
    c.text((320 - Canvas.text_width(line2, 1)) // 2, 28, line2, GREEN, 1)
    return c


def main():
    root = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    out = sys.argv[1] if len(sys.argv) > 1 else os.path.join(root, 'resources')
    os.makedirs(out, exist_ok=True)
    files = {
        # 48 and 64 for screens at 144 and 192 DPI (and 24 for small icons there).
        'tillory.ico': icon_file([draw_icon(32), draw_icon(16), draw_icon(24), draw_icon(48), draw_icon(64)], NONE, 1),
        'intro.bmp': bmp_bytes(draw_intro()),
        'copyright.bmp': bmp_bytes(draw_copyright()),
    }
    hand, hotspot = draw_hand()
    files['hand.cur'] = icon_file([hand], NONE, 2, hotspot)
    for name, data in files.items():
        with open(os.path.join(out, name), 'wb') as f:
            f.write(data)


if __name__ == '__main__':
    main()
