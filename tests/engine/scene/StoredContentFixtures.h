/*
 * Provides described sample classes and a base fixture for tests of stored content. Between them
 * the classes store plain values, sub-assets, handles, lists, a map, an optional and a stored
 * event. The recording classes append to the shared g_Calls list, so a test can compare the order
 * of hooks and calls. StoredContentTest registers the classes and empties that list before the
 * test body runs, and clears the global hooks afterwards.
 */
#pragma once

// Small described classes for the tests of stored content and instantiation.

#include <gtest/gtest.h>

#include "engine/core/Color.h"
#include "engine/core/Log.h"
#include "engine/scene/DataAsset.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/ObjectJson.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneTypes.h"
#include "engine/scene/StoredEvent.h"
#include "engine/scene/Transform.h"

namespace Vantor::StoredContent {

// Inline, so that all source files which include this header share one list and do not get a copy
// each.
inline std::vector<std::string> g_Calls;

/// Switches a target off when told to, and tells a stored event.
class HideAfterDelay : public Behaviour {
public:
    static void Describe(TypeBuilder<HideAfterDelay>& type) {
        type.Base<Behaviour>()
            .Field("delay", &HideAfterDelay::delay, Stored | Script)
            .Field("target", &HideAfterDelay::target, Stored | Script)
            .Field("onHidden", &HideAfterDelay::onHidden, Stored | Script)
            .Method("Hide", &HideAfterDelay::Hide, Script);
    }
    float delay = 1.0f;
    Handle<GameObject> target;
    StoredEvent onHidden;

