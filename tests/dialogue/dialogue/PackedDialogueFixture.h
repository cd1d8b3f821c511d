/*
 * Writes a small game's dialogue content as JSON files, starts it through the resource manager and
 * lets tests play it on a clock moved by hand. SetUp configures a headless display, starts the
 * content and the timeline services, and hands the clock over last; Frames then drives the engine,
 * and TearDown empties the static managers before the clock is given back. The profile, the
 * dialogue table, the NPC tables, the templates and the timelines refer to each other by path,
 * step or id, so a change to one usually needs a matching change in the others.
 */
#pragma once

// A dialogue over packed content: the profile in the basic Lua bundle, the dialogue file, the
// NPC tables and the interface templates loaded at once through the resource manager, with
// frames stepped by hand.

#include <fstream>
#include <string>
#include <vector>

#include "dialogue/dialogue/DialogueDatabase.h"
#include "dialogue/dialogue/DialogueTypes.h"
#include "dialogue/dialogue/DialogueUIManager.h"
#include "engine/asset/Resources.h"
#include "engine/core/Clock.h"
#include "engine/gfx/Camera.h"
#include "engine/gfx/ImageCodec.h"
#include "engine/gfx/RenderTexture.h"
#include "support/gfx/DrawingTest.h"
#include "tests/stage/StagePackedFixture.h"
#include "timeline/core/EventPlayManager.h"
#include "timeline/core/PlayableManager.h"
#include "timeline/core/TimelineCoreTypes.h"

namespace Vantor::ResourceTests {

using DovuDurizuvizu::DialogueDatabase;
using DovuDurizuvizu::DialogueUIManager;

/// One dialogue clip of the talk timeline.
inline std::string ClipJson(double start, int step, const std::string& fields) {
    // Doubled braces stand for literal ones in the format string. The extra fields follow the step
    // after a comma that is added only when there are any, so an empty string still gives valid
    // JSON. The duration is fixed at one second, so starts of 0, 1 and 2 give clips that touch.
    return Format(R"({{"$type": "TimelineClip", "start": {}, "duration": 1,
        "asset": {{"$type": "DialoguePlayableAsset", "step": {}{}}}}})",
                  start, step, fields.empty() ? "" : ", " + fields);
}

/// Draws what the dialogue's interface camera sees and writes it as build/pictures/<name>.png,
/// for people to look at.
inline void SavePicture(const std::string& name) {
    Camera* camera = nullptr;
    for (Camera* each : Camera::allCameras()) {
        if (each->gameObject()->name == "Dialogue UI Camera") {
            camera = each;
        }
    }
    // A failed assertion returns from this helper only. The calling test is marked as failed but
    // carries on.
    ASSERT_NE(camera, nullptr);
    auto target = MakeRef<RenderTexture>(270, 480, 24);
    camera->SetTargetTexture(target.Get());
    camera->Render();
    // The camera is released from the texture once the picture is drawn. Otherwise it would keep
    // drawing into it in later frames.
    camera->SetTargetTexture(nullptr);
    RgbaImage image;
    image.width = target->width();
    image.height = target->height();
    std::vector<Color> pixels = target->ReadPixels(0, 0, image.width, image.height);
    for (const Color& pixel : pixels) {
        for (float channel : {pixel.r, pixel.g, pixel.b, pixel.a}) {
            // The clamp keeps a channel above 1 from overflowing the byte, and adding a half
            // rounds to the nearest value: 0.5 becomes 128 and 1.0 becomes 255.
            image.pixels.push_back(static_cast<uint8_t>(Mathf::Clamp01(channel) * 255.0f + 0.5f));
        }
    }
    std::error_code error;
    // The folder is found from the running executable: two levels up, then "pictures", so a
    // program in build/bin writes to build/pictures whatever the working directory is. If the link
    // cannot be read the path is empty, and the folder is "pictures" under the working directory.
    fs::path folder =
        fs::read_symlink("/proc/self/exe", error).parent_path().parent_path() / "pictures";
    fs::create_directories(folder);
    std::vector<uint8_t> png = EncodePng(image);
    // The stream is a temporary, so the file is flushed and closed at the end of this statement.
    std::ofstream(folder / (name + ".png"), std::ios::binary)
        .write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
}

