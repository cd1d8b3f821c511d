#pragma once

// Sound over packed content: the audio tables in the basic Lua bundle, short WAV files in the
// sound bundle, a silent audio device and frames stepped by a manual clock.

#include <cstring>
#include <string>
#include <vector>

#include "content/lua/BundleManager.h"
#include "dialogue/sound/AudioPlayManager.h"
#include "dialogue/sound/DialogueSoundTypes.h"
#include "dialogue/sound/InnerAudioManager.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Clock.h"
#include "engine/core/Time.h"
#include "engine/script/LuaState.h"
#include "support/content/ResourceFixture.h"

namespace Vantor::ResourceTests {

class SoundTest : public PackedContentTest {
protected:
    void RegisterTypes() override { RegisterDialogueSoundTypes(); }

    /// The audio tables and the sounds; a test that adds files of its own calls this first.
    void WriteFiles(const fs::path& source) override {
        const fs::path tables = source / "assets/game/luabasic/data/json/ungenlua/audio";
        WriteText(tables / "audioconfig.json", R"({"configs": [
            {"eventName": "CLICK", "id": "101", "file": "click"},
            {"eventName": "POP", "id": "102", "file": "pop"},
            {"eventName": "TRIO", "id": "103", "file": "click,pop,ding"},
            {"eventName": "TRAIL", "id": "104", "file": "click,"},
            {"eventName": "LOST", "id": "105", "file": "missing"},
            {"eventName": "THEME_A", "id": "201", "file": "theme_a", "loop": true},
            {"eventName": "THEME_B", "id": "202", "file": "theme_b", "loop": true},
            {"eventName": "THEME_C", "id": "203", "file": "theme_c", "loop": true},
            {"eventName": "POP", "id": "106", "file": "pop"}]})");
        WriteText(tables / "audiohash.json", R"({"hashs": [
            {"key": "click.wem", "path": "UI/Click.wav"},
            {"key": "pop.wem", "path": "ui/pop.wav"},
            {"key": "ding.wem", "path": "ui/ding.wav"},
            {"key": "missing.wem", "path": "ui/missing.wav"},
            {"key": "theme_a.wem", "path": "music/theme_a.wav"},
            {"key": "theme_b.wem", "path": "music/theme_b.wav"},
            {"key": "theme_c.wem", "path": "music/theme_c.wav"}]})");
        for (const char* name : {"click", "pop", "ding"}) {
            WriteText(source / "assets/audios/ui" / (std::string(name) + ".wav"), Wav(0.1));
        }
        for (const char* name : {"theme_a", "theme_b", "theme_c"}) {
            WriteText(source / "assets/audios/music" / (std::string(name) + ".wav"), Wav(0.5));
        }
        WriteText(source / "assets/audios/en/hello.wav", Wav(0.2));
    }

    void SetUp() override {
        PackedContentTest::SetUp();
        Clock::Set(&clock);
        Time::Reset();
        AudioSystem::UseSilentDevice(8000, 1);
    }

    void TearDown() override {
        lua.Close();
        BundleManager::LuaBasicBundleOp = nullptr;
        PackedContentTest::TearDown();
        AudioSystem::Close();
        Clock::Set(nullptr);
    }

    /// Starts the content; with `tables`, also loads the basic Lua bundle that holds them.
    void StartContent(bool tables = true) {
        Start(packed.package, packed.manifest);
        if (tables) {
            bool loaded = false;
            BundleManager::LoadLuaBasicBundle([&loaded](Object*) { loaded = true; });
            ASSERT_TRUE(Until([&] { return loaded; })) << "the Lua bundle did not load";
        }
    }

    /// One frame of 1/100 s.
    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            clock.Advance(0.01);
            Engine::Step();
        }
    }

    /// Steps frames until `condition` holds, for at most a thousand.
    template <class F>
    bool Until(F condition) {
        for (int i = 0; i < 1000 && !condition(); ++i) {
            Step();
        }
        return condition();
    }

    static AudioPlayManager::AudioPlayInstance& PlayerOf(AudioPlayType type) {
        return *AudioPlayManager::Instance()->GetAudioPlayInstance(type);
    }

    /// The keys under which a player holds contexts.
    static std::vector<std::string> Keys(AudioPlayType type) {
        std::vector<std::string> keys;
        for (const auto& [key, context] : PlayerOf(type).dict) {
            keys.push_back(key);
        }
        return keys;
    }

    /// Audio sources of the pool that are playing.
    static int PlayingSources() {
        int playing = 0;
        for (int id = 1; id < 100; ++id) {
            AudioSource* source = InnerAudioManager::FindAudioSource(id);
            playing += source != nullptr && source->isPlaying() ? 1 : 0;
        }
        return playing;
    }

    size_t Count(std::string_view line) const {
        return static_cast<size_t>(std::count(log.begin(), log.end(), line));
    }

    ManualClock clock;
    LuaState lua;
};

} // namespace Vantor::ResourceTests
