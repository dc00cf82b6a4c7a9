#!/usr/bin/env python3
"""Generates the demo installation demo/ConfigFile, then checks it.

    scripts/gen_demo.py           write every file (the graduation tables through
                                  gen_graduation.py), then check the whole installation
    scripts/gen_demo.py --check   only check what is there
    scripts/gen_pictures.py       draws the pictures (needs ImageMagick)

The check reads every file back from its code page 936 bytes, re-reads the model catalogue
with the program's carry-over rule (a value an element does not give keeps the value of the
element read before it) and verifies the cross references: binding names, port types, flows,
flow targets, graduation groups, default parameter files and picture paths.
"""

import os
import sys

sys.dont_write_bytecode = True  # keep the source tree free of caches
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import demo_xml  # noqa: E402
from demo_xml import E, T  # noqa: E402
import gen_graduation  # noqa: E402

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
INSTALL = os.path.join(ROOT, "demo")
CONFIG = os.path.join(INSTALL, "ConfigFile", "ConfigXML")


def config_path(name):
    return os.path.join(CONFIG, name)


# ---------------------------------------------------------------------------------------
# Frame file

RELEASE = "Factory"
# English: the demo is read by people who review the program in English; every caption and
# message the program has in both languages then shows its English form, and the pages that
# exist in Chinese only stay Chinese. Delete the attribute (or write "Chinese") for the
# Chinese interface that the technicians on site use.
LANGUAGE = "English"
TITLE = "Tessel 组态标定 - Configuration and Calibration"

PAGES = ["ModelSelectDlg", "AutoSetDlg", "ConfigDlg", "SettingDlg", "DebugDlg", "MonitorDlg",
         "AboutDlg"]
TABS = {
    "Factory": PAGES,
    # End users configure, trim and watch their device; flows and debug stay in the factory.
    "User": ["ModelSelectDlg", "ConfigDlg", "SettingDlg", "MonitorDlg", "AboutDlg"],
    "Test": PAGES,
}

# NameID: (baud rate, parity, data bits, stop-bit code)
PORT_TYPES = [
    ("COMforRegular", 9600, "N", 8, 1),
    ("COMforCedar", 19200, "N", 8, 1),
    ("COMforModbusVesk", 9600, "E", 8, 1),   # the Modbus RTU default framing
    ("COMforHART", 1200, "O", 8, 1),         # HART modems: 1200 bit/s, odd parity
    ("COMforKeithley2000", 9600, "N", 8, 1),  # the meters' factory RS-232 settings
    ("COMforFluck8845", 9600, "N", 8, 1),
]
PROTOCOLS = {"COMforRegular", "COMforCedar", "COMforModbusVesk", "COMforHART",
             "COMforKeithley2000", "COMforFluck8845"}

BUTTON_NORMAL = "ConfigFile/splash/btn_normal.bmp"
BUTTON_HOT = "ConfigFile/splash/btn_hot.bmp"


def frame_file():
    tabs = E("Tab", (), *[
        E("TabItem", [("releaseName", release)]
          + [(page, "true" if page in shown else "false") for page in PAGES])
        for release, shown in TABS.items()])
    ports = E("SeiralPortType", (), *[
        E("PortType", [("NameID", name), ("BaudRate", baud), ("Parity", parity),
                       ("DataBits", data), ("StopBits", stop)])
        for name, baud, parity, data, stop in PORT_TYPES])
    buttons = E("FrmBtn", (), *[
        E("Button", (), T("Normal", BUTTON_NORMAL), T("Hot", BUTTON_HOT), T("BtnText", text))
        for text in ("开始通讯", "退出")])
    root = E("FrameXml", [("Release", RELEASE), ("Title", TITLE), ("Language", LANGUAGE)],
             tabs, ports, buttons)
    return [root]


# ---------------------------------------------------------------------------------------
# Model catalogue

VERSION_ATTRIBUTES = ["version", "typeDlgDevInfo", "typeDlgInput", "typeDlgOutput",
                      "typeDlgSetCalibrate", "typeDlgDebugGetPara", "typeDlgDebugCalculator",
                      "typeDlgMonitorOutput", "typeFeature", "seiralPortType", "autoSetFlow"]


def bindings(dev, inp, out, cal, debug, calc, monitor, feature, port):
    return dict(zip(VERSION_ATTRIBUTES[1:10], (dev, inp, out, cal, debug, calc, monitor,
                                                feature, port)))


FAMILY_BINDINGS = {
    "Maple": bindings("DevInfo_Maple_Zorv", "Input_Maple_Zorv", "Output_Maple_Zorv",
                      "SetCalibrate_Maple_Zorv", "DebugGetPara_Maple_Zorv",
                      "DebugCalculator_Maple_Zorv", "Monitor_Maple_Zorv", "Feature_Maple_Zorv",
                      "COMforRegular"),
    "Cedar": bindings("DevInfo_Cedar", "InputInfo_Cedar", "OutputInfo_Cedar",
                      "SetCalibrate_Cedar", "DebugGetPara_Cedar", "DebugCalculator_Cedar",
                      "Monitor_Cedar", "Feature_Cedar", "COMforCedar"),
    "Larch": bindings("DevInfo_Larch", "InputInfo_Larch", "OutputInfo_Larch",
                      "SetCalibrate_Larch", "DebugGetPara_Larch", "", "Monitor_Larch",
                      "Feature_Larch", "COMforCedar"),
    "Alder": bindings("DevInfo_Alder", "InputInfo_Alder", "OutputInfo_Alder",
                      "SetCalibrate_Alder", "DebugGetPara_Alder", "", "", "Feature_Alder",
                      "COMforRegular"),
    "Birch": bindings("DevInfo_Birch", "InputInfo_Birch", "OutputInfo_Birch",
                      "SetCalibrate_Birch", "DebugGetPara_Birch", "DebugCalculator_Birch", "",
                      "Feature_Birch", "COMforRegular"),
    "Rowan": bindings("DevInfo_Rowan", "InputInfo_Rowan", "ComInfo_Rowan", "SetCalibrate_Rowan",
                      "DebugGetPara_Rowan", "DebugCalculator_Rowan", "", "", "COMforCedar"),
    "VeskTMR": bindings("DevInfo_Vesk_TMR", "InputInfo_Vesk_TMR", "OutputInfo_Vesk_TMR",
                        "", "", "", "", "", "COMforModbusVesk"),
    "VeskVMA": bindings("DevInfo_Vesk_VMA", "InputInfo_Vesk_VMA", "", "", "", "", "", "",
                        "COMforModbusVesk"),
}

