#!/usr/bin/env python3
"""Checks a screenshot (binary PPM) of the main window against the painted
geometry: the raised frame, the two separator lines, text in every heading
and label box and nothing painted elsewhere on the panel.
Usage: check_painting.py SHOT.ppm CLIENT_X CLIENT_Y CLIENT_WIDTH OFFSET_X"""
import sys


def read_ppm(path):
    data = open(path, 'rb').read()
    fields, pos = [], 0
    while len(fields) < 4:
        while data[pos:pos + 1].isspace():
            pos += 1
        if data[pos:pos + 1] == b'#':
            pos = data.index(b'\n', pos)
            continue
        end = pos
        while not data[end:end + 1].isspace():
            end += 1
        fields.append(data[pos:end])
        pos = end
    pos += 1
    assert fields[0] == b'P6' and fields[3] == b'255', 'expected an 8-bit binary PPM'
    return int(fields[1]), int(fields[2]), data[pos:]


def main():
    path, cx, cy, width, offset = sys.argv[1], *map(int, sys.argv[2:6])
    w, h, pixels = read_ppm(path)

    def at(x, y):
        i = 3 * ((cy + y) * w + cx + x)
        return tuple(pixels[i:i + 3])

    failures = []

    def expect(x, y, colour, what):
        if at(x, y) != colour:
            failures.append(f'{what} at {x},{y}: {at(x, y)}, expected {colour}')

    black, light, white, dark = (0, 0, 0), (192, 192, 192), (255, 255, 255), (128, 128, 128)
    x0, x1, hgt = offset, offset + width, 546
    for y in (5, 300, 540):
        expect(x0, y, black, 'outline left')
        expect(x0 + 1, y, light, 'first highlight left')
        expect(x0 + 2, y, white, 'second highlight left')
        expect(x1 - 1, y, black, 'inner shadow right')
        expect(x1 - 2, y, dark, 'second shadow right')
    for x in (x0 + 5, x0 + 400, x1 - 5):
        expect(x, 0, black, 'outline top')
        expect(x, 1, light, 'first highlight top')
        expect(x, 2, white, 'second highlight top')
        expect(x, hgt - 1, black, 'inner shadow bottom')
        expect(x, hgt - 2, dark, 'second shadow bottom')
    for x in (x0 + 3, x0 + 300, x1 - 4):
        expect(x, 26, dark, 'line under the headings')
        expect(x, 484, dark, 'line under the grid')
    for x in (x0 + 300, x0 + 700):
        expect(x, 483, light, 'panel above the grid line')
        expect(x, 490, light, 'panel below the grid line')

    def ink(left, top, right, bottom):
        xs = [x for y in range(top, bottom) for x in range(left, right) if at(x, y) != light]
        return (min(xs), max(xs) + 1) if xs else None

    headings = [(' R', 0, 21), ('Date', 21, 87), ('Num', 87, 125),
                ('Transaction Description', 125, 509), ('Payment', 509, 589),
                ('Deposit', 589, 669), ('Balance', 669, 759)]
    for text, left, right in headings:
        found = ink(x0 + max(left, 3), 3, x0 + right, 26)
        if not found:
            failures.append(f'heading {text!r}: no text in its box')
            continue
        centre = (found[0] + found[1]) / 2 - x0
        if text == ' R':
            if not centre > (left + right) / 2:
                failures.append(f"heading ' R' not right of its box's centre: {centre}")
        elif abs(centre - (left + right) / 2) > 3:
            failures.append(f'heading {text!r} not centred: {centre}')
    for text, left, right in [('Opening Balance ', 17, 122), ('Ending Balance  ', 400, 547)]:
        found = ink(x0 + left, 505, x0 + right, 529)
        if not found:
            failures.append(f'label {text!r}: no text in its box')
        elif not right - 12 <= found[1] - x0 <= right - 1:
            failures.append(f'label {text!r} does not end just left of its field: {found[1] - x0}')
    if ink(x0 + 3, 486, x0 + 16, 500) or ink(x0 + 220, 505, x0 + 398, 529):
        failures.append('paint outside the heading and label boxes')

    for failure in failures:
        print('FAIL:', failure)
    print(f'{len(failures)} painting check(s) failed' if failures else 'painting OK')
    return 1 if failures else 0


if __name__ == '__main__':
    sys.exit(main())
