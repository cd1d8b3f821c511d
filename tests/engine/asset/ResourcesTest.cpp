/*
 * Checks loading of built-in resources by path from a folder on disk. The fixture fills a
 * temporary folder and makes it the root of Resources before each test, and TextOf turns whatever
 * a load returns into a string that can be compared. The tests cover how a path without its ending
 * picks a file, which paths are refused, and when a loaded object is shared, forgotten or loaded
 * afresh.
 */
#include <cstdlib>

#include "AssetTestSupport.h"
#include "engine/asset/Resources.h"
#include "engine/asset/TextAsset.h"
#include "engine/core/Error.h"
#include "engine/scene/GameObject.h"

namespace Vantor::AssetTests {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

namespace fs = std::filesystem;

class ResourcesTest : public AssetTest {
protected:
    void SetUp() override {
        AssetTest::SetUp();
        m_Root = TempPath("resources");
        fs::create_directories(m_Root / "ui");
        WriteBytes(m_Root / "ui" / "hello.txt", ToBytes("hello"));
        WriteBytes(m_Root / "ui" / "hello.bytes", ToBytes("\x01\x02"));
        WriteBytes(m_Root / "ui" / "notes.md", ToBytes("# notes"));
        WriteBytes(m_Root / "ui" / "image.unknown", ToBytes("?"));
        WriteBytes(m_Root / "secret.txt", ToBytes("outside ui"));
        Resources::SetRoot(m_Root.string());
    }
    fs::path m_Root;
};

std::string TextOf(const Ref<Object>& object) {
    auto* text = dynamic_cast<TextAsset*>(object.Get());
    return text ? std::string(text->view()) : "<none>";
}

TEST_F(ResourcesTest, LoadsByPathWithOrWithoutItsEnding) {
    EXPECT_EQ(TextOf(Resources::Load("ui/hello")), "\x01\x02"); // "hello.bytes" sorts first.
    EXPECT_EQ(TextOf(Resources::Load("ui/hello.txt")), "hello");
    EXPECT_EQ(TextOf(Resources::Load("ui/hello", &TypeOf<BytesAsset>())), "\x01\x02");
    EXPECT_EQ(TextOf(Resources::Load("ui/notes")), "# notes");
    EXPECT_EQ(Resources::Load("ui/notes")->name, "notes");
    EXPECT_EQ(Resources::Load("ui/notes"), Resources::Load("ui/notes.md"));
    EXPECT_FALSE(Resources::Load("ui/image"));
    EXPECT_FALSE(Resources::Load("ui/missing"));
    EXPECT_FALSE(Resources::Load("ui/hello", &TypeOf<GameObject>()));
    // image.unknown is left out and hello.bytes counts as text: two hellos and the notes make 3.
    EXPECT_EQ(Resources::LoadAll("ui", &TypeOf<TextAsset>()).size(), 3u);
    // The root itself holds just secret.txt, so 1 means that LoadAll does not go down into ui.
    EXPECT_EQ(Resources::LoadAll("").size(), 1u);
    EXPECT_EQ(TextOf(Resources::LoadAsync("secret")->asset()), "outside ui");
}

TEST_F(ResourcesTest, PathsCannotLeaveTheFolder) {
    for (const char* path : {"../resources/ui/hello", "ui/../secret", "/etc/passwd", "ui//hello",
                             "./ui/hello", "ui\\hello", ""}) {
        EXPECT_THROW(Resources::Load(path), ArgumentError) << path;
    }
    EXPECT_THROW(Resources::LoadAll(".."), ArgumentError);
}

TEST_F(ResourcesTest, UnloadingForgetsWhatNothingHolds) {
    Ref<Object> held = Resources::Load("ui/notes");
    // The temporary Ref ends with this statement, and a Handle does not keep its object alive.
    Handle<Object> unheld(Resources::Load("ui/hello.txt"));
    EXPECT_TRUE(unheld);
    EXPECT_TRUE(Resources::UnloadUnusedAssets()->isDone());
    EXPECT_FALSE(unheld); // Freed: nothing held it but the table of loaded resources.
    EXPECT_EQ(Resources::Load("ui/notes"), held);
    EXPECT_EQ(TextOf(Resources::Load("ui/hello.txt")), "hello");
    Resources::UnloadAsset(held.Get());
    // UnloadAsset dropped the table's entry, so this load makes a second object, while the first
    // stays readable through held.
    EXPECT_NE(Resources::Load("ui/notes"), held);
    EXPECT_EQ(TextOf(held), "# notes");
}

TEST_F(ResourcesTest, TheRepositoryFolderIsFound) {
    const char* source = std::getenv("VANTOR_SOURCE_DIR");
    ASSERT_NE(source, nullptr);
    Resources::SetRoot((fs::path(source) / "resources").string());
    EXPECT_THAT(TextOf(Resources::Load("README")), HasSubstr("built-in resources"));
}

} // namespace
} // namespace Vantor::AssetTests
