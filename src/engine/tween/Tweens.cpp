/*
 * Keeps the tweens that play on their own in one list, advances them each frame, and offers
 * control and queries by target, number id or text id. The factories build a tween and pass it to
 * Add, which on first use hooks Update into the engine's frame and Clear into its quitting event.
 * The control verbs and queries go through ForEach with a Selector. While Update or ForEach walks
 * the list, Detach only empties a slot, and Compact closes the gaps once no walk is running. Each
 * listed tween stores its slot, which has to match its place in the list.
 */
#include "engine/tween/Tweens.h"

#include <cmath>

#include "engine/core/Time.h"
#include "engine/reflect/Registry.h"
#include "engine/scene/Engine.h"
#include "engine/tween/TweenValues.h"

namespace Vantor {

namespace {

/// The tweens that play on their own, in the order they were made. Removal leaves a hole that a
/// later compaction closes, so that a walk in progress is not disturbed.
struct TweenList {
    // Holds a reference to each tween, so a tween plays on when its maker lets go of it.
    std::vector<Ref<Tween>> items;
    // Empty entries in items, raised by Detach and reset by Compact.
    size_t holes = 0;
    // Walks now running. It is a count and not a flag, because a tween's callback can start
    // another walk inside the first.
    int walking = 0;
    bool installed = false;
    float timeScale = 1.0f;
};

TweenList& List() {
    static TweenList list;
    return list;
}

template <class Get>
void RequireAccessors(const Get& getter, const char* what) {
    // A callback that holds a script function passes even when it tests as empty; only one with
    // neither is refused.
    if (!getter && getter.GetScriptFunction() == nullptr) {
        throw ArgumentNullError(Format("a value tween needs a {}", what));
    }
}

} // namespace

// Picks tweens by one criterion; the default picks them all. textId only views the caller's text,
// so a Selector must not outlive the call that made it.
struct Tweens::Selector {
    enum class Kind : uint8_t { All, Target, IntId, TextId };
    Kind kind = Kind::All;
    const Object* target = nullptr;
    int intId = 0;
    std::string_view textId;

    static Selector Of(const Object* target) { return {Kind::Target, target, 0, {}}; }
    static Selector Of(int id) { return {Kind::IntId, nullptr, id, {}}; }
    static Selector Of(std::string_view id) { return {Kind::TextId, nullptr, 0, id}; }

