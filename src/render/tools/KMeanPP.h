#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Color.h"

namespace Vantor {

template <class T>
class TypeBuilder;

/// Reduces pixel colours to a palette of k, most used first: k-means++ seeding, then k-means
/// iterations whose centres are per-channel medians. One job at a time for the whole process,
/// spread over calls: start it with `KMeansPP`, then call `CheckAndMoveNext` (once a frame, say)
/// until it hands out the palette.
class KMeanPP {
public:
    static void Describe(TypeBuilder<KMeanPP>& type);

    enum class ReturnState { RS_Uninitalize = -1, RS_Uncomplate = 0, RS_Complate = 1 };

    /// A distinct colour and how many pixels it stands for.
    struct ColorItem {
        static void Describe(TypeBuilder<ColorItem>& type);
        Color32 color;
        int Cnt = 0;
        bool operator==(const ColorItem&) const = default;
    };

    static constexpr int kIterationLimit = 5000;

    /// Starts a job, dropping a running one; false (with a warning) for unusable input.
    static bool KMeansPP(const std::vector<Color32>& colors, int k);
    /// Advances the job one step; on the step that finishes it, `colors` becomes the palette.
    static int CheckAndMoveNext(std::vector<Color32>& colors);
    /// The palette being produced.
    static const std::vector<Color32>& s_Means();
    /// The seeding's random source starts again from `seed`.
    static void SetSeed(uint32_t seed);
    /// No job, the default seed (see `ClassState`).
    static void ResetClassState();

    /// Red, green and blue packed; alpha takes no part.
    static int ColorToIndex(Color32 color) noexcept {
        return color.r * 65536 + color.g * 256 + color.b;
    }
    /// The squared distance over red, green and blue.
    static float Distance(Color32 a, Color32 b) noexcept;

    /// The running job's state machine.
    struct Job;
};

void Describe(TypeBuilder<KMeanPP::ReturnState>& type);

} // namespace Vantor
