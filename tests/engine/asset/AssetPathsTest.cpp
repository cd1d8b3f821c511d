/*
 * Checks, with a table of paths, which file endings AssetPaths::WithoutEnding strips and which it
 * leaves in place.
 */
#include <gtest/gtest.h>

#include "engine/asset/AssetPaths.h"

namespace Vantor {
namespace {

TEST(AssetPathsTest, OnlyTheEndingOfAKindLoadedByItsOwnPathIsLeftOut) {
    struct Case {
        const char* path;
        const char* without;
    };
    // A double ending such as ".anim.json" goes as a whole, so "wave.anim.json" and "wave.anim"
    // both become "wave". A ".json" with no known kind before it stays, as in "settings.json", and
    // so do unknown endings such as ".v2". Two files that differ only in a stripped ending, like
    // "hello.wav" and "hello.ogg", come out as the same path.
    const Case cases[] = {
        {"assets/game/anim/wave.anim.json", "assets/game/anim/wave"},
        {"assets/game/anim/wave.anim", "assets/game/anim/wave"},
        {"assets/game/animator/t.overridecontroller", "assets/game/animator/t"},
        {"assets/game/props/crate.template", "assets/game/props/crate"},
        {"assets/game/props/crate.prefab", "assets/game/props/crate"},
        {"assets/game/scenes/start.scene.json", "assets/game/scenes/start"},
        {"assets/strings/strings.asset", "assets/strings/strings"},
        {"assets/audios/en/hello.wav", "assets/audios/en/hello"},
        {"assets/audios/en/hello.ogg", "assets/audios/en/hello"},
        {"assets/audios/en/hello", "assets/audios/en/hello"},
        {"assets/audios/en/hello.v2", "assets/audios/en/hello.v2"},
        {"assets/game/config/settings.json", "assets/game/config/settings.json"},
        {"assets/game/luabasic.bundle", "assets/game/luabasic.bundle"},
        {"assets/ui/icon.png", "assets/ui/icon.png"},
        // A file that is nothing but the ending keeps it.
        {"assets/game/anim/.anim.json", "assets/game/anim/.anim.json"},
        {".wav", ".wav"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(AssetPaths::WithoutEnding(c.path), c.without) << c.path;
    }
}

} // namespace
} // namespace Vantor