VOCABULARY = {
    "typeDlgDevInfo": {"DevInfo_Maple_Zorv", "DevInfo_Cedar", "DevInfo_Birch", "DevInfo_Vesk_TMR",
                       "DevInfo_Vesk_VMA", "DevInfo_Larch", "DevInfo_Rowan", "DevInfo_Alder"},
    "typeDlgInput": {"Input_Maple_Zorv", "InputInfo_Cedar", "InputInfo_Birch",
                     "InputInfo_Vesk_TMR", "InputInfo_Vesk_VMA", "InputInfo_Larch",
                     "InputInfo_Rowan", "InputInfo_Alder"},
    "typeDlgOutput": {"Output_Maple_Zorv", "OutputInfo_Cedar", "OutputInfo_Birch",
                      "OutputInfo_Vesk_TMR", "OutputInfo_Larch", "ComInfo_Rowan",
                      "OutputInfo_Alder"},
    "typeDlgSetCalibrate": {"SetCalibrate_Maple_Zorv", "SetCalibrate_Cedar", "SetCalibrate_Birch",
                            "SetCalibrate_Larch", "SetCalibrate_Rowan", "SetCalibrate_Alder"},
    "typeDlgDebugGetPara": {"DebugGetPara_Maple_Zorv", "DebugGetPara_Cedar", "DebugGetPara_Birch",
                            "DebugGetPara_Larch", "DebugGetPara_Rowan", "DebugGetPara_Alder"},
    "typeDlgDebugCalculator": {"DebugCalculator_Maple_Zorv", "DebugCalculator_Cedar",
                               "DebugCalculator_Birch", "DebugCalculator_Rowan"},
    "typeDlgMonitorOutput": {"Monitor_Maple_Zorv", "Monitor_Cedar", "Monitor_Larch"},
    "typeFeature": {"Feature_Maple_Zorv", "Feature_Cedar", "Feature_Birch", "Feature_Larch",
                    "Feature_Alder"},
}


def limits(**values):
    return [T(name, "%.2f" % value) for name, value in values.items()]


def maple_block(input_type, mcu, channels, loop, rtd=(315.0, 285.0)):
    """Maple settings. Nominal calibration values of the device: resistance coefficient
    300.10 (10000.00 on potentiometer models), millivolt coefficient about 200000 (100 mV
    at half scale of the converter), outputs 4 mA and 20 mA. The 300.1 ohm reference is
    measured at a tenth of the converter's scale of the 10 kohm one, which rtdCoef takes
    back."""
    rtd_coef = "1.0" if input_type == "R" else "0.1"
    return E("SMapleZorv",
             [("inputType", input_type), ("solutionMCU", mcu), ("numOfCH", channels),
              ("TableGroup", input_type), ("isLoopPower", "Looppower" if loop else "NoLooppower")],
             T("mVOffset", 0), T("rtdOffset", 0), T("mVCoef", "1.0"), T("rtdCoef", rtd_coef),
             *limits(CaliLimitMVMax=210000, CaliLimitMVMin=190000,
                     CaliLimitRtdMax=rtd[0], CaliLimitRtdMin=rtd[1],
                     CaliLimit4mAMax=4.2, CaliLimit4mAMin=3.8,
                     CaliLimit20mAMax=21.0, CaliLimit20mAMin=19.0))


def cedar_block(input_type, password_aa, password_55, mv=(105.0, 95.0), rtd=(315.0, 285.0)):
    """Cedar and Larch settings. The frame bytes differ from 170/85 so that the framing of
    the release modes "User" and "Test" is visibly the model's own."""
    return E("SCedar", [("inputType", input_type), ("numOfCH", "1In1Out")],
             T("mVOffset", 0), T("rtdOffset", 0), T("mVCoef", "1.0"), T("rtdCoef", "1.0"),
             *limits(CaliLimitMVMax=mv[0], CaliLimitMVMin=mv[1],
                     CaliLimitRtdMax=rtd[0], CaliLimitRtdMin=rtd[1],
                     CaliLimit4mAMax=4.2, CaliLimit4mAMin=3.8,
                     CaliLimit20mAMax=21.0, CaliLimit20mAMin=19.0,
                     CaliLimitVcc12VMax=13.0, CaliLimitVcc12VMin=11.0,
                     CaliLimitVcc3VMax=3.5, CaliLimitVcc3VMin=3.1),
             T("PasswordAA", password_aa), T("Password55", password_55))


def birch_block(channels, input20=(42000, 38000), input10=(42000, 38000)):
    """Input limits are integers: the Birch input point stores a converter code (nominal
    40000 at 20 mA or 10 V); the Rowan input point stores the measured mA."""
    return E("SBirch", [("numOfCH", channels)],
             T("CaliLimitInput20mAMax", input20[0]), T("CaliLimitInput20mAMin", input20[1]),
             T("CaliLimitInput10VMax", input10[0]), T("CaliLimitInput10VMin", input10[1]),
             *limits(CaliLimitOutput20mAMax=21.0, CaliLimitOutput20mAMin=19.0,
                     CaliLimitOutput10VMax=10.5, CaliLimitOutput10VMin=9.5,
                     CaliLimitOutput4mAMax=4.2, CaliLimitOutput4mAMin=3.8))


def version(family, flow, *blocks, number="1.0"):
    attrs = dict(FAMILY_BINDINGS[family], version=number, autoSetFlow=flow)
    return E("Version", [(name, attrs[name]) for name in VERSION_ATTRIBUTES], *blocks)


def picture(name):
    return "ConfigFile/picture/%s" % name


# Model pictures: PNG with transparency, except the Alder and Birch ones, which are plain
# bitmaps (the model page draws both kinds).
def model(name, image_extension, *versions):
    stem = name.lower().replace("-", "_")
    return E("Model", [("modelName", name), ("modelBitmap", picture("%s.%s" % (stem, image_extension)))],
             *versions)


def series(name, image, *models):
    return E("Series", [("SeriesName", name), ("SeriesBitmap", picture(image))], *models)


# Rowan speaks the Cedar protocol, so its frame bytes live in an SCedar block; the Cedar
# calibration settings are no concern of it and simply carry over from the Larch model.
ROWAN_FRAME = E("SCedar", [("inputType", ""), ("numOfCH", "3In3Out")],
                T("PasswordAA", 150), T("Password55", 105))

# Alder isolators: a model of each signal-type variant of the input ("通用", "负电压") and the
# output ("通用", "电流", "电压", "负电压"). Per model: name, flow, input and output type, the
# points its flow calibrates ((key, signal); voltage outputs reach the meter through the
# fixture's 10:1 divider, so that the meter's ×10 gives volts) and its default parameters
# (input type, upper, lower, output type, upper, lower). The output 20 mA point shares its
# key with the input 20 mA point, so no flow can address it.
ALDER_MODELS = [
    ("ALD-UU", "Flow_Alder", "通用", "通用",
     [("CalibInput4mA", "4mA"), ("CalibInput20mA", "20mA")], [("CalibOutput4mA", "4mA")],
     ("电流", "20.000", "4.000", "电压", "10.000", "0.000")),
    ("ALD-UC", "Flow_Alder_Current", "通用", "电流",
     [("CalibInput1V", "1V"), ("CalibInput10V", "10V")], [("CalibOutput4mA", "4mA")],
     ("电压", "10.000", "0.000", "电流", "20.000", "4.000")),
    ("ALD-UV", "Flow_Alder_Voltage", "通用", "电压",
     [("CalibInput4mA", "4mA"), ("CalibInput20mA", "20mA")],
     [("CalibOutput1V", "1V"), ("CalibOutput10V", "10V")],
     ("电流", "20.000", "4.000", "电压", "10.000", "0.000")),
    ("ALD-NN", "Flow_Alder_Bipolar", "负电压", "负电压",
     [("CalibInputP1V", "-10V"), ("CalibInputP10V", "10V")],
     [("CalibOutputP10V", "-10V"), ("CalibInputPP10V", "10V")],
     ("±电压", "10.000", "-10.000", "负电压", "10.000", "-10.000")),
]
ALDER_INPUT_BOUNDS = {"mA": (0, 20), "V": (-10, 10)}
ALDER_TYPE_UNITS = {"电流": "mA", "电压": "V", "±电压": "V", "负电压": "V"}
ALDER_OFFERS = {"通用": {"电流", "电压"}, "负电压": {"±电压", "负电压"}, "电流": {"电流"}, "电压": {"电压"}}


