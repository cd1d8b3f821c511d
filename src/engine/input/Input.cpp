/*
 * Turns the events polled from an input source into per-frame state for keys, mouse, touches,
 * axes, text and motion sensors, which the Input queries then read. All of it lives in one shared
 * state object. Once a frame, Update clears what lasted one frame, replays touch events held back
 * earlier, polls and applies new events, and moves the axes last. Mouse events can also produce a
 * touch, and a first finger can also drive the mouse, by separate paths that do not feed each
 * other. Queries between updates see the result of the latest one.
 */
#include "engine/input/Input.h"

#include <bitset>

#include "engine/core/Format.h"
#include "engine/core/Time.h"
#include "engine/scene/Engine.h"

namespace Vantor {

namespace {

// Mouse buttons share the key bitsets as consecutive codes from Mouse0, so each button number is
// checked against this bound before it becomes a key.
constexpr int kMouseButtons = 7;

struct TouchRecord {
    Touch touch;
    // Real time of the last recorded change; the touch's deltaTime is measured from here.
    double changedAt = 0.0;
    bool fromMouse = false;
};

// A touch event waiting for the next frame, kept with its origin so that the replay gives the
// touch the same type.
struct PendingEvent {
    InputEvent event;
    bool fromMouse = false;
};

// An axis with its key names already resolved, so the update each frame does no name lookups.
struct AxisState {
    InputAxis axis;
    KeyCode negative = KeyCode::None;
    KeyCode positive = KeyCode::None;
    KeyCode altNegative = KeyCode::None;
    KeyCode altPositive = KeyCode::None;
    // The smoothed value, which moves towards `raw` over several frames for key axes and equals it
    // for mouse axes, apart from the dead zone.
    float value = 0.0f;
    float raw = 0.0f;
};

struct InputState {
    InputSource* source = nullptr;
    int handler = 0;
    std::vector<InputEvent> polled;
    // `deferred` is what this frame replays and `deferring` collects what the next frame will;
    // Update swaps them at the end.
    std::vector<PendingEvent> deferred;
    std::vector<PendingEvent> deferring;

    // `held` lasts from press to release, while `down` and `up` are cleared at the start of each
    // update.
    std::bitset<kKeyCodeLimit> held;
    std::bitset<kKeyCodeLimit> down;
    std::bitset<kKeyCodeLimit> up;
    /// Keys held when the axes were reset: they count for no axis until released.
    std::bitset<kKeyCodeLimit> suppressed;

    std::vector<TouchRecord> touches;
    /// Fingers whose touch began or ended this frame: their later events wait a frame, so that
    /// every phase is seen by one frame at least.
    std::vector<int> fingersChanged;
    std::vector<int> fingersIgnored;
    Vector2 lastTapPosition;
    // Far enough in the past that the first touch counts as a first tap.
    double lastTapEnd = -1e9;
    int lastTapCount = 0;

    Vector2 mousePosition;
    Vector2 lastMousePosition;
    Vector2 scroll;
    int simulatedFinger = -1;
    int simulatedFingerLetGo = -1; ///< The finger that stood for the mouse until this frame.

    bool multiTouch = true;
    bool mouseActsAsTouch = true;
    int mouseTouchId = 0;
    bool simulateMouse = true;
    float multiTapTime = 0.35f;
    float multiTapDistance = 40.0f;

    std::vector<AxisState> axes;

    std::string inputString;
    std::string composition;
    int compositionCaret = 0;
    Vector2 compositionCursor;
    IMECompositionMode imeMode = IMECompositionMode::Auto;

