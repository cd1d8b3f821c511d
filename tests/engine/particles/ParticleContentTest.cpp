/*
 * Loads particle effects from JSON templates and drives them from Lua, then checks the values set,
 * the errors raised and what happens over a run of frames. One large template passes through
 * ObjectJson and Instantiate before it plays, while short broken ones have to fail with a
 * ParseError. Lua code builds a system of its own, which C++ then picks up through a global of the
 * same state. A last sweep calls script members of the particle types with junk arguments and
 * expects no failures.
 */
#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "engine/gfx/Light.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/particles/ParticleSystemRenderer.h"
#include "engine/particles/ParticleTypes.h"
#include "engine/physics/Collider.h"
#include "engine/reflect/Registry.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/ObjectJson.h"
#include "engine/scene/Transform.h"
#include "engine/script/LuaState.h"
#include "engine/script/LuaValue.h"
#include "support/gfx/DrawingTest.h"
#include "support/script/ScriptSweep.h"

namespace Vantor {
namespace {

class ParticleContent : public DrawingTest {
protected:
    // Runs anew before each test. It overrides the base SetUp, so that one has to be called by
    // hand, ahead of the particle types.
    void SetUp() override {
        DrawingTest::SetUp();
        RegisterParticleTypes();
    }
    // Steps the engine count times. A frame is a sixtieth of a second, so 90 frames make 1.5
    // seconds.
    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            Frame();
        }
    }
};

// Every module of one effect, with its sparks, floor, zone and lamp below it.
const char* const kEffect = R"json(
{"$type": "GameObject", "name": "Effect", "active": false,
 "components": [
   {"$type": "Transform"},
   {"$type": "ParticleSystem", "useAutoRandomSeed": false, "randomSeed": 5,
    "main": {"duration": 2, "startLifetime": {"mode": "TwoConstants", "constantMin": 1,
                                              "constantMax": 2},
             "startSpeed": {"constant": 3}, "maxParticles": 200, "simulationSpace": "World"},
    "emission": {"rateOverTime": {"constant": 30},
                 "bursts": [{"time": 0.1, "count": {"constant": 10}}]},
    "shape": {"shapeType": "Cone", "angle": 20},
    "colorOverLifetime": {"enabled": true,
                          "color": {"mode": "TwoColors", "colorMin": [1, 0, 0, 1],
                                    "colorMax": [1, 1, 0, 1]}},
    "sizeOverLifetime": {"enabled": true,
                         "size": {"mode": "Curve", "curve": {"keys": [{"time": 0, "value": 1},
                                                                      {"time": 1, "value": 0}]}}},
    "subEmitters": {"enabled": true, "subEmitters": [{"emitter": {"$ref": 2}, "type": "Death"}]},
    "collision": {"enabled": true, "planes": [{"$ref": 3}], "sendCollisionMessages": true},
    "trigger": {"enabled": true, "colliders": [{"$ref": 4}], "enter": "Callback"},
    "lights": {"enabled": true, "light": {"$ref": 5}, "ratio": 0.5, "maxLights": 4},
    "trails": {"enabled": true, "lifetime": {"constant": 0.3}}},
   {"$type": "ParticleSystemRenderer", "sortMode": "Distance", "renderMode": "Stretch"}],
 "children": [
   {"$type": "GameObject", "name": "Sparks",
    "components": [{"$type": "Transform"},
                   {"$type": "ParticleSystem", "$id": 2,
                    "emission": {"bursts": [{"count": {"constant": 4}}]}}]},
   {"$type": "GameObject", "name": "Floor",
    "components": [{"$type": "Transform", "$id": 3, "localPosition": [0, -2, 0]}]},
   {"$type": "GameObject", "name": "Zone",
    "components": [{"$type": "Transform", "localPosition": [0, 0, 1]},
                   {"$type": "SphereCollider", "$id": 4}]},
   {"$type": "GameObject", "name": "Lamp",
    "components": [{"$type": "Transform"}, {"$type": "Light", "$id": 5, "range": 3}]}]}
)json";

