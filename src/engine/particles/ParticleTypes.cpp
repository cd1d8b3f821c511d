/*
 * Describes the particle types to the reflection registry, so that their fields, properties and
 * methods can be stored and reached from scripts by name. `RegisterParticleTypes` is the entry
 * point and hands the types to the registry, whose entries come from the `Describe` functions.
 * Modules have a second path: assigning one to a `ParticleSystem` goes through
 * `ParticleModuleAccess::Set`, which checks its curves and then either adopts the object or copies
 * its stored fields into the module already there. That copy and the curve check walk the same
 * field lists that the `Describe` functions build, so what is marked `Stored` here also decides
 * what is copied and checked. The `m_Claimed` flag on each module records whether some system
 * already owns it.
 */
#include "engine/particles/ParticleTypes.h"

#include <cmath>

#include "engine/core/Format.h"

#include "engine/gfx/GfxTypes.h"
#include "engine/gfx/Light.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/particles/ParticleSystemRenderer.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/reflect/Registration.h"
#include "engine/reflect/Registry.h"
#include "engine/reflect/ValueSlot.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace Vantor {

// Like the enum descriptions after it, this pairs a text name with an enumerator. An enumerator
// added to the type has no name in reflection until it gets a `Value` line here, and renaming the
// string changes the name that scripts and stored data would look up.
void Describe(TypeBuilder<ParticleSystemCurveMode>& type) {
    type.Value("Constant", ParticleSystemCurveMode::Constant)
        .Value("Curve", ParticleSystemCurveMode::Curve)
        .Value("TwoCurves", ParticleSystemCurveMode::TwoCurves)
        .Value("TwoConstants", ParticleSystemCurveMode::TwoConstants);
}

void Describe(TypeBuilder<ParticleSystemGradientMode>& type) {
    type.Value("Color", ParticleSystemGradientMode::Color)
        .Value("Gradient", ParticleSystemGradientMode::Gradient)
        .Value("TwoColors", ParticleSystemGradientMode::TwoColors)
        .Value("TwoGradients", ParticleSystemGradientMode::TwoGradients)
        .Value("RandomColor", ParticleSystemGradientMode::RandomColor);
}

void Describe(TypeBuilder<ParticleSystemSimulationSpace>& type) {
    type.Value("Local", ParticleSystemSimulationSpace::Local)
        .Value("World", ParticleSystemSimulationSpace::World);
}

// `ParticleSystem::Describe` uses one of these values as a method default, `StopEmitting` for
// `Stop`, so the enum is registered ahead of the system in `RegisterParticleTypes`.
void Describe(TypeBuilder<ParticleSystemStopBehavior>& type) {
    type.Value("StopEmittingAndClear", ParticleSystemStopBehavior::StopEmittingAndClear)
        .Value("StopEmitting", ParticleSystemStopBehavior::StopEmitting);
}

void Describe(TypeBuilder<ParticleSystemShapeType>& type) {
    type.Value("Sphere", ParticleSystemShapeType::Sphere)
        .Value("Hemisphere", ParticleSystemShapeType::Hemisphere)
        .Value("Cone", ParticleSystemShapeType::Cone)
        .Value("Box", ParticleSystemShapeType::Box)
        .Value("Circle", ParticleSystemShapeType::Circle);
}

void Describe(TypeBuilder<ParticleSystemCollisionType>& type) {
    type.Value("Planes", ParticleSystemCollisionType::Planes)
        .Value("World", ParticleSystemCollisionType::World);
}

void Describe(TypeBuilder<ParticleSystemOverlapAction>& type) {
    type.Value("Ignore", ParticleSystemOverlapAction::Ignore)
        .Value("Kill", ParticleSystemOverlapAction::Kill)
        .Value("Callback", ParticleSystemOverlapAction::Callback);
}

void Describe(TypeBuilder<ParticleSystemTriggerEventType>& type) {
    type.Value("Inside", ParticleSystemTriggerEventType::Inside)
        .Value("Outside", ParticleSystemTriggerEventType::Outside)
        .Value("Enter", ParticleSystemTriggerEventType::Enter)
        .Value("Exit", ParticleSystemTriggerEventType::Exit);
}

void Describe(TypeBuilder<ParticleSystemSubEmitterType>& type) {
    type.Value("Birth", ParticleSystemSubEmitterType::Birth)
        .Value("Collision", ParticleSystemSubEmitterType::Collision)
        .Value("Death", ParticleSystemSubEmitterType::Death)
        .Value("Trigger", ParticleSystemSubEmitterType::Trigger)
        .Value("Manual", ParticleSystemSubEmitterType::Manual);
}

