/*
 * Turns the recent path of a transform into a ribbon mesh, and separately switches a trail
 * renderer on and off by time. The controller resets the trail in Play; each late update then
 * advances its own clock, samples the position into sections and has the mesh rebuilt from them.
 * Sections stay in world space, oldest first, and `time` sets both how long they live and how
 * their age is scaled. Once that lifetime has shrunk to zero, the controller's sampling only
 * clears the trail.
 */
#include "anim/tween/WeaponTrail.h"

#include <algorithm>
#include <cmath>

#include "anim/tween/TweenManager.h"
#include "engine/core/Error.h"
#include "engine/core/Format.h"
#include "engine/core/Mathf.h"
#include "engine/core/Time.h"
#include "engine/gfx/Camera.h"
#include "engine/os/Application.h"
#include "engine/reflect/Registry.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/GameObject.h"

namespace Vantor {

namespace {

/// An age between 0 and 1; an age without a lifetime (0 / 0) is new.
float Age(float value) {
    return std::isnan(value) ? 0.0f : std::clamp(value, 0.0f, 1.0f);
}

} // namespace

// Storage runs oldest first but the index counts from the newest: with 5 sections, index 0 reads
// slot 4. On an empty trail every index throws.
const TronTrailSection& TweenWeaponTrail::Section(int index) const {
    if (index < 0 || index >= sectionCount()) {
        throw IndexError(Format("section {} of {}", index, sectionCount()));
    }
    return m_Sections[m_Sections.size() - 1 - static_cast<size_t>(index)];
}

// Starts `time` at 2 whatever was stored, so the ribbon begins long and UpdateTrail moves it
// towards `desiredTime`. A null filter resets the lifetime but leaves the current mesh in place.
void TweenWeaponTrail::InitMesh(MeshFilter* filter) {
    time = 2.0f;
    if (filter == nullptr) {
        return;
    }
    if (Application::isPlaying()) {
        m_Mesh = Ref<Mesh>(filter->mesh());
    } else {
        m_Mesh = Ref<Mesh>(new Mesh());
        m_Mesh->name = "Simulator";
        filter->SetSharedMesh(m_Mesh.Get());
    }
    if (m_Mesh) {
        m_Mesh->MarkDynamic();
    }
}

void TweenWeaponTrail::FadeOut(float fade) {
    desiredTime = 0.0f;
    if (time > 0.0f) {
        timeTransitionSpeed = time / fade;
    }
}

void TweenWeaponTrail::Iterate(float itterateTime, Transform* transform) {
    if (transform == nullptr) {
        return;
    }
    position = transform->position();
    now = itterateTime;
    // A transform that has not moved adds no section, which keeps zero-length quads out of the
    // strip and gives the billboard branch a nonzero direction of travel.
    if (!m_Sections.empty() && (m_Sections.back().point - position).sqrMagnitude() == 0.0f) {
        return;
    }
    currentSection = TronTrailSection(position, now);
    if (alwaysUp) {
        currentSection.upDir = Vector3(0, 1, 0);
    } else if (billboard && !m_Sections.empty()) {
        const Camera* camera = Camera::main();
        const Vector3 eye = camera ? camera->transform()->position() : Vector3();
        currentSection.upDir =
            Vector3::Cross(position - eye, position - m_Sections.back().point).normalized();
    } else {
        currentSection.upDir = transform->up();
    }
    m_Sections.push_back(currentSection);
}

void TweenWeaponTrail::UpdateTrail(float currentTime, float deltaTime,
                                   const Matrix4x4& localSpaceTransform) {
    if (m_Mesh) {
        m_Mesh->Clear();
    }
    size_t dropped = 0;
    while (dropped < m_Sections.size() && currentTime > m_Sections[dropped].time + time) {
        ++dropped;
    }
    m_Sections.erase(m_Sections.begin(), m_Sections.begin() + static_cast<ptrdiff_t>(dropped));
    const size_t count = m_Sections.size();
    if (count >= 2) {
        vertices.resize(count * 2);
        colors.resize(count * 2);
        uv.resize(count * 2);
        m_Triangles.resize((count - 1) * 6);
        const Color gradient = gradientColor.Evaluate(0.5f); // Every section alike.
        for (size_t i = 0; i < count; ++i) {
            const TronTrailSection& section = m_Sections[count - 1 - i];
            // The head is pinned to age 0, so it keeps the start colour even after the transform
            // has stood still. Others scale by lifetime: 0.5 s old with `time` at 2 gives 0.25.
            const float age = i == 0 ? 0.0f : Age((currentTime - section.time) / time);
            // The curve is read by place in the strip, not by age: 4 sections sample it at 1,
            // 0.75, 0.5 and 0.25, never at 0.
            const float u =
                enableUVCurve
                    ? uvCurve.Evaluate(1.0f - static_cast<float>(i) / static_cast<float>(count))
                    : age;
            const Vector3 across = section.upDir * height * 0.5f;
            vertices[2 * i] = localSpaceTransform.MultiplyPoint(section.point - across);
            vertices[2 * i + 1] = localSpaceTransform.MultiplyPoint(section.point + across);
            uv[2 * i] = Vector4(u, 0.0f, 0.0f, 0.0f);
            uv[2 * i + 1] = Vector4(u, 1.0f, 0.0f, 0.0f);
            const Color color = enableGradient ? gradient : Color::Lerp(startColor, endColor, age);
            colors[2 * i] = color;
            colors[2 * i + 1] = color;
        }
        // Each gap between neighbouring sections becomes two triangles sharing an edge. For k = 1
        // the indices are 2, 3, 4 and 4, 3, 5; 3 sections give 6 vertices and 12 indices.
        for (size_t k = 0; k + 1 < count; ++k) {
            const int at = static_cast<int>(2 * k);
            int* quad = &m_Triangles[k * 6];
            quad[0] = at;
            quad[1] = at + 1;
            quad[2] = at + 2;
            quad[3] = at + 2;
            quad[4] = at + 1;
            quad[5] = at + 3;
        }
        if (m_Mesh) {
            m_Mesh->SetVertices(vertices);
            m_Mesh->SetColors(colors);
            m_Mesh->SetUVs(0, uv);
            m_Mesh->SetTriangles(m_Triangles);
        }
    }
    // Moved after the rebuild, so pruning and ages in one update use the same lifetime. Going from
    // 2 to 0.5 at 1 per second takes 1.5 s.
    time = Mathf::MoveTowards(time, desiredTime, timeTransitionSpeed * deltaTime);
}

void TweenWeaponTrail::ClearTrail() {
    time = 0.0f;
    desiredTime = 0.0f;
    if (m_Mesh) {
        m_Mesh->Clear();
        m_Sections.clear();
    }
}

TweenWeaponTrail* TweenWeaponTrailController::weaponTrail() {
    if (!_weaponTrail) {
        _weaponTrail = Ref<TweenWeaponTrail>(new TweenWeaponTrail());
    }
    return _weaponTrail.Get();
}

// Remembers the configured lifetime before a Stop can set `desiredTime` to zero; Play restores it
// from here.
void TweenWeaponTrailController::OnCreate() {
    m_TemplateDesiredTime = weaponTrail()->desiredTime;
}

// With clamping on, a frame of 0.2 s counts as 0.066, so the trail's clock lags but a frame takes
// no more than about 22 sampling steps.
float TweenWeaponTrailController::deltaTime() const {
    const float step = TweenManager::timeDelta();
    return clampDeltaTime ? std::clamp(step, 0.0f, 0.066f) : step;
}

void TweenWeaponTrailController::Play(float startTime) {
    TweenBase::Play(startTime);
    GameObject* own = gameObject();
    // Must follow the base call: the stop inside it also zeroes `time`, and without a lifetime
    // RunZQWeaponTrail would only clear the trail.
    weaponTrail()->InitMesh(own ? own->GetComponent<MeshFilter>() : nullptr);
    // Playing stops first, and the stop's fade left no lifetime to move towards.
    weaponTrail()->desiredTime = m_TemplateDesiredTime;
    m_RunTime = 0.0f;
    _tempTime = 0.0f;
    m_Running = true;
}

// LateUpdate advances the clock only while `m_Running` is set, so sections do not age during a
// pause.
void TweenWeaponTrailController::Pause() {
    TweenBase::Pause();
    m_Running = false;
}

void TweenWeaponTrailController::Resume() {
    TweenBase::Resume();
    m_Running = true;
}

void TweenWeaponTrailController::Stop() {
    TweenBase::Stop();
    m_Running = false;
    TweenWeaponTrail* trail = weaponTrail();
    trail->FadeOut(0.1f);
    trail->ClearTrail();
}

void TweenWeaponTrailController::LateUpdate() {
    if (!m_Running) {
        return;
    }
    m_RunTime += deltaTime();
    RunZQWeaponTrail(m_RunTime);
}

void TweenWeaponTrailController::RunZQWeaponTrail(float runTime) {
    const float dt = deltaTime();
    if (!(dt > 0.0f)) {
        return;
    }
    TweenWeaponTrail* trail = weaponTrail();
    Transform* own = transform();
    // Steps are fixed and the overshoot carries over: a frame of 0.010 s takes 4 steps to 0.012
    // and leaves 0.002, so the next such frame needs only 3. The transform does not move within
    // the loop, so after one step adds a section the rest return early in Iterate.
    while (_tempTime < dt) {
        _tempTime += _incrementTime;
        if (trail->time > 0.0f) {
            trail->Iterate(runTime - dt + _tempTime, own);
        } else {
            trail->ClearTrail();
        }
    }
    _tempTime -= dt;
    if (trail->time > 0.0f) {
        trail->UpdateTrail(runTime, dt, own->worldToLocalMatrix());
    }
}

void TrailRendererEx::Awake() {
    _trailRenderer = gameObject()->GetComponent<TrailRenderer>();
    _playedTime = 0.0f;
    _isPlaying = false;
}

void TrailRendererEx::OnEnable() {
    duration = std::max(duration, 0.0f);
    delayTime = std::max(delayTime, 0.0f);
    if (TrailRenderer* trail = _trailRenderer.TryGet(); Vantor::IsAlive(trail)) {
        trail->SetEnabled(false);
    }
    _playedTime = 0.0f;
    _isPlaying = true;
}

void TrailRendererEx::Update() {
    if (!_isPlaying) {
        return;
    }
    // Previews step by the physics step, as editing tools do.
    _playedTime += Application::isPlaying() ? Time::deltaTime() : Time::fixedDeltaTime();
    if (delayTime > 0.0f && _playedTime < delayTime) {
        return;
    }
    TrailRenderer* trail = _trailRenderer.TryGet();
    // A delay of 0.5 and a duration of 2 show the renderer from 0.5 to 2.5 s. Past the end,
    // counting stops until the next enable starts it over.
    if (_playedTime > delayTime + duration) {
        _isPlaying = false;
        if (Vantor::IsAlive(trail)) {
            trail->SetEnabled(false);
        }
    } else if (Vantor::IsAlive(trail)) {
        trail->SetEnabled(true);
    }
}

void TronTrailSection::Describe(TypeBuilder<TronTrailSection>& type) {
    type.Constructor<>()
        .Constructor<Vector3, float>()
        .Field("point", &TronTrailSection::point, Stored | Script)
        .Field("upDir", &TronTrailSection::upDir, Stored | Script)
        .Field("time", &TronTrailSection::time, Stored | Script);
}

void TweenWeaponTrail::Describe(TypeBuilder<TweenWeaponTrail>& type) {
    using W = TweenWeaponTrail;
    type.Base<Object>()
        .Field("height", &W::height, Stored | Script)
        .Field("alwaysUp", &W::alwaysUp, Stored | Script)
        .Field("billboard", &W::billboard, Stored | Script)
        .Field("startColor", &W::startColor, Stored | Script)
        .Field("endColor", &W::endColor, Stored | Script)
        .Field("enableGradient", &W::enableGradient, Stored | Script)
        .Field("gradientColor", &W::gradientColor, Stored | Script)
        .Field("enableUVCurve", &W::enableUVCurve, Stored | Script)
        .Field("uvCurve", &W::uvCurve, Stored | Script)
        .Field("time", &W::time, Stored | Script)
        .Field("desiredTime", &W::desiredTime, Stored | Script)
        .Field("fadeTime", &W::fadeTime, Stored | Script)
        .Method("InitMesh", &W::InitMesh, Script)
        .Method("FadeOut", &W::FadeOut, Script)
        .Method("Iterate", &W::Iterate, Script)
        .Method("UpdateTrail", &W::UpdateTrail, Script)
        .Method("ClearTrail", &W::ClearTrail, Script);
}

// `_weaponTrail` is stored but closed to scripts, which use the property instead; its getter
// creates the trail on first use.
void TweenWeaponTrailController::Describe(TypeBuilder<TweenWeaponTrailController>& type) {
    using C = TweenWeaponTrailController;
    type.Base<TweenBase>()
        .Implements<IOldTween>()
        .Field("clampDeltaTime", &C::clampDeltaTime, Stored | Script)
        .Field("_weaponTrail", &C::_weaponTrail, Stored)
        .Property("weaponTrail", &C::weaponTrail, Script)
        .Method("RunZQWeaponTrail", &C::RunZQWeaponTrail, Script);
}

void TrailRendererEx::Describe(TypeBuilder<TrailRendererEx>& type) {
    type.Base<Behaviour>()
        .Field("duration", &TrailRendererEx::duration, Stored | Script)
        .Field("delayTime", &TrailRendererEx::delayTime, Stored | Script);
}

} // namespace Vantor
