/*
 * Keeps shader values in one vector sorted by id, so that lookups are binary searches. Each setter
 * asks Slot for the entry of its id and kind, then fills the field which that kind uses. Slot,
 * Remove and Clear all draw a new version from one counter shared by every sheet, so comparing two
 * version numbers is enough to notice a change.
 */
#include "engine/gfx/PropertySheet.h"

namespace Vantor {

namespace {

uint32_t g_SheetVersions = 1;

} // namespace

// An entry of another kind is reset whole, so a float set over a texture drops the texture, its
// tiling and both flags. The returned reference lasts only until the next insertion or removal.
PropertySheet::Value& PropertySheet::Slot(int id, Kind kind) {
    // Versions are unique across sheets, so that a draw never mistakes one sheet for another.
    m_Version = ++g_SheetVersions;
    auto at = std::lower_bound(m_Values.begin(), m_Values.end(), id,
                               [](const Value& value, int key) { return value.id < key; });
    if (at == m_Values.end() || at->id != id) {
        // Inserting at the lower bound keeps the ids sorted, which Find relies on.
        at = m_Values.insert(at, Value());
        at->id = id;
    } else if (at->kind != kind) {
        *at = Value();
        at->id = id;
    }
    at->kind = kind;
    return *at;
}

void PropertySheet::SetFloat(int id, float value) {
    Value& slot = Slot(id, Kind::Float);
    slot.vector = {value, 0.0f, 0.0f, 0.0f};
}

void PropertySheet::SetVector(int id, Vector4 value) {
    Value& slot = Slot(id, Kind::Vector);
    slot.vector = value;
    slot.isColor = false;
}

void PropertySheet::SetColor(int id, Color value) {
    Value& slot = Slot(id, Kind::Vector);
    slot.vector = static_cast<Vector4>(value);
    slot.isColor = true;
}

void PropertySheet::SetMatrix(int id, const Matrix4x4& value) {
    Slot(id, Kind::Matrix).matrix = value;
}

void PropertySheet::SetTexture(int id, Texture* texture) {
    Value& slot = Slot(id, Kind::Texture);
    slot.texture = texture;
    slot.hasTexture = true;
}

// Shares its entry with SetTexture: either can come first, and neither undoes the other.
void PropertySheet::SetTextureScaleOffset(int id, Vector4 scaleOffset) {
    Value& slot = Slot(id, Kind::Texture);
    slot.scaleOffset = scaleOffset;
    slot.hasScaleOffset = true;
}

void PropertySheet::SetFloatArray(int id, std::vector<float> values) {
    Slot(id, Kind::FloatArray).floats = std::move(values);
}

void PropertySheet::SetVectorArray(int id, std::vector<Vector4> values) {
    Slot(id, Kind::VectorArray).vectors = std::move(values);
}

void PropertySheet::SetVectorArray(int id, std::span<const Vector4> values) {
    Slot(id, Kind::VectorArray).vectors.assign(values.begin(), values.end());
}

void PropertySheet::SetMatrixArray(int id, std::vector<Matrix4x4> values) {
    Slot(id, Kind::MatrixArray).matrices = std::move(values);
}

const PropertySheet::Value* PropertySheet::Find(int id) const {
    auto at = std::lower_bound(m_Values.begin(), m_Values.end(), id,
                               [](const Value& value, int key) { return value.id < key; });
    return at != m_Values.end() && at->id == id ? &*at : nullptr;
}

const PropertySheet::Value* PropertySheet::Find(int id, Kind kind) const {
    const Value* value = Find(id);
    return value && value->kind == kind ? value : nullptr;
}

void PropertySheet::Remove(int id) {
    std::erase_if(m_Values, [id](const Value& value) { return value.id == id; });
    m_Version = ++g_SheetVersions;
}

void PropertySheet::Clear() {
    m_Values.clear();
    m_Version = ++g_SheetVersions;
}

// Entries are copied whole, so a texture entry without tiling also replaces tiling that was set
// here.
void PropertySheet::Merge(const PropertySheet& other) {
    for (const Value& value : other.m_Values) {
        Slot(value.id, value.kind) = value;
    }
}

} // namespace Vantor