def alder_model(name, flow, input_type, output_type):
    return model(name, "bmp", version("Alder", flow, E("SAlder", [("inputType", input_type),
                                                                  ("outputType", output_type),
                                                                  ("numOfCH", "一进一出")])))


def alder_flow(name, flow_name, inputs, outputs, defaults):
    upper, lower = defaults[1], defaults[2]
    flow = configure(Flow(flow_name, name), [("InputUpper", upper, "写入输入上限"),
                                             ("InputLower", lower, "写入输入下限")])
    flow.show("SettingDlg", "切换到标定页面")
    for n, (key, signal) in enumerate(inputs):
        if n:
            flow.step("等待信号源切换", "Null", "ThreadSleep", "", "500")
        flow.measured(key, "输入%s标定(%s标准信号)" % (signal, signal))
    for key, signal in outputs:
        flow.metered(key, signal)
    return flow.done()


def alder_default_file(name, defaults):
    input_type, input_upper, input_lower, output_type, output_upper, output_lower = defaults
    pairs = [("DevID", "0"), ("DatePickerDev", "2025-1-1"), ("DevFirmVer", "1.00"),
             ("InputType", input_type), ("InputUpper", input_upper), ("InputLower", input_lower),
             ("OutputType", output_type), ("OutHigh", output_upper), ("OutLow", output_lower)]
    return [E("Model", [("Model", name)], *[T(key, value) for key, value in pairs])]


def alder_default_path(name):
    return config_path(os.path.join("DefalutParameter", "%sConfig.xml" % name))


def check_alder_defaults():
    """Every default file holds the keys of the Alder pages, types its model offers and
    ranges the input check accepts, ordered and at least 2 whole units apart."""
    for name, _, input_offer, output_offer, _, _, _ in ALDER_MODELS:
        root, = demo_xml.read(alder_default_path(name))
        assert root.get("Model") == name
        values = {child.tag: child.text or "" for child in root}
        assert [child.tag for child in root] == CONFIG_KEYS["Alder"].split(), name
        assert values["InputType"] in ALDER_OFFERS[input_offer], name
        assert values["OutputType"] in ALDER_OFFERS[output_offer], name
        low, high = ALDER_INPUT_BOUNDS[ALDER_TYPE_UNITS[values["InputType"]]]
        for side in (("InputUpper", "InputLower"), ("OutHigh", "OutLow")):
            upper, lower = (int(float(values[key])) for key in side)
            assert upper - lower >= 2, (name, side)
        assert all(low <= float(values[key]) <= high for key in ("InputUpper", "InputLower")), name


CATALOGUE = [
    series("Maple 温度隔离器", "series_maple.png",
           model("MPL-R11", "png",
                 version("Maple", "Flow_Maple_RTD", maple_block("RTD", "C8051F350", "1In1Out", False)),
                 # The second hardware revision runs on the ADuCM361 and states only what
                 # changed; the program uses the first version of a model.
                 E("Version", [("version", "2.0")], E("SMapleZorv", [("solutionMCU", "Aducm361")]))),
           model("MPL-T11L", "png",
                 version("Maple", "Flow_Maple_TC", maple_block("TC", "C8051F350", "1In1Out", True))),
           model("MPL-P11", "png",
                 version("Maple", "Flow_Maple_R",
                         maple_block("R", "C8051F350", "1In1Out", False, rtd=(10500.0, 9500.0)))),
           model("MPL-M11", "png",
                 version("Maple", "Flow_Maple_mV", maple_block("mV", "C8051F350", "1In1Out", False))),
           model("MPL-U22", "png",
                 version("Maple", "Flow_Maple_UniV", maple_block("UniV", "C8051F350", "2In2Out", False))),
           model("MPL-R12A", "png",
                 version("Maple", "Flow_Maple_RTD", maple_block("RTD", "Aducm361", "1In2Out", False)))),
    series("Cedar 安全温度变送器", "series_cedar.png",
           model("CDR-R1", "png", version("Cedar", "Flow_Cedar_RTD", cedar_block("RTD", 165, 90))),
           model("CDR-T1", "png", version("Cedar", "Flow_Cedar_TC", cedar_block("TC", 165, 90)))),
    series("Larch 温度变送器", "series_larch.png",
           # The Larch device reports its input gain factor (nominal 1.000) at calibration.
           model("LRC-U1", "png", version("Larch", "Flow_Larch",
                                         cedar_block("UniV", 195, 60, mv=(1.05, 0.95), rtd=(1.05, 0.95))))),
    series("Alder 信号隔离器", "series_alder.png", *[alder_model(*row[:4]) for row in ALDER_MODELS]),
    series("Birch 信号分配器", "series_birch.png",
           model("BRC-12", "bmp", version("Birch", "Flow_Birch", birch_block("一进两出"))),
           model("BRC-14", "bmp", version("Birch", "Flow_Birch_4", birch_block("一进四出")))),
    series("Rowan 三通道隔离器", "series_rowan.png",
           model("RWN-33", "png", version("Rowan", "Flow_Rowan",
                                         birch_block("三进三出", input20=(21, 19), input10=(11, 9)),
                                         ROWAN_FRAME))),
    # One relay of each register map: "Kestra" and "Gorn" by name, any other type text the
    # general map.
    series("Vesk 温度限值继电器", "series_vesk_tmr.png",
           model("VSK-TMR-K", "png", version("VeskTMR", "Flow_Vesk_TMR",
                                            E("SModbusVesk", (), T("Type", "Kestra")))),
           model("VSK-TMR-G", "png", version("VeskTMR", "Flow_Vesk_TMR_G",
                                            E("SModbusVesk", (), T("Type", "Gorn")))),
           model("VSK-TMR-S", "png", version("VeskTMR", "Flow_Vesk_TMR_S",
                                            E("SModbusVesk", (), T("Type", "Standard"))))),
    series("Vesk 信号转换器", "series_vesk_vma.png",
           model("VSK-VMA", "png", version("VeskVMA", "Flow_Vesk_VMA",
                                          E("SModbusVesk", (), T("Type", "VMA"))))),
]


def model_file():
    return [E("ModelXml", (), *CATALOGUE)]


# ---------------------------------------------------------------------------------------
# Automatic calibration flows

