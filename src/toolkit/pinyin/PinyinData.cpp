/*
 * Holds the syllable list and the two partner tables that the pinyin converter reads. A
 * character's code, decoded elsewhere from the code blocks, is a position in the syllable list,
 * while the partner tables are keyed by the syllable's text. Each table is a function-local
 * static: it is built on the first call, that initialisation is thread-safe in C++, and the
 * returned reference stays valid while the program runs. The tables are constant after that, so
 * readers need no lock.
 */
#include "toolkit/pinyin/PinyinData.h"

#include <utility>

namespace Vantor::Hanzor::Data {

namespace {

using Pair = std::pair<std::string_view, std::string_view>;

// Turns a list of pairs into a symmetric lookup, so that either partner finds the other with a
// single search. A key holds one value, so a syllable may appear in only one pair of a list; a
// second pair could not keep both partners.
OrderedMap<std::string, std::string> BothWays(std::initializer_list<Pair> pairs) {
    OrderedMap<std::string, std::string> map;
    for (const auto& [a, b] : pairs) {
        // The pair {"BEN", "BENG"} becomes two entries, BEN to BENG and BENG to BEN. Which partner
        // is written first in a pair therefore makes no difference to lookups. The views are
        // copied into strings that the map owns.
        map.Set(std::string(a), std::string(b));
        map.Set(std::string(b), std::string(a));
    }
    return map;
}

} // namespace

// The position of a syllable is its code, so the order is part of the data format: inserting,
// removing or moving an entry shifts the reading of every character whose code points at or past
// it, unless the code blocks are regenerated to match.
const std::array<std::string_view, 408>& PinyinData::PINYIN_TABLE() {
    // Rows hold ten entries, so a code can be looked up by eye: code 256 is row 25, column 6,
    // counting from zero, which is QIN. Codes up to 255 (QIE) fit in the low byte alone; from QIN
    // onwards the ninth bit is needed, up to 407 for ZUO, which is 256 + 151. Entry 0 has to stay
    // empty because a code of 0 means that there is no reading.
    static const std::array<std::string_view, 408> table = {
        "",      "A",      "AI",    "AN",    "ANG",    "AO",    "BA",     "BAI",   "BAN",   "BANG",
        "BAO",   "BEI",    "BEN",   "BENG",  "BI",     "BIAN",  "BIAO",   "BIE",   "BIN",   "BING",
        "BO",    "BU",     "CA",    "CAI",   "CAN",    "CANG",  "CAO",    "CE",    "CEN",   "CENG",
        "CHA",   "CHAI",   "CHAN",  "CHANG", "CHAO",   "CHE",   "CHEN",   "CHENG", "CHI",   "CHONG",
        "CHOU",  "CHU",    "CHUAI", "CHUAN", "CHUANG", "CHUI",  "CHUN",   "CHUO",  "CI",    "CONG",
        "COU",   "CU",     "CUAN",  "CUI",   "CUN",    "CUO",   "DA",     "DAI",   "DAN",   "DANG",
        "DAO",   "DE",     "DENG",  "DI",    "DIA",    "DIAN",  "DIAO",   "DIE",   "DING",  "DIU",
        "DONG",  "DOU",    "DU",    "DUAN",  "DUI",    "DUN",   "DUO",    "E",     "EI",    "EN",
        "ER",    "E^",     "FA",    "FAN",   "FANG",   "FEI",   "FEN",    "FENG",  "FO",    "FOU",
        "FU",    "GA",     "GAI",   "GAN",   "GANG",   "GAO",   "GE",     "GEI",   "GEN",   "GENG",
        "GONG",  "GOU",    "GU",    "GUA",   "GUAI",   "GUAN",  "GUANG",  "GUI",   "GUN",   "GUO",
        "HA",    "HAI",    "HAN",   "HANG",  "HAO",    "HE",    "HEI",    "HEN",   "HENG",  "HONG",
        "HOU",   "HU",     "HUA",   "HUAI",  "HUAN",   "HUANG", "HUI",    "HUN",   "HUO",   "JI",
        "JIA",   "JIAN",   "JIANG", "JIAO",  "JIE",    "JIN",   "JING",   "JIONG", "JIU",   "JU",
        "JUAN",  "JUE",    "JUN",   "KA",    "KAI",    "KAN",   "KANG",   "KAO",   "KE",    "KEN",
        "KENG",  "KONG",   "KOU",   "KU",    "KUA",    "KUAI",  "KUAN",   "KUANG", "KUI",   "KUN",
        "KUO",   "LA",     "LAI",   "LAN",   "LANG",   "LAO",   "LE",     "LEI",   "LENG",  "LI",
        "LIA",   "LIAN",   "LIANG", "LIAO",  "LIE",    "LIN",   "LING",   "LIU",   "LONG",  "LOU",
        "LU",    "LUAN",   "LUN",   "LUO",   "LV",     "LVE",   "M",      "MA",    "MAI",   "MAN",
        "MANG",  "MAO",    "ME",    "MEI",   "MEN",    "MENG",  "MI",     "MIAN",  "MIAO",  "MIE",
        "MIN",   "MING",   "MIU",   "MO",    "MOU",    "MU",    "NA",     "NAI",   "NAN",   "NANG",
        "NAO",   "NE",     "NEI",   "NEN",   "NENG",   "NG",    "NI",     "NIAN",  "NIANG", "NIAO",
        "NIE",   "NIN",    "NING",  "NIU",   "NONG",   "NOU",   "NU",     "NUAN",  "NUO",   "NV",
        "NVE",   "O",      "OU",    "PA",    "PAI",    "PAN",   "PANG",   "PAO",   "PEI",   "PEN",
        "PENG",  "PI",     "PIAN",  "PIAO",  "PIE",    "PIN",   "PING",   "PO",    "POU",   "PU",
        "QI",    "QIA",    "QIAN",  "QIANG", "QIAO",   "QIE",   "QIN",    "QING",  "QIONG", "QIU",
        "QU",    "QUAN",   "QUE",   "QUN",   "RAN",    "RANG",  "RAO",    "RE",    "REN",   "RENG",
        "RI",    "RONG",   "ROU",   "RU",    "RUAN",   "RUI",   "RUN",    "RUO",   "SA",    "SAI",
        "SAN",   "SANG",   "SAO",   "SE",    "SEN",    "SENG",  "SHA",    "SHAI",  "SHAN",  "SHANG",
        "SHAO",  "SHE",    "SHEI",  "SHEN",  "SHENG",  "SHI",   "SHOU",   "SHU",   "SHUA",  "SHUAI",
        "SHUAN", "SHUANG", "SHUI",  "SHUN",  "SHUO",   "SI",    "SONG",   "SOU",   "SU",    "SUAN",
        "SUI",   "SUN",    "SUO",   "TA",    "TAI",    "TAN",   "TANG",   "TAO",   "TE",    "TENG",
        "TI",    "TIAN",   "TIAO",  "TIE",   "TING",   "TONG",  "TOU",    "TU",    "TUAN",  "TUI",
        "TUN",   "TUO",    "WA",    "WAI",   "WAN",    "WANG",  "WEI",    "WEN",   "WENG",  "WO",
        "WU",    "XI",     "XIA",   "XIAN",  "XIANG",  "XIAO",  "XIE",    "XIN",   "XING",  "XIONG",
        "XIU",   "XU",     "XUAN",  "XUE",   "XUN",    "YA",    "YAN",    "YANG",  "YAO",   "YE",
        "YI",    "YIAO",   "YIN",   "YING",  "YO",     "YONG",  "YOU",    "YU",    "YUAN",  "YUE",
        "YUN",   "ZA",     "ZAI",   "ZAN",   "ZANG",   "ZAO",   "ZE",     "ZEI",   "ZEN",   "ZENG",
        "ZHA",   "ZHAI",   "ZHAN",  "ZHANG", "ZHAO",   "ZHE",   "ZHEI",   "ZHEN",  "ZHENG", "ZHI",
        "ZHONG", "ZHOU",   "ZHU",   "ZHUA",  "ZHUAI",  "ZHUAN", "ZHUANG", "ZHUI",  "ZHUN",  "ZHUO",
        "ZI",    "ZONG",   "ZOU",   "ZU",    "ZUAN",   "ZUI",   "ZUN",    "ZUO",
    };
    return table;
}

// Partners here differ mostly in a final N against NG. Keys use the spelling of PINYIN_TABLE,
// upper case and without tones, so that a converted syllable can be looked up directly.
const OrderedMap<std::string, std::string>& PinyinData::SIMILAR_NASAL_PINYIN_DIC() {
    // Thirty pairs with no syllable repeated, which gives sixty entries.
    static const auto map = BothWays({
        {"BEN", "BENG"}, {"BIN", "BING"}, {"CHEN", "CHENG"}, {"CEN", "CENG"},   {"FEN", "FENG"},
        {"FO", "FOU"},   {"GEN", "GENG"}, {"GUAN", "GUANG"}, {"HAN", "HANG"},   {"JIAN", "JIANG"},
        {"JIN", "JING"}, {"KAN", "KANG"}, {"KEN", "KENG"},   {"KUAN", "KUANG"}, {"LIN", "LING"},
        {"MEN", "MENG"}, {"MIN", "MING"}, {"NEN", "NENG"},   {"NIN", "NING"},   {"PEN", "PENG"},
        {"PIN", "PING"}, {"QIN", "QING"}, {"REN", "RENG"},   {"SEN", "SENG"},   {"SHEN", "SHENG"},
        {"WEN", "WENG"}, {"XIN", "XING"}, {"YIN", "YING"},   {"ZEN", "ZENG"},   {"ZHEN", "ZHENG"},
    });
    return map;
}

// Partners here differ in the H after an initial C, S or Z. This has to be a map of its own
// because a syllable can have a different partner in each table: SEN goes to SENG in the nasal
// table and to SHEN in this one.
const OrderedMap<std::string, std::string>& PinyinData::SIMILAR_RETROFLEX_PINYIN_DIC() {
    // Some pairs start with the H form and others with the plain one; BothWays makes the two
    // equivalent. A new pair must not reuse a syllable already listed here.
    static const auto map = BothWays({
        {"CA", "CHA"},     {"CAI", "CHAI"},   {"CAO", "CHAO"},   {"CE", "CHE"},
        {"CHUI", "CUI"},   {"CHUAN", "CUAN"}, {"CHUO", "CUO"},   {"CI", "CHI"},
        {"CONG", "CHONG"}, {"COU", "CHOU"},   {"CU", "CHU"},     {"CUN", "CHUN"},
        {"SA", "SHA"},     {"SAI", "SHAI"},   {"SAN", "SHAN"},   {"SANG", "SHANG"},
        {"SAO", "SHAO"},   {"SE", "SHE"},     {"SEN", "SHEN"},   {"SHI", "SI"},
        {"SOU", "SHOU"},   {"SU", "SHU"},     {"SUAN", "SHUAN"}, {"SUI", "SHUI"},
        {"SUN", "SHUN"},   {"SUO", "SHUO"},   {"ZA", "ZHA"},     {"ZAI", "ZHAI"},
        {"ZAN", "ZHAN"},   {"ZANG", "ZHANG"}, {"ZAO", "ZHAO"},   {"ZE", "ZHE"},
        {"ZEI", "ZHEI"},   {"ZEN", "ZHEN"},   {"ZHENG", "ZENG"}, {"ZHI", "ZI"},
        {"ZHONG", "ZONG"}, {"ZHOU", "ZOU"},   {"ZHU", "ZU"},     {"ZHUAN", "ZUAN"},
        {"ZHUI", "ZUI"},   {"ZHUN", "ZUN"},   {"ZHUO", "ZUO"},
    });
    return map;
}

} // namespace Vantor::Hanzor::Data
