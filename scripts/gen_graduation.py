#!/usr/bin/env python3
"""Generates demo/ConfigFile/ConfigXML/GraduationXml.xml: sensor types and reference tables.

Where the numbers come from:
  * Platinum RTDs (Pt100, Pt1000): IEC 60751:2008, Callendar-Van Dusen equation
      R(t) = R0 [1 + A t + B t^2 + C (t - 100) t^3],  C = 0 for t >= 0 deg C,
      A = 3.9083e-3, B = -5.775e-7, C = -4.183e-12, valid -200 .. 850 deg C.
  * Copper RTDs (Cu50, Cu100): JB/T 8623 (the Chinese copper resistance thermometer table),
      R(t) = R0 [1 + A t + B t^2 + C t^3],  A = 4.28899e-3, B = -2.133e-7, C = 1.233e-9,
      valid -50 .. 150 deg C.
  * Thermocouples B, E, J, K, N, R, S, T: the ITS-90 reference functions of NIST Monograph 175
      (Burns et al., 1993), E = sum c_i t^i [mV], type K above 0 deg C with the additional
      term a0 exp(a1 (t - a2)^2).
The self-test (--self-test, also run before every write) checks these functions against
published table values, e.g. Pt100 100 deg C = 138.5055 ohm, type K 1000 deg C = 41.276 mV.

Table layout written for the Maple (regular) transmitters, which receive the three lists
word by word (table at 0x1800, invTable at 0x1900, cjcTable at 0x1980, so at most 128, 64
and 64 words). Every word is an unsigned 16-bit number. Each list starts with a header of
four words [count, first x, x step, signal unit] followed by `count` data words:
  * table (characteristic): x = temperature, first x = t0 + 300 (deg C), step in deg C;
    data = sensor signal at t0, t0 + step, ...
  * invTable (inverse): x = sensor signal word, first x = s0, step in signal words;
    data = temperature at s0, s0 + step, ... as (t + 300) * 16 (sixteenths of a degree).
  * cjcTable (cold junction, thermocouples only): x = terminal temperature from -40 deg C
    (0 deg C for type B, whose function starts there) to 85 deg C in steps of 5 deg C, first
    x = t0 + 300; data = the thermocouple signal at that temperature.
  * Signal words: RTD: 10000 * R(t) / R0 (unit 1); thermocouple: (E / uV + 10000) / unit,
    unit 1 uV, or 2 uV for types J and E whose EMF would not fit in 16 bits otherwise.
Inverse tables of RTDs may reach up to one step beyond the standard's range at the low
end (the equation is evaluated there as written); all other nodes lie inside it.

The Cedar, Larch and converter entries carry no tables: those devices linearise on their own.
"""

import math
import os
import sys

sys.dont_write_bytecode = True  # keep the source tree free of caches
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import demo_xml  # noqa: E402
from demo_xml import E  # noqa: E402

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
OUTPUT = os.path.join(ROOT, "demo", "ConfigFile", "ConfigXML", "GraduationXml.xml")

TABLE_WORDS, INV_WORDS, CJC_WORDS = 128, 64, 64
HEADER_WORDS = 4
TC_OFFSET_UV = 10000
CJC_FIRST, CJC_LAST, CJC_STEP = -40, 85, 5

# ---------------------------------------------------------------------------------------
# Reference functions


def platinum_ratio(t):
    a, b, c = 3.9083e-3, -5.775e-7, -4.183e-12
    ratio = 1.0 + a * t + b * t * t
    if t < 0:
        ratio += c * (t - 100.0) * t ** 3
    return ratio


def copper_ratio(t):
    a, b, c = 4.28899e-3, -2.133e-7, 1.233e-9
    return 1.0 + a * t + b * t * t + c * t ** 3