// The alias only shortens the lines. The names are registered one by one, `InheritNothing` and
// `InheritEverything` included, so a combination of flags other than these five has no name of its
// own here.
void Describe(TypeBuilder<ParticleSystemSubEmitterProperties>& type) {
    using P = ParticleSystemSubEmitterProperties;
    type.Value("InheritNothing", P::InheritNothing)
        .Value("InheritColor", P::InheritColor)
        .Value("InheritSize", P::InheritSize)
        .Value("InheritRotation", P::InheritRotation)
        .Value("InheritEverything", P::InheritEverything);
}

void Describe(TypeBuilder<ParticleSystemRenderMode>& type) {
    type.Value("Billboard", ParticleSystemRenderMode::Billboard)
        .Value("Stretch", ParticleSystemRenderMode::Stretch);
}

void Describe(TypeBuilder<ParticleSystemSortMode>& type) {
    type.Value("None", ParticleSystemSortMode::None)
        .Value("Distance", ParticleSystemSortMode::Distance)
        .Value("OldestInFront", ParticleSystemSortMode::OldestInFront)
        .Value("YoungestInFront", ParticleSystemSortMode::YoungestInFront);
}

// The constants and the curves are all stored whatever `mode` says, so changing the mode and back
// loses nothing. It also means that values the current mode does not use still travel with the
// curve, which is why `CheckCurve` tests them too.
void MinMaxCurve::Describe(TypeBuilder<MinMaxCurve>& type) {
    using C = MinMaxCurve;
    // A `Defaults` call belongs to the method named just before it, so the 1.0 here is an argument
    // default of `Evaluate`. Putting another `Method` between the two would move the default to
    // that one.
    type.Field("mode", &C::mode, Stored | Script)
        .Field("constant", &C::constant, Stored | Script)
        .Field("constantMin", &C::constantMin, Stored | Script)
        .Field("constantMax", &C::constantMax, Stored | Script)
        .Field("curveMultiplier", &C::curveMultiplier, Stored | Script)
        .Field("curve", &C::curve, Stored | Script)
        .Field("curveMin", &C::curveMin, Stored | Script)
        .Field("curveMax", &C::curveMax, Stored | Script)
        .Constructor<>()
        .Constructor<float>()
        .Constructor<float, float>()
        .Constructor<float, const AnimationCurve&>()
        .Constructor<float, const AnimationCurve&, const AnimationCurve&>()
        .Method("Evaluate", &C::Evaluate, Script)
        .Defaults(1.0f);
}

// Built on the same plan as `MinMaxCurve`: one mode and the data of every mode side by side.
// `RandomColor` has no field of its own, so it has to work from one of those listed.
void MinMaxGradient::Describe(TypeBuilder<MinMaxGradient>& type) {
    using G = MinMaxGradient;
    type.Field("mode", &G::mode, Stored | Script)
        .Field("color", &G::color, Stored | Script)
        .Field("colorMin", &G::colorMin, Stored | Script)
        .Field("colorMax", &G::colorMax, Stored | Script)
        .Field("gradient", &G::gradient, Stored | Script)
        .Field("gradientMin", &G::gradientMin, Stored | Script)
        .Field("gradientMax", &G::gradientMax, Stored | Script)
        .Constructor<>()
        .Constructor<Color>()
        .Constructor<Color, Color>()
        .Constructor<const Gradient&>()
        .Method("Evaluate", &G::Evaluate, Script)
        .Defaults(1.0f);
}

void Particle::Describe(TypeBuilder<Particle>& type) {
    // Only the three-axis forms of rotation and size are marked `Stored`. `rotation` and
    // `startSize` are properties for scripts alone, which keeps a particle from being written out
    // twice with two values that could disagree when read back.
    type.Field("position", &Particle::position, Stored | Script)
        .Field("velocity", &Particle::velocity, Stored | Script)
        .Field("rotation3D", &Particle::rotation3D, Stored | Script)
        .Field("angularVelocity3D", &Particle::angularVelocity3D, Stored | Script)
        .Field("startSize3D", &Particle::startSize3D, Stored | Script)
        .Field("startColor", &Particle::startColor, Stored | Script)
        .Field("startLifetime", &Particle::startLifetime, Stored | Script)
        .Field("remainingLifetime", &Particle::remainingLifetime, Stored | Script)
        .Field("randomSeed", &Particle::randomSeed, Stored | Script)
        .Property("rotation", &Particle::rotation, &Particle::SetRotation, Script)
        .Property("startSize", &Particle::startSize, &Particle::SetStartSize, Script)
        .Constructor<>()
        .Method("GetCurrentSize", &Particle::GetCurrentSize, Script)
        .Method("GetCurrentSize3D", &Particle::GetCurrentSize3D, Script)
        .Method("GetCurrentColor", &Particle::GetCurrentColor, Script);
}