/// The talk: a line of the main role, a question with two answers (the second locked by a
/// condition hook), both answers' spans, a step that a script serves, a plain line, a second
/// question and its answer; and two black cuts in a row.
class PackedDialogueTest : public StagePackedTest {
protected:
    // The files written below name dialogue types in their "$type" fields, so these are registered
    // on top of the base fixture's own.
    void RegisterTypes() override {
        StagePackedTest::RegisterTypes();
        RegisterDialogueTypes();
    }
    void WriteFiles(const fs::path& source) override {
        StagePackedTest::WriteFiles(source);
        const fs::path game = source / "assets/game";
        // Lines and questions share one template and differ only in their handler, while black
        // cuts have their own. The type "Custom", which step 4 of the talk uses, has no entry
        // here, as a script is to serve it.
        WriteText(game / "luabasic/configs/dialog/dialogueprofile.asset.json",
                  R"({"$type": "DialogueProfile",
            "m_Items": [
                {"type": "Default", "path": "Assets/Game/UI/Dialogue/Line.template",
                 "handler": {"$type": "DialogueUIHandlerDefault"}},
                {"type": "SelectOption", "path": "Assets/Game/UI/Dialogue/Line.template",
                 "handler": {"$type": "DialogueUIHandlerSelectOption"}},
                {"type": "CutBlack", "path": "Assets/Game/UI/Dialogue/Black.template",
                 "handler": {"$type": "DialogueUIHandlerCutBlack"}}],
            "m_RoleDefines": [{"roleID": "female",
                               "roleRTPrefabPath": "Assets/Game/UI/Dialogue/RoleRT.template"}],
            "expressAnimations": [{"id": 0, "animation": "idle"},
                                  {"id": 2, "animation": "smile"}]})");
        // A question lists its answers in "next_id": step 2 leads to 10 and 11, step 7 to 8. The
        // answers carry a "step_title", and 11 also has a condition. Step 4 has a clip in the
        // timeline but no row here.
        WriteText(game / "data/json/ungenlua/drama/talk.json", R"([
            {"key_step": 1, "dialog_show_person": "0", "npc_name": "Rin", "expression": 2,
             "dialogue_content": "Hello {0}, welcome home."},
            {"key_step": 2, "dialogue_content": "Where now?", "next_id": "10,11"},
            {"key_step": 10, "step_title": "Garden", "dialog_show_person": "7", "npc_id": 7,
             "npc_name": "Gardener", "dialogue_content": "The roses are out."},
            {"key_step": 11, "step_title": "Attic", "cond": "key", "dialogue_content": "Dust."},
            {"key_step": 6, "dialog_show_person": "7", "npc_id": 7, "dialogue_content": "Go on."},
            {"key_step": 7, "dialogue_content": "Stay?", "next_id": "8"},
            {"key_step": 8, "step_title": "Yes", "dialogue_content": "Good night."}])");
        WriteText(game / "data/json/npcRes.json",
                  R"([{"key_id": 7, "pic_id": "p7", "model": "gardener"}])");
        // Step 6 gives only the NPC id 7 and no name of its own, while this table holds "Gardener"
        // for that id. NPC 8 is the case of an empty name.
        WriteText(game / "data/json/npcDefine.json",
                  R"([{"key_npc_id": 7, "name": "Gardener", "title": "keeper",
                       "english_name": "Gardener", "dubber": "A"},
                      {"key_npc_id": 8, "name": ""}])");
        // The call is virtual, so a derived fixture can replace the line's layout and keep all the
        // other content.
        WriteText(game / "ui/dialogue/line.template.json", LineTemplate());
        WriteText(game / "ui/dialogue/black.template.json", R"({"$type": "GameObject",
            "name": "Black", "components": [{"$type": "RectTransform"},
                {"$type": "BindableComponent"}]})");
        WriteText(game / "ui/dialogue/rolert.template.json", R"({"$type": "GameObject",
            "name": "RoleRT", "components": [{"$type": "BindableComponent"},
                {"$type": "Camera", "clearFlags": "SolidColor",
                 "backgroundColor": [0.85, 0.75, 0.55, 1], "orthographic": true,
                 "orthographicSize": 1}]})");
        // Steps 1, 2, 10, 11, 4 and 6 follow each other second by second from 0 to 6 s. Nothing is
        // said until step 7 at 8 s, and step 8 ends at 10 s. Step 7 names no option clips, unlike
        // step 2, so its answer is known only from the table's "next_id".
        std::string clips =
            ClipJson(0, 1, R"("timeControl": "Wait")") + "," +
            ClipJson(1, 2,
                     R"("uiType": "SelectOption",
                                        "selectOptionClips": ["opt_10", "opt_11"])") +
            "," + ClipJson(2, 10, R"("timeControl": "Wait")") + "," + ClipJson(3, 11, "") + "," +
            ClipJson(4, 4, R"("uiType": "Custom", "timeControl": "Wait")") + "," +
            ClipJson(5, 6, "") + "," + ClipJson(8, 7, R"("uiType": "SelectOption")") + "," +
            ClipJson(9, 8, "");
        // The option with key "10" covers 2 to 3 s, exactly step 10's clip. Its goto frame 120 is
        // 4 s at 30 frames a second, so playback skips the other answer's clip at 3 s and goes on
        // with step 4. The lamp clip lasts 12 s, beyond the last line, and the director waits to
        // be started by the test.
        WriteText(game / "timelines/talk.template.json",
                  R"({"$type": "GameObject", "name": "Talk",
            "components": [{"$type": "PlayableDirector", "playOnAwake": false,
              "playableAsset": {"$type": "TimelineAsset", "name": "talk", "tracks": [
                {"$type": "DialoguePlayableTrack", "name": "talk", "clips": [)" +
                      clips + R"(]},
                {"$type": "DialogueSelectOptionTrack", "name": "options", "clips": [
                  {"$type": "TimelineClip", "start": 2, "duration": 1,
                   "asset": {"$type": "DialogueSelectOptionAsset", "key": "10",
                                 "gotoTimeFrame": 120}}]},
                {"$type": "ActivationTrack", "name": "Lamp", "clips": [
                  {"$type": "TimelineClip", "start": 0, "duration": 12,
                   "asset": {"$type": "ActivationPlayableAsset"}}]}]}}]})");
        // Two black cuts in a row share one template instance.
        WriteText(game / "timelines/cuts.template.json",
                  R"({"$type": "GameObject", "name": "Cuts",
            "components": [{"$type": "PlayableDirector", "playOnAwake": false,
              "playableAsset": {"$type": "TimelineAsset", "name": "cuts", "tracks": [
                {"$type": "DialoguePlayableTrack", "name": "talk", "stayOnLastClip": false,
                 "clips": [)" +
                      ClipJson(0, 20, R"("uiType": "CutBlack")") + "," +
                      ClipJson(1, 21, R"("uiType": "CutBlack")") + R"(]},
                {"$type": "ActivationTrack", "name": "Lamp", "clips": [
                  {"$type": "TimelineClip", "start": 0, "duration": 4,
                   "asset": {"$type": "ActivationPlayableAsset"}}]}]}}]})");
    }
    void SetUp() override {
        StagePackedTest::SetUp();
        DisplaySettings settings;
        settings.mode = DisplayMode::Headless;
        // The same 270 by 480 as the texture in SavePicture, so a saved picture has the
        // proportions of the display.
        settings.width = 270;
        settings.height = 480;
        Display::Configure(settings);
        Graphics::Install();
        // When the variable is not set, the resource root stays as it was.
        if (const char* source = std::getenv("VANTOR_SOURCE_DIR")) {
            Resources::SetRoot((fs::path(source) / "resources").string());
        }
        StartContent();
        InitTimelineCorePlayables();
        InstallDialoguePlaybackServices();
        // From here on frames are stepped by hand: a tenth of a second each.
        Clock::Set(&m_Clock);
    }
    // The managers are static and outlive the fixture, so their handlers, profile, plays and
    // events would otherwise leak into the next test. The clock is put back last: m_Clock dies
    // with the fixture, and the global clock must not keep pointing at it.
    void TearDown() override {
        DialogueUIManager::ClearCustomUIHandlers();
        DialogueDatabase::RefreshProfile();
        PlayableManager::Clear();
        EventPlayManager::Clear();
        StagePackedTest::TearDown();
        Clock::Set(nullptr);
    }
    /// Steps frames of a tenth of a second; after each, the scripts' `EachFrame` runs, if any.
    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            // The clock moves before the step, so the engine sees the new time in the same frame.
            // EachFrame runs after it and sees that frame's finished state.
            m_Clock.Advance(0.1);
            Engine::Step();
            Run("if EachFrame then EachFrame() end");
        }
    }

    /// The template of the plain lines and the questions: a panel, its text and a portrait.
    virtual std::string LineTemplate() const {
        // The panel takes the lower 30 percent of its parent over the full width. Inside it the
        // text ends at 0.62 of the width and the portrait starts at 0.66, so the two never
        // overlap.
        return R"({"$type": "GameObject", "name": "Line", "layer": 5,
            "components": [
                {"$type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 0.3],
                 "sizeDelta": [0, 0]},
                {"$type": "BindableComponent"},
                {"$type": "Image", "color": [0.1, 0.12, 0.3, 1]}],
            "children": [
                {"$type": "GameObject", "name": "Content", "layer": 5, "components": [
                    {"$type": "RectTransform", "anchorMin": [0.05, 0.1], "anchorMax": [0.62, 0.9],
                     "sizeDelta": [0, 0]},
                    {"$type": "Text", "color": [1, 1, 1, 1], "fontSize": 64}]},
                {"$type": "GameObject", "name": "Portrait", "layer": 5, "components": [
                    {"$type": "RectTransform", "anchorMin": [0.66, 0.08], "anchorMax": [0.96, 0.92],
                     "sizeDelta": [0, 0]},
                    {"$type": "RawImage"}]}]})";
    }

    // Installed by address at the end of SetUp, so it has to live until TearDown has reset the
    // global clock.
    ManualClock m_Clock;
};

} // namespace Vantor::ResourceTests
