// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/sdl/render/renderer.h"

#include <unordered_set>

namespace velmora::sdl {

Renderer::Renderer(FontLibrary& fonts, Assets& assets)
    : images_(fonts, assets), builder_(fonts, images_) {}

void Renderer::attach(SDL_Renderer* renderer) {
    renderer_ = renderer;
    SDL_RendererInfo info{};
    softwareWindow_ =
        SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

void Renderer::draw(const Ui& ui) {
    int outputW = 0;
    int outputH = 0;
    SDL_GetRendererOutputSize(renderer_, &outputW, &outputH);
    if (!prepared_ || prepared_->revision != ui.revision() || prepared_->outputW != outputW ||
        prepared_->outputH != outputH) {
        prepare(ui, outputW, outputH);
    }
    show();
    prepared_.reset();
    images_.endFrame();
}

void Renderer::prepare(const Ui& ui, int outputW, int outputH) {
    images_.beginFrame();
    // Steps are placed in output pixels: once the canvas lands elsewhere, a control drawn anew
    // has not changed.
    const OutputScale out = OutputScale::fit(outputW, outputH);
    if (!(out == out_)) {
        layer_.forgetChanges();
    }
    out_ = out;
    const auto& steps = builder_.build(ui, out_, outputW, outputH);
    layer_.noteChanges(ui, steps, builder_.tooltipSource());
    prepared_ = layer_.plan(steps, outputW, outputH);
    prepared_->revision = ui.revision();
}

void Renderer::show() {
    // Placing was done in output pixels; the logical size a caller set (it maps the mouse) is put
    // back once the frame is shown.
    int logicalW = 0;
    int logicalH = 0;
    SDL_RenderGetLogicalSize(renderer_, &logicalW, &logicalH);
    if (logicalW != 0) {
        SDL_RenderSetLogicalSize(renderer_, 0, 0);
    }
    Frame& frame = *prepared_;
    if (frame.newLayer && !layer_.take(frame, renderer_)) {
        frame.onWindow.clear();
        for (const Step& step : builder_.steps()) {
            frame.onWindow.push_back(&step);
        }
        frame.layered = false;
    }
    SDL_RenderSetClipRect(renderer_, nullptr);
    layer_.show(frame, renderer_);
    // A texture stays only while the window's renderer draws it (what changes); the rest lives
    // in the layer. A picture's texture that goes out of view is offered to this frame's new
    // pictures: the GL driver frees a texture only once the frame that drew it is done, so a
    // journey's next picture in a new texture would meet the last one in memory.
    std::unordered_set<const Image*> drawn;
    for (const Step* step : frame.onWindow) {
        drawn.insert(step->image);
    }
    std::vector<TexturePtr> spares = images_.releaseTexturesExcept(drawn);
    for (const Step* step : frame.onWindow) {
        playOnWindow(*step, spares);
    }
    spares.clear(); // kept for this frame only: the driver frees them once it is done
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_RenderPresent(renderer_);
    if (logicalW != 0) {
        SDL_RenderSetLogicalSize(renderer_, logicalW, logicalH);
    }
}

void Renderer::playOnWindow(const Step& step, std::vector<TexturePtr>& spares) {
    SDL_Texture* texture = nullptr;
    if (step.image != nullptr) {
        Image& image = *step.image;
        if (!image.texture) {
            if (SDL_Surface* pixels = ImageCache::pixelsOf(image)) {
                image.texture = Layer::textureOf(renderer_, *pixels, spares);
            }
            image.pixels.reset(); // the texture holds them now
        }
        if (!image.texture) {
            return;
        }
        texture = image.texture.get();
    }
    if (!white_) {
        white_ = makeWhitePixel(renderer_);
    }
    // A software renderer fills exactly as the layer is filled; stretching the white pixel there
    // can shift an edge at some scales.
    const bool fillStraight = softwareWindow_ && step.kind == Step::Kind::Fill;
    play(step, renderer_, texture, fillStraight ? nullptr : white_.get());
}

} // namespace velmora::sdl