void ParticleBurst::Describe(TypeBuilder<ParticleBurst>& type) {
    // `count` is a curve rather than a plain number, and it sits inside the elements of `bursts`.
    // A walk over the emission module's own fields does not reach it, so `CheckModule` visits it
    // by hand.
    type.Field("time", &ParticleBurst::time, Stored | Script)
        .Field("count", &ParticleBurst::count, Stored | Script)
        .Field("cycleCount", &ParticleBurst::cycleCount, Stored | Script)
        .Field("repeatInterval", &ParticleBurst::repeatInterval, Stored | Script)
        .Field("probability", &ParticleBurst::probability, Stored | Script)
        .Constructor<>();
}

void ParticleSubEmitter::Describe(TypeBuilder<ParticleSubEmitter>& type) {
    type.Field("emitter", &ParticleSubEmitter::emitter, Stored | Script)
        .Field("type", &ParticleSubEmitter::type, Stored | Script)
        .Field("properties", &ParticleSubEmitter::properties, Stored | Script)
        .Field("emitProbability", &ParticleSubEmitter::emitProbability, Stored | Script)
        .Constructor<>();
}

// The one concrete module without an `enabled` field: a system always has its main settings, while
// the other modules can be switched off.
void ParticleMainModule::Describe(TypeBuilder<ParticleMainModule>& type) {
    using M = ParticleMainModule;
    // `maxParticles` is a property with a setter and is `Stored` as well, so loading or copying
    // the module sets the limit through `SetMaxParticles` instead of writing the member directly.
    // The rest are plain fields, written as they are.
    type.Base<ParticleModule>()
        .Field("duration", &M::duration, Stored | Script)
        .Field("loop", &M::loop, Stored | Script)
        .Field("prewarm", &M::prewarm, Stored | Script)
        .Field("startDelay", &M::startDelay, Stored | Script)
        .Field("startLifetime", &M::startLifetime, Stored | Script)
        .Field("startSpeed", &M::startSpeed, Stored | Script)
        .Field("startSize3D", &M::startSize3D, Stored | Script)
        .Field("startSize", &M::startSize, Stored | Script)
        .Field("startSizeX", &M::startSizeX, Stored | Script)
        .Field("startSizeY", &M::startSizeY, Stored | Script)
        .Field("startSizeZ", &M::startSizeZ, Stored | Script)
        .Field("startRotation3D", &M::startRotation3D, Stored | Script)
        .Field("startRotation", &M::startRotation, Stored | Script)
        .Field("startRotationX", &M::startRotationX, Stored | Script)
        .Field("startRotationY", &M::startRotationY, Stored | Script)
        .Field("startRotationZ", &M::startRotationZ, Stored | Script)
        .Field("startColor", &M::startColor, Stored | Script)
        .Field("gravityModifier", &M::gravityModifier, Stored | Script)
        .Field("simulationSpace", &M::simulationSpace, Stored | Script)
        .Field("simulationSpeed", &M::simulationSpeed, Stored | Script)
        .Field("playOnAwake", &M::playOnAwake, Stored | Script)
        .Property("maxParticles", &M::maxParticles, &M::SetMaxParticles, Stored | Script);
}

void ParticleEmissionModule::Describe(TypeBuilder<ParticleEmissionModule>& type) {
    using M = ParticleEmissionModule;
    // `bursts` can be replaced whole or edited through `GetBurst`, `SetBurst` and `SetBursts`.
    // `burstCount` has no setter and is not stored, since it follows from the list. The sign rules
    // for the rates and burst counts are in `CheckModule`, which runs when a whole module is
    // assigned, not when a single field is written.
    type.Base<ParticleModule>()
        .Field("enabled", &M::enabled, Stored | Script)
        .Field("rateOverTime", &M::rateOverTime, Stored | Script)
        .Field("rateOverDistance", &M::rateOverDistance, Stored | Script)
        .Field("bursts", &M::bursts, Stored | Script)
        .Property("burstCount", &M::burstCount, Script)
        .Method("GetBurst", &M::GetBurst, Script)
        .Method("SetBurst", &M::SetBurst, Script)
        .Method("SetBursts", &M::SetBursts, Script);
}

