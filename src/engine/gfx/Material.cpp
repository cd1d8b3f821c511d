/*
 * Keeps a shader together with the values, keywords, queue, disabled passes and tag overrides that
 * draws use with it. Values live in a property sheet keyed by integer id; a float or vector read
 * looks in the sheet first and then at the default the shader declares. Changes outside the sheet
 * bump m_StateVersion, which Version() combines with the sheet's own version so that a cached draw
 * can notice either kind of change. The stored-form methods turn the sheet into maps keyed by
 * property name and feed such maps back through the setters. A property block wraps the same kind
 * of sheet but has no shader to fall back on.
 */
#include "engine/gfx/Material.h"

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/gfx/Texture2D.h"

namespace Vantor {

namespace {

int Id(const char* name) {
    return Shader::PropertyToID(name);
}

} // namespace

// Delegates with null, which SetShader turns into the error shader.
Material::Material() : Material(nullptr) {}

Material::Material(Shader* shader) {
    SetShader(shader);
}

// The constructor sets the shader, then the remaining state is assigned member by member. A new
// member that belongs to a material's state must be added here too, or copies will lack it.
Ref<Material> Material::Copy(const Material& source) {
    auto copy = MakeRef<Material>(source.shader());
    copy->name = source.name;
    copy->m_Properties = source.m_Properties;
    copy->m_Keywords = source.m_Keywords;
    copy->m_DisabledPasses = source.m_DisabledPasses;
    copy->m_OverrideTags = source.m_OverrideTags;
    // Copies the raw value, not renderQueue(), so a source at -1 gives a copy that also keeps
    // following its shader's queue.
    copy->m_RenderQueue = source.m_RenderQueue;
    copy->enableInstancing = source.enableInstancing;
    return copy;
}

// Null fails both casts and so ends in the ArgumentError, like an object of any other type.
Ref<Material> Material::Make(Object* shaderOrMaterial) {
    if (auto* material = dynamic_cast<Material*>(shaderOrMaterial)) {
        return Copy(*material);
    }
    if (auto* shader = dynamic_cast<Shader*>(shaderOrMaterial)) {
        return MakeRef<Material>(shader);
    }
    throw ArgumentError("a material is made from a shader or from another material");
}

// Values in the sheet are left alone when the shader changes, including those the new shader does
// not declare. The version is bumped even if the same shader is set again.
void Material::SetShader(Shader* shader) {
    m_Shader = shader ? shader : Shader::ErrorShader();
    ++m_StateVersion;
}

// Zero is a queue set on purpose; only a negative value defers to the shader. The constant serves
// when there is no shader to ask.
int Material::renderQueue() const {
    if (m_RenderQueue >= 0) {
        return m_RenderQueue;
    }
    return m_Shader ? m_Shader->renderQueue() : 2000;
}

// Every negative input collapses to the single marker -1: -7 is stored as -1, 0 stays 0, and 6000
// becomes 5000.
void Material::SetRenderQueue(int queue) {
    m_RenderQueue = queue < 0 ? -1 : (queue > 5000 ? 5000 : queue);
    ++m_StateVersion;
}

// Null means that the shader does not declare the property, or that there is no shader; callers
// treat the two alike.
const ShaderPropertyInfo* Material::Declared(int id) const {
    return m_Shader ? m_Shader->FindProperty(id) : nullptr;
}

// _BaseColor is chosen only when the shader declares it and does not declare _Color. With both or
// neither declared the answer is _Color, so color() and SetColor(value) have an id to work with
// under any shader. The ids are looked up once and kept for the whole run.
int Material::MainColorId() const {
    static const int color = Id("_Color");
    static const int baseColor = Id("_BaseColor");
    return !Declared(color) && Declared(baseColor) ? baseColor : color;
}

// Follows the same rule as MainColorId: _MainTex wins unless _BaseMap alone is declared.
int Material::MainTextureId() const {
    static const int mainTexture = Id("_MainTex");
    static const int baseMap = Id("_BaseMap");
    return !Declared(mainTexture) && Declared(baseMap) ? baseMap : mainTexture;
}

// The value setters do not touch m_StateVersion, because Version() already mixes in the version of
// the sheet they write to.
void Material::SetFloat(int id, float value) {
    m_Properties.SetFloat(id, value);
}

// Integers are kept under the Float kind, so GetFloat, Lerp and StoredFloats see them as ordinary
// floats.
void Material::SetInt(int id, int value) {
    m_Properties.SetFloat(id, static_cast<float>(value));
}

void Material::SetColor(int id, Color value) {
    m_Properties.SetColor(id, value);
}

void Material::SetVector(int id, Vector4 value) {
    m_Properties.SetVector(id, value);
}

void Material::SetMatrix(int id, const Matrix4x4& value) {
    m_Properties.SetMatrix(id, value);
}

void Material::SetTexture(int id, Texture* texture) {
    m_Properties.SetTexture(id, texture);
}

// Scale and offset share one vector, scale in x and y, offset in z and w. The current offset is
// read first so that writing the scale keeps it: scale (2, 3) on an untouched property stores (2,
// 3, 0, 0).
void Material::SetTextureScale(int id, Vector2 scale) {
    Vector2 offset = GetTextureOffset(id);
    m_Properties.SetTextureScaleOffset(id, {scale.x, scale.y, offset.x, offset.y});
}

void Material::SetTextureOffset(int id, Vector2 offset) {
    Vector2 scale = GetTextureScale(id);
    m_Properties.SetTextureScaleOffset(id, {scale.x, scale.y, offset.x, offset.y});
}

void Material::SetFloatArray(int id, std::vector<float> values) {
    m_Properties.SetFloatArray(id, std::move(values));
}

void Material::SetVectorArray(int id, std::vector<Vector4> values) {
    m_Properties.SetVectorArray(id, std::move(values));
}

void Material::SetMatrixArray(int id, std::vector<Matrix4x4> values) {
    m_Properties.SetMatrixArray(id, std::move(values));
}

// A vector value answers with its x component. A value of another kind, such as a texture, is
// passed over and the shader's default is used, or 0 if the property is not declared.
float Material::GetFloat(int id) const {
    if (const PropertySheet::Value* value = m_Properties.Find(id)) {
        if (value->kind == PropertySheet::Kind::Float ||
            value->kind == PropertySheet::Kind::Vector) {
            return value->vector.x;
        }
    }
    const ShaderPropertyInfo* info = Declared(id);
    return info ? info->defaultValue.x : 0.0f;
}

int Material::GetInt(int id) const {
    return Mathf::FloatToInt(GetFloat(id));
}

Color Material::GetColor(int id) const {
    return Color(GetVector(id));
}

Vector4 Material::GetVector(int id) const {
    if (const PropertySheet::Value* value = m_Properties.Find(id)) {
        if (value->kind == PropertySheet::Kind::Vector ||
            value->kind == PropertySheet::Kind::Float) {
            return value->vector;
        }
    }
    const ShaderPropertyInfo* info = Declared(id);
    return info ? info->defaultValue : Vector4::zero;
}

// The shader's declaration is not consulted here: without a stored matrix the answer is the
// identity.
Matrix4x4 Material::GetMatrix(int id) const {
    const PropertySheet::Value* value = m_Properties.Find(id, PropertySheet::Kind::Matrix);
    return value ? value->matrix : Matrix4x4::identity;
}

Texture* Material::GetTexture(int id) const {
    const PropertySheet::Value* value = m_Properties.Find(id, PropertySheet::Kind::Texture);
    return value ? value->texture.Get() : nullptr;
}

// Without a texture entry the scale is 1 and, in GetTextureOffset, the offset is 0, which leaves
// texture coordinates unchanged.
Vector2 Material::GetTextureScale(int id) const {
    const PropertySheet::Value* value = m_Properties.Find(id, PropertySheet::Kind::Texture);
    return value ? Vector2(value->scaleOffset.x, value->scaleOffset.y) : Vector2(1.0f, 1.0f);
}

Vector2 Material::GetTextureOffset(int id) const {
    const PropertySheet::Value* value = m_Properties.Find(id, PropertySheet::Kind::Texture);
    return value ? Vector2(value->scaleOffset.z, value->scaleOffset.w) : Vector2(0.0f, 0.0f);
}

bool Material::HasProperty(int id) const {
    return Declared(id) != nullptr || m_Properties.Has(id);
}

// Names declared by the shader come first, in its order, followed by textures that only the sheet
// holds. The search through the names gathered so far keeps one that is in both from being listed
// twice.
std::vector<std::string> Material::GetTexturePropertyNames() const {
    std::vector<std::string> names;
    if (m_Shader) {
        for (const ShaderPropertyInfo& info : m_Shader->Properties()) {
            if (info.type == ShaderPropertyType::Texture) {
                names.push_back(info.name);
            }
        }
    }
    for (const PropertySheet::Value& value : m_Properties.Values()) {
        const std::string& name = Shader::PropertyName(value.id);
        if (value.kind == PropertySheet::Kind::Texture &&
            std::find(names.begin(), names.end(), name) == names.end()) {
            names.push_back(name);
        }
    }
    return names;
}

std::vector<std::string> Material::shaderKeywords() const {
    std::vector<std::string> names;
    for (int id : m_Keywords) {
        names.push_back(Shader::KeywordName(id));
    }
    return names;
}

// Replaces the whole set. EnableKeyword sorts the ids, drops duplicates and skips empty names.
void Material::SetShaderKeywords(const std::vector<std::string>& keywords) {
    m_Keywords.clear();
    for (const std::string& keyword : keywords) {
        EnableKeyword(keyword);
    }
    // Needed for an empty list: EnableKeyword bumps the version only when it inserts, so clearing
    // alone would otherwise go unnoticed.
    ++m_StateVersion;
}

void Material::EnableKeyword(std::string_view keyword) {
    if (keyword.empty()) {
        return;
    }
    int id = Shader::KeywordToID(keyword);
    // Finds the first id not below the new one, which is both where a duplicate would sit and
    // where to insert. With ids 3 and 7, adding 5 lands before 7 and gives 3, 5, 7; adding 7 again
    // changes nothing. DisableKeyword and IsKeywordEnabled search by halves and rely on this
    // order.
    auto at = std::lower_bound(m_Keywords.begin(), m_Keywords.end(), id);
    if (at == m_Keywords.end() || *at != id) {
        m_Keywords.insert(at, id);
        ++m_StateVersion;
    }
}

void Material::DisableKeyword(std::string_view keyword) {
    int id = Shader::KeywordToID(keyword);
    auto at = std::lower_bound(m_Keywords.begin(), m_Keywords.end(), id);
    if (at != m_Keywords.end() && *at == id) {
        m_Keywords.erase(at);
        ++m_StateVersion;
    }
}

bool Material::IsKeywordEnabled(std::string_view keyword) const {
    return std::binary_search(m_Keywords.begin(), m_Keywords.end(), Shader::KeywordToID(keyword));
}

int Material::passCount() const {
    return m_Shader ? m_Shader->passCount() : 0;
}

// A missing shader and an index without a pass both end in IndexError, whereas FindPass reports
// failure with -1.
std::string Material::GetPassName(int pass) const {
    const ShaderPassInfo* info = m_Shader ? m_Shader->GetPass(pass) : nullptr;
    if (!info) {
        throw IndexError(
            Format("pass {} is out of range (the material has {})", pass, passCount()));
    }
    return info->name;
}

int Material::FindPass(std::string_view passName) const {
    return m_Shader ? m_Shader->FindPass(passName) : -1;
}

// Only the disabled modes are recorded, each once, so a mode that was never mentioned counts as
// enabled. Names are not checked against the shader's passes.
void Material::SetShaderPassEnabled(std::string_view lightMode, bool enabled) {
    auto found = std::find(m_DisabledPasses.begin(), m_DisabledPasses.end(), lightMode);
    if (enabled && found != m_DisabledPasses.end()) {
        m_DisabledPasses.erase(found);
    } else if (!enabled && found == m_DisabledPasses.end()) {
        m_DisabledPasses.emplace_back(lightMode);
    }
    ++m_StateVersion;
}

bool Material::GetShaderPassEnabled(std::string_view lightMode) const {
    return std::find(m_DisabledPasses.begin(), m_DisabledPasses.end(), lightMode) ==
           m_DisabledPasses.end();
}

// Looks at this material's overrides first, then the shader, then its fallbacks by name. An empty
// tag value counts as absent, so the search moves on and may end at the default.
std::string Material::GetTag(std::string_view tag, bool searchFallbacks,
                             std::string_view defaultValue) const {
    for (const auto& [key, value] : m_OverrideTags) {
        if (key == tag) {
            return value;
        }
    }
    const Shader* shader = m_Shader.Get();
    // At most four shaders are asked: the material's own and three fallbacks. The limit also ends
    // the walk when shaders name each other as fallbacks. A fallback that is not found makes the
    // pointer null and stops the loop.
    for (int depth = 0; shader && depth < 4; ++depth) {
        std::string value = shader->GetTag(tag);
        if (!value.empty()) {
            return value;
        }
        if (!searchFallbacks || shader->fallbackName().empty()) {
            break;
        }
        shader = Shader::Find(shader->fallbackName());
    }
    return std::string(defaultValue);
}

void Material::SetOverrideTag(std::string_view tag, std::string_view value) {
    // Removing the old entry first keeps at most one per tag, and makes an empty value mean that
    // the override is dropped.
    std::erase_if(m_OverrideTags, [&](const auto& entry) { return entry.first == tag; });
    if (!value.empty()) {
        m_OverrideTags.emplace_back(tag, value);
    }
    ++m_StateVersion;
}

// Replaces all values and keywords. The shader, queue, disabled passes and tag overrides of this
// material stay as they are.
void Material::CopyPropertiesFromMaterial(const Material& other) {
    m_Properties = other.m_Properties;
    m_Keywords = other.m_Keywords;
    ++m_StateVersion;
}

// Writes into this material only the properties that both sources hold with the same kind.
// Everything else here keeps its value, including textures, matrices and arrays. Shader defaults
// take no part: a float set in start but not in end is skipped.
void Material::Lerp(const Material& start, const Material& end, float t) {
    // Clamping once here allows the unclamped blends below. Floats 2 and 6 give 3 at t = 0.25, and
    // t = 1.5 counts as 1 and gives 6.
    t = Mathf::Clamp01(t);
    auto blend = [&](const PropertySheet& from, const PropertySheet& to) {
        for (const PropertySheet::Value& a : from.Values()) {
            const PropertySheet::Value* b = to.Find(a.id, a.kind);
            if (!b) {
                continue;
            }
            if (a.kind == PropertySheet::Kind::Float) {
                m_Properties.SetFloat(a.id, Mathf::LerpUnclamped(a.vector.x, b->vector.x, t));
            } else if (a.kind == PropertySheet::Kind::Vector && a.isColor) {
                // Colours are written with SetColor so that they stay marked as colours; the plain
                // vector branch below would lose the distinction that StoredColors and
                // StoredVectors depend on.
                m_Properties.SetColor(a.id,
                                      Color::LerpUnclamped(Color(a.vector), Color(b->vector), t));
            } else if (a.kind == PropertySheet::Kind::Vector) {
                m_Properties.SetVector(a.id, Vector4::LerpUnclamped(a.vector, b->vector, t));
            }
        }
    };
    blend(start.m_Properties, end.m_Properties);
}

std::string Material::shaderName() const {
    return m_Shader ? m_Shader->name : std::string();
}

// An unknown name is logged and then passed on as null, so the material ends up with the error
// shader instead of keeping its previous one.
void Material::SetShaderName(const std::string& shaderName) {
    Shader* shader = Shader::Find(shaderName);
    if (!shader) {
        Log::Warning(Format("material \"{}\": there is no shader \"{}\"", name, shaderName));
    }
    SetShader(shader);
}

namespace {

// Builds a name-keyed map from the sheet. The reader returns an empty optional for values that do
// not belong in the map, which lets each Stored method select by kind.
template <class T, class Read>
OrderedMap<std::string, T> Collect(const PropertySheet& sheet, Read&& read) {
    OrderedMap<std::string, T> values;
    for (const PropertySheet::Value& value : sheet.Values()) {
        if (auto item = read(value)) {
            values[Shader::PropertyName(value.id)] = *item;
        }
    }
    return values;
}

} // namespace

OrderedMap<std::string, float> Material::StoredFloats() const {
    return Collect<float>(m_Properties,
                          [](const PropertySheet::Value& value) -> std::optional<float> {
                              if (value.kind == PropertySheet::Kind::Float) {
                                  return value.vector.x;
                              }
                              return std::nullopt;
                          });
}

// Adds to or overwrites what the sheet holds; properties absent from the map are not removed. The
// other SetStored methods work the same way.
void Material::SetStoredFloats(const OrderedMap<std::string, float>& values) {
    for (size_t i = 0; i < values.size(); ++i) {
        SetFloat(Shader::PropertyToID(values.KeyAt(i)), values.ValueAt(i));
    }
}

OrderedMap<std::string, Color> Material::StoredColors() const {
    return Collect<Color>(m_Properties,
                          [](const PropertySheet::Value& value) -> std::optional<Color> {
                              // Colours and plain vectors share the Vector kind and differ only in
                              // isColor. Each goes to its own map so that loading uses the
                              // matching setter.
                              if (value.kind == PropertySheet::Kind::Vector && value.isColor) {
                                  return Color(value.vector);
                              }
                              return std::nullopt;
                          });
}

void Material::SetStoredColors(const OrderedMap<std::string, Color>& values) {
    for (size_t i = 0; i < values.size(); ++i) {
        SetColor(Shader::PropertyToID(values.KeyAt(i)), values.ValueAt(i));
    }
}

OrderedMap<std::string, Vector4> Material::StoredVectors() const {
    return Collect<Vector4>(m_Properties,
                            [](const PropertySheet::Value& value) -> std::optional<Vector4> {
                                if (value.kind == PropertySheet::Kind::Vector && !value.isColor) {
                                    return value.vector;
                                }
                                return std::nullopt;
                            });
}

void Material::SetStoredVectors(const OrderedMap<std::string, Vector4>& values) {
    for (size_t i = 0; i < values.size(); ++i) {
        SetVector(Shader::PropertyToID(values.KeyAt(i)), values.ValueAt(i));
    }
}

OrderedMap<std::string, Ref<Texture>> Material::StoredTextures() const {
    return Collect<Ref<Texture>>(
        m_Properties, [](const PropertySheet::Value& value) -> std::optional<Ref<Texture>> {
            // A texture entry may exist only because a scale or offset was set. The flag keeps
            // such an entry out of this map, while StoredTextureScaleOffsets picks it up through
            // its own flag.
            if (value.kind == PropertySheet::Kind::Texture && value.hasTexture) {
                return value.texture;
            }
            return std::nullopt;
        });
}

void Material::SetStoredTextures(const OrderedMap<std::string, Ref<Texture>>& values) {
    for (size_t i = 0; i < values.size(); ++i) {
        SetTexture(Shader::PropertyToID(values.KeyAt(i)), values.ValueAt(i).Get());
    }
}

OrderedMap<std::string, Vector4> Material::StoredTextureScaleOffsets() const {
    return Collect<Vector4>(
        m_Properties, [](const PropertySheet::Value& value) -> std::optional<Vector4> {
            if (value.kind == PropertySheet::Kind::Texture && value.hasScaleOffset) {
                return value.scaleOffset;
            }
            return std::nullopt;
        });
}

void Material::SetStoredTextureScaleOffsets(const OrderedMap<std::string, Vector4>& values) {
    for (size_t i = 0; i < values.size(); ++i) {
        int id = Shader::PropertyToID(values.KeyAt(i));
        m_Properties.SetTextureScaleOffset(id, values.ValueAt(i));
    }
}

// There is no shader behind a block, so a property it does not hold reads as 0, not as a declared
// default. Use HasProperty to tell that from a stored 0.
float MaterialPropertyBlock::GetFloat(int id) const {
    const PropertySheet::Value* value = m_Sheet.Find(id);
    return value && value->kind != PropertySheet::Kind::Texture ? value->vector.x : 0.0f;
}

int MaterialPropertyBlock::GetInt(int id) const {
    return Mathf::FloatToInt(GetFloat(id));
}

Color MaterialPropertyBlock::GetColor(int id) const {
    return Color(GetVector(id));
}

Vector4 MaterialPropertyBlock::GetVector(int id) const {
    const PropertySheet::Value* value = m_Sheet.Find(id);
    return value && value->kind != PropertySheet::Kind::Texture ? value->vector : Vector4::zero;
}

Matrix4x4 MaterialPropertyBlock::GetMatrix(int id) const {
    const PropertySheet::Value* value = m_Sheet.Find(id, PropertySheet::Kind::Matrix);
    return value ? value->matrix : Matrix4x4::identity;
}

Texture* MaterialPropertyBlock::GetTexture(int id) const {
    const PropertySheet::Value* value = m_Sheet.Find(id, PropertySheet::Kind::Texture);
    return value ? value->texture.Get() : nullptr;
}

void MaterialPropertyBlock::CopyFrom(const MaterialPropertyBlock& other) {
    m_Sheet.Merge(other.m_Sheet);
}

} // namespace Vantor
