// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/sdl/render/layer.h"

#include "platform/sdl/render/image_cache.h"
#include "platform/sdl/render/rects.h"
#include "platform/sdl/render/texture_upload.h"

#include <algorithm>

namespace velmora::sdl {

void Layer::noteChanges(const Ui& ui, const std::vector<Step>& steps, const void* alwaysChanging) {
    changing_.insert(alwaysChanging);
    // A control whose drawing differs from the last frame's while its screen stayed on show is
    // one that changes (a value, a hover colour, a blow's pose); it stays marked for as long as
    // its screen shows. A screen that just appeared changes nothing yet.
    std::unordered_map<const void*, Source> sources;
    for (const Step& step : steps) {
        if (step.source != nullptr) {
            Source& s = sources[step.source];
            s.print = s.print * 31 + step.print() + 1;
            s.screen = step.screen;
        }
    }
    std::unordered_set<const Screen*> shownBefore;
    for (const auto& [source, s] : lastSources_) {
        shownBefore.insert(s.screen);
    }
    std::unordered_set<const Screen*> shownNow;
    for (const auto& [source, s] : sources) {
        shownNow.insert(s.screen);
        const auto it = lastSources_.find(source);
        if (shownBefore.count(s.screen) != 0 &&
            (it == lastSources_.end() || it->second.print != s.print)) {
            changing_.insert(source);
        }
    }
    for (const auto& [source, s] : lastSources_) {
        if (shownNow.count(s.screen) != 0 && sources.count(source) == 0) {
            changing_.insert(source);
        }
    }
    // Forget the controls of screens no longer shown.
    std::unordered_set<const void*> live{alwaysChanging};
    for (const Screen* screen : ui.stack()) {
        live.insert(screen);
        for (const Control& c : screen->controls()) {
            live.insert(&c);
        }
    }
    std::erase_if(changing_, [&](const void* source) { return live.count(source) == 0; });
    lastSources_ = std::move(sources);
}

Frame Layer::plan(const std::vector<Step>& steps, int outputW, int outputH) {
    Frame frame;
    frame.outputW = outputW;
    frame.outputH = outputH;
    // A step may move below every changing step that came before it when it touches none of
    // them: those make up the layer that is composed once and copied while it stays the same.
    std::vector<Step> still;
    std::vector<const Step*> moving;
    std::vector<SDL_Rect> movingReach;
    for (const Step& step : steps) {
        const SDL_Rect reach = step.reach();
        if (empty(reach)) {
            continue;
        }
        const bool free = changing_.count(step.source) == 0 &&
                          std::none_of(movingReach.begin(), movingReach.end(),
                                       [&](const SDL_Rect& r) { return overlap(r, reach); });
        if (free) {
            still.push_back(step);
        } else {
            moving.push_back(&step);
            movingReach.push_back(reach);
        }
    }
    const auto same = [](const std::vector<Step>& a, const std::vector<Step>& b) {
        return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(),
                                                  [](auto& x, auto& y) { return x.sameAs(y); });
    };
    // The black behind a screen that does not fill the window is a clear, not part of the layer:
    // the first screen, a small dialog, then makes a small layer.
    std::size_t backdrop = 0;
    while (backdrop < still.size() && still[backdrop].kind == Step::Kind::Fill &&
           still[backdrop].source == nullptr && still[backdrop].colour == palette::black) {
        ++backdrop;
    }
    SDL_Rect area{0, 0, 0, 0};
    for (std::size_t i = backdrop; i < still.size(); ++i) {
        const SDL_Rect reach = still[i].reach();
        SDL_UnionRect(&area, &reach, &area);
    }
    const SDL_Rect output{0, 0, outputW, outputH};
    area = intersect(area, output);
    frame.area = area;
    frame.layered = layer_ && sameRect(layerArea_, area) && same(still, layerSteps_);
    if (!frame.layered) {
        frame.layered = compose(still, backdrop, area, frame);
    }
    if (frame.layered) {
        frame.onWindow = std::move(moving);
    } else {
        for (const Step& step : steps) {
            frame.onWindow.push_back(&step);
        }
    }
    return frame;
}

bool Layer::take(Frame& frame, SDL_Renderer* window) {
    // What the layer holds is known only once the window's renderer has it.
    layerSteps_.clear();
    layerArea_ = SDL_Rect{0, 0, 0, 0};
    const SDL_Surface* canvas = frame.newLayer->pixels.get();
    if (canvas == nullptr) {
        layer_.reset();
    } else {
        if (!layer_ || !isOpaqueTextureOf(layer_.get(), canvas->w, canvas->h)) {
            // Opaque like the pictures, so copying it needs no blending.
            layer_ = makeOpaqueTexture(window, canvas->w, canvas->h);
            if (!layer_) {
                return false;
            }
        }
        if (SDL_UpdateTexture(layer_.get(), nullptr, canvas->pixels, canvas->pitch) != 0) {
            layer_.reset();
            return false;
        }
    }
    layerSteps_ = std::move(frame.newLayer->steps);
    layerArea_ = frame.area;
    frame.newLayer.reset();
    return true;
}