void ParticleShapeModule::Describe(TypeBuilder<ParticleShapeModule>& type) {
    using M = ParticleShapeModule;
    type.Base<ParticleModule>()
        .Field("enabled", &M::enabled, Stored | Script)
        .Field("shapeType", &M::shapeType, Stored | Script)
        .Field("radius", &M::radius, Stored | Script)
        .Field("radiusThickness", &M::radiusThickness, Stored | Script)
        .Field("angle", &M::angle, Stored | Script)
        .Field("arc", &M::arc, Stored | Script)
        .Field("position", &M::position, Stored | Script)
        .Field("rotation", &M::rotation, Stored | Script)
        .Field("scale", &M::scale, Stored | Script)
        .Field("randomDirectionAmount", &M::randomDirectionAmount, Stored | Script);
}

void ParticleVelocityOverLifetimeModule::Describe(
    TypeBuilder<ParticleVelocityOverLifetimeModule>& type) {
    using M = ParticleVelocityOverLifetimeModule;
    type.Base<ParticleModule>()
        .Field("enabled", &M::enabled, Stored | Script)
        .Field("x", &M::x, Stored | Script)
        .Field("y", &M::y, Stored | Script)
        .Field("z", &M::z, Stored | Script)
        .Field("space", &M::space, Stored | Script);
}

void ParticleColorOverLifetimeModule::Describe(TypeBuilder<ParticleColorOverLifetimeModule>& type) {
    using M = ParticleColorOverLifetimeModule;
    type.Base<ParticleModule>()
        .Field("enabled", &M::enabled, Stored | Script)
        .Field("color", &M::color, Stored | Script);
}

void ParticleSizeOverLifetimeModule::Describe(TypeBuilder<ParticleSizeOverLifetimeModule>& type) {
    using M = ParticleSizeOverLifetimeModule;
    type.Base<ParticleModule>()
        .Field("enabled", &M::enabled, Stored | Script)
        .Field("separateAxes", &M::separateAxes, Stored | Script)
        .Field("size", &M::size, Stored | Script)
        .Field("x", &M::x, Stored | Script)
        .Field("y", &M::y, Stored | Script)
        .Field("z", &M::z, Stored | Script);
}

void ParticleRotationOverLifetimeModule::Describe(
    TypeBuilder<ParticleRotationOverLifetimeModule>& type) {
    using M = ParticleRotationOverLifetimeModule;
    type.Base<ParticleModule>()
        .Field("enabled", &M::enabled, Stored | Script)
        .Field("separateAxes", &M::separateAxes, Stored | Script)
        .Field("x", &M::x, Stored | Script)
        .Field("y", &M::y, Stored | Script)
        .Field("z", &M::z, Stored | Script);
}

void ParticleCollisionModule::Describe(TypeBuilder<ParticleCollisionModule>& type) {
    using M = ParticleCollisionModule;
    // `planes` is `Stored` but not `Script`: it is saved and copied with the module, while scripts
    // go through `SetPlane`, `GetPlane` and the read-only `planeCount`. The lists in the trigger
    // and sub-emitter modules are split the same way.
    type.Base<ParticleModule>()
        .Field("enabled", &M::enabled, Stored | Script)
        .Field("type", &M::type, Stored | Script)
        .Field("bounce", &M::bounce, Stored | Script)
        .Field("dampen", &M::dampen, Stored | Script)
        .Field("lifetimeLoss", &M::lifetimeLoss, Stored | Script)
        .Field("radiusScale", &M::radiusScale, Stored | Script)
        .Field("collidesWith", &M::collidesWith, Stored | Script)
        .Field("sendCollisionMessages", &M::sendCollisionMessages, Stored | Script)
        .Field("planes", &M::planes, Stored)
        .Property("planeCount", &M::planeCount, Script)
        .Method("SetPlane", &M::SetPlane, Script)
        .Method("GetPlane", &M::GetPlane, Script);
}

void ParticleTriggerModule::Describe(TypeBuilder<ParticleTriggerModule>& type) {
    using M = ParticleTriggerModule;
    // `colliders` is kept from scripts as a raw list, like the collision planes, and is reached
    // through `SetCollider` and `GetCollider`. It still has to be `Stored`, or `CopyModule` would
    // leave the receiving system with its old colliders.
    type.Base<ParticleModule>()
        .Field("enabled", &M::enabled, Stored | Script)
        .Field("inside", &M::inside, Stored | Script)
        .Field("outside", &M::outside, Stored | Script)
        .Field("enter", &M::enter, Stored | Script)
        .Field("exit", &M::exit, Stored | Script)
        .Field("radiusScale", &M::radiusScale, Stored | Script)
        .Field("colliders", &M::colliders, Stored)
        .Property("colliderCount", &M::colliderCount, Script)
        .Method("SetCollider", &M::SetCollider, Script)
        .Method("GetCollider", &M::GetCollider, Script);
}