class Flow:
    def __init__(self, name, model_name):
        self.name = name
        self.model_name = model_name
        self.steps = []

    def step(self, label, region, action, target, value=""):
        self.steps.append((label, region, action, target, value))
        return self

    def show(self, page, label):
        return self.step(label, "Null", "ShowWindow", page)

    def upload_all(self):
        return self.step("上传全部参数", "Config", "UploadToScreen", "AllObject")

    def write(self, key, value, label):
        return self.step(label, "Config", "DownloadFromData", key, value)

    def read(self, key, label):
        return self.step(label, "Config", "UploadToData", key)

    def measured(self, key, label):
        """A point the device measures against a reference source of the test fixture."""
        return (self.step(label, "SettingCalibrate", "CalibrateToScreen", key)
                .step("保存" + label, "SettingCalibrate", "SaveValueFromScreen", key))

    def metered(self, key, label):
        """An output point: the device drives it, the meter reads it across the fixture's
        100 ohm shunt (volts x 10 = milliamperes), and the value is saved."""
        return (self.step("输出" + label, "SettingCalibrate", "CalibrateToScreen", key)
                .step("等待输出稳定", "Null", "Wait", "", "1000")
                .step("万用表读取" + label, "SettingCalibrate", "ReadMuiltimeterToScreen", key)
                .step("保存%s标定值" % label, "SettingCalibrate", "SaveValueFromScreen", key))

    def read_back(self, key, label):
        return self.step(label, "SettingGetValue", "GetValueToData", key)

    def meter_port(self, state):
        label = "打开万用表串口" if state == "Open" else "关闭万用表串口"
        return self.step(label, "Null", "SwitchPortForMultimeter", "", state)

    def done(self, page="SettingDlg", what="自动标定"):
        return self.step("提示完成", "Null", "PopOutMsgBox", page,
                         "%s %s完成，请更换下一台仪表。" % (self.model_name, what))

    def element(self):
        steps = [E("Step", (), T("CommandStr", label), T("modelName", self.model_name),
                   T("region", region), T("actionCommand", action), T("targetObject", target),
                   T("valueRecv", value), T("valueSend", ""), T("timeStamp", ""))
                 for label, region, action, target, value in self.steps]
        return E("Flow", [("name", self.name)], *steps)


def configure(flow, ranges):
    flow.show("ConfigDlg", "切换到组态页面").upload_all()
    for key, value, label in ranges:
        flow.write(key, value, label)
    return flow


# Families whose pages the program has so far. A flow of such a family runs only steps
# on pages that exist, so a factory can run it today; the calibration steps of a family
# come with its calibration page. The other families' flows are written for their pages
# to come.
PAGES_BUILT = {"Maple": {"Config", "Setting"}, "Cedar": {"Config", "Setting"}, "Larch": {"Config", "Setting"}}


def has_calibration_page(family):
    return "Setting" in PAGES_BUILT.get(family, {"Config", "Setting"})


def maple_flow(name, model_name, upper, input_point, input_label, extra=()):
    flow = configure(Flow(name, model_name), [("TemUpperCH1", upper, "写入量程上限"),
                                              ("TemLowerCH1", "0", "写入量程下限")])
    flow.read("DevID", "读取仪表编号")
    if not has_calibration_page("Maple"):
        return flow.done("ConfigDlg", "参数设置")
    flow.show("SettingDlg", "切换到标定页面")
    flow.measured(input_point, input_label)
    flow.metered("Cali4mACH1", "4mA").metered("Cali20mACH1", "20mA")
    for key, label in extra:
        flow.read_back(key, label)
    return flow.read_back("GetValueOutCH1", "读取输出电流").done()


def flows():
    result = [
        maple_flow("Flow_Maple_RTD", "MPL-R11", "100", "CaliRtdCH1", "电阻标定(300.1Ω标准电阻)"),
        maple_flow("Flow_Maple_TC", "MPL-T11L", "1000", "CaliMVCH1", "毫伏标定(100mV标准信号)",
                   extra=[("GetValueCJCCH1", "读取冷端温度")]),
        maple_flow("Flow_Maple_R", "MPL-P11", "10", "CaliRtdCH1", "电阻标定(10kΩ标准电阻)"),
        maple_flow("Flow_Maple_mV", "MPL-M11", "100", "CaliMVCH1", "毫伏标定(100mV标准信号)"),
    ]

    univ = configure(Flow("Flow_Maple_UniV", "MPL-U22"),
                     [("TemUpperCH1", "100", "写入CH1量程上限"), ("TemLowerCH1", "0", "写入CH1量程下限"),
                      ("TemUpperCH2", "100", "写入CH2量程上限"), ("TemLowerCH2", "0", "写入CH2量程下限")])
    if has_calibration_page("Maple"):
        univ.show("SettingDlg", "切换到标定页面")
        univ.measured("CaliRtdCH1", "CH1电阻标定(300.1Ω标准电阻)")
        univ.measured("CaliRtdCH2", "CH2电阻标定(300.1Ω标准电阻)")
        univ.measured("CaliMVCH1", "CH1毫伏标定(100mV标准信号)")
        univ.measured("CaliMVCH2", "CH2毫伏标定(100mV标准信号)")
        univ.metered("Cali4mACH1", "CH1 4mA").metered("Cali20mACH1", "CH1 20mA")
        univ.metered("Cali4mACH2", "CH2 4mA").metered("Cali20mACH2", "CH2 20mA")
        result.append(univ.done())
    else:
        result.append(univ.read("DevID", "读取仪表编号").done("ConfigDlg", "参数设置"))

    for name, model_name, upper, point, label in (
            ("Flow_Cedar_RTD", "CDR-R1", "150", "CaliRtd", "电阻标定(300.1Ω标准电阻)"),
            ("Flow_Cedar_TC", "CDR-T1", "1000", "CaliMV", "毫伏标定(100mV标准信号)")):
        cedar = Flow(name, model_name).meter_port("Open")
        configure(cedar, [("TemUpper", upper, "写入量程上限")])
        cedar.show("SettingDlg", "切换到标定页面").measured(point, label)
        cedar.metered("Cali4mA", "4mA").metered("Cali20mA", "20mA")
        cedar.read_back("GetValueOut", "读取输出电流").meter_port("Close")
        result.append(cedar.done())

    larch = configure(Flow("Flow_Larch", "LRC-U1"), [("TemUpper", "100", "写入量程上限")])
    if has_calibration_page("Larch"):
        larch.show("SettingDlg", "切换到标定页面")
        larch.measured("CaliRtd", "电阻标定(300.1Ω标准电阻)").measured("CaliMV", "毫伏标定(100mV标准信号)")
        larch.metered("Cali4mA", "4mA").metered("Cali20mA", "20mA")
        result.append(larch.read_back("GetValueOut", "读取输出电流").done())
    else:
        result.append(larch.read("DevID", "读取仪表编号").done("ConfigDlg", "参数设置"))

    for name, flow_name, _, _, inputs, outputs, defaults in ALDER_MODELS:
        result.append(alder_flow(name, flow_name, inputs, outputs, defaults))

    result += birch_flows()

    rowan = configure(Flow("Flow_Rowan", "RWN-33"), [("SlaveAddress", "1", "写入Modbus从站地址")])
    rowan.show("SettingDlg", "切换到标定页面")
    for n, numeral in ((1, "一"), (2, "二"), (3, "三")):
        rowan.measured("CalibInput20mACH%d" % n, "输入通道%s20mA标定(20mA标准信号)" % numeral)
    rowan.metered("CalibOutput4mACH1", "通道一4mA").metered("CalibOutput20mACH1", "通道一20mA")
    result.append(rowan.read_back("GetValueOutputCH1", "读取通道一输出电流").done())

    for name, model_name in (("Flow_Vesk_TMR", "VSK-TMR-K"), ("Flow_Vesk_TMR_G", "VSK-TMR-G"),
                             ("Flow_Vesk_TMR_S", "VSK-TMR-S")):
        relay = configure(Flow(name, model_name), [("AlarmUpper", "80.0", "写入报警上限"),
                                                   ("AlarmLower", "20.0", "写入报警下限")])
        result.append(relay.read("AlarmUpper", "读回报警上限").done("ConfigDlg", "参数设置"))

    converter = configure(Flow("Flow_Vesk_VMA", "VSK-VMA"),
                          [("InputType", "4-20mA", "写入输入类型"), ("InputUpper", "20.0", "写入输入上限"),
                           ("InputLower", "4.0", "写入输入下限"), ("OutputType", "0-10 V", "写入输出类型")])
    result.append(converter.read("FirmVer", "读取固件版本").done("ConfigDlg", "参数设置"))
    return result


