/*
 * Checks how object trees, data assets and whole scenes pass between JSON text and live engine
 * objects, in both directions. A text is loaded, the resulting fields and recorded hook calls are
 * compared, and in several tests the objects are written again to see that a second round gives
 * the same text. Tables of faulty documents pin the exact error messages, which carry the file
 * name and the path of the mistake. The last two tests leave JSON aside and invoke stored events
 * built by hand. Hook calls gather in g_Calls and logged errors in m_Errors, so g_Calls is cleared
 * in between where only later calls matter.
 */
#include "engine/scene/ObjectJson.h"

#include <fstream>
#include <gmock/gmock.h>

#include "StoredContentFixtures.h"

namespace Vantor::StoredContent {
namespace {

using testing::ElementsAre;

// Ids 3 and 4 are referred to by the delay component before the child that carries them appears,
// so neither reference can be resolved until that child has been read. Nothing refers to ids 1 and
// 2, so they vanish when the tree is written again.
constexpr std::string_view Door = R"({
    "$type": "GameObject", "$id": 1, "name": "Door", "active": true, "layer": 0, "tag": "Untagged",
    "components": [
        {"$type": "Transform", "localPosition": [0, 1, 0]},
        {"$type": "HideAfterDelay", "$id": 2, "delay": 2.5, "target": {"$ref": 3},
         "onHidden": {"calls": [{"target": {"$ref": 4}, "method": "Say", "mode": "String",
                                 "stringArgument": "bye"}]}}],
    "children": [{"$type": "GameObject", "$id": 3, "name": "Leaf",
                  "components": [{"$type": "HookRecorder", "$id": 4, "tag": "leaf"}]}]})";

// A loaded tree belongs to no scene, so it is inactive in the hierarchy even though its own active
// flag is stored as true, and none of its hooks run.
TEST_F(StoredContentTest, LoadsATemplateThatStaysAsleepAndWritesItBack) {
    Ref<GameObject> door = ObjectJson::Load<GameObject>(Door, "door.json");
    ASSERT_TRUE(door);
    EXPECT_EQ(door->name, "Door");
    EXPECT_EQ(door->scene(), nullptr);
    EXPECT_FALSE(door->activeInHierarchy());
    EXPECT_EQ(door->transform()->localPosition(), Vector3(0, 1, 0));
    auto* hider = door->GetComponent<HideAfterDelay>();
    ASSERT_NE(hider, nullptr);
    EXPECT_EQ(hider->delay, 2.5f);
    ASSERT_EQ(door->transform()->childCount(), 1);
    GameObject* leaf = door->transform()->GetChild(0)->gameObject();
    EXPECT_EQ(hider->target.TryGet(), leaf); // A reference to an object further on.
    ASSERT_EQ(hider->onHidden.calls.size(), 1u);
    EXPECT_EQ(hider->onHidden.calls[0].target.TryGet(), leaf->GetComponent<HookRecorder>());
    // The root and its component both get positive instance ids, whereas the sub-assets inside a
    // data asset get negative ones, as the palette test below shows.
    EXPECT_GT(door->GetInstanceID(), 0);
    EXPECT_GT(hider->GetInstanceID(), 0);
    EXPECT_TRUE(g_Calls.empty()); // Nothing wakes until it is placed.

    // Written back: stored fields in declaration order, ids only where something refers.
    JsonValue tree = ObjectJson::ToTree(*door);
    // The door's "$id" is missing from the expected keys because nothing refers to the door. The
    // order is the class's own, not that of the input, where "active" came before "layer".
    std::vector<std::string> keys;
    for (const JsonMember& member : tree.Members()) {
        keys.push_back(member.key);
    }
    EXPECT_THAT(keys,
                ElementsAre("$type", "name", "layer", "tag", "active", "components", "children"));
    // Index 1 is the delay component, since the Transform is stored first. Fields that the input
    // left out, such as "enabled", are written with their default values. References are
    // renumbered in the order in which they are met: the leaf's id 3 becomes 1 and the recorder's
    // id 4 becomes 2.
    EXPECT_EQ(
        tree["components"][1].Write(),
        R"({"$type":"HideAfterDelay","name":"","enabled":true,"delay":2.5,"target":{"$ref":1},)"
        R"("onHidden":{"calls":[{"target":{"$ref":2},"method":"Say","mode":"String",)"
        R"("boolArgument":false,"intArgument":0,"floatArgument":0.0,)"
        R"("stringArgument":"bye","objectArgument":null}]}})");
    // The first write has already renumbered the ids, so loading its text and writing once more
    // has to reproduce it character for character. A field that was written but not read back, or
    // the reverse, would show up here.
    std::string text = ObjectJson::Write(*door);
    Ref<GameObject> again = ObjectJson::Load<GameObject>(text, "again.json");
    EXPECT_EQ(ObjectJson::Write(*again), text);
}

