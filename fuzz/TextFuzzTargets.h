#pragma once

// What the text fuzzer does with each input, shared with the test that replays its corpus: the
// first byte picks the layout settings, the rest is markup laid out with them and measured.
// Layout never fails on markup; a crash, a sanitizer report or a broken count is a finding.

#include <cstdint>
#include <cstdlib>
#include <span>
#include <string_view>

#include "engine/core/Text.h"
#include "engine/text/TextGenerator.h"

namespace Vantor::Fuzz {

inline void LayOutText(std::span<const uint8_t> input) {
    Font* font = Font::GetDefault();
    if (!font || input.empty()) {
        return;
    }
    uint8_t bits = input[0];
    std::string_view markup(reinterpret_cast<const char*>(input.data() + 1), input.size() - 1);
    TextGenerationSettings settings;
    settings.font = font;
    settings.fontSize = 8 + (bits & 15) * 3;
    settings.richText = (bits & 16) == 0;
    settings.horizontalOverflow =
        (bits & 32) ? HorizontalWrapMode::Overflow : HorizontalWrapMode::Wrap;
    settings.verticalOverflow =
        (bits & 64) ? VerticalWrapMode::Overflow : VerticalWrapMode::Truncate;
    settings.resizeTextForBestFit = (bits & 128) != 0;
    settings.textAnchor = static_cast<TextAnchor>(bits % 9);
    settings.fontStyle = static_cast<FontStyle>(bits % 5);
    settings.generationExtents = {120.0f, 60.0f};
    static TextGenerator generator;
    generator.Populate(markup, settings);
    int64_t units = Utf16Length(markup);
    if (generator.characterCount() != units || generator.characterCountVisible() > units ||
        generator.vertexCount() != generator.characterCountVisible() * 4) {
        std::abort();
    }
    generator.GetPreferredWidth(markup, settings);
    generator.GetPreferredHeight(markup, settings);
}

} // namespace Vantor::Fuzz