# ---------------------------------------------------------------------------------------
# Birch splitters: a flow and a parameter file per model

BIRCH_MODELS = [("BRC-12", "Flow_Birch", 2), ("BRC-14", "Flow_Birch_4", 4)]
BIRCH_NUMERALS = "一二三四"


def birch_flows():
    """Every output 4 to 20 mA, the input point against the fixture's 20 mA source, then
    both points of every output with the meter, and the outputs read back."""
    result = []
    for model_name, name, channels in BIRCH_MODELS:
        ranges = []
        for n in range(1, channels + 1):
            numeral = BIRCH_NUMERALS[n - 1]
            ranges += [("OutHighCH%d" % n, "20.000", "写入通道%s输出上限" % numeral),
                       ("OutLowCH%d" % n, "4.000", "写入通道%s输出下限" % numeral)]
        flow = configure(Flow(name, model_name), ranges)
        flow.show("SettingDlg", "切换到标定页面").measured("CalibInput20mA", "输入20mA标定(20mA标准信号)")
        for n in range(1, channels + 1):
            numeral = BIRCH_NUMERALS[n - 1]
            flow.metered("CalibOutput4mACH%d" % n, "通道%s4mA" % numeral)
            flow.metered("CalibOutput20mACH%d" % n, "通道%s20mA" % numeral)
        for n in range(1, channels + 1):
            flow.read_back("GetValueOutputCH%d" % n, "读取通道%s输出" % BIRCH_NUMERALS[n - 1])
        result.append(flow.done())
    return result


def birch_parameter_pairs(channels):
    """A splitter as shipped: current input and outputs, 4 to 20 mA everywhere. The type
    texts are those of the installation's language, as the program saves them."""
    current = "Current" if LANGUAGE == "English" else "电流"
    pairs = [("DevID", "0"), ("DatePickerDev", "2025-1-1"), ("DevFirmVer", "1.02"),
             ("InputType", current), ("InputUpper", "20.000"), ("InputLower", "4.000")]
    for n in range(1, channels + 1):
        pairs += [("OutputTypeCH%d" % n, current), ("OutHighCH%d" % n, "20.000"),
                  ("OutLowCH%d" % n, "4.000")]
    return pairs


def birch_parameter_path(model_name):
    return config_path(os.path.join("DefalutParameter", model_name + "Config.xml"))


def write_birch_parameter_files():
    for model_name, _, channels in BIRCH_MODELS:
        demo_xml.write(birch_parameter_path(model_name),
                       [E("Model", [("Model", model_name)],
                          *[T(key, value) for key, value in birch_parameter_pairs(channels)])])


def check_birch_parameter_files():
    """Every parameter of the model's pages, in page order, within the pages' checks."""
    all_keys = CONFIG_KEYS["Birch"].split()
    for model_name, _, channels in BIRCH_MODELS:
        root, = demo_xml.read(birch_parameter_path(model_name))
        assert root.tag == "Model" and root.get("Model") == model_name, model_name
        pairs = [(child.tag, child.text or "") for child in root]
        assert [key for key, _ in pairs] == all_keys[:6 + 3 * channels], model_name
        for key, value in pairs:
            if key.startswith(("InputUpper", "OutHigh")):
                assert 8 <= float(value) <= 22, (model_name, key)
            elif key.startswith(("InputLower", "OutLow")):
                assert 0 <= float(value) <= 16, (model_name, key)


def flow_file():
    return [E("AutoSetFlow", (), *[flow.element() for flow in flows()])]


# ---------------------------------------------------------------------------------------
# Splash and about

YAHEI = "微软雅黑"


def text_entry(tag, box, text, size=None, face=None, color=(0, 0, 0)):
    top, bottom, left, right = box
    children = [E("Position", [("staticTop", top), ("staticBottom", bottom), ("staticLeft", left),
                               ("staticRight", right), ("offsetX", 0), ("offsetY", 0)]),
                E("txtColor", [("txtR", color[0]), ("txtG", color[1]), ("txtB", color[2])]),
                E("bakgrndColor", [("bgR", 255), ("bgG", 255), ("bgB", 255)]),
                T("Text", text)]
    if size is not None:
        children.append(T("TypeSize", size))
    if face is not None:
        children.append(T("Typeface", face))
    return E(tag, (), *children)


def picture_entry(tag, box, path, offset=(0, 0)):
    top, bottom, left, right = box
    return E(tag, (), E("Position", [("staticTop", top), ("staticBottom", bottom),
                                     ("staticLeft", left), ("staticRight", right),
                                     ("offsetX", offset[0]), ("offsetY", offset[1])]),
             T("FilePath", path))


SPLASH_PICTURE = "ConfigFile/splash/splash.bmp"
ABOUT_PICTURE = "ConfigFile/splash/about.png"
HELP_FILE = "ConfigFile/splash/Tessel.chm"


def splash_file():
    navy = (0, 51, 102)
    texts = E("SplashText", (),
              text_entry("Title", (10, 32, 40, 94), "Tessel", 280, "Arial", navy),
              text_entry("Subtitle", (34, 48, 40, 94), "组态标定软件", 160, YAHEI, navy),
              text_entry("English", (48, 58, 40, 94), "Configuration and Calibration", 110, "Arial"),
              text_entry("Loading", (74, 82, 40, 94), "正在读取配置文件，请稍候……", 90, YAHEI),
              # Same font as the line before: the entry need not repeat it.
              text_entry("Version", (84, 92, 40, 94), "Version 1.0.0"))
    pictures = E("SplashBitmap", (), picture_entry("Logo", (12, 88, 4, 38), SPLASH_PICTURE))
    return [texts, pictures]