# Thermocouple pieces: (upper end of the piece in deg C, [c0, c1, ...]); the first piece
# starts at the lower end of the standard's range.
ITS90 = {
    "B": (0.0, [
        (630.615, [0.0, -0.246508183460e-03, 0.590404211710e-05, -0.132579316360e-08,
                   0.156682919010e-11, -0.169445292400e-14, 0.629903470940e-18]),
        (1820.0, [-0.389381686210e+01, 0.285717474700e-01, -0.848851047850e-04,
                  0.157852801640e-06, -0.168353448640e-09, 0.111097940130e-12,
                  -0.445154310330e-16, 0.989756408210e-20, -0.937913302890e-24]),
    ]),
    "E": (-270.0, [
        (0.0, [0.0, 0.586655087080e-01, 0.454109771240e-04, -0.779980486860e-06,
               -0.258001608430e-07, -0.594525830570e-09, -0.932140586670e-11,
               -0.102876055340e-12, -0.803701236210e-15, -0.439794973910e-17,
               -0.164147763550e-19, -0.396736195160e-22, -0.558273287210e-25,
               -0.346578420130e-28]),
        (1000.0, [0.0, 0.586655087100e-01, 0.450322755820e-04, 0.289084072120e-07,
                  -0.330568966520e-09, 0.650244032700e-12, -0.191974955040e-15,
                  -0.125366004970e-17, 0.214892175690e-20, -0.143880417820e-23,
                  0.359608994810e-27]),
    ]),
    "J": (-210.0, [
        (760.0, [0.0, 0.503811878150e-01, 0.304758369300e-04, -0.856810657200e-07,
                 0.132281952950e-09, -0.170529583370e-12, 0.209480906970e-15,
                 -0.125383953360e-18, 0.156317256970e-22]),
        (1200.0, [0.296456256810e+03, -0.149761277860e+01, 0.317871039240e-02,
                  -0.318476867010e-05, 0.157208190040e-08, -0.306913690560e-12]),
    ]),
    "K": (-270.0, [
        (0.0, [0.0, 0.394501280250e-01, 0.236223735980e-04, -0.328589067840e-06,
               -0.499048287770e-08, -0.675090591730e-10, -0.574103274280e-12,
               -0.310888728940e-14, -0.104516093650e-16, -0.198892668780e-19,
               -0.163226974860e-22]),
        (1372.0, [-0.176004136860e-01, 0.389212049750e-01, 0.185587700320e-04,
                  -0.994575928740e-07, 0.318409457190e-09, -0.560728448890e-12,
                  0.560750590590e-15, -0.320207200030e-18, 0.971511471520e-22,
                  -0.121047212750e-25]),
    ]),
    "N": (-270.0, [
        (0.0, [0.0, 0.261591059620e-01, 0.109574842280e-04, -0.938411115540e-07,
               -0.464120397590e-10, -0.263033577160e-11, -0.226534380030e-13,
               -0.760893007910e-16, -0.934196678350e-19]),
        (1300.0, [0.0, 0.259293946010e-01, 0.157101418800e-04, 0.438256272370e-07,
                  -0.252611697940e-09, 0.643118193390e-12, -0.100634715190e-14,
                  0.997453389920e-18, -0.608632456070e-21, 0.208492293390e-24,
                  -0.306821961510e-28]),
    ]),
    "R": (-50.0, [
        (1064.18, [0.0, 0.528961729765e-02, 0.139166589782e-04, -0.238855693017e-07,
                   0.356916001063e-10, -0.462347666298e-13, 0.500777441034e-16,
                   -0.373105886191e-19, 0.157716482367e-22, -0.281038625251e-26]),
        (1664.5, [0.295157925316e+01, -0.252061251332e-02, 0.159564501865e-04,
                  -0.764085947576e-08, 0.205305291024e-11, -0.293359668173e-15]),
        (1768.1, [0.152232118209e+03, -0.268819888545e+00, 0.171280280471e-03,
                  -0.345895706453e-07, -0.934633971046e-14]),
    ]),
    "S": (-50.0, [
        (1064.18, [0.0, 0.540313308631e-02, 0.125934289740e-04, -0.232477968689e-07,
                   0.322028823036e-10, -0.331465196389e-13, 0.255744251786e-16,
                   -0.125068871393e-19, 0.271443176145e-23]),
        (1664.5, [0.132900444085e+01, 0.334509311344e-02, 0.654805192818e-05,
                  -0.164856259209e-08, 0.129989605174e-13]),
        (1768.1, [0.146628232636e+03, -0.258430516752e+00, 0.163693574641e-03,
                  -0.330439046987e-07, -0.943223690612e-14]),
    ]),
    "T": (-270.0, [
        (0.0, [0.0, 0.387481063640e-01, 0.441944343470e-04, 0.118443231050e-06,
               0.200329735540e-07, 0.901380195590e-09, 0.226511565930e-10,
               0.360711542050e-12, 0.384939398830e-14, 0.282135219250e-16,
               0.142515947790e-18, 0.487686622860e-21, 0.107955392700e-23,
               0.139450270620e-26, 0.797951539270e-30]),
        (400.0, [0.0, 0.387481063640e-01, 0.332922278800e-04, 0.206182434040e-06,
                 -0.218822568460e-08, 0.109968809280e-10, -0.308157587720e-13,
                 0.454791352900e-16, -0.275129016730e-19]),
    ]),
}
K_EXPONENTIAL = (0.118597600000e+00, -0.118343200000e-03, 0.126968600000e+03)


