#!/usr/bin/env python3
"""Draws the Quarn icon: a doorway in a wall with a cantilever canopy slab over it.

The drawing is a list of rectangles on a 32 x 32 grid, painted in order, all in the sixteen
standard VGA colours so that the same drawing serves the 16-colour picture of the About window.
Writes, next to this script:
  quarn.svg              scalable drawing
  quarn-<size>.png       16, 24, 32, 48, 64 and 256 pixels square, true colour with transparency
  quarn-16colour.png     32 x 32, 4-bit palette of the 16 colours, fuchsia transparent
  quarn.ico              the Windows icon: 16, 24, 32 and 48 pixels as 32-bit bitmaps, 256 as PNG
  quarn-installer.bmp    the side picture of the installer's welcome and finish pages, 164 x 314
Only the Python standard library is used.  Run:  python3 icons/make_icons.py
"""

import pathlib
import struct
import zlib

GRID = 32

# The sixteen standard colours; index 13 (fuchsia) is the transparent key of the palette image.
PALETTE = [
    0x000000, 0x800000, 0x008000, 0x808000, 0x000080, 0x800080, 0x008080, 0xC0C0C0,
    0x808080, 0xFF0000, 0x00FF00, 0xFFFF00, 0x0000FF, 0xFF00FF, 0x00FFFF, 0xFFFFFF,
]
BLACK, MAROON, GREY, SILVER, RED, YELLOW, WHITE = 0, 1, 8, 7, 9, 11, 15
TRANSPARENT = 13

# (x, y, width, height, colour index), painted in this order on a transparent grid.
SHAPES = [
    (3, 3, 26, 26, GREY),  # wall, its outline
    (4, 4, 24, 25, SILVER),  # wall face
    (7, 14, 18, 1, GREY),  # shadow of the slab on the wall
    (11, 14, 10, 15, BLACK),  # door opening
    (12, 15, 8, 14, MAROON),  # door leaf
    (17, 21, 2, 2, YELLOW),  # door handle
    (6, 9, 20, 1, WHITE),  # lit top face of the canopy slab
    (6, 10, 20, 3, GREY),  # front edge of the slab
    (6, 13, 20, 1, BLACK),  # underside of the slab
    (1, 29, 30, 1, BLACK),  # ground line
    (2, 30, 28, 1, GREY),  # ground
]
# The top bars of the cantilever, seen end-on in the slab's front edge.
SHAPES += [(x, 10, 1, 1, RED) for x in range(8, 25, 3)]


# The square sizes of the true-colour pictures: the hicolor theme takes 32 and 64, the window and
# the Windows icon 16, 24, 32, 48 and 256.
PNG_SIZES = (16, 24, 32, 48, 64, 256)
ICO_SIZES = (16, 24, 32, 48, 256)
# Windows keeps the large size as PNG; the small ones as bitmaps, which every icon reader knows.
ICO_PNG_FROM = 256


def cell_span(start, length, size):
    """The pixels a run of grid cells covers at the given picture size: both edges rounded to the
    nearest pixel, at least one pixel wide, so that a one-cell bar stays visible at 16 pixels."""
    first = round(start * size / GRID)
    last = max(round((start + length) * size / GRID), first + 1)
    return range(first, last)


def grid_indices(size=GRID):
    cells = [[TRANSPARENT] * size for _ in range(size)]
    for x, y, w, h, colour in SHAPES:
        for row in cell_span(y, h, size):
            for col in cell_span(x, w, size):
                cells[row][col] = colour
    return cells


def png_chunk(kind, data):
    body = kind + data
    return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)


def png_file(width, height, colour_type, bit_depth, rows, extra_chunks=()):
    header = struct.pack(">IIBBBBB", width, height, bit_depth, colour_type, 0, 0, 0)
    raw = b"".join(b"\x00" + row for row in rows)  # filter type 0 on every row
    return (
        b"\x89PNG\r\n\x1a\n"
        + png_chunk(b"IHDR", header)
        + b"".join(extra_chunks)
        + png_chunk(b"IDAT", zlib.compress(raw, 9))
        + png_chunk(b"IEND", b"")
    )


def rgba(index):
    """Red, green, blue and alpha of a palette index."""
    rgb = PALETTE[index]
    return (rgb >> 16, (rgb >> 8) & 0xFF, rgb & 0xFF, 0 if index == TRANSPARENT else 255)


def rgba_png(cells):
    rows = [b"".join(bytes(rgba(index)) for index in row) for row in cells]
    return png_file(len(cells), len(cells), 6, 8, rows)


