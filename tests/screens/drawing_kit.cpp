// SPDX-License-Identifier: GPL-3.0-or-later
#include "drawing_kit.h"

#include <SDL_image.h>

#include <cmath>
#include <cstdlib>
#include <stdexcept>
#include <string>

#ifndef VELMORA_TEST_ASSETS
// Lets the code compile when the build defines no asset folder.
#define VELMORA_TEST_ASSETS ""
#endif

namespace velmora::testing {

namespace {

// A variable that is set but empty counts as unset, so the folder from the build is used.
std::filesystem::path dataDir() {
    if (const char* env = std::getenv("VELMORA_DATA_DIR"); env != nullptr && *env != '\0') {
        return env;
    }
    return VELMORA_TEST_ASSETS;
}

} // namespace

DrawingKit& DrawingKit::instance() {
    // Built on the first call and kept until the process ends; the language guarantees a single
    // construction even if threads race here.
    static DrawingKit kit;
    return kit;
}

DrawingKit::DrawingKit() {
    // The game's look depends on the scaling filter it asks for; draw with the same one.
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    IMG_Init(IMG_INIT_JPG | IMG_INIT_PNG);
    assets_ = std::make_unique<sdl::Assets>(dataDir());
    // The order matters: the font folder is found through the assets, and the metrics refer to the
    // fonts.
    fonts_ = std::make_unique<sdl::FontLibrary>(assets_->root() / "fonts");
    metrics_ = std::make_unique<sdl::TtfMetrics>(*fonts_);
}

DrawingKit::~DrawingKit() {
    // Taken down in reverse, since the metrics refer to the fonts.
    metrics_.reset();
    fonts_.reset();
    IMG_Quit();
}

OffscreenCanvas::OffscreenCanvas(double scale) : scale_(scale) {
    // Fetched first, so the scaling hint is set before the renderer makes any texture. At scale
    // 1.25 the surface is 1280x960.
    DrawingKit& kit = DrawingKit::instance();
    const int w = static_cast<int>(std::lround(kCanvasWidth * scale));
    const int h = static_cast<int>(std::lround(kCanvasHeight * scale));
    surface_ = newPicture(w, h);
    renderer_.reset(SDL_CreateSoftwareRenderer(surface_.get()));
    if (!renderer_) {
        throw std::runtime_error(std::string("software renderer: ") + SDL_GetError());
    }
    // Drawing code keeps using 1024x768 coordinates, and SDL scales them to the surface.
    SDL_RenderSetLogicalSize(renderer_.get(), kCanvasWidth, kCanvasHeight);
    painter_ = std::make_unique<sdl::Renderer>(kit.fonts(), kit.assets());
    painter_->attach(renderer_.get());
}

// The next draw overwrites the returned surface, so a caller comparing two frames must take a
// copy() of the first.
SDL_Surface& OffscreenCanvas::draw(const Ui& ui) {
    painter_->draw(ui);
    return *surface_;
}

void OffscreenCanvas::prepare(const Ui& ui, int outputW, int outputH) {
    painter_->prepare(ui, outputW, outputH);
}

sdl::SurfacePtr OffscreenCanvas::copy() const {
    // Converting makes a new surface even when the format already matches, so the copy shares no
    // pixels with the canvas.
    sdl::SurfacePtr out(SDL_ConvertSurfaceFormat(surface_.get(), SDL_PIXELFORMAT_ARGB8888, 0));
    if (!out) {
        throw std::runtime_error(std::string("copy of a frame: ") + SDL_GetError());
    }
    return out;
}

sdl::SurfacePtr newPicture(int w, int h) {
    sdl::SurfacePtr s(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888));
    if (!s) {
        throw std::runtime_error(std::string("surface: ") + SDL_GetError());
    }
    return s;
}

// Gives null both when the file cannot be read and when the conversion fails, so callers need one
// check.
sdl::SurfacePtr loadPicture(const std::filesystem::path& file) {
    sdl::SurfacePtr raw(IMG_Load(file.c_str()));
    if (!raw) {
        return nullptr;
    }
    return sdl::SurfacePtr(SDL_ConvertSurfaceFormat(raw.get(), SDL_PIXELFORMAT_ARGB8888, 0));
}

void savePicture(SDL_Surface& picture, const std::filesystem::path& file, int jpegQuality) {
    std::filesystem::create_directories(file.parent_path());
    // Only the exact ending .jpg selects JPEG; every other name is written as PNG, where the
    // quality has no effect.
    const bool jpeg = file.extension() == ".jpg";
    const int rc = jpeg ? IMG_SaveJPG(&picture, file.c_str(), jpegQuality)
                        : IMG_SavePNG(&picture, file.c_str());
    if (rc != 0) {
        throw std::runtime_error("cannot write " + file.string() + ": " + IMG_GetError());
    }
}

} // namespace velmora::testing
