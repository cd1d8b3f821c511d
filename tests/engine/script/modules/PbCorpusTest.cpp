#include <filesystem>
#include <fstream>
#include <sstream>

#include "ModuleTest.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);

namespace Vantor {
namespace {

// Every input that the "pb" fuzzer keeps, its seeds and its findings, replayed: an input that
// breaks a check or crashes ends this test's process.
TEST(PbFuzzCorpus, ReplaysWithoutAFault) {
    int replayed = 0;
    for (const auto& entry : std::filesystem::directory_iterator(VANTOR_PB_CORPUS)) {
        std::ifstream file(entry.path(), std::ios::binary);
        std::stringstream bytes;
        bytes << file.rdbuf();
        std::string input = bytes.str();
        SCOPED_TRACE(entry.path().string());
        EXPECT_EQ(
            LLVMFuzzerTestOneInput(reinterpret_cast<const uint8_t*>(input.data()), input.size()),
            0);
        ++replayed;
    }
    EXPECT_GT(replayed, 0);
}

} // namespace
} // namespace Vantor