def about_file():
    texts = E("AboutText", (),
              text_entry("Product", (8, 18, 30, 92), "Tessel 组态标定软件", 200, YAHEI, (0, 51, 102)),
              text_entry("Version", (19, 25, 30, 92), "Configuration and Calibration Tool V1.0.0", 110, "Arial"),
              text_entry("Families", (32, 38, 30, 92),
                         "适用仪表：Maple、Cedar、Larch、Alder、Birch、Rowan、Vesk 系列", 100, YAHEI),
              text_entry("Factory", (39, 45, 30, 92),
                         "工厂功能：Keithley 2000 / Fluke 8845 万用表自动标定，UDP 远程控制"),
              text_entry("Ranges", (46, 52, 30, 92),
                         "测量范围示例：Pt100 -200@To@850@degree@，K -200@To@1300@degree@，0@To@10k@ohm@"),
              text_entry("Help", (60, 66, 30, 92),
                         "使用帮助：中文界面下按 F1 或点击右上角“使用帮助”按钮", 100, YAHEI),
              text_entry("Support", (67, 73, 30, 92), "技术支持：请联系您的设备供应商"))
    pictures = E("SplashBitmap", (), picture_entry("Logo", (10, 50, 4, 26), ABOUT_PICTURE))
    return [texts, pictures]


# ---------------------------------------------------------------------------------------
# Local entry, default parameter files, help placeholder

LOCAL_ENTRY = [("nameOfSeries", "Maple 温度隔离器"), ("nameOfModel", "MPL-R11"),
               ("nrComForInstrument", 1), ("nrComForKeithley2000", 2), ("extendIP", "127.0.0.1"),
               ("myPort", 4915), ("extendPort", 53453)]


def local_entry_file():
    return [E("LocalEntry", (), *[T(name, value) for name, value in LOCAL_ENTRY])]


# The first pair names the graduation group (the program re-selects the sensor type of a
# default file by the values of its first and fifth pairs); the device type itself is always
# written from the model, whatever this text says.
DEFAULTS = {
    "RTDConfig.xml": ("MPL-R11", "RTD", "Pt100", [("100", "0")], False),
    "TCConfig.xml": ("MPL-T11L", "TC", "K", [("1000", "0")], True),
    "RConfig.xml": ("MPL-P11", "R", "0～10kΩ", [("10", "0")], False),
    "mVConfig.xml": ("MPL-M11", "mV", "-100～500mV", [("100", "0")], False),
    "UniversalConfig.xml": ("MPL-U22", "UniV", "Pt100", [("100", "0"), ("100", "0")], False),
}
# NAMUR NE 43 currents: 3.8 .. 20.5 mA signal, 3.6 / 21.0 mA alarms.
OUTPUT_DEFAULTS = [("Damp", "1"), ("OutHigh", "20.500"), ("OutLow", "3.800"), ("OutMax", "21.000"),
                   ("OutMin", "3.600"), ("OutBreak", "21.000")]


def default_file(name):
    model_name, pro_type, graduation, ranges, loop_powered = DEFAULTS[name]
    pairs = [("DevType", pro_type), ("DevID", "0"), ("DatePickerDev", "2024-1-1"),
             ("DevFirmVer", "1.00"), ("Graduation", graduation), ("TemOffset", "0.00")]
    for channel, (upper, lower) in enumerate(ranges, 1):
        pairs += [("TemUpperCH%d" % channel, upper), ("TemLowerCH%d" % channel, lower)]
    pairs += OUTPUT_DEFAULTS
    if not loop_powered:
        pairs.append(("OutShort", "3.600"))
    # The closing parameter has no control; a value keeps the page check satisfied.
    pairs.append(("DownloadConfirm", "1"))
    return [E("Model", [("Model", model_name)], *[T(key, value) for key, value in pairs])]


# The Rowan isolator's factory settings as a parameter file of its model, which the
# configuration workspace opens like a saved one (its Default button serves the Maple
# models only): 4 to 20 mA on every channel, Modbus slave 1 at 9600 bit/s, 8 data bits, one
# stop bit, no parity. The elements are every parameter of the three pages in page order.
ROWAN_PARAMETER_FILE = os.path.join("DefalutParameter", "RWN-33Config.xml")
ROWAN_BAUD_RATES = ("115200", "57600", "38400", "19200", "9600", "4800")


def rowan_parameter_pairs():
    pairs = [("DevID", "0"), ("DevDate", "2024-1-1"), ("HardwareVer", "1.00"), ("FirmwareVer", "1.00")]
    for n in range(1, 4):
        pairs += [("InputUpperCH%d" % n, "20.000"), ("InputLowerCH%d" % n, "4.000"),
                  ("OutputUpperCH%d" % n, "20.000"), ("OutputLowerCH%d" % n, "4.000")]
    pairs += [("SlaveAddress", "1"), ("ComBaud", "9600"), ("ComDatabit", "8"), ("ComStopbit", "1"),
              ("ComParity", "None"), ("DownloadConfirm", "1")]
    return pairs


def write_rowan_parameter_file():
    demo_xml.write(config_path(ROWAN_PARAMETER_FILE),
                   [E("Model", [("Model", "RWN-33")], *[T(key, value) for key, value in rowan_parameter_pairs()])])


def check_rowan_parameter_file():
    root, = demo_xml.read(config_path(ROWAN_PARAMETER_FILE))
    assert root.tag == "Model" and root.get("Model") == "RWN-33"
    values = {child.tag: child.text or "" for child in root}
    assert sorted(values) == sorted(CONFIG_KEYS["Rowan"].split()), "Rowan parameter file keys"
    for key, value in values.items():
        if key.startswith("Input") or key.startswith("Output"):
            assert 0 <= float(value) <= 23, key
    assert 1 <= int(values["SlaveAddress"]) <= 127
    assert values["ComBaud"] in ROWAN_BAUD_RATES
    assert (values["ComDatabit"], values["ComStopbit"], values["ComParity"]) in [("8", "1", "None")]


HELP_PLACEHOLDER = """<html>
<head><meta http-equiv="Content-Type" content="text/html; charset=gb2312"><title>Tessel 使用帮助</title></head>
<body>
<h1>Tessel 使用帮助 / Help</h1>
<p>本文件是演示安装的占位文件，不是编译好的 HTML 帮助（CHM）。正式安装请用产品帮助文件替换 ConfigFile\\splash\\Tessel.chm。</p>
<p>This file is the demo installation's placeholder, not a compiled HTML help (CHM) file.
A real installation replaces ConfigFile\\splash\\Tessel.chm with the product's help file.</p>
<ol>
<li>选型：选择系列和型号，选择串口，点击“开始通讯”。</li>
<li>组态：上传参数，修改后检查并下载；可保存、打开参数文件。</li>
<li>标定：逐点标定后点击“保存参数”。</li>
<li>监控：勾选要监视的数值。</li>
</ol>
</body>
</html>
"""


def write_help():
    path = os.path.join(INSTALL, HELP_FILE)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "wb") as f:
        f.write(HELP_PLACEHOLDER.replace("\n", "\r\n").encode(demo_xml.WRITE_CODEC))


