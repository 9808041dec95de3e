#pragma once

#include <SDL_ttf.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <unordered_map>

#include "runtime/render/Sdl.hpp"
#include "runtime/render/TextLayout.hpp"

namespace rt {

/// The installed typefaces that text is set in, each opened when a character first needs it.
class Fonts {
public:
    struct Choice {
        int face;
        float advance;  ///< In ems.
    };

    struct GlyphImage {
        SdlPtr<SDL_Surface> surface;  ///< White RGBA32; null for a character that shows nothing.
        Vec2 origin;                  ///< The start of the baseline, in pixels from the top left.
    };

    Fonts();
    Fonts(const Fonts&) = delete;
    Fonts& operator=(const Fonts&) = delete;
    ~Fonts();

    /// The first face of the fallback chain that has the character; the main one, which shows a box, if none has.
    Choice Choose(char32_t character, FontWeight weight);
    bool Has(int face, char32_t character) { return TTF_GlyphIsProvided32(Open(face), character) != 0; }

    /// With `outline` above 0, the stroke that far around the character instead of the character.
    GlyphImage Render(int face, char32_t character, int pixelSize, int outline);

private:
    static constexpr int kFamilies = 3;
    static constexpr int kWeights = 3;

    TTF_Font* Open(int face);
    Choice Search(char32_t character, FontWeight weight, int firstFamily);

    std::array<TTF_Font*, std::size_t{kFamilies} * kWeights> faces_{};
    std::unordered_map<std::uint32_t, Choice> choices_;
};

/// Chinese characters, kana and their punctuation: scripts that put no spaces between words.
bool IsIdeographic(char32_t character);

}  // namespace rt
