/*
 * Checks how facts about a Linux machine are derived from the raw text of system files, and how
 * SystemInfo keeps and serves them. Desktop and Board fill a LinuxFactSources with sample
 * contents, and ReadLinuxFacts turns it into SystemFacts without touching the real machine. Other
 * tests pass such sources to SystemInfo, whose state is static and stays set from one test to the
 * next, so they set the facts they rely on first. The last test reads the machine it runs on.
 */
#include "engine/os/SystemInfo.h"

#include <cstdlib>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/Text.h"
#include "engine/os/Application.h"
#include "engine/os/File.h"

namespace Vantor {
namespace {

using testing::HasSubstr;
using testing::MatchesRegex;

// Lists two processors at different current speeds, while Desktop() reports eight online, so the
// tests can tell which source a value came from.
const char* const DesktopCpuinfo = R"(processor	: 0
vendor_id	: GenuineIntel
model name	: Intel(R) Core(TM) i7-8650U CPU @ 1.90GHz
cpu MHz		: 2100.000

processor	: 1
vendor_id	: GenuineIntel
model name	: Intel(R) Core(TM) i7-8650U CPU @ 1.90GHz
cpu MHz		: 800.117
)";

// Has no model name and no speed in MHz. The processor type must then come from the Hardware line,
// and the frequency stays 0.
const char* const BoardCpuinfo = R"(processor	: 0
BogoMIPS	: 108.00
Features	: fp asimd evtstrm crc32 cpuid
CPU implementer	: 0x41
CPU part	: 0xd08

processor	: 1
BogoMIPS	: 108.00
CPU implementer	: 0x41

Hardware	: BCM2835
Revision	: c03111
Model		: Raspberry Pi 4 Model B Rev 1.1
)";

// Several values keep the newline that the system files end with, so the expected results also
// show that it is trimmed.
LinuxFactSources Desktop() {
    LinuxFactSources sources;
    sources.meminfo = "MemTotal:       16303764 kB\nMemFree:         1234567 kB\n";
    sources.cpuinfo = DesktopCpuinfo;
    sources.maxFrequencyKHz = "4200000\n";
    sources.machineId = "0123456789abcdef0123456789abcdef\n";
    sources.osRelease =
        "PRETTY_NAME=\"Debian GNU/Linux 12 (bookworm)\"\nNAME=\"Debian GNU/Linux\"\n";
    sources.productName = "ThinkPad X1 Carbon 6th\n";
    sources.productVendor = "LENOVO\n";
    sources.kernelName = "Linux";
    sources.kernelRelease = "6.1.0-18-amd64";
    sources.machine = "x86_64";
    sources.hostName = "studio";
    sources.userName = "ann\n";
    sources.onlineProcessors = 8;
    return sources;
}

LinuxFactSources Board() {
    LinuxFactSources sources;
    sources.meminfo = "MemFree: 1 kB\nMemTotal: 3884376 kB\n";
    sources.cpuinfo = BoardCpuinfo;
    sources.machineId = "fedcba9876543210fedcba9876543210";
    sources.osRelease = "NAME='Raspbian'\nVERSION=\"11 (bullseye)\"\n";
    // A filler text some boards carry in place of a product name. It must not show up as the
    // model, and the expected value is the machine name instead.
    sources.productName = "To Be Filled By O.E.M.";
    sources.kernelName = "Linux";
    sources.kernelRelease = "5.15.84-v8+";
    sources.machine = "aarch64";
    sources.hostName = "pi";
    return sources;
}

TEST(SystemInfo, ReadsTheFactsOfLinuxMachines) {
    struct Row {
        const char* what;
        LinuxFactSources sources;
        int memory;
        int processors;
        const char* processorType;
        int frequency;
        const char* model;
        const char* system;
    };
    // Sizes go from kB to whole MB, rounded down: 16303764 / 1024 gives 15921. The frequency
    // 4200000 kHz becomes 4200 MHz. The board sets no online count, so its two processor blocks
    // are counted. PRETTY_NAME is preferred for the system; without it, NAME and VERSION are
    // joined. Empty sources give zeros and empty strings, not an error.
    for (const Row& row : std::vector<Row>{
             {"desktop", Desktop(), 15921, 8, "Intel(R) Core(TM) i7-8650U CPU @ 1.90GHz", 4200,
              "LENOVO ThinkPad X1 Carbon 6th",
              "Debian GNU/Linux 12 (bookworm) (Linux 6.1.0-18-amd64)"},
             {"board", Board(), 3793, 2, "BCM2835", 0, "aarch64",
              "Raspbian 11 (bullseye) (Linux 5.15.84-v8+)"},
             {"nothing readable", LinuxFactSources(), 0, 0, "", 0, "", ""},
         }) {
        SystemFacts facts = ReadLinuxFacts(row.sources);
        EXPECT_EQ(facts.systemMemorySize, row.memory) << row.what;
        EXPECT_EQ(facts.processorCount, row.processors) << row.what;
        EXPECT_EQ(facts.processorType, row.processorType) << row.what;
        EXPECT_EQ(facts.processorFrequency, row.frequency) << row.what;
        EXPECT_EQ(facts.deviceModel, row.model) << row.what;
        EXPECT_EQ(facts.operatingSystem, row.system) << row.what;
        EXPECT_EQ(facts.deviceName, row.sources.hostName) << row.what;
        EXPECT_EQ(facts.userName, Trim(row.sources.userName)) << row.what;
        EXPECT_EQ(facts.operatingSystemFamily, OperatingSystemFamily::Linux);
    }
    // Without the frequency file, the processor's current reading stands in.
    LinuxFactSources desktop = Desktop();
    desktop.maxFrequencyKHz.clear();
    EXPECT_EQ(ReadLinuxFacts(desktop).processorFrequency, 2100);
}

