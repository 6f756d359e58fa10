// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The pictures, texts and wrapped lines a frame draws, and when they are dropped: pictures are
// decoded when a frame draws them, texts rendered at the output's size, and whatever the last
// frame did not use goes once the frame is shown.

#include "platform/sdl/files/assets.h"
#include "platform/sdl/render/fonts.h"
#include "platform/sdl/render/step.h"
#include "screens/model/control.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace velmora::sdl {

class ImageCache {
  public:
    ImageCache(FontLibrary& fonts, Assets& assets);
    ImageCache(const ImageCache&) = delete;
    ImageCache& operator=(const ImageCache&) = delete;

    // Marks what the frame being made uses.
    void beginFrame() { ++frame_; }
    // Null for a picture that cannot be loaded (said once) or an empty or undrawable text.
    Image* picture(const std::string& path);
    // A text rendered at `scale` times the font's design size.
    Image* text(const Font& font, const std::string& text, Rgb colour, double scale);
    // A wrapped label's lines, measured at the design size.
    const std::vector<std::string>& wrappedLines(const Control& label);
    // The image's pixels for this frame, decoded or rendered again when they were dropped.
    static SDL_Surface* pixelsOf(Image& image);

    // Textures of images the window no longer draws: a picture's is returned, for a new picture
    // of its size; a text's is dropped.
    std::vector<TexturePtr> releaseTexturesExcept(const std::unordered_set<const Image*>& drawn);
    // Once a frame is shown: what it did not use goes, and every decoded pixel.
    void endFrame();

    TtfMetrics& metrics() { return metrics_; }

  private:
    FontLibrary& fonts_;
    Assets& assets_;
    TtfMetrics metrics_;
    std::unordered_map<std::string, Image> pictures_;
    std::unordered_map<std::string, Image> texts_;
    std::unordered_map<std::string, std::vector<std::string>> wrapped_;
    std::uint64_t frame_ = 0;
    std::uint64_t nextImageId_ = 0;
    std::size_t heldBytes_ = 0; // pixels decoded for a picture's size and kept for its drawing
};

} // namespace velmora::sdl