    void Hide() {
        // The check guards only SetActive: the event is told even when there is no target. With a
        // target, the listeners run after it has been switched off.
        if (target) {
            target->SetActive(false);
        }
        onHidden.Invoke();
    }
};

/// Notes its hooks as "<tag>.<hook>".
class HookRecorder : public Behaviour {
public:
    static void Describe(TypeBuilder<HookRecorder>& type) {
        type.Base<Behaviour>()
            .Field("tag", &HookRecorder::tag, Stored | Script)
            .Field("total", &HookRecorder::total, Stored | Script)
            .Method("Add", &HookRecorder::Add, Script)
            .Method("Say", &HookRecorder::Say, Script)
            .Method("Hit", &HookRecorder::Hit, Script);
    }
    std::string tag = "r";
    float total = 0;
    void Add(float amount) { total += amount; }
    void Say(const std::string& text) { g_Calls.push_back(tag + ".Say " + text); }
    // Takes three arguments of different types in one call: with tag "r", the values "k", 3 and
    // 0.5 are noted as "r.Hit k 3 0.5".
    void Hit(const std::string& key, int32_t count, double weight) {
        g_Calls.push_back(Format("{}.Hit {} {} {}", tag, key, count, weight));
    }

protected:
    // The entry uses the tag as it is at this moment, so it also shows whether a stored tag was in
    // place when the hook ran; before that it reads "r.Awake".
    void Awake() override { g_Calls.push_back(tag + ".Awake"); }
    void OnEnable() override { g_Calls.push_back(tag + ".OnEnable"); }
};

/// Polymorphic sub-assets: a base and two kinds.
class Shape : public DataAsset {
public:
    static void Describe(TypeBuilder<Shape>& type) {
        type.Base<DataAsset>().Field("size", &Shape::size, Stored);
    }
    float size = 1;

protected:
    // These entries begin with the asset's name, where HookRecorder uses its tag: an asset named
    // "red" notes "red.OnEnable".
    void OnAfterDeserialize() override { g_Calls.push_back(name + ".OnAfterDeserialize"); }
    void OnEnable() override { g_Calls.push_back(name + ".OnEnable"); }
    void OnBeforeSerialize() override { g_Calls.push_back(name + ".OnBeforeSerialize"); }
};

class Circle final : public Shape {
public:
    static void Describe(TypeBuilder<Circle>& type) {
        type.Base<Shape>().Field("radius", &Circle::radius, Stored);
    }
    float radius = 0.5f;
};

class Square final : public Shape {
public:
    static void Describe(TypeBuilder<Square>& type) {
        type.Base<Shape>().Field("corners", &Square::corners, Stored);
    }
    int corners = 4;
};

/// A data asset that owns sub-assets and refers among them.
class Palette final : public Shape {
public:
    static void Describe(TypeBuilder<Palette>& type) {
        type.Base<Shape>()
            .Field("shapes", &Palette::shapes, Stored)
            .Field("favourite", &Palette::favourite, Stored)
            .Field("last", &Palette::last, Stored)
            .Field("tint", &Palette::tint, Stored);
    }
    // The elements are typed by the base class, so one list can mix circles and squares, and
    // restoring it depends on each element's actual class.
    std::vector<Ref<Shape>> shapes;
    // This is a Ref and the next field a Handle, so both kinds of reference can point at an
    // element of the list.
    Ref<Shape> favourite;
    Handle<Shape> last;
    Color tint = Color::white;
};

/// A record whose own kind is a stored field named "type".
class Stroke final : public Object {
public:
    static void Describe(TypeBuilder<Stroke>& type) {
        type.Base<Object>()
            .Field("type", &Stroke::type, Stored)
            .Field("width", &Stroke::width, Stored);
    }
    int type = 0;
    float width = 1;
};

/// A list of such records.
class Brush final : public DataAsset {
public:
    static void Describe(TypeBuilder<Brush>& type) {
        type.Base<DataAsset>().Field("strokes", &Brush::strokes, Stored);
    }
    std::vector<Ref<Stroke>> strokes;
};

/// References of every shape.
class Holder final : public Component {
public:
    static void Describe(TypeBuilder<Holder>& type) {
        type.Base<Component>()
            .Field("shape", &Holder::shape, Stored)
            .Field("palette", &Holder::palette, Stored)
            .Field("other", &Holder::other, Stored)
            .Field("outside", &Holder::outside, Stored)
            .Field("list", &Holder::list, Stored)
            .Field("byName", &Holder::byName, Stored)
            .Field("maybe", &Holder::maybe, Stored)
            .Field("sameShape", &Holder::sameShape, Stored);
    }
    Ref<Shape> shape;
    Ref<Palette> palette;
    Handle<Component> other;
    Handle<GameObject> outside;
    std::vector<Handle<GameObject>> list;
    OrderedMap<std::string, Handle<Transform>> byName;
    // Has three states to keep apart: no value, a value that is an empty handle, and a handle to
    // an object.
    std::optional<Handle<GameObject>> maybe;
    // Can name the same object as the first field, so that one asset is reached through a Ref and
    // through a Handle.
    Handle<Shape> sameShape;
};

/// Plain fields: some side by side, one stored out of its place in memory, one not stored between
/// them, and one that is not plain.
class Gauge final : public Component {
public:
    static void Describe(TypeBuilder<Gauge>& type) {
        // The order differs from memory: last is listed first but declared at the end. The
        // neighbours low, high and steps form one run, lit and dim another. Between the runs lie
        // scratch and label, so copying the whole span as bytes would overwrite scratch and
        // corrupt the string.
        type.Base<Component>()
            .Field("last", &Gauge::last, Stored)
            .Field("low", &Gauge::low, Stored)
            .Field("high", &Gauge::high, Stored)
            .Field("steps", &Gauge::steps, Stored)
            .Field("label", &Gauge::label, Stored)
            .Field("lit", &Gauge::lit, Stored)
            .Field("dim", &Gauge::dim, Stored);
    }
    float low = 0.0f;
    float high = 1.0f;
    int steps = 4;
    int scratch = 0; ///< Not stored: a copy keeps its own.
    std::string label;
    bool lit = false;
    bool dim = false;
    int last = 0;
};

class StoredContentTest : public testing::Test {
protected:
    void SetUp() override {
        RegisterSceneTypes();
        auto& registry = Registry::Instance();
        // Base classes are registered before the classes derived from them, and Finish() follows
        // the last one.
        registry.Register<HideAfterDelay>();
        registry.Register<HookRecorder>();
        registry.Register<Shape>();
        registry.Register<Circle>();
        registry.Register<Square>();
        registry.Register<Palette>();
        registry.Register<Holder>();
        registry.Register<Stroke>();
        registry.Register<Brush>();
        registry.Register<Gauge>();
        registry.Finish();
        g_Calls.clear();
        // The callback captures this, so it has to be removed before the fixture is gone; the id
        // is kept for that.
        m_Listener =
            Log::AddListener([this](std::string_view message, std::string_view, LogType type) {
                // Plain log lines are dropped, and messages of any other type are kept as errors.
                if (type != LogType::Log) {
                    m_Errors.emplace_back(message);
                }
            });
    }
    void TearDown() override {
        // Removed first, so messages logged by the shutdown below are no longer collected.
        Log::RemoveListener(m_Listener);
        // These three hooks are static and would outlive the test. Clearing them keeps a resolver
        // or loader that captured one test's locals from being called in the next.
        ObjectJson::SetAssetResolver(nullptr);
        ObjectJson::SetAssetPathFinder(nullptr);
        SceneManager::SetSceneLoader(nullptr);
        Engine::Shutdown();
    }

    // Starts empty in each test because the framework makes a new fixture object for it; g_Calls
    // is global and has to be cleared.
    std::vector<std::string> m_Errors;
    int m_Listener = 0;
};

} // namespace Vantor::StoredContent
