#!/usr/bin/env python3
"""Writes the built-in reading tables of the pinyin converter from Unihan's readings.

Each character of U+4E00..U+9FA5 takes the first of its kMandarin readings, with the tone marks
dropped, ü written as V and ê as E^; a character without a reading, or whose syllable is not one
of the converter's 407, gets index 0. The indexes are written in three blocks of 7000 characters:
the low eight bits of each index, and a bit field that holds their ninth bits.

Usage: make_pinyin_data.py Unihan_Readings.txt.bz2 PinyinCodes.cpp
"""

import bz2
import sys
import unicodedata

SYLLABLES = """A AI AN ANG AO BA BAI BAN BANG BAO BEI BEN BENG BI BIAN BIAO BIE BIN BING BO BU CA CAI
CAN CANG CAO CE CEN CENG CHA CHAI CHAN CHANG CHAO CHE CHEN CHENG CHI CHONG CHOU CHU CHUAI CHUAN
CHUANG CHUI CHUN CHUO CI CONG COU CU CUAN CUI CUN CUO DA DAI DAN DANG DAO DE DENG DI DIA DIAN DIAO
DIE DING DIU DONG DOU DU DUAN DUI DUN DUO E EI EN ER E^ FA FAN FANG FEI FEN FENG FO FOU FU GA GAI
GAN GANG GAO GE GEI GEN GENG GONG GOU GU GUA GUAI GUAN GUANG GUI GUN GUO HA HAI HAN HANG HAO HE HEI
HEN HENG HONG HOU HU HUA HUAI HUAN HUANG HUI HUN HUO JI JIA JIAN JIANG JIAO JIE JIN JING JIONG JIU
JU JUAN JUE JUN KA KAI KAN KANG KAO KE KEN KENG KONG KOU KU KUA KUAI KUAN KUANG KUI KUN KUO LA LAI
LAN LANG LAO LE LEI LENG LI LIA LIAN LIANG LIAO LIE LIN LING LIU LONG LOU LU LUAN LUN LUO LV LVE M
MA MAI MAN MANG MAO ME MEI MEN MENG MI MIAN MIAO MIE MIN MING MIU MO MOU MU NA NAI NAN NANG NAO NE
NEI NEN NENG NG NI NIAN NIANG NIAO NIE NIN NING NIU NONG NOU NU NUAN NUO NV NVE O OU PA PAI PAN PANG
PAO PEI PEN PENG PI PIAN PIAO PIE PIN PING PO POU PU QI QIA QIAN QIANG QIAO QIE QIN QING QIONG QIU
QU QUAN QUE QUN RAN RANG RAO RE REN RENG RI RONG ROU RU RUAN RUI RUN RUO SA SAI SAN SANG SAO SE SEN
SENG SHA SHAI SHAN SHANG SHAO SHE SHEI SHEN SHENG SHI SHOU SHU SHUA SHUAI SHUAN SHUANG SHUI SHUN
SHUO SI SONG SOU SU SUAN SUI SUN SUO TA TAI TAN TANG TAO TE TENG TI TIAN TIAO TIE TING TONG TOU TU
TUAN TUI TUN TUO WA WAI WAN WANG WEI WEN WENG WO WU XI XIA XIAN XIANG XIAO XIE XIN XING XIONG XIU XU
XUAN XUE XUN YA YAN YANG YAO YE YI YIAO YIN YING YO YONG YOU YU YUAN YUE YUN ZA ZAI ZAN ZANG ZAO ZE
ZEI ZEN ZENG ZHA ZHAI ZHAN ZHANG ZHAO ZHE ZHEI ZHEN ZHENG ZHI ZHONG ZHOU ZHU ZHUA ZHUAI ZHUAN ZHUANG
ZHUI ZHUN ZHUO ZI ZONG ZOU ZU ZUAN ZUI ZUN ZUO""".split()

FIRST, LAST = 0x4E00, 0x9FA5
BLOCK = 7000
CHECKS = {0x4E00: "YI", 0x4E2D: "ZHONG", 0x884C: "XING", 0x957F: "ZHANG"}


def syllable(reading):
    """The upper-case syllable of one reading, without its tone."""
    out = []
    for ch in unicodedata.normalize("NFD", reading):
        if ch == "\u0308":  # the diaeresis of ü
            out[-1] = "V"
        elif ch == "\u0302":  # the circumflex of ê
            out.append("^")
        elif unicodedata.category(ch) != "Mn":
            out.append(ch.upper())
    return "".join(out)


def main(source, target):
    assert len(SYLLABLES) == 407, len(SYLLABLES)
    index_of = {name: i + 1 for i, name in enumerate(SYLLABLES)}
    indexes = [0] * (LAST - FIRST + 1)
    with bz2.open(source, "rt", encoding="utf-8") as lines:
        for line in lines:
            if line.startswith("#") or "\tkMandarin\t" not in line:
                continue
            code, _, readings = line.rstrip("\n").split("\t")
            value = int(code[2:], 16)
            if FIRST <= value <= LAST:
                indexes[value - FIRST] = index_of.get(syllable(readings.split()[0]), 0)

    for value, name in CHECKS.items():
        if indexes[value - FIRST] != index_of[name]:
            sys.exit(f"U+{value:04X} reads {indexes[value - FIRST]}, expected {name}")

    out = ["// Generated at build time from Unihan's readings. Do not edit.",
           '#include "toolkit/pinyin/PinyinData.h"', "", "namespace Vantor::Hanzor::Data {", ""]
    for block in range(3):
        part = indexes[block * BLOCK:(block + 1) * BLOCK]
        part += [0] * (BLOCK - len(part))
        low = bytes(i & 0xFF for i in part)
        padding = bytearray(BLOCK // 8)
        for offset, i in enumerate(part):
            if i & 0x100:
                padding[offset // 8] |= 1 << (offset % 8)
        name = f"PinyinCode{block + 1}"
        for field, data in (("PINYIN_CODE", low), ("PINYIN_CODE_PADDING", padding)):
            out.append(f"const uint8_t {name}::{field}[{len(data)}] = {{")
            for start in range(0, len(data), 24):
                out.append("    " + ", ".join(str(b) for b in data[start:start + 24]) + ",")
            out.append("};")
        out.append("")
    out.append("} // namespace Vantor::Hanzor::Data")
    with open(target, "w", encoding="utf-8") as file:
        file.write("\n".join(out) + "\n")
    read = sum(1 for i in indexes if i)
    print(f"pinyin: {read} of {len(indexes)} characters have a reading")


if __name__ == "__main__":
    main(sys.argv[1], sys.argv[2])