void ParticleSubEmittersModule::Describe(TypeBuilder<ParticleSubEmittersModule>& type) {
    using M = ParticleSubEmittersModule;
    // Scripts see a sub-emitter one property at a time, by way of the getters, and never the
    // `subEmitters` list itself. The entries are described by `ParticleSubEmitter`, whose four
    // fields are all stored, so saving the list keeps each one whole.
    type.Base<ParticleModule>()
        .Field("enabled", &M::enabled, Stored | Script)
        .Field("subEmitters", &M::subEmitters, Stored)
        .Property("subEmittersCount", &M::subEmittersCount, Script)
        .Method("AddSubEmitter", &M::AddSubEmitter, Script)
        .Method("RemoveSubEmitter", &M::RemoveSubEmitter, Script)
        .Method("GetSubEmitterSystem", &M::GetSubEmitterSystem, Script)
        .Method("GetSubEmitterType", &M::GetSubEmitterType, Script)
        .Method("GetSubEmitterProperties", &M::GetSubEmitterProperties, Script)
        .Method("GetSubEmitterEmitProbability", &M::GetSubEmitterEmitProbability, Script);
}

void ParticleLightsModule::Describe(TypeBuilder<ParticleLightsModule>& type) {
    using M = ParticleLightsModule;
    type.Base<ParticleModule>()
        .Field("enabled", &M::enabled, Stored | Script)
        .Field("light", &M::light, Stored | Script)
        .Field("ratio", &M::ratio, Stored | Script)
        .Field("maxLights", &M::maxLights, Stored | Script)
        .Field("useParticleColor", &M::useParticleColor, Stored | Script)
        .Field("sizeAffectsRange", &M::sizeAffectsRange, Stored | Script)
        .Field("rangeMultiplier", &M::rangeMultiplier, Stored | Script)
        .Field("intensityMultiplier", &M::intensityMultiplier, Stored | Script);
}

void ParticleTrailModule::Describe(TypeBuilder<ParticleTrailModule>& type) {
    using M = ParticleTrailModule;
    // `widthOverTrail` and `colorOverTrail` shape the ribbon, but the material it is drawn with
    // belongs to `ParticleSystemRenderer`, not to this module.
    type.Base<ParticleModule>()
        .Field("enabled", &M::enabled, Stored | Script)
        .Field("ratio", &M::ratio, Stored | Script)
        .Field("lifetime", &M::lifetime, Stored | Script)
        .Field("minVertexDistance", &M::minVertexDistance, Stored | Script)
        .Field("widthOverTrail", &M::widthOverTrail, Stored | Script)
        .Field("colorOverTrail", &M::colorOverTrail, Stored | Script);
}

void ParticleModule::Describe(TypeBuilder<ParticleModule>& type) {
    // The common base of the modules, marked abstract because only the concrete ones are meant to
    // be created. It describes no fields, so `m_Claimed` is invisible to reflection: it is neither
    // saved nor carried over by `CopyModule`, and ownership cannot leak from one module to another
    // with the settings.
    type.Base<Object>().Abstract();
}