// Each faulty text must fail with a ParseError whose whole message matches, so rewording an error
// in the loader means changing its row here.
TEST_F(StoredContentTest, BadDocumentsNameTheFileAndThePathAndLeaveNothingBehind) {
    struct Case {
        std::string text;
        std::string message;
    };
    // Paths start at "$", use dots for plain keys and brackets for list indexes and for keys that
    // begin with a dollar sign, as in $.children[0]["$id"]. An error about a key's value ends in
    // that key, while a missing "$type" is reported at the object itself. Broken syntax gives a
    // line and column in place of a path: the text in the last row has 23 characters, so column 24
    // is the place just after its end.
    const Case cases[] = {
        {R"({"$type": "Nope"})", "t.json: $[\"$type\"]: unknown type \"Nope\""},
        {R"({"$type": "GameObject", "nmae": "x"})",
         "t.json: $.nmae: GameObject has no stored field \"nmae\""},
        {R"({"$type": "GameObject", "components": [{"$type": "Transform"},
            {"$type": "HideAfterDelay", "delay": "soon"}]})",
         "t.json: $.components[1].delay: expected a number, got a string"},
        {R"({"$type": "GameObject", "components": [{"$type": "HideAfterDelay", "target": {"$ref": 9}}]})",
         "t.json: $.components[0].target: no object in this document has id 9"},
        {R"({"$type": "GameObject", "components": [{"$type": "Transform", "$id": 5},
            {"$type": "HideAfterDelay", "target": {"$ref": 5}}]})",
         "t.json: $.components[1].target: expected GameObject, got Transform"},
        {R"({"$type": "GameObject", "components": [{"$type": "HideAfterDelay",
            "target": {"$ref": 1, "name": "x"}}]})",
         "t.json: $.components[0].target.name: unexpected key \"name\" beside \"$ref\""},
        {R"({"$type": "GameObject", "$id": 1, "children": [{"$type": "GameObject", "$id": 1}]})",
         "t.json: $.children[0][\"$id\"]: the id 1 is used twice"},
        {R"({"$type": "GameObject", "children": [{"name": "x"}]})",
         "t.json: $.children[0]: an object needs a \"$type\""},
        {R"({"$type": "GameObject", "children": [{"$type": "Palette"}]})",
         "t.json: $.children[0][\"$type\"]: Palette is not a GameObject"},
        {R"({"$type": "GameObject", "components": [{"$type": "Transform"}, {"$type": "Transform"}]})",
         "t.json: $.components[1][\"$type\"]: an object has exactly one Transform"},
        {R"({"$type": "HideAfterDelay"})",
         "t.json: $[\"$type\"]: a component is stored in the \"components\" of its scene object"},
        {R"({"$type": "GameObject", "layer": 40})", "t.json: $.layer: a layer is 0 to 31, not 40"},
        {R"({"$type": "GameObject", "active": 1})",
         "t.json: $.active: expected a boolean, got an integer"},
        {R"({"$type": "Palette", "last": {"$type": "Circle"}})",
         "t.json: $.last: an embedded object needs an owning reference (a Ref); this one only "
         "refers to objects"},
        {R"({"$type": "Palette", "favourite": {"$type": "Holder"}})",
         "t.json: $.favourite[\"$type\"]: Holder is not a Shape"},
        {R"({"$type": "Palette", "favourite": {"$asset": "x.json"}})",
         "t.json: $.favourite[\"$asset\"]: no asset resolver is installed to find \"x.json\""},
        {R"({"$type": "Palette", "shapes": [{"$type": "Circle", "radius": "big"}]})",
         "t.json: $.shapes[0].radius: expected a number, got a string"},
        {R"({"$type": "GameObject", "components": [{"$type": "Holder",
            "byName": {"a": {"$ref": 1}}}], "children": [{"$type": "GameObject", "$id": 1}]})",
         "t.json: $.components[0].byName.a: expected Transform, got GameObject"},
        {R"({"objects": []})", "t.json: $: an object needs a \"$type\""},
        {R"({"$type": "GameObject",)",
         "t.json: line 1, column 24: expected a key in double quotes"},
    };
    // Counted before the first load. A document may fail deep inside its tree, when some scene
    // objects have already been made, and the failed load has to remove those itself. Comparing
    // after each row ties a leftover object to the text that caused it.
    size_t alive = GameObject::All().size();
    for (const Case& row : cases) {
        try {
            ObjectJson::Load(row.text, "t.json");
            // ADD_FAILURE records the failure without leaving the loop, so the remaining rows
            // still run. An exception of another type is not caught here and ends the test as
            // failed.
            ADD_FAILURE() << "loaded: " << row.text;
        } catch (const ParseError& error) {
            EXPECT_EQ(error.Message(), row.message);
        }
        EXPECT_EQ(GameObject::All().size(), alive) << row.text;
    }
    try {
        // A scene file has its own outermost form, an object holding "objects" and no "$type", and
        // it is read by a different function. Passing that form to Load is an error too, as a row
        // in the table above checks.
        ObjectJson::LoadSceneObjects(R"({"objects": [], "extra": 1})", "s.json");
        ADD_FAILURE();
    } catch (const ParseError& error) {
        EXPECT_EQ(error.Message(), "s.json: $.extra: a scene file has no \"extra\"");
    }
}

