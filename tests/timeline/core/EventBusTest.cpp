// The deferred event bus, the event track that raises on it and the components that raise and
// hear its events.

#include "PlaybackFixture.h"

namespace Vantor::TimelineCoreTests {
namespace {

using testing::IsEmpty;

class EventBusTest : public PlaybackTest {
protected:
    void SetUp() override {
        PlaybackTest::SetUp();
        // Key "0" holds the first value of a raise. A value of 0 is noted like a missing one, by
        // the listener's name alone. The listeners are globals so that the tests can unregister
        // the same function values.
        Run(R"lua(
            function Listener(name)
                return function(data)
                    local value = data:GetInt("0")
                    Note(name .. (value ~= 0 and (" " .. value) or ""))
                end
            end
            l1, l2, l3 = Listener("L1"), Listener("L2"), Listener("L3")
        )lua");
    }
};

TEST_F(EventBusTest, EventsArriveAtTheNextUpdateNewestListenerFirstAndTheLatestRaiseWins) {
    // `l2` is registered twice but is called once and keeps its first place, giving L3, L2, L1.
    // The second raise of "A" replaces the value 1 with 2 and queues behind "B", which is why "L1
    // 7" comes first.
    Run(R"lua(
        for _, l in ipairs({l1, l2, l3, l2}) do EventPlayManager.Register("A", l) end
        EventPlayManager.Register("B", l1)
        EventPlayManager.Raise("A", 1)
        EventPlayManager.Raise("B", 7)
        EventPlayManager.Raise("A", 2)
        EventPlayManager.Raise("", 5)
        assert(#log == 0, "a raise calls nobody")
    )lua");
    Frame();
    EXPECT_EQ(Run("return Log()"), "L1 7, L3 2, L2 2, L1 2");
    // One unregister call removes `l2` for good, although it was registered twice. The new
    // listener raises "A" while "A" is being delivered.
    Run(R"lua(
        EventPlayManager.Unregister("A", l2)
        EventPlayManager.Unregister("A", l3)
        EventPlayManager.Register("A", function(data)
            Note("again"); EventPlayManager.Raise("A", 3)
        end)
        EventPlayManager.Raise("A", 1)
    )lua");
    Frame();
    EXPECT_EQ(Run("return Log()"), "again, L1 1");
    // The raise made during delivery waited for this update and was not handled within the last
    // one, so a listener that raises its own event cannot loop forever in one frame.
    Frame();
    EXPECT_EQ(Run("return Log()"), "again, L1 3");
}

// Passing true hands the data to the bus, which then deletes it. `unkeyed` goes at once because an
// empty key is not queued. `dropped` is displaced by `owned` under the same key, yet stays valid
// until the update. `borrowed` was lent without the flag and survives.
TEST_F(EventBusTest, OwnedDataIsDeletedAndBorrowedDataStays) {
    EXPECT_EQ(Run(R"lua(
        EventPlayManager.Register("A", function(data) seen = data end)
        local owned, borrowed, dropped, unkeyed = BindableObject.New(), BindableObject.New(),
            BindableObject.New(), BindableObject.New()
        EventPlayManager.Raise("A", dropped, true)
        EventPlayManager.Raise("A", owned, true)
        EventPlayManager.Raise("", unkeyed, true)
        EventPlayManager.Raise("B", borrowed)
        states = function()
            return tostring(owned.valid) .. " " .. tostring(borrowed.valid) .. " " ..
                   tostring(dropped.valid) .. " " .. tostring(unkeyed.valid)
        end
        return states()
    )lua"),
              "true true true false");
    Frame();
    EXPECT_EQ(Run("return states()"), "false true false false");
}

// The listener must see neither the deleted 4 nor the new owner's 9. The bus therefore has to
// recognise that the object was reused since the raise, not just test whether it is valid now.
TEST_F(EventBusTest, DataDeletedBeforeDeliveryArrivesDeletedAndEmpty) {
    Run(R"lua(
        EventPlayManager.Register("A", function(data)
            Note(tostring(data.valid) .. " " .. data:GetInt("x"))
        end)
        local borrowed = BindableObject.New()
        borrowed:SetInt("x", 4)
        EventPlayManager.Raise("A", borrowed)
        borrowed:Delete()
        -- The pool hands the same object to someone else.
        reused = BindableObject.New()
        reused:SetInt("x", 9)
    )lua");
    Frame();
    EXPECT_EQ(Run("return Log()"), "false 0");
}

// The newest listener runs first, so the broken one comes before `l1`, and "L1 1" proves that
// delivery went on after the error. "B" shows that later events are delivered too. The logged
// message has to name the event's key.
TEST_F(EventBusTest, AFailingListenerIsLoggedAndTheOthersStillHearTheEvent) {
    Run(R"lua(
        EventPlayManager.Register("A", l1)
        EventPlayManager.Register("A", function() error("broken listener") end)
        EventPlayManager.Register("B", l2)
        EventPlayManager.Raise("A", 1)
        EventPlayManager.Raise("B", 2)
    )lua");
    Frame();
    EXPECT_EQ(Run("return Log()"), "L1 1, L2 2");
    ASSERT_FALSE(errors.empty());
    EXPECT_THAT(errors.front(), testing::HasSubstr("\"A\""));
}

TEST_F(EventBusTest, TypedRaisesCarryTheirValuesUnderPositionalKeys) {
    // The checks on `HasFloat` and `HasInt` pin the type as well as the value: 3 is stored as an
    // integer only, and 0.5 as a float only.
    struct Case {
        const char* raise;
        const char* read;
        const char* expected;
    } cases[] = {
        {"EventPlayManager.Raise('v', 3)", "d:GetInt('0') .. tostring(d:HasFloat('0'))", "3false"},
        {"EventPlayManager.Raise('v', 0.5)", "d:GetFloat('0') .. tostring(d:HasInt('0'))",
         "0.5false"},
        {"EventPlayManager.Raise('v', true)", "tostring(d:GetBool('0'))", "true"},
        {"EventPlayManager.Raise('v', 'text')", "d:GetString('0')", "text"},
        {"EventPlayManager.Raise('v', 1, 'two')", "d:GetInt('0') .. d:GetString('1')", "1two"},
        {"EventPlayManager.Raise('v', 1, 2)", "d:GetInt('0') .. d:GetInt('1')", "12"},
        {"EventPlayManager.Raise('v', hero)", "d:GetGameObject('0').name", "hero"},
        {"EventPlayManager.Raise('v', hero, inner)",
         "d:GetGameObject('0').name .. d:GetData('1'):GetInt('k')", "hero8"},
        {"EventPlayManager.RaiseNewCustom('v', function(d) d:SetInt('0', 6) end)", "d:GetInt('0')",
         "6"},
    };
    Run(R"lua(
        hero = GameObject("hero")
        inner = BindableObject.New()
        inner:SetInt("k", 8)
        EventPlayManager.Register("v", function(d) Note(read(d)) end)
    )lua");
    for (const Case& each : cases) {
        SCOPED_TRACE(each.raise);
        // The single listener looks up the global `read` when it is called, so replacing that
        // function before the raise is enough to switch it to the new case.
        Run(std::string("read = function(d) return ") + each.read + " end; " + each.raise);
        Frame();
        EXPECT_EQ(Run("return Log()"), each.expected);
    }
    // A data object sent as a value is still the sender's, and outlives the event that carried it.
    EXPECT_EQ(Run("return tostring(inner.valid)"), "true");
}

TEST_F(EventBusTest, ClipsFireOnEnteringTheirRangeOncePerLoopOrOnceUntilReset) {
    // The show is 3 s long and played in a loop. `every_start` in the data, built from the clip's
    // display name, moves that clip to 1.0. The `silent` clip has no key and so adds nothing to
    // the log.
    Run(R"lua(
        EventPlayManager.Register("every", function() Note("every") end)
        EventPlayManager.Register("once", function() Note("once") end)
        local go, timeline = MakeShow("Events", 3)
        local track = timeline:CreateTrack(EventPlayableTrack, nil, "Events")
        track.resetEventKey = "rearm"
        local every = EventPlayAsset()
        every.template.key, every.template.emitOnce = "every", false
        local everyClip = track:CreateClip(every, 0.5, 1)
        everyClip.displayName = "every"
        local once = EventPlayAsset()
        once.template.key = "once"
        track:CreateClip(once, 0.2, 0.2)
        local silent = EventPlayAsset()
        track:CreateClip(silent, 0, 3)
        go:SetActive(true)
        local moved = BindableObject.New()
        moved:SetFloat("every_start", 1.0)
        id = PlayableManager.PlayGameObject(go, true, false, moved)
    )lua");
    // 29 frames stay inside the first pass. The 30 after them cover one full loop, in which the
    // clip that emits once keeps quiet.
    Frames(29);
    EXPECT_EQ(Run("return Log()"), "once, every");
    Frames(30);
    EXPECT_EQ(Run("return Log()"), "every");
    // The track's `resetEventKey` is triggered on this play's own data, and re-arms the clip for
    // the next pass.
    Run("PlayableManager.GetDataFromID(id):TriggerEvent('rearm')");
    Frames(30);
    EXPECT_EQ(Run("return Log()"), "once, every");
    EXPECT_THAT(errors, IsEmpty());
}

TEST_F(EventBusTest, ATriggerRaisesAtItsMomentAndOnRequest) {
    // The object is inactive while the key and the trigger type are set, so the first enable
    // already finds them.
    Run(R"lua(
        heard = 0
        local provider = GameObject("provider")
        local go = GameObject("trigger")
        go:SetActive(false)
        trigger = go:AddComponent(EventPlayTrigger)
        trigger.eventKey = "enabled"
        trigger.triggerType = EventPlayTrigger.TriggerType.OnEnable
        EventPlayManager.Register("enabled", function() heard = heard + 1 end)
        triggerObject = go
    )lua");
    Run("triggerObject:SetActive(true)");
    EXPECT_EQ(Run("return heard"), "0");
    Frame();
    EXPECT_EQ(Run("return heard"), "1");
    // Enabling and `Trigger()` raise the same key within one frame, and the bus keeps only the
    // latest, so the count goes from 1 to 2 and not to 3.
    Run("triggerObject:SetActive(false); triggerObject:SetActive(true); trigger:Trigger()");
    Frame();
    EXPECT_EQ(Run("return heard"), "2");
    EXPECT_THAT(errors, IsEmpty());
}

} // namespace
} // namespace Vantor::TimelineCoreTests
