#define ZX_USE_UTF8 1
#include <gmock/gmock.h>

#include <ZXing/ReadBarcode.h>

#include <set>

#include "engine/core/Error.h"
#include "engine/gfx/Texture2D.h"
#include "engine/scene/Engine.h"
#include "engine/script/LuaState.h"
#include "services/qr/QrCodeUtils.h"
#include "services/qr/ServicesQrTypes.h"
#include "services/sdk/SimpleSDK.h"
#include "services/sdk/SimpleSDKObject.h"
#include "support/script/ScriptSweep.h"

namespace Vantor {
namespace {

// Sixteen bytes, the first of them '0'; a check below scrambles the text "0" and counts on that.
constexpr std::string_view kKey = "0123456789abcdef";

std::vector<uint8_t> Bytes(std::string_view text) {
    return {text.begin(), text.end()};
}

/// The key index that each byte of an n-byte scramble with the 16-byte key used.
std::vector<int> KeyIndexes(size_t n) {
    // A zero byte comes out of the scramble as the key byte itself. The key bytes run from 0x10 to
    // 0x1f, so subtracting 0x10 gives the index: an output of 0x13 means key byte 3.
    std::vector<uint8_t> zeros(n, 0);
    std::vector<uint8_t> key(16);
    for (int i = 0; i < 16; ++i) {
        key[static_cast<size_t>(i)] = static_cast<uint8_t>(0x10 + i);
    }
    std::vector<int> indexes;
    for (uint8_t byte : QrCodeUtils::sampleEncrypt(zeros, key)) {
        indexes.push_back(byte - 0x10);
    }
    return indexes;
}

/// What a phone's camera reads from a texture's pixels.
std::string ReadCode(const Texture2D& texture) {
    std::vector<Color32> texels = texture.GetPixels32();
    int width = texture.width();
    int height = texture.height();
    // Texture rows run from the bottom, image rows from the top.
    std::vector<uint8_t> luminance(texels.size());
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // Flips the rows: at a height of 64, image row 0 takes texture row 63. Green alone
            // serves as the brightness.
            luminance[static_cast<size_t>(y * width + x)] =
                texels[static_cast<size_t>((height - 1 - y) * width + x)].g;
        }
    }
    ZXing::DecodeHints hints;
    hints.setFormats(ZXing::BarcodeFormat::QRCode);
    // The view only points into the luminance buffer, which therefore has to live until the read
    // is done.
    ZXing::Result result = ZXing::ReadBarcode(
        ZXing::ImageView(luminance.data(), width, height, ZXing::ImageFormat::Lum), hints);
    // A failed read gives a text that no test expects, so the comparison fails and shows the
    // reason.
    return result.isValid() ? result.text() : std::string("(nothing read)");
}

class QrCodeUtilsTest : public testing::Test {
protected:
    void SetUp() override {
        RegisterServicesQrTypes();
        // Needed before each test, because one of them leaves the run's key empty.
        SetKey(kKey);
    }
    /// The run's scramble key, as the settings give it at start.
    static void SetKey(std::string_view key) {
        SimpleSDK settings;
        settings.QrCodeEncryptionKey = key;
        SimpleSDKObject::CopySettings(settings);
    }
};

TEST_F(QrCodeUtilsTest, TheScrambleShiftsTheKeyByBlock) {
    // 20 bytes, 16 key bytes: count 2, so bytes 2 to 19 take the key one further on.
    std::vector<int> expected = {0, 1, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 0, 1, 2, 3, 4};
    // Byte 15 wraps round to (15 + 1) % 16 = 0, and the last byte, 19, ends at key byte 4.
    EXPECT_EQ(KeyIndexes(20), expected);
    // 10 bytes: one block, the key as it stands.
    EXPECT_EQ(KeyIndexes(10), (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9}));
    // 40 bytes: count 3, blocks of 3 with the shift capped at count - 1 from byte 6 on.
    std::vector<int> forty = KeyIndexes(40);
    // Byte 2 is in block 0 and is not shifted. Byte 3 opens block 1 and takes 3 + 1 = 4, and byte
    // 6 opens block 2 and takes 6 + 2 = 8. Byte 39 is in block 13, but the shift stays at 2, so it
    // takes 41 % 16 = 9.
    EXPECT_EQ(forty[2], 2);
    EXPECT_EQ(forty[3], 4);
    EXPECT_EQ(forty[6], 8);
    EXPECT_EQ(forty[39], (39 + 2) % 16);
    EXPECT_THAT(KeyIndexes(0), testing::IsEmpty());
}

