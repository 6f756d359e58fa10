// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// From the game's screens to a frame's drawing steps: where each background, picture, text,
// shape and the tooltip go, in output pixels. It draws nothing, so it needs no window.

#include "platform/sdl/render/fonts.h"
#include "platform/sdl/render/image_cache.h"
#include "platform/sdl/render/output_scale.h"
#include "platform/sdl/render/step.h"
#include "screens/model/ui.h"

#include <string>
#include <vector>

namespace velmora::sdl {

class StepBuilder {
  public:
    StepBuilder(FontLibrary& fonts, ImageCache& images);
    StepBuilder(const StepBuilder&) = delete;
    StepBuilder& operator=(const StepBuilder&) = delete;

    // The steps of the bars around the canvas, the visible screens bottom to top (from the
    // topmost one that fills the canvas) and the tooltip, for an output of the given size. They
    // stay valid until the next build.
    const std::vector<Step>& build(const Ui& ui, const OutputScale& out, int outputW, int outputH);
    const std::vector<Step>& steps() const { return steps_; }
    // The source of the tooltip's steps: it comes and goes, so it is never part of the layer.
    const void* tooltipSource() const { return &tooltipSource_; }

  private:
    void addScreen(const Ui& ui, const Screen& s);
    void addControl(const Ui& ui, const Screen& s, const Control& c, int ox, int oy);
    void addPicture(const std::string& path, const std::string& label, SDL_Rect at,
                    const SDL_Rect& clip);
    void addPlaceholder(const std::string& label, SDL_Rect at, const SDL_Rect& clip);
    void addLabel(const Control& c, SDL_Rect at, const SDL_Rect& clip);
    void addTextBox(const Ui& ui, const Control& c, SDL_Rect at, const SDL_Rect& clip);
    void addLine(const Control& c, int ox, int oy, const SDL_Rect& clip);
    void addTooltip(const Ui::Tooltip& tip);
    void addFill(Rgb colour, const SDL_Rect& at, const SDL_Rect& clip);
    void addOutline(Rgb colour, const SDL_Rect& at, int width, const SDL_Rect& clip);
    // One line of text with its top-left at canvas x, y, within clip (canvas pixels).
    void addText(const Font& font, const std::string& text, Rgb colour, int x, int y,
                 const SDL_Rect& clip);
    void add(Step step);

    FontLibrary& fonts_;
    ImageCache& images_;
    OutputScale out_;
    std::vector<Step> steps_;
    const void* source_ = nullptr; // what the steps being added draw
    const Screen* screen_ = nullptr;
    const char tooltipSource_ = 0;
};

} // namespace velmora::sdl
