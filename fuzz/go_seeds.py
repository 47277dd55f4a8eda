#!/usr/bin/env python3
"""Writes the seed corpus of fuzz_go: the worked examples' field sets and a few long texts.

    fuzz/go_seeds.py [folder]      (default: fuzz/corpus/fuzz_go)

Each seed is the input that go_fuzz.cc decodes into that window. libFuzzer's FuzzedDataProvider
takes strings from the front of the input and integers and booleans from the back, the first
integer from the very last byte and each integer's most significant byte first; this file takes
the same steps in the same order as WindowOf in go_fuzz.cc, so change both together.
"""

import pathlib
import sys

# The input fields in the order of terrak::Field, results left out.
FIELDS = [
    "soil_resistivity", "lightning_current", "depth", "electrode_diameter", "strip_thickness",
    "strip_width", "ray_count", "ray_length", "contour_diameter", "contour_length",
    "contour_width", "natural_resistance", "rod_count", "rod_length", "rod_diameter",
]


class Seed:
    def __init__(self):
        self.front = bytearray()
        self.back = []  # bytes in the order they are taken from the end

    def integer(self, value, lowest, highest):
        span = highest - lowest
        count = 0
        while count < 4 and span >> (8 * count):
            count += 1
        offset = value - lowest
        assert 0 <= offset <= span
        self.back += list(offset.to_bytes(count, "big"))

    def boolean(self, value):
        self.integer(1 if value else 0, 0, 255)

    def string(self, text):
        data = text.encode()
        assert b"\\" not in data
        self.front += data + b"\\ "  # a backslash and another byte end the string

    def bytes(self):
        return bytes(self.front) + bytes(reversed(self.back))


def make(mark=",", texts=None, section=0, contour_shape=0, rod_soil=0, layout=0,
         angle_steel=False, natural_grounding=False, reinforce=False):
    """texts maps a field to ("text", t), ("integer", n), ("decimal", whole, mark, fraction) or
    ("zeros", count): how FieldText forms it. Every other field keeps the window's own text."""
    texts = texts or {}
    seed = Seed()
    seed.boolean(mark == ",")
    for field in FIELDS:
        how = texts.get(field)
        if how is None:
            seed.integer(0, 0, 5)
        elif how[0] == "text":
            seed.integer(1 if len(how[1]) < 24 else 2, 0, 5)
            seed.string(how[1])
        elif how[0] == "integer":
            seed.integer(3, 0, 5)
            seed.integer(how[1], -100, 1000)
        elif how[0] == "decimal":
            seed.integer(4, 0, 5)
            seed.integer(how[1], -50, 500)
            seed.boolean(how[2] == ",")
            seed.integer(how[3], 0, 99999)
        elif how[0] == "zeros":
            seed.integer(5, 0, 5)
            seed.integer(how[1], 0, 40000)
    seed.integer(section, -1, 2)
    seed.integer(contour_shape, -1, 2)
    seed.integer(rod_soil, -1, 3)
    seed.integer(layout, -1, 3)
    seed.boolean(angle_steel)
    seed.boolean(natural_grounding)
    seed.boolean(reinforce)
    return seed.bytes()


HORIZONTAL, CONTOUR, VERTICAL = 0, 1, 2
PIPE, STRIP = 0, 1
DIAMETER, RECTANGLE = 0, 1
SEEDS = {
    "defaults": make(),
    "natural_grounding": make(natural_grounding=True),
    "two_rods_100": make(texts={"rod_count": ("integer", 2)}, reinforce=True),
    "one_rod_1000": make(texts={"rod_count": ("text", "1")}, rod_soil=2, reinforce=True),
    "rods_500": make(texts={"rod_count": ("integer", 2)}, rod_soil=1, reinforce=True),
    "rods_no_soil": make(rod_soil=-1, reinforce=True),
    "contour_8": make(layout=CONTOUR),
    "contour_1x1": make(layout=CONTOUR, contour_shape=RECTANGLE),
    "contour_8_two_rods": make(texts={"rod_count": ("integer", 2)}, layout=CONTOUR,
                               reinforce=True),
    "vertical": make(layout=VERTICAL),
    "vertical_angle_steel": make(layout=VERTICAL, angle_steel=True),
    "angle_steel_264": make(texts={"soil_resistivity": ("integer", 264),
                                   "ray_length": ("decimal", 3, ",", 75),
                                   "electrode_diameter": ("text", "1,4619")},
                            layout=VERTICAL, angle_steel=True),
    "strip": make(section=STRIP),
    "strip_rectangle_rods_natural": make(section=STRIP, layout=CONTOUR, contour_shape=RECTANGLE,
                                         natural_grounding=True, reinforce=True),
    "three_rays": make(texts={"ray_count": ("integer", 3)}),
    "four_rays_rods": make(texts={"ray_count": ("integer", 4), "ray_length": ("integer", 6),
                                  "rod_count": ("integer", 2)}, reinforce=True),
    "point_mark": make(mark=".", texts={"depth": ("decimal", 0, ".", 8),
                                        "electrode_diameter": ("text", "1.4273")}),
    "natural_1E400": make(texts={"natural_resistance": ("text", "1E400")},
                          natural_grounding=True),
    "long_zeros": make(texts={field: ("zeros", 4000) for field in FIELDS}, reinforce=True,
                       natural_grounding=True),
    "long_text": make(texts={"depth": ("text", " " * 300 + "0,8"),
                             "natural_resistance": ("text", "1" + "0" * 400 + "E-400")},
                      natural_grounding=True),
}


def main():
    folder = pathlib.Path(sys.argv[1] if len(sys.argv) > 1 else
                          pathlib.Path(__file__).parent / "corpus" / "fuzz_go")
    folder.mkdir(parents=True, exist_ok=True)
    for name, data in SEEDS.items():
        (folder / name).write_bytes(data)


if __name__ == "__main__":
    main()