TEST_F(QrCodeUtilsTest, ScrambledTextsAreBytesAndComeBack) {
    struct Row {
        std::string text;
        std::string key;
    };
    // The rows cover an empty text, a key shorter than its text and key bytes above 127. The text
    // with a NUL inside is given its length, since the literal alone would end at the NUL.
    const Row rows[] = {
        {R"({"qrType":0,"qrCode":"c1","productCode":"vt"})", std::string(kKey)},
        {"", std::string(kKey)},
        {"\xe4\xbd\xa0\xe5\xa5\xbd, QR", std::string(kKey)}, // non-ASCII survives as bytes
        {std::string("a\0b", 3), "k"},
        {"abc", "\xff\xfe"},
    };
    for (const Row& row : rows) {
        std::string scrambled = QrCodeUtils::encrypt(row.text, row.key);
        // The scramble works byte for byte, so the length never changes, not even for the empty
        // text.
        EXPECT_EQ(scrambled.size(), row.text.size());
        EXPECT_EQ(QrCodeUtils::decrypt(scrambled, row.key), row.text);
        std::string wire = QrCodeUtils::encode(row.text, row.key);
        EXPECT_TRUE(wire.starts_with("qksdkqr://")) << wire;
        EXPECT_EQ(QrCodeUtils::decode(wire, row.key), row.text);
        // The prefix is 10 characters long. Without it decode takes the rest as plain Base64, so
        // both forms give the same text.
        EXPECT_EQ(QrCodeUtils::decode(wire.substr(10), row.key), row.text);
    }
    // A key byte equal to a text byte puts NUL into the scrambled text.
    EXPECT_EQ(QrCodeUtils::encrypt("0", kKey), std::string(1, '\0'));
    // The default key is the run's.
    EXPECT_EQ(QrCodeUtils::encode("hello"), QrCodeUtils::encode("hello", std::string(kKey)));
}

TEST_F(QrCodeUtilsTest, TheWireFormIsBase64OfTheScrambledBytes) {
    std::string text = "{\"qrType\":1}";
    // Twelve bytes make four whole groups of three, so sixteen characters follow the prefix and no
    // padding is needed.
    std::vector<uint8_t> scrambled = QrCodeUtils::sampleEncrypt(Bytes(text), Bytes(kKey));
    std::string expected = "qksdkqr://";
    // Spelled out with the standard alphabet, so that a change of the encoder shows.
    static constexpr char kAlphabet[] =
        "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    for (size_t i = 0; i < scrambled.size(); i += 3) {
        // Three bytes are packed into 24 bits with the first on top, then read as four indexes of
        // 6 bits each. In a last group that is not full the missing bytes stay zero.
        uint32_t group = static_cast<uint32_t>(scrambled[i]) << 16;
        size_t left = scrambled.size() - i;
        if (left > 1) {
            group |= static_cast<uint32_t>(scrambled[i + 1]) << 8;
        }
        if (left > 2) {
            group |= scrambled[i + 2];
        }
        expected += kAlphabet[(group >> 18) & 63];
        expected += kAlphabet[(group >> 12) & 63];
        expected += left > 1 ? kAlphabet[(group >> 6) & 63] : '=';
        expected += left > 2 ? kAlphabet[group & 63] : '=';
    }
    EXPECT_EQ(QrCodeUtils::encode(text), expected);
}

TEST_F(QrCodeUtilsTest, FailuresAreErrorsForTheCaller) {
    // An empty key given by the caller is an argument error. An empty key in the settings, tried
    // at the end, is an invalid operation instead, as the caller passed nothing wrong.
    EXPECT_THROW(QrCodeUtils::encrypt("abc", ""), ArgumentError);
    EXPECT_THROW(QrCodeUtils::encode("abc", std::string()), ArgumentError);
    EXPECT_THROW(QrCodeUtils::decode("qksdkqr://not base64!", std::string(kKey)), FormatError);
    EXPECT_THROW(QrCodeUtils::Base64Decode("@@@@"), FormatError);
    EXPECT_THROW(QrCodeUtils::Base64Encode("a", std::string("EBCDIC")), ArgumentError);
    SetKey("");
    EXPECT_THROW(QrCodeUtils::encode("abc"), InvalidOperationError);
}

