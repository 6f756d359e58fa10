// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Owning handles for the C libraries of the front end: each frees itself with its own routine.

#include <SDL.h>
#include <SDL_mixer.h>
#include <SDL_ttf.h>

#include <memory>

namespace velmora::sdl {

template <auto Free> struct Deleter {
    template <class T> void operator()(T* p) const {
        if (p != nullptr) {
            Free(p);
        }
    }
};

using WindowPtr = std::unique_ptr<SDL_Window, Deleter<SDL_DestroyWindow>>;
using RendererPtr = std::unique_ptr<SDL_Renderer, Deleter<SDL_DestroyRenderer>>;
using TexturePtr = std::unique_ptr<SDL_Texture, Deleter<SDL_DestroyTexture>>;
using SurfacePtr = std::unique_ptr<SDL_Surface, Deleter<SDL_FreeSurface>>;
using CursorPtr = std::unique_ptr<SDL_Cursor, Deleter<SDL_FreeCursor>>;
using FontPtr = std::unique_ptr<TTF_Font, Deleter<TTF_CloseFont>>;
using RWopsPtr = std::unique_ptr<SDL_RWops, Deleter<SDL_RWclose>>;
// A chunk exists only once the mixer library is loaded, and is freed through it.
struct ChunkFree {
    void operator()(Mix_Chunk* chunk) const;
};
using ChunkPtr = std::unique_ptr<Mix_Chunk, ChunkFree>;

} // namespace velmora::sdl
