/*
 * Finds a typeface for a character, measures its advance and renders it to an image. A face number
 * combines family and weight, and its font is opened through fontconfig on first use and kept
 * until the end. Choices are cached by character, weight and script. Measuring and rendering share
 * the same open fonts, so each sets the size it needs before it reads anything.
 */
#include "runtime/render/Fonts.hpp"

#include <fmt/core.h>
#include <fontconfig/fontconfig.h>

#include <stdexcept>

#include "runtime/text/Locale.hpp"

namespace rt {
namespace {

// The order is the fallback chain. A face is family * 3 + weight, so face 7 is family 2 in weight
// 1; `kChineseFamily` is an index into this list.
constexpr std::array kFamilyNames{"M PLUS 1", "Noto Sans", "Noto Sans CJK SC"};
constexpr int kChineseFamily = 2;
// Indexed by the value of `FontWeight`, so the order has to follow that enum.
constexpr std::array kWeightValues{FC_WEIGHT_MEDIUM, FC_WEIGHT_BOLD, FC_WEIGHT_BLACK};

/// Advances come in whole pixels, so they are read at a size where that no longer matters.
constexpr int kMeasuringSize = 1000;

using Pattern = std::unique_ptr<FcPattern, decltype(&FcPatternDestroy)>;

/// Opens the installed font that is closest to the request.
TTF_Font* OpenInstalled(const char* family, int weight) {
    const Pattern request(
        FcPatternBuild(nullptr, FC_FAMILY, FcTypeString, family, FC_WEIGHT, FcTypeInteger, weight, nullptr),
        FcPatternDestroy);
    const std::unique_ptr<FcConfig, decltype(&FcConfigDestroy)> config(FcInitLoadConfigAndFonts(), FcConfigDestroy);
    // Fontconfig expects both substitutions to be done on a request before it is matched.
    FcConfigSubstitute(config.get(), request.get(), FcMatchPattern);
    FcDefaultSubstitute(request.get());

    FcResult result = FcResultNoMatch;
    const Pattern match(FcFontMatch(config.get(), request.get(), &result), FcPatternDestroy);
    // The string belongs to `match`, which has to live until the font is opened.
    FcChar8* file = nullptr;
    if (!match || FcPatternGetString(match.get(), FC_FILE, 0, &file) != FcResultMatch) return nullptr;
    int index = 0;
    FcPatternGetInteger(match.get(), FC_INDEX, 0, &index);
    return TTF_OpenFontIndex(reinterpret_cast<const char*>(file), kMeasuringSize, index);
}

}  // namespace

bool IsIdeographic(char32_t character) {
    return (character >= 0x2E80 && character <= 0x30FF) || (character >= 0x3400 && character <= 0x9FFF) ||
           (character >= 0xF900 && character <= 0xFAFF) || (character >= 0xFF00 && character <= 0xFF9F);
}

Fonts::Fonts() {
    if (TTF_Init() != 0) throw std::runtime_error(fmt::format("Cannot set up fonts: {}", TTF_GetError()));
}

Fonts::~Fonts() {
    // Fonts have to be closed before SDL_ttf shuts down.
    for (TTF_Font* face : faces_) TTF_CloseFont(face);
    TTF_Quit();
}

TTF_Font* Fonts::Open(int face) {
    // A reference to the slot, so the opened font is remembered. After a failure the slot stays
    // null and the next call tries again.
    TTF_Font*& font = faces_.at(face);
    if (!font) {
        const char* family = kFamilyNames[face / kWeights];
        font = OpenInstalled(family, kWeightValues[face % kWeights]);
        if (!font) throw std::runtime_error(fmt::format("Cannot open the font {} or any other in its place", family));
        TTF_SetFontHinting(font, TTF_HINTING_NONE);
    }
    return font;
}

Fonts::Choice Fonts::Choose(char32_t character, FontWeight weight) {
    // The main family has Japanese forms, and too few of them for Chinese, which would come out in two typefaces.
    const bool chinese = IsIdeographic(character) && GetLocale().starts_with("zh");
    // Bit 0 is the Chinese flag, bits 1 and 2 the weight, and the character lies above them: 'A'
    // (65) in weight 1 gives 520 + 2 = 522. With the flag in the key, a change of locale cannot
    // return a choice made for the other script.
    const std::uint32_t key = character << 3 | static_cast<std::uint32_t>(weight) << 1 | chinese;
    auto known = choices_.find(key);
    if (known == choices_.end()) {
        known = choices_.emplace(key, Search(character, weight, chinese ? kChineseFamily : 0)).first;
    }
    return known->second;
}

Fonts::Choice Fonts::Search(char32_t character, FontWeight weight, int firstFamily) {
    // Stays the main family in this weight when the loop finds nothing.
    int face = static_cast<int>(weight);
    for (int family = firstFamily; family < kFamilies; ++family) {
        const int candidate = family * kWeights + static_cast<int>(weight);
        if (TTF_GlyphIsProvided32(Open(candidate), character)) {
            face = candidate;
            break;
        }
    }

    TTF_Font* font = Open(face);
    // `Render` leaves the shared font at whatever size it last drew, so the measuring size is set
    // each time. An advance of 560 then means 0.56 em.
    TTF_SetFontSize(font, kMeasuringSize);
    int advance = 0;
    TTF_GlyphMetrics32(font, character, nullptr, nullptr, nullptr, nullptr, &advance);
    return {face, static_cast<float>(advance) / kMeasuringSize};
}

Fonts::GlyphImage Fonts::Render(int face, char32_t character, int pixelSize, int outline) {
    TTF_Font* font = Open(face);
    TTF_SetFontSize(font, pixelSize);
    int left = 0;
    int top = 0;
    // Measured before the outline is set; its width is added by hand below. A character reaching 3
    // pixels to the left with an outline of 2 starts at x = 5.
    TTF_GlyphMetrics32(font, character, &left, nullptr, nullptr, &top, nullptr);
    // A rendered line grows to the left and upwards for a character that reaches out of it.
    const Vec2 origin{static_cast<float>(std::max(-left, 0) + outline),
                      static_cast<float>(std::max(top, TTF_FontAscent(font)) + outline)};

    TTF_SetFontOutline(font, outline);
    const SdlPtr<SDL_Surface> line(TTF_RenderGlyph32_Blended(font, character, {255, 255, 255, 255}));
    // The font is shared, so the outline must not linger for the next measurement or plain glyph.
    TTF_SetFontOutline(font, 0);
    if (!line) return {};
    return {SdlPtr<SDL_Surface>(SDL_ConvertSurfaceFormat(line.get(), SDL_PIXELFORMAT_RGBA32, 0)), origin};
}

}  // namespace rt
