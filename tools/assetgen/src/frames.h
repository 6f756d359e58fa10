// SPDX-License-Identifier: GPL-3.0-or-later
// Frames, borders and ruled lines of one picture, drawn on a layer of their own: the same
// strokes make the picture's frames and its frame mask, and every stroke keeps clear of the
// texts the screen sets over the picture.
#pragma once

#include "image_io.h"
#include "layout.h"

#include <string>
#include <vector>

namespace assetgen {

enum class FrameStyle {
    Gilt,   // gold band with dark edges
    Tooled, // dark groove, lit lip and a row of stitches, pressed into leather
    Ink,    // solid map ink, for parchment
    Rule,   // a faint bronze line
    Stitch, // a dashed line of thread
};

class FrameLayer {
  public:
    // gap: the least distance between a stroke and a text area, in pixels.
    FrameLayer(int width, int height, std::vector<TextArea> texts, int gap = 3);

    // A ring `thickness` wide just inside `outer` (the screen's edge, say). Each side thins
    // towards `outer` to keep its gap from the texts, and breaks where it would be left
    // thinner than `minThickness`.
    void ringInside(Box outer, int thickness, FrameStyle style, int minThickness = 2);
    // A ring `thickness` wide around `inner` (a picture), thinning towards `inner`.
    void ringAround(Box inner, int thickness, FrameStyle style, int minThickness = 2);
    // One horizontal line across the box's width, the box's height thick, broken by texts.
    void horizontal(Box band, FrameStyle style);

    // Puts the frames on the picture.
    void applyTo(Image& picture) const;
    // Opaque white wherever a frame touches a pixel, transparent elsewhere.
    Image mask() const;
    // Throws when any stroke lies within a text area: the layout and the art disagree.
    void check(const std::string& picture) const;
    // Frames onto the picture, checked, and the mask recorded for the run's output.
    void finish(Image& picture, const std::string& path, Output& out) const;

  private:
    // A side of a ring: `band` at full thickness, fixed at its edge on the anchor side.
    enum class Anchor { Top, Bottom, Left, Right };
    // The thickness the side keeps after thinning, and the pieces left between texts.
    std::vector<Box> pieces(Box band, Anchor anchor, int minThickness, int& thickness) const;
    void drawPiece(Box piece, Anchor anchor, bool cutStart, bool cutEnd, FrameStyle style);
    int side(Box band, Anchor anchor, FrameStyle style, int minThickness);

    Image layer_;
    std::vector<TextArea> texts_;
    int gap_;
};

} // namespace assetgen
