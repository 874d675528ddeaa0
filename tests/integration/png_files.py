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
