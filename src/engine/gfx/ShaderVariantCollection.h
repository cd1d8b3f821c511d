#pragma once

#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/gfx/Shader.h"
#include "engine/reflect/Object.h"

namespace Vantor {

template <class T>
class TypeBuilder;

/// A list of shader variants, each a shader and the keywords it is drawn with, that can be
/// compiled ahead of use: `WarmUp` builds their programs now, so that the first frame that
/// draws one does not stall on the compiler.
class ShaderVariantCollection final : public Object {
public:
    static void Describe(TypeBuilder<ShaderVariantCollection>& type);

    struct ShaderVariant {
        static void Describe(TypeBuilder<ShaderVariant>& type);
        Ref<Shader> shader;
        std::vector<std::string> keywords;
        bool operator==(const ShaderVariant&) const = default;
    };

    std::vector<ShaderVariant> variants;

    int variantCount() const noexcept { return static_cast<int>(variants.size()); }
    /// The distinct shaders among the variants.
    int shaderCount() const;
    /// Whether every variant was built by the last `WarmUp` with the current context.
    bool isWarmedUp() const;

    /// Adds a variant unless it is there already; false for a missing shader or a repeat.
    bool Add(const ShaderVariant& variant);
    bool Contains(const ShaderVariant& variant) const;
    void Clear();

    /// Builds the program of every pass of each variant's shader (its active sub-shader) for the
    /// variant's keywords, on top of the global keywords in force. Without a drawing context it
    /// builds nothing.
    void WarmUp();

private:
    uint32_t m_WarmedGeneration = 0;
    size_t m_WarmedCount = 0;
};

} // namespace Vantor
