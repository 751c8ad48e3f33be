#!/usr/bin/env python3
"""Prints what a spreadsheet reader sees in an xlsx workbook, as JSON.

Cells, number formats, merges, row heights and conditional formats come
from openpyxl; pictures (anchor, cell, shown size, embedded bytes) straight
from the drawing parts, which openpyxl only keeps with Pillow installed.
"""
import hashlib
import json
import posixpath
import sys
import zipfile
import xml.etree.ElementTree as ET

import openpyxl

NS = {
    "xdr": "http://schemas.openxmlformats.org/drawingml/2006/spreadsheetDrawing",
    "a": "http://schemas.openxmlformats.org/drawingml/2006/main",
    "r": "http://schemas.openxmlformats.org/officeDocument/2006/relationships",
    "rel": "http://schemas.openxmlformats.org/package/2006/relationships",
}


def rels(z, part):
    folder, name = posixpath.split(part)
    path = posixpath.join(folder, "_rels", name + ".rels")
    if path not in z.namelist():
        return {}
    out = {}
    for r in ET.fromstring(z.read(path)).findall("rel:Relationship", NS):
        out[r.get("Id")] = posixpath.normpath(posixpath.join(folder, r.get("Target")))
    return out


def pictures(z, sheet_part):
    out = []
    for target in rels(z, sheet_part).values():
        if "/drawings/" not in target:
            continue
        media = rels(z, target)
        root = ET.fromstring(z.read(target))
        for anchor in root:
            kind = anchor.tag.split("}")[1]
            frm = anchor.find("xdr:from", NS)
            ext = anchor.find(".//a:xfrm/a:ext", NS)
            blip = anchor.find(".//a:blip", NS)
            data = z.read(media[blip.get("{%s}embed" % NS["r"])])
            out.append({
                "anchor": kind,
                "editAs": anchor.get("editAs", ""),
                "col": int(frm.find("xdr:col", NS).text),
                "row": int(frm.find("xdr:row", NS).text),
                "colOff": int(frm.find("xdr:colOff", NS).text),
                "rowOff": int(frm.find("xdr:rowOff", NS).text),
                "cx": int(ext.get("cx")),
                "cy": int(ext.get("cy")),
                "md5": hashlib.md5(data).hexdigest(),
                "png": data.startswith(b"\x89PNG"),
            })
    return out


def sheet_parts(z):
    book = ET.fromstring(z.read("xl/workbook.xml"))
    targets = rels(z, "xl/workbook.xml")
    main = "{http://schemas.openxmlformats.org/spreadsheetml/2006/main}"
    return {s.get("name"): targets[s.get("{%s}id" % NS["r"])]
            for s in book.iter(main + "sheet")}


def color(c):
    return c.rgb if c is not None and isinstance(c.rgb, str) else None


def main(path):
    wb = openpyxl.load_workbook(path)
    parts = sheet_parts(zipfile.ZipFile(path))
    z = zipfile.ZipFile(path)
    sheets = []
    for ws in wb.worksheets:
        cells = {}
        for row in ws.iter_rows():
            for c in row:
                if c.value is None:
                    continue
                cells[c.coordinate] = {"v": c.value, "t": c.data_type,
                                       "f": c.number_format}
        rules = []
        for rng in ws.conditional_formatting:
            for rule in rng.rules:
                fill = rule.dxf.fill if rule.dxf is not None else None
                rules.append({
                    "range": str(rng.sqref), "type": rule.type,
                    "operator": rule.operator, "formula": list(rule.formula),
                    "start": color(fill.start_color) if fill is not None else None,
                    "end": color(fill.end_color) if fill is not None else None,
                })
        heights = {str(i): d.height for i, d in ws.row_dimensions.items()
                   if d.height is not None}
        sheets.append({
            "name": ws.title, "cells": cells,
            "merged": sorted(str(m) for m in ws.merged_cells.ranges),
            "heights": heights, "rules": rules,
            "pictures": pictures(z, parts[ws.title]),
        })
    json.dump({"sheets": sheets}, sys.stdout, ensure_ascii=False)


if __name__ == "__main__":
    main(sys.argv[1])