def write_all():
    gen_graduation.write()
    demo_xml.write(config_path("FrameXml.xml"), frame_file())
    demo_xml.write(config_path("ModelXml.xml"), model_file())
    demo_xml.write(config_path("AutoSetFlowXml.xml"), flow_file())
    demo_xml.write(config_path("SplashXml.xml"), splash_file())
    demo_xml.write(config_path("AboutTextXml.xml"), about_file())
    demo_xml.write(config_path("LocalEntry.xml"), local_entry_file())
    for name in DEFAULTS:
        demo_xml.write(config_path(os.path.join("DefalutParameter", name)), default_file(name))
    for name, _, _, _, _, _, defaults in ALDER_MODELS:
        demo_xml.write(alder_default_path(name), alder_default_file(name, defaults))
    write_birch_parameter_files()

    write_rowan_parameter_file()
    write_help()


# ---------------------------------------------------------------------------------------
# Check

CONFIG_KEYS = {
    "Maple": "DevType DevID DatePickerDev DevFirmVer Graduation TemOffset TemUpperCH1 TemLowerCH1 "
             "TemUpperCH2 TemLowerCH2 Damp OutHigh OutLow OutMax OutMin OutBreak OutShort "
             "DownloadConfirm",
    "Cedar": "DevType DevID DatePickerDev DevSoftVer DevHardVer Graduation pvUnit TemOffset TemUpper "
             "TemLower ResisOffset SwitchCJC RecrsFilterCoef RecrsFilterThreshold Damp OutHigh OutLow "
             "OutMax OutMin OutBreak OutShort OutputCurse OutputGain DownloadConfirm",
    "Larch": "DevType DevID DatePickerDev DevSoftVer Graduation pvUnit TemOffset TemUpper TemLower "
             "ResisOffset SwitchCJC RecrsFilterCoef RecrsFilterThreshold Damp OutHigh OutLow OutMax "
             "OutMin OutBreak OutShort OutputCurse OutputGain DownloadPassword DownloadConfirm",
    "Alder": "DevID DatePickerDev DevFirmVer InputType InputUpper InputLower OutputType OutHigh OutLow",
    "Birch": "DevID DatePickerDev DevFirmVer InputType InputUpper InputLower "
             + " ".join("OutputTypeCH%d OutHighCH%d OutLowCH%d" % (n, n, n) for n in range(1, 5)),
    "Rowan": " ".join("InputUpperCH%d InputLowerCH%d OutputUpperCH%d OutputLowerCH%d" % ((n,) * 4)
                      for n in range(1, 4))
             + " DevID DevDate HardwareVer FirmwareVer SlaveAddress ComBaud ComDatabit ComStopbit "
               "ComParity DownloadConfirm",
    "VeskTMR": "FirmVer DatePickerFirmDate SensorType Wiring PowerupDelay Hysteresis AlarmUpper "
               "AlarmLower RelayMode AlarmDelay AlarmCancelDelay AlarmMode DownloadConfirm",
    "VeskVMA": "FirmVer DatePickerFirmDate InputType InputUpper InputLower OutputType DownloadConfirm",
}
CALIBRATION_KEYS = {
    "Maple": "CaliRtdCH1 CaliRtdCH2 CaliMVCH1 CaliMVCH2 Cali4mACH1 Cali20mACH1 Cali4mACH2 Cali20mACH2",
    "Cedar": "CaliRtd CaliMV CaliMasterVCC12V CaliMasterVCC3V CaliSlaverFlashCRC CaliMasterFlashCRC "
             "Cali4mA Cali20mA CaliDiagnoseOpen",
    "Larch": "CaliRtd CaliMV Cali4mA Cali20mA",
    "Alder": "CalibInput4mA CalibInput20mA CalibInput1V CalibInput10V CalibOutput4mA CalibOutput1V "
             "CalibOutput10V CalibInputP1V CalibInputP10V CalibOutputP10V CalibInputPP10V",
    "Birch": "CalibInput20mA " + " ".join("CalibOutput20mACH%d CalibOutput4mACH%d" % (n, n)
                                          for n in range(1, 5)),
    "Rowan": " ".join("CalibInput20mACH%d CalibOutput20mACH%d CalibOutput4mACH%d" % (n, n, n)
                      for n in range(1, 4)),
}
READ_BACK_KEYS = {
    "Maple": "GetValueRtdCH1 GetValueRtdCH2 GetValueMVCH1 GetValueMVCH2 GetValueCJCCH1 GetValueCJCCH2 "
             "GetValueOutCH1 GetValueOutCH2 GetAD1CH1 GetAD2CH1 GetAD1CH2 GetAD2CH2",
    "Cedar": "GetValueCH1AD GetValueCH2AD GetValueDiagnosis GetValueAlarm GetValuePV GetValueRtd "
             "GetValueMV GetValueCJC GetValueOut",
    "Larch": "GetValueCH1AD GetValueCH2AD GetValueAlarm GetValuePV GetValueRtd GetValueMV GetValueCJC "
             "GetValueOut",
    "Birch": "GetValueInput " + " ".join("GetValueOutputCH%d" % n for n in range(1, 5)),
    "Rowan": " ".join("GetValueADCH%d GetValueInputCH%d GetValueOutputCH%d" % (n, n, n)
                      for n in range(1, 4)),
}
ACTIONS = {
    "Config": {"UploadToScreen", "UploadToData", "DownloadFromScreen", "DownloadFromData"},
    "SettingCalibrate": {"CalibrateToScreen", "CalibrateToData", "SaveValueFromScreen",
                         "SaveValueFromData", "ReadMuiltimeterToScreen", "ReadMuiltimeterToData",
                         "DI610VOve"},
    "SettingGetValue": {"GetValueToData"},
    "Null": {"ShowWindow", "Wait", "ThreadSleep", "StartAutoCali", "SwitchPortForMultimeter",
             "PopOutMsgBox"},
}
PAGE_CLASSES = {"ModelSelectDlg", "AutoSetDlg", "ConfigDlg", "SettingDlg", "DebugDlg",
                "MonitorDlg", "AboutDlg"}


def family_of(version_record):
    for family, expected in FAMILY_BINDINGS.items():
        if all(version_record[k] == v for k, v in expected.items()):
            return family
    raise AssertionError("bindings of no family: %r" % version_record)


BLOCK_NAMES = ("SMapleZorv", "SCedar", "SBirch", "SModbusVesk", "SAlder")


def read_catalogue(path):
    """The catalogue as the program reads it: one working record per level, never reset."""
    root, = demo_xml.read(path)
    catalogue = []
    series_record, model_record = {}, {}
    version_record = {name: "" for name in VERSION_ATTRIBUTES}
    version_record.update({block: {} for block in BLOCK_NAMES})
    for series_element in root:
        assert series_element.attrib, "series without attributes"
        series_record.update(series_element.attrib)
        models = []
        for model_element in series_element:
            assert model_element.attrib, "model without attributes"
            model_record.update(model_element.attrib)
            versions = []
            for version_element in model_element:
                assert version_element.attrib, "version without attributes"
                for name, value in version_element.attrib.items():
                    assert name in VERSION_ATTRIBUTES, name
                    version_record[name] = value
                for block in version_element:
                    assert block.tag in BLOCK_NAMES, block.tag
                    fields = version_record[block.tag]
                    fields.update(block.attrib)
                    fields.update({child.tag: child.text or "" for child in block})
                versions.append({k: (dict(v) if isinstance(v, dict) else v)
                                 for k, v in version_record.items()})
            models.append(dict(model_record, versions=versions))
        catalogue.append(dict(series_record, models=models))
    return catalogue


