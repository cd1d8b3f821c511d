/*
 * Checks a key and value store that is kept in a text file. Most tests set values in one store,
 * save, and open the same path in a second store, so what they read has been through the file and
 * not just through memory. Others write the file by hand to see how damaged or edited text is
 * taken. The fixture gives each test its own folder and collects the error messages logged
 * meanwhile, which is how a failed load is noticed, since Open reports it to the log and does not
 * throw.
 */
#include "engine/core/SettingsStore.h"

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <limits>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/Error.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"

namespace Vantor {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;
using testing::IsEmpty;

// Binary mode keeps carriage returns and zero bytes as they are, so the exact file content can be
// compared.
std::string ReadText(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

void WriteText(const fs::path& path, std::string_view text) {
    std::ofstream file(path, std::ios::binary);
    file << text;
}

/// A folder of its own for each test, and the errors that the log received.
class SettingsStoreTest : public testing::Test {
protected:
    // VANTOR_TEST_DIR must be set before the tests run. The folder is named after the running
    // test, so tests do not meet each other's settings.txt.
    void SetUp() override {
        folder = fs::path(std::getenv("VANTOR_TEST_DIR")) /
                 testing::UnitTest::GetInstance()->current_test_info()->name();
        fs::create_directories(folder);
        path = folder / "settings.txt";
        // The callback holds a pointer to this fixture, so TearDown must remove it before the
        // fixture is destroyed.
        Log::SetOutput([this](LogType type, std::string_view text) {
            if (type == LogType::Error) {
                errors.emplace_back(text);
            }
        });
    }
    void TearDown() override { Log::SetOutput(nullptr); }

    std::vector<std::string> FolderEntries() const {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(folder)) {
            names.push_back(entry.path().filename().string());
        }
        // A directory is listed in no particular order, so sort the names to make the comparison
        // stable.
        std::sort(names.begin(), names.end());
        return names;
    }

    fs::path folder;
    fs::path path;
    std::vector<std::string> errors;
};

TEST_F(SettingsStoreTest, KeepsAnyBytesAcrossASave) {
    // Each text serves both as a key and within a value, since both go through the file. The one
    // with a zero byte is given its length, 10, because a plain literal would end at the zero.
    const std::string awkward[] = {
        "",
        "plain",
        "two\nlines",
        "tab\there",
        std::string("nul\0inside", 10),
        "back\\slash and a literal \\n",
        "trailing backslash\\",
        "carriage\rreturn\r\n",
        "ünïcödé 文字 🎭",
        "\\0\\t",
    };
    SettingsStore store;
    store.Open(path);
    int index = 0;
    for (const std::string& text : awkward) {
        // The added mark makes the value differ from its key, so mixing up the two would show.
        store.SetString(text, text + "!");
        // The prefix keeps the number apart from the string above: a key holds one kind, and the
        // same key would replace the string.
        store.SetInt("int " + text, index++);
    }
    store.Save();

    SettingsStore reopened;
    reopened.Open(path);
    index = 0;
    for (const std::string& text : awkward) {
        EXPECT_EQ(reopened.GetString(text, "missing"), text + "!");
        EXPECT_EQ(reopened.GetInt("int " + text, -1), index++);
    }
    EXPECT_THAT(errors, IsEmpty());
}

TEST_F(SettingsStoreTest, KeepsNumbersExactly) {
    const int ints[] = {0, -1, 7, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()};
    const float floats[] = {0.0f,
                            -0.0f,
                            0.1f,
                            -2.5e-7f,
                            1.0f / 3.0f,
                            std::numeric_limits<float>::denorm_min(),
                            std::numeric_limits<float>::max(),
                            std::numeric_limits<float>::infinity(),
                            -std::numeric_limits<float>::infinity()};
    SettingsStore store;
    store.Open(path);
    for (int value : ints) {
        store.SetInt(Format("i{}", value), value);
    }
    for (float value : floats) {
        store.SetFloat(Format("f{}", value), value);
    }
    // NaN is kept out of the list because it does not equal itself and would fail the comparison
    // below.
    store.SetFloat("nan", std::numeric_limits<float>::quiet_NaN());
    store.Save();

    SettingsStore reopened;
    reopened.Open(path);
    for (int value : ints) {
        EXPECT_EQ(reopened.GetInt(Format("i{}", value)), value);
    }
    for (float value : floats) {
        // The fallback 42 is not among the values, so a key that was lost cannot pass as found.
        float read = reopened.GetFloat(Format("f{}", value), 42.0f);
        EXPECT_EQ(read, value);
        // 0.0 and -0.0 compare equal, so the sign is checked separately.
        EXPECT_EQ(std::signbit(read), std::signbit(value));
    }
    EXPECT_TRUE(std::isnan(reopened.GetFloat("nan")));
}

TEST_F(SettingsStoreTest, WritesTheDocumentedFormat) {
    SettingsStore store;
    store.Open(path);
    store.SetString("name", "A\tB\nC");
    store.SetFloat("volume", 0.5f);
    store.SetInt("chapter", 3);
    store.Save();

    // The entries come out sorted by key, not in the order they were set. Tabs separate the fields
    // and a newline ends the entry, so both are written as escapes inside a value.
    EXPECT_EQ(ReadText(path), "vantor-settings 1\n"
                              "i\tchapter\t3\n"
                              "s\tname\tA\\tB\\nC\n"
                              "f\tvolume\t0.5\n");
}

TEST_F(SettingsStoreTest, AKeyHoldsOneKind) {
    SettingsStore store;
    store.SetInt("number", 5);
    store.SetString("text", "5");

    EXPECT_EQ(store.GetInt("number"), 5);
    // Asking for another kind gives the fallback, with no conversion in either direction: the
    // string 5 is not read as an int.
    EXPECT_EQ(store.GetFloat("number", -1.0f), -1.0f);
    EXPECT_EQ(store.GetString("number", "default"), "default");
    EXPECT_EQ(store.GetInt("text", -1), -1);
    EXPECT_EQ(store.GetInt("absent"), 0);
    EXPECT_EQ(store.GetString("absent"), "");

    // Setting another kind replaces the entry, so the int is gone afterwards.
    store.SetFloat("number", 1.5f);
    EXPECT_EQ(store.GetInt("number", -1), -1);
    EXPECT_EQ(store.GetFloat("number"), 1.5f);
}

TEST_F(SettingsStoreTest, DeletesKeys) {
    SettingsStore store;
    store.Open(path);
    store.SetInt("a", 1);
    store.SetInt("b", 2);
    store.DeleteKey("a");
    store.DeleteKey("never set");
    EXPECT_FALSE(store.HasKey("a"));
    EXPECT_TRUE(store.HasKey("b"));
    store.Save();

    store.DeleteAll();
    EXPECT_FALSE(store.HasKey("b"));
    // The first save wrote b to the file, so this second one is needed for the deletion to reach
    // it.
    store.Save();
    SettingsStore reopened;
    reopened.Open(path);
    EXPECT_FALSE(reopened.HasKey("b"));
}

TEST_F(SettingsStoreTest, SavesWhenChangedOnly) {
    SettingsStore store;
    store.Open(path);
    // Opening a path where no file exists is not a change, so nothing is written.
    EXPECT_FALSE(store.SaveIfChanged());
    EXPECT_FALSE(fs::exists(path));

    store.SetInt("a", 1);
    EXPECT_TRUE(store.SaveIfChanged());
    EXPECT_TRUE(fs::exists(path));
    EXPECT_FALSE(store.SaveIfChanged());

    // Writing the value that is already there, or deleting what is absent, changes nothing.
    store.SetInt("a", 1);
    store.DeleteKey("b");
    EXPECT_FALSE(store.HasChanges());
    // The number is the same but the kind is not, and that counts as a change.
    store.SetFloat("a", 1.0f);
    EXPECT_TRUE(store.HasChanges());
}

TEST_F(SettingsStoreTest, AMissingFileIsEmpty) {
    SettingsStore store;
    store.Open(folder / "not there" / "settings.txt");
    EXPECT_FALSE(store.HasKey(""));
    EXPECT_THAT(errors, IsEmpty());

    store.SetInt("a", 1);
    store.Save(); // The folder is made on the way.
    SettingsStore reopened;
    reopened.Open(folder / "not there" / "settings.txt");
    EXPECT_EQ(reopened.GetInt("a"), 1);
}

TEST_F(SettingsStoreTest, ADamagedFileIsLoggedAndKeptUntilTheNextSave) {
    struct Case {
        std::string_view name;
        std::string text;
        std::string_view reason;
    };
    // Each text has one fault, and the reason is a part of the message expected for it. In the cut
    // short case the last line lacks its newline, so even a value that looks whole is not
    // accepted. In the escape at the end case the backslash closes the key field, with nothing
    // after it to escape.
    const Case cases[] = {
        {"wrong header", "settings 2\ni\ta\t1\n", "header"},
        {"cut short", "vantor-settings 1\ni\ta\t1\ni\tb\t2", "cut short"},
        {"no value", "vantor-settings 1\ni\ta\n", "line 2"},
        {"unknown kind", "vantor-settings 1\nx\ta\t1\n", "unknown kind"},
        {"int too large", "vantor-settings 1\ni\ta\t99999999999\n", "not an int"},
        {"int with junk", "vantor-settings 1\ni\ta\t12px\n", "not an int"},
        {"float with junk", "vantor-settings 1\nf\ta\t1.5.5\n", "not a float"},
        {"broken escape", "vantor-settings 1\ns\ta\tbad\\q\n", "escape"},
        {"escape at the end", "vantor-settings 1\ns\ta\\\tok\n", "escape"},
        {"key twice", "vantor-settings 1\ni\ta\t1\ni\ta\t2\n", "twice"},
        {"binary", std::string("\x89PNG\r\n\x1a\n\0\0", 10), "header"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The log callback appends across cases, so start each with an empty list.
        errors.clear();
        WriteText(path, c.text);

        SettingsStore store;
        store.Open(path);
        // A load takes all or nothing: in several cases the line for a is valid, yet it is dropped
        // along with the bad one.
        EXPECT_FALSE(store.HasKey("a"));
        ASSERT_EQ(errors.size(), 1u);
        EXPECT_THAT(errors[0], HasSubstr(c.reason));
        // A failed load does not count as a change, so a routine save leaves the damaged file for
        // its owner to repair. Setting a value below makes the next save replace it.
        EXPECT_FALSE(store.SaveIfChanged());
        EXPECT_EQ(ReadText(path), c.text);

        store.SetInt("a", 3);
        store.Save();
        SettingsStore reopened;
        reopened.Open(path);
        EXPECT_EQ(reopened.GetInt("a"), 3);
    }
}

TEST_F(SettingsStoreTest, ReadsHandEditedFiles) {
    // Windows line endings must be accepted, so the carriage return may not become part of a
    // value. Otherwise -4 would not parse and c would not be empty.
    WriteText(path, "vantor-settings 1\r\ni\ta\t-4\r\nf\tb\t2e3\r\ns\tc\t\r\n");
    SettingsStore store;
    store.Open(path);
    EXPECT_THAT(errors, IsEmpty());
    EXPECT_EQ(store.GetInt("a"), -4);
    EXPECT_EQ(store.GetFloat("b"), 2000.0f);
    // An empty string that is stored differs from an absent key: the fallback is not used.
    EXPECT_TRUE(store.HasKey("c"));
    EXPECT_EQ(store.GetString("c", "default"), "");
}

TEST_F(SettingsStoreTest, AFailedSaveLeavesNoTemporaryFile) {
    SettingsStore store;
    // Open logs one error here and does not throw, so the failure that matters comes from Save.
    store.Open(folder); // A folder cannot be replaced by a file.
    EXPECT_EQ(errors.size(), 1u);
    store.SetInt("a", 1);

    try {
        store.Save();
        ADD_FAILURE() << "the save reported success";
    } catch (const IOError& error) {
        EXPECT_THAT(error.Message(), HasSubstr(folder.string()));
    }
    // The changes are still marked as unsaved, so a later save can try again.
    EXPECT_TRUE(store.HasChanges());
    EXPECT_THAT(FolderEntries(), IsEmpty());
}

TEST_F(SettingsStoreTest, ReplacesTheFileWholeAndLeavesNothingBeside) {
    SettingsStore store;
    store.Open(path);
    // The long value comes first, so that any of it left behind after the short one would show.
    store.SetString("a", std::string(100000, 'x'));
    store.Save();
    store.SetString("a", "short");
    store.Save();

    EXPECT_THAT(FolderEntries(), testing::ElementsAre("settings.txt"));
    SettingsStore reopened;
    reopened.Open(path);
    EXPECT_EQ(reopened.GetString("a"), "short");
}

TEST_F(SettingsStoreTest, CannotSaveBeforeOpening) {
    SettingsStore store;
    store.SetInt("a", 1);
    // With no path opened there is nowhere to write, so both calls throw instead of losing the
    // change silently.
    EXPECT_THROW(store.Save(), InvalidOperationError);
    EXPECT_THROW(store.SaveIfChanged(), InvalidOperationError);
}

TEST_F(SettingsStoreTest, OpeningDropsWhatWasThere) {
    SettingsStore store;
    store.SetInt("unsaved", 1);
    store.Open(path);
    EXPECT_FALSE(store.HasKey("unsaved"));
    // Open discards the unsaved value and also clears the mark that it was unsaved.
    EXPECT_FALSE(store.HasChanges());
    EXPECT_EQ(&SettingsStore::Instance(), &SettingsStore::Instance());
}

} // namespace
} // namespace Vantor
