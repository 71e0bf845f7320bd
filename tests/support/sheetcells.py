#!/usr/bin/python3
"""Prints the cells of a spreadsheet file as a spreadsheet reader sees them, for the tests.

Usage: sheetcells.py FILE. Reads a worksheet stream of BIFF records or an xlsx workbook with
xlrd (Debian's python3-xlrd 1.2) and prints one JSON list with one object per worksheet:
{"name": ..., "cells": [[row, column, kind, value], ...]}, kind "number", "text" or "empty"
(an empty cell that the file holds), rows and columns from 0. Exits with 77 when xlrd is
missing, so that the caller can skip.
"""
import json
import sys

try:
    import xlrd
except ImportError:
    print("python3-xlrd is not installed", file=sys.stderr)
    sys.exit(77)

# xlrd keeps Excel 95's limit of 16384 rows for worksheets older than BIFF8, which a stream of
# version 0 is taken for; its row numbers are 16-bit, so every one of its 65536 rows is read.
_sheet_init = xlrd.sheet.Sheet.__init__


def _sheet_init_all_rows(self, *args, **kwargs):
    _sheet_init(self, *args, **kwargs)
    self.utter_max_rows = 65536


xlrd.sheet.Sheet.__init__ = _sheet_init_all_rows

KINDS = {xlrd.XL_CELL_NUMBER: "number", xlrd.XL_CELL_TEXT: "text", xlrd.XL_CELL_BLANK: "empty"}


def main(path):
    with open(path, "rb") as file:
        xlsx = file.read(2) == b"PK"
    # Empty cells are reported only with the formatting, which xlrd reads from BIFF files only.
    # A BIFF stream names no code page: its texts are Latin-1.
    if xlsx:
        book = xlrd.open_workbook(path)
    else:
        book = xlrd.open_workbook(path, formatting_info=True, encoding_override="latin_1")
    sheets = []
    for sheet in book.sheets():
        cells = []
        for row in range(sheet.nrows):
            for column, cell in enumerate(sheet.row(row)):
                if cell.ctype != xlrd.XL_CELL_EMPTY:
                    cells.append([row, column, KINDS.get(cell.ctype, str(cell.ctype)), cell.value])
        sheets.append({"name": sheet.name, "cells": cells})
    json.dump(sheets, sys.stdout, ensure_ascii=False)


if __name__ == "__main__":
    main(sys.argv[1])
