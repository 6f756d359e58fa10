// SPDX-License-Identifier: GPL-3.0-or-later
#include "frame_masks.h"

#include "drawing_kit.h"

#include <SDL_image.h>

#include <algorithm>
#include <cmath>

namespace velmora::testing {

namespace {

// Builds a per-pixel map of the frame and outline lines that stay visible on a rendered canvas.
// onCanvas walks the screen stack in order over one design-size buffer: a screen wipes its box,
// then its background, pictures and shapes write their kinds, so later writes win. Masks come
// through mask(), which keeps them in cache_ between calls. The finished buffer is sampled at the
// output size through designPixelAt.
constexpr int kW = kCanvasWidth;
constexpr int kH = kCanvasHeight;

Box canvasClip(const Box& b) {
    return b.intersect(Box{0, 0, kW, kH});
}

void fill(std::vector<std::uint8_t>& design, const Box& area, std::uint8_t kind) {
    // Rows are written whole, without a check per pixel, so the box is cut to the canvas first; a
    // row running past the right edge would continue in the next one.
    const Box b = canvasClip(area);
    if (b.w <= 0 || b.h <= 0) {
        return;
    }
    for (int y = b.y; y < b.y + b.h; ++y) {
        std::fill_n(design.begin() + y * kW + b.x, b.w, kind);
    }
}

void mark(std::vector<std::uint8_t>& design, const Box& clip, int x, int y, std::uint8_t kind) {
    // The clip may reach beyond the canvas, so its bounds are tested too: x = -1 would otherwise
    // land on the last pixel of the row above.
    if (clip.contains(x, y) && x >= 0 && y >= 0 && x < kW && y < kH) {
        design[static_cast<std::size_t>(y * kW + x)] = kind;
    }
}

// The design pixel an output pixel shows. A design edge e lands on output pixel lround(e * scale),
// as the renderer places them, so the output pixel o belongs to the last design pixel whose left
// edge lands at or before it.
int designPixelAt(int o, double scale, int size) {
    int d = static_cast<int>((o + 0.5) / scale);
    // At scale 0.75 output pixel 1 gives 1.5 / 0.75 = 2, but edge 2 lands on lround(1.5) = 2, past
    // it, so the answer steps back to 1.
    if (std::lround(d * scale) > o) {
        --d;
    }
    // Output pixels beyond the scaled canvas repeat its last row or column instead of reading
    // outside the design buffer.
    return std::clamp(d, 0, size - 1);
}

} // namespace

FrameMasks::FrameMasks(std::filesystem::path masks, std::filesystem::path assets)
    : masks_(std::move(masks)), assets_(std::move(assets)) {}

int FrameMasks::masksUsed() const {
    // Pictures without a mask sit in the cache too, with an empty line; a picture drawn many times
    // has one entry and counts once.
    return static_cast<int>(std::count_if(cache_.begin(), cache_.end(),
                                          [](const auto& e) { return !e.second.line.empty(); }));
}

const FrameMasks::Mask& FrameMasks::mask(const std::string& picture) {
    Mask& m = cache_[picture];
    if (m.loaded) {
        return m;
    }
    // Set before the files are tried, so a picture with a missing file is not looked up on disk
    // again.
    m.loaded = true;
    if (const auto image = loadPicture(assets_ / picture)) {
        m.w = image->w;
        m.h = image->h;
    }
    auto file = masks_ / picture;
    file.replace_extension(".png");
    const auto found = loadPicture(file);
    if (!found) {
        return m;
    }
    // The mask's own size replaces the picture's, because line is indexed by m.w.
    m.w = found->w;
    m.h = found->h;
    m.line.resize(static_cast<std::size_t>(m.w * m.h));
    for (int y = 0; y < m.h; ++y) {
        for (int x = 0; x < m.w; ++x) {
            m.line[static_cast<std::size_t>(y * m.w + x)] = (pixelAt(*found, x, y) >> 24) >= 128;
        }
    }
    return m;
}

// As the renderer draws a picture: at its own size from the area's corner, cut to the area.
void FrameMasks::paintPicture(std::vector<std::uint8_t>& design, const std::string& picture, Box at,
                              const Box& clip) {
    const Mask& m = mask(picture);
    // The size comes from the picture, so one smaller than its area leaves the rest of the area as
    // it was.
    const Box covered = Box{at.x, at.y, m.w, m.h}.intersect(at).intersect(clip);
    // Comes before the mask check: a picture without a mask still hides the lines beneath it.
    fill(design, covered, kNoLine);
    if (m.line.empty()) {
        return;
    }
    for (int y = covered.y; y < covered.y + covered.h; ++y) {
        for (int x = covered.x; x < covered.x + covered.w; ++x) {
            // Mask coordinates count from the picture's corner, not from the visible part: with
            // at.x = 10 and covered.x = 15 reading starts at mask column 5.
            if (m.line[static_cast<std::size_t>((y - at.y) * m.w + (x - at.x))]) {
                mark(design, covered, x, y, kPictureFrame);
            }
        }
    }
}

void FrameMasks::paintShape(std::vector<std::uint8_t>& design, const Control& c, int ox, int oy,
                            const Box& clip) {
    if (c.kind == ControlKind::Rect) {
        const Box at{ox + c.x, oy + c.y, c.w, c.h};
        // The outline grows inwards, ring by ring.
        for (int i = 0; i < std::max(1, c.lineWidth) && 2 * i < std::min(at.w, at.h); ++i) {
            // For a 10 x 6 rectangle at 0,0 ring 1 marks x 1 to 8 in rows 1 and 4, then y 1 to 4
            // in columns 1 and 8.
            for (int x = at.x + i; x < at.x + at.w - i; ++x) {
                mark(design, clip, x, at.y + i, kShapeLine);
                mark(design, clip, x, at.y + at.h - 1 - i, kShapeLine);
            }
            for (int y = at.y + i; y < at.y + at.h - i; ++y) {
                mark(design, clip, at.x + i, y, kShapeLine);
                mark(design, clip, at.x + at.w - 1 - i, y, kShapeLine);
            }
        }
        return;
    }
    // A line: every pixel whose centre lies within half the pen of the segment.
    const double x1 = ox + c.x, y1 = oy + c.y, x2 = ox + c.x2, y2 = oy + c.y2;
    // With lineWidth 1 a horizontal line at y = 10 has the centres 9.5 and 10.5 both 0.5 away, so
    // rows 9 and 10 are marked.
    const double half = std::max(0.5, c.lineWidth / 2.0);
    const double dx = x2 - x1, dy = y2 - y1;
    // Keeps the division below defined when both ends coincide; the line then becomes a dot around
    // that point.
    const double len2 = std::max(1e-9, dx * dx + dy * dy);
    const int left = static_cast<int>(std::floor(std::min(x1, x2) - half));
    const int right = static_cast<int>(std::ceil(std::max(x1, x2) + half));
    const int top = static_cast<int>(std::floor(std::min(y1, y2) - half));
    const int bottom = static_cast<int>(std::ceil(std::max(y1, y2) + half));
    for (int y = top; y <= bottom; ++y) {
        for (int x = left; x <= right; ++x) {
            const double px = x + 0.5, py = y + 0.5;
            // Clamping t to the segment measures pixels past an end from the end point itself,
            // which rounds the line's ends.
            const double t = std::clamp(((px - x1) * dx + (py - y1) * dy) / len2, 0.0, 1.0);
            const double ex = x1 + t * dx - px, ey = y1 + t * dy - py;
            if (ex * ex + ey * ey <= half * half) {
                mark(design, clip, x, y, kShapeLine);
            }
        }
    }
}

std::vector<std::uint8_t> FrameMasks::onCanvas(const Ui& ui, int w, int h, double scale) {
    std::vector<std::uint8_t> design(static_cast<std::size_t>(kW * kH), kNoLine);
    for (const Screen* s : ui.stack()) {
        const Box box = ui.screenBox(*s);
        fill(design, box, kNoLine);
        if (!s->background().empty()) {
            paintPicture(design, s->background(), box, box);
        }
        for (const Control& c : s->controls()) {
            if (!s->effectivelyVisible(c)) {
                continue;
            }
            // bounds are relative to the screen, while the design buffer is in canvas coordinates.
            Box clip = s->bounds(c);
            clip.x += box.x;
            clip.y += box.y;
            const auto [px, py] = s->parentOffset(c);
            if (c.kind == ControlKind::Picture && !c.picture.empty()) {
                paintPicture(design, c.picture, Box{box.x + px + c.x, box.y + py + c.y, c.w, c.h},
                             clip);
            } else if (c.kind == ControlKind::Rect || c.kind == ControlKind::Line) {
                paintShape(design, c, box.x + px, box.y + py, clip);
            }
        }
    }
    std::vector<std::uint8_t> out(static_cast<std::size_t>(w * h), kNoLine);
    for (int y = 0; y < h; ++y) {
        const int dy = designPixelAt(y, scale, kH);
        for (int x = 0; x < w; ++x) {
            const int dx = designPixelAt(x, scale, kW);
            out[static_cast<std::size_t>(y * w + x)] =
                design[static_cast<std::size_t>(dy * kW + dx)];
        }
    }
    return out;
}

} // namespace velmora::testing