TEST(SystemInfo, TheDeviceIdentifierIsStableAndHidesTheMachineId) {
    LinuxFactSources sources = Desktop();
    std::string id = ReadLinuxFacts(sources).deviceUniqueIdentifier;
    EXPECT_THAT(id, MatchesRegex("[0-9a-f]{32}"));
    EXPECT_EQ(ReadLinuxFacts(sources).deviceUniqueIdentifier, id);
    EXPECT_NE(id, "0123456789abcdef0123456789abcdef");
    // Differs from the earlier id in the last digit alone, which must be enough to change the
    // identifier.
    sources.machineId = "0123456789abcdef0123456789abcdee";
    EXPECT_NE(ReadLinuxFacts(sources).deviceUniqueIdentifier, id);
    // A placeholder, not an id; hashing it would give the same identifier to every machine in that
    // state, so the result is empty.
    sources.machineId = "uninitialized\n";
    EXPECT_EQ(ReadLinuxFacts(sources).deviceUniqueIdentifier, "");
}

TEST(SystemInfo, WithoutAMachineIdAKeptRandomIdentifierStandsIn) {
    // The data root must be set before Refresh, because the random identifier is kept in a file
    // under the persistent data path.
    Application::SetDataRoot(std::string(std::getenv("VANTOR_TEST_DIR")) + "/root");
    LinuxFactSources sources = Desktop();
    sources.machineId.clear();
    SystemInfo::Refresh(sources);
    std::string first = SystemInfo::deviceUniqueIdentifier();
    EXPECT_THAT(first, MatchesRegex("[0-9a-f]{32}"));
    SystemInfo::Refresh(sources);
    EXPECT_EQ(SystemInfo::deviceUniqueIdentifier(), first);

    std::string stored = Application::persistentDataPath() + "/device-id";
    // Content that is not an identifier is replaced by a new one, and the file is rewritten to
    // match what SystemInfo reports.
    File::WriteAllText(stored, "not an identifier");
    SystemInfo::Refresh(sources);
    EXPECT_NE(SystemInfo::deviceUniqueIdentifier(), first);
    EXPECT_EQ(File::ReadAllText(stored), SystemInfo::deviceUniqueIdentifier());
}

TEST(SystemInfo, GraphicsFactsComeFromTheGraphicsLayer) {
    SystemInfo::SetFacts(ReadLinuxFacts(Desktop()));
    // Reading the Linux sources leaves the graphics fields empty; they are filled by the separate
    // call below, which must not disturb the other facts.
    EXPECT_EQ(SystemInfo::graphicsDeviceName(), "");
    SystemInfo::SetGraphicsFacts({"llvmpipe", "Mesa", "OpenGL ES 3.2 Mesa 22.3.6", 2048, 8});
    EXPECT_EQ(SystemInfo::graphicsDeviceVersion(), "OpenGL ES 3.2 Mesa 22.3.6");
    EXPECT_EQ(SystemInfo::supportedRenderTargetCount(), 8);
    EXPECT_TRUE(SystemInfo::supportsInstancing());
    EXPECT_EQ(SystemInfo::processorCount(), 8); // The rest stays.
}

TEST(SystemInfo, ReadsThisMachine) {
    // Real values vary between machines, so the checks ask only that something plausible was
    // found.
    SystemFacts facts = ReadLinuxFacts(LinuxFactSources::Read());
    EXPECT_GT(facts.systemMemorySize, 0);
    EXPECT_GT(facts.processorCount, 0);
    EXPECT_FALSE(facts.processorType.empty());
    EXPECT_FALSE(facts.deviceModel.empty());
    EXPECT_THAT(facts.operatingSystem, HasSubstr("Linux"));
}

} // namespace
} // namespace Vantor