def thermocouple_emf(kind, t):
    """EMF in mV at t deg C (reference junction at 0 deg C)."""
    _, pieces = ITS90[kind]
    coefficients = pieces[-1][1]
    for upper, piece in pieces:
        if t <= upper:
            coefficients = piece
            break
    emf = sum(c * t ** i for i, c in enumerate(coefficients))
    if kind == "K" and t > 0:
        a0, a1, a2 = K_EXPONENTIAL
        emf += a0 * math.exp(a1 * (t - a2) ** 2)
    return emf


def thermocouple_range(kind):
    lower, pieces = ITS90[kind]
    return lower, pieces[-1][0]


def invert(function, value, low, high):
    """t with function(t) == value for an increasing function, by bisection."""
    for _ in range(200):
        middle = (low + high) / 2.0
        if function(middle) < value:
            low = middle
        else:
            high = middle
    return (low + high) / 2.0


# ---------------------------------------------------------------------------------------
# Sensors: signal words and grids


class Sensor:
    """A sensor characteristic: signal word as a function of temperature, and its grids."""

    def __init__(self, name, signal, unit, valid, span, step):
        self.name = name
        self.signal_real = signal      # deg C -> signal word (not rounded)
        self.unit = unit                # signal unit word of the headers
        self.valid = valid              # range of the standard, deg C
        self.span = span                # device measuring range, deg C
        self.step = step                # step of the characteristic table, deg C

    def signal(self, t):
        return int(round(self.signal_real(t)))

    def temperature(self, signal_word):
        low, high = self.valid
        margin = 5.0
        return invert(self.signal_real, signal_word, low - margin, high + margin)

    def table(self):
        first, last = self.span
        count = int(round((last - first) / self.step)) + 1
        assert first + (count - 1) * self.step == last, self.name
        data = [self.signal(first + i * self.step) for i in range(count)]
        return [count, first + 300, self.step, self.unit] + data

    def inv_table(self):
        count = INV_WORDS - HEADER_WORDS
        low, high = (self.signal_real(t) for t in self.span)
        room_below = low - self.signal_real(self.valid[0])
        room_above = self.signal_real(self.valid[1]) - high
        step = math.ceil((high - low) / (count - 1))
        while True:
            # Spend the slack of the grid where the standard still holds, above if possible.
            slack = (count - 1) * step - (high - low)
            below = max(0.0, slack - room_above)
            if room_below > 0:
                below = min(below, room_below)
            first = math.floor(low - below)
            if first + (count - 1) * step < high:
                first = math.ceil(high) - (count - 1) * step
            if 0 <= first <= low:
                break
            step += 1
        data = [temperature_word(self.temperature(first + i * step)) for i in range(count)]
        return [count, first, step, self.unit] + data

    def cjc_table(self):
        return []


class Thermocouple(Sensor):
    def cjc_table(self):
        # Type B is defined from 0 deg C only; its table starts there (and dips slightly
        # below zero EMF around 20 deg C, as the real characteristic does).
        first = max(CJC_FIRST, int(self.valid[0]))
        count = (CJC_LAST - first) // CJC_STEP + 1
        data = [self.signal(first + i * CJC_STEP) for i in range(count)]
        return [count, first + 300, CJC_STEP, self.unit] + data


def temperature_word(t):
    return int(round((t + 300.0) * 16.0))


def rtd(name, ratio, valid, span, step):
    return Sensor(name, lambda t: 10000.0 * ratio(t), 1, valid, span, step)


def thermocouple(kind, span, step, unit=1):
    return Thermocouple(kind, lambda t: (thermocouple_emf(kind, t) * 1000.0 + TC_OFFSET_UV) / unit,
                        unit, thermocouple_range(kind), span, step)