def ico_bitmap(cells):
    """One icon image as Windows stores it: a BITMAPINFOHEADER of twice the height (colour and
    mask), the colour rows bottom up in blue, green, red, alpha order, then the 1-bit mask rows
    (set where transparent), each padded to four bytes."""
    size = len(cells)
    header = struct.pack("<IiiHHIIiiII", 40, size, size * 2, 1, 32, 0, 0, 0, 0, 0, 0)
    colour = b""
    mask = b""
    mask_row_bytes = (size + 31) // 32 * 4
    for row in reversed(cells):
        for index in row:
            r, g, b, a = rgba(index)
            colour += bytes((b, g, r, a))
        bits = 0
        for index in row:
            bits = (bits << 1) | (index == TRANSPARENT)
        bits <<= mask_row_bytes * 8 - size
        mask += bits.to_bytes(mask_row_bytes, "big")
    return header + colour + mask


def ico_file():
    """The icon directory, one entry per size, then the images in the same order."""
    images = []
    for size in ICO_SIZES:
        cells = grid_indices(size)
        images.append(rgba_png(cells) if size >= ICO_PNG_FROM else ico_bitmap(cells))
    directory = struct.pack("<HHH", 0, 1, len(images))
    offset = len(directory) + 16 * len(images)
    for size, image in zip(ICO_SIZES, images):
        # A width or height of 256 is written as 0.
        directory += struct.pack("<BBBBHHII", size % 256, size % 256, 0, 0, 1, 32, len(image), offset)
        offset += len(image)
    return directory + b"".join(images)


def palette_png(cells):
    rows = [bytes((r[i] << 4) | r[i + 1] for i in range(0, GRID, 2)) for r in cells]
    plte = b"".join(bytes((c >> 16, (c >> 8) & 0xFF, c & 0xFF)) for c in PALETTE)
    trns = bytes(0 if i == TRANSPARENT else 255 for i in range(len(PALETTE)))
    return png_file(GRID, GRID, 3, 4, rows, (png_chunk(b"PLTE", plte), png_chunk(b"tRNS", trns)))


def svg_text():
    lines = [
        '<?xml version="1.0" encoding="UTF-8"?>',
        '<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="0 0 %d %d"'
        ' shape-rendering="crispEdges">' % (GRID * 2, GRID * 2, GRID, GRID),
        "  <title>Quarn</title>",
    ]
    for x, y, w, h, colour in SHAPES:
        lines.append(
            '  <rect x="%d" y="%d" width="%d" height="%d" fill="#%06x"/>'
            % (x, y, w, h, PALETTE[colour])
        )
    lines.append("</svg>")
    return "\n".join(lines) + "\n"


# The installer's side picture: the size its welcome and finish pages show unscaled at 100 %, the
# drawing four pixels a grid cell on a navy ground, centred across and a little above the middle.
SIDE_WIDTH, SIDE_HEIGHT = 164, 314
SIDE_GROUND = 0x000080
SIDE_ICON_SIZE = GRID * 4
SIDE_ICON_LEFT = (SIDE_WIDTH - SIDE_ICON_SIZE) // 2
SIDE_ICON_TOP = 60


def side_picture_bmp():
    """A 24-bit Windows bitmap, the only kind the installer's pages load: file and info headers,
    then the rows bottom up in blue, green, red order, each padded to four bytes."""
    cells = grid_indices(SIDE_ICON_SIZE)
    row_bytes = (SIDE_WIDTH * 3 + 3) // 4 * 4
    rows = []
    for y in range(SIDE_HEIGHT):
        row = b""
        for x in range(SIDE_WIDTH):
            rgb = SIDE_GROUND
            col, line = x - SIDE_ICON_LEFT, y - SIDE_ICON_TOP
            if 0 <= col < SIDE_ICON_SIZE and 0 <= line < SIDE_ICON_SIZE:
                index = cells[line][col]
                if index != TRANSPARENT:
                    rgb = PALETTE[index]
            row += bytes((rgb & 0xFF, (rgb >> 8) & 0xFF, rgb >> 16))
        rows.append(row + b"\x00" * (row_bytes - len(row)))
    pixels = b"".join(reversed(rows))
    info = struct.pack("<IiiHHIIiiII", 40, SIDE_WIDTH, SIDE_HEIGHT, 1, 24, 0, len(pixels), 2835,
                       2835, 0, 0)
    offset = 14 + len(info)
    header = struct.pack("<2sIHHI", b"BM", offset + len(pixels), 0, 0, offset)
    return header + info + pixels


def main():
    here = pathlib.Path(__file__).resolve().parent
    cells = grid_indices()
    (here / "quarn.svg").write_text(svg_text(), encoding="utf-8")
    for size in PNG_SIZES:
        (here / ("quarn-%d.png" % size)).write_bytes(rgba_png(grid_indices(size)))
    (here / "quarn-16colour.png").write_bytes(palette_png(cells))
    (here / "quarn.ico").write_bytes(ico_file())
    (here / "quarn-installer.bmp").write_bytes(side_picture_bmp())


if __name__ == "__main__":
    main()
