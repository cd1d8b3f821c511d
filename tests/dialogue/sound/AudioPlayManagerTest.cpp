/*
 * Plays sounds by event name and follows them from the table lookup to the audio source and back.
 * An event gives a file key, the player of that sound type keeps a context under the key, and the
 * context loads its clip over some frames before it binds to a source. A context's AudioId is -1
 * until it binds and again once it is destroyed, so the tests start the content, play, and wait
 * with Until before they look at a source. Counts of load operations, live sources and pooled
 * sources show that replaced, failed and finished sounds give back what they took.
 */
#include "dialogue/sound/AudioPlayManager.h"

#include <set>

#include "SoundFixture.h"
#include "engine/core/Random.h"
#include "engine/scene/GameObject.h"
#include "shell/config/AppConfig.h"
#include "support/script/ScriptSweep.h"

namespace Vantor::ResourceTests {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Context = InnerAudioManager::InnerAudioContext;

TEST_F(SoundTest, WithoutTablesItWarnsOnceAndReadsThemWhenTheyLoad) {
    StartContent(false);
    AudioPlayManager* manager = AudioPlayManager::Instance();
    EXPECT_FALSE(manager->HasTables());
    // Names are matched in upper case, so this play is logged as CLICK. The warning about missing
    // tables comes once for both plays, while the name is logged for each.
    manager->DoPlay(AudioPlayType::UI_SFX, "click");
    AudioPlayManager::Instance()->DoPlay(AudioPlayType::UI_SFX, "click");
    EXPECT_EQ(std::count_if(log.begin(), log.end(),
                            [](const std::string& line) {
                                return line.starts_with("[AudioPlayManager] no sound until");
                            }),
              1);
    EXPECT_EQ(Count("CLICK"), 2u);
    EXPECT_THAT(Keys(AudioPlayType::UI_SFX), IsEmpty());

    bool loaded = false;
    BundleManager::LoadLuaBasicBundle([&loaded](Object*) { loaded = true; });
    ASSERT_TRUE(Until([&] { return loaded; }));
    // The manager made before the bundle loaded stays the instance and picks the tables up, so
    // pointers to it taken early remain good.
    EXPECT_EQ(AudioPlayManager::Instance(), manager);
    EXPECT_TRUE(manager->HasTables());
    manager->DoPlay(AudioPlayType::UI_SFX, "click");
    EXPECT_THAT(Keys(AudioPlayType::UI_SFX), ElementsAre("click.wem"));
    EXPECT_THAT(errors, IsEmpty());
}

TEST_F(SoundTest, EffectsEndAndTheirSourcesAreReused) {
    StartContent();
    AudioPlayManager::Play(0, "Click");
    Context* first = PlayerOf(AudioPlayType::UI_SFX).dict.At("click.wem").Get();
    EXPECT_EQ(first->Src(), "assets/audios/ui/click.wav");
    ASSERT_TRUE(Until([&] { return PlayingSources() == 1; }));
    // Ids are handed out when a context binds, starting at 1, so an id also tells how many
    // contexts have bound so far.
    EXPECT_EQ(first->AudioId(), 1);
    GameObject* object = InnerAudioManager::FindAudioSource(1)->gameObject();
    EXPECT_EQ(object->name, "InnerAudio1");

    // A tenth of a second of sound: it ends, leaves the player and gives its source back.
    ASSERT_TRUE(Until([] { return Keys(AudioPlayType::UI_SFX).empty(); }));
    // A pooled source is kept for reuse but no longer counts as a live one.
    EXPECT_EQ(InnerAudioManager::PooledCount(), 1u);
    EXPECT_EQ(AudioSystem::SourceCount(), 0u);

    AudioPlayManager::Play(0, "pop");
    ASSERT_TRUE(Until([&] { return PlayingSources() == 1; }));
    // The second sound gets the new id 2 but the same object, which keeps the name it got with id
    // 1. Look sources up by id, not by object name.
    EXPECT_EQ(InnerAudioManager::FindAudioSource(2)->gameObject(), object);
    EXPECT_EQ(object->name, "InnerAudio1");
    EXPECT_EQ(InnerAudioManager::PooledCount(), 0u);
    ASSERT_TRUE(Until([] { return Keys(AudioPlayType::UI_SFX).empty(); }));
    // Both clip loads have been handed back by now; a higher count would mean that a finished
    // sound still holds its load.
    EXPECT_EQ(ResourceManager::ActiveLoadOperationsCount(), 1) << "only the Lua bundle's";
    EXPECT_THAT(errors, IsEmpty());
}

// Scene music has a single place: each Play removes the context before it, even one whose clip is
// still on its way.
TEST_F(SoundTest, SwitchingMusicTwiceBeforeItLoadedLeavesOneSourcePlaying) {
    StartContent();
    int before = ResourceManager::ActiveLoadOperationsCount();
    AudioPlayManager::Play(3, "theme_a");
    AudioPlayManager::Play(3, "theme_b");
    AudioPlayManager::Play(3, "theme_c");
    EXPECT_THAT(Keys(AudioPlayType::SCENE_MUSIC), ElementsAre("theme_c.wem"));
    // Three plays leave only one more load than before, so the two replaced ones gave theirs back
    // at once, with no frame stepped.
    EXPECT_EQ(ResourceManager::ActiveLoadOperationsCount(), before + 1);

    ASSERT_TRUE(Until([] { return PlayingSources() == 1; }));
    Step(100); // Two loops of the music, and time for any late arrival.
    EXPECT_EQ(PlayingSources(), 1);
    EXPECT_EQ(AudioSystem::SourceCount(), 1u);
    Ref<Context> music = PlayerOf(AudioPlayType::SCENE_MUSIC).dict.At("theme_c.wem");
    EXPECT_EQ(music->AudioId(), 1) << "the first two never bound";
    EXPECT_TRUE(music->Loop());

    // Once loaded, the next music destroys this one before it starts loading.
    AudioPlayManager::Play(3, "theme_a");
    // No frame is stepped between the Play and this check, so the old music is unbound within the
    // call itself.
    EXPECT_EQ(music->AudioId(), -1);
    EXPECT_EQ(PlayingSources(), 0);
    ASSERT_TRUE(Until([] { return PlayingSources() == 1; }));
    EXPECT_THAT(Keys(AudioPlayType::SCENE_MUSIC), ElementsAre("theme_a.wem"));
    EXPECT_EQ(InnerAudioManager::PooledCount(), 0u) << "the source went from one to the other";
    EXPECT_THAT(errors, IsEmpty());
}

TEST_F(SoundTest, ASoundStoppedOrDestroyedWhileLoadingNeverStarts) {
    StartContent();
    int before = ResourceManager::ActiveLoadOperationsCount();
    // Stopped: it binds when its clip comes, silent, and `Resume` starts it.
    AudioPlayManager::Play(2, "click");
    // The stop arrives before the clip. The context has to remember it, or the sound would start
    // by itself on binding.
    AudioPlayManager::Stop(2, "");
    Context* stopped = PlayerOf(AudioPlayType::SCENE_SFX).dict.At("click.wem").Get();
    // Binding still happens for a stopped sound; the 20 steps after it give a wrong start time to
    // show.
    ASSERT_TRUE(Until([&] { return stopped->AudioId() != -1; }));
    Step(20);
    EXPECT_EQ(PlayingSources(), 0);
    AudioPlayManager::Resume(2);
    EXPECT_EQ(PlayingSources(), 1);
    AudioPlayManager::DestroyAll();

    // Destroyed: its load is handed back and nothing ever binds.
    AudioPlayManager::Play(3, "theme_b");
    // DestroyAll empties the player's dictionary, so this reference is needed to look at the
    // context afterwards.
    Ref<Context> music = PlayerOf(AudioPlayType::SCENE_MUSIC).dict.At("theme_b.wem");
    AudioPlayManager::DestroyAll();
    EXPECT_THAT(Keys(AudioPlayType::SCENE_MUSIC), IsEmpty());
    // Compared before any frame is stepped: destroying returns the load right away and does not
    // wait for the clip.
    EXPECT_EQ(ResourceManager::ActiveLoadOperationsCount(), before);
    Step(100);
    EXPECT_EQ(music->AudioId(), -1);
    EXPECT_EQ(PlayingSources(), 0);
    EXPECT_THAT(errors, IsEmpty());
}

TEST_F(SoundTest, AKeyPlayedAgainWhileLoadingKeepsItsSuccessor) {
    StartContent();
    AudioPlayManager::Play(0, "click");
    AudioPlayManager::Play(0, "click");
    // The second Play puts a new context under the same key, so the entry read here is the
    // successor.
    Context* second = PlayerOf(AudioPlayType::UI_SFX).dict.At("click.wem").Get();
    ASSERT_TRUE(Until([&] { return second->AudioId() != -1; }));
    // Id 1 shows that the replaced context never bound: had it bound first, this one would have id
    // 2.
    EXPECT_EQ(second->AudioId(), 1);
    EXPECT_EQ(PlayingSources(), 1);
    // Both would end together; only the entry of the one that ends goes.
    ASSERT_TRUE(Until([] { return Keys(AudioPlayType::UI_SFX).empty(); }));
    EXPECT_EQ(InnerAudioManager::FindAudioSource(2), nullptr);
}

TEST_F(SoundTest, FailedLoadsLogAndHandTheirLoadBack) {
    StartContent();
    int before = ResourceManager::ActiveLoadOperationsCount();
    AudioPlayManager::Play(0, "lost");
    const std::string failed =
        "DownloadAudio error! audioClip is null! src:assets/audios/ui/missing.wav";
    ASSERT_TRUE(Until([&] { return Count(failed) == 1; }));
    // A missing file is reported twice, first by the resource manager and then by the context, in
    // that order.
    EXPECT_THAT(errors, ElementsAre("[ResourceManager] assets/audios/ui/missing.wav not found in "
                                    "AssetBundleManifest",
                                    failed));
    EXPECT_EQ(ResourceManager::ActiveLoadOperationsCount(), before);
    // A failed load leaves its context in the player's dictionary, unbound.
    EXPECT_EQ(PlayerOf(AudioPlayType::UI_SFX).dict.At("missing.wem")->AudioId(), -1);

    errors.clear();
    // Without a source path there is an error but still a context, one with no load operation, so
    // callers must not take a returned context as a sign of success.
    auto empty = InnerAudioManager::CreateInnerAudioContext({});
    EXPECT_THAT(errors, ElementsAre("DownloadAudio error! src is null!"));
    EXPECT_EQ(empty->Operation(), nullptr);
}

TEST_F(SoundTest, EventsPickTheirFilesAndUnknownOnesWarnWithTheirName) {
    StartContent();
    // A fixed seed makes the picks the same on each run.
    Random::Default().InitState(7);
    std::set<std::string> keys;
    for (int i = 0; i < 40; ++i) {
        AudioPlayManager::Play(0, "trio");
        // The keys are gathered after each play because one play picks just one of the event's
        // files.
        for (const std::string& key : Keys(AudioPlayType::UI_SFX)) {
            keys.insert(key);
        }
    }
    EXPECT_THAT(keys, ElementsAre("click.wem", "ding.wem", "pop.wem"));
    AudioPlayManager::DestroyAll();

    // An empty piece finds no hash entry; so does an empty name (a button without a sound).
    for (int i = 0; i < 40; ++i) {
        AudioPlayManager::Play(0, "trail");
    }
    // TRAIL has both a real file and an empty piece to pick from, so some of the 40 plays warn and
    // some do not; hence a count strictly between 0 and 40.
    EXPECT_GT(Count("TRAIL"), 0u);
    EXPECT_LT(Count("TRAIL"), 40u);
    AudioPlayManager::Play(0, "");
    AudioPlayManager::Play(1, "nothing");
    EXPECT_EQ(Count(""), 1u);
    EXPECT_EQ(Count("NOTHING"), 1u);
    EXPECT_THAT(errors, IsEmpty());
}

TEST_F(SoundTest, NamesAndIdsLookEachOtherUp) {
    StartContent();
    EXPECT_EQ(AudioPlayManager::GetEventName("103"), "TRIO");
    EXPECT_EQ(AudioPlayManager::GetEventName("106"), "POP");
    // POP is listed under two ids. The later one, 106, takes the name, and the earlier one then
    // gives an empty name just like an unknown id.
    EXPECT_EQ(AudioPlayManager::GetEventName("102"), "") << "the later POP replaced it";
    EXPECT_EQ(AudioPlayManager::GetEventName("999"), "");
    EXPECT_EQ(AudioPlayManager::GetEventId("POP"), "106");
    // This lookup takes the name as it is spelled, unlike Play, and throws for a name it does not
    // find instead of returning an empty id.
    EXPECT_THROW(AudioPlayManager::GetEventId("pop"), KeyError);
    // The sound types used here run from 0 to 4, so 5 is refused with an exception and not just a
    // warning.
    EXPECT_THROW(AudioPlayManager::Play(5, "click"), ArgumentError);
}

TEST_F(SoundTest, VoiceLinesArePerLocaleAndNeverLoop) {
    // The locale becomes part of the key and the path, so it is set before the line is played.
    AppConfig::Initialize("vt", "en-US");
    AppConfig::Instance()->currentLocale = "en";
    StartContent();
    AudioPlayManager::Play(4, "hello");
    EXPECT_THAT(Keys(AudioPlayType::EXTERNAL_VOICE), ElementsAre("en/HELLO"));
    Context* voice = PlayerOf(AudioPlayType::EXTERNAL_VOICE).dict.At("en/HELLO").Get();
    // Voice paths are built without a file ending, while the loaded asset is registered under its
    // full name with .wav.
    EXPECT_EQ(voice->Src(), "assets/audios/en/hello");
    EXPECT_FALSE(voice->Loop());
    // The path without its ending finds the line's own bundle, and the line plays.
    ASSERT_TRUE(Until([&] { return voice->AudioId() != -1; }));
    ASSERT_NE(voice->Source()->clip(), nullptr);
    EXPECT_EQ(voice->Source()->clip()->name, "hello");
    EXPECT_TRUE(voice->Source()->isPlaying());
    EXPECT_NE(ResourceManager::FindHandle("assets/audios/en/hello.wav"), nullptr);
    // The event name is the key, so a voice line stops by its name.
    AudioPlayManager::Stop(4, "en/HELLO");
    EXPECT_FALSE(voice->Source()->isPlaying());
    // Nothing was played on type 0 in this test; stopping a sound there must not log an error.
    AudioPlayManager::Stop(0, "CLICK");
    EXPECT_THAT(errors, IsEmpty());
    AppConfig::Deinitialize();
}

TEST_F(SoundTest, LevelsReachThePlayersThatExist) {
    StartContent();
    AudioPlayManager::Play(0, "click");
    // Muting passes through the players that exist at the time to their contexts. It is not kept
    // for later ones, so the player that the next Play creates starts unmuted.
    AudioPlayManager::MuteAll(true);
    Context* click = PlayerOf(AudioPlayType::UI_SFX).dict.At("click.wem").Get();
    EXPECT_TRUE(click->Mute());
    AudioPlayManager::Play(2, "pop");
    EXPECT_FALSE(PlayerOf(AudioPlayType::SCENE_SFX).isMute) << "made after MuteAll";

    AudioPlayManager::Mute(0, false);
    // The player stores 1.5 as given but the context refuses it, so the two can disagree until a
    // level within 0..1 is set.
    AudioPlayManager::SetVolume(0, 1.5f);
    EXPECT_EQ(PlayerOf(AudioPlayType::UI_SFX).volume, 1.5f);
    EXPECT_EQ(click->Volume(), 1.0) << "a context ignores a volume outside 0..1";
    AudioPlayManager::SetVolume(0, 0.25f);
    EXPECT_EQ(click->Volume(), 0.25);
    // The rate is handed to contexts as they are made: pop, played afterwards, gets 2.0 and click
    // stays at 1.0. Volume differs, as it also reaches sounds already made.
    AudioPlayManager::SetPlaybackRate(0, 2.0f);
    AudioPlayManager::Play(0, "pop");
    Context* pop = PlayerOf(AudioPlayType::UI_SFX).dict.At("pop.wem").Get();
    EXPECT_EQ(pop->PlaybackRate(), 2.0);
    EXPECT_EQ(pop->Volume(), 0.25);
    ASSERT_TRUE(Until([&] { return pop->AudioId() != -1; }));
    EXPECT_EQ(pop->Source()->pitch(), 2.0f);
    EXPECT_EQ(pop->Source()->volume(), 0.25f);
    EXPECT_EQ(click->Source()->pitch(), 1.0f) << "sounds already made keep their rate";
}

TEST_F(SoundTest, ContextsFixTheirOptionsAndRememberTheVolumeBeforeAMute) {
    StartContent();
    InnerAudioManager::InnerAudioContextOptions options;
    options.src = "Assets/Audios/UI/Pop.wav";
    // Options out of range do not fail: a volume of 1.5 ends as 1.0 and a start time of -2 as 0.
    options.volume = 1.5;
    options.startTime = -2;
    auto context = InnerAudioManager::CreateInnerAudioContext(options);
    EXPECT_EQ(context->Volume(), 1.0);
    EXPECT_EQ(context->StartTime(), 0.0);
    EXPECT_EQ(context->Duration(), 0.0);
    int canPlay = 0;
    // The load takes some frames, so a callback set right after creation is still in time.
    context->onCanPlay = [&] { ++canPlay; };
    ASSERT_TRUE(Until([&] { return context->AudioId() != -1; }));
    EXPECT_EQ(canPlay, 1);
    EXPECT_FLOAT_EQ(static_cast<float>(context->Duration()), 0.1f);

    context->Volume(); // Mute and unmute give back the level before.
    context->SetVolume(0.4);
    // Muting sets the source to 0 but keeps the last volume set, here 0.4, and unmuting brings
    // that back.
    context->SetMute(true);
    EXPECT_EQ(context->Source()->volume(), 0.0f);
    context->SetMute(false);
    EXPECT_EQ(context->Volume(), 0.4);
    context->SetVolume(0.0);
    context->SetMute(false);
    EXPECT_EQ(context->Volume(), 0.0) << "set to 0, the last volume set is 0";
    // NaN fails every ordered comparison, so a check that only looks for values below 0 or above 1
    // would let it through.
    context->SetVolume(std::nan(""));
    EXPECT_EQ(context->Volume(), 0.0);

    // The end is raised once, however long the source stays at its end.
    int ended = 0;
    context->Play();
    auto* watcher =
        context->Source()->gameObject()->GetComponent<InnerAudioManager::InnerAudioBehaviour>();
    // The watcher on the source notices the end; this gives it a counter in place of a handler.
    watcher->Create([&] { ++ended; });
    Step(50);
    EXPECT_EQ(ended, 1);
    context->Destroy();
    EXPECT_EQ(context->AudioId(), -1);
    context->Play(); // Unbound: nothing happens.
    EXPECT_EQ(PlayingSources(), 0);
}

TEST_F(SoundTest, LoopingAndEmptyClipsNeverEnd) {
    Engine::Step();
    auto object = GameObject::Create("speaker");
    auto* source = object->AddComponent<AudioSource>();
    auto* watcher = object->AddComponent<InnerAudioManager::InnerAudioBehaviour>();
    int ended = 0;
    watcher->Create([&] { ++ended; });
    // The watcher and the source are joined by hand through id 50, with no context involved, so
    // only the end check is tested.
    watcher->SetAudioId(50);
    InnerAudioManager::AddAudioSouce(50, source);
    // With no samples the start is also the end, so a plain comparison of position and length
    // would report an end at once.
    source->SetClip(MakeRef<AudioClip>(0, 1, 8000).Get());
    source->Play();
    Step(10);
    EXPECT_EQ(ended, 0) << "a clip of length 0";
    // 800 samples at 8000 a second last a tenth of a second, so 50 steps pass the end of the clip
    // while it loops.
    source->SetClip(MakeRef<AudioClip>(800, 1, 8000).Get());
    source->loop = true;
    source->Play();
    Step(50);
    EXPECT_EQ(ended, 0) << "a looping clip";
    // With looping off the playing source runs out by itself, and its end is raised exactly once.
    source->loop = false;
    Step(20);
    EXPECT_EQ(ended, 1);
}

TEST_F(SoundTest, ScriptsPlayByNameAndReadThePlayers) {
    StartContent();
    lua.Create();
    // music, ok and message are left global because the later chunks read them; player is local
    // and ends with this chunk.
    lua.Run(R"lua(
        AudioPlayManager.Play(AudioPlayType.UI_MUSIC, "theme_a")
        local player = AudioPlayManager.Instance:GetAudioPlayInstance(AudioPlayType.UI_MUSIC)
        player.volume = 0.5
        music = player.dict["theme_a.wem"]
        assert(player.isSingle and not player.autoplay)
        assert(AudioPlayManager().audioPlayInstances[AudioPlayType.UI_MUSIC] == player)
        assert(AudioPlayManager.GetEventId("THEME_A") == "201")
        ok, message = pcall(AudioPlayManager.GetEventId, "none")
    )lua",
            "=test");
    EXPECT_EQ(lua.Run("return ok", "=test")[0].ToString(), "false");
    EXPECT_THAT(lua.Run("return message", "=test")[0].ToString(),
                testing::HasSubstr("no audio event \"none\""));
    // The context found by key in Lua is the one that binds, so its id can be read from the
    // script.
    ASSERT_TRUE(Until([&] { return PlayingSources() == 1; }));
    EXPECT_EQ(lua.Run("return music.AudioId", "=test")[0].ToString(), "1");
    lua.Run("AudioPlayManager.Pause(AudioPlayType.UI_MUSIC)", "=test");
    EXPECT_EQ(PlayingSources(), 0);
    // Scripts may pass the bare number as well as the enum: 1 is UI_MUSIC.
    lua.Run("AudioPlayManager.Resume(1)", "=test");
    EXPECT_EQ(PlayingSources(), 1);
    EXPECT_THAT(errors, IsEmpty());
}

TEST_F(SoundTest, EveryMemberSurvivesJunkArguments) {
    StartContent();
    // One sound is started first, so that the sweep also meets a manager with a player and a
    // context in it.
    AudioPlayManager::Play(0, "click");
    lua.Create();
    // The filter goes by type name, so a new audio type without Audio in its name has to be added
    // here to be swept.
    ScriptSweepResult result = SweepScriptApi(lua, [](const TypeInfo& type) {
        const std::string_view name = type.Name();
        return name.find("Audio") != std::string_view::npos || name == "UISFXPlayer" ||
               name.find("TextureUVRect") != std::string_view::npos;
    });
    // A lower bound on the calls keeps the test from passing when the filter matches next to
    // nothing.
    EXPECT_GT(result.calls, 200);
    EXPECT_THAT(result.failures, IsEmpty());
    EXPECT_TRUE(lua.IsOpen());
}

} // namespace
} // namespace Vantor::ResourceTests
