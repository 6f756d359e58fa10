#include "platform/sdl/render/renderer.h"

#include "platform/sdl/files/image_loader.h"
#include "platform/sdl/render/rects.h"
#include "platform/sdl/render/texture_upload.h"

#include <algorithm>
#include <cmath>
#include <unordered_set>

namespace velmora::sdl {

namespace {

constexpr std::size_t kTextCacheSoftLimit = 768;

TexturePtr makeWhitePixel(SDL_Renderer* renderer) {
    SurfacePtr pixel(SDL_CreateRGBSurfaceWithFormat(0, 1, 1, 24, SDL_PIXELFORMAT_RGB888));
    if (!pixel) {
        return nullptr;
    }
    SDL_FillRect(pixel.get(), nullptr, SDL_MapRGB(pixel->format, 255, 255, 255));
    TexturePtr white(SDL_CreateTextureFromSurface(renderer, pixel.get()));
    if (white) {
        SDL_SetTextureBlendMode(white.get(), SDL_BLENDMODE_NONE);
    }
    return white;
}

} // namespace

Renderer::Renderer(FontLibrary& fonts, Assets& assets)
    : fonts_(fonts), assets_(assets), metrics_(fonts) {}

Renderer::Image* Renderer::picture(const std::string& path) {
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
            // Only its size is kept: it is decoded again when a frame draws it, one picture at a
            // time, instead of every picture of a new screen at once.
            image.w = loaded.surface->w;
            image.h = loaded.surface->h;
            image.make = [this, path] { return loadPicture(assets_.file(path)).surface; };
        }
        it = pictures_.emplace(path, std::move(image)).first;
    }
    it->second.usedInFrame = frame_;
    return it->second.make ? &it->second : nullptr;
}

SDL_Surface* Renderer::pixelsOf(Image& image) {
    if (!image.pixels && image.make) {
        image.pixels = image.make();
    }
    return image.pixels.get();
}