// Three thousand damaged copies of the door document are loaded. Either outcome is accepted, a
// loaded object or a ParseError, but any other exception or a scene object left alive fails the
// test.
TEST_F(StoredContentTest, MangledDocumentsFailCleanly) {
    std::string text(Door);
    size_t alive = GameObject::All().size();
    uint32_t seed = 99;
    // Unsigned 32-bit arithmetic wraps, so the fixed seed gives the same sequence of edits on each
    // run. From 99 the first value is 1873839200, whose remainder by 3 is 2, so the first round
    // makes 3 edits.
    auto next = [&] { return seed = seed * 1103515245u + 12345u; };
    for (int round = 0; round < 3000; ++round) {
        // Damage does not build up from round to round, because each one starts from a fresh copy.
        // At most 3 edits of up to 4 erased characters remove 12, so the text never becomes empty
        // and the modulus below is never zero.
        std::string mangled = text;
        for (int edits = 1 + next() % 3; edits > 0; --edits) {
            size_t at = next() % mangled.size();
            // Single marks can break the syntax, while the numbers, null and the two small objects
            // can leave valid JSON that holds a wrong id, value or type. The second kind gets past
            // the parser and reaches the code that builds objects.
            const char* pieces[] = {"{",
                                    "}",
                                    "[",
                                    "]",
                                    "\"",
                                    ",",
                                    ":",
                                    "1",
                                    "-",
                                    "null",
                                    "{\"$ref\": 1}",
                                    "{\"$type\": \"Circle\"}",
                                    "3"};
            if (next() % 2) {
                // Erases 1 to 4 characters. Near the end of the text erase simply stops at the
                // last one, so no range check is needed.
                mangled.erase(at, 1 + next() % 4);
            } else {
                mangled.insert(at, pieces[next() % std::size(pieces)]);
            }
        }
        try {
            Ref<Object> loaded = ObjectJson::Load(mangled, "m.json");
            // Some edits leave a document that still loads. Its object has to go before the count
            // below is taken, or a successful load would look like a leak.
            Object::DestroyImmediate(loaded.Get());
        } catch (const ParseError&) {
        }
        // Stops at the first bad round and prints the damaged text, which can then be loaded on
        // its own to repeat the failure.
        ASSERT_EQ(GameObject::All().size(), alive) << mangled;
    }
}

