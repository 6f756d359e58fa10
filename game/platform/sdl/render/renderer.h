// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/sdl/files/assets.h"
#include "platform/sdl/handles.h"
#include "platform/sdl/render/fonts.h"
#include "platform/sdl/render/image_cache.h"
#include "platform/sdl/render/layer.h"
#include "platform/sdl/render/output_scale.h"
#include "platform/sdl/render/step_builder.h"
#include "screens/model/ui.h"

#include <optional>

namespace velmora::sdl {

// Draws the visible screens of the game onto the 1024x768 canvas, scaled and letterboxed to the
// renderer's output of any size. Everything is placed in output pixels from the canvas layout, and
// texts are rendered at the output's own size, so nothing blurs, loses an edge or outgrows its box.
// Three parts do the work: the step builder turns the screens into drawing steps, the image cache
// holds the pictures and texts they draw, and the layer composes what stays the same into one
// picture the window copies; what changes is drawn over it.
class Renderer {
  public:
    Renderer(FontLibrary& fonts, Assets& assets);
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    // The window's renderer, given before the first draw.
    void attach(SDL_Renderer* renderer);
    // Builds a frame for an output of the given size and composes its still part in memory. It
    // uses nothing of the window's renderer, so the first frame can be made on another thread
    // while that renderer is still being set up; the Ui must stay as it is meanwhile.
    void prepare(const Ui& ui, int outputW, int outputH);
    // One whole frame: the stack bottom to top, the tooltip; then presented. A prepared frame
    // is shown as it is while the Ui and the output size are still the ones it was made for.
    void draw(const Ui& ui);

  private:
    void show();
    // `spares`: picture textures out of view since the last frame, for new pictures of their size.
    void playOnWindow(const Step& step, std::vector<TexturePtr>& spares);

    SDL_Renderer* renderer_ = nullptr;
    ImageCache images_;
    StepBuilder builder_;
    Layer layer_;
    OutputScale out_;
    TexturePtr white_;
    bool softwareWindow_ = false; // the window is drawn by SDL's software renderer
    std::optional<Frame> prepared_;
};

} // namespace velmora::sdl
