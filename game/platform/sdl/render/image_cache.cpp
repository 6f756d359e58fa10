// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/sdl/render/image_cache.h"

#include "platform/sdl/files/image_loader.h"
#include "platform/sdl/render/word_wrap.h"

namespace velmora::sdl {

namespace {

constexpr std::size_t kTextCacheSoftLimit = 768;
constexpr std::size_t kWrapCacheLimit = 64;
// Pixels kept from the decode that tells a new picture's size, within one frame: a full-screen
// picture is 2.3 MB as decoded.
constexpr std::size_t kHeldPixelBytes = 4 * 1024 * 1024;

} // namespace

ImageCache::ImageCache(FontLibrary& fonts, Assets& assets)
    : fonts_(fonts), assets_(assets), metrics_(fonts) {}

Image* ImageCache::picture(const std::string& path) {
    auto it = pictures_.find(path);
    if (it == pictures_.end()) {
        Image image;
        LoadedImage loaded = loadPicture(assets_.file(path));
        if (!loaded.surface) {
            assets_.report(path, loaded.problem);
        } else {
            if (!loaded.warning.empty()) {
                assets_.report(path, loaded.warning);
            }
            image.w = loaded.surface->w;
            image.h = loaded.surface->h;
            image.make = [this, path] { return loadPicture(assets_.file(path)).surface; };
            // The pixels serve this frame's drawing while few are held (a start screen's
            // background, a blow's pose); past that only the size is kept and the picture is
            // decoded again when drawn, so a new screen's pictures are not all held at once.
            const std::size_t bytes = static_cast<std::size_t>(loaded.surface->pitch) *
                                      static_cast<std::size_t>(loaded.surface->h);
            if (heldBytes_ + bytes <= kHeldPixelBytes) {
                heldBytes_ += bytes;
                image.pixels = std::move(loaded.surface);
            }
        }
        it = pictures_.emplace(path, std::move(image)).first;
    }
    it->second.usedInFrame = frame_;
    return it->second.make ? &it->second : nullptr;
}

SDL_Surface* ImageCache::pixelsOf(Image& image) {
    if (!image.pixels && image.make) {
        image.pixels = image.make();
    }
    return image.pixels.get();
}

Image* ImageCache::text(const Font& font, const std::string& s, Rgb colour, double scale) {
    if (s.empty()) {
        return nullptr;
    }
    // Rendered at the output's size, so a scaled window shows sharp letters.
    Font drawn = font;
    drawn.points = font.points * scale;
    std::string key = font.face;
    key += '\x1f';
    key += std::to_string(font.pixels());
    key += '/';
    key += std::to_string(drawn.pixels());
    key += font.bold ? 'b' : 'r';
    key += static_cast<char>(colour.r);
    key += static_cast<char>(colour.g);
    key += static_cast<char>(colour.b);
    key += s;
    auto it = texts_.find(key);
    if (it == texts_.end()) {
        Image image;
        const SDL_Color c{colour.r, colour.g, colour.b, 255};
        auto render = [this, drawn, s, c] {
            TTF_Font* face = fonts_.get(drawn);
            return SurfacePtr(face != nullptr ? TTF_RenderUTF8_Blended(face, s.c_str(), c)
                                              : nullptr);
        };
        if (SurfacePtr surface = render()) {
            image.w = surface->w;
            image.h = surface->h;
            image.designW = drawn.pixels() == font.pixels() ? image.w : metrics_.measure(font, s).w;
            image.id = ++nextImageId_;
            image.pixels = std::move(surface);
            image.make = std::move(render);
        }
        it = texts_.emplace(std::move(key), std::move(image)).first;
    }
    it->second.usedInFrame = frame_;
    return it->second.make ? &it->second : nullptr;
}

const std::vector<std::string>& ImageCache::wrappedLines(const Control& c) {
    // Measuring every word of a long narration is the costliest part of a frame: kept while the
    // text stays the same.
    std::string key = c.font.face;
    key += '\x1f';
    key += std::to_string(c.font.pixels());
    key += c.font.bold ? 'b' : 'r';
    key += std::to_string(c.w);
    key += '\x1f';
    key += c.text;
    auto found = wrapped_.find(key);
    if (found == wrapped_.end()) {
        if (wrapped_.size() >= kWrapCacheLimit) {
            wrapped_.clear();
        }
        found = wrapped_
                    .emplace(std::move(key), wrapWords(c.text, c.w,
                                                       [&](std::string_view line) {
                                                           return metrics_.measure(c.font, line).w;
                                                       }))
                    .first;
    }
    return found->second;
}

std::vector<TexturePtr>
ImageCache::releaseTexturesExcept(const std::unordered_set<const Image*>& drawn) {
    std::vector<TexturePtr> spare;
    for (auto& [key, image] : pictures_) {
        if (image.texture && drawn.count(&image) == 0) {
            spare.push_back(std::move(image.texture));
        }
    }
    for (auto& [key, text] : texts_) {
        if (drawn.count(&text) == 0) {
            text.texture.reset();
        }
    }
    return spare;
}

void ImageCache::endFrame() {
    // Values that changed (health, mana, experience) leave old renderings behind: drop those the
    // last frame did not use once there are many.
    if (texts_.size() > kTextCacheSoftLimit) {
        std::erase_if(texts_,
                      [this](const auto& entry) { return entry.second.usedInFrame != frame_; });
    }
    // Only the pictures this frame showed are remembered, so the journey's frames, a blow's poses
    // and a map hidden under a conversation are not kept while nothing shows them.
    // Pictures that failed to load stay as empty entries, so they are not tried again.
    std::erase_if(pictures_, [&](const auto& entry) {
        return entry.second.make && entry.second.usedInFrame != frame_;
    });
    // Decoded pixels last one frame.
    heldBytes_ = 0;
    for (auto* images : {&pictures_, &texts_}) {
        for (auto& [key, image] : *images) {
            image.pixels.reset();
        }
    }
}

} // namespace velmora::sdl