TEST_F(StoredContentTest, DataAssetsHoldPolymorphicSubAssetsAndAssetReferences) {
    Ref<Palette> palette = ObjectJson::Load<Palette>(R"({
        "$type": "Palette", "name": "pal", "tint": [1, 0, 0],
        "shapes": [{"$type": "Circle", "name": "c", "radius": 2},
                   {"$type": "Square", "$id": 5, "name": "s", "corners": 3}],
        "favourite": {"$ref": 5}, "last": {"$ref": 5}})",
                                                     "pal.json");
    // The square is defined once, inside "shapes", and the other two fields refer back to its id
    // 5. All three must therefore lead to one and the same object, which the pointer comparisons
    // below check.
    ASSERT_EQ(palette->shapes.size(), 2u);
    auto* circle = dynamic_cast<Circle*>(palette->shapes[0].Get());
    auto* square = dynamic_cast<Square*>(palette->shapes[1].Get());
    ASSERT_TRUE(circle && square);
    EXPECT_EQ(circle->radius, 2.0f);
    EXPECT_EQ(square->corners, 3);
    EXPECT_EQ(palette->favourite.Get(), square);
    EXPECT_EQ(palette->last.TryGet(), square);
    // The document gives three numbers for the colour, and the fourth component, alpha, becomes 1.
    EXPECT_EQ(palette->tint, Color(1, 0, 0, 1));
    EXPECT_GT(palette->GetInstanceID(), 0);
    EXPECT_LT(circle->GetInstanceID(), 0); // Part of the palette, not an asset of its own.
    // Every OnAfterDeserialize runs before the first OnEnable, so an OnEnable hook finds the whole
    // asset already filled in. Within each phase the palette comes first and its shapes follow in
    // stored order.
    EXPECT_THAT(g_Calls,
                ElementsAre("pal.OnAfterDeserialize", "c.OnAfterDeserialize",
                            "s.OnAfterDeserialize", "pal.OnEnable", "c.OnEnable", "s.OnEnable"));

    g_Calls.clear();
    std::string text = ObjectJson::Write(*palette, false);
    EXPECT_THAT(g_Calls,
                ElementsAre("pal.OnBeforeSerialize", "c.OnBeforeSerialize", "s.OnBeforeSerialize"));
    // The square was id 5 in the input and is 1 here, since it is the only object that something
    // refers to. The circle gets no id. The expected piece of text has no spaces, so it depends on
    // the false passed to Write.
    EXPECT_NE(text.find(R"("favourite":{"$ref":1},"last":{"$ref":1})"), std::string::npos) << text;
    EXPECT_EQ(ObjectJson::Write(*ObjectJson::Load(text, "again.json"), false), text);

    // Another document refers to the palette by its asset path.
    ObjectJson::SetAssetResolver([&](std::string_view path, const TypeInfo& type) -> Ref<Object> {
        EXPECT_EQ(&type, &TypeOf<Palette>());
        return path == "assets/game/pal.json" ? palette : nullptr;
    });
    // The reverse of the resolver, from an object to its path. It lets Write store the holder's
    // palette as a path instead of refusing a reference to something outside the document.
    ObjectJson::SetAssetPathFinder([&](const Object& object) {
        return &object == palette.Get() ? std::string("assets/game/pal.json") : std::string();
    });
    Ref<GameObject> holder = ObjectJson::Load<GameObject>(R"({"$type": "GameObject",
        "components": [{"$type": "Holder", "palette": {"$asset": "assets/game/pal.json"}}]})",
                                                          "h.json");
    EXPECT_EQ(holder->GetComponent<Holder>()->palette, palette);
    EXPECT_NE(
        ObjectJson::Write(*holder, false).find(R"("palette":{"$asset":"assets/game/pal.json"})"),
        std::string::npos);
    try {
        ObjectJson::Load(R"({"$type": "GameObject", "components": [{"$type": "Holder",
            "palette": {"$asset": "assets/game/gone.json"}}]})",
                         "h.json");
        ADD_FAILURE();
    } catch (const ParseError& error) {
        EXPECT_EQ(
            error.Message(),
            "h.json: $.components[0].palette[\"$asset\"]: no Palette at \"assets/game/gone.json\"");
    }
}

