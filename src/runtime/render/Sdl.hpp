/*
 * Gives SDL's raw handles an owner that releases them: the pointer's type selects the matching
 * overload, and std::unique_ptr does not call it for null.
 */
#pragma once

#include <SDL.h>

#include <memory>

namespace rt {

struct SdlDeleter {
    void operator()(SDL_Window* window) const { SDL_DestroyWindow(window); }
    void operator()(SDL_Renderer* renderer) const { SDL_DestroyRenderer(renderer); }
    void operator()(SDL_Texture* texture) const { SDL_DestroyTexture(texture); }
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};

template <typename T>
using SdlPtr = std::unique_ptr<T, SdlDeleter>;

}  // namespace rt
