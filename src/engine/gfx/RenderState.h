/*
 * Holds the blending, raster, depth and stencil settings of a draw as plain values, with defaults
 * for an opaque one: blending off, back faces culled, depth written and tested with LessEqual,
 * stencil off. RenderStateBlock gathers one of each with a bit mask that says which of them count,
 * so a reader asks Has before using a part. Each struct compares member by member.
 */
#pragma once

#include <cstdint>

namespace Vantor {

// The values are fixed: shaders, materials and stored settings use them.
enum class BlendMode {
    Zero = 0,
    One = 1,
    DstColor = 2,
    SrcColor = 3,
    OneMinusDstColor = 4,
    SrcAlpha = 5,
    OneMinusSrcColor = 6,
    DstAlpha = 7,
    OneMinusDstAlpha = 8,
    SrcAlphaSaturate = 9,
    OneMinusSrcAlpha = 10,
};
enum class BlendOp { Add = 0, Subtract = 1, ReverseSubtract = 2, Min = 3, Max = 4 };
enum class CullMode { Off = 0, Front = 1, Back = 2 };
enum class CompareFunction {
    Disabled = 0,
    Never = 1,
    Less = 2,
    Equal = 3,
    LessEqual = 4,
    Greater = 5,
    NotEqual = 6,
    GreaterEqual = 7,
    Always = 8,
};
enum class StencilOp {
    Keep = 0,
    Zero = 1,
    Replace = 2,
    IncrementSaturate = 3,
    DecrementSaturate = 4,
    Invert = 5,
    IncrementWrap = 6,
    DecrementWrap = 7,
};
// These are bits to combine: red and alpha alone is 8 | 1 = 9, and All is 8 + 4 + 2 + 1 = 15. Red
// is the highest bit, not the lowest.
enum class ColorWriteMask { Alpha = 1, Blue = 2, Green = 4, Red = 8, All = 15 };

/// The stencil part of a render state.
struct StencilState {
    bool enabled = false;
    uint8_t readMask = 255;
    uint8_t writeMask = 255;
    CompareFunction compareFunction = CompareFunction::Always;
    StencilOp passOperation = StencilOp::Keep;
    StencilOp failOperation = StencilOp::Keep;
    StencilOp zFailOperation = StencilOp::Keep;

    bool operator==(const StencilState&) const = default;
};

struct BlendState {
    bool enabled = false;
    // One and Zero keep the source and drop the destination, so these factors overwrite even when
    // blending is enabled.
    BlendMode sourceColorBlendMode = BlendMode::One;
    BlendMode destinationColorBlendMode = BlendMode::Zero;
    BlendMode sourceAlphaBlendMode = BlendMode::One;
    BlendMode destinationAlphaBlendMode = BlendMode::Zero;
    BlendOp colorBlendOperation = BlendOp::Add;
    BlendOp alphaBlendOperation = BlendOp::Add;
    // An int, because combinations such as 9 have no enumerator of their own.
    int writeMask = static_cast<int>(ColorWriteMask::All);

    bool operator==(const BlendState&) const = default;
};

struct DepthState {
    bool writeEnabled = true;
    CompareFunction compareFunction = CompareFunction::LessEqual;

    bool operator==(const DepthState&) const = default;
};

struct RasterOverride {
    CullMode cullingMode = CullMode::Back;
    float offsetFactor = 0.0f;
    float offsetUnits = 0.0f;

    bool operator==(const RasterOverride&) const = default;
};

/// Which parts of a `RenderStateBlock` replace the shader pass's own state.
enum class RenderStateMask {
    Nothing = 0,
    Blend = 1,
    Raster = 2,
    Depth = 4,
    Stencil = 8,
    Everything = 15,
};

/// State that a draw of many renderers forces on every pass it draws, such as a stencil
/// override of the interface.
struct RenderStateBlock {
    int mask = static_cast<int>(RenderStateMask::Nothing);
    BlendState blendState;
    RasterOverride rasterState;
    DepthState depthState;
    StencilState stencilState;
    int stencilReference = 0;

    // With mask 5 (Blend | Depth), Has(Blend) is true and Has(Raster) is false, as 5 & 2 is 0.
    // Asking for Everything is true as soon as one part is set.
    bool Has(RenderStateMask part) const noexcept { return (mask & static_cast<int>(part)) != 0; }
    // Also compares parts whose mask bit is off, so two blocks with the same effect can still
    // differ.
    bool operator==(const RenderStateBlock&) const = default;
};

} // namespace Vantor
