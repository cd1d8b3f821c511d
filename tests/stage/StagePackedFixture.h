/*
 * Base fixture for tests that need stages: it writes three stage configurations and two item
 * templates as source files, and offers helpers to start the content and a headless display.
 * Registration and file writing are hooks of PackedScriptTest. A test that creates configured
 * stages calls StartContent first. The managers keep static state, which TearDown clears before
 * the base fixture is torn down.
 */
#pragma once

// Stages over packed content: configurations in the basic Lua bundle, item templates in bundles
// of their own, a loopback content server, and Lua that drives the stage manager.

#include <string>

#include "content/lua/BundleManager.h"
#include "engine/gfx/Display.h"
#include "engine/gfx/Graphics.h"
#include "engine/script/LuaState.h"
#include "stage/GameObjectManager.h"
#include "stage/StageManager.h"
#include "stage/StageTypes.h"
#include "support/content/ResourceFixture.h"

namespace Vantor::ResourceTests {

class StagePackedTest : public PackedScriptTest {
protected:
    void RegisterTypes() override { RegisterStageTypes(); }

    void WriteFiles(const fs::path& source) override {
        const fs::path assets = source / "assets";
        // A stage of three items and typed values; "lit" is given twice and "" never counts.
        WriteText(assets / "game/luabasic/stages/Room.asset.json", R"({"$type": "StageConfigData",
            "desc": "a room to photograph", "group": "rooms",
            "items": [
                {"key": "floor", "position": [0, -1, 0]},
                {"key": "lamp", "path": "Assets/Lamp/Lamp.asset", "position": [1, 0, 0],
                 "asyncLoad": false},
                {"key": "cam", "path": "Assets/Cam/Cam.asset", "position": [0, 0, -10]}],
            "m_BoolProperties": [{"key": "enablePool", "value": true},
                                 {"key": "lit", "value": true}, {"key": "lit", "value": false}],
            "m_IntProperties": [{"key": "level", "value": 3}, {"key": "", "value": 9}],
            "m_FloatProperties": [{"key": "glow", "value": 0.5}],
            "m_StringProperties": [{"key": "title", "value": "hall"}],
            "m_VectorProperties": [{"key": "tint", "value": [1, 0.5, 0, 1]}]})");
        // Yard differs from Room on purpose: another group, an item that starts inactive and no
        // enablePool value.
        WriteText(assets / "game/luabasic/stages/Yard.asset.json",
                  R"({"$type": "StageConfigData", "group": "outside",
            "items": [{"key": "cam", "path": "Assets/Cam/Cam.asset", "position": [0, 0, -10]},
                      {"key": "shed", "position": [0, 0, 4], "active": false}]})");
        // This "cam" has no path, so it is a plain object without a camera and cannot be
        // photographed.
        WriteText(assets / "game/luabasic/stages/Bare.asset.json",
                  R"({"$type": "StageConfigData", "group": "rooms",
            "items": [{"key": "cam"}]})");
        // The BindableComponent gives the lamp the data object into which a stage's values are
        // pushed.
        WriteText(assets / "lamp/lamp.template.json",
                  R"({"$type": "GameObject", "name": "lamp",
            "components": [{"$type": "BindableComponent"}]})");
        // The camera sits on an inactive child, so taking a photo has to find it there. Its solid
        // blue background is the colour the pixel checks expect.
        WriteText(assets / "cam/cam.template.json",
                  R"({"$type": "GameObject", "name": "cam",
            "children": [{"$type": "GameObject", "name": "lens", "active": false,
                "components": [{"$type": "Camera", "clearFlags": "SolidColor",
                    "backgroundColor": [0, 0, 1, 1], "orthographic": true,
                    "orthographicSize": 2}]}]})");
    }

    void TearDown() override {
        // Stages go first, then the object manager that holds their roots, both while the base
        // fixture is still up.
        StageManager::Clear();
        GameObjectManager::Clear();
        // Reset so that the next test does not start out with this test's bundle operation.
        BundleManager::LuaBasicBundleOp = nullptr;
        PackedScriptTest::TearDown();
    }

    /// Starts the content and loads the basic Lua bundle, which holds the configurations.
    void StartContent() {
        Start(packed.package, packed.manifest);
        bool loaded = false;
        // The load reports through a callback that writes to a local variable, so the function
        // waits for it before returning.
        BundleManager::LoadLuaBasicBundle([&loaded](Object*) { loaded = true; });
        ASSERT_TRUE(RunUntil([&] { return loaded; })) << "the Lua bundle did not load";
    }

    /// A small headless screen to draw on.
    static void UseHeadlessDisplay() {
        DisplaySettings settings;
        settings.mode = DisplayMode::Headless;
        settings.width = 160;
        settings.height = 120;
        // The display mode and size are set before the graphics are installed.
        Display::Configure(settings);
        Graphics::Install();
    }
};

} // namespace Vantor::ResourceTests