Renderer::Image* Renderer::text(const Font& font, const std::string& s, Rgb colour) {
    if (s.empty()) {
        return nullptr;
    }
    // Rendered at the output's size, so a scaled window shows sharp letters.
    Font drawn = font;
    drawn.points = font.points * out_.scale;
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

void Renderer::trimTextCache() {
    // Values that changed (health, mana, experience) leave old renderings behind: drop those the
    // last frame did not use once there are many.
    if (texts_.size() <= kTextCacheSoftLimit) {
        return;
    }
    std::erase_if(texts_, [this](const auto& entry) { return entry.second.usedInFrame != frame_; });
}

void Renderer::trimPictureCache() {
    // Only the pictures this frame showed are remembered, so the journey's frames, a blow's poses
    // and a map hidden under a conversation are not kept while nothing shows them.
    // Pictures that failed to load stay as empty entries, so they are not tried again.
    std::erase_if(pictures_, [&](const auto& entry) {
        return entry.second.make && entry.second.usedInFrame != frame_;
    });
}

void Renderer::releasePixels() {
    // A full-screen picture is 3 MB: decoded pixels last one frame.
    for (auto* images : {&pictures_, &texts_}) {
        for (auto& [key, image] : *images) {
            image.pixels.reset();
        }
    }
}

void Renderer::keepTexturesOf(const std::vector<const Step*>& onWindow) {
    // A texture stays only while the window's renderer draws it (what changes); the rest lives
    // in the layer. A picture's texture that goes out of view is offered to this frame's new
    // pictures: the GL driver frees a texture only once the frame that drew it is done, so a
    // journey's next picture in a new texture would meet the last one in memory.
    std::unordered_set<const Image*> drawn;
    for (const Step* step : onWindow) {
        drawn.insert(step->image);
    }
    for (auto& [key, image] : pictures_) {
        if (image.texture && drawn.count(&image) == 0) {
            spare_.push_back(std::move(image.texture));
        }
    }
    for (auto& [key, text] : texts_) {
        if (drawn.count(&text) == 0) {
            text.texture.reset();
        }
    }
}

TexturePtr Renderer::textureOf(SDL_Surface& pixels) {
    if (!isPlainOpaque(pixels)) {
        return TexturePtr(SDL_CreateTextureFromSurface(renderer_, &pixels));
    }
    const auto fits = [&](const TexturePtr& t) {
        return isOpaqueTextureOf(t.get(), pixels.w, pixels.h);
    };
    TexturePtr texture;
    if (const auto it = std::find_if(spare_.begin(), spare_.end(), fits); it != spare_.end()) {
        texture = std::move(*it);
        spare_.erase(it);
    } else {
        texture = makeOpaqueTexture(renderer_, pixels.w, pixels.h);
    }
    if (!texture || !uploadInBands(texture.get(), pixels)) {
        return TexturePtr(SDL_CreateTextureFromSurface(renderer_, &pixels));
    }
    return texture;
}

void Renderer::attach(SDL_Renderer* renderer) {
    renderer_ = renderer;
    SDL_RendererInfo info{};
    softwareWindow_ =
        SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

void Renderer::draw(const Ui& ui) {
    int outputW = 0;
    int outputH = 0;
    SDL_GetRendererOutputSize(renderer_, &outputW, &outputH);
    if (!prepared_ || prepared_->revision != ui.revision() || prepared_->outputW != outputW ||
        prepared_->outputH != outputH) {
        prepare(ui, outputW, outputH);
    }
    show();
    prepared_.reset();
    trimTextCache();
    trimPictureCache();
    releasePixels();
}

void Renderer::prepare(const Ui& ui, int outputW, int outputH) {
    ++frame_;
    // Steps are placed in output pixels: once the canvas lands elsewhere, a control drawn anew
    // has not changed.
    const OutputScale out = OutputScale::fit(outputW, outputH);
    if (!(out == out_)) {
        lastSources_.clear();
    }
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
        // The tooltip comes and goes: never part of the layer.
        source_ = &tooltipSource_;
        screen_ = nullptr;
        changing_.insert(source_);
        addTooltip(*tip);
    }
    noteChanges(ui);
    plan(outputW, outputH);
    prepared_->revision = ui.revision();
}

void Renderer::noteChanges(const Ui& ui) {
    // A control whose drawing differs from the last frame's while its screen stayed on show is
    // one that changes (a value, a hover colour, a blow's pose); it stays marked for as long as
    // its screen shows. A screen that just appeared changes nothing yet.
    std::unordered_map<const void*, Source> sources;
    for (const Step& step : steps_) {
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
    std::unordered_set<const void*> live{&tooltipSource_};
    for (const Screen* screen : ui.stack()) {
        live.insert(screen);
        for (const Control& c : screen->controls()) {
            live.insert(&c);
        }
    }
    std::erase_if(changing_, [&](const void* source) { return live.count(source) == 0; });
    lastSources_ = std::move(sources);
}

void Renderer::plan(int outputW, int outputH) {
    prepared_.emplace();
    Frame& frame = *prepared_;
    frame.outputW = outputW;
    frame.outputH = outputH;
    // A step may move below every changing step that came before it when it touches none of
    // them: those make up the layer that is composed once and copied while it stays the same.
    std::vector<Step> still;
    std::vector<const Step*> moving;
    std::vector<SDL_Rect> movingReach;
    for (const Step& step : steps_) {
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
        frame.layered = composeLayer(still, backdrop, area, frame);
    }
    frame.onWindow = frame.layered ? std::move(moving) : everyStep();
}

std::vector<const Renderer::Step*> Renderer::everyStep() const {
    std::vector<const Step*> all;
    for (const Step& step : steps_) {
        all.push_back(&step);
    }
    return all;
}

void Renderer::show() {
    // Placing was done in output pixels; the logical size a caller set (it maps the mouse) is put
    // back once the frame is shown.
    int logicalW = 0;
    int logicalH = 0;
    SDL_RenderGetLogicalSize(renderer_, &logicalW, &logicalH);
    if (logicalW != 0) {
        SDL_RenderSetLogicalSize(renderer_, 0, 0);
    }
    Frame& frame = *prepared_;
    if (frame.newLayer && !takeLayer(frame)) {
        frame.onWindow = everyStep();
        frame.layered = false;
    }
    SDL_RenderSetClipRect(renderer_, nullptr);
    if (frame.layered) {
        if (!sameRect(frame.area, SDL_Rect{0, 0, frame.outputW, frame.outputH})) {
            SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
            SDL_RenderClear(renderer_);
        }
        if (layer_) {
            SDL_RenderCopy(renderer_, layer_.get(), nullptr, &frame.area);
        }
    }
    keepTexturesOf(frame.onWindow);
    for (const Step* step : frame.onWindow) {
        playOnWindow(*step);
    }
    spare_.clear();
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_RenderPresent(renderer_);
    if (logicalW != 0) {
        SDL_RenderSetLogicalSize(renderer_, logicalW, logicalH);
    }
}

bool Renderer::takeLayer(Frame& frame) {
    // What the layer holds is known only once the window's renderer has it.
    layerSteps_.clear();
    layerArea_ = SDL_Rect{0, 0, 0, 0};
    const SDL_Surface* canvas = frame.newLayer->pixels.get();
    if (canvas == nullptr) {
        layer_.reset();
    } else {
        if (!layer_ || !isOpaqueTextureOf(layer_.get(), canvas->w, canvas->h)) {
            // Opaque like the pictures, so copying it needs no blending.
            layer_ = makeOpaqueTexture(renderer_, canvas->w, canvas->h);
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

bool Renderer::composeLayer(const std::vector<Step>& still, std::size_t backdrop,
                            const SDL_Rect& area, Frame& frame) {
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
            if (SDL_Surface* pixels = pixelsOf(*step.image)) {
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
                if (SDL_Surface* pixels = pixelsOf(*step.image)) {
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

void Renderer::playOnWindow(const Step& step) {
    SDL_Texture* texture = nullptr;
    if (step.image != nullptr) {
        Image& image = *step.image;
        if (!image.texture) {
            if (SDL_Surface* pixels = pixelsOf(image)) {
                image.texture = textureOf(*pixels);
            }
            image.pixels.reset(); // the texture holds them now
        }
        if (!image.texture) {
            return;
        }
        texture = image.texture.get();
    }
    if (!white_) {
        white_ = makeWhitePixel(renderer_);
    }
    // A software renderer fills exactly as the layer is filled; stretching the white pixel there
    // can shift an edge at some scales.
    const bool fillStraight = softwareWindow_ && step.kind == Step::Kind::Fill;
    play(step, renderer_, texture, fillStraight ? nullptr : white_.get());
}

void Renderer::play(const Step& step, SDL_Renderer* target, SDL_Texture* image,
                    SDL_Texture* white) {
    SDL_RenderSetClipRect(target, &step.clip);
    switch (step.kind) {
    case Step::Kind::Fill:
        // A tinted copy of one white pixel: software GL then builds one pipeline fewer for a
        // frame of pictures, which shortens the first frame.
        if (white != nullptr) {
            SDL_SetTextureColorMod(white, step.colour.r, step.colour.g, step.colour.b);
            SDL_RenderCopy(target, white, nullptr, &step.at);
        } else {
            SDL_SetRenderDrawColor(target, step.colour.r, step.colour.g, step.colour.b, 255);
            SDL_RenderFillRect(target, &step.at);
        }
        break;
    case Step::Kind::Picture:
    case Step::Kind::Text:
        SDL_RenderCopy(target, image, nullptr, &step.at);
        break;
    case Step::Kind::Quad: {
        const SDL_Color col{step.colour.r, step.colour.g, step.colour.b, 255};
        std::array<SDL_Vertex, 4> v{};
        for (std::size_t i = 0; i < v.size(); ++i) {
            v[i] = SDL_Vertex{step.quad[i], col, {0.5f, 0.5f}};
        }
        const std::array<int, 6> indices{0, 1, 2, 0, 2, 3};
        // Tinted by its corners' colour, the white pixel again spares a pipeline.
        if (white != nullptr) {
            SDL_SetTextureColorMod(white, 255, 255, 255);
        }
        SDL_RenderGeometry(target, white, v.data(), static_cast<int>(v.size()), indices.data(),
                           static_cast<int>(indices.size()));
        break;
    }
    }
}

} // namespace velmora::sdl
