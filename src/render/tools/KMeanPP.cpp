/*
 * Builds a colour palette in small steps around shared statics: the current job, the means and a
 * random generator. KMeansPP checks the input, folds equal pixels into counted distinct colours
 * and stores a fresh job; CheckAndMoveNext then runs one Step of it per call. The steps seed the
 * centres, file the distinct colours under their nearest centre one cluster at a time, and move
 * the centres, until a pass changes nothing or the iteration limit is reached. The finished means
 * are copied to the caller and the job is dropped.
 */
#include "render/tools/KMeanPP.h"

#include <algorithm>
#include <random>
#include <unordered_map>

#include "engine/core/Format.h"
#include "engine/reflect/Registry.h"
#include "shell/core/Logger.h"

namespace Vantor {

namespace {

constexpr uint32_t kDefaultSeed = 5489u;

std::mt19937& Random() {
    static std::mt19937 random(kDefaultSeed);
    return random;
}

// KMeansPP sizes this to k default colours; the real ones are written only by the step that
// finishes the job.
std::vector<Color32>& Means() {
    static std::vector<Color32> means;
    return means;
}

/// The squared distance as an exact integer (at most 3 x 255^2).
uint64_t SquaredDistance(Color32 a, Color32 b) noexcept {
    int64_t dr = int64_t{a.r} - b.r;
    int64_t dg = int64_t{a.g} - b.g;
    int64_t db = int64_t{a.b} - b.b;
    return static_cast<uint64_t>(dr * dr + dg * dg + db * db);
}

// Most used first; stable, so entries with equal counts keep the order they had.
void SortByCount(std::vector<KMeanPP::ColorItem>& items) {
    std::stable_sort(
        items.begin(), items.end(),
        [](const KMeanPP::ColorItem& a, const KMeanPP::ColorItem& b) { return a.Cnt > b.Cnt; });
}

} // namespace

/// The running job: a state machine that each `CheckAndMoveNext` advances by one step.
struct KMeanPP::Job {
    // Seed leads to Setup, which falls into Iterate; after that Walk and Iterate alternate. One
    // iteration takes k + 1 calls: with k = 3, an Iterate call walks cluster 0, two Walk calls do
    // clusters 1 and 2, and a third recomputes the centres.
    enum class Stage { Seed, Setup, Iterate, Walk };

    int k = 0;
    std::vector<ColorItem> distinct;
    std::vector<ColorItem> centres;
    std::vector<std::vector<ColorItem>> clusters;
    // The next assignment, filled by Walk while clusters stays unchanged, then swapped in by
    // Recompute.
    std::vector<std::vector<ColorItem>> scratch;
    int iteration = 0;
    // Distinct colours that changed cluster in the current pass; zero at the next head ends the
    // job.
    int changes = 0;
    int walking = 0;
    Stage stage = Stage::Seed;

