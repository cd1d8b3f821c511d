/*
 * Keeps a list of shader and keyword combinations and compiles their programs ahead of the first
 * draw. WarmUp asks each live shader for its programs, then stores the context generation and list
 * size, which isWarmedUp compares with the present ones. Growing the list or recreating the
 * context therefore calls for another WarmUp.
 */
#include "engine/gfx/ShaderVariantCollection.h"

#include <algorithm>

#include "engine/gfx/Display.h"
#include "engine/reflect/Registry.h"

namespace Vantor {

void ShaderVariantCollection::ShaderVariant::Describe(TypeBuilder<ShaderVariant>& type) {
    type.Field("shader", &ShaderVariant::shader, Stored | Script)
        .Field("keywords", &ShaderVariant::keywords, Stored | Script);
}

void ShaderVariantCollection::Describe(TypeBuilder<ShaderVariantCollection>& type) {
    using T = ShaderVariantCollection;
    type.Base<Object>()
        .Field("variants", &T::variants, Stored | Script)
        .Property("variantCount", &T::variantCount, Script)
        .Property("shaderCount", &T::shaderCount, Script)
        .Property("isWarmedUp", &T::isWarmedUp, Script)
        .Method("Add", &T::Add, Script)
        .Method("Contains", &T::Contains, Script)
        .Method("Clear", &T::Clear, Script)
        .Method("WarmUp", &T::WarmUp, Script);
}

// Counts distinct shaders, skipping empty references: variants of A, A and B give 2.
int ShaderVariantCollection::shaderCount() const {
    std::vector<const Shader*> seen;
    for (const ShaderVariant& variant : variants) {
        if (variant.shader &&
            std::find(seen.begin(), seen.end(), variant.shader.Get()) == seen.end()) {
            seen.push_back(variant.shader.Get());
        }
    }
    return static_cast<int>(seen.size());
}

bool ShaderVariantCollection::isWarmedUp() const {
    return Display::HasContext() && m_WarmedGeneration == Display::ContextGeneration() &&
           m_WarmedCount == variants.size();
}

// Returns false, leaving the list unchanged, for a variant without a shader or one already
// present.
bool ShaderVariantCollection::Add(const ShaderVariant& variant) {
    if (!variant.shader || Contains(variant)) {
        return false;
    }
    variants.push_back(variant);
    return true;
}

bool ShaderVariantCollection::Contains(const ShaderVariant& variant) const {
    return std::find(variants.begin(), variants.end(), variant) != variants.end();
}

void ShaderVariantCollection::Clear() {
    variants.clear();
    // Matches the now empty list, so a collection warmed in the current context still reports
    // itself warmed up.
    m_WarmedCount = 0;
}

void ShaderVariantCollection::WarmUp() {
    if (!Display::HasContext()) {
        return;
    }
    for (const ShaderVariant& variant : variants) {
        Shader* shader = variant.shader.Get();
        // Entries can also reach the public list without passing through Add, and a shader may
        // have been destroyed since.
        if (!shader || !shader->IsAlive()) {
            continue;
        }
        std::vector<int> keywords;
        keywords.reserve(variant.keywords.size());
        for (const std::string& keyword : variant.keywords) {
            keywords.push_back(Shader::KeywordToID(keyword));
        }
        // Ordering by id makes the list independent of how the names were stored: ids 7, 3 and 3,
        // 7 both become 3, 7.
        std::sort(keywords.begin(), keywords.end());
        for (int pass = 0; pass < shader->passCount(); ++pass) {
            // The returned program is ignored; the call is made for the compile it triggers on
            // first use.
            shader->ProgramFor(pass, keywords, false);
        }
    }
    m_WarmedGeneration = Display::ContextGeneration();
    // Skipped entries count too, because isWarmedUp compares against the full list size.
    m_WarmedCount = variants.size();
}

} // namespace Vantor
