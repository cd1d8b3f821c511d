#include <gtest/gtest.h>

#include "engine/core/DateTime.h"
#include "engine/core/Error.h"
#include "engine/core/Log.h"
#include "engine/os/Application.h"
#include "toolkit/DebugUtils.h"
#include "toolkit/Profiler.h"

namespace Vantor::QKToolKit::Utilities {
namespace {

/// Steps a fixed clock and records the log, without colour, for the length of a test.
class ProfilerTest : public testing::Test {
protected:
    void SetUp() override {
        SetNowProvider([this] { return now; });
        Application::SetBatchMode(true);
        Log::SetOutput([this](LogType, std::string_view text) {
            // The time stamp's form, then the text.
            std::string line(text);
            EXPECT_EQ(line[19], ':') << line;
            EXPECT_EQ(line.substr(24, 16), " [profiler_log] ") << line;
            lines.push_back(line.substr(40));
        });
    }
    void TearDown() override {
        Log::SetOutput(nullptr);
        Application::SetBatchMode(false);
        SetNowProvider(nullptr);
    }

    int64_t now = 1'700'000'000'000;
    std::vector<std::string> lines;
};

TEST_F(ProfilerTest, NestsSamples) {
    Profiler profiler;
    profiler.BeginSample("a");
    now += 1000;
    profiler.BeginSample("b");
    now += 500;
    EXPECT_EQ(profiler.EndSample(true, "b").TotalSeconds(), 0.5);
    EXPECT_EQ(profiler.EndSample(true, "a").TotalSeconds(), 1.5);
    EXPECT_EQ(lines, (std::vector<std::string>{"a", "b", "b : 0.5", "a : 1.5"}));
    lines.clear();
    EXPECT_EQ(profiler.EndSample(true, "x"), TimeSpan::MaxValue);
    profiler.BeginSample("");
    EXPECT_EQ(profiler.Stack().size(), 1u);
    profiler.Reset();
    EXPECT_TRUE(profiler.Stack().empty());
    EXPECT_TRUE(lines.empty());
}

TEST_F(ProfilerTest, ScopesCloseOnce) {
    {
        ProfileScope scope("s", &Profiler::Default());
        now += 250;
        scope.Dispose();
        scope.Dispose();
    }
    {
        ProfileScope dropped("d"); // Never disposed: it logs its start only.
    }
    EXPECT_EQ(lines, (std::vector<std::string>{"s", "s : 0.25", "d"}));
    EXPECT_TRUE(Profiler::Default().Stack().empty());
}

TEST_F(ProfilerTest, DebugLines) {
    DebugUtils::PrintLog("F", 3);
    DebugUtils::PrintLog("F", 4, "m");
    DebugUtils::Log(std::string("{0}-{1}-{0}"), std::nullopt, 1, "x");
    DebugUtils::Log(42, std::nullopt);
    EXPECT_EQ(lines,
              (std::vector<std::string>{"[F] : tp_3", "[F] : tp_4, message = m", "1-x-1", "42"}));
    EXPECT_THROW(DebugUtils::Log(std::string("{2}"), std::nullopt, 1), FormatError);

    Application::SetBatchMode(false);
    std::string coloured;
    Log::SetOutput([&](LogType, std::string_view text) { coloured = text; });
    DebugUtils::LogWithTimestamp("t", Color(1, 0, 0, 1));
    EXPECT_TRUE(coloured.starts_with("<color=#FF0000FF>2023/11/1")) << coloured;
    EXPECT_TRUE(coloured.ends_with(" [profiler_log] t</color>")) << coloured;
}

} // namespace
} // namespace Vantor::QKToolKit::Utilities
