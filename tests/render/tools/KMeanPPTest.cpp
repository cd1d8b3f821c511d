/*
 * Drives the KMeanPP palette job through its start call and its repeated step call, from C++ and
 * from a Lua script. A job is started with pixels and a count k, then stepped until the returned
 * state leaves 0: 1 means the palette is ready, -1 that there is no job. The calls are static and
 * take no job handle, so each test starts its own job and runs it to the end before starting
 * another.
 */
#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "engine/core/ClassState.h"
#include "engine/core/Log.h"
#include "engine/reflect/CoreTypes.h"
#include "engine/script/LuaState.h"
#include "engine/script/LuaValue.h"
#include "render/tools/KMeanPP.h"
#include "render/tools/RenderToolsTypes.h"

namespace Vantor {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;

class KMeans : public testing::Test {
protected:
    void SetUp() override {
        RegisterCoreTypes();
        RegisterRenderToolsTypes();
        // The listener captures this fixture, so TearDown has to remove it before the object is
        // destroyed. The message arrives as a view and is copied into a string to outlive the
        // callback.
        m_Listener =
            Log::AddListener([this](std::string_view message, std::string_view, LogType type) {
                if (type == LogType::Warning) {
                    m_Warnings.emplace_back(message);
                }
            });
    }
    void TearDown() override { Log::RemoveListener(m_Listener); }

    /// Steps the job to its end; the number of calls it took.
    int Run(std::vector<Color32>& palette) {
        int calls = 0;
        int state = 0;
        // The cap turns a job that never finishes into a failed expectation instead of a hang.
        while (state == 0 && calls < 100000) {
            state = KMeanPP::CheckAndMoveNext(palette);
            ++calls;
        }
        EXPECT_EQ(state, 1);
        return calls;
    }