TEST_F(QrCodeUtilsTest, Base64InAnEncoding) {
    // The bytes 0x68 and 0x69 split into the indexes 26, 6 and 36, which are a, G and k; one '='
    // fills the group.
    EXPECT_EQ(QrCodeUtils::Base64Encode("hi"), "aGk=");
    // Here "Unicode" is UTF-16 with the low byte first, so the text becomes the four bytes 68 00
    // 69 00 before it is encoded.
    EXPECT_EQ(QrCodeUtils::Base64Encode("hi", std::string("Unicode")), "aABpAA==");
    EXPECT_EQ(QrCodeUtils::Base64Decode("aABpAA==", std::string("Unicode")), "hi");
    // Text that the encoding cannot hold stays as it was.
    EXPECT_EQ(QrCodeUtils::Base64Encode("\xc3\xa9", std::string("ASCII")), "\xc3\xa9");
    // This is valid Base64 for the single byte 0xff, which is not UTF-8 text, so the input comes
    // back unchanged.
    EXPECT_EQ(QrCodeUtils::Base64Decode("/w=="), "/w==");
    // The MD5 digest of the text in lower-case hexadecimal.
    EXPECT_EQ(QrCodeUtils::calcSign("abc"), "900150983cd24fb0d6963f7d28e17f72");
}

TEST_F(QrCodeUtilsTest, TheImagesReadBackAsTheirTexts) {
    std::string login = R"({"qrType":0,"qrCode":"8f3a-22","productCode":"vt"})";
    Ref<Texture2D> secure = QrCodeUtils::generateSecurityTexture2D(login, 256, 256);
    EXPECT_EQ(secure->format(), TextureFormat::ARGB32);
    EXPECT_EQ(secure->mipmapCount(), 1);
    // The image holds the wire form and not the login text, so a reader without the key sees only
    // the prefix and Base64. Decoding works here because both calls use the run's key.
    std::string read = ReadCode(*secure);
    EXPECT_TRUE(read.starts_with("qksdkqr://")) << read;
    EXPECT_EQ(QrCodeUtils::decode(read), login);

    Ref<Texture2D> plain = QrCodeUtils::generateTexture2D("weixin://pay/abc?x=1", 256, 256);
    EXPECT_EQ(plain->width(), 256);
    EXPECT_EQ(ReadCode(*plain), "weixin://pay/abc?x=1");
    // The quiet zone: the corners are light.
    EXPECT_EQ(plain->GetPixels32()[0].r, 255);
    // The largest QR code holds 2953 bytes, so 4000 characters cannot fit at any image size.
    EXPECT_THROW(QrCodeUtils::generateTexture2D(std::string(4000, 'x'), 256, 256), ArgumentError);
}

TEST_F(QrCodeUtilsTest, ScriptsScrambleBytes) {
    LuaState lua;
    lua.Create();
    // The raw literal passes the escapes on to Lua, which turns them into the four bytes '0',
    // 0xff, NUL and 'x'. The first scrambled byte is NUL because '0' is also the first key byte.
    // An error thrown by the helper reaches the script as a Lua error, which pcall catches
    // together with its message.
    lua.Run(R"(
        local key = "0123456789abcdef"
        local s = QrCodeUtils.encrypt("0\xff\0x", key)
        assert(#s == 4 and s:byte(1) == 0, "bytes")
        assert(QrCodeUtils.decrypt(s, key) == "0\xff\0x")
        local wire = QrCodeUtils.encode('{"qrType":0}')
        assert(QrCodeUtils.decode(wire) == '{"qrType":0}')
        assert(QrCodeUtils.calcSign("") == "d41d8cd98f00b204e9800998ecf8427e")
        local texture = QrCodeUtils.generateTexture2D("x", 64, 64)
        assert(texture.width == 64)
        local ok, err = pcall(QrCodeUtils.encrypt, "a", "")
        assert(not ok and tostring(err):find("no bytes"), tostring(err))
    )",
            "test");
    lua.Close();
}

TEST_F(QrCodeUtilsTest, EveryMemberSurvivesJunkArguments) {
    LuaState state;
    state.Create();
    ScriptSweepResult result = SweepScriptApi(state, [](const TypeInfo& type) {
        static const std::set<std::string> names = {"QrCodeUtils", "QrLoginBehaviour",
                                                    "QrPayBehaviour", "Pay_Item"};
        return names.contains(type.Name());
    });
    // Guards against a filter that matches nothing: with no calls made, the list of failures would
    // be empty too.
    EXPECT_GT(result.calls, 100);
    EXPECT_THAT(result.failures, testing::IsEmpty());
    state.Close();
    Engine::Shutdown();
}

} // namespace
} // namespace Vantor