TEST_F(ParticleContent, ATemplateSetsEveryModuleByName) {
    // The template refers to ids 2 to 5 before the objects that carry them appear in the text, so
    // the loader has to resolve forward references. Its root is inactive, which keeps the system
    // still while its values are read.
    Ref<Object> loaded = ObjectJson::Load(kEffect, "effect.template.json");
    auto* stored = dynamic_cast<GameObject*>(loaded.Get());
    ASSERT_NE(stored, nullptr);
    // The loaded object stays as the stored original and the checks run on a copy, which shows
    // whether links and modules belong to the copy.
    Ref<Object> made = Instantiate(loaded.Get());
    auto* copy = dynamic_cast<GameObject*>(made.Get());
    ASSERT_NE(copy, nullptr);
    auto* system = copy->GetComponent<ParticleSystem>();
    ASSERT_NE(system, nullptr);
    EXPECT_EQ(system->main()->maxParticles(), 200);
    EXPECT_EQ(system->main()->startLifetime.constantMax, 2.0f);
    EXPECT_TRUE(system->main()->loop); // Left out: the default.
    EXPECT_EQ(system->emission()->bursts.at(0).count.constant, 10.0f);
    // Find looks below the copy, so a plane still tied to the stored Floor would fail here.
    EXPECT_EQ(system->collision()->GetPlane(0), copy->transform()->Find("Floor"));
    auto* sparks = copy->transform()->Find("Sparks")->gameObject()->GetComponent<ParticleSystem>();
    EXPECT_EQ(system->subEmitters()->GetSubEmitterSystem(0), sparks); // Remapped to the copy.
    // Compares addresses: with a shared module, a change to the copy would alter the stored
    // template too.
    EXPECT_NE(system->main(), stored->GetComponent<ParticleSystem>()->main());
    EXPECT_EQ(copy->GetComponent<ParticleSystemRenderer>()->renderMode,
              ParticleSystemRenderMode::Stretch);

    copy->SetActive(true);
    // At 30 a second with lives of at least one second, about 30 particles from the last second
    // are still alive after 1.5 seconds, well over 20. Some from the first half second have died
    // by then and set off the sub emitter.
    Frames(90);
    EXPECT_GT(system->particleCount(), 20);
    EXPECT_GT(sparks->particleCount(), 0) << "deaths set off the sparks";
    // Switched off as a quality switch does, the lights and trails go.
    system->lights()->enabled = false;
    system->trails()->enabled = false;
    Frames(1);
    // The effect's own lamp is named "Lamp", so it passes; only lights made for particles can fail
    // here.
    for (Light* light : Light::All()) {
        EXPECT_NE(light->gameObject()->name, "Particle Light");
    }
}

TEST_F(ParticleContent, BadTemplatesNameTheFileAndTheField) {
    struct Case {
        const char* module;
        const char* field;
    };
    // Each module text breaks one rule and is paired with the field that the message has to name.
    // 2000000 is over the limit of 1 << 20, or 1048576, and the last case puts a string where a
    // curve key takes a number.
    const Case cases[] = {
        {R"("main": {"maxParticles": -5})", "maxParticles"},
        {R"("main": {"maxParticles": 2000000})", "maxParticles"},
        {R"("emission": {"rateOverTime": {"constant": -1}})", "rateOverTime"},
        {R"("emission": {"bursts": [{"count": {"constant": -3}}]})", "bursts[0].count"},
        {R"("shape": {"shapeType": "Doughnut"})", "shapeType"},
        {R"("main": {"startSize": {"mode": "Curve",
                     "curve": {"keys": [{"time": 0, "value": "NaN"}]}}})",
         "startSize"},
    };
    for (const Case& test : cases) {
        // The module text becomes the last property of the ParticleSystem; the closing "}]}" then
        // ends the component, the component list and the object.
        std::string text = std::string(R"({"$type": "GameObject", "components": [)"
                                       R"({"$type": "Transform"}, {"$type": "ParticleSystem", )") +
                           test.module + "}]}";
        try {
            ObjectJson::Load(text, "bad.template.json");
            // Reached only if the load returns. An exception of another type isn't caught here, so
            // GoogleTest reports it as a failure.
            ADD_FAILURE() << test.module << " loaded";
        } catch (const ParseError& error) {
            EXPECT_THAT(error.Message(), testing::HasSubstr("bad.template.json")) << test.module;
            EXPECT_THAT(error.Message(), testing::HasSubstr(test.field)) << error.Message();
        }
    }
}

