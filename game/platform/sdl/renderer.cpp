#include "platform/sdl/renderer.h"

#include "platform/sdl/image_loader.h"
#include "platform/sdl/word_wrap.h"
#include "screens/model/utf8.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <unordered_set>

namespace velmora::sdl {

namespace {

constexpr Rgb kPlaceholderFill{38, 30, 24};
constexpr Rgb kPlaceholderEdge{110, 90, 60};
constexpr Rgb kPlaceholderText{200, 180, 140};
constexpr Rgb kTooltipFill{255, 255, 225};
constexpr std::size_t kTextCacheSoftLimit = 768;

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

} // namespace

Renderer::Renderer(SDL_Renderer* renderer, FontLibrary& fonts, Assets& assets)
    : renderer_(renderer), fonts_(fonts), assets_(assets), metrics_(fonts) {}

void Renderer::setClip(const SDL_Rect& clip) {
    SDL_RenderSetClipRect(renderer_, &clip);
}

void Renderer::setColour(Rgb c, Uint8 alpha) {
    SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, alpha);
}

const Renderer::Image* Renderer::picture(const std::string& path) {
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
            image.texture.reset(SDL_CreateTextureFromSurface(renderer_, loaded.surface.get()));
            if (!image.texture) {
                assets_.report(path, std::string("cannot be made a texture: ") + SDL_GetError());
            }
            image.w = loaded.surface->w;
            image.h = loaded.surface->h;
        }
        it = pictures_.emplace(path, std::move(image)).first;
    }
    return it->second.texture ? &it->second : nullptr;
}

const Renderer::Image* Renderer::text(const Font& font, const std::string& s, Rgb colour) {
    if (s.empty()) {
        return nullptr;
    }
    std::string key = font.face;
    key += '\x1f';
    key += std::to_string(font.pixels());
    key += font.bold ? 'b' : 'r';
    key += static_cast<char>(colour.r);
    key += static_cast<char>(colour.g);
    key += static_cast<char>(colour.b);
    key += s;
    auto it = texts_.find(key);
    if (it == texts_.end()) {
        Image image;
        if (TTF_Font* face = fonts_.get(font)) {
            const SDL_Color c{colour.r, colour.g, colour.b, 255};
            SurfacePtr surface(TTF_RenderUTF8_Blended(face, s.c_str(), c));
            if (surface) {
                image.texture.reset(SDL_CreateTextureFromSurface(renderer_, surface.get()));
                image.w = surface->w;
                image.h = surface->h;
            }
        }
        it = texts_.emplace(std::move(key), std::move(image)).first;
    }
    it->second.usedInFrame = frame_;
    return it->second.texture ? &it->second : nullptr;
}

void Renderer::trimTextCache() {
    // Values that changed (health, mana, experience) leave old renderings behind: drop those the
    // last frame did not use once there are many.
    if (texts_.size() <= kTextCacheSoftLimit) {
        return;
    }
    std::erase_if(texts_, [this](const auto& entry) { return entry.second.usedInFrame != frame_; });
}

int Renderer::drawText(const Font& font, const std::string& s, Rgb colour, int x, int y) {
    const Image* image = text(font, s, colour);
    if (image == nullptr) {
        return 0;
    }
    const SDL_Rect dst{x, y - fonts_.layout(font).raise, image->w, image->h};
    SDL_RenderCopy(renderer_, image->texture.get(), nullptr, &dst);
    return image->w;
}

void Renderer::draw(const Ui& ui) {
    ++frame_;
    SDL_RenderSetClipRect(renderer_, nullptr);
    setColour(palette::black);
    SDL_RenderClear(renderer_);
    for (const Screen* s : ui.stack()) {
        drawScreen(ui, *s);
    }
    if (const auto tip = ui.tooltip()) {
        drawTooltip(*tip);
    }
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_RenderPresent(renderer_);
    trimTextCache();
    trimPictureCache(ui);
}

