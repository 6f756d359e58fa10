#include "platform/sdl/renderer.h"

#include "platform/sdl/image_loader.h"
#include "platform/sdl/word_wrap.h"
#include "screens/model/utf8.h"

#include <algorithm>
#include <cmath>
#include <unordered_set>

namespace velmora::sdl {

namespace {

constexpr Rgb kPlaceholderFill{38, 30, 24};
constexpr Rgb kPlaceholderEdge{110, 90, 60};
constexpr Rgb kPlaceholderText{200, 180, 140};
constexpr Rgb kTooltipFill{255, 255, 225};
constexpr std::size_t kTextCacheSoftLimit = 768;
constexpr std::size_t kWrapCacheLimit = 64;

SDL_Rect rectOf(const Box& b) {
    return SDL_Rect{b.x, b.y, b.w, b.h};
}

SDL_Rect intersect(const SDL_Rect& a, const SDL_Rect& b) {
    SDL_Rect out{0, 0, 0, 0};
    if (SDL_IntersectRect(&a, &b, &out) == SDL_FALSE) {
        return SDL_Rect{0, 0, 0, 0};
    }
    return out;
}

bool empty(const SDL_Rect& r) {
    return r.w <= 0 || r.h <= 0;
}

bool sameRect(const SDL_Rect& a, const SDL_Rect& b) {
    return a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h;
}

bool overlap(const SDL_Rect& a, const SDL_Rect& b) {
    return SDL_HasIntersection(&a, &b) == SDL_TRUE;
}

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

SDL_Rect Renderer::Step::reach() const {
    if (kind != Kind::Quad) {
        return intersect(at, clip);
    }
    float x0 = quad[0].x, x1 = quad[0].x, y0 = quad[0].y, y1 = quad[0].y;
    for (const auto& p : quad) {
        x0 = std::min(x0, p.x), x1 = std::max(x1, p.x);
        y0 = std::min(y0, p.y), y1 = std::max(y1, p.y);
    }
    const int left = static_cast<int>(std::floor(x0));
    const int top = static_cast<int>(std::floor(y0));
    const SDL_Rect box{left, top, static_cast<int>(std::ceil(x1)) - left + 1,
                       static_cast<int>(std::ceil(y1)) - top + 1};
    return intersect(box, clip);
}

Renderer::Step Renderer::Step::movedBy(int dx, int dy) const {
    Step moved = *this;
    moved.clip.x += dx;
    moved.clip.y += dy;
    moved.at.x += dx;
    moved.at.y += dy;
    for (auto& p : moved.quad) {
        p.x += static_cast<float>(dx);
        p.y += static_cast<float>(dy);
    }
    return moved;
}

bool Renderer::Step::sameAs(const Step& o) const {
    if (kind != o.kind || !sameRect(clip, o.clip) || !sameRect(at, o.at)) {
        return false;
    }
    switch (kind) {
    case Kind::Fill:
        return colour == o.colour;
    case Kind::Picture:
        return picture == o.picture;
    case Kind::Text:
        return image == o.image && image->id == o.image->id;
    case Kind::Quad:
        return colour == o.colour &&
               std::equal(quad.begin(), quad.end(), o.quad.begin(),
                          [](auto& a, auto& b) { return a.x == b.x && a.y == b.y; });
    }
    return false;
}

std::uint64_t Renderer::Step::print() const {
    std::uint64_t h = 1469598103934665603ULL;
    const auto mix = [&h](std::uint64_t v) { h = (h ^ v) * 1099511628211ULL; };
    mix(static_cast<std::uint64_t>(kind));
    for (const SDL_Rect& r : {clip, at}) {
        mix(static_cast<std::uint64_t>(r.x) << 32 | static_cast<std::uint32_t>(r.y));
        mix(static_cast<std::uint64_t>(r.w) << 32 | static_cast<std::uint32_t>(r.h));
    }
    mix(static_cast<std::uint64_t>(colour.r) << 16 | colour.g << 8 | colour.b);
    mix(std::hash<std::string>{}(picture));
    mix(kind == Kind::Text && image != nullptr ? image->id : 0);
    for (const auto& p : quad) {
        mix(std::hash<float>{}(p.x) ^ std::hash<float>{}(p.y) << 1);
    }
    return h;
}

Renderer::Renderer(SDL_Renderer* renderer, FontLibrary& fonts, Assets& assets)
    : renderer_(renderer), fonts_(fonts), assets_(assets), metrics_(fonts) {
    SDL_RendererInfo info{};
    softwareWindow_ =
        SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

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
    // in the layer. Dropped before the frame's new ones are made, so a journey's next picture
    // never meets the last one.
    std::unordered_set<const Image*> drawn;
    for (const Step* step : onWindow) {
        drawn.insert(step->image);
    }
    for (auto* images : {&pictures_, &texts_}) {
        for (auto& [key, image] : *images) {
            if (drawn.count(&image) == 0) {
                image.texture.reset();
            }
        }
    }
}

void Renderer::draw(const Ui& ui) {
    ++frame_;
    int outputW = 0;
    int outputH = 0;
    SDL_GetRendererOutputSize(renderer_, &outputW, &outputH);
    // Placing is done here, in output pixels; the logical size a caller set (it maps the mouse)
    // is put back once the frame is shown.
    int logicalW = 0;
    int logicalH = 0;
    SDL_RenderGetLogicalSize(renderer_, &logicalW, &logicalH);
    if (logicalW != 0) {
        SDL_RenderSetLogicalSize(renderer_, 0, 0);
    }
    out_ = OutputScale::fit(outputW, outputH);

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
    present(outputW, outputH);

    if (logicalW != 0) {
        SDL_RenderSetLogicalSize(renderer_, logicalW, logicalH);
    }
    trimTextCache();
    trimPictureCache();
    releasePixels();
}

void Renderer::add(Step step) {
    step.source = source_;
    step.screen = screen_;
    steps_.push_back(std::move(step));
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

void Renderer::present(int outputW, int outputH) {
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
    const bool layered = (layer_ && sameRect(layerArea_, area) && same(still, layerSteps_)) ||
                         composeLayer(still, backdrop, area);
    if (layered) {
        SDL_RenderSetClipRect(renderer_, nullptr);
        if (!sameRect(area, output)) {
            SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
            SDL_RenderClear(renderer_);
        }
        if (layer_) {
            SDL_RenderCopy(renderer_, layer_.get(), nullptr, &area);
        }
        keepTexturesOf(moving);
        for (const Step* step : moving) {
            playOnWindow(*step);
        }
    } else {
        std::vector<const Step*> all;
        for (const Step& step : steps_) {
            all.push_back(&step);
        }
        keepTexturesOf(all);
        for (const Step* step : all) {
            playOnWindow(*step);
        }
    }
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_RenderPresent(renderer_);
}

bool Renderer::composeLayer(const std::vector<Step>& still, std::size_t backdrop,
                            const SDL_Rect& area) {
    // Composed in memory: the window's renderer only ever copies the finished layer, so it
    // builds no drawing pipelines for it and holds no texture of what the layer shows.
    layerSteps_.clear();
    layerArea_ = SDL_Rect{0, 0, 0, 0};
    if (empty(area)) {
        layer_.reset();
        layerSteps_ = still;
        return true;
    }
    SurfacePtr canvas(
        SDL_CreateRGBSurfaceWithFormat(0, area.w, area.h, 32, SDL_PIXELFORMAT_RGB888));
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
    if (!layer_ || layerW_ != area.w || layerH_ != area.h) {
        // Opaque like the pictures, so copying it needs no blending.
        layer_.reset(SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGB888, SDL_TEXTUREACCESS_STATIC,
                                       area.w, area.h));
        if (!layer_) {
            return false;
        }
        SDL_SetTextureBlendMode(layer_.get(), SDL_BLENDMODE_NONE);
        layerW_ = area.w;
        layerH_ = area.h;
    }
    if (SDL_UpdateTexture(layer_.get(), nullptr, canvas->pixels, canvas->pitch) != 0) {
        layer_.reset();
        return false;
    }
    layerSteps_ = still;
    layerArea_ = area;
    return true;
}

void Renderer::playOnWindow(const Step& step) {
    SDL_Texture* texture = nullptr;
    if (step.image != nullptr) {
        Image& image = *step.image;
        if (!image.texture) {
            if (SDL_Surface* pixels = pixelsOf(image)) {
                image.texture.reset(SDL_CreateTextureFromSurface(renderer_, pixels));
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

void Renderer::addFill(Rgb colour, const SDL_Rect& at, const SDL_Rect& clip) {
    Step step;
    step.kind = Step::Kind::Fill;
    step.clip = out_.rect(clip);
    step.at = out_.rect(at);
    step.colour = colour;
    add(std::move(step));
}

void Renderer::addOutline(Rgb colour, const SDL_Rect& at, int width, const SDL_Rect& clip) {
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

void Renderer::addText(const Font& font, const std::string& s, Rgb colour, int x, int y,
                       const SDL_Rect& clip) {
    Image* image = text(font, s, colour);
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

void Renderer::addScreen(const Ui& ui, const Screen& s) {
    const SDL_Rect box = rectOf(ui.screenBox(s));
    source_ = &s;
    screen_ = &s;
    const Image* background = s.background().empty() ? nullptr : picture(s.background());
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

void Renderer::addPicture(const std::string& path, const std::string& label, SDL_Rect at,
                          const SDL_Rect& clip) {
    const SDL_Rect visible = intersect(at, clip);
    if (empty(visible)) {
        return;
    }
    Image* image = picture(path);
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

void Renderer::addPlaceholder(const std::string& label, SDL_Rect at, const SDL_Rect& clip) {
    addFill(kPlaceholderFill, at, clip);
    addOutline(kPlaceholderEdge, at, 1, clip);
    addText(fonts::screenDefault(), label, kPlaceholderText, at.x + 4, at.y + 3, clip);
}

void Renderer::addControl(const Ui& ui, const Screen& s, const Control& c, int ox, int oy) {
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

void Renderer::addLabel(const Control& c, SDL_Rect at, const SDL_Rect& clip) {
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
    const auto& lines = found->second;
    int y = at.y;
    for (const auto& line : lines) {
        if (y >= clip.y + clip.h) {
            break;
        }
        addText(c.font, line, c.colour, at.x, y, clip);
        y += step;
    }
}

void Renderer::addTextBox(const Ui& ui, const Control& c, SDL_Rect at, const SDL_Rect& clip) {
    if (c.fillVisible) {
        addFill(c.fill, at, clip);
    }
    constexpr int kMargin = 3;
    const SDL_Rect inner =
        intersect(SDL_Rect{at.x + kMargin, at.y, at.w - 2 * kMargin, at.h}, clip);
    if (empty(inner)) {
        return;
    }
    const int lineHeight = metrics_.measure(c.font, "").h;
    const int y = at.y + std::max(0, (at.h - lineHeight) / 2);
    const auto code = utf8::decode(c.text);
    const auto caret =
        static_cast<std::size_t>(std::clamp(c.caret, 0, static_cast<int>(code.size())));
    const auto beforeCaret = utf8::encode(std::u32string_view(code).substr(0, caret));
    const int caretX = metrics_.measure(c.font, beforeCaret).w;
    // Text longer than the box scrolls so that the caret stays in view.
    const int scroll = std::max(0, caretX - inner.w + 1);
    addText(c.font, c.text, c.colour, inner.x - scroll, y, inner);
    if (ui.focusedTextBox() == &c) {
        const int x = inner.x - scroll + caretX;
        addFill(c.colour, SDL_Rect{x, y + 1, 1, std::max(1, lineHeight - 2)}, inner);
    }
}

void Renderer::addLine(const Control& c, int ox, int oy, const SDL_Rect& clip) {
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

void Renderer::addTooltip(const Ui::Tooltip& tip) {
    const Font font = fonts::screenDefault();
    const TextSize size = metrics_.measure(font, tip.text);
    SDL_Rect box{tip.x, tip.y + 21, size.w + 6, size.h + 4};
    // Below the pointer, kept on the canvas; above it at the bottom edge.
    box.x = std::clamp(box.x, 0, kCanvasWidth - box.w);
    if (box.y + box.h > kCanvasHeight) {
        box.y = tip.y - box.h - 2;
    }
    const SDL_Rect canvas{0, 0, kCanvasWidth, kCanvasHeight};
    addFill(kTooltipFill, box, canvas);
    addOutline(palette::black, box, 1, canvas);
    addText(font, tip.text, palette::black, box.x + 3, box.y + 2,
            intersect(SDL_Rect{box.x + 1, box.y + 1, box.w - 2, box.h - 2}, canvas));
}

} // namespace velmora::sdl