    /// Advances one step; true when the palette is ready in `Means()`.
    bool Step();

private:
    void Seed();
    bool Head();
    void Walk(int index);
    void Recompute();
    void FinishFromCentres();
};

namespace {

std::unique_ptr<KMeanPP::Job>& Current() {
    static std::unique_ptr<KMeanPP::Job> job;
    return job;
}

} // namespace

// Picks k different starting colours. The first is drawn uniformly, each later one in proportion
// to its weight; pixel counts play no part. Squared distances of 100 and 400 to the nearest centre
// give weights 10000 and 160000, so the second colour is 16 times as likely. Needs more distinct
// colours than k, which Step checks first.
void KMeanPP::Job::Seed() {
    size_t n = distinct.size();
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    std::uniform_int_distribution<size_t> any(0, n - 1);
    std::vector<bool> chosen(n, false);
    size_t first = any(Random());
    centres.push_back(distinct[first]);
    chosen[first] = true;
    // Weights are fourth powers of distances: up to 3.8e10 each, summed over every colour, so
    // they are kept in 64 bits.
    std::vector<uint64_t> weights(n);
    for (int c = 1; c < k; ++c) {
        uint64_t sum = 0;
        for (size_t i = 0; i < n; ++i) {
            if (chosen[i]) {
                weights[i] = 0;
                continue;
            }
            uint64_t nearest = UINT64_MAX;
            for (const ColorItem& centre : centres) {
                nearest = std::min(nearest, SquaredDistance(distinct[i].color, centre.color));
            }
            weights[i] = nearest * nearest;
            sum += weights[i];
        }
        double target = unit(Random()) * static_cast<double>(sum);
        size_t pick = n;
        size_t lastPositive = n;
        uint64_t running = 0;
        // Adds up weights until the drawn target is reached: weights 0, 16, 81 and a draw of 0.5
        // give a target of 48.5, reached at 97, so index 2 is taken. Skipping zero weights keeps a
        // target of 0 from picking an existing centre.
        for (size_t i = 0; i < n; ++i) {
            if (weights[i] == 0) {
                continue;
            }
            lastPositive = i;
            running += weights[i];
            if (static_cast<double>(running) >= target) {
                pick = i;
                break;
            }
        }
        // Rounding of r x S can leave the running sum short of it: the last colour of positive
        // weight is then the one.
        if (pick == n) {
            pick = lastPositive;
        }
        if (pick == n) {
            // Every other colour is already a centre (cannot happen while n > k).
            break;
        }
        centres.push_back(distinct[pick]);
        chosen[pick] = true;
    }
}

bool KMeanPP::Job::Head() {
    // Setup sets changes to 1 so that the first pass gets through this test.
    if (changes <= 0 || iteration >= kIterationLimit) {
        if (iteration >= kIterationLimit) {
            Logger::LogWarning("Warning: terminated k-means due to max number of iterations");
        }
        FinishFromCentres();
        return true;
    }
    changes = 0;
    for (auto& list : scratch) {
        list.clear();
    }
    walking = 0;
    Walk(walking);
    return false;
}

// Files each colour of one cluster under its nearest centre. The centres stay put during a pass,
// so spreading it over several calls does not alter the result. The strict comparison gives ties
// to the lowest index, and squared distances of at most 195075 fit a float exactly.
void KMeanPP::Job::Walk(int index) {
    for (const ColorItem& item : clusters[static_cast<size_t>(index)]) {
        size_t nearest = 0;
        float best = Distance(item.color, centres[0].color);
        for (size_t c = 1; c < centres.size(); ++c) {
            float d = Distance(item.color, centres[c].color);
            if (d < best) {
                best = d;
                nearest = c;
            }
        }
        scratch[nearest].push_back(item);
        if (static_cast<int>(nearest) != index) {
            ++changes;
        }
    }
}

void KMeanPP::Job::Recompute() {
    for (size_t i = 0; i < clusters.size(); ++i) {
        clusters[i].swap(scratch[i]);
    }
    std::vector<uint8_t> channel;
    for (size_t i = 0; i < clusters.size(); ++i) {
        const auto& members = clusters[i];
        ColorItem centre; // an empty cluster's centre is black, alpha 0, count 0
        if (!members.empty()) {
            auto median = [&](uint8_t Color32::*part) {
                channel.clear();
                for (const ColorItem& item : members) {
                    channel.push_back(item.color.*part);
                }
                std::sort(channel.begin(), channel.end());
                // The upper median over distinct colours, not weighted by count: 10, 20, 30, 40
                // gives 30. Each channel is taken alone, so a centre can be a colour that no pixel
                // has.
                return channel[channel.size() / 2];
            };
            centre.color = {median(&Color32::r), median(&Color32::g), median(&Color32::b), 0};
            for (const ColorItem& item : members) {
                centre.Cnt += item.Cnt;
            }
        }
        centres[i] = centre;
    }
    ++iteration;
}

void KMeanPP::Job::FinishFromCentres() {
    // Empty clusters have count 0 and so come last, ending up as opaque black.
    SortByCount(centres);
    std::vector<Color32>& means = Means();
    for (size_t j = 0; j < means.size() && j < centres.size(); ++j) {
        means[j] = centres[j].color;
        means[j].a = 255;
    }
}

bool KMeanPP::Job::Step() {
    switch (stage) {
    case Stage::Seed: {
        // With no more distinct colours than k there is nothing to cluster: the palette is the
        // colours by count, with the least used one repeated to fill it. Colours A and B with k =
        // 4 give A, B, B, B.
        if (distinct.size() <= static_cast<size_t>(k)) {
            SortByCount(distinct);
            std::vector<Color32>& means = Means();
            for (size_t j = 0; j < means.size(); ++j) {
                means[j] = distinct[std::min(j, distinct.size() - 1)].color;
            }
            return true;
        }
        Seed();
        stage = Stage::Setup;
        return false;
    }
    case Stage::Setup:
        // Every colour starts in cluster 0; the first iteration's head runs in the same call.
        clusters.assign(static_cast<size_t>(k), {});
        scratch.assign(static_cast<size_t>(k), {});
        clusters[0] = distinct;
        changes = 1;
        iteration = 0;
        [[fallthrough]];
    case Stage::Iterate: {
        if (Head()) {
            return true;
        }
        stage = Stage::Walk;
        return false;
    }
    case Stage::Walk: {
        ++walking;
        if (walking < k) {
            Walk(walking);
            return false;
        }
        Recompute();
        stage = Stage::Iterate;
        return false;
    }
    }
    return true;
}

// --- the service
// -----------------------------------------------------------------------------------

void KMeanPP::ColorItem::Describe(TypeBuilder<ColorItem>& type) {
    type.Field("color", &ColorItem::color, Script).Field("Cnt", &ColorItem::Cnt, Script);
}

void Describe(TypeBuilder<KMeanPP::ReturnState>& type) {
    using R = KMeanPP::ReturnState;
    type.Value("RS_Uninitalize", R::RS_Uninitalize)
        .Value("RS_Uncomplate", R::RS_Uncomplate)
        .Value("RS_Complate", R::RS_Complate);
}

void KMeanPP::Describe(TypeBuilder<KMeanPP>& type) {
    type.Method("KMeansPP", &KMeanPP::KMeansPP, Script)
        .Method("CheckAndMoveNext", &KMeanPP::CheckAndMoveNext, Script)
        .Method("SetSeed", &KMeanPP::SetSeed, Script)
        .Method("ColorToIndex", &KMeanPP::ColorToIndex, Script)
        .Method("Distance", &KMeanPP::Distance, Script)
        .Property("s_Means", &KMeanPP::s_Means, Script);
}

float KMeanPP::Distance(Color32 a, Color32 b) noexcept {
    return static_cast<float>(SquaredDistance(a, b));
}

const std::vector<Color32>& KMeanPP::s_Means() {
    return Means();
}

void KMeanPP::SetSeed(uint32_t seed) {
    Random().seed(seed);
}

void KMeanPP::ResetClassState() {
    Current().reset();
    Means().clear();
    Random().seed(kDefaultSeed);
}

bool KMeanPP::KMeansPP(const std::vector<Color32>& colors, int k) {
    // The checks come before the reset, so a rejected call leaves a running job and its means
    // alone. They count pixels, not distinct colours; Step deals with too few of those.
    if (k <= 0) {
        Logger::LogWarning("KMeansPP colors == null || k <= 0");
        return false;
    }
    if (colors.size() <= 1) {
        Logger::LogWarning("KMeansPP colors.Length <= 1");
        return false;
    }
    if (colors.size() <= static_cast<size_t>(k)) {
        Logger::LogWarning(
            Format("KMeansPP colors.Length <= k  colors.Length:{}k:{}", colors.size(), k));
        return false;
    }
    Current().reset();
    Means().assign(static_cast<size_t>(k), Color32{});
    auto job = std::make_unique<Job>();
    job->k = k;
    std::unordered_map<int, size_t> seen;
    for (const Color32& pixel : colors) {
        // The map value is the colour's index in distinct, which equals the list's size before the
        // push. Alpha is not in the key, so pixels that differ in alpha alone share the first
        // one's entry.
        auto [at, added] = seen.try_emplace(ColorToIndex(pixel), job->distinct.size());
        if (added) {
            job->distinct.push_back({pixel, 1});
        } else {
            ++job->distinct[at->second].Cnt;
        }
    }
    Current() = std::move(job);
    return true;
}

int KMeanPP::CheckAndMoveNext(std::vector<Color32>& colors) {
    // A reference to the shared slot, so the reset below empties it and the next call reports
    // RS_Uninitalize.
    std::unique_ptr<Job>& job = Current();
    if (!job) {
        return static_cast<int>(ReturnState::RS_Uninitalize);
    }
    if (!job->Step()) {
        return static_cast<int>(ReturnState::RS_Uncomplate);
    }
    job.reset();
    colors = Means();
    return static_cast<int>(ReturnState::RS_Complate);
}

} // namespace Vantor
