#!/usr/bin/env python3
"""Writes the pictures in this folder. The JPEG, GIF and TIFF files need ImageMagick.

Each PNG is 9 x 5 and is named TYPE_DEPTH[_key|_alpha][_interlaced]. Channel C of the pixel (X, Y)
has the level (X + 2 Y + C) mod 4 out of 3, or mod 2 out of 1 at one bit. The palette holds what
an RGB pixel would be, and the transparent colour is that of the pixel (1, 0).
"""
import pathlib
import struct
import subprocess
import zlib

FOLDER = pathlib.Path(__file__).parent
WIDTH, HEIGHT = 9, 5
ADAM7 = [(0, 0, 8, 8), (4, 0, 8, 8), (0, 4, 4, 8), (2, 0, 4, 4), (0, 2, 2, 4), (1, 0, 2, 2),
         (0, 1, 1, 2)]
TYPES = {  # The number in the header, the channels and the depths.
    "gray": (0, [0], [1, 2, 4, 8, 16]),
    "rgb": (2, [0, 1, 2], [8, 16]),
    "palette": (3, [0], [1, 2, 4, 8]),
    "grayalpha": (4, [0, 3], [8, 16]),
    "rgba": (6, [0, 1, 2, 3], [8, 16]),
}


def chunk(kind, data=b""):
    return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))


def png(kind, depth, extra="", interlaced=False, size=(WIDTH, HEIGHT), compress=zlib.compress):
    number, channels, _ = TYPES[kind]
    levels = 2 if depth == 1 else 4

    def level(n, bits):
        value = n % levels * (2**bits - 1) // (levels - 1)
        return value ^ 0x20 if bits == 16 else value  # Unequal bytes show a wrong byte order.

    def samples(n):
        return [n % levels] if kind == "palette" else [level(n + c, depth) for c in channels]

    def row(xs, y):
        bits = "".join(f"{sample:0{depth}b}" for x in xs for sample in samples(x + 2 * y))
        return b"\0" + bytes(int(bits[i:i + 8].ljust(8, "0"), 2) for i in range(0, len(bits), 8))

    out = b"\x89PNG\r\n\x1a\n"
    out += chunk(b"IHDR", struct.pack(">IIBBBBB", *size, depth, number, 0, 0, interlaced))
    if kind == "palette":
        out += chunk(b"PLTE", bytes(level(n + c, 8) for n in range(levels) for c in range(3)))
    if extra == "_alpha":
        out += chunk(b"tRNS", bytes(level(n + 3, 8) for n in range(levels)))
    elif extra == "_key":
        key = b"\xff\0" if kind == "palette" else struct.pack(f">{len(channels)}H", *samples(1))
        out += chunk(b"tRNS", key)
    passes = ADAM7 if interlaced else [(0, 0, 1, 1)]
    rows = [row(range(x, WIDTH, dx), y) for x, y0, dx, dy in passes for y in range(y0, HEIGHT, dy)]
    return out + chunk(b"IDAT", compress(b"".join(rows))) + chunk(b"IEND")


def with_header(file, depth, number):
    """The file with another bit depth and colour type in its header."""
    header = file[16:24] + bytes([depth, number]) + file[26:29]
    return file[:8] + chunk(b"IHDR", header) + file[33:]


for kind, (number, _, depths) in TYPES.items():
    for depth in depths:
        for extra in ["", "_key"] if number < 4 else [""]:
            for suffix in ["", "_interlaced"] if depth == 8 else [""]:
                file = png(kind, depth, extra, bool(suffix))
                (FOLDER / f"{kind}_{depth}{extra}{suffix}.png").write_bytes(file)

for name, file in {
    "palette_8_alpha": png("palette", 8, "_alpha"),
    # Faults behind correct chunk checksums.
    "bad_huge": png("rgba", 8, size=(0x7FFFFFFF, 0x7FFFFFFF)),
    "bad_large": png("rgba", 8, size=(10000, 10000)),
    "bad_zero": png("rgba", 8, size=(0, HEIGHT)),
    "bad_depth": png("rgb", 4),
    "bad_depth_palette": with_header(png("palette", 8), 16, 3),
    "bad_type": with_header(png("rgb", 8), 8, 5),
    "bad_rows": png("rgba", 8, size=(WIDTH, HEIGHT + 1)),
    "bad_deflate": png("rgba", 8, compress=lambda data: zlib.compress(data)[:20]),
    "bad_filter": png("rgba", 8, compress=lambda data: zlib.compress(b"\x09" + data[1:])),
}.items():
    (FOLDER / f"{name}.png").write_bytes(file)

for extension in ["jpg", "gif", "tif"]:
    subprocess.run(["convert", "-size", "16x16", "xc:red", "xc:blue", "+append", "-depth", "8",
                    "-strip", FOLDER / f"red_blue.{extension}"], check=True)
