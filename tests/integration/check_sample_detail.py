# SPDX-License-Identifier: GPL-3.0-or-later
"""check_sample_detail.py ARABIC_DIR: every skin picture of the built sample course has
twice the pixels of its place in the 800 x 600 design (the detail the program decodes for a
full screen): backgrounds 1600 x 1200, buttons' and animations' pictures twice their Rect.
Window outlines and hit masks stay at design size."""
import os
import re
import struct
import sys

DETAIL = 2


def picture_size(path):
    with open(path, "rb") as f:
        data = f.read()
    if data.startswith(b"\x89PNG"):
        return struct.unpack(">II", data[16:24])
    if data[:6] in (b"GIF87a", b"GIF89a"):
        return struct.unpack("<HH", data[6:10])
    if data.startswith(b"BM"):
        width, height = struct.unpack("<ii", data[18:26])
        return width, abs(height)
    if data.startswith(b"\xff\xd8"):
        pos = 2
        while pos + 9 < len(data):
            marker, length = data[pos + 1], struct.unpack(">H", data[pos + 2:pos + 4])[0]
            if marker in (0xC0, 0xC1, 0xC2):
                height, width = struct.unpack(">HH", data[pos + 5:pos + 9])
                return width, height
            pos += 2 + length
    raise ValueError(f"{path}: not a picture this check reads")


def sections(text):
    """[(header, {key: value})] of an INI text."""
    out = []
    for line in text.splitlines():
        line = line.strip()
        if line.startswith("["):
            out.append((line.strip("[]"), {}))
        elif "=" in line and out:
            key, value = line.split("=", 1)
            out[-1][1][key.strip()] = value.strip()
    return out


def main():
    skins = os.path.join(sys.argv[1], "Skn")
    failures, checked = [], 0
    for name in sorted(os.listdir(skins)):
        if not name.lower().endswith(".skn"):
            continue
        with open(os.path.join(skins, name), encoding="utf-8") as f:
            text = f.read()
        for header, keys in sections(text):
            if header == "Skin":
                wanted = {keys["Background"]: (800 * DETAIL, 600 * DETAIL)}
            elif "Rect" in keys and re.match(r"(Button|Animation) ", header):
                _, _, w, h = (int(v) for v in keys["Rect"].split(","))
                files = [keys[k] for k in ("Normal", "Hover", "Pressed") if k in keys]
                files += [f.strip() for f in keys.get("Frames", "").split(",") if f.strip()]
                wanted = {f: (w * DETAIL, h * DETAIL) for f in files}
            else:
                continue
            for picture, size in wanted.items():
                got = tuple(picture_size(os.path.join(skins, picture)))
                checked += 1
                if got != size:
                    failures.append(f"{name} [{header}] {picture}: {got[0]} x {got[1]}, not {size[0]} x {size[1]}")
    if checked < 100:
        failures.append(f"only {checked} skin pictures found")
    for failure in failures[:20]:
        print(failure)
    print(f"{checked} skin pictures, {len(failures)} not at {DETAIL} x their place")
    sys.exit(1 if failures else 0)


if __name__ == "__main__":
    main()