SENSORS = {
    "Pt100": rtd("Pt100", platinum_ratio, (-200.0, 850.0), (-200, 850), 10),
    "Pt1000": rtd("Pt1000", platinum_ratio, (-200.0, 850.0), (-200, 850), 10),
    "Cu50": rtd("Cu50", copper_ratio, (-50.0, 150.0), (-50, 150), 5),
    "Cu100": rtd("Cu100", copper_ratio, (-50.0, 150.0), (-50, 150), 5),
    "K": thermocouple("K", (-200, 1300), 15),
    "J": thermocouple("J", (-200, 1200), 20, unit=2),
    "E": thermocouple("E", (-200, 1000), 10, unit=2),
    "T": thermocouple("T", (-200, 400), 5),
    "S": thermocouple("S", (0, 1600), 20),
    "R": thermocouple("R", (0, 1600), 20),
    "B": thermocouple("B", (500, 1800), 20),
    "N": thermocouple("N", (-200, 1300), 15),
}

# ---------------------------------------------------------------------------------------
# Entries of the file

DEGREE = "@degree@"
# sensor: (type, rangeMin, absoluteError, relativeError, cJCError, interCoef)
ACCURACY = {
    "Pt100": ("RTD", 10, 0.2, 0.1, 0, 0.8), "Pt1000": ("RTD", 10, 0.2, 0.1, 0, 0.8),
    "Cu50": ("RTD", 10, 0.3, 0.1, 0, 0.8), "Cu100": ("RTD", 10, 0.3, 0.1, 0, 0.8),
    "K": ("TC", 50, 1.0, 0.1, 1.0, 0.8), "J": ("TC", 50, 1.0, 0.1, 1.0, 0.8),
    "E": ("TC", 50, 1.0, 0.1, 1.0, 0.8), "T": ("TC", 50, 1.0, 0.1, 1.0, 0.8),
    "S": ("TC", 200, 1.5, 0.1, 1.0, 0.8), "R": ("TC", 200, 1.5, 0.1, 1.0, 0.8),
    "B": ("TC", 200, 1.5, 0.1, 1.0, 0.8), "N": ("TC", 50, 1.0, 0.1, 1.0, 0.8),
}
RTD_NAMES = ["Pt100", "Pt1000", "Cu50", "Cu100"]
TC_NAMES = ["K", "J", "E", "T", "S", "R", "B", "N"]

# Device codes. Maple: one byte (64 is the measuring code of calibration, 255 "unknown";
# 67 and 136 select the device's 3-decimal and 2-decimal range scalings). Cedar: category
# byte (0 RTD, 1 thermocouple) above a 16-bit index. Larch: category byte (0 RTD,
# 1 thermocouple, 2 millivolt, 3 potentiometer) above an 8-bit index; for potentiometers
# the index is the device's range byte (0 for 0-10 kohm, 1 for 0-1 kohm).
MAPLE_CODES = {"Pt100": 1, "Pt1000": 2, "Cu50": 3, "Cu100": 4,
               "K": 17, "J": 18, "E": 19, "T": 20, "S": 21, "R": 22, "B": 23, "N": 24}
MAPLE_MV = dict(code=136, display="-100@To@500mV", unit="mV", type="mV", min=-100, max=500,
                rangeMin=5, accuracy=(0.05, 0.1, 0, 0.8))
MAPLE_POT = dict(code=67, display="0@To@10k@ohm@", unit="k@ohm@", type="R", min=0, max=10,
                 rangeMin=0.5, accuracy=(0.01, 0.1, 0, 0.8))
CEDAR_RTD_CODES = {"Pt100": 0x000001, "Pt1000": 0x000002}
CEDAR_TC_CODES = {name: 0x010001 + i for i, name in enumerate(TC_NAMES)}
LARCH_CODES = dict({name: 0x0001 + i for i, name in enumerate(RTD_NAMES)},
                   **{name: 0x0101 + i for i, name in enumerate(TC_NAMES)})
LARCH_EXTRA = [
    dict(code=0x0201, display="-100@To@100mV", unit="mV", type="mV", min=-100, max=100,
         rangeMin=5, accuracy=(0.05, 0.1, 0, 0.8)),
    dict(code=0x0300, display="0@To@10k@ohm@", unit="k@ohm@", type="R", min=0, max=10,
         rangeMin=0.5, accuracy=(0.01, 0.1, 0, 0.8)),
    dict(code=0x0301, display="0@To@1k@ohm@", unit="k@ohm@", type="R", min=0, max=1,
         rangeMin=0.05, accuracy=(0.001, 0.1, 0, 0.8)),
]
VMA_ENTRIES = [
    dict(code=1, display="0-10V", unit="V", type="V", min=0, max=10, rangeMin=1),
    dict(code=2, display="0-5V", unit="V", type="V", min=0, max=5, rangeMin=0.5),
    dict(code=3, display="1-5V", unit="V", type="V", min=1, max=5, rangeMin=0.5),
    dict(code=4, display="0-20mA", unit="mA", type="mA", min=0, max=20, rangeMin=2),
    dict(code=5, display="4-20mA", unit="mA", type="mA", min=4, max=20, rangeMin=2),
]


