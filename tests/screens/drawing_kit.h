// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The front end's own drawing code, pointed at a picture in memory instead of a window: SDL's
// software renderer over a surface, the game's fonts and pictures, and no display at all.

#include "platform/sdl/files/assets.h"
#include "platform/sdl/handles.h"
#include "platform/sdl/render/fonts.h"
#include "platform/sdl/render/renderer.h"

#include <filesystem>
#include <memory>

namespace velmora::testing {

// SDL_image, the fonts and the asset folder, set up once per process. The asset folder is
// $VELMORA_DATA_DIR when set (so a scratch copy with a changed picture can be tried), else the
// source tree's assets/.
class DrawingKit {
  public:
    static DrawingKit& instance();

    sdl::Assets& assets() { return *assets_; }
    sdl::FontLibrary& fonts() { return *fonts_; }
    sdl::TtfMetrics& metrics() { return *metrics_; }

    DrawingKit(const DrawingKit&) = delete;
    DrawingKit& operator=(const DrawingKit&) = delete;
    ~DrawingKit();

  private:
    DrawingKit();
    std::unique_ptr<sdl::Assets> assets_;
    std::unique_ptr<sdl::FontLibrary> fonts_;
    std::unique_ptr<sdl::TtfMetrics> metrics_;
};

// A canvas of 1024x768 design pixels drawn at scale times that size, as a window of that size
// shows it: the logical size is set exactly as the game sets it.
class OffscreenCanvas {
  public:
    explicit OffscreenCanvas(double scale = 1.0);

    // Draws one whole frame of the game and returns it. The surface stays the canvas's own.
    SDL_Surface& draw(const Ui& ui);
    // Makes a frame for an output of the given size ahead of the next draw, as the game makes
    // its first frame while the window's renderer is set up.
    void prepare(const Ui& ui, int outputW, int outputH);
    SDL_Surface& surface() { return *surface_; }
    // A copy of the last frame, to keep.
    sdl::SurfacePtr copy() const;
    double scale() const { return scale_; }

  private:
    double scale_;
    sdl::SurfacePtr surface_;
    sdl::RendererPtr renderer_;
    std::unique_ptr<sdl::Renderer> painter_;
};

// One 32-bit pixel of a surface in SDL_PIXELFORMAT_ARGB8888.
inline Uint32 pixelAt(const SDL_Surface& s, int x, int y) {
    const auto* row =
        static_cast<const Uint8*>(s.pixels) + static_cast<std::ptrdiff_t>(y) * s.pitch;
    return reinterpret_cast<const Uint32*>(row)[x];
}

inline void setPixel(SDL_Surface& s, int x, int y, Uint32 value) {
    auto* row = static_cast<Uint8*>(s.pixels) + static_cast<std::ptrdiff_t>(y) * s.pitch;
    reinterpret_cast<Uint32*>(row)[x] = value;
}

// A new surface in the one format the checks read.
sdl::SurfacePtr newPicture(int w, int h);
// A picture file (any format SDL_image reads) converted to that format; null when unreadable.
sdl::SurfacePtr loadPicture(const std::filesystem::path& file);
// PNG, or JPEG at the given quality when the name ends in .jpg. Throws on failure.
void savePicture(SDL_Surface& picture, const std::filesystem::path& file, int jpegQuality = 85);

} // namespace velmora::testing