    Vector3 acceleration{0.0f, 0.0f, -1.0f};
    DeviceOrientation orientation = DeviceOrientation::Portrait;
    Ref<Gyroscope> gyro;
};

// Built on first use, so it does not depend on the order in which other static objects are
// initialised.
InputState& State() {
    static InputState state;
    return state;
}

// Codes outside the bitsets map to 0. SetKey refuses index 0, so that bit is never set and the
// queries can treat it as no key.
size_t KeyIndex(KeyCode key) {
    auto code = static_cast<int>(key);
    return code > 0 && code < kKeyCodeLimit ? static_cast<size_t>(code) : 0;
}

// Does no range check; callers test the button number first.
KeyCode MouseKey(int button) {
    return static_cast<KeyCode>(static_cast<int>(KeyCode::Mouse0) + button);
}

// An empty name means an unused slot and gives None, which lets an axis leave buttons out. An
// unknown name throws.
KeyCode ResolveKey(std::string_view name) {
    if (name.empty()) {
        return KeyCode::None;
    }
    if (auto key = KeyFromName(name)) {
        return *key;
    }
    throw ArgumentError(Format("Input key named \"{}\" is unknown", name));
}

// For direct queries by name, where an empty name is an error and not an unused slot.
KeyCode KeyOrThrow(std::string_view name) {
    KeyCode key = ResolveKey(name);
    if (key == KeyCode::None) {
        throw ArgumentError("Input key name is empty");
    }
    return key;
}

// Records only changes, so a repeated press of a held key does not set `down` again. A press and
// release within one update set both `down` and `up` with `held` false, so a short tap is still
// seen.
void SetKey(KeyCode key, bool pressed) {
    auto& state = State();
    size_t index = KeyIndex(key);
    if (index == 0) {
        return;
    }
    if (pressed && !state.held[index]) {
        state.held[index] = true;
        state.down[index] = true;
    } else if (!pressed && state.held[index]) {
        state.held[index] = false;
        state.up[index] = true;
        // Releasing the key ends its suppression, so the next press counts for axes again.
        state.suppressed[index] = false;
    }
}

// Finished touches stay listed until the next update. They are skipped here because the same
// finger id may already belong to a new touch.
TouchRecord* FindTouch(int finger) {
    for (TouchRecord& record : State().touches) {
        if (record.touch.fingerId == finger && record.touch.phase != TouchPhase::Ended &&
            record.touch.phase != TouchPhase::Canceled) {
            return &record;
        }
    }
    return nullptr;
}

bool Contains(const std::vector<int>& fingers, int finger) {
    return std::find(fingers.begin(), fingers.end(), finger) != fingers.end();
}

void ApplyTouch(const InputEvent& event, bool fromMouse) {
    auto& state = State();
    int finger = event.id;
    // For a down, up and down within one poll, the touch begins this frame, ends in the next and a
    // new one begins in the third. Once a finger has changed, all its later events wait as well,
    // which keeps them in order.
    if (Contains(state.fingersChanged, finger)) {
        state.deferring.push_back({event, fromMouse});
        return;
    }
    double now = Time::realtimeSinceStartupAsDouble();
    TouchRecord* record = FindTouch(finger);
    switch (event.type) {
    case InputEventType::TouchDown: {
        if (record) {
            return; // A second down of a finger that is already down.
        }
        bool othersDown =
            std::any_of(state.touches.begin(), state.touches.end(), [](const TouchRecord& other) {
                return other.touch.phase != TouchPhase::Ended &&
                       other.touch.phase != TouchPhase::Canceled;
            });
        if (!state.multiTouch && othersDown) {
            state.fingersIgnored.push_back(finger);
            return;
        }
        std::erase(state.fingersIgnored, finger);
        TouchRecord added;
        added.fromMouse = fromMouse;
        added.changedAt = now;
        Touch& touch = added.touch;
        touch.fingerId = finger;
        touch.position = event.position;
        touch.rawPosition = event.position;
        touch.phase = TouchPhase::Began;
        touch.pressure = event.pressure;
        touch.type = fromMouse ? TouchType::Indirect : TouchType::Direct;
        // Both limits must hold. With 0.35 s and 40 pixels, a tap ending at 1.00 s followed by a
        // touch 10 pixels away at 1.20 s has a tap count of 2; at 1.40 s it starts again at 1.
        bool again =
            now - state.lastTapEnd <= state.multiTapTime &&
            Vector2::Distance(event.position, state.lastTapPosition) <= state.multiTapDistance;
        touch.tapCount = again ? state.lastTapCount + 1 : 1;
        state.touches.push_back(added);
        state.fingersChanged.push_back(finger);
        break;
    }
    case InputEventType::TouchMove: {
        if (!record) {
            return;
        }
        Touch& touch = record->touch;
        // A report without movement leaves the touch Stationary.
        if (touch.position.Equals(event.position)) {
            return;
        }
        // Added up, because several moves may arrive in one frame; Update sets it back to zero.
        touch.deltaPosition += event.position - touch.position;
        touch.position = event.position;
        touch.pressure = event.pressure;
        if (touch.phase != TouchPhase::Began) {
            touch.phase = TouchPhase::Moved;
            touch.deltaTime = static_cast<float>(now - record->changedAt);
            record->changedAt = now;
        }
        break;
    }
    case InputEventType::TouchUp:
    case InputEventType::TouchCancel: {
        if (!record) {
            std::erase(state.fingersIgnored, finger);
            return;
        }
        Touch& touch = record->touch;
        if (event.type == InputEventType::TouchUp) {
            // The lift may come with a new position, so the last bit of travel is counted before
            // the touch ends.
            if (!touch.position.Equals(event.position)) {
                touch.deltaPosition += event.position - touch.position;
                touch.position = event.position;
            }
            touch.phase = TouchPhase::Ended;
            // Only a touch that ended normally is remembered for multi-taps; a cancelled one
            // leaves the earlier tap in place.
            state.lastTapPosition = touch.position;
            state.lastTapEnd = now;
            state.lastTapCount = touch.tapCount;
        } else {
            touch.phase = TouchPhase::Canceled;
        }
        touch.deltaTime = static_cast<float>(now - record->changedAt);
        record->changedAt = now;
        // Holds back a new touch of this finger until the next frame, so that the end is seen
        // first.
        state.fingersChanged.push_back(finger);
        break;
    }
    default:
        break;
    }
}

/// On a device without a mouse, the first finger down stands for mouse button 0.
void SimulateMouse(const InputEvent& event) {
    auto& state = State();
    // With no source installed the simulation runs too.
    if (!state.simulateMouse || (state.source && state.source->HasMouse())) {
        return;
    }
    // Further fingers are ignored while one stands for the mouse, so the pointer does not jump
    // between them.
    if (event.type == InputEventType::TouchDown && state.simulatedFinger < 0) {
        state.simulatedFinger = event.id;
        state.mousePosition = event.position;
        // Sets the key directly, without going through a mouse event, so no second touch is made
        // from the simulated button.
        SetKey(KeyCode::Mouse0, true);
    } else if (event.id == state.simulatedFinger) {
        state.mousePosition = event.position;
        if (event.type == InputEventType::TouchUp || event.type == InputEventType::TouchCancel) {
            SetKey(KeyCode::Mouse0, false);
            // Kept until the next update, so mouseFinger can still name the finger in the frame
            // where the button goes up.
            state.simulatedFingerLetGo = state.simulatedFinger;
            state.simulatedFinger = -1;
        }
    }
}

void MouseAsTouch(InputEventType type, Vector2 position) {
    auto& state = State();
    if (!state.mouseActsAsTouch) {
        return;
    }
    // Goes straight to ApplyTouch and so bypasses SimulateMouse; a touch made from the mouse
    // cannot drive the mouse in turn.
    ApplyTouch(InputEvent::Touch(type, state.mouseTouchId, position), true);
}

// Runs when focus is lost, since releases that happen elsewhere may not be reported and keys would
// stay held.
void LetGoOfEverything() {
    auto& state = State();
    for (size_t key = 1; key < kKeyCodeLimit; ++key) {
        if (state.held[key]) {
            // Going through SetKey makes the release visible to GetKeyUp and lifts any
            // suppression.
            SetKey(static_cast<KeyCode>(key), false);
        }
    }
    for (TouchRecord& record : state.touches) {
        // A touch that already ended keeps that phase; the others are cancelled and leave the list
        // at the next update.
        if (record.touch.phase != TouchPhase::Ended) {
            record.touch.phase = TouchPhase::Canceled;
        }
    }
    if (state.simulatedFinger >= 0) {
        state.simulatedFingerLetGo = state.simulatedFinger;
    }
    state.simulatedFinger = -1;
    state.composition.clear();
    state.compositionCaret = 0;
}

// Routes one polled event into the shared state. Replayed touch events skip this function and go
// to ApplyTouch directly.
void Apply(const InputEvent& event) {
    auto& state = State();
    switch (event.type) {
    case InputEventType::MouseMove:
        state.mousePosition = event.position;
        // Plain pointer movement is no touch; only a drag with button 0 held moves one.
        if (state.held[KeyIndex(KeyCode::Mouse0)]) {
            MouseAsTouch(InputEventType::TouchMove, event.position);
        }
        break;
    case InputEventType::MouseDown:
    case InputEventType::MouseUp: {
        if (event.id < 0 || event.id >= kMouseButtons) {
            break;
        }
        bool pressed = event.type == InputEventType::MouseDown;
        state.mousePosition = event.position;
        // Read before SetKey changes it. Only a real change of button 0 starts or ends a touch, so
        // a repeated down event does nothing more.
        bool wasHeld = state.held[KeyIndex(MouseKey(event.id))];
        SetKey(MouseKey(event.id), pressed);
        if (event.id == 0 && wasHeld != pressed) {
            MouseAsTouch(pressed ? InputEventType::TouchDown : InputEventType::TouchUp,
                         event.position);
        }
        break;
    }
    case InputEventType::MouseWheel:
        state.scroll += event.delta;
        break;
    case InputEventType::KeyDown:
        SetKey(event.key, true);
        // This sits outside SetKey's change test, so a repeated KeyDown adds another character
        // without counting as a new press.
        if (event.key == KeyCode::Backspace) {
            state.inputString += '\b';
        } else if (event.key == KeyCode::Return || event.key == KeyCode::KeypadEnter) {
            state.inputString += '\n';
        }
        break;
    case InputEventType::KeyUp:
        SetKey(event.key, false);
        break;
    case InputEventType::Text:
        state.inputString += event.text;
        // Committed text replaces the composition that was in progress.
        state.composition.clear();
        state.compositionCaret = 0;
        break;
    case InputEventType::Composition:
        state.composition = event.text;
        state.compositionCaret = event.cursor;
        break;
    case InputEventType::TouchDown:
    case InputEventType::TouchMove:
    case InputEventType::TouchUp:
    case InputEventType::TouchCancel:
        ApplyTouch(event, false);
        // Runs even when ApplyTouch held the event back, so the simulated button can react a frame
        // before the touch does.
        SimulateMouse(event);
        break;
    case InputEventType::Acceleration:
        state.acceleration = event.vector;
        break;
    case InputEventType::Gyroscope:
        Input::gyro()->SetRotation(event.attitude, event.vector);
        break;
    case InputEventType::Gravity:
        Input::gyro()->SetGravity(event.vector);
        break;
    case InputEventType::Orientation:
        // Checked before the cast so that only values 0 to 6 become an orientation; others keep
        // the last one.
        if (event.orientation >= 0 && event.orientation <= 6) {
            state.orientation = static_cast<DeviceOrientation>(event.orientation);
        }
        break;
    case InputEventType::FocusLost:
        LetGoOfEverything();
        break;
    }
}

// A key held when the axes were reset reads as released here, though GetKey still reports it.
bool AxisKeyHeld(KeyCode key) {
    size_t index = KeyIndex(key);
    auto& state = State();
    return index != 0 && state.held[index] && !state.suppressed[index];
}

void UpdateAxes() {
    auto& state = State();
    float dt = Time::unscaledDeltaTime();
    // Update saved the earlier position before it applied any events, so this is the movement of
    // the whole frame.
    Vector2 mouseDelta = state.mousePosition - state.lastMousePosition;
    for (AxisState& entry : state.axes) {
        const InputAxis& axis = entry.axis;
        float sign = axis.invert ? -1.0f : 1.0f;
        if (axis.type == AxisType::MouseMovement) {
            // Axis 0 is horizontal movement, 1 is vertical and 2 is the wheel. None is scaled by
            // time, since each is already an amount per frame.
            float moved = axis.axis == 0   ? mouseDelta.x
                          : axis.axis == 1 ? mouseDelta.y
                                           : state.scroll.y;
            entry.raw = moved * axis.sensitivity * sign;
            entry.value = entry.raw;
        } else {
            // Opposite keys held together cancel out to 0, and the value then falls back by
            // gravity.
            float target = 0.0f;
            if (AxisKeyHeld(entry.positive) || AxisKeyHeld(entry.altPositive)) {
                target += 1.0f;
            }
            if (AxisKeyHeld(entry.negative) || AxisKeyHeld(entry.altNegative)) {
                target -= 1.0f;
            }
            target *= sign;
            entry.raw = target;
            if (target != 0.0f) {
                // A negative product means the direction was reversed. With value 0.8, target -1,
                // sensitivity 3 and a 0.02 s frame, snapping gives 0 and then -0.06, where without
                // it the value would be 0.74.
                if (axis.snap && entry.value * target < 0.0f) {
                    entry.value = 0.0f;
                }
                entry.value = Mathf::MoveTowards(entry.value, target, axis.sensitivity * dt);
            } else {
                entry.value = Mathf::MoveTowards(entry.value, 0.0f, axis.gravity * dt);
            }
        }
        // Only the smoothed value has a dead zone; `raw` stays as it was. With a dead zone of 0
        // nothing is cut off.
        if (Mathf::Abs(entry.value) < axis.dead) {
            entry.value = 0.0f;
        }
    }
}

// Throws for an unknown key name or an axis number outside 0 to 2. The number is checked for key
// axes too.
AxisState MakeAxis(const InputAxis& axis) {
    AxisState entry;
    entry.axis = axis;
    try {
        entry.negative = ResolveKey(axis.negativeButton);
        entry.positive = ResolveKey(axis.positiveButton);
        entry.altNegative = ResolveKey(axis.altNegativeButton);
        entry.altPositive = ResolveKey(axis.altPositiveButton);
    } catch (const ArgumentError& error) {
        // Rethrown with the axis name, since the inner message names only the key.
        throw ArgumentError(Format("axis \"{}\": {}", axis.name, error.Message()));
    }
    if (axis.axis < 0 || axis.axis > 2) {
        throw ArgumentError(Format("axis \"{}\": axis {} is not 0, 1 or 2", axis.name, axis.axis));
    }
    return entry;
}

// Several axes may share a name, for instance one for keys and one for the mouse, so every match
// is visited. A name without a match throws.
template <class Visit>
void ForAxis(std::string_view name, Visit&& visit) {
    bool found = false;
    for (AxisState& entry : State().axes) {
        if (entry.axis.name == name) {
            found = true;
            visit(entry);
        }
    }
    if (!found) {
        throw ArgumentError(Format("Input axis \"{}\" is not set up", name));
    }
}

template <class Test>
bool AnyButton(std::string_view name, Test&& test) {
    bool result = false;
    ForAxis(name, [&](AxisState& entry) {
        // Only the positive keys act as the button; the negative ones serve the axis value alone.
        result = result || test(entry.positive) || test(entry.altPositive);
    });
    return result;
}

// Compares sizes but keeps the sign: 0.3 and -0.8 give -0.8. On a tie the first axis in the list
// wins.
float LargestOf(std::string_view name, bool raw) {
    float best = 0.0f;
    ForAxis(name, [&](AxisState& entry) {
        float value = raw ? entry.raw : entry.value;
        if (Mathf::Abs(value) > Mathf::Abs(best)) {
            best = value;
        }
    });
    return best;
}

void TellSourceAboutText() {
    auto& state = State();
    if (state.source) {
        // Every mode except Off asks for text input, and the cursor position goes along with it.
        state.source->SetTextInput(state.imeMode != IMECompositionMode::Off,
                                   Rect(state.compositionCursor, Vector2(1.0f, 20.0f)));
    }
}

} // namespace

Vector3 Gyroscope::userAcceleration() const noexcept {
    // Takes gravity out of the measured total: (0, 0.5, -1) with gravity (0, 0, -1) leaves (0,
    // 0.5, 0).
    return Input::acceleration() - m_Gravity;
}

void Input::Install() {
    auto& state = State();
    // A handler of 0 means not registered yet, so calling Install again does not make Update run
    // twice a frame.
    if (state.handler == 0) {
        state.handler = Engine::AddStageHandler(FrameStage::Input, [] { Update(); });
    }
    if (state.axes.empty()) {
        SetAxes(DefaultAxes());
    }
}

void Input::SetSource(InputSource* source) {
    // Only the raw pointer is kept, so the source must outlive its use here or be replaced first.
    // With null, Update polls nothing.
    State().source = source;
}

InputSource* Input::Source() noexcept {
    return State().source;
}

void Input::Update() {
    auto& state = State();
    state.down.reset();
    state.up.reset();
    // These touches have had their frame in the list. They go before new events arrive, so a
    // finger can begin again cleanly.
    std::erase_if(state.touches, [](const TouchRecord& record) {
        return record.touch.phase == TouchPhase::Ended ||
               record.touch.phase == TouchPhase::Canceled;
    });
    double now = Time::realtimeSinceStartupAsDouble();
    for (TouchRecord& record : state.touches) {
        // A touch that stays down counts as still until an event of this frame says otherwise.
        record.touch.phase = TouchPhase::Stationary;
        record.touch.deltaPosition = Vector2::zero;
        record.touch.deltaTime = static_cast<float>(now - record.changedAt);
    }
    state.fingersChanged.clear();
    state.simulatedFingerLetGo = -1;
    state.inputString.clear();
    state.scroll = Vector2::zero;
    // Has to come before the events are applied, or the mouse axes would read no movement.
    state.lastMousePosition = state.mousePosition;

    std::vector<PendingEvent> pending;
    pending.swap(state.deferred);
    for (PendingEvent& event : pending) {
        // Held-back events go before newly polled ones, so each finger's events keep their order.
        // An event may be held back again here if its finger changes once more.
        ApplyTouch(event.event, event.fromMouse);
    }
    state.polled.clear();
    if (state.source) {
        state.source->Poll(state.polled);
    }
    for (const InputEvent& event : state.polled) {
        Apply(event);
    }
    // Whatever the replay and the poll held back becomes the next frame's replay.
    state.deferred.swap(state.deferring);
    state.deferring.clear();
    // An empty axis list stands for the defaults, so setting no axes brings them back at the next
    // update.
    if (state.axes.empty()) {
        SetAxes(DefaultAxes());
    }
    // Comes last because it reads the keys, scroll and pointer position this frame's events have
    // just set.
    UpdateAxes();
}

// Puts settings such as multi-touch and tap limits back to their defaults along with the live
// state. The source and the handler survive; without the handler number, Install would register a
// second one.
void Input::Reset() {
    auto& state = State();
    InputSource* source = state.source;
    int handler = state.handler;
    state = InputState();
    state.source = source;
    state.handler = handler;
    SetAxes(DefaultAxes());
}

// Includes touches that ended or were cancelled this frame, so their last phase can be read.
int Input::touchCount() {
    return static_cast<int>(State().touches.size());
}

Touch Input::GetTouch(int index) {
    auto& touches = State().touches;
    if (index < 0 || index >= static_cast<int>(touches.size())) {
        throw IndexError(
            Format("touch index {} is out of range (touch count {})", index, touches.size()));
    }
    return touches[static_cast<size_t>(index)].touch;
}

std::vector<Touch> Input::touches() {
    std::vector<Touch> result;
    for (const TouchRecord& record : State().touches) {
        result.push_back(record.touch);
    }
    return result;
}

bool Input::touchSupported() {
    auto& state = State();
    // Without a source, touch counts as supported.
    return state.mouseActsAsTouch || !state.source || !state.source->HasMouse();
}

bool Input::multiTouchEnabled() {
    return State().multiTouch;
}

void Input::SetMultiTouchEnabled(bool enabled) {
    State().multiTouch = enabled;
}

bool Input::mouseActsAsTouch() {
    return State().mouseActsAsTouch;
}

void Input::SetMouseActsAsTouch(bool enabled) {
    State().mouseActsAsTouch = enabled;
}

int Input::mouseTouchId() {
    return State().mouseTouchId;
}

void Input::SetMouseTouchId(int id) {
    // Best changed while no mouse touch is down, because move and up events look the touch up by
    // the id in force at that moment.
    State().mouseTouchId = id;
}

bool Input::simulateMouseWithTouches() {
    return State().simulateMouse;
}

int Input::mouseFinger() {
    auto& state = State();
    // Names the finger for one more frame after it lifts, then gives -1.
    return state.simulatedFinger >= 0 ? state.simulatedFinger : state.simulatedFingerLetGo;
}

void Input::SetSimulateMouseWithTouches(bool enabled) {
    State().simulateMouse = enabled;
}

float Input::multiTapTime() {
    return State().multiTapTime;
}

void Input::SetMultiTapTime(float seconds) {
    // Written as a negated comparison so that NaN is refused as well; the second test refuses
    // infinity.
    if (!(seconds >= 0.0f) || !Mathf::IsFinite(seconds)) {
        throw ArgumentError("the multi-tap time must be a finite number of seconds, 0 or more");
    }
    State().multiTapTime = seconds;
}

float Input::multiTapDistance() {
    return State().multiTapDistance;
}

void Input::SetMultiTapDistance(float pixels) {
    if (!(pixels >= 0.0f) || !Mathf::IsFinite(pixels)) {
        throw ArgumentError("the multi-tap distance must be a finite number of pixels, 0 or more");
    }
    State().multiTapDistance = pixels;
}

bool Input::GetKey(KeyCode key) {
    size_t index = KeyIndex(key);
    return index != 0 && State().held[index];
}

bool Input::GetKeyDown(KeyCode key) {
    size_t index = KeyIndex(key);
    return index != 0 && State().down[index];
}

bool Input::GetKeyUp(KeyCode key) {
    size_t index = KeyIndex(key);
    return index != 0 && State().up[index];
}

bool Input::GetKey(std::string_view name) {
    return GetKey(KeyOrThrow(name));
}

bool Input::GetKeyDown(std::string_view name) {
    return GetKeyDown(KeyOrThrow(name));
}

bool Input::GetKeyUp(std::string_view name) {
    return GetKeyUp(KeyOrThrow(name));
}

bool Input::anyKey() {
    // Mouse buttons count too, as they share the bitset with the keys.
    return State().held.any();
}

bool Input::anyKeyDown() {
    return State().down.any();
}

bool Input::GetMouseButton(int button) {
    // Without the range test, a button number of -1 would read whatever key comes just before
    // Mouse0.
    return button >= 0 && button < kMouseButtons && GetKey(MouseKey(button));
}

bool Input::GetMouseButtonDown(int button) {
    return button >= 0 && button < kMouseButtons && GetKeyDown(MouseKey(button));
}

bool Input::GetMouseButtonUp(int button) {
    return button >= 0 && button < kMouseButtons && GetKeyUp(MouseKey(button));
}

Vector3 Input::mousePosition() {
    return Vector3(State().mousePosition, 0.0f);
}

Vector2 Input::mouseScrollDelta() {
    return State().scroll;
}

bool Input::mousePresent() {
    auto& state = State();
    return state.source && state.source->HasMouse();
}

float Input::GetAxis(std::string_view name) {
    return LargestOf(name, false);
}

float Input::GetAxisRaw(std::string_view name) {
    return LargestOf(name, true);
}

bool Input::GetButton(std::string_view name) {
    // Respects suppression after ResetInputAxes, while the down and up variants below read the key
    // changes directly.
    return AnyButton(name, [](KeyCode key) { return AxisKeyHeld(key); });
}

bool Input::GetButtonDown(std::string_view name) {
    return AnyButton(name, [](KeyCode key) { return Input::GetKeyDown(key); });
}

bool Input::GetButtonUp(std::string_view name) {
    return AnyButton(name, [](KeyCode key) { return Input::GetKeyUp(key); });
}

void Input::ResetInputAxes() {
    auto& state = State();
    // Keys now held stay out of axes and GetButton until they are released; GetKey is not
    // affected.
    state.suppressed = state.held;
    for (AxisState& entry : state.axes) {
        entry.value = 0.0f;
        entry.raw = 0.0f;
    }
}

std::vector<InputAxis> Input::axes() {
    std::vector<InputAxis> result;
    for (const AxisState& entry : State().axes) {
        result.push_back(entry.axis);
    }
    return result;
}

void Input::SetAxes(const std::vector<InputAxis>& axes) {
    // Built in full before it replaces the old list, so a bad axis throws and leaves the current
    // set working. The new axes start at 0.
    std::vector<AxisState> made;
    made.reserve(axes.size());
    for (const InputAxis& axis : axes) {
        made.push_back(MakeAxis(axis));
    }
    State().axes = std::move(made);
}

std::vector<InputAxis> Input::DefaultAxes() {
    auto button = [](std::string name, std::string positive, std::string altPositive) {
        InputAxis axis;
        axis.name = std::move(name);
        axis.positiveButton = std::move(positive);
        axis.altPositiveButton = std::move(altPositive);
        // At 1000 per second a 0.016 s frame allows a step of 16, so the value reaches 0 or 1 in
        // one frame and acts like a switch.
        axis.gravity = 1000.0f;
        axis.sensitivity = 1000.0f;
        return axis;
    };
    auto pair = [](std::string name, std::string negative, std::string positive,
                   std::string altNegative, std::string altPositive) {
        InputAxis axis;
        axis.name = std::move(name);
        axis.negativeButton = std::move(negative);
        axis.positiveButton = std::move(positive);
        axis.altNegativeButton = std::move(altNegative);
        axis.altPositiveButton = std::move(altPositive);
        // Reversing from left to right starts at 0 without first running down the old direction.
        axis.snap = true;
        return axis;
    };
    auto mouse = [](std::string name, int which) {
        InputAxis axis;
        axis.name = std::move(name);
        axis.type = AxisType::MouseMovement;
        axis.axis = which;
        // A movement of 10 pixels in a frame gives an axis value of 1.
        axis.sensitivity = 0.1f;
        axis.gravity = 0.0f;
        axis.dead = 0.0f;
        return axis;
    };
    // The key names must be ones KeyFromName knows, or SetAxes throws from Install, Update and
    // Reset.
    return {
        pair("Horizontal", "left", "right", "a", "d"),
        pair("Vertical", "down", "up", "s", "w"),
        button("Fire1", "left ctrl", "mouse 0"),
        button("Fire2", "left alt", "mouse 1"),
        button("Fire3", "left shift", "mouse 2"),
        button("Jump", "space", ""),
        mouse("Mouse X", 0),
        mouse("Mouse Y", 1),
        mouse("Mouse ScrollWheel", 2),
        button("Submit", "return", "enter"),
        button("Cancel", "escape", ""),
    };
}

std::string Input::inputString() {
    return State().inputString;
}

std::string Input::compositionString() {
    return State().composition;
}

int Input::compositionCaret() {
    return State().compositionCaret;
}

Vector2 Input::compositionCursorPos() {
    return State().compositionCursor;
}

void Input::SetCompositionCursorPos(Vector2 position) {
    State().compositionCursor = position;
    TellSourceAboutText();
}

IMECompositionMode Input::imeCompositionMode() {
    return State().imeMode;
}

void Input::SetImeCompositionMode(IMECompositionMode mode) {
    State().imeMode = mode;
    TellSourceAboutText();
}

bool Input::imeIsSelected() {
    // True only while composition text is pending, not whenever an input method is switched on.
    return !State().composition.empty();
}

Vector3 Input::acceleration() {
    return State().acceleration;
}

// Made at the first request or the first sensor event, so the result is not null. The shared state
// holds the reference; after Reset the next call makes a new object, so callers should not keep
// the pointer.
Gyroscope* Input::gyro() {
    auto& state = State();
    if (!state.gyro) {
        state.gyro = MakeRef<Gyroscope>();
        state.gyro->name = "Gyroscope";
    }
    return state.gyro.Get();
}

bool Input::gyroSupported() {
    auto& state = State();
    return state.source && state.source->HasGyroscope();
}

DeviceOrientation Input::deviceOrientation() {
    return State().orientation;
}

} // namespace Vantor