// In a class that has a field called "type", that key means the field. The complaint about old
// spellings in the next test must not be raised for it, even in an object that leaves out "$type".
TEST_F(StoredContentTest, FieldsNamedLikeTheOldKeysLoadUnderTheirOwnNames) {
    Ref<Brush> brush = ObjectJson::Load<Brush>(R"({"$type": "Brush", "strokes": [
        {"type": 3, "width": 2}, {"$type": "Stroke", "$id": 7, "type": 4}]})",
                                               "brush.json");
    ASSERT_EQ(brush->strokes.size(), 2u);
    EXPECT_EQ(brush->strokes[0]->type, 3); // Without "$type", the field's own class.
    EXPECT_EQ(brush->strokes[0]->width, 2.0f);
    EXPECT_EQ(brush->strokes[1]->type, 4);
    JsonValue tree = ObjectJson::ToTree(*brush);
    // Writing adds the "$type" that this stroke's input left out, and keeps it apart from the
    // stored field "type".
    EXPECT_EQ(tree["strokes"][0].Write(), R"({"$type":"Stroke","name":"","type":3,"width":2.0})");
    EXPECT_EQ(ObjectJson::Write(*ObjectJson::Load<Brush>(ObjectJson::Write(*brush), "again.json")),
              ObjectJson::Write(*brush));
}

// Keys without their dollar sign get an error that names the new spelling, and its path ends in
// the faulty key. This error takes precedence: the first row also lacks "$type", yet it is not
// told that an object needs one. An unknown key that begins with a dollar sign is answered with
// the four valid ones.
TEST_F(StoredContentTest, AKeyInItsOldSpellingNamesTheNewOne) {
    struct Case {
        std::string text;
        std::string message;
    };
    const Case cases[] = {
        {R"({"type": "GameObject"})",
         "t.json: $.type: the format's key \"type\" is now spelt \"$type\""},
        {R"({"$type": "GameObject", "components": [{"type": "Transform"}]})",
         "t.json: $.components[0].type: the format's key \"type\" is now spelt \"$type\""},
        {R"({"$type": "Palette", "shapes": [{"type": "Circle"}]})",
         "t.json: $.shapes[0].type: the format's key \"type\" is now spelt \"$type\""},
        {R"({"$type": "GameObject", "children": [{"$type": "GameObject", "id": 3}]})",
         "t.json: $.children[0].id: the format's key \"id\" is now spelt \"$id\""},
        {R"({"$type": "GameObject", "components": [{"$type": "HideAfterDelay",
            "target": {"ref": 3}}]})",
         "t.json: $.components[0].target.ref: the format's key \"ref\" is now spelt \"$ref\""},
        {R"({"$type": "Palette", "favourite": {"asset": "x.json"}})",
         "t.json: $.favourite.asset: the format's key \"asset\" is now spelt \"$asset\""},
        {R"({"$type": "Palette", "last": {"asset": "x.json"}})",
         "t.json: $.last.asset: the format's key \"asset\" is now spelt \"$asset\""},
        {R"({"$type": "GameObject", "$name": "x"})",
         "t.json: $[\"$name\"]: \"$name\" is not a key of the format, whose keys are "
         "\"$type\", \"$id\", \"$ref\" and \"$asset\""},
    };
    for (const Case& row : cases) {
        try {
            ObjectJson::Load(row.text, "t.json");
            ADD_FAILURE() << "loaded: " << row.text;
        } catch (const ParseError& error) {
            EXPECT_EQ(error.Message(), row.message);
        }
    }
    try {
        // Objects in a scene file go through the same key check, with "objects" and the index at
        // the front of the path.
        ObjectJson::LoadSceneObjects(R"({"objects": [{"type": "GameObject"}]})", "s.json");
        ADD_FAILURE();
    } catch (const ParseError& error) {
        EXPECT_EQ(error.Message(),
                  "s.json: $.objects[0].type: the format's key \"type\" is now spelt \"$type\"");
    }
}

