// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Opaque pictures onto the window's renderer without a whole converted copy of them in between.

#include "platform/sdl/handles.h"

namespace velmora::sdl {

// The texture format an opaque picture is drawn from; SDL picks the same one for it.
constexpr Uint32 kOpaqueTextureFormat = SDL_PIXELFORMAT_RGB888;

// Pixels without alpha, colour key or palette: a texture of kOpaqueTextureFormat shows them
// exactly, without blending.
bool isPlainOpaque(SDL_Surface& pixels);

// An opaque texture of the given size: copies nothing, blends nothing.
TexturePtr makeOpaqueTexture(SDL_Renderer* renderer, int w, int h);
// Whether a texture is one makeOpaqueTexture made at this size, to be filled again.
bool isOpaqueTextureOf(SDL_Texture* texture, int w, int h);

// Copies plain opaque pixels into a texture of kOpaqueTextureFormat and the same size, a band of
// rows at a time: converting a full-screen picture whole would hold a second 3 MB copy of it.
bool uploadInBands(SDL_Texture* texture, const SDL_Surface& pixels);

} // namespace velmora::sdl