TEST_F(ParticleContent, ScriptsDriveTheModulesAsLiveParts) {
    LuaState state;
    state.Create();
    // The script leaves ps global on purpose, as both GetGlobal and the short cases further down
    // look it up in the same state. It turns playOnAwake off before activating the object, so
    // Simulate is what first moves the system. After a particle is written back with no lifetime
    // left, GetParticles still returns the old count: the dead go at the next step, not inside
    // SetParticles.
    state.Run(R"lua(
        local go = GameObject("From Lua")
        go:SetActive(false)
        ps = go:AddComponent(ParticleSystem)
        ps.useAutoRandomSeed = false
        local main = ps.main
        main.loop = false
        assert(ps.main.loop == false, "a module is a live part of its system")
        assert(ps.main == main, "the same module every time")
        main.duration = 1
        main.startLifetime = MinMaxCurve(0.5, 1.5)
        main.playOnAwake = false
        ps.emission.rateOverTime = MinMaxCurve(40)
        ps.emission:SetBursts({ParticleBurst()})
        ps.colorOverLifetime.enabled = true
        ps.colorOverLifetime.color = MinMaxGradient(Color(1, 0, 0, 1), Color(0, 0, 1, 1))
        go:SetActive(true)
        ps:Simulate(0.5)
        assert(ps.isPaused and ps.particleCount > 0)
        local count, particles = ps:GetParticles()
        assert(count == ps.particleCount and particles.Count == count)
        local first = particles[0]
        first.remainingLifetime = 0
        particles[0] = first
        ps:SetParticles(particles, count)
        assert(ps:GetParticles() == count)
        ps:Play()
    )lua",
              "particles");
    auto system = Ref<ParticleSystem>(ScriptCast<ParticleSystem*>(state.GetGlobal("ps")));
    ASSERT_TRUE(system);
    int before = system->particleCount();
    Frame();
    // At 40 a second, one frame adds at most one new particle (40 / 60 is about 0.67), so two more
    // than before would mean a wrong step.
    EXPECT_LT(system->particleCount(), before + 2);

    struct Case {
        const char* code;
        const char* message;
    };
    // These rely on what the script above set up: one burst, so index 3 is out of range, and
    // neither sub emitters nor planes, so even index 0 fails. Errors are told apart by the type
    // name inside the message.
    const Case cases[] = {
        {"ps.main.maxParticles = -1", "ArgumentError"},
        {"ps.trigger:SetCollider(40, nil)", "IndexError"},
        {"ps.emission:GetBurst(3)", "IndexError"},
        {"ps:TriggerSubEmitter(0, Particle())", "IndexError"},
        {"ps:Simulate(-1)", "ArgumentError"},
        {"ps:Emit(-2)", "ArgumentError"},
        {"ps.collision:GetPlane(0)", "IndexError"},
    };
    for (const Case& test : cases) {
        try {
            state.Run(test.code, "case");
            ADD_FAILURE() << test.code << " did not fail";
        } catch (const Error& error) {
            EXPECT_THAT(error.Message(), testing::HasSubstr(test.message)) << test.code;
        }
    }
    state.Close();
}

TEST_F(ParticleContent, EveryMemberSurvivesJunkArguments) {
    LuaState state;
    state.Create();
    auto object = GameObject::Create("Swept");
    object->AddComponent<ParticleSystem>();
    object->AddComponent<ParticleSystemRenderer>();
    object->AddComponent<TrailRenderer>();
    // Picks types by name: any with "Particle" in it, TrailRenderer, and those that start with
    // "MinMax", such as MinMaxCurve and MinMaxGradient.
    ScriptSweepResult result = SweepScriptApi(state, [](const TypeInfo& type) {
        return type.Name().find("Particle") != std::string::npos ||
               type.Name() == "TrailRenderer" || type.Name().starts_with("MinMax");
    });
    // Guards the next check: a filter that matched nothing would also give an empty list of
    // failures.
    EXPECT_GT(result.calls, 500);
    EXPECT_THAT(result.failures, testing::IsEmpty());
    state.Close();
}

} // namespace
} // namespace Vantor