namespace {

/// A module written whole (from a stored file, a copy or a script) is copied into the system's
/// own, which stays the one that scripts hold.
template <class M>
void CopyModule(M* to, const M* from) {
    // Nothing to do for null, or for a module copied onto itself.
    if (from == nullptr || from == to) {
        return;
    }
    // Going through reflection means that a new setting is copied as soon as its `Describe` marks
    // it `Stored`. One left unmarked would silently keep the target's old value.
    for (const MemberInfo* field : TypeOf<M>().StoredFields()) {
        // A stored member that lacks a getter or a setter cannot make the round trip, so it is
        // passed over rather than treated as an error.
        if (field->IsReadable() && field->IsWritable()) {
            // A temporary of the field's own type carries the value across, so this loop needs no
            // knowledge of the types it moves. A fresh slot is made for each field because the
            // type differs from one to the next.
            ValueSlot slot(*field->valueType);
            // The cast is there because `Read` takes a mutable object. The source is only read
            // from.
            field->Read(const_cast<M*>(from), slot.Get());
            // For a property this calls its setter, so any limits that the setter applies hold for
            // copied values too.
            field->Write(to, slot.Get());
        }
    }
}

// True when every key has a finite time and value. A curve without keys passes.
bool Finite(const AnimationCurve& curve) {
    for (const Keyframe& key : curve.keys()) {
        if (!std::isfinite(key.time) || !std::isfinite(key.value)) {
            return false;
        }
    }
    return true;
}

/// `ArgumentError` naming the field for a value that is not a number, or a negative one where
/// `positive` asks for none.
void CheckCurve(std::string_view field, const MinMaxCurve& curve, bool positive) {
    // All the numbers are tested whatever the mode. A NaN in `constantMax` is refused even for a
    // curve in `Constant` mode, since a later change of mode alone would bring it into use.
    // Infinities are refused along with NaN.
    bool finite = std::isfinite(curve.constant) && std::isfinite(curve.constantMin) &&
                  std::isfinite(curve.constantMax) && std::isfinite(curve.curveMultiplier) &&
                  Finite(curve.curve) && Finite(curve.curveMin) && Finite(curve.curveMax);
    if (!finite) {
        throw ArgumentError(Format("{}: every value and key must be a number", field));
    }
    // Most curves may go below zero, so the sign is tested only on request.
    if (!positive) {
        return;
    }
    bool negative = false;
    // Unlike the test for finite values, the sign test looks at what the mode uses: a negative
    // `constantMin` does not matter in `Constant` mode, but is refused in `TwoConstants`.
    switch (curve.mode) {
    case ParticleSystemCurveMode::Constant:
        negative = curve.constant < 0.0f;
        break;
    case ParticleSystemCurveMode::TwoConstants:
        negative = curve.constantMin < 0.0f || curve.constantMax < 0.0f;
        break;
    default:
        // Both curve modes land here, and all three curves are looked at in either. The sign is
        // that of the key times the multiplier: a key of 2 with a multiplier of -1 gives -2 and is
        // refused, while a key of -2 with the same multiplier gives 2 and passes. With a
        // multiplier of 0 the product is never below zero.
        for (const AnimationCurve* c : {&curve.curve, &curve.curveMin, &curve.curveMax}) {
            for (const Keyframe& key : c->keys()) {
                negative = negative || key.value * curve.curveMultiplier < 0.0f;
            }
        }
        break;
    }
    if (negative) {
        throw ArgumentError(Format("{}: a rate or a count cannot be negative", field));
    }
}

/// Every curve of a module written whole is checked before it reaches the system.
template <class M>
void CheckModule(const M& module) {
    for (const MemberInfo* field : TypeOf<M>().StoredFields()) {
        // Picks the fields whose value type is `MinMaxCurve` by comparing type descriptors.
        // `address` is needed to look at the curve in place, so a member without one is skipped.
        if (field->valueType == &ValueTypeOf<MinMaxCurve>() && field->address) {
            // The module is first converted to its `Object` base, the type that `address` expects,
            // and only then loses its const. The curve is read and not changed.
            auto* curve = static_cast<const MinMaxCurve*>(
                field->address(*field, const_cast<Object*>(static_cast<const Object*>(&module))));
            // The general pass asks only for finite numbers, because it cannot tell from the type
            // which curves must not be negative.
            CheckCurve(field->name, *curve, false);
        }
    }
    // Has to be `if constexpr`: the other modules have no `rateOverTime` or `bursts`, and an
    // ordinary `if` would not compile for them.
    if constexpr (std::is_same_v<M, ParticleEmissionModule>) {
        CheckCurve("rateOverTime", module.rateOverTime, true);
        CheckCurve("rateOverDistance", module.rateOverDistance, true);
        for (size_t i = 0; i < module.bursts.size(); ++i) {
            // The index goes into the name, so a bad count in the third burst is reported as
            // `bursts[2].count`.
            CheckCurve(Format("bursts[{}].count", i), module.bursts[i].count, true);
        }
    }
}

} // namespace

/// Sets a module on a system: a module of no system's becomes this one's (so that a copy or a
/// stored file fills the very module that the system reads), another system's is copied.
struct ParticleModuleAccess {
    // The member pointer is a template argument, so each module gets a plain function of system
    // and value that can serve as a property setter. The slot must already hold a module: both
    // paths below write to the old one.
    template <class M, Ref<M> ParticleSystem::*Slot>
    static void Set(ParticleSystem* system, M* module) {
        Ref<M>& slot = system->*Slot;
        // Assigning null is ignored instead of emptying the slot, so the system keeps a module to
        // read. Assigning the module it already has changes nothing and skips the check.
        if (module == nullptr || module == slot.Get()) {
            return;
        }
        // Comes before any change, so when a curve is refused the exception leaves the system, the
        // old module and the new one as they were.
        CheckModule(*module);
        // A claimed module is in use by another system. If A holds `m1` and B holds `m2`, setting
        // A's to `m2` copies the stored values into `m1`; both systems keep their own objects, and
        // later edits to `m2` do not reach A.
        if (module->m_Claimed) {
            CopyModule(slot.Get(), module);
            return;
        }
        // An unclaimed module is adopted as it is. If A holds `m1` and is given a fresh `m3`, the
        // slot then points to `m3`, and whoever created `m3` can go on filling it and have the
        // system see the changes. `m1` no longer affects A.
        module->m_Claimed = true;
        module->MarkAsEmbedded();
        // Must come before the slot is reassigned: afterwards `slot` would be the new module, and
        // this would clear the claim just made. Releasing the old one lets another system adopt it
        // later instead of copying it.
        slot->m_Claimed = false;
        slot = module;
    }
};