    bool Matches(const Tween& tween) const {
        switch (kind) {
        case Kind::All:
            return true;
        case Kind::Target:
            // A null target matches nothing, rather than the tweens that have no target.
            return target != nullptr && tween.target() == target;
        case Kind::IntId:
            return tween.intId() == intId;
        case Kind::TextId:
            // An untagged tween has no text id: the empty text finds nothing.
            return !textId.empty() && tween.id() == textId;
        }
        return false;
    }
};

// --- Making tweens -------------------------------------------------------------------------------

Ref<Tweener> Tweens::Start(Ref<TweenValue> value, float duration) {
    // The constructor throws on a bad duration before Add runs, so a refused tween never enters
    // the list. It is private and open to Tweens as a friend, hence the plain new.
    Ref<Tweener> tween(new Tweener(std::move(value), duration));
    Add(*tween);
    return tween;
}

Ref<Tweener> Tweens::To(Callback<float()> getter, Callback<void(float)> setter, float end,
                        float duration) {
    // The checks come before the moves, since a moved-from callback can no longer be judged. The
    // other overloads follow the same steps, and the tween they return is already in the list.
    RequireAccessors(getter, "getter");
    RequireAccessors(setter, "setter");
    return Start(MakeTweenValue(std::move(getter), std::move(setter), end), duration);
}

Ref<Tweener> Tweens::To(Callback<double()> getter, Callback<void(double)> setter, double end,
                        float duration) {
    RequireAccessors(getter, "getter");
    RequireAccessors(setter, "setter");
    return Start(MakeTweenValue(std::move(getter), std::move(setter), end), duration);
}

Ref<Tweener> Tweens::To(Callback<int()> getter, Callback<void(int)> setter, int end,
                        float duration) {
    // The setter gets whole numbers, halves going to the even one: halfway from 0 to 5 it is given
    // 2.
    RequireAccessors(getter, "getter");
    RequireAccessors(setter, "setter");
    return Start(MakeTweenValue(std::move(getter), std::move(setter), end), duration);
}

Ref<Tweener> Tweens::To(Callback<Vector2()> getter, Callback<void(Vector2)> setter,
                        const Vector2& end, float duration) {
    RequireAccessors(getter, "getter");
    RequireAccessors(setter, "setter");
    return Start(MakeTweenValue(std::move(getter), std::move(setter), end), duration);
}

Ref<Tweener> Tweens::To(Callback<Vector3()> getter, Callback<void(Vector3)> setter,
                        const Vector3& end, float duration) {
    RequireAccessors(getter, "getter");
    RequireAccessors(setter, "setter");
    return Start(MakeTweenValue(std::move(getter), std::move(setter), end), duration);
}

Ref<Tweener> Tweens::To(Callback<Vector4()> getter, Callback<void(Vector4)> setter,
                        const Vector4& end, float duration) {
    RequireAccessors(getter, "getter");
    RequireAccessors(setter, "setter");
    return Start(MakeTweenValue(std::move(getter), std::move(setter), end), duration);
}

Ref<Tweener> Tweens::To(Callback<Quaternion()> getter, Callback<void(Quaternion)> setter,
                        const Quaternion& end, float duration) {
    // Rotations travel by spherical interpolation between the two ends; snapping and incremental
    // loops have no effect on them.
    RequireAccessors(getter, "getter");
    RequireAccessors(setter, "setter");
    return Start(MakeTweenValue(std::move(getter), std::move(setter), end), duration);
}

Ref<Tweener> Tweens::To(Callback<Color()> getter, Callback<void(Color)> setter, const Color& end,
                        float duration) {
    RequireAccessors(getter, "getter");
    RequireAccessors(setter, "setter");
    return Start(MakeTweenValue(std::move(getter), std::move(setter), end), duration);
}

Ref<Tweener> Tweens::To(Callback<std::string()> getter, Callback<void(const std::string&)> setter,
                        const std::string& end, float duration) {
    RequireAccessors(getter, "getter");
    RequireAccessors(setter, "setter");
    return Start(MakeTextTweenValue(std::move(getter), std::move(setter), end), duration);
}

Ref<Sequence> Tweens::NewSequence() {
    Ref<Sequence> sequence(new Sequence());
    Add(*sequence);
    return sequence;
}

// --- The list ------------------------------------------------------------------------------------

void Tweens::Add(Tween& tween) {
    auto& list = List();
    // Hooks up once only: a second stage handler would advance each tween twice a frame.
    if (!list.installed) {
        list.installed = true;
        Engine::AddStageHandler(FrameStage::Tweens,
                                [] { Update(Time::deltaTime(), Time::unscaledDeltaTime()); });
        Engine::quitting.Add(&Tweens::Clear);
    }
    tween.m_Slot = static_cast<int>(list.items.size());
    list.items.push_back(Ref<Tween>(&tween));
}

void Tweens::Detach(Tween& tween) {
    // A slot below 0 marks a tween that is not in the list, which makes a second Detach do
    // nothing.
    if (tween.m_Slot < 0) {
        return;
    }
    auto& list = List();
    size_t slot = static_cast<size_t>(tween.m_Slot);
    // Cleared before the entry is emptied, because that may release the last reference to the
    // tween.
    tween.m_Slot = -1;
    ++list.holes;
    list.items[slot] = nullptr;
    // Compacts only when more than half the entries are empty: with 10 entries, 5 holes stay and
    // the sixth triggers it. During a walk the gap is left, as moving entries would make the walk
    // skip tweens.
    if (list.walking == 0 && list.holes * 2 > list.items.size()) {
        Compact();
    }
}

// Slides the tweens down over the gaps, keeping their order. From A, empty, B the tween B moves
// from slot 2 to slot 1 and the list ends at size 2. Must not run while walking is above 0.
void Tweens::Compact() {
    auto& list = List();
    size_t kept = 0;
    for (size_t i = 0; i < list.items.size(); ++i) {
        if (list.items[i]) {
            if (kept != i) {
                list.items[kept] = std::move(list.items[i]);
            }
            // Detach finds the entry by this number, so a stale one would empty another tween's
            // slot.
            list.items[kept]->m_Slot = static_cast<int>(kept);
            ++kept;
        }
    }
    list.items.resize(kept);
    list.holes = 0;
}

void Tweens::Update(float deltaTime, float unscaledDeltaTime) {
    auto& list = List();
    // Read once, so a callback that changes the time scale affects the next frame, not the rest of
    // this one.
    const float scale = list.timeScale;
    ++list.walking;
    // Tweens made meanwhile wait for the next frame.
    const size_t count = list.items.size();
    // Walks by index and not by iterator: a tween made by a callback may grow the vector and move
    // its storage.
    for (size_t i = 0; i < count; ++i) {
        if (Tween* tween = list.items[i].Get()) {
            // Advance may end in Detach, which drops the list's reference; this one keeps the
            // tween alive until the call returns.
            Ref<Tween> keep(tween);
            // The library's own time scale applies to both clocks: a delta of 0.02 at scale 0.5
            // advances the tween by 0.01.
            tween->Advance((tween->m_Independent ? unscaledDeltaTime : deltaTime) * scale);
        }
    }
    --list.walking;
    // Closes even a single hole, so the list is packed again after each frame's walk; Detach and
    // ForEach wait until more than half is empty.
    if (list.walking == 0 && list.holes > 0) {
        Compact();
    }
}

// Runs action on each matching active tween and returns how many it ran on, whether or not the
// action changed them; pausing a paused tween still counts. Tweens added by an action lie beyond
// count and are passed over.
int Tweens::ForEach(const Selector& selector, bool playingOnly,
                    const std::function<void(Tween&)>& action) {
    auto& list = List();
    ++list.walking;
    int visited = 0;
    const size_t count = list.items.size();
    try {
        for (size_t i = 0; i < count; ++i) {
            Tween* tween = list.items[i].Get();
            // Tested just before each action, since an earlier action may have killed or paused
            // this tween.
            if (tween == nullptr || !tween->IsActive() || !selector.Matches(*tween) ||
                (playingOnly && !tween->IsPlaying())) {
                continue;
            }
            Ref<Tween> keep(tween);
            action(*tween);
            ++visited;
        }
    } catch (...) {
        // Without this, an action that throws would leave walking above 0 for good, and the list
        // would never be compacted again.
        --list.walking;
        throw;
    }
    --list.walking;
    if (list.walking == 0 && list.holes * 2 > list.items.size()) {
        Compact();
    }
    return visited;
}

// Strips the callbacks of a tween and, for a sequence, those of its items and of the tweens
// inside, down through nested sequences.
void Tweens::Silence(Tween& tween) {
    tween.ClearCallbacks();
    if (auto* sequence = dynamic_cast<Sequence*>(&tween)) {
        for (Sequence::Item& item : sequence->m_Items) {
            item.callback = nullptr;
            if (item.tween) {
                Silence(*item.tween);
            }
        }
    }
}

void Tweens::Clear() {
    // The callbacks go first, so that the kill after them finds none left to run.
    ForEach({}, false, [](Tween& tween) {
        Silence(tween);
        tween.KillNow();
    });
}

// --- Control -------------------------------------------------------------------------------------

namespace {

void KillOne(Tween& tween, bool complete) {
    tween.Kill(complete);
}

} // namespace

int Tweens::Kill(const Object* target, bool complete) {
    // The action may empty list slots as it goes: gaps stay in place until the walk ends, so
    // killing inside it passes over no other tween.
    return ForEach(Selector::Of(target), false, [complete](Tween& t) { KillOne(t, complete); });
}
int Tweens::Kill(int id, bool complete) {
    return ForEach(Selector::Of(id), false, [complete](Tween& t) { KillOne(t, complete); });
}
int Tweens::Kill(std::string_view id, bool complete) {
    return ForEach(Selector::Of(id), false, [complete](Tween& t) { KillOne(t, complete); });
}
int Tweens::KillAll(bool complete) {
    // The empty braces are a default Selector, which matches every tween.
    return ForEach({}, false, [complete](Tween& t) { KillOne(t, complete); });
}

int Tweens::Pause(const Object* target) {
    return ForEach(Selector::Of(target), false, [](Tween& t) { t.Pause(); });
}
int Tweens::Pause(int id) {
    return ForEach(Selector::Of(id), false, [](Tween& t) { t.Pause(); });
}
int Tweens::Pause(std::string_view id) {
    return ForEach(Selector::Of(id), false, [](Tween& t) { t.Pause(); });
}
int Tweens::PauseAll() {
    return ForEach({}, false, [](Tween& t) { t.Pause(); });
}

int Tweens::Play(const Object* target) {
    // The playing filter has to be off here: the tweens that Play is meant to wake are the ones
    // not playing.
    return ForEach(Selector::Of(target), false, [](Tween& t) { t.Play(); });
}
int Tweens::Play(int id) {
    return ForEach(Selector::Of(id), false, [](Tween& t) { t.Play(); });
}
int Tweens::Play(std::string_view id) {
    return ForEach(Selector::Of(id), false, [](Tween& t) { t.Play(); });
}
int Tweens::PlayAll() {
    return ForEach({}, false, [](Tween& t) { t.Play(); });
}

int Tweens::TogglePause(const Object* target) {
    return ForEach(Selector::Of(target), false, [](Tween& t) { t.TogglePause(); });
}
int Tweens::TogglePause(int id) {
    return ForEach(Selector::Of(id), false, [](Tween& t) { t.TogglePause(); });
}
int Tweens::TogglePause(std::string_view id) {
    return ForEach(Selector::Of(id), false, [](Tween& t) { t.TogglePause(); });
}

int Tweens::Complete(const Object* target) {
    return ForEach(Selector::Of(target), false, [](Tween& t) { t.Complete(); });
}
int Tweens::Complete(int id) {
    return ForEach(Selector::Of(id), false, [](Tween& t) { t.Complete(); });
}
int Tweens::Complete(std::string_view id) {
    return ForEach(Selector::Of(id), false, [](Tween& t) { t.Complete(); });
}
int Tweens::CompleteAll() {
    return ForEach({}, false, [](Tween& t) { t.Complete(); });
}

int Tweens::Restart(const Object* target, bool includeDelay) {
    // The result counts the tweens that were called on, whatever each of them made of the call.
    return ForEach(Selector::Of(target), false,
                   [includeDelay](Tween& t) { t.Restart(includeDelay); });
}
int Tweens::Restart(int id, bool includeDelay) {
    return ForEach(Selector::Of(id), false, [includeDelay](Tween& t) { t.Restart(includeDelay); });
}
int Tweens::Restart(std::string_view id, bool includeDelay) {
    return ForEach(Selector::Of(id), false, [includeDelay](Tween& t) { t.Restart(includeDelay); });
}
int Tweens::RestartAll(bool includeDelay) {
    return ForEach({}, false, [includeDelay](Tween& t) { t.Restart(includeDelay); });
}

int Tweens::Rewind(const Object* target, bool includeDelay) {
    return ForEach(Selector::Of(target), false,
                   [includeDelay](Tween& t) { t.Rewind(includeDelay); });
}
int Tweens::Rewind(int id, bool includeDelay) {
    return ForEach(Selector::Of(id), false, [includeDelay](Tween& t) { t.Rewind(includeDelay); });
}
int Tweens::Rewind(std::string_view id, bool includeDelay) {
    return ForEach(Selector::Of(id), false, [includeDelay](Tween& t) { t.Rewind(includeDelay); });
}
int Tweens::RewindAll(bool includeDelay) {
    return ForEach({}, false, [includeDelay](Tween& t) { t.Rewind(includeDelay); });
}

// --- Queries -------------------------------------------------------------------------------------

namespace {

std::vector<Ref<Tween>>
Collect(const std::function<int(const std::function<void(Tween&)>&)>& walk) {
    std::vector<Ref<Tween>> found;
    // Takes a counted reference to each tween, so the result can be used even if the tweens are
    // killed afterwards. It is a snapshot and does not follow later changes.
    walk([&found](Tween& tween) { found.emplace_back(&tween); });
    return found;
}

} // namespace

bool Tweens::IsTweening(const Object* target, bool playingOnly) {
    // The action is empty because only the count matters. Without playingOnly a paused tween
    // counts as tweening too.
    return ForEach(Selector::Of(target), playingOnly, [](Tween&) {}) > 0;
}
bool Tweens::IsTweening(int id, bool playingOnly) {
    return ForEach(Selector::Of(id), playingOnly, [](Tween&) {}) > 0;
}
bool Tweens::IsTweening(std::string_view id, bool playingOnly) {
    return ForEach(Selector::Of(id), playingOnly, [](Tween&) {}) > 0;
}

std::vector<Ref<Tween>> Tweens::TweensById(int id, bool playingOnly) {
    return Collect([&](const auto& add) { return ForEach(Selector::Of(id), playingOnly, add); });
}
std::vector<Ref<Tween>> Tweens::TweensById(std::string_view id, bool playingOnly) {
    return Collect([&](const auto& add) { return ForEach(Selector::Of(id), playingOnly, add); });
}
std::vector<Ref<Tween>> Tweens::TweensByTarget(const Object* target, bool playingOnly) {
    return Collect(
        [&](const auto& add) { return ForEach(Selector::Of(target), playingOnly, add); });
}

std::vector<Ref<Tween>> Tweens::PlayingTweens() {
    return Collect([](const auto& add) { return ForEach({}, true, add); });
}

std::vector<Ref<Tween>> Tweens::PausedTweens() {
    std::vector<Ref<Tween>> found;
    ForEach({}, false, [&found](Tween& tween) {
        // ForEach can filter for playing tweens but not for paused ones, so the test is made here;
        // inactive tweens have already been passed over.
        if (!tween.IsPlaying()) {
            found.emplace_back(&tween);
        }
    });
    return found;
}

int Tweens::TotalActiveTweens() {
    // Walks the list, since its size would count the holes and the inactive tweens as well.
    return ForEach({}, false, [](Tween&) {});
}

int Tweens::TotalPlayingTweens() {
    return ForEach({}, true, [](Tween&) {});
}

float Tweens::timeScale() noexcept {
    return List().timeScale;
}

void Tweens::SetTimeScale(float scale) {
    // The finite test also turns away NaN, which would get past the comparison with 0. A scale of
    // 0 is allowed and gives each listed tween a step of 0.
    if (!std::isfinite(scale) || scale < 0.0f) {
        throw ArgumentError(
            Format("a time scale of {} is not a finite number of 0 or more", scale));
    }
    List().timeScale = scale;
}

// --- Description ---------------------------------------------------------------------------------

namespace {

/// One control verb by target, number id and text id, as overloads of one script name.
template <class... Extra>
void DescribeVerb(TypeBuilder<Tweens>& type, const char* name,
                  int (*byTarget)(const Object*, Extra...), int (*byInt)(int, Extra...),
                  int (*byText)(std::string_view, Extra...), bool defaultExtra = false) {
    // Defaults applies to the method registered just before it, so it is repeated after each
    // overload; verbs without an extra parameter skip it. The typed pointers pick the right
    // overload from a name such as &Self::Kill.
    type.Method(name, byTarget, Script);
    if constexpr (sizeof...(Extra) > 0) {
        type.Defaults(defaultExtra);
    }
    type.Method(name, byInt, Script);
    if constexpr (sizeof...(Extra) > 0) {
        type.Defaults(defaultExtra);
    }
    type.Method(name, byText, Script);
    if constexpr (sizeof...(Extra) > 0) {
        type.Defaults(defaultExtra);
    }
}

} // namespace

// The casts each pick one overload, since the address of an overloaded name is ambiguous by
// itself.
void Tweens::Describe(TypeBuilder<Tweens>& type) {
    using Self = Tweens;
    // Scripts' numbers make float tweens; ToInt and ToDouble make the other kinds of number.
    type.Method(
            "To",
            static_cast<Ref<Tweener> (*)(Callback<float()>, Callback<void(float)>, float, float)>(
                &Self::To),
            Script)
        .Method("To",
                static_cast<Ref<Tweener> (*)(Callback<Vector2()>, Callback<void(Vector2)>,
                                             const Vector2&, float)>(&Self::To),
                Script)
        .Method("To",
                static_cast<Ref<Tweener> (*)(Callback<Vector3()>, Callback<void(Vector3)>,
                                             const Vector3&, float)>(&Self::To),
                Script)
        .Method("To",
                static_cast<Ref<Tweener> (*)(Callback<Vector4()>, Callback<void(Vector4)>,
                                             const Vector4&, float)>(&Self::To),
                Script)
        .Method("To",
                static_cast<Ref<Tweener> (*)(Callback<Quaternion()>, Callback<void(Quaternion)>,
                                             const Quaternion&, float)>(&Self::To),
                Script)
        .Method("To",
                static_cast<Ref<Tweener> (*)(Callback<Color()>, Callback<void(Color)>, const Color&,
                                             float)>(&Self::To),
                Script)
        .Method("To",
                static_cast<Ref<Tweener> (*)(Callback<std::string()>,
                                             Callback<void(const std::string&)>, const std::string&,
                                             float)>(&Self::To),
                Script)
        .Method("ToInt",
                static_cast<Ref<Tweener> (*)(Callback<int()>, Callback<void(int)>, int, float)>(
                    &Self::To),
                Script)
        .Method("ToDouble",
                static_cast<Ref<Tweener> (*)(Callback<double()>, Callback<void(double)>, double,
                                             float)>(&Self::To),
                Script)
        .Method("Sequence", &Self::NewSequence, Script);

    // In scripts the extra argument of Kill defaults to false, whereas Restart and Rewind below
    // include the delay by default.
    DescribeVerb<bool>(type, "Kill", &Self::Kill, &Self::Kill, &Self::Kill, false);
    type.Method("KillAll", &Self::KillAll, Script).Defaults(false);
    DescribeVerb<>(type, "Pause", &Self::Pause, &Self::Pause, &Self::Pause);
    type.Method("PauseAll", &Self::PauseAll, Script);
    DescribeVerb<>(type, "Play", &Self::Play, &Self::Play, &Self::Play);
    type.Method("PlayAll", &Self::PlayAll, Script);
    DescribeVerb<>(type, "TogglePause", &Self::TogglePause, &Self::TogglePause, &Self::TogglePause);
    DescribeVerb<>(type, "Complete", &Self::Complete, &Self::Complete, &Self::Complete);
    type.Method("CompleteAll", &Self::CompleteAll, Script);
    DescribeVerb<bool>(type, "Restart", &Self::Restart, &Self::Restart, &Self::Restart, true);
    type.Method("RestartAll", &Self::RestartAll, Script).Defaults(true);
    DescribeVerb<bool>(type, "Rewind", &Self::Rewind, &Self::Rewind, &Self::Rewind, true);
    type.Method("RewindAll", &Self::RewindAll, Script).Defaults(true);

    // The defaults turn playingOnly off, so a script that passes just an id or a target also hears
    // of paused tweens. timeScale is written through SetTimeScale and its range check, while the
    // default settings are plain fields.
    type.Method("IsTweening", static_cast<bool (*)(const Object*, bool)>(&Self::IsTweening), Script)
        .Defaults(false)
        .Method("IsTweening", static_cast<bool (*)(int, bool)>(&Self::IsTweening), Script)
        .Defaults(false)
        .Method("IsTweening", static_cast<bool (*)(std::string_view, bool)>(&Self::IsTweening),
                Script)
        .Defaults(false)
        .Method("TweensById",
                static_cast<std::vector<Ref<Tween>> (*)(int, bool)>(&Self::TweensById), Script)
        .Defaults(false)
        .Method("TweensById",
                static_cast<std::vector<Ref<Tween>> (*)(std::string_view, bool)>(&Self::TweensById),
                Script)
        .Defaults(false)
        .Method("TweensByTarget", &Self::TweensByTarget, Script)
        .Defaults(false)
        .Method("PlayingTweens", &Self::PlayingTweens, Script)
        .Method("PausedTweens", &Self::PausedTweens, Script)
        .Method("TotalActiveTweens", &Self::TotalActiveTweens, Script)
        .Method("TotalPlayingTweens", &Self::TotalPlayingTweens, Script)
        .Method("Clear", &Self::Clear, Script)
        .Property("timeScale", &Self::timeScale, &Self::SetTimeScale, Script)
        .Field("defaultEase", &Self::defaultEase, Script)
        .Field("defaultLoopType", &Self::defaultLoopType, Script)
        .Field("defaultAutoKill", &Self::defaultAutoKill, Script)
        .Field("defaultAutoPlay", &Self::defaultAutoPlay, Script);
}

} // namespace Vantor
