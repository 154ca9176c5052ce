"""Turns the editable files of resources/ into one script for the resource compiler.

Usage: pack_resources.py SCRIPT FILE...

    *.rc                   a piece of the script
    *.manifest             the program's manifest
    *.form                 a "FORM" resource named by the file's stem
    pictures/NAME.xpm      a bitmap; what is transparent becomes magenta
    icons/NAME.SIZE.xpm    one size of the icon NAME
    cursors/NAME.xpm       a black-and-white cursor, with the hot spot that the picture names
    *.cpp, *.h             a "CPP_SOURCE" resource, for the source viewer

Texts are converted to code page 1251 with CR LF. The converted files are put beside SCRIPT.
"""

import re
import struct
import sys
from collections import Counter, defaultdict
from pathlib import Path

TRANSPARENT = None
BLACK = (0, 0, 0)
WHITE = (255, 255, 255)
MAGENTA = (255, 0, 255)
ICON_FILE, CURSOR_FILE = 1, 2


def windows_text(path):
    try:
        return path.read_text(encoding="utf-8").replace("\n", "\r\n").encode("cp1251")
    except UnicodeEncodeError as error:
        line = error.object.count("\n", 0, error.start) + 1
        sys.exit(f"{path}:{line}: code page 1251 has no U+{ord(error.object[error.start]):04X}")


class Picture:
    """An XPM picture with one character per pixel and colours given as #RRGGBB or None."""

    def __init__(self, path):
        header, *lines = re.findall(r'"(.*)"', path.read_text(encoding="utf-8"))
        self.width, self.height, colour_count, _, *self.hot_spot = map(int, header.split())
        palette = {line[0]: self.colour(line.split()[-1]) for line in lines[:colour_count]}
        rows = lines[colour_count:]
        if len(rows) != self.height or any(len(row) != self.width or set(row) - set(palette) for row in rows):
            sys.exit(f"{path}: the rows don't match the size and colours in the header")
        self.rows = [[palette[pixel] for pixel in row] for row in rows]

    @staticmethod
    def colour(text):
        return TRANSPARENT if text == "None" else tuple(bytes.fromhex(text[1:]))

    def scan_lines(self, encode):
        """The rows as a device-independent bitmap holds them: bottom up, each padded to four bytes."""
        lines = (encode(row) for row in reversed(self.rows))
        return b"".join(line + bytes(-len(line) % 4) for line in lines)

    def colour_plane(self, background):
        return self.scan_lines(lambda row: b"".join(bytes(pixel or background)[::-1] for pixel in row))

    def bit_plane(self, colour):
        """One bit per pixel, set where the pixel has the colour."""

        def encode(row):
            bits = "".join("1" if pixel == colour else "0" for pixel in row)
            return bytes(int(bits[at : at + 8].ljust(8, "0"), 2) for at in range(0, len(bits), 8))

        return self.scan_lines(encode)

    def info_header(self, bits, planes=1):
        return struct.pack("<IiiHH24x", 40, self.width, self.height * planes, 1, bits)


def bitmap_file(picture):
    header, pixels = picture.info_header(24), picture.colour_plane(MAGENTA)
    offset = 14 + len(header)
    return struct.pack("<2sI4xI", b"BM", offset + len(pixels), offset) + header + pixels


def image_directory(kind, images):
    """An icon or cursor file. Each image is a picture, the two words whose meaning depends on the kind, and data."""
    directory = struct.pack("<2xHH", kind, len(images))
    offset = len(directory) + 16 * len(images)
    for picture, words, data in images:
        directory += struct.pack("<BB2xHHII", picture.width, picture.height, *words, len(data), offset)
        offset += len(data)
    return directory + b"".join(data for _, _, data in images)


def icon_file(pictures):
    def data(picture):
        return picture.info_header(24, planes=2) + picture.colour_plane(BLACK) + picture.bit_plane(TRANSPARENT)

    return image_directory(ICON_FILE, [(picture, (1, 24), data(picture)) for picture in pictures])


def cursor_file(picture):
    palette = bytes([*BLACK, 0, *WHITE, 0])
    data = picture.info_header(1, planes=2) + palette + picture.bit_plane(WHITE) + picture.bit_plane(TRANSPARENT)
    return image_directory(CURSOR_FILE, [(picture, picture.hot_spot or (0, 0), data)])


def source_texts(files):
    """The system keeps resource names in capitals, so their spelling goes into a list of its own, in the same order."""
    uses = Counter(path.name.upper() for path in files)
    named = {f"{path.name}({path.parent.name})" if uses[path.name.upper()] > 1 else path.name: path for path in files}
    names = sorted(named, key=str.upper)
    for name in names:
        yield name.upper(), "CPP_SOURCE", windows_text(named[name])
    if names:
        yield "SOURCE_NAMES", "RCDATA", "\r\n".join(names).encode("cp1251")


def resources(files):
    """Yields the name, type and bytes of each resource."""
    yield from source_texts([path for path in files if path.suffix in (".cpp", ".h")])
    icons = defaultdict(list)
    for path in files:
        if path.suffix == ".manifest":
            yield "1", "24", path.read_bytes()
        elif path.suffix == ".form":
            yield path.stem, "FORM", windows_text(path)
        elif path.parent.name == "pictures":
            yield path.stem, "BITMAP", bitmap_file(Picture(path))
        elif path.parent.name == "cursors":
            yield path.stem, "CURSOR", cursor_file(Picture(path))
        elif path.parent.name == "icons":
            icons[path.name.split(".")[0]].append(Picture(path))
    for name, pictures in icons.items():
        yield name, "ICON", icon_file(pictures)


def main(script, *files):
    script.parent.mkdir(parents=True, exist_ok=True)
    lines = [b"#pragma code_page(1251)"]
    lines += [windows_text(path) for path in files if path.suffix == ".rc"]
    for number, (name, kind, data) in enumerate(resources(files)):
        packed = script.with_name(f"{number}.bin")
        packed.write_bytes(data)
        lines.append(f'{name} {kind} "{packed}"'.encode())
    script.write_bytes(b"\n".join(lines) + b"\n")


if __name__ == "__main__":
    main(*map(Path, sys.argv[1:]))