void Renderer::trimPictureCache(const Ui& ui) {
    // A full-screen picture is 3 MB as a texture: keep only those the shown screens can draw, so
    // the journey's frames and a closed fight's poses do not stay for the rest of the game.
    // Pictures that failed to load stay as empty entries, so they are not tried again.
    std::unordered_set<std::string> wanted;
    for (const Screen* s : ui.stack()) {
        wanted.insert(s->background());
        for (const Control& c : s->controls()) {
            if (!c.picture.empty()) {
                wanted.insert(c.picture);
            }
        }
    }
    std::erase_if(pictures_, [&](const auto& entry) {
        return entry.second.texture && wanted.count(entry.first) == 0;
    });
}

void Renderer::drawScreen(const Ui& ui, const Screen& s) {
    const SDL_Rect box = rectOf(ui.screenBox(s));
    // A screen is opaque: whatever is beneath it never shows through a missing background.
    setClip(box);
    setColour(palette::black);
    SDL_RenderFillRect(renderer_, &box);
    if (!s.background().empty()) {
        drawPicture(s.background(), s.name(), box, box);
    }
    for (const Control& c : s.controls()) {
        if (s.effectivelyVisible(c)) {
            drawControl(ui, s, c, box.x, box.y);
        }
    }
}

void Renderer::drawPicture(const std::string& path, const std::string& label, SDL_Rect at,
                           const SDL_Rect& clip) {
    const SDL_Rect visible = intersect(at, clip);
    if (empty(visible)) {
        return;
    }
    const Image* image = picture(path);
    if (image == nullptr) {
        drawPlaceholder(label, at, visible);
        return;
    }
    // At its own size from the top-left corner; whatever lies beyond the area is cut off.
    setClip(visible);
    const SDL_Rect dst{at.x, at.y, image->w, image->h};
    SDL_RenderCopy(renderer_, image->texture.get(), nullptr, &dst);
}

void Renderer::drawPlaceholder(const std::string& label, SDL_Rect at, const SDL_Rect& clip) {
    setClip(clip);
    setColour(kPlaceholderFill);
    SDL_RenderFillRect(renderer_, &at);
    setColour(kPlaceholderEdge);
    SDL_RenderDrawRect(renderer_, &at);
    drawText(fonts::screenDefault(), label, kPlaceholderText, at.x + 4, at.y + 3);
}

void Renderer::drawControl(const Ui& ui, const Screen& s, const Control& c, int ox, int oy) {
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
            drawPicture(c.picture, c.name, at, clip);
        }
        break;
    case ControlKind::Label:
        drawLabel(s, c, at, clip);
        break;
    case ControlKind::TextBox:
        drawTextBox(ui, c, at, clip);
        break;
    case ControlKind::Rect: {
        setClip(clip);
        if (c.fillVisible) {
            setColour(c.fill);
            SDL_RenderFillRect(renderer_, &at);
        }
        setColour(c.colour);
        // The outline grows inwards, so a wide border never leaves the shape's box.
        for (int i = 0; i < std::max(1, c.lineWidth) && 2 * i < std::min(at.w, at.h); ++i) {
            const SDL_Rect ring{at.x + i, at.y + i, at.w - 2 * i, at.h - 2 * i};
            SDL_RenderDrawRect(renderer_, &ring);
        }
        break;
    }
    case ControlKind::Line:
        drawLine(c, ox + px, oy + py, clip);
        break;
    case ControlKind::ClickArea:
    case ControlKind::CheckBox:
        break;
    }
}