void ParticleSystem::Describe(TypeBuilder<ParticleSystem>& type) {
    using S = ParticleSystem;
    // The modules are properties rather than fields so that every assignment made through
    // reflection passes through `Set`, with its check and its rule of ownership. The playback
    // state further down is for scripts only: `isPlaying`, `particleCount` and even `time`, which
    // has a setter, are not stored. Each `Defaults` again applies to the method above it, so
    // `Stop` called without arguments uses `StopEmitting` and leaves out the clearing variant.
    type.Base<Component>()
        .Property("main", &S::main, &ParticleModuleAccess::Set<ParticleMainModule, &S::m_Main>,
                  Stored | Script)
        .Property("emission", &S::emission,
                  &ParticleModuleAccess::Set<ParticleEmissionModule, &S::m_Emission>,
                  Stored | Script)
        .Property("shape", &S::shape, &ParticleModuleAccess::Set<ParticleShapeModule, &S::m_Shape>,
                  Stored | Script)
        .Property("velocityOverLifetime", &S::velocityOverLifetime,
                  &ParticleModuleAccess::Set<ParticleVelocityOverLifetimeModule, &S::m_Velocity>,
                  Stored | Script)
        .Property("colorOverLifetime", &S::colorOverLifetime,
                  &ParticleModuleAccess::Set<ParticleColorOverLifetimeModule, &S::m_Color>,
                  Stored | Script)
        .Property("sizeOverLifetime", &S::sizeOverLifetime,
                  &ParticleModuleAccess::Set<ParticleSizeOverLifetimeModule, &S::m_Size>,
                  Stored | Script)
        .Property("rotationOverLifetime", &S::rotationOverLifetime,
                  &ParticleModuleAccess::Set<ParticleRotationOverLifetimeModule, &S::m_Rotation>,
                  Stored | Script)
        .Property("collision", &S::collision,
                  &ParticleModuleAccess::Set<ParticleCollisionModule, &S::m_Collision>,
                  Stored | Script)
        .Property("trigger", &S::trigger,
                  &ParticleModuleAccess::Set<ParticleTriggerModule, &S::m_Trigger>, Stored | Script)
        .Property("subEmitters", &S::subEmitters,
                  &ParticleModuleAccess::Set<ParticleSubEmittersModule, &S::m_SubEmitters>,
                  Stored | Script)
        .Property("lights", &S::lights,
                  &ParticleModuleAccess::Set<ParticleLightsModule, &S::m_Lights>, Stored | Script)
        .Property("trails", &S::trails,
                  &ParticleModuleAccess::Set<ParticleTrailModule, &S::m_Trails>, Stored | Script)
        .Field("randomSeed", &S::randomSeed, Stored | Script)
        .Field("useAutoRandomSeed", &S::useAutoRandomSeed, Stored | Script)
        .Method("Play", &S::Play, Script)
        .Defaults(true)
        .Method("Pause", &S::Pause, Script)
        .Defaults(true)
        .Method("Stop", &S::Stop, Script)
        .Defaults(true, ParticleSystemStopBehavior::StopEmitting)
        .Method("Clear", &S::Clear, Script)
        .Defaults(true)
        .Method("Simulate", &S::Simulate, Script)
        .Defaults(true, true, true)
        .Method("Emit", &S::Emit, Script)
        .Method("TriggerSubEmitter", &S::TriggerSubEmitter, Script)
        .Property("isPlaying", &S::isPlaying, Script)
        .Property("isPaused", &S::isPaused, Script)
        .Property("isStopped", &S::isStopped, Script)
        .Property("isEmitting", &S::isEmitting, Script)
        .Property("particleCount", &S::particleCount, Script)
        .Property("time", &S::time, &S::SetTime, Script)
        .Method("IsAlive", &S::IsAlive, Script)
        .Defaults(true)
        .Method("GetParticles", &S::GetParticles, Script)
        .Method("SetParticles", &S::SetParticles, Script)
        .Defaults(-1)
        .Method("GetTriggerParticles", &S::GetTriggerParticles, Script);
}

