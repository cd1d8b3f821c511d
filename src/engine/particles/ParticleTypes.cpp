#include "engine/particles/ParticleTypes.h"

#include "engine/gfx/GfxTypes.h"
#include "engine/gfx/Light.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/particles/ParticleSystemRenderer.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/reflect/Registry.h"
#include "engine/reflect/ValueSlot.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace Vantor {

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

void MinMaxCurve::Describe(TypeBuilder<MinMaxCurve>& type) {
    using C = MinMaxCurve;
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

void ParticleMainModule::Describe(TypeBuilder<ParticleMainModule>& type) {
    using M = ParticleMainModule;
    type.Base<Object>()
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
    type.Base<Object>()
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
    type.Base<Object>()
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
    type.Base<Object>()
        .Field("enabled", &M::enabled, Stored | Script)
        .Field("x", &M::x, Stored | Script)
        .Field("y", &M::y, Stored | Script)
        .Field("z", &M::z, Stored | Script)
        .Field("space", &M::space, Stored | Script);
}

void ParticleColorOverLifetimeModule::Describe(TypeBuilder<ParticleColorOverLifetimeModule>& type) {
    using M = ParticleColorOverLifetimeModule;
    type.Base<Object>()
        .Field("enabled", &M::enabled, Stored | Script)
        .Field("color", &M::color, Stored | Script);
}

void ParticleSizeOverLifetimeModule::Describe(TypeBuilder<ParticleSizeOverLifetimeModule>& type) {
    using M = ParticleSizeOverLifetimeModule;
    type.Base<Object>()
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
    type.Base<Object>()
        .Field("enabled", &M::enabled, Stored | Script)
        .Field("separateAxes", &M::separateAxes, Stored | Script)
        .Field("x", &M::x, Stored | Script)
        .Field("y", &M::y, Stored | Script)
        .Field("z", &M::z, Stored | Script);
}

void ParticleCollisionModule::Describe(TypeBuilder<ParticleCollisionModule>& type) {
    using M = ParticleCollisionModule;
    type.Base<Object>()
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
    type.Base<Object>()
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
    type.Base<Object>()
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
    type.Base<Object>()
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
    type.Base<Object>()
        .Field("enabled", &M::enabled, Stored | Script)
        .Field("ratio", &M::ratio, Stored | Script)
        .Field("lifetime", &M::lifetime, Stored | Script)
        .Field("minVertexDistance", &M::minVertexDistance, Stored | Script)
        .Field("widthOverTrail", &M::widthOverTrail, Stored | Script)
        .Field("colorOverTrail", &M::colorOverTrail, Stored | Script);
}

namespace {

/// A module written whole (from a stored file, a copy or a script) is copied into the system's
/// own, which stays the one that scripts hold.
template <class M>
void CopyModule(M* to, const M* from) {
    if (from == nullptr || from == to) {
        return;
    }
    for (const MemberInfo* field : TypeOf<M>().StoredFields()) {
        if (field->IsReadable() && field->IsWritable()) {
            ValueSlot slot(*field->valueType);
            field->Read(const_cast<M*>(from), slot.Get());
            field->Write(to, slot.Get());
        }
    }
}

template <class M, M* (ParticleSystem::*Get)() const noexcept>
void SetModule(ParticleSystem* system, M* module) {
    CopyModule((system->*Get)(), module);
}

} // namespace

void ParticleSystem::Describe(TypeBuilder<ParticleSystem>& type) {
    using S = ParticleSystem;
    type.Base<Component>()
        .Property("main", &S::main, &SetModule<ParticleMainModule, &S::main>, Stored | Script)
        .Property("emission", &S::emission, &SetModule<ParticleEmissionModule, &S::emission>,
                  Stored | Script)
        .Property("shape", &S::shape, &SetModule<ParticleShapeModule, &S::shape>, Stored | Script)
        .Property("velocityOverLifetime", &S::velocityOverLifetime,
                  &SetModule<ParticleVelocityOverLifetimeModule, &S::velocityOverLifetime>,
                  Stored | Script)
        .Property("colorOverLifetime", &S::colorOverLifetime,
                  &SetModule<ParticleColorOverLifetimeModule, &S::colorOverLifetime>,
                  Stored | Script)
        .Property("sizeOverLifetime", &S::sizeOverLifetime,
                  &SetModule<ParticleSizeOverLifetimeModule, &S::sizeOverLifetime>, Stored | Script)
        .Property("rotationOverLifetime", &S::rotationOverLifetime,
                  &SetModule<ParticleRotationOverLifetimeModule, &S::rotationOverLifetime>,
                  Stored | Script)
        .Property("collision", &S::collision, &SetModule<ParticleCollisionModule, &S::collision>,
                  Stored | Script)
        .Property("trigger", &S::trigger, &SetModule<ParticleTriggerModule, &S::trigger>,
                  Stored | Script)
        .Property("subEmitters", &S::subEmitters,
                  &SetModule<ParticleSubEmittersModule, &S::subEmitters>, Stored | Script)
        .Property("lights", &S::lights, &SetModule<ParticleLightsModule, &S::lights>,
                  Stored | Script)
        .Property("trails", &S::trails, &SetModule<ParticleTrailModule, &S::trails>,
                  Stored | Script)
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
    type.Base<Renderer>()
        .Field("renderMode", &R::renderMode, Stored | Script)
        .Field("sortMode", &R::sortMode, Stored | Script)
        .Field("lengthScale", &R::lengthScale, Stored | Script)
        .Field("velocityScale", &R::velocityScale, Stored | Script)
        .Property("trailMaterial", &R::trailMaterial, &R::SetTrailMaterial, Script);
}

void TrailRenderer::Describe(TypeBuilder<TrailRenderer>& type) {
    using T = TrailRenderer;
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
    RegisterGfxTypes();
    RegisterPhysicsTypes();
    auto& registry = Registry::Instance();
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
    registry.Finish();
}

} // namespace Vantor
