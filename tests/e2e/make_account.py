#!/usr/bin/env python3
"""Writes an account file for a scenario.

Usage: make_account.py FILE NAME [R|-,YYYYMMDD,NUM,DESCRIPTION,PAYMENT,DEPOSIT ...]

The date is stored as given (any eight digits, or empty for no date), with its
year and, for a real calendar day, its day of the year; amounts are stored as
the doubles Python reads from them ("10.125" stays 10.125).
"""
import datetime
import struct
import sys


def day_of_year(key):
    try:
        return datetime.datetime.strptime(key, "%Y%m%d").timetuple().tm_yday
    except ValueError:
        return 1 if key else 0


def record(reconciled, key, num, desc, pay, dep):
    b = bytearray(128)
    if reconciled == "R":
        b[0] = ord("R")
    b[2:10] = key.encode()
    b[11:13] = struct.pack("<H", int(key[:4]) if key else 0)
    b[13:15] = struct.pack("<H", day_of_year(key))
    b[15:15 + len(num)] = num.encode()
    b[20:22] = struct.pack("<H", int(num) if num else 0)
    b[22:22 + len(desc)] = desc.encode()
    b[112:120] = struct.pack("<d", float(pay or 0))
    b[120:128] = struct.pack("<d", float(dep or 0))
    return bytes(b)


def main():
    path, name, rows = sys.argv[1], sys.argv[2], sys.argv[3:]
    header = bytearray(128)
    header[0] = 0xFE
    header[2:2 + len(name)] = name.encode()
    first = rows[0].split(",") if rows else ["-", "20261101", "", "", "0", "0"]
    header[91:99] = struct.pack("<d", float(first[5] or 0))
    header[99:107] = first[1].encode()
    header[108:110] = struct.pack("<H", int(first[1][:4]))
    header[110:112] = struct.pack("<H", 1)
    with open(path, "wb") as out:
        out.write(bytes(header) + b"".join(record(*row.split(",")) for row in rows))


main()
