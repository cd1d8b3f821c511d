/*
 * Animates what a renderer or image shows from the progress of a tween. `TweenMaterial` drives one
 * shader property through `MaterialObject`, which hides whether values go to a property block or
 * straight to a material. `TweenMaterialEX` drives a list of properties and `TweenSprite` a
 * texture's tiling, each through a property block of its own, while `TweenAtlas` swaps the sprite
 * of an image. Values put in a block take effect only once the block is handed to the renderer, so
 * block writes here end with `SetPropertyBlock` or `Flush`.
 */
#include "anim/tween/MaterialTracks.h"

#include <algorithm>

#include "engine/core/Error.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/Mathf.h"
#include "engine/gfx/Shader.h"
#include "engine/os/Application.h"
#include "engine/os/SystemInfo.h"
#include "engine/reflect/Registry.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/GameObject.h"

namespace Vantor {

namespace {

constexpr const char* kMaterialEmpty = "[MaterialObject.Inits] Renderer's material is empty!";

float Lerp01(float a, float b, float t) {
    return a + (b - a) * std::clamp(t, 0.0f, 1.0f);
}

Vector4 Lerp01(const Vector4& a, const Vector4& b, float t) {
    return Vector4(Lerp01(a.x, b.x, t), Lerp01(a.y, b.y, t), Lerp01(a.z, b.z, t),
                   Lerp01(a.w, b.w, t));
}

Color Lerp01(const Color& a, const Color& b, float t) {
    return Color(Lerp01(a.r, b.r, t), Lerp01(a.g, b.g, t), Lerp01(a.b, b.b, t),
                 Lerp01(a.a, b.a, t));
}

// Copies the channels unchanged, and `AsColor` is the exact inverse, so a colour survives the trip
// through the `Vector4` that the tracks pass around.
Vector4 AsVector(const Color& color) {
    return Vector4(color.r, color.g, color.b, color.a);
}

Color AsColor(const Vector4& vector) {
    return Color(vector.x, vector.y, vector.z, vector.w);
}

/// Integer division and remainder of content-set counts, which may be 0.
int32_t Remainder(int32_t value, int32_t divisor, const char* what) {
    // Integer division by 0 is undefined in C++, so a zero count becomes an error that names it.
    // Otherwise the result takes the sign of `value`: -1 by 4 gives -1, not 3, and callers must
    // expect that.
    if (divisor == 0) {
        throw Error("DivideByZeroError", Format("{} is 0", what));
    }
    // The one quotient that overflows gives 0 as its remainder.
    return divisor == -1 ? 0 : value % divisor;
}

int32_t Quotient(int32_t value, int32_t divisor, const char* what) {
    if (divisor == 0) {
        throw Error("DivideByZeroError", Format("{} is 0", what));
    }
    // Negating the lowest `int32_t` would overflow, so the negation is done unsigned and wraps
    // back to that same lowest value.
    return divisor == -1 ? static_cast<int32_t>(0u - static_cast<uint32_t>(value))
                         : value / divisor;
}

/// A property block filled from the renderer, or none (with the log line) without a material.
Ref<MaterialPropertyBlock> BlockOf(Renderer* renderer) {
    // A missing renderer gives no block and no log line; the callers treat an empty block as
    // nothing to draw to.
    if (renderer == nullptr) {
        return {};
    }
    if (renderer->sharedMaterial() == nullptr) {
        Log::Error(kMaterialEmpty);
        return {};
    }
    auto block = Ref<MaterialPropertyBlock>(new MaterialPropertyBlock());
    // Starting from the renderer's current block carries its existing overrides along when this
    // copy is handed back.
    renderer->GetPropertyBlock(*block);
    return block;
}

} // namespace

// Chooses the path that all the accessors follow: a property block for instanced materials,
// otherwise the material itself. It may run again on the same object, as `TweenMaterial::SetUp`
// does. Without a renderer or material it logs and returns, leaving the earlier choice as it was.
void MaterialObject::Inits() {
    Renderer* renderer = gameObject()->GetComponent<Renderer>();
    _renderer = renderer;
    if (renderer == nullptr) {
        Log::Error("[MaterialObject.Inits] Renderer Component needed!");
        return;
    }
    Material* shared = renderer->sharedMaterial();
    if (shared == nullptr) {
        Log::Error(kMaterialEmpty);
        return;
    }
    // Both the material's flag and the system's support are needed. The block then holds this
    // object's values while the material stays shared.
    if (shared->enableInstancing && SystemInfo::supportsInstancing()) {
        _instancing = true;
        _matPropBlock = Ref<MaterialPropertyBlock>(new MaterialPropertyBlock());
        renderer->GetPropertyBlock(*_matPropBlock);
    } else {
        _instancing = false;
        // Outside play this is the shared material itself, so a write would reach its other users
        // until `SetSimulate` puts a copy in its place.
        _mat = Ref<Material>(Application::isPlaying() ? renderer->material() : shared);
    }
}

// Gives the renderer a copy of its material while editing, so that previewing a tween leaves the
// original untouched. It needs the renderer found by `Inits`, does nothing while playing, and acts
// the same for true and false. Each call copies whatever material the renderer holds at that
// moment.
void MaterialObject::SetSimulate(bool /*simulate*/) {
    Renderer* renderer = _renderer.TryGet();
    if (Application::isPlaying() || !Vantor::IsAlive(renderer) ||
        renderer->sharedMaterial() == nullptr) {
        return;
    }
    Ref<Material> copy = Material::Copy(*renderer->sharedMaterial());
    renderer->SetSharedMaterial(copy.Get());
    _mat = copy;
}

// Instanced colours are read as vectors because `SetColor` stores them that way. Without a block
// or a valid property the answer is opaque black.
Color MaterialObject::GetColor(int id) {
    if (_instancing) {
        return _matPropBlock ? AsColor(_matPropBlock->GetVector(id)) : Color(0, 0, 0, 1);
    }
    return IsValidProperty(id) ? _mat->GetColor(id) : Color(0, 0, 0, 1);
}

// Gives the zero vector when there is nothing to read. Only the material path checks that the
// property exists; the block is asked directly.
Vector4 MaterialObject::GetVector(int id) {
    if (_instancing) {
        return _matPropBlock ? _matPropBlock->GetVector(id) : Vector4();
    }
    return IsValidProperty(id) ? _mat->GetVector(id) : Vector4();
}

float MaterialObject::GetFloat(int id) {
    if (_instancing) {
        return _matPropBlock ? _matPropBlock->GetFloat(id) : 0.0f;
    }
    return IsValidProperty(id) ? _mat->GetFloat(id) : 0.0f;
}

// On the instanced path this changes only the block, and the renderer sees it after `Flush`. On
// the material path the write is immediate, and an unknown property is logged and skipped.
void MaterialObject::SetColor(int id, Color value) {
    if (_instancing) {
        if (_matPropBlock) {
            _matPropBlock->SetVector(id, AsVector(value));
        }
    } else if (IsValidProperty(id)) {
        _mat->SetColor(id, value);
    }
}

void MaterialObject::SetVector(int id, Vector4 value) {
    if (_instancing) {
        if (_matPropBlock) {
            _matPropBlock->SetVector(id, value);
        }
    } else if (IsValidProperty(id)) {
        _mat->SetVector(id, value);
    }
}

void MaterialObject::SetFloat(int id, float value) {
    if (_instancing) {
        if (_matPropBlock) {
            _matPropBlock->SetFloat(id, value);
        }
    } else if (IsValidProperty(id)) {
        _mat->SetFloat(id, value);
    }
}

// Lets several writes be handed over at once. The material path needs no such step, so calling
// this there does nothing.
void MaterialObject::Flush() {
    Renderer* renderer = _renderer.TryGet();
    if (_instancing && _matPropBlock && Vantor::IsAlive(renderer)) {
        renderer->SetPropertyBlock(_matPropBlock.Get());
    }
}

// Logs on each failed check, so a track with a misspelled property warns at every read and write.
// It looks at the material only, which is why the instanced path does not call it.
bool MaterialObject::IsValidProperty(int id) {
    if (!_mat) {
        Log::Warning(Format("[MaterialObject], material is invalid ({}).", id));
        return false;
    }
    if (!_mat->HasProperty(id)) {
        Log::Warning(Format("[MaterialObject], property({}) is not exist.", id));
        return false;
    }
    return true;
}

// Packs the one field that the property type uses into a vector, so the rest of the track handles
// a single value type. A float of 0.5 becomes (0.5, 0, 0, 0), and `None` gives zero.
Vector4 TweenMaterial::Read(const Color& color, const Vector4& vector, float number) const {
    switch (mPropertyType) {
    case PropertyTypes::Color:
        return AsVector(color);
    case PropertyTypes::Vector:
    case PropertyTypes::TexParam:
        return vector;
    case PropertyTypes::Float:
        return Vector4(number, 0, 0, 0);
    case PropertyTypes::None:
        break;
    }
    return Vector4();
}

// The reverse of `Read`: it stores into the field the type uses and leaves the other two alone.
// For a float only `x` counts.
void TweenMaterial::Write(Color& color, Vector4& vector, float& number,
                          const Vector4& value) const {
    switch (mPropertyType) {
    case PropertyTypes::Color:
        color = AsColor(value);
        break;
    case PropertyTypes::Vector:
    case PropertyTypes::TexParam:
        vector = value;
        break;
    case PropertyTypes::Float:
        number = value.x;
        break;
    case PropertyTypes::None:
        break;
    }
}

// Runs on the first read or write and finds the material access and the property's id.
void TweenMaterial::SetUp() {
    if (_cached) {
        return;
    }
    // Set before the search, so an object without a renderer is not searched again at each update;
    // `_matObj` then stays empty and the track writes nothing.
    _cached = true;
    GameObject* own = gameObject();
    if (own != nullptr && own->GetComponent<Renderer>() != nullptr) {
        auto* access = own->GetComponent<MaterialObject>();
        if (access == nullptr) {
            access = own->AddComponent<MaterialObject>(); // Its creation runs `Inits`.
        } else {
            access->Inits();
        }
        // Must follow `Inits`, which finds the renderer that `SetSimulate` works on.
        access->SetSimulate(true);
        _matObj = access;
    }
    // Tiling and offset live in a vector named after the texture, so `_MainTex` is looked up as
    // `_MainTex_ST`.
    _propID = Shader::PropertyToID(mPropertyType == PropertyTypes::TexParam ? propertyName + "_ST"
                                                                            : propertyName);
}

// Reads the live value, not the track's last target. It is zero when no `MaterialObject` is
// reachable.
Vector4 TweenMaterial::value() {
    SetUp();
    MaterialObject* access = _matObj.TryGet();
    if (!Vantor::IsAlive(access)) {
        return Vector4();
    }
    switch (mPropertyType) {
    case PropertyTypes::Color:
        return AsVector(access->GetColor(_propID));
    case PropertyTypes::Vector:
    case PropertyTypes::TexParam:
        return access->GetVector(_propID);
    case PropertyTypes::Float:
        return Vector4(access->GetFloat(_propID), 0, 0, 0);
    case PropertyTypes::None:
        break;
    }
    return Vector4();
}

void TweenMaterial::SetValue(const Vector4& newValue) {
    SetUp();
    MaterialObject* access = _matObj.TryGet();
    // Returning before the origin is noted means that a track that cannot write never records a
    // false origin of zero.
    if (!Vantor::IsAlive(access) || mPropertyType == PropertyTypes::None) {
        return;
    }
    // The origin is what the material held before this track first wrote it.
    if (!isRecordOrigin) {
        isRecordOrigin = true;
        Write(originColor, originVector, originFloat, value());
    }
    switch (mPropertyType) {
    case PropertyTypes::Color:
        access->SetColor(_propID, AsColor(newValue));
        break;
    case PropertyTypes::Vector:
    case PropertyTypes::TexParam:
        access->SetVector(_propID, newValue);
        break;
    case PropertyTypes::Float:
        access->SetFloat(_propID, newValue.x);
        break;
    case PropertyTypes::None:
        break;
    }
    // Hands an instanced block to the renderer; without it the new value would stay unseen.
    access->Flush();
}

// A gradient receives `p` as it is, while the other kinds clamp it in `Lerp01`. With `fromFloat`
// 1, `toFloat` 3 and `p` 0.5 the material gets 2.
void TweenMaterial::ApplyAt(float p) {
    switch (mPropertyType) {
    case PropertyTypes::Color:
        SetValue(AsVector(colorLerpType == ColorLerpTypes::Gradient
                              ? colorGradient.Evaluate(p)
                              : Lerp01(fromColor, toColor, p)));
        break;
    case PropertyTypes::Vector:
    case PropertyTypes::TexParam:
        SetValue(Lerp01(fromVector, toVector, p));
        break;
    case PropertyTypes::Float:
        _tempVector4ForGCNoGenerate.x = Lerp01(fromFloat, toFloat, p);
        SetValue(_tempVector4ForGCNoGenerate);
        break;
    case PropertyTypes::None:
        break;
    }
}

// Shows the value for the current percent at once instead of waiting for an update. This can
// already be the first write, and so the moment the origin is taken.
void TweenMaterial::OnEnable() {
    ApplyAt(percent);
}

void TweenMaterial::TweenUpdate() {
    ApplyAt(percent);
}

void TweenMaterial::RestoreOrigin() {
    // Until the track has written, the material holds its own value.
    if (isRecordOrigin) {
        // The recorded flag stays set, so this write does not replace the origin, and later plays
        // return to the same value.
        SetValue(Read(originColor, originVector, originFloat));
    }
}

void TweenMaterial::ChangeProperty(const std::string& propName, PropertyTypes propType,
                                   Vector4 newFrom, Vector4 newTo) {
    // Has to come first, while name, type and id still describe the old property; later it would
    // write the old origin into the new one.
    RestoreOrigin();
    propertyName = propName;
    mPropertyType = propType;
    isRecordOrigin = false; // The new property's origin is taken at its first write.
    // `SetUp` looks the id up only once, so a changed name needs its own lookup here.
    _propID = Shader::PropertyToID(propType == PropertyTypes::TexParam ? propertyName + "_ST"
                                                                       : propertyName);
    // A gradient colour does not use the end values, so `newFrom` and `newTo` are ignored for it.
    // For a float, a `newFrom` of (0.2, 0, 0, 0) sets `fromFloat` to 0.2.
    if (!(propType == PropertyTypes::Color && colorLerpType == ColorLerpTypes::Gradient)) {
        Write(fromColor, fromVector, fromFloat, newFrom);
        Write(toColor, toVector, toFloat, newTo);
    }
}

// Without a renderer the factors are dropped. With a renderer but no material the block stays
// empty, and `Apply` returns at once. Otherwise the start values show right after creation.
void TweenMaterialEX::OnCreate() {
    Renderer* renderer = gameObject()->GetComponent<Renderer>();
    m_renderer = renderer;
    if (renderer == nullptr) {
        factors.clear();
    } else {
        m_materialPropBlock = BlockOf(renderer);
    }
    Apply(0.0f);
}

// Writes each enabled factor into one shared block, so the values of different properties add up
// instead of replacing each other.
void TweenMaterialEX::Apply(float process) {
    Renderer* renderer = m_renderer.TryGet();
    if (!m_materialPropBlock || !Vantor::IsAlive(renderer)) {
        return;
    }
    MaterialPropertyBlock& block = *m_materialPropBlock;
    for (size_t i = 0; i < factors.size(); ++i) {
        const TweenMaterialFactors& factor = factors[i];
        if (!factor.enable) {
            continue;
        }
        // The curve bends the progress per factor. A result beyond 0 to 1 is held at the ends by
        // `Lerp01`, so a curve cannot overshoot `from` or `to`.
        const float k = factor.aniCurve.Evaluate(process);
        const int id = Shader::PropertyToID(factor.propertyName);
        switch (factor.propType) {
        case ShaderPropertyType::Color:
            // The gradient is read at the process itself, not through the factor's curve.
            block.SetColor(id, factor.colorLerpTypes == ColorLerpTypes::Gradient
                                   ? factor.gradient.Evaluate(process)
                                   : Lerp01(factor.from.colorValue, factor.to.colorValue, k));
            break;
        case ShaderPropertyType::Float:
            block.SetFloat(id, Lerp01(factor.from.floatValue, factor.to.floatValue, k));
            break;
        case ShaderPropertyType::Vector4:
        case ShaderPropertyType::TexEnv: {
            const Vector4 vector = Lerp01(factor.from.vector4Value, factor.to.vector4Value, k);
            block.SetVector(id, vector);
            // The same vector goes under the plain name and the `_ST` name, which serves a vector
            // property and a texture's tiling alike.
            block.SetVector(Shader::PropertyToID(factor.propertyName + "_ST"), vector);
            break;
        }
        }
        // Inside the loop, after the skip: if no factor is enabled, the renderer's block is not
        // touched.
        renderer->SetPropertyBlock(&block);
    }
}

// Takes this track's block off the renderer, which may have been destroyed first. No earlier block
// is put back.
void TweenMaterialEX::OnDestroy() {
    if (Renderer* renderer = m_renderer.TryGet(); Vantor::IsAlive(renderer)) {
        renderer->SetPropertyBlock(nullptr);
    }
}

// The tile size is the share of the texture that one cell covers: 4 columns and 2 rows give (0.25,
// 0.5). It is computed only here, so `cols` and `rows` must be set before creation.
void TweenSprite::OnCreate() {
    m_tileSize = Vector2(1.0f / static_cast<float>(cols), 1.0f / static_cast<float>(rows));
    m_curIdx = startIdx;
    Renderer* renderer = gameObject()->GetComponent<Renderer>();
    m_renderer = renderer;
    m_materialPropBlock = BlockOf(renderer);
}

void TweenSprite::TweenUpdate() {
    int32_t frame = 0;
    if (randomMode) {
        // Percent 0 shows a fixed first frame. After that a new frame is drawn at each update, so
        // `fps` has no effect in this mode.
        frame = percent == 0.0f ? 0 : m_rd.Range(0, totalFrames);
    } else {
        // With `duration` 2 and `fps` 10, percent 0.5 gives frame 10. A `startIdx` of 3 and 8
        // frames in total then make it 13, which wraps to 5.
        frame = Mathf::FloatToInt(Lerp01(0.0f, duration * static_cast<float>(fps), percent));
    }
    m_curIdx = Remainder(frame + startIdx, totalFrames, "totalFrames");
    ShowFrame(m_curIdx);
}

// Index 0 is the left cell of the row with the largest offset, and the rows count down from there.
// With 4 columns and 2 rows, index 5 is column 1 and row 0, giving scale (0.25, 0.5) and offset
// (0.25, 0); index 0 has offset (0, 0.5).
void TweenSprite::ShowFrame(int32_t index) {
    const int32_t column = Remainder(index, cols, "cols");
    const int32_t row = rows - 1 - Quotient(index, cols, "cols");
    SetTiling(Vector4(m_tileSize.x, m_tileSize.y, m_tileSize.x * static_cast<float>(column),
                      m_tileSize.y * static_cast<float>(row)));
}

// `x` and `y` hold the scale, `z` and `w` the offset. Without a block or a live renderer nothing
// happens, which covers an object that lacked a material at creation.
void TweenSprite::SetTiling(const Vector4& tiling) {
    Renderer* renderer = m_renderer.TryGet();
    if (!m_materialPropBlock || !Vantor::IsAlive(renderer)) {
        return;
    }
    m_materialPropBlock->SetVector(Shader::PropertyToID("_MainTex_ST"), tiling);
    renderer->SetPropertyBlock(m_materialPropBlock.Get());
}

void TweenSprite::RestoreOrigin() {
    SetTiling(Vector4(m_originScale.x, m_originScale.y, m_originOffset.x, m_originOffset.y));
}

void TweenSprite::OnDestroy() {
    if (Renderer* renderer = m_renderer.TryGet(); Vantor::IsAlive(renderer)) {
        renderer->SetPropertyBlock(nullptr);
    }
}

// The object may have no `Image`; the update checks for that before it shows a sprite.
void TweenAtlas::OnCreate() {
    m_imageSource = gameObject()->GetComponent<Image>();
    m_curIdx = startIdx;
}

void TweenAtlas::TweenUpdate() {
    if (SpriteFrames.empty()) {
        return;
    }
    const int32_t frame =
        Mathf::FloatToInt(Lerp01(0.0f, duration * static_cast<float>(FPS), percent));
    // Wraps so that the sprites loop: `startIdx` 2 plus frame 5 over 4 sprites gives 3.
    m_curIdx = Remainder(startIdx + frame, frameCount(), "frameCount");
    Image* image = m_imageSource.TryGet();
    // A negative `startIdx` can leave the remainder negative: -3 plus frame 1 over 4 sprites gives
    // -2. The image then keeps its sprite until the sum reaches 0.
    if (Vantor::IsAlive(image) && m_curIdx >= 0) {
        image->SetSprite(SpriteFrames[static_cast<size_t>(m_curIdx)].Get());
        // Sprites may differ in size, so the image is resized with each one instead of stretching
        // it to the previous size.
        image->SetNativeSize();
    }
}

void Describe(TypeBuilder<TweenMaterial::PropertyTypes>& type) {
    using P = TweenMaterial::PropertyTypes;
    type.Value("None", P::None)
        .Value("Color", P::Color)
        .Value("Vector", P::Vector)
        .Value("Float", P::Float)
        .Value("TexParam", P::TexParam);
}

void Describe(TypeBuilder<TweenMaterial::ColorLerpTypes>& type) {
    type.Value("Curve", TweenMaterial::ColorLerpTypes::Curve)
        .Value("Gradient", TweenMaterial::ColorLerpTypes::Gradient);
}

void Describe(TypeBuilder<TweenMaterialEX::ColorLerpTypes>& type) {
    type.Value("Curve", TweenMaterialEX::ColorLerpTypes::Curve)
        .Value("Gradient", TweenMaterialEX::ColorLerpTypes::Gradient);
}

void Describe(TypeBuilder<TweenMaterialEX::ShaderPropertyType>& type) {
    using S = TweenMaterialEX::ShaderPropertyType;
    type.Value("Color", S::Color)
        .Value("Vector4", S::Vector4)
        .Value("Float", S::Float)
        .Value("TexEnv", S::TexEnv);
}

// Scripts that set values on an instanced object must call `Flush` themselves, as the setters do
// not.
void MaterialObject::Describe(TypeBuilder<MaterialObject>& type) {
    using M = MaterialObject;
    type.Base<Behaviour>()
        .Method("Inits", &M::Inits, Script)
        .Method("SetSimulate", &M::SetSimulate, Script)
        .Method("GetColor", &M::GetColor, Script)
        .Method("GetVector", &M::GetVector, Script)
        .Method("GetFloat", &M::GetFloat, Script)
        .Method("SetColor", &M::SetColor, Script)
        .Method("SetVector", &M::SetVector, Script)
        .Method("SetFloat", &M::SetFloat, Script)
        .Method("Flush", &M::Flush, Script)
        .Method("IsValidProperty", &M::IsValidProperty, Script);
}

// The type is stored but reaches scripts only through a property without a setter;
// `ChangeProperty` is the way to switch it, since it also restores the old origin. Writing
// `propertyName` alone after the first use does not move the track, because the id is already
// cached.
void TweenMaterial::Describe(TypeBuilder<TweenMaterial>& type) {
    using T = TweenMaterial;
    type.Base<TweenBase>()
        .Implements<IOldTween>()
        .Field("propertyName", &T::propertyName, Stored | Script)
        .Field("mPropertyType", &T::mPropertyType, Stored)
        .Field("colorLerpType", &T::colorLerpType, Stored | Script)
        .Field("colorGradient", &T::colorGradient, Stored | Script)
        .Field("fromColor", &T::fromColor, Stored | Script)
        .Field("toColor", &T::toColor, Stored | Script)
        .Field("fromVector", &T::fromVector, Stored | Script)
        .Field("toVector", &T::toVector, Stored | Script)
        .Field("fromFloat", &T::fromFloat, Stored | Script)
        .Field("toFloat", &T::toFloat, Stored | Script)
        .Property("PropertyType", &T::PropertyType, Script)
        .Property("from", &T::from, Script)
        .Property("to", &T::to, Script)
        .Method("ChangeProperty", &T::ChangeProperty, Script);
}

// Holds a value for each kind of property side by side; `Apply` reads the one that the factor's
// `propType` selects.
void TweenMaterialEX::PropertyValue::Describe(TypeBuilder<PropertyValue>& type) {
    type.Constructor<>()
        .Field("floatValue", &PropertyValue::floatValue, Stored | Script)
        .Field("vector4Value", &PropertyValue::vector4Value, Stored | Script)
        .Field("colorValue", &PropertyValue::colorValue, Stored | Script);
}

void TweenMaterialEX::TweenMaterialFactors::Describe(TypeBuilder<TweenMaterialFactors>& type) {
    using F = TweenMaterialFactors;
    type.Constructor<>()
        .Field("propertyName", &F::propertyName, Stored | Script)
        .Field("aniCurve", &F::aniCurve, Stored | Script)
        .Field("original", &F::original, Stored | Script)
        .Field("from", &F::from, Stored | Script)
        .Field("to", &F::to, Stored | Script)
        .Field("colorLerpTypes", &F::colorLerpTypes, Stored | Script)
        .Field("propType", &F::propType, Stored | Script)
        .Field("enable", &F::enable, Stored | Script)
        .Field("gradient", &F::gradient, Stored | Script);
}

// The block is open to scripts but not stored, as `OnCreate` builds it from the renderer.
void TweenMaterialEX::Describe(TypeBuilder<TweenMaterialEX>& type) {
    type.Base<TweenBase>()
        .Implements<INewTween>()
        .Field("m_materialPropBlock", &TweenMaterialEX::m_materialPropBlock, Script)
        .Field("factors", &TweenMaterialEX::factors, Stored | Script);
}

void TweenAtlas::Describe(TypeBuilder<TweenAtlas>& type) {
    using A = TweenAtlas;
    type.Base<TweenBase>()
        .Field("FPS", &A::FPS, Stored | Script)
        .Field("startIdx", &A::startIdx, Stored | Script)
        .Field("SpriteFrames", &A::SpriteFrames, Stored | Script)
        .Property("frameCount", &A::frameCount, Script);
}

void TweenSprite::Describe(TypeBuilder<TweenSprite>& type) {
    using S = TweenSprite;
    type.Base<TweenBase>()
        .Field("fps", &S::fps, Stored | Script)
        .Field("startIdx", &S::startIdx, Stored | Script)
        .Field("cols", &S::cols, Stored | Script)
        .Field("rows", &S::rows, Stored | Script)
        .Field("totalFrames", &S::totalFrames, Stored | Script)
        .Field("randomMode", &S::randomMode, Stored | Script)
        .Field("m_materialPropBlock", &S::m_materialPropBlock, Script);
}

} // namespace Vantor