void ParticleSystemRenderer::Describe(TypeBuilder<ParticleSystemRenderer>& type) {
    using R = ParticleSystemRenderer;
    // Only settings are described. The mesh, the sort order and the trail buffers are rebuilt at
    // draw time and stay out of stored data. `trailMaterial` is a property, so a script's
    // assignment goes through `SetTrailMaterial`.
    type.Base<Renderer>()
        .Field("renderMode", &R::renderMode, Stored | Script)
        .Field("sortMode", &R::sortMode, Stored | Script)
        .Field("lengthScale", &R::lengthScale, Stored | Script)
        .Field("velocityScale", &R::velocityScale, Stored | Script)
        .Property("trailMaterial", &R::trailMaterial, &R::SetTrailMaterial, Script);
}

void TrailRenderer::Describe(TypeBuilder<TrailRenderer>& type) {
    using T = TrailRenderer;
    // The sampled points and their times are not described, so a stored trail keeps its look but
    // none of its path. Scripts can read points through `positionCount` and `GetPosition` and drop
    // them with `Clear`, but cannot write them.
    type.Base<Renderer>()
        .Field("time", &T::time, Stored | Script)
        .Field("minVertexDistance", &T::minVertexDistance, Stored | Script)
        .Field("widthCurve", &T::widthCurve, Stored | Script)
        .Field("widthMultiplier", &T::widthMultiplier, Stored | Script)
        .Field("colorGradient", &T::colorGradient, Stored | Script)
        .Field("alignment", &T::alignment, Stored | Script)
        .Field("textureMode", &T::textureMode, Stored | Script)
        .Field("emitting", &T::emitting, Stored | Script)
        .Method("Clear", &T::Clear, Script)
        .Property("positionCount", &T::positionCount, Script)
        .Method("GetPosition", &T::GetPosition, Script);
}

void RegisterParticleTypes() {
    // Lets the function be called from several places: only the first call registers, and later
    // ones return at once. The function's own address serves as the key.
    if (!FirstRegistration(&RegisterParticleTypes)) {
        return;
    }
    // These come first because the descriptions here build on types from outside the particle
    // code, such as `Renderer`, the base of both renderers below.
    RegisterGfxTypes();
    RegisterPhysicsTypes();
    auto& registry = Registry::Instance();
    // The order runs from the simple to the composed: enums, then the values that use them, then
    // the modules, then the components that hold modules. A new particle type needs its own line
    // here, placed after the types it depends on, besides its `Describe`.
    registry.Register<ParticleSystemCurveMode>();
    registry.Register<ParticleSystemGradientMode>();
    registry.Register<ParticleSystemSimulationSpace>();
    registry.Register<ParticleSystemStopBehavior>();
    registry.Register<ParticleSystemShapeType>();
    registry.Register<ParticleSystemCollisionType>();
    registry.Register<ParticleSystemOverlapAction>();
    registry.Register<ParticleSystemTriggerEventType>();
    registry.Register<ParticleSystemSubEmitterType>();
    registry.Register<ParticleSystemSubEmitterProperties>();
    registry.Register<ParticleSystemRenderMode>();
    registry.Register<ParticleSystemSortMode>();
    registry.Register<MinMaxCurve>();
    registry.Register<MinMaxGradient>();
    registry.Register<Particle>();
    registry.Register<ParticleBurst>();
    registry.Register<ParticleSubEmitter>();
    // The base goes ahead of the modules that name it in `Base<ParticleModule>()`.
    registry.Register<ParticleModule>();
    registry.Register<ParticleMainModule>();
    registry.Register<ParticleEmissionModule>();
    registry.Register<ParticleShapeModule>();
    registry.Register<ParticleVelocityOverLifetimeModule>();
    registry.Register<ParticleColorOverLifetimeModule>();
    registry.Register<ParticleSizeOverLifetimeModule>();
    registry.Register<ParticleRotationOverLifetimeModule>();
    registry.Register<ParticleCollisionModule>();
    registry.Register<ParticleTriggerModule>();
    registry.Register<ParticleSubEmittersModule>();
    registry.Register<ParticleLightsModule>();
    registry.Register<ParticleTrailModule>();
    registry.Register<ParticleSystem>();
    registry.Register<ParticleSystemRenderer>();
    registry.Register<TrailRenderer>();
    // Ends the batch, so it has to stay after the last `Register`.
    registry.Finish();
}

} // namespace Vantor
