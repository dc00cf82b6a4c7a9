#!/usr/bin/env python3
"""Draws the pictures of the demo installation with ImageMagick (`convert`).

Series and model pictures show a DIN-rail module in the family's colour; they are PNG with
a transparent background (the program premultiplies PNG alpha), except the Alder and Birch
model pictures, which are plain 24-bit bitmaps. The splash picture is a 24-bit bitmap, the
only kind the splash window loads; the about picture is a PNG. Dates are left out of the
PNG files so that drawing again gives the same bytes.
"""

import os
import subprocess
import sys

sys.dont_write_bytecode = True  # keep the source tree free of caches
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import gen_demo  # noqa: E402

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
INSTALL = os.path.join(ROOT, "demo")
LATIN = "DejaVu-Sans-Bold"
CJK = "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc"

FAMILIES = {  # series picture: (colour, name on the module band, kind of device)
    "series_maple.png": ("#b03a2e", "Maple", "温度隔离器"),
    "series_cedar.png": ("#117a65", "Cedar", "安全温度变送器"),
    "series_larch.png": ("#1e8449", "Larch", "温度变送器"),
    "series_alder.png": ("#6c3483", "Alder", "信号隔离器"),
    "series_birch.png": ("#566573", "Birch", "信号分配器"),
    "series_rowan.png": ("#ca6f1e", "Rowan", "三通道隔离器"),
    "series_vesk_tmr.png": ("#1f618d", "Vesk", "温度限值继电器"),
    "series_vesk_vma.png": ("#283747", "Vesk", "信号转换器"),
}
MODEL_LINES = {  # model: (series picture it belongs to, second line)
    "MPL-R11": ("series_maple.png", "RTD 1In1Out"),
    "MPL-T11L": ("series_maple.png", "TC Loop"),
    "MPL-P11": ("series_maple.png", "0-10 kOhm"),
    "MPL-M11": ("series_maple.png", "mV 1In1Out"),
    "MPL-U22": ("series_maple.png", "UniV 2In2Out"),
    "MPL-R12A": ("series_maple.png", "RTD 1In2Out"),
    "CDR-R1": ("series_cedar.png", "RTD SIL"),
    "CDR-T1": ("series_cedar.png", "TC SIL"),
    "LRC-U1": ("series_larch.png", "Universal"),
    "ALD-UU": ("series_alder.png", "mA/V"),
    "ALD-NN": ("series_alder.png", "+/-10 V"),
    "ALD-UC": ("series_alder.png", "mA/V to mA"),
    "ALD-UV": ("series_alder.png", "mA/V to V"),
    "BRC-12": ("series_birch.png", "1 in 2 out"),
    "BRC-14": ("series_birch.png", "1 in 4 out"),
    "RWN-33": ("series_rowan.png", "3x mA"),
    "VSK-TMR-K": ("series_vesk_tmr.png", "PT100/PTC"),
    "VSK-TMR-G": ("series_vesk_tmr.png", "PT100"),
    "VSK-TMR-S": ("series_vesk_tmr.png", "PT100/PTC"),
    "VSK-VMA": ("series_vesk_vma.png", "V/mA"),
}

PNG_OPTIONS = ["-strip", "-define", "png:exclude-chunks=date,time"]


def convert(args, output):
    path = os.path.join(INSTALL, output)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    if output.endswith(".bmp"):
        target = ["-background", "white", "-flatten", "-alpha", "off", "-type", "TrueColor",
                  "BMP3:" + path]
    else:
        target = PNG_OPTIONS + ["PNG32:" + path]
    subprocess.run(["convert"] + args + target, check=True)