TEST_F(StoredContentTest, WritingRefusesAReferenceOutOfTheDocument) {
    Ref<GameObject> stranger = GameObject::Create("stranger");
    auto object = MakeRef<GameObject>();
    // The error below speaks of components[1] although only one component is added here, because
    // the object's Transform takes index 0. Loading errors are ParseErrors that begin with a file
    // name; this one is an InvalidOperationError and begins with the path.
    object->AddComponent<HideAfterDelay>()->target = stranger;
    try {
        ObjectJson::Write(*object);
        ADD_FAILURE();
    } catch (const InvalidOperationError& error) {
        EXPECT_EQ(error.Message(), "$.components[1].target: stranger (GameObject) is outside the "
                                   "document and is not an asset");
    }
}

TEST_F(StoredContentTest, ScenesLoadFromAFolderAndWakeOnceAllRootsAreIn) {
    auto folder = std::filesystem::path(getenv("VANTOR_TEST_DIR")) / "scenes";
    std::filesystem::create_directories(folder);
    // The stream is a temporary and closes at the end of this statement, so the file is complete
    // before the scene is loaded.
    std::ofstream(folder / "Main.json") << R"({"objects": [
        {"$type": "GameObject", "name": "First", "components": [{"$type": "HookRecorder", "tag": "a"},
            {"$type": "HideAfterDelay", "target": {"$ref": 2}}]},
        {"$type": "GameObject", "$id": 2, "name": "Second",
         "components": [{"$type": "HookRecorder", "tag": "b"}]},
        {"$type": "GameObject", "name": "Sleeper", "active": false,
         "components": [{"$type": "HookRecorder", "tag": "z"}]}]})";
    ObjectJson::UseSceneFolder(folder);

    SceneManager::LoadScene("Main");
    // This path leads out of the folder and back to the very same file, and is still refused. The
    // refusal is logged rather than thrown, so it appears in m_Errors and the first load goes on
    // undisturbed.
    SceneManager::LoadScene("../scenes/Main", LoadSceneMode::Additive);
    Engine::Step();
    Scene* scene = SceneManager::GetSceneByName("Main");
    ASSERT_NE(scene, nullptr);
    ASSERT_EQ(scene->rootCount(), 3);
    // Ids are shared by all roots of a scene file, so the first root can refer to the second one,
    // which comes later in the text.
    EXPECT_EQ(scene->Roots()[0]->GetComponent<HideAfterDelay>()->target.TryGet(),
              scene->Roots()[1].Get());
    // The first root runs Awake and OnEnable before the second root does. The recorder tagged "z"
    // adds nothing, since its object is stored as inactive.
    EXPECT_THAT(g_Calls, ElementsAre("a.Awake", "a.OnEnable", "b.Awake", "b.OnEnable"));
    EXPECT_FALSE(scene->Roots()[2]->activeSelf());
    ASSERT_EQ(m_Errors.size(), 1u);
    EXPECT_THAT(m_Errors[0], testing::HasSubstr("\"../scenes/Main\" is not a scene path inside "
                                                "the scene folder"));

    // And back to a scene file.
    std::string text = ObjectJson::WriteScene(*scene, false);
    // Searching backwards from position 0 can only match at the very start, so this is a test for
    // a prefix. It also shows that the first root has no id, as nothing refers to it.
    EXPECT_EQ(text.rfind(R"({"objects":[{"$type":"GameObject","name":"First")", 0), 0u) << text;
    EXPECT_NE(text.find(R"("target":{"$ref":1})"), std::string::npos) << text;
    EXPECT_EQ(ObjectJson::LoadSceneObjects(text, "again.json").size(), 3u);
}