def number(value):
    """Shortest plain decimal text of a number ("10", "0.5", "-200")."""
    text = ("%.6f" % value).rstrip("0").rstrip(".")
    return "0" if text in ("-0", "") else text


def entry(code, display, unit, kind, low, high, range_min, accuracy, tables=None):
    absolute, relative, cjc, inter = accuracy
    table, inv, cjc_words = tables if tables else ([], [], [])
    attrs = [("unit", unit), ("inputTypeCode", code), ("type", kind), ("strDisplay", display),
             ("max", number(high)), ("min", number(low)), ("rangeMin", number(range_min)),
             ("absoluteError", number(absolute)), ("relativeError", number(relative)),
             ("cJCError", number(cjc)), ("interCoef", number(inter))]
    return E("Graduation", attrs,
             E("table", (), *[demo_xml.T("Item", w) for w in table]),
             E("invTable", (), *[demo_xml.T("Item", w) for w in inv]),
             E("cjcTable", (), *[demo_xml.T("Item", w) for w in cjc_words]))


def sensor_entry(name, code, with_tables):
    sensor = SENSORS[name]
    kind, range_min, *accuracy = ACCURACY[name]
    tables = (sensor.table(), sensor.inv_table(), sensor.cjc_table()) if with_tables else None
    return entry(code, name, DEGREE, kind, sensor.span[0], sensor.span[1], range_min,
                 accuracy, tables)


def extra_entry(row):
    return entry(row["code"], row["display"], row["unit"], row["type"], row["min"],
                 row["max"], row["rangeMin"], row.get("accuracy", (0.01, 0.1, 0, 1.0)))


def group(pro_type, pro_type_code, entries):
    return E("GraduationGroup", [("proType", pro_type), ("proTypeCode", pro_type_code)], *entries)


def document():
    maple_rtd = [sensor_entry(n, MAPLE_CODES[n], True) for n in RTD_NAMES]
    maple_tc = [sensor_entry(n, MAPLE_CODES[n], True) for n in TC_NAMES]
    maple = E("SMapleZorv", (),
              group("RTD", 1, maple_rtd),
              group("TC", 2, maple_tc),
              group("UniV", 3, [sensor_entry(n, MAPLE_CODES[n], True)
                                for n in RTD_NAMES + TC_NAMES] + [extra_entry(MAPLE_MV)]),
              group("R", 4, [extra_entry(MAPLE_POT)]),
              group("mV", 5, [extra_entry(MAPLE_MV)]))
    cedar = E("SCedar", (),
              group("RTD", 0, [sensor_entry(n, c, False) for n, c in CEDAR_RTD_CODES.items()]),
              group("TC", 1, [sensor_entry(n, c, False) for n, c in CEDAR_TC_CODES.items()]),
              group("UniV", 2, [sensor_entry(n, LARCH_CODES[n], False)
                                for n in RTD_NAMES + TC_NAMES]
                    + [extra_entry(row) for row in LARCH_EXTRA]))
    vesk = E("VeskVMA", (), group("VMA", 1, [extra_entry(row) for row in VMA_ENTRIES]))
    return [maple, cedar, vesk]


# ---------------------------------------------------------------------------------------
# Self-test

PUBLISHED_MV = {  # NIST Monograph 175 tables, mV, rounded to the microvolt
    "K": {-200: -5.891, -100: -3.554, 100: 4.096, 500: 20.644, 1000: 41.276, 1372: 54.886},
    "J": {-200: -7.890, 100: 5.269, 500: 27.393, 1000: 57.953, 1200: 69.553},
    "E": {-200: -8.825, 100: 6.319, 500: 37.005, 1000: 76.373},
    "T": {-200: -5.603, 100: 4.279, 400: 20.872},
    "S": {100: 0.646, 500: 4.233, 1000: 9.587},
    "R": {100: 0.647, 500: 4.471, 1000: 10.506},
    "B": {500: 1.242, 1000: 4.834, 1820: 13.820},
    "N": {-200: -3.990, 100: 2.774, 500: 16.748, 1000: 36.256, 1300: 47.513},
}
PUBLISHED_PT100 = {-200: 18.52, -100: 60.26, 0: 100.00, 100: 138.51, 500: 280.98, 850: 390.48}
PUBLISHED_CU50 = {-50: 39.24, 0: 50.00, 50: 60.70, 100: 71.40, 150: 82.13}