def module(x, colour, band_text, lines, width=100, top=12, bottom=168):
    """Draw commands of one module whose left edge is at x."""
    right = x + width
    draw = ["-fill", "#e5e8ec", "-stroke", "#4d5560", "-strokewidth", "2",
            "-draw", "roundrectangle %d,%d %d,%d 10,10" % (x, top, right, bottom),
            "-stroke", "none", "-fill", colour,
            "-draw", "rectangle %d,%d %d,%d" % (x + 2, top + 32, right - 2, top + 60),
            "-fill", "#7b8794"]
    pitch = width // 4
    for i in range(4):
        cx = x + pitch // 2 + i * pitch
        for cy in (top + 14, bottom - 14):
            draw += ["-draw", "circle %d,%d %d,%d" % (cx, cy, cx + 6, cy)]
    draw += ["-fill", "#2ecc71", "-draw", "circle %d,%d %d,%d" % (x + 14, top + 68, x + 18, top + 68),
             "-font", LATIN, "-fill", "white", "-pointsize", str(max(9, min(15, width // 7))),
             "-gravity", "NorthWest",
             "-annotate", "+%d+%d" % (x + 8, top + 38), band_text]
    y = top + 78
    for font, size, text in lines:
        draw += ["-font", font, "-fill", "#1c2833", "-pointsize", str(size),
                 "-annotate", "+%d+%d" % (x + 8, y), text]
        y += size + 5
    return draw


def series_picture(name, colour, family, kind):
    draw = ["-size", "240x180", "xc:none"]
    for i, x in enumerate((14, 86, 158)):
        draw += module(x, colour, family, [] if i else [(CJK, 10, kind)], width=68)
    convert(draw, "ConfigFile/picture/" + name)


def model_picture(path, model_name, series_name, line):
    colour, family, kind = FAMILIES[series_name]
    draw = ["-size", "240x180", "xc:none"]
    draw += module(70, colour, family, [(LATIN, 12, model_name), (LATIN, 10, line), (CJK, 11, kind)])
    convert(draw, path)


def splash_picture():
    draw = ["-size", "300x260", "gradient:#0b3c5d-#328cc1",
            "-fill", "white", "-stroke", "none",
            "-draw", "rectangle 60,50 240,86", "-draw", "rectangle 132,86 168,210",
            "-fill", "#d9b310", "-draw", "circle 150,230 150,222",
            "-font", LATIN, "-pointsize", "22", "-fill", "white", "-gravity", "North",
            "-annotate", "+0+14", "TESSEL"]
    convert(draw, gen_demo.SPLASH_PICTURE)


def about_picture():
    draw = ["-size", "160x160", "xc:none",
            "-fill", "#0b3c5d", "-draw", "roundrectangle 8,8 152,152 24,24",
            "-fill", "white", "-draw", "rectangle 40,36 120,54", "-draw", "rectangle 70,54 90,124",
            "-fill", "#d9b310", "-draw", "circle 80,138 80,132"]
    convert(draw, gen_demo.ABOUT_PICTURE)


def button_picture(path, face, text_colour):
    draw = ["-size", "96x28", "xc:" + face, "-fill", "none", "-stroke", "#4d5560",
            "-draw", "rectangle 0,0 95,27", "-stroke", "none",
            "-font", CJK, "-pointsize", "13", "-fill", text_colour, "-gravity", "Center",
            "-annotate", "+0+0", "Tessel"]
    convert(draw, path)


def main():
    for name, (colour, family, kind) in FAMILIES.items():
        series_picture(name, colour, family, kind)
    pictures = {}
    for series_element in gen_demo.CATALOGUE:
        series_name = dict(series_element.attrs)["SeriesBitmap"].rsplit("/", 1)[1]
        for model_element in series_element.children:
            attrs = dict(model_element.attrs)
            pictures[attrs["modelName"]] = (attrs["modelBitmap"], series_name)
    assert set(pictures) == set(MODEL_LINES), "every model needs its picture line"
    for model_name, (path, series_name) in pictures.items():
        assert MODEL_LINES[model_name][0] == series_name
        model_picture(path, model_name, series_name, MODEL_LINES[model_name][1])
    splash_picture()
    about_picture()
    button_picture(gen_demo.BUTTON_NORMAL, "#e5e8ec", "#1c2833")
    button_picture(gen_demo.BUTTON_HOT, "#328cc1", "white")
    print("pictures drawn")


if __name__ == "__main__":
    main()
