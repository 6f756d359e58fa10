// SPDX-License-Identifier: GPL-3.0-or-later
#include "frames.h"

#include <algorithm>
#include <stdexcept>
#include <string>
#include <utility>

namespace assetgen {

namespace {

// Draws borders and ruled lines on a layer of their own, keeping them away from the text areas. A
// ring or line is handled side by side: side() asks pieces() how thick the side may be and which
// stretches survive between texts, then hands each stretch to drawPiece(). The same layer is later
// painted over the picture and turned into its mask, so the two agree. finish() belongs after the
// last stroke, since it copies out what the layer holds at that moment.
constexpr int kMinPiece = 4; // shorter pieces are left out
constexpr int kDash = 5;     // stitches: 5 pixels on, 4 off
constexpr int kDashGap = 4;

} // namespace

// The texts are taken once here and consulted by each later side() and by check(), so they must be
// complete before the first stroke.
FrameLayer::FrameLayer(int width, int height, std::vector<TextArea> texts, int gap)
    : layer_(width, height), texts_(std::move(texts)), gap_(gap) {}

// A text, grown by the gap, can leave the side alone, thin the whole of it, or cut a hole in it. d
// is the room between the anchored edge and the text. With a band 8 thick and minThickness 2, a
// text 5 pixels in thins the side to 5, one 1 pixel in makes a cut, and one 8 or more in is
// ignored.
std::vector<Box> FrameLayer::pieces(Box band, Anchor anchor, int minThickness,
                                    int& thickness) const {
    const bool horizontal = (anchor == Anchor::Top || anchor == Anchor::Bottom);
    const int full = horizontal ? band.h : band.w;
    const int spanStart = horizontal ? band.x : band.y;
    const int spanEnd = horizontal ? band.right() : band.bottom();
    thickness = full;
    std::vector<std::pair<int, int>> cuts;
    for (const TextArea& text : texts_) {
        const Box k = text.box.grown(gap_);
        const int kStart = horizontal ? k.x : k.y;
        const int kEnd = horizontal ? k.right() : k.bottom();
        // The ranges are half-open, so a text that merely touches an end of the span does not
        // count.
        if (kEnd <= spanStart || kStart >= spanEnd) {
            continue;
        }
        int d = 0;
        switch (anchor) {
        case Anchor::Top:
            // The text lies wholly beyond the anchored edge, outside the band. Without this test
            // its negative d would be taken for a cut.
            if (k.bottom() <= band.y) {
                continue;
            }
            d = k.y - band.y;
            break;
        case Anchor::Bottom:
            if (k.y >= band.bottom()) {
                continue;
            }
            d = band.bottom() - k.bottom();
            break;
        case Anchor::Left:
            if (k.right() <= band.x) {
                continue;
            }
            d = k.x - band.x;
            break;
        case Anchor::Right:
            if (k.x >= band.right()) {
                continue;
            }
            d = band.right() - k.right();
            break;
        }
        if (d >= full) {
            continue;
        }
        if (d >= minThickness) {
            thickness = std::min(thickness, d);
        } else {
            // A text lying across the anchored edge has a negative d and lands here too.
            cuts.emplace_back(kStart, kEnd);
        }
    }
    std::sort(cuts.begin(), cuts.end());
    std::vector<Box> out;
    int at = spanStart;
    // Used only after the loop over the texts, because the pieces share one thickness and any text
    // may still lower it. For Bottom and Right the origin moves so that a thinned strip still
    // touches its anchored edge.
    auto emit = [&](int from, int to) {
        if (to - from < kMinPiece) {
            return;
        }
        Box b = band;
        if (horizontal) {
            b.x = from;
            b.w = to - from;
            b.h = thickness;
            if (anchor == Anchor::Bottom) {
                b.y = band.bottom() - thickness;
            }
        } else {
            b.y = from;
            b.h = to - from;
            b.w = thickness;
            if (anchor == Anchor::Right) {
                b.x = band.right() - thickness;
            }
        }
        out.push_back(b);
    };
    // Walks the sorted cuts; the max() merges overlapping and nested ones. A span of 0 to 100 with
    // cuts 10-30, 20-25 and 60-70 leaves 0-10, 30-60 and 70-100.
    for (const auto& [from, to] : cuts) {
        if (from > at) {
            emit(at, std::min(from, spanEnd));
        }
        at = std::max(at, to);
    }
    if (at < spanEnd) {
        emit(at, spanEnd);
    }
    return out;
}

// The two lambdas only add rectangles to the current path. Colour comes with the next cairo_fill,
// which also empties the path, so each group of runs needs its own fill before the source changes.
void FrameLayer::drawPiece(Box piece, Anchor anchor, bool cutStart, bool cutEnd, FrameStyle style) {
    auto crp = layer_.draw();
    cairo_t* cr = crp.get();
    const bool horizontal = (anchor == Anchor::Top || anchor == Anchor::Bottom);
    const int thickness = horizontal ? piece.h : piece.w;
    const int length = horizontal ? piece.w : piece.h;
    // A run of pixels `row` steps in from the anchored edge, from `from` to `to` along the side.
    auto run = [&](int row, int from, int to) {
        switch (anchor) {
        case Anchor::Top:
            cairo_rectangle(cr, piece.x + from, piece.y + row, to - from, 1);
            break;
        case Anchor::Bottom:
            cairo_rectangle(cr, piece.x + from, piece.bottom() - 1 - row, to - from, 1);
            break;
        case Anchor::Left:
            cairo_rectangle(cr, piece.x + row, piece.y + from, 1, to - from);
            break;
        case Anchor::Right:
            cairo_rectangle(cr, piece.right() - 1 - row, piece.y + from, 1, to - from);
            break;
        }
    };
    // A cross line at a broken end.
    auto end = [&](bool atStart) {
        const int along = atStart ? 0 : length - 1;
        if (horizontal) {
            cairo_rectangle(cr, piece.x + along, piece.y, 1, piece.h);
        } else {
            cairo_rectangle(cr, piece.x, piece.y + along, piece.w, 1);
        }
    };
    switch (style) {
    case FrameStyle::Gilt: {
        // The gradient is laid out in layer coordinates, not from the piece's corner, so the sheen
        // carries on across breaks and from side to side.
        PatternPtr grad(
            cairo_pattern_create_linear(0, 0, layer_.width() * 0.6, layer_.height() * 0.6));
        cairo_pattern_set_extend(grad.get(), CAIRO_EXTEND_REFLECT);
        cairo_pattern_add_color_stop_rgb(grad.get(), 0.0, 0.98, 0.86, 0.45);
        cairo_pattern_add_color_stop_rgb(grad.get(), 0.35, 0.62, 0.45, 0.15);
        cairo_pattern_add_color_stop_rgb(grad.get(), 0.6, 0.90, 0.74, 0.30);
        cairo_pattern_add_color_stop_rgb(grad.get(), 1.0, 0.45, 0.30, 0.10);
        cairo_rectangle(cr, piece.x, piece.y, piece.w, piece.h);
        cairo_set_source(cr, grad.get());
        cairo_fill(cr);
        cairo_set_source_rgba(cr, 0.12, 0.07, 0.02, 0.9);
        // Thin strips give up dark edges to keep some gold: at 3 pixels only the inner edge is
        // drawn, from 4 both are. All edge lines share one fill, so the translucent ink is laid
        // once where they cross.
        if (thickness >= 3) {
            run(thickness - 1, 0, length);
        }
        if (thickness >= 4) {
            run(0, 0, length);
        }
        if (cutStart) {
            end(true);
        }
        if (cutEnd) {
            end(false);
        }
        cairo_fill(cr);
        break;
    }
    case FrameStyle::Tooled:
        cairo_set_source_rgba(cr, 0, 0, 0, 0.55);
        run(0, 0, length);
        if (thickness >= 2) {
            run(1, 0, length);
        }
        cairo_fill(cr);
        if (thickness >= 3) {
            cairo_set_source_rgba(cr, 1, 0.85, 0.6, 0.10);
            run(2, 0, length);
            cairo_fill(cr);
        }
        // The stitches take the innermost row. At thickness 5 that is row 4, which leaves row 3
        // bare between them and the lit row 2.
        if (thickness >= 5) {
            cairo_set_source_rgba(cr, 0.75, 0.58, 0.32, 0.45);
            // Stitches counted from the side's start, so both ends of a ring line up.
            const int start = horizontal ? piece.x : piece.y;
            int a = 0;
            while (a < length) {
                // The phase follows the layer coordinate, so a break does not shift the pattern.
                // With start 7 the phase is 7, inside the gap, and a skips 2; the next dash covers
                // 2 to 7 and the one after begins at 11.
                const int phase = (start + a) % (kDash + kDashGap);
                if (phase < kDash) {
                    const int to = std::min(length, a + kDash - phase);
                    run(thickness - 1, a, to);
                    a = to;
                } else {
                    a += kDash + kDashGap - phase;
                }
            }
            cairo_fill(cr);
        }
        break;
    case FrameStyle::Ink:
        cairo_rectangle(cr, piece.x, piece.y, piece.w, piece.h);
        setSource(cr, palette::kMapInk);
        cairo_fill(cr);
        break;
    case FrameStyle::Rule:
        cairo_rectangle(cr, piece.x, piece.y, piece.w, piece.h);
        cairo_set_source_rgba(cr, 0.75, 0.58, 0.25, 0.35);
        cairo_fill(cr);
        break;
    case FrameStyle::Stitch: {
        const int start = horizontal ? piece.x : piece.y;
        for (int a = 0; a < length; ++a) {
            // Same period of 9 as the tooled stitches, but 4 pixels on and 5 off.
            if ((start + a) % (kDash + kDashGap) < kDash - 1) {
                for (int row = 0; row < thickness; ++row) {
                    run(row, a, a + 1);
                }
            }
        }
        cairo_set_source_rgba(cr, 0.8, 0.62, 0.35, 0.5);
        cairo_fill(cr);
        break;
    }
    }
}

// Returns the thickness drawn, or 0 when no piece survived; the rings place their vertical sides
// by it. An end counts as cut whenever it stops short of the band, also where a scrap below
// kMinPiece was dropped.
int FrameLayer::side(Box band, Anchor anchor, FrameStyle style, int minThickness) {
    int thickness = 0;
    const auto list = pieces(band, anchor, minThickness, thickness);
    const bool horizontal = (anchor == Anchor::Top || anchor == Anchor::Bottom);
    const int spanStart = horizontal ? band.x : band.y;
    const int spanEnd = horizontal ? band.right() : band.bottom();
    for (const Box& p : list) {
        const int from = horizontal ? p.x : p.y;
        const int to = horizontal ? p.right() : p.bottom();
        drawPiece(p, anchor, from > spanStart, to < spanEnd, style);
    }
    return list.empty() ? 0 : thickness;
}

// Top and bottom come first because the vertical sides fit between what they kept. This way no
// corner is painted twice, which would show in translucent styles. With a height of 100, a top of
// 5 and a bottom of 8, left and right start at 5 and run for 87.
void FrameLayer::ringInside(Box outer, int thickness, FrameStyle style, int minThickness) {
    const int t = thickness;
    const int top = side({outer.x, outer.y, outer.w, t}, Anchor::Top, style, minThickness);
    const int bottom =
        side({outer.x, outer.bottom() - t, outer.w, t}, Anchor::Bottom, style, minThickness);
    const int y0 = outer.y + top;
    const int h = outer.h - top - bottom;
    side({outer.x, y0, t, h}, Anchor::Left, style, minThickness);
    side({outer.right() - t, y0, t, h}, Anchor::Right, style, minThickness);
}

// The anchors are mirrored against ringInside(): the strip above the picture is fixed at its
// bottom edge, so thinning takes pixels from the outside and the ring keeps touching the picture.
void FrameLayer::ringAround(Box inner, int thickness, FrameStyle style, int minThickness) {
    const int t = thickness;
    const int top =
        side({inner.x - t, inner.y - t, inner.w + 2 * t, t}, Anchor::Bottom, style, minThickness);
    const int bottom =
        side({inner.x - t, inner.bottom(), inner.w + 2 * t, t}, Anchor::Top, style, minThickness);
    const int y0 = inner.y - top;
    const int h = inner.bottom() + bottom - y0;
    side({inner.x - t, y0, t, h}, Anchor::Right, style, minThickness);
    side({inner.right(), y0, t, h}, Anchor::Left, style, minThickness);
}

// With the full height as minimum there is no room for thinning: a text either misses the band or
// cuts it.
void FrameLayer::horizontal(Box band, FrameStyle style) {
    side(band, Anchor::Top, style, band.h);
}

void FrameLayer::applyTo(Image& picture) const {
    auto cr = picture.draw();
    cairo_set_source_surface(cr.get(), layer_.surface(), 0, 0);
    cairo_paint(cr.get());
}

// Any alpha above zero counts in full, so even the lit row of Tooled at 0.10 becomes opaque white.
Image FrameLayer::mask() const {
    Image m(layer_.width(), layer_.height());
    layer_.flush();
    m.flush();
    for (int y = 0; y < m.height(); ++y) {
        for (int x = 0; x < m.width(); ++x) {
            m.row(y)[x] = (layer_.pixel(x, y) >> 24) != 0 ? 0xFFFFFFFFu : 0u;
        }
    }
    m.markDirty();
    return m;
}

// Tests the finished pixels against the same grown boxes that pieces() worked with, and stops at
// the first one touched.
void FrameLayer::check(const std::string& picture) const {
    layer_.flush();
    const Box all{0, 0, layer_.width(), layer_.height()};
    for (const TextArea& text : texts_) {
        // Clipped to the layer, since a grown box may reach past its border, where there is no
        // pixel to read.
        const Box k = text.box.grown(gap_).intersect(all);
        for (int y = k.y; y < k.bottom(); ++y) {
            for (int x = k.x; x < k.right(); ++x) {
                if ((layer_.pixel(x, y) >> 24) != 0) {
                    throw std::runtime_error(picture + ": a frame runs within " +
                                             std::to_string(gap_) + " px of " + text.name + " at " +
                                             std::to_string(x) + "," + std::to_string(y));
                }
            }
        }
    }
}

void FrameLayer::finish(Image& picture, const std::string& path, Output& out) const {
    // Checked first, so a clash throws before the picture is changed or a mask is recorded.
    check(path);
    applyTo(picture);
    out.frameMask(path, mask());
}

} // namespace assetgen