def read_flows(path):
    root, = demo_xml.read(path)
    result = {}
    step = dict.fromkeys(["CommandStr", "modelName", "region", "actionCommand", "targetObject",
                          "valueRecv", "valueSend", "timeStamp"], "")
    for flow_element in root:
        assert list(flow_element.attrib)[0] == "name"
        steps = []
        for step_element in flow_element:
            step.update({child.tag: child.text or "" for child in step_element})
            steps.append(dict(step))
        result[flow_element.get("name")] = steps
    return result


def groups_by_pro_type(family_element):
    return {g.get("proType"): [demo_xml.expand_escapes(e.get("strDisplay")) for e in g]
            for g in family_element}


def check_flow(name, steps, family):
    config = set(CONFIG_KEYS[family].split())
    calibration = set(CALIBRATION_KEYS.get(family, "").split())
    read_back = set(READ_BACK_KEYS.get(family, "").split())
    for step in steps:
        region, action, target = step["region"], step["actionCommand"], step["targetObject"]
        where = "%s: %s" % (name, step["CommandStr"])
        assert action in ACTIONS[region], where
        if region.startswith("Setting") and action != "DI610VOve":
            assert has_calibration_page(family), where + ": no calibration page to run it on"
        if region == "Config":
            assert target == "AllObject" or target in config, where
        elif region == "SettingCalibrate":
            assert target in calibration, where
        elif region == "SettingGetValue":
            assert target in read_back, where
        elif action in ("ShowWindow", "PopOutMsgBox"):
            assert target in PAGE_CLASSES, where
        elif action in ("Wait", "ThreadSleep"):
            assert step["valueRecv"].isdigit(), where
        elif action == "SwitchPortForMultimeter":
            assert step["valueRecv"] in ("Open", "Close"), where


def check_default_files(maple_groups, maple_family):
    ranges = {}
    for group_element in maple_family:
        for graduation in group_element:
            ranges[(group_element.get("proType"), demo_xml.expand_escapes(graduation.get("strDisplay")))] = (
                float(graduation.get("min")), float(graduation.get("max")))
    for name in DEFAULTS:
        root, = demo_xml.read(config_path(os.path.join("DefalutParameter", name)))
        assert root.tag == "Model" and list(root.attrib) == ["Model"]
        pairs = [(child.tag, child.text or "") for child in root]
        pro_type, graduation = pairs[0][1], pairs[4][1]
        assert pairs[4][0] == "Graduation" and graduation in maple_groups[pro_type], name
        low, high = ranges[(pro_type, graduation)]
        values = dict(pairs)
        for key, value in pairs:
            if key.startswith("TemUpper") or key.startswith("TemLower"):
                assert low <= float(value) <= high, (name, key)
        assert float(values["OutHigh"]) >= float(values["OutLow"]) + 0.01
        assert float(values["OutMax"]) >= float(values["OutMin"]) + 0.01
        assert all(values[k] for k in values), name


def check_pictures(paths):
    for path in paths:
        assert os.path.isfile(os.path.join(INSTALL, path)), "missing picture %s" % path


def check():
    frame, = demo_xml.read(config_path("FrameXml.xml"))
    assert list(frame.attrib) == ["Release", "Title", "Language"]
    ports = [p.get("NameID") for p in frame.find("SeiralPortType")]
    assert set(ports) == PROTOCOLS
    for tab in frame.find("Tab"):
        assert set(tab.attrib) == {"releaseName", *PAGES}
    releases = [tab.get("releaseName") for tab in frame.find("Tab")]
    assert releases == ["Factory", "User", "Test"]
    buttons = [b.find(tag).text for b in frame.find("FrmBtn") for tag in ("Normal", "Hot")]

    graduation_families = demo_xml.read(config_path("GraduationXml.xml"))
    gen_graduation.check_file(config_path("GraduationXml.xml"))
    maple_groups = groups_by_pro_type(graduation_families[0])
    cedar_groups = groups_by_pro_type(graduation_families[1])

    flow_steps = read_flows(config_path("AutoSetFlowXml.xml"))
    catalogue = read_catalogue(config_path("ModelXml.xml"))
    pictures = [SPLASH_PICTURE, ABOUT_PICTURE] + buttons
    used_flows = set()
    for series_record in catalogue:
        pictures.append(series_record["SeriesBitmap"])
        for model_record in series_record["models"]:
            pictures.append(model_record["modelBitmap"])
            first = model_record["versions"][0]
            family = family_of(first)
            for field, names in VOCABULARY.items():
                assert first[field] in names or first[field] == "", (model_record["modelName"], field)
            assert first["seiralPortType"] in ports
            assert first["autoSetFlow"] in flow_steps, first["autoSetFlow"]
            used_flows.add(first["autoSetFlow"])
            check_flow(first["autoSetFlow"], flow_steps[first["autoSetFlow"]], family)
            if family == "Maple":
                assert first["SMapleZorv"]["inputType"] in maple_groups
                assert first["SMapleZorv"]["solutionMCU"] in ("C8051F350", "Aducm361")
            if family in ("Cedar", "Larch"):
                assert first["SCedar"]["inputType"] in cedar_groups
            if family in ("Cedar", "Larch", "Rowan"):
                assert int(first["SCedar"]["PasswordAA"]) != 170
    assert used_flows == set(flow_steps), "flow without model"
    first_model = catalogue[0]["models"][0]
    assert first_model["modelName"] == "MPL-R11"
    assert first_model["versions"][0]["SMapleZorv"]["inputType"] == "RTD"
    assert first_model["versions"][1]["SMapleZorv"]["solutionMCU"] == "Aducm361"
    assert first_model["versions"][1]["typeDlgInput"] == "Input_Maple_Zorv"

    for name in ("SplashXml.xml", "AboutTextXml.xml"):
        texts, bitmaps = demo_xml.read(config_path(name))
        assert bitmaps.tag == "SplashBitmap"
        for entry in texts:
            assert all(entry.find(tag) is not None for tag in ("Position", "txtColor", "bakgrndColor"))
        for entry in bitmaps:
            assert entry.find("Position") is not None
    local, = demo_xml.read(config_path("LocalEntry.xml"))
    assert [child.tag for child in local] == [name for name, _ in LOCAL_ENTRY]
    assert local.find("nameOfModel").text == first_model["modelName"]

    check_default_files(maple_groups, graduation_families[0])
    check_alder_defaults()
    check_birch_parameter_files()

    check_rowan_parameter_file()
    check_pictures(pictures)
    assert os.path.isfile(os.path.join(INSTALL, HELP_FILE))
    print("demo installation checked: %d series, %d models, %d flows"
          % (len(catalogue), sum(len(s["models"]) for s in catalogue), len(flow_steps)))


def main():
    if "--check" not in sys.argv[1:]:
        write_all()
    check()


if __name__ == "__main__":
    main()