void Layer::show(const Frame& frame, SDL_Renderer* window) const {
    if (!frame.layered) {
        return;
    }
    if (!sameRect(frame.area, SDL_Rect{0, 0, frame.outputW, frame.outputH})) {
        SDL_SetRenderDrawColor(window, 0, 0, 0, 255);
        SDL_RenderClear(window);
    }
    if (layer_) {
        SDL_RenderCopy(window, layer_.get(), nullptr, &frame.area);
    }
}

bool Layer::compose(const std::vector<Step>& still, std::size_t backdrop, const SDL_Rect& area,
                    Frame& frame) {
    // Composed in memory: the window's renderer only ever copies the finished layer, so it
    // builds no drawing pipelines for it and holds no texture of what the layer shows.
    if (empty(area)) {
        frame.newLayer.emplace(Frame::NewLayer{still, nullptr});
        return true;
    }
    // In the layer texture's own format, so handing it over copies it as it is.
    SurfacePtr canvas(SDL_CreateRGBSurfaceWithFormat(0, area.w, area.h, 32, kOpaqueTextureFormat));
    RendererPtr soft(canvas ? SDL_CreateSoftwareRenderer(canvas.get()) : nullptr);
    if (!soft) {
        return false;
    }
    TexturePtr white = makeWhitePixel(soft.get());
    // Each picture is held twice (decoded, and as the software renderer's copy) only from its
    // first step to its last, so composing a screen never holds all its pictures at once.
    std::unordered_map<const Image*, std::size_t> lastUse;
    for (std::size_t i = backdrop; i < still.size(); ++i) {
        if (still[i].image != nullptr) {
            lastUse[still[i].image] = i;
        }
    }
    std::unordered_map<const Image*, TexturePtr> textures;
    for (std::size_t i = backdrop; i < still.size(); ++i) {
        const Step step = still[i].movedBy(-area.x, -area.y);
        SDL_Texture* texture = nullptr;
        if (step.kind == Step::Kind::Fill) {
            // Straight into the pixels: the same colour the renderer would lay down, without
            // stretching a pixel over the whole canvas.
            SDL_Rect filled = intersect(step.at, step.clip);
            if (!empty(filled)) {
                SDL_RenderFlush(soft.get());
                SDL_SetClipRect(canvas.get(), nullptr); // the renderer leaves its own clip set
                SDL_FillRect(
                    canvas.get(), &filled,
                    SDL_MapRGB(canvas->format, step.colour.r, step.colour.g, step.colour.b));
            }
            continue;
        }
        if (step.image != nullptr && step.at.w == step.image->w && step.at.h == step.image->h) {
            // At its own size (every picture and text at 1x) it is blitted as the software
            // renderer would, without the renderer's own copy of it.
            if (SDL_Surface* pixels = ImageCache::pixelsOf(*step.image)) {
                SDL_RenderFlush(soft.get());
                SDL_SetClipRect(canvas.get(), &step.clip);
                SDL_Rect at = step.at;
                SDL_BlitSurface(pixels, nullptr, canvas.get(), &at);
                SDL_SetClipRect(canvas.get(), nullptr);
            }
            if (lastUse[step.image] == i) {
                step.image->pixels.reset();
            }
            continue;
        }
        if (step.image != nullptr) {
            TexturePtr& made = textures[step.image];
            if (!made) {
                if (SDL_Surface* pixels = ImageCache::pixelsOf(*step.image)) {
                    made.reset(SDL_CreateTextureFromSurface(soft.get(), pixels));
                }
                step.image->pixels.reset();
            }
            texture = made.get();
            if (texture == nullptr) {
                continue;
            }
        }
        play(step, soft.get(), texture, white.get());
        if (step.image != nullptr && lastUse[step.image] == i) {
            SDL_RenderFlush(soft.get());
            textures.erase(step.image);
        }
    }
    SDL_RenderFlush(soft.get());
    frame.newLayer.emplace(Frame::NewLayer{still, std::move(canvas)});
    return true;
}

TexturePtr Layer::textureOf(SDL_Renderer* window, SDL_Surface& pixels,
                            std::vector<TexturePtr>& spares) {
    if (!isPlainOpaque(pixels)) {
        return TexturePtr(SDL_CreateTextureFromSurface(window, &pixels));
    }
    const auto fits = [&](const TexturePtr& t) {
        return isOpaqueTextureOf(t.get(), pixels.w, pixels.h);
    };
    TexturePtr texture;
    if (const auto it = std::find_if(spares.begin(), spares.end(), fits); it != spares.end()) {
        texture = std::move(*it);
        spares.erase(it);
    } else {
        texture = makeOpaqueTexture(window, pixels.w, pixels.h);
    }
    if (!texture || !uploadInBands(texture.get(), pixels)) {
        return TexturePtr(SDL_CreateTextureFromSurface(window, &pixels));
    }
    return texture;
}

} // namespace velmora::sdl
