#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"
#include "engine/core/Vector4.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tweener.h"

namespace Vantor {

/// The tween engine: makes tweens, moves them once a frame in the engine's tween stage, and
/// finds them by target or id to control them together. Tweens move in the order they were
/// made; one made during the tween stage first moves in the next frame. A frame of playing
/// tweens allocates nothing.
///
/// Ids: a tween may carry a text id and a number id (`Tween::SetId`). Finding by id never finds
/// an untagged tween, so `Kill(0)` kills only tweens tagged 0. The finders see the tweens that
/// play on their own, not those inside sequences.
class Tweens {
public:
    static void Describe(TypeBuilder<Tweens>& type);

    /// Value tweens from the getter's value (read when the tween begins) to `end` over
    /// `duration` seconds, writing each new value through the setter.
    static Ref<Tweener> To(Callback<float()> getter, Callback<void(float)> setter, float end,
                           float duration);
    static Ref<Tweener> To(Callback<double()> getter, Callback<void(double)> setter, double end,
                           float duration);
    /// Values are rounded to whole numbers, a half to the even one.
    static Ref<Tweener> To(Callback<int()> getter, Callback<void(int)> setter, int end,
                           float duration);
    static Ref<Tweener> To(Callback<Vector2()> getter, Callback<void(Vector2)> setter,
                           const Vector2& end, float duration);
    static Ref<Tweener> To(Callback<Vector3()> getter, Callback<void(Vector3)> setter,
                           const Vector3& end, float duration);
    static Ref<Tweener> To(Callback<Vector4()> getter, Callback<void(Vector4)> setter,
                           const Vector4& end, float duration);
    /// Turns along the shorter arc; incremental loops play as restarts.
    static Ref<Tweener> To(Callback<Quaternion()> getter, Callback<void(Quaternion)> setter,
                           const Quaternion& end, float duration);
    static Ref<Tweener> To(Callback<Color()> getter, Callback<void(Color)> setter, const Color& end,
                           float duration);
    /// Types `end` in over the start text, one character (code point) at a time.
    static Ref<Tweener> To(Callback<std::string()> getter,
                           Callback<void(const std::string&)> setter, const std::string& end,
                           float duration);

    /// A value tween of a property of `target`, which becomes the tween's target: the tween dies
    /// with it and never touches it once it is gone. `get` and `set` are member functions or
    /// callables taking the target (`get(C&) -> T`, `set(C&, T)`).
    ///
    /// This is how a library gives its own classes tween shortcuts: a static function that calls
    /// it, described as an `Extension` method of the class (see `TweenShortcuts`), so that
    /// scripts write `group:DOFade(0, 1)`.
    template <class T, class C, class Get, class Set>
    static Ref<Tweener> ToProperty(C* target, Get get, Set set, const T& end, float duration);

    /// A tween of a value kind of one's own (a motion that no getter and setter can give; see
    /// `TweenValue`).
    static Ref<Tweener> Start(Ref<TweenValue> value, float duration);

    /// A new, empty sequence; scripts may also write `Sequence()`.
    static Ref<Sequence> NewSequence();

    // Control by target or id; each returns how many tweens it acted on.
    static int Kill(const Object* target, bool complete = false);
    static int Kill(int id, bool complete = false);
    static int Kill(std::string_view id, bool complete = false);
    static int KillAll(bool complete = false);
    static int Pause(const Object* target);
    static int Pause(int id);
    static int Pause(std::string_view id);
    static int PauseAll();
    static int Play(const Object* target);
    static int Play(int id);
    static int Play(std::string_view id);
    static int PlayAll();
    static int TogglePause(const Object* target);
    static int TogglePause(int id);
    static int TogglePause(std::string_view id);
    static int Complete(const Object* target);
    static int Complete(int id);
    static int Complete(std::string_view id);
    static int CompleteAll();
    static int Restart(const Object* target, bool includeDelay = true);
    static int Restart(int id, bool includeDelay = true);
    static int Restart(std::string_view id, bool includeDelay = true);
    static int RestartAll(bool includeDelay = true);
    static int Rewind(const Object* target, bool includeDelay = true);
    static int Rewind(int id, bool includeDelay = true);
    static int Rewind(std::string_view id, bool includeDelay = true);
    static int RewindAll(bool includeDelay = true);

    /// Whether a live tween has that target or id; with `playingOnly`, a playing one.
    static bool IsTweening(const Object* target, bool playingOnly = false);
    static bool IsTweening(int id, bool playingOnly = false);
    static bool IsTweening(std::string_view id, bool playingOnly = false);
    static std::vector<Ref<Tween>> TweensById(int id, bool playingOnly = false);
    static std::vector<Ref<Tween>> TweensById(std::string_view id, bool playingOnly = false);
    static std::vector<Ref<Tween>> TweensByTarget(const Object* target, bool playingOnly = false);
    static std::vector<Ref<Tween>> PlayingTweens();
    static std::vector<Ref<Tween>> PausedTweens();
    static int TotalActiveTweens();
    static int TotalPlayingTweens();

    /// Kills every tween without raising any callback (the engine does it at quit).
    static void Clear();

    /// One frame of every tween: `deltaTime` for those on game time, `unscaledDeltaTime` for
    /// those on real time, both then scaled by `timeScale`. The tween stage calls it.
    static void Update(float deltaTime, float unscaledDeltaTime);

    /// Scales the time of every tween; `ArgumentError` for a negative or non-finite scale.
    static float timeScale() noexcept;
    static void SetTimeScale(float scale);

    /// Settings of tweens made from now on.
    static inline Ease defaultEase = Ease::OutQuad;
    static inline LoopType defaultLoopType = LoopType::Restart;
    static inline bool defaultAutoKill = true;
    static inline bool defaultAutoPlay = true;

private:
    friend class Tween;
    friend class Sequence;

    struct Selector;

    /// Calls `action` on each playing-list tween that the selector finds, in order; tweens added
    /// meanwhile are not visited. Returns how many it visited.
    static int ForEach(const Selector& selector, bool playingOnly,
                       const std::function<void(Tween&)>& action);
    static void Compact();
    /// Drops the callbacks of a tween and of everything inside it.
    static void Silence(Tween& tween);
    /// Puts a new tween on the list of playing tweens.
    static void Add(Tween& tween);
    /// Takes a tween off it (killed, or placed in a sequence).
    static void Detach(Tween& tween);
};

template <class T, class C, class Get, class Set>
Ref<Tweener> Tweens::ToProperty(C* target, Get get, Set set, const T& end, float duration) {
    if (target == nullptr) {
        throw ArgumentNullError("a tween needs a target");
    }
    Handle<C> handle(target);
    auto getter = [handle, get]() -> T {
        C* at = handle.TryGet();
        return at ? T(std::invoke(get, *at)) : T();
    };
    Ref<Tweener> tween;
    if constexpr (std::is_same_v<T, std::string>) {
        auto setter = [handle, set](const std::string& value) {
            if (C* at = handle.TryGet()) {
                std::invoke(set, *at, value);
            }
        };
        tween = To(Callback<T()>(std::move(getter)),
                   Callback<void(const std::string&)>(std::move(setter)), end, duration);
    } else {
        auto setter = [handle, set](T value) {
            if (C* at = handle.TryGet()) {
                std::invoke(set, *at, value);
            }
        };
        tween = To(Callback<T()>(std::move(getter)), Callback<void(T)>(std::move(setter)), end,
                   duration);
    }
    tween->SetTarget(target);
    return tween;
}

} // namespace Vantor
