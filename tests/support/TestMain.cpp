#include <cstdlib>
#include <filesystem>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include "engine/core/ClassState.h"

namespace {

/// Gives each test process its own temporary folder, removed when the process ends. The process
/// also works in it, so that a relative path written by a test lands there.
class TemporaryFolderEnvironment : public testing::Environment {
public:
    void SetUp() override {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "vantor-test-XXXXXX").string();
        if (mkdtemp(pattern.data()) == nullptr) {
            std::abort();
        }
        m_Folder = pattern;
        setenv("VANTOR_TEST_DIR", m_Folder.c_str(), 1);
        if (chdir(m_Folder.c_str()) != 0) {
            std::abort();
        }
    }
    void TearDown() override {
        std::error_code ignored;
        std::filesystem::remove_all(m_Folder, ignored);
    }

private:
    std::filesystem::path m_Folder;
};

/// Puts the class-level state that the libraries registered back as it is at program start
/// after each test, so that a program run whole passes as it does one test per process.
class ClassStateReset : public testing::EmptyTestEventListener {
public:
    void OnTestEnd(const testing::TestInfo&) override { Vantor::ClassState::ResetAll(); }
};

} // namespace

int main(int argc, char** argv) {
    testing::InitGoogleMock(&argc, argv);
    testing::AddGlobalTestEnvironment(new TemporaryFolderEnvironment);
    testing::UnitTest::GetInstance()->listeners().Append(new ClassStateReset);
    return RUN_ALL_TESTS();
}
