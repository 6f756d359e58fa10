// SPDX-License-Identifier: GPL-3.0-or-later
// Building a frame's drawing steps from the screens: where each background, picture, text, shape
// and the tooltip go, in output pixels.

#include "platform/sdl/render/step_builder.h"

#include "platform/sdl/render/rects.h"
#include "screens/model/utf8.h"

#include <algorithm>
#include <cmath>

namespace velmora::sdl {

namespace {

constexpr Rgb kPlaceholderFill{38, 30, 24};
constexpr Rgb kPlaceholderEdge{110, 90, 60};
constexpr Rgb kPlaceholderText{200, 180, 140};
constexpr Rgb kTooltipFill{255, 255, 225};

} // namespace

StepBuilder::StepBuilder(FontLibrary& fonts, ImageCache& images) : fonts_(fonts), images_(images) {}

const std::vector<Step>& StepBuilder::build(const Ui& ui, const OutputScale& out, int outputW,
                                            int outputH) {
    out_ = out;
    steps_.clear();
    source_ = nullptr;
    screen_ = nullptr;
    const SDL_Rect output{0, 0, outputW, outputH};
    const SDL_Rect canvas{out_.left, out_.top, out_.width, out_.height};
    // The bars beside or above a letterboxed canvas.
    for (const SDL_Rect& bar :
         {SDL_Rect{0, 0, outputW, canvas.y}, SDL_Rect{0, canvas.y, canvas.x, canvas.h},
          SDL_Rect{canvas.x + canvas.w, canvas.y, outputW - canvas.x - canvas.w, canvas.h},
          SDL_Rect{0, canvas.y + canvas.h, outputW, outputH - canvas.y - canvas.h}}) {
        if (!empty(bar)) {
            Step step;
            step.clip = output;
            step.at = bar;
            step.colour = palette::black;
            add(std::move(step));
        }
    }
    // Screens are opaque: nothing under the topmost one that fills the canvas can show.
    const auto& stack = ui.stack();
    std::size_t first = 0;
    for (std::size_t i = stack.size(); i-- > 0;) {
        const Box b = ui.screenBox(*stack[i]);
        if (b.x <= 0 && b.y <= 0 && b.x + b.w >= kCanvasWidth && b.y + b.h >= kCanvasHeight) {
            first = i;
            break;
        }
    }
    const SDL_Rect whole{0, 0, kCanvasWidth, kCanvasHeight};
    if (stack.empty() || !sameRect(intersect(rectOf(ui.screenBox(*stack[first])), whole), whole)) {
        addFill(palette::black, whole, whole);
    }
    for (std::size_t i = first; i < stack.size(); ++i) {
        addScreen(ui, *stack[i]);
    }
    if (const auto tip = ui.tooltip()) {
        source_ = &tooltipSource_;
        screen_ = nullptr;
        addTooltip(*tip);
    }
    return steps_;
}

void StepBuilder::add(Step step) {
    step.source = source_;
    step.screen = screen_;
    steps_.push_back(std::move(step));
}

void StepBuilder::addFill(Rgb colour, const SDL_Rect& at, const SDL_Rect& clip) {
    Step step;
    step.kind = Step::Kind::Fill;
    step.clip = out_.rect(clip);
    step.at = out_.rect(at);
    step.colour = colour;
    add(std::move(step));
}

void StepBuilder::addOutline(Rgb colour, const SDL_Rect& at, int width, const SDL_Rect& clip) {
    // In output pixels from the box's scaled edges: every side stays, as thick as the pen, and
    // the outline grows inwards so a wide border never leaves the shape's box.
    const SDL_Rect r = out_.rect(at);
    if (empty(r)) {
        return;
    }
    const int t = std::min(out_.thickness(std::max(1, width)), (std::min(r.w, r.h) + 1) / 2);
    const SDL_Rect sides[] = {SDL_Rect{r.x, r.y, r.w, t}, SDL_Rect{r.x, r.y + r.h - t, r.w, t},
                              SDL_Rect{r.x, r.y + t, t, r.h - 2 * t},
                              SDL_Rect{r.x + r.w - t, r.y + t, t, r.h - 2 * t}};
    for (const SDL_Rect& side : sides) {
        if (!empty(side)) {
            Step step;
            step.kind = Step::Kind::Fill;
            step.clip = out_.rect(clip);
            step.at = side;
            step.colour = colour;
            add(std::move(step));
        }
    }
}

void StepBuilder::addText(const Font& font, const std::string& s, Rgb colour, int x, int y,
                          const SDL_Rect& clip) {
    Image* image = images_.text(font, s, colour, out_.scale);
    if (image == nullptr) {
        return;
    }
    Font drawn = font;
    drawn.points = font.points * out_.scale;
    const int left = out_.x(x);
    // Laid out at the canvas's size: a face that sets a scaled size a little wider is drawn
    // narrower rather than cut or pushed into what follows.
    const int room = out_.x(x + image->designW) - left;
    Step step;
    step.kind = Step::Kind::Text;
    step.clip = out_.rect(clip);
    // A line's top is rounded down: the scaled face's own rounding already sets its letters a
    // little lower, and rounding up as well would push a descender onto a line drawn below.
    const int top = out_.top + static_cast<int>(std::floor(y * out_.scale));
    step.at = SDL_Rect{left, top - fonts_.layout(drawn).raise, std::min(image->w, room), image->h};
    step.image = image;
    add(std::move(step));
}

void StepBuilder::addScreen(const Ui& ui, const Screen& s) {
    const SDL_Rect box = rectOf(ui.screenBox(s));
    source_ = &s;
    screen_ = &s;
    const Image* background = s.background().empty() ? nullptr : images_.picture(s.background());
    // A screen is opaque: where its background does not reach, it is black.
    if (background == nullptr || background->w < box.w || background->h < box.h) {
        addFill(palette::black, box, box);
    }
    if (!s.background().empty()) {
        addPicture(s.background(), s.name(), box, box);
    }
    for (const Control& c : s.controls()) {
        if (s.effectivelyVisible(c)) {
            source_ = &c;
            addControl(ui, s, c, box.x, box.y);
        }
    }
}

void StepBuilder::addPicture(const std::string& path, const std::string& label, SDL_Rect at,
                             const SDL_Rect& clip) {
    const SDL_Rect visible = intersect(at, clip);
    if (empty(visible)) {
        return;
    }
    Image* image = images_.picture(path);
    if (image == nullptr) {
        addPlaceholder(label, at, visible);
        return;
    }
    // At its own size from the top-left corner; whatever lies beyond the area is cut off.
    Step step;
    step.kind = Step::Kind::Picture;
    step.clip = out_.rect(visible);
    step.at = out_.rect(SDL_Rect{at.x, at.y, image->w, image->h});
    step.image = image;
    step.picture = path;
    add(std::move(step));
}

void StepBuilder::addPlaceholder(const std::string& label, SDL_Rect at, const SDL_Rect& clip) {
    addFill(kPlaceholderFill, at, clip);
    addOutline(kPlaceholderEdge, at, 1, clip);
    addText(fonts::screenDefault(), label, kPlaceholderText, at.x + 4, at.y + 3, clip);
}

void StepBuilder::addControl(const Ui& ui, const Screen& s, const Control& c, int ox, int oy) {
    const SDL_Rect clip = [&] {
        SDL_Rect r = rectOf(s.bounds(c));
        r.x += ox;
        r.y += oy;
        return r;
    }();
    if (empty(clip) || c.kind == ControlKind::ClickArea || c.kind == ControlKind::CheckBox) {
        return;
    }
    const auto [px, py] = s.parentOffset(c);
    const SDL_Rect at{ox + px + c.x, oy + py + c.y, c.w, c.h};
    switch (c.kind) {
    case ControlKind::Picture:
        if (!c.picture.empty()) {
            addPicture(c.picture, c.name, at, clip);
        }
        break;
    case ControlKind::Label:
        addLabel(c, at, clip);
        break;
    case ControlKind::TextBox:
        addTextBox(ui, c, at, clip);
        break;
    case ControlKind::Rect:
        if (c.fillVisible) {
            addFill(c.fill, at, clip);
        }
        addOutline(c.colour, at, c.lineWidth, clip);
        break;
    case ControlKind::Line:
        addLine(c, ox + px, oy + py, clip);
        break;
    case ControlKind::ClickArea:
    case ControlKind::CheckBox:
        break;
    }
}

void StepBuilder::addLabel(const Control& c, SDL_Rect at, const SDL_Rect& clip) {
    if (c.text.empty()) {
        return;
    }
    if (c.autoSize || !c.wrap) {
        // One line; what passes the screen's (or the label's) right edge is cut off.
        addText(c.font, c.text, c.colour, at.x, at.y, clip);
        return;
    }
    // Lines of a wrapped label are set 1.1 em apart at most: the boxes were laid out for a face
    // with tighter lines than ours, and a lost last line is worse than touching accents.
    const int step = std::min(fonts_.layout(c.font).height, c.font.pixels() * 11 / 10);
    const auto& lines = images_.wrappedLines(c);
    int y = at.y;
    for (const auto& line : lines) {
        if (y >= clip.y + clip.h) {
            break;
        }
        addText(c.font, line, c.colour, at.x, y, clip);
        y += step;
    }
}

void StepBuilder::addTextBox(const Ui& ui, const Control& c, SDL_Rect at, const SDL_Rect& clip) {
    if (c.fillVisible) {
        addFill(c.fill, at, clip);
    }
    constexpr int kMargin = 3;
    const SDL_Rect inner =
        intersect(SDL_Rect{at.x + kMargin, at.y, at.w - 2 * kMargin, at.h}, clip);
    if (empty(inner)) {
        return;
    }
    const int lineHeight = images_.metrics().measure(c.font, "").h;
    const int y = at.y + std::max(0, (at.h - lineHeight) / 2);
    const auto code = utf8::decode(c.text);
    const auto caret =
        static_cast<std::size_t>(std::clamp(c.caret, 0, static_cast<int>(code.size())));
    const auto beforeCaret = utf8::encode(std::u32string_view(code).substr(0, caret));
    const int caretX = images_.metrics().measure(c.font, beforeCaret).w;
    // Text longer than the box scrolls so that the caret stays in view.
    const int scroll = std::max(0, caretX - inner.w + 1);
    addText(c.font, c.text, c.colour, inner.x - scroll, y, inner);
    if (ui.focusedTextBox() == &c) {
        const int x = inner.x - scroll + caretX;
        addFill(c.colour, SDL_Rect{x, y + 1, 1, std::max(1, lineHeight - 2)}, inner);
    }
}

void StepBuilder::addLine(const Control& c, int ox, int oy, const SDL_Rect& clip) {
    const int x1 = ox + c.x;
    const int y1 = oy + c.y;
    const int x2 = ox + c.x2;
    const int y2 = oy + c.y2;
    const int pen = std::max(1, c.lineWidth);
    // A thin line covers its end pixel; a wide pen is a band centred on the line, without caps.
    const int end = pen == 1 ? 1 : 0;
    if (y1 == y2) {
        const int left = std::min(x1, x2);
        addFill(c.colour, SDL_Rect{left, y1 - pen / 2, std::max(x1, x2) - left + end, pen}, clip);
        return;
    }
    if (x1 == x2) {
        const int top = std::min(y1, y2);
        addFill(c.colour, SDL_Rect{x1 - pen / 2, top, pen, std::max(y1, y2) - top + end}, clip);
        return;
    }
    // A slanted line: a quad along it, as thick as the pen and never thinner than a pixel.
    const float shift = pen == 1 ? 0.5f : 0.0f;
    const float ax = out_.fx(static_cast<float>(x1) + shift);
    const float ay = out_.fy(static_cast<float>(y1) + shift);
    const float bx = out_.fx(static_cast<float>(x2) + shift);
    const float by = out_.fy(static_cast<float>(y2) + shift);
    const float dx = bx - ax;
    const float dy = by - ay;
    const float len = std::max(0.001f, std::hypot(dx, dy));
    const float half = std::max(0.5f, static_cast<float>(pen * out_.scale) / 2.0f);
    const float nx = -dy / len * half;
    const float ny = dx / len * half;
    Step step;
    step.kind = Step::Kind::Quad;
    step.clip = out_.rect(clip);
    step.colour = c.colour;
    step.quad = {SDL_FPoint{ax + nx, ay + ny}, SDL_FPoint{bx + nx, by + ny},
                 SDL_FPoint{bx - nx, by - ny}, SDL_FPoint{ax - nx, ay - ny}};
    add(std::move(step));
}

void StepBuilder::addTooltip(const Ui::Tooltip& tip) {
    // A tooltip is the system's, not the canvas's: where the canvas is drawn smaller than its
    // pixels, the tooltip keeps the size it has on a full-size canvas, set in output pixels around
    // the pointer (which shrinks with the canvas).
    const OutputScale canvasOut = out_;
    const bool ownSize = canvasOut.scale < 1.0;
    if (ownSize) {
        out_ = OutputScale{1.0, 0, 0, canvasOut.width, canvasOut.height};
    }
    const auto pointerScaled = [&](int canvasPixels) {
        return ownSize ? static_cast<int>(std::lround(canvasPixels * canvasOut.scale))
                       : canvasPixels;
    };
    const SDL_Rect area =
        ownSize ? SDL_Rect{canvasOut.left, canvasOut.top, canvasOut.width, canvasOut.height}
                : SDL_Rect{0, 0, kCanvasWidth, kCanvasHeight};
    const int x = ownSize ? canvasOut.x(tip.x) : tip.x;
    const int y = ownSize ? canvasOut.y(tip.y) : tip.y;
    const Font font = fonts::screenDefault();
    const TextSize size = images_.metrics().measure(font, tip.text);
    SDL_Rect box{x, y + pointerScaled(21), size.w + 6, size.h + 4};
    // Below the pointer, kept on the canvas; above it at the bottom edge.
    box.x = std::max(area.x, std::min(box.x, area.x + area.w - box.w));
    if (box.y + box.h > area.y + area.h) {
        box.y = y - box.h - pointerScaled(2);
    }
    addFill(kTooltipFill, box, area);
    addOutline(palette::black, box, 1, area);
    addText(font, tip.text, palette::black, box.x + 3, box.y + 2,
            intersect(SDL_Rect{box.x + 1, box.y + 1, box.w - 2, box.h - 2}, area));
    out_ = canvasOut;
}

} // namespace velmora::sdl
