// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The still part of a frame: which steps change from frame to frame (values, hover colours, a
// blow's poses) and which stay, the stay-put ones composed once in memory into a layer that the
// window's renderer receives as one picture and copies while it stays the same.

#include "platform/sdl/handles.h"
#include "platform/sdl/render/step.h"
#include "screens/model/ui.h"

#include <cstdint>
#include <optional>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace velmora::sdl {

// A frame made and not shown yet.
struct Frame {
    std::uint64_t revision = 0;
    int outputW = 0;
    int outputH = 0;
    SDL_Rect area{};      // where the layer goes
    bool layered = false; // the layer, old or new, shows the still steps
    struct NewLayer {
        std::vector<Step> steps; // what it shows
        SurfacePtr pixels;       // null when it covers nothing
    };
    std::optional<NewLayer> newLayer;  // the still steps, composed again
    std::vector<const Step*> onWindow; // drawn on the window's renderer, over the layer
};

class Layer {
  public:
    // Marks the sources (controls, screens) whose steps differ from the last frame's while their
    // screen stayed on show; `alwaysChanging` is a source that never goes into the layer.
    void noteChanges(const Ui& ui, const std::vector<Step>& steps, const void* alwaysChanging);
    // Once the canvas lands elsewhere, a control drawn anew has not changed.
    void forgetChanges() { lastSources_.clear(); }

    // Splits the steps into the layer and what is drawn over it, composing the layer again in
    // memory when what it shows changed. Uses nothing of the window's renderer.
    Frame plan(const std::vector<Step>& steps, int outputW, int outputH);
    // Hands a newly composed layer to the window's renderer; false when it could not.
    bool take(Frame& frame, SDL_Renderer* window);
    // The layer onto the window, where a layered frame shows it.
    void show(const Frame& frame, SDL_Renderer* window) const;

    // A texture on the window's renderer for a picture's or a text's pixels: an opaque picture
    // takes over one of `spares` of its size when there is one.
    static TexturePtr textureOf(SDL_Renderer* window, SDL_Surface& pixels,
                                std::vector<TexturePtr>& spares);

  private:
    struct Source {
        std::uint64_t print = 0;
        const Screen* screen = nullptr;
    };
    // Composes the still steps after the black backdrop into a new layer covering area.
    bool compose(const std::vector<Step>& still, std::size_t backdrop, const SDL_Rect& area,
                 Frame& frame);

    std::unordered_map<const void*, Source> lastSources_;
    std::unordered_set<const void*> changing_;
    std::vector<Step> layerSteps_; // what layer_ holds
    TexturePtr layer_;
    SDL_Rect layerArea_{}; // where the layer goes in the output
};

} // namespace velmora::sdl