def words_of(element, name):
    return [int(item.text) for item in element.find(name)]


def self_test(path=None):
    assert abs(100.0 * platinum_ratio(0) - 100.0) < 1e-9
    assert abs(100.0 * platinum_ratio(100) - 138.5055) < 1e-4
    for t, ohm in PUBLISHED_PT100.items():
        assert abs(100.0 * platinum_ratio(t) - ohm) < 0.005, ("Pt100", t)
    for t, ohm in PUBLISHED_CU50.items():
        assert abs(50.0 * copper_ratio(t) - ohm) < 0.01, ("Cu50", t)
    for kind, points in PUBLISHED_MV.items():
        for t, mv in points.items():
            assert abs(thermocouple_emf(kind, t) - mv) < 0.0005, (kind, t, thermocouple_emf(kind, t))
    assert abs(thermocouple_emf("K", 100) - 4.096) < 0.0005
    assert abs(thermocouple_emf("K", 1000) - 41.276) < 0.0005

    for sensor in SENSORS.values():
        table, inv, cjc = sensor.table(), sensor.inv_table(), sensor.cjc_table()
        assert len(table) <= TABLE_WORDS and len(inv) <= INV_WORDS and len(cjc) <= CJC_WORDS
        for words in (table, inv, cjc):
            assert all(0 <= w <= 0xFFFF for w in words), sensor.name
            assert not words or words[0] == len(words) - HEADER_WORDS
        for words in (table, inv):
            data = words[HEADER_WORDS:]
            assert all(a < b for a, b in zip(data, data[1:])), sensor.name
        # The inverse table must cover the whole measuring range and invert the table.
        count, first, step = inv[:3]
        assert first <= sensor.signal(sensor.span[0])
        assert first + (count - 1) * step >= sensor.signal(sensor.span[1])
        for i, word in enumerate(inv[HEADER_WORDS:]):
            t = word / 16.0 - 300.0
            assert abs(sensor.signal_real(t) - (first + i * step)) <= 0.6 * sensor_slope(sensor, t) + 0.5
    pt100 = SENSORS["Pt100"].table()
    assert pt100[HEADER_WORDS + 20] == 10000 and pt100[HEADER_WORDS + 30] == 13851
    k = SENSORS["K"].table()
    assert k[HEADER_WORDS + 20] == 4096 + TC_OFFSET_UV and k[HEADER_WORDS + 80] == 41276 + TC_OFFSET_UV

    if path:
        check_file(path)
    return True


def sensor_slope(sensor, t):
    """Signal words per 1/16 deg C near t (for the rounding tolerance of inverse nodes)."""
    return abs(sensor.signal_real(t + 0.5) - sensor.signal_real(t - 0.5)) / 16.0


def check_file(path):
    """The written file reads back with the expected families, groups and tables."""
    families = demo_xml.read(path)
    assert [f.tag for f in families] == ["SMapleZorv", "SCedar", "VeskVMA"]
    maple = {g.get("proType"): g for g in families[0]}
    assert list(maple) == ["RTD", "TC", "UniV", "R", "mV"]
    for group_element in families[0]:
        assert list(group_element.attrib)[:2] == ["proType", "proTypeCode"]
    pt100 = maple["RTD"][0]
    assert demo_xml.expand_escapes(pt100.get("unit")) == "\u2103"
    assert pt100.get("strDisplay") == "Pt100"
    assert words_of(pt100, "table") == SENSORS["Pt100"].table()
    assert words_of(pt100, "invTable") == SENSORS["Pt100"].inv_table()
    assert words_of(pt100, "cjcTable") == []
    k = maple["TC"][0]
    assert k.get("strDisplay") == "K" and words_of(k, "cjcTable") == SENSORS["K"].cjc_table()
    for family in families:
        for group_element in family:
            for graduation in group_element:
                assert [c.tag for c in graduation] == ["table", "invTable", "cjcTable"]


def write():
    self_test()
    demo_xml.write(OUTPUT, document())
    check_file(OUTPUT)


def main():
    if "--self-test" in sys.argv[1:]:
        self_test(OUTPUT if os.path.exists(OUTPUT) else None)
        print("graduation self-test passed")
        return
    write()
    print("wrote", os.path.relpath(OUTPUT, ROOT))


if __name__ == "__main__":
    main()