    int m_Listener = 0;
    std::vector<std::string> m_Warnings;
};

const Color32 kRed{255, 0, 0, 10}, kGreen{0, 255, 0, 20}, kBlue{0, 0, 255, 30};

TEST_F(KMeans, FewColoursFillThePaletteByCount) {
    // Red occurs five times, green twice and blue once. With k = 5 the three colours are ordered
    // by count and the last one, blue, fills the two spare slots.
    std::vector<Color32> pixels{kGreen, kRed, kRed, kBlue, kRed, kGreen, kRed, kRed};
    ASSERT_TRUE(KMeanPP::KMeansPP(pixels, 5));
    // Starts non-empty to show that old contents are replaced, not appended to.
    std::vector<Color32> palette{kBlue};
    EXPECT_EQ(Run(palette), 1) << "done in the first call";
    EXPECT_THAT(palette, ElementsAre(kRed, kGreen, kBlue, kBlue, kBlue));
    EXPECT_EQ(KMeanPP::CheckAndMoveNext(palette), -1) << "no job after the palette";
    EXPECT_EQ(palette.size(), 5u);
}

TEST_F(KMeans, OneCentreIsTheMedianColour) {
    std::vector<Color32> pixels;
    for (uint8_t v : {10, 20, 30, 40, 200}) {
        pixels.push_back({v, static_cast<uint8_t>(255 - v), 7, 3});
    }
    pixels.push_back({10, 245, 7, 99}); // differs only in alpha: the same colour
    ASSERT_TRUE(KMeanPP::KMeansPP(pixels, 1));
    std::vector<Color32> palette;
    // Seeding, then one iteration of k + 1 calls, then the head that finds no change.
    EXPECT_EQ(Run(palette), 4);
    // 30 is the middle of the five distinct reds; their mean would be 60, pulled up by 200. Alpha
    // comes out as 255 although the inputs hold 3 and 99.
    EXPECT_THAT(palette, ElementsAre(Color32{30, 225, 7, 255}));
}

TEST_F(KMeans, TwoGroupsLeadWithTheMostUsed) {
    std::vector<Color32> pixels;
    for (int i = 0; i < 40; ++i) {
        pixels.push_back({static_cast<uint8_t>(200 + i % 5), 20, 20, 255}); // reddish, most
        if (i % 4 == 0) {
            pixels.push_back({20, 20, static_cast<uint8_t>(200 + i % 3), 255}); // bluish
        }
    }
    // The 40 reddish pixels must come before the 10 bluish ones whichever seed picks the starting
    // centres.
    for (uint32_t seed : {1u, 2u, 3u, 99u}) {
        KMeanPP::SetSeed(seed);
        ASSERT_TRUE(KMeanPP::KMeansPP(pixels, 2));
        std::vector<Color32> palette;
        Run(palette);
        ASSERT_EQ(palette.size(), 2u);
        EXPECT_GE(palette[0].r, 200) << "seed " << seed;
        EXPECT_GE(palette[1].b, 200) << "seed " << seed;
    }
}

TEST_F(KMeans, TheSameSeedGivesTheSamePalette) {
    std::vector<Color32> pixels;
    for (int i = 0; i < 300; ++i) {
        // The casts wrap modulo 256, so pixels 256 to 299 repeat the first 44.
        pixels.push_back({static_cast<uint8_t>(i * 37), static_cast<uint8_t>(i * 11),
                          static_cast<uint8_t>(i * 5), 255});
    }
    std::vector<Color32> first, second;
    KMeanPP::SetSeed(7);
    ASSERT_TRUE(KMeanPP::KMeansPP(pixels, 6));
    Run(first);
    // Seeded again so that both jobs start from the same value.
    KMeanPP::SetSeed(7);
    ASSERT_TRUE(KMeanPP::KMeansPP(pixels, 6));
    Run(second);
    EXPECT_EQ(first, second);
}

TEST_F(KMeans, UnusableInputIsRefusedWithItsWarning) {
    struct Case {
        std::vector<Color32> pixels;
        int k;
        const char* warning;
    };
    const Case cases[] = {
        {{kRed, kGreen}, 0, "KMeansPP colors == null || k <= 0"},
        {{kRed}, 1, "KMeansPP colors.Length <= 1"},
        {{kRed, kGreen, kBlue}, 3, "KMeansPP colors.Length <= k  colors.Length:3k:3"},
    };
    for (const Case& row : cases) {
        EXPECT_FALSE(KMeanPP::KMeansPP(row.pixels, row.k)) << row.warning;
        EXPECT_THAT(m_Warnings, Contains(row.warning));
    }
    std::vector<Color32> untouched{kRed};
    // A refused start leaves no job to step, and the caller's palette keeps its contents.
    EXPECT_EQ(KMeanPP::CheckAndMoveNext(untouched), -1);
    EXPECT_THAT(untouched, ElementsAre(kRed));
}

TEST_F(KMeans, ScriptsStepTheJob) {
    LuaState lua;
    lua.Create();
    // The script fills its pixel table from index 1 but reads the returned palette from index 0,
    // with Count as its size. The final comparison is true when the two reds differ in either
    // direction, so it doesn't depend on palette order.
    auto results = lua.Run(R"lua(
        local pixels = {}
        for i = 1, 20 do pixels[i] = Color32(i * 10, 0, 0, 255) end
        KMeanPP.SetSeed(3)
        local started = KMeanPP.KMeansPP(pixels, 2)
        -- The palette comes back as a second result.
        local state, palette = 0, nil
        while state == 0 do
            state, palette = KMeanPP.CheckAndMoveNext()
        end
        return started, state, palette.Count, palette[0].r > palette[1].r or palette[0].r < palette[1].r
    )lua",
                           "kmeans");
    EXPECT_TRUE(ScriptCast<bool>(results.at(0)));
    EXPECT_EQ(ScriptCast<int>(results.at(1)), 1);
    EXPECT_EQ(ScriptCast<int>(results.at(2)), 2);
    EXPECT_TRUE(ScriptCast<bool>(results.at(3))) << "two different colours";
    lua.Close();
}

} // namespace
} // namespace Vantor