TEST_F(StoredContentTest, StoredEventsCallMembersByName) {
    auto object = GameObject::Create("button");
    auto* recorder = object->AddComponent<HookRecorder>();
    auto target = GameObject::Create("target");
    g_Calls.clear();
    StoredEvent event;
    // A null object stands for the recorder component. Both branches are cast to Object pointers
    // because the conditional needs one common type.
    auto call = [&](GameObject* on, std::string method, StoredArgumentMode mode) {
        StoredCall made;
        made.target = on ? static_cast<Object*>(on) : static_cast<Object*>(recorder);
        made.method = std::move(method);
        made.mode = mode;
        return made;
    };
    event.calls.push_back(call(nullptr, "Add", StoredArgumentMode::Passed));
    event.calls.push_back(call(nullptr, "Add", StoredArgumentMode::Int));
    event.calls.back().intArgument = 10;
    event.calls.push_back(call(nullptr, "tag", StoredArgumentMode::String)); // A field.
    event.calls.back().stringArgument = "renamed";
    event.calls.push_back(call(target.Get(), "SetActive", StoredArgumentMode::Bool));
    event.calls.push_back(call(nullptr, "Missing", StoredArgumentMode::None));
    event.calls.push_back(call(nullptr, "Say", StoredArgumentMode::Passed)); // Takes a string.

    event.Invoke(2.5f);
    // The passed 2.5 and the stored 10 go to the same method: 2.5 + 10 = 12.5.
    EXPECT_EQ(recorder->total, 12.5f);
    EXPECT_EQ(recorder->tag, "renamed");
    EXPECT_FALSE(target->activeSelf());
    // A call that finds no match logs an error and does not end the invocation: "Missing" fails
    // first and "Say" is still tried after it.
    ASSERT_EQ(m_Errors.size(), 2u);
    EXPECT_EQ(m_Errors[0],
              "HookRecorder has no method or property \"Missing\" that takes no argument");
    EXPECT_EQ(m_Errors[1], "HookRecorder has no method or property \"Say\" that takes one argument "
                           "of type number");

    // Keeps the component's memory after it is destroyed, so that its total can still be read
    // below.
    Ref<HookRecorder> keep(recorder);
    Object::DestroyImmediate(recorder);
    event.Invoke(1.0f); // Calls on a destroyed target are skipped.
    EXPECT_EQ(recorder->total, 12.5f);
    // No third error appears, so "Missing" is not even looked up once its target is gone.
    EXPECT_EQ(m_Errors.size(), 2u);
}

TEST_F(StoredContentTest, StoredEventsPassSeveralArgumentsInOrder) {
    auto object = GameObject::Create("tap");
    auto* recorder = object->AddComponent<HookRecorder>();
    g_Calls.clear();
    StoredEvent event;
    auto call = [&](std::string method, StoredArgumentMode mode) {
        StoredCall made;
        made.target = static_cast<Object*>(recorder);
        made.method = std::move(method);
        made.mode = mode;
        return made;
    };
    event.calls.push_back(call("Hit", StoredArgumentMode::Passed));
    event.calls.push_back(call("Say", StoredArgumentMode::Passed)); // Takes one, not three.
    event.calls.push_back(call("Say", StoredArgumentMode::String)); // Its own argument.
    event.calls.back().stringArgument = "fixed";
    event.calls.push_back(call("total", StoredArgumentMode::Passed)); // A field takes one only.

    // An integer converts to the float parameter, a float to the double one.
    event.Invoke(std::string("door"), int64_t{3}, 0.5f);
    // The last call runs even though the one before it failed. "Hit" receives the three arguments
    // in the order in which they were passed to Invoke.
    EXPECT_THAT(g_Calls, ElementsAre("r.Hit door 3 0.5", "r.Say fixed"));
    ASSERT_EQ(m_Errors.size(), 2u);
    EXPECT_EQ(m_Errors[0], "HookRecorder has no method or property \"Say\" that takes 3 "
                           "arguments of types string, integer, number");
    EXPECT_EQ(m_Errors[1], "HookRecorder has no method or property \"total\" that takes 3 "
                           "arguments of types string, integer, number");

    // Arguments that the parameters cannot take reach nothing.
    g_Calls.clear();
    // An integer does not convert to the string parameter, nor a string to a number, so "Hit" is
    // left out entirely. The call with its own stored argument does not depend on what is passed
    // and still runs.
    event.Invoke(int64_t{1}, std::string("x"), 2.0);
    EXPECT_THAT(g_Calls, ElementsAre("r.Say fixed"));
}

} // namespace
} // namespace Vantor::StoredContent