void Renderer::drawLabel(const Screen&, const Control& c, SDL_Rect at, const SDL_Rect& clip) {
    if (c.text.empty()) {
        return;
    }
    setClip(clip);
    if (c.autoSize || !c.wrap) {
        // One line; what passes the screen's (or the label's) right edge is cut off.
        drawText(c.font, c.text, c.colour, at.x, at.y);
        return;
    }
    // Lines of a wrapped label are set 1.1 em apart at most: the boxes were laid out for a face
    // with tighter lines than ours, and a lost last line is worse than touching accents.
    const int step = std::min(fonts_.layout(c.font).height, c.font.pixels() * 11 / 10);
    const auto lines = wrapWords(
        c.text, c.w, [&](std::string_view line) { return metrics_.measure(c.font, line).w; });
    int y = at.y;
    for (const auto& line : lines) {
        if (y >= clip.y + clip.h) {
            break;
        }
        drawText(c.font, line, c.colour, at.x, y);
        y += step;
    }
}

void Renderer::drawTextBox(const Ui& ui, const Control& c, SDL_Rect at, const SDL_Rect& clip) {
    setClip(clip);
    if (c.fillVisible) {
        setColour(c.fill);
        SDL_RenderFillRect(renderer_, &at);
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
    setClip(inner);
    drawText(c.font, c.text, c.colour, inner.x - scroll, y);
    if (ui.focusedTextBox() == &c) {
        setColour(c.colour);
        const int x = inner.x - scroll + caretX;
        SDL_RenderDrawLine(renderer_, x, y + 1, x, y + lineHeight - 2);
    }
}

void Renderer::drawLine(const Control& c, int ox, int oy, const SDL_Rect& clip) {
    setClip(clip);
    const float x1 = static_cast<float>(ox + c.x);
    const float y1 = static_cast<float>(oy + c.y);
    const float x2 = static_cast<float>(ox + c.x2);
    const float y2 = static_cast<float>(oy + c.y2);
    if (c.lineWidth <= 1) {
        setColour(c.colour);
        SDL_RenderDrawLineF(renderer_, x1, y1, x2, y2);
        return;
    }
    // A wide pen: a quad along the line, as thick as the pen.
    const float dx = x2 - x1;
    const float dy = y2 - y1;
    const float len = std::max(0.001f, std::hypot(dx, dy));
    const float half = static_cast<float>(c.lineWidth) / 2.0f;
    const float nx = -dy / len * half;
    const float ny = dx / len * half;
    const SDL_Color col{c.colour.r, c.colour.g, c.colour.b, 255};
    const std::array<SDL_Vertex, 4> v{
        SDL_Vertex{{x1 + nx, y1 + ny}, col, {0, 0}}, SDL_Vertex{{x2 + nx, y2 + ny}, col, {0, 0}},
        SDL_Vertex{{x2 - nx, y2 - ny}, col, {0, 0}}, SDL_Vertex{{x1 - nx, y1 - ny}, col, {0, 0}}};
    const std::array<int, 6> indices{0, 1, 2, 0, 2, 3};
    SDL_RenderGeometry(renderer_, nullptr, v.data(), static_cast<int>(v.size()), indices.data(),
                       static_cast<int>(indices.size()));
}

void Renderer::drawTooltip(const Ui::Tooltip& tip) {
    const Font font = fonts::screenDefault();
    const TextSize size = metrics_.measure(font, tip.text);
    SDL_Rect box{tip.x, tip.y + 21, size.w + 6, size.h + 4};
    // Below the pointer, kept on the canvas; above it at the bottom edge.
    box.x = std::clamp(box.x, 0, kCanvasWidth - box.w);
    if (box.y + box.h > kCanvasHeight) {
        box.y = tip.y - box.h - 2;
    }
    const SDL_Rect canvas{0, 0, kCanvasWidth, kCanvasHeight};
    setClip(canvas);
    setColour(kTooltipFill);
    SDL_RenderFillRect(renderer_, &box);
    setColour(palette::black);
    SDL_RenderDrawRect(renderer_, &box);
    setClip(intersect(SDL_Rect{box.x + 1, box.y + 1, box.w - 2, box.h - 2}, canvas));
    drawText(font, tip.text, palette::black, box.x + 3, box.y + 2);
}

} // namespace velmora::sdl
