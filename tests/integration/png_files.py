# SPDX-License-Identifier: GPL-3.0-or-later
"""PNG pictures for the integration checks: written without an image library, and their
pixel rows read back to compare two screenshots."""
import struct
import zlib


def png(width, height, pixel):
    """A PNG of 8-bit RGB or RGBA pixels: `pixel` is one colour for every pixel, or
    pixel(x, y) -> colour; a colour is a tuple of 3 or 4 bytes."""
    # Compressed a row at a time: an 8-megapixel picture of one colour is a few kilobytes,
    # and the process writing it (whose size a program it then starts inherits) stays small.
    packer = zlib.compressobj(9)
    if callable(pixel):
        channels = len(pixel(0, 0))
        idat = b"".join(packer.compress(b"\0" + bytes(c for x in range(width) for c in pixel(x, y))) for y in range(height))
    else:
        channels = len(pixel)
        row = b"\0" + bytes(pixel) * width
        idat = b"".join(packer.compress(row) for _ in range(height))
    idat += packer.flush()

    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))

    colour_type = 6 if channels == 4 else 2
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, colour_type, 0, 0, 0))
            + chunk(b"IDAT", idat) + chunk(b"IEND", b""))


def png_pixels(path):
    """The picture's pixel rows as stored (filters included): equal for equal pictures."""
    with open(path, "rb") as f:
        data = f.read()
    pos, idat = 8, b""
    while pos < len(data):
        length = struct.unpack(">I", data[pos:pos + 4])[0]
        if data[pos + 4:pos + 8] == b"IDAT":
            idat += data[pos + 8:pos + 8 + length]
        pos += 12 + length
    return zlib.decompress(idat)


def png_image(path):
    """The picture as (width, height, rows): rows[y][x] is an (r, g, b) tuple. Reads the
    8-bit RGB and RGBA pictures the program saves; anything else fails the read."""
    with open(path, "rb") as f:
        data = f.read()
    if data[:8] != b"\x89PNG\r\n\x1a\n":
        raise ValueError(f"{path} is not a PNG")
    pos, idat, head = 8, b"", None
    while pos < len(data):
        length = struct.unpack(">I", data[pos:pos + 4])[0]
        kind = data[pos + 4:pos + 8]
        if kind == b"IHDR":
            head = struct.unpack(">IIBBBBB", data[pos + 8:pos + 21])
        elif kind == b"IDAT":
            idat += data[pos + 8:pos + 8 + length]
        pos += 12 + length
    width, height, depth, colour_type, _, _, interlace = head
    if depth != 8 or colour_type not in (2, 6) or interlace:
        raise ValueError(f"{path}: depth {depth}, colour type {colour_type}, interlace {interlace}")
    step = 4 if colour_type == 6 else 3
    stride = width * step
    raw = zlib.decompress(idat)
    rows, previous = [], bytearray(stride)
    for y in range(height):
        kind, line = raw[y * (stride + 1)], bytearray(raw[y * (stride + 1) + 1:(y + 1) * (stride + 1)])
        for i in range(stride):
            left = line[i - step] if i >= step else 0
            up = previous[i]
            corner = previous[i - step] if i >= step else 0
            if kind == 1:
                line[i] = (line[i] + left) & 0xFF
            elif kind == 2:
                line[i] = (line[i] + up) & 0xFF
            elif kind == 3:
                line[i] = (line[i] + (left + up) // 2) & 0xFF
            elif kind == 4:
                guess = left + up - corner
                near = min((abs(guess - left), 0, left), (abs(guess - up), 1, up), (abs(guess - corner), 2, corner))
                line[i] = (line[i] + near[2]) & 0xFF
        rows.append([tuple(line[x * step:x * step + 3]) for x in range(width)])
        previous = line
    return width, height, rows
