// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Where frame and border lines lie on the canvas: the lines drawn into the pictures (from the
// masks the asset generator writes beside them: opaque where a frame line is) and the
// rectangles and lines the screens draw themselves. Only what shows counts: a screen covers
// whatever lies beneath it, a picture covers the background under it.

#include "screens/model/ui.h"

#include <SDL.h>

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace velmora::testing {

// What lies at a canvas pixel.
enum MaskKind : std::uint8_t {
    kNoLine = 0,
    kPictureFrame = 1, // a frame line drawn into a picture
    kShapeLine = 2,    // a rectangle's outline or a line control
};

class FrameMasks {
  public:
    // masks: the generator's folder, <masks>/<picture path without extension>.png.
    // assets: the pictures themselves, for the size each one covers.
    FrameMasks(std::filesystem::path masks, std::filesystem::path assets);

    // One MaskKind per pixel of a canvas drawn at the given scale (w x h pixels). An output
    // pixel takes what lies at the design pixel it shows.
    std::vector<std::uint8_t> onCanvas(const Ui& ui, int w, int h, double scale);

    // How many pictures of the frames drawn so far had a mask.
    int masksUsed() const;

  private:
    struct Mask {
        int w = 0, h = 0;       // the picture's size
        std::vector<bool> line; // empty when the picture has no mask
        bool loaded = false;
    };
    const Mask& mask(const std::string& picture);
    void paintPicture(std::vector<std::uint8_t>& design, const std::string& picture, Box at,
                      const Box& clip);
    void paintShape(std::vector<std::uint8_t>& design, const Control& c, int ox, int oy,
                    const Box& clip);

    std::filesystem::path masks_;
    std::filesystem::path assets_;
    std::map<std::string, Mask> cache_;
};

} // namespace velmora::testing
