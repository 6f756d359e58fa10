#pragma once

#include "platform/sdl/assets.h"
#include "platform/sdl/fonts.h"
#include "platform/sdl/handles.h"
#include "screens/model/ui.h"

#include <cstdint>
#include <string>
#include <unordered_map>

namespace velmora::sdl {

// Draws the visible screens of the game onto the 1024x768 canvas. Pictures and rendered texts
// are kept as textures, so an unchanged frame costs only copies.
class Renderer {
  public:
    Renderer(SDL_Renderer* renderer, FontLibrary& fonts, Assets& assets);
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    // One whole frame: black canvas, the stack bottom to top, the tooltip; then presented.
    void draw(const Ui& ui);

  private:
    struct Image {
        TexturePtr texture;
        int w = 0;
        int h = 0;
        std::uint64_t usedInFrame = 0;
    };

    void drawScreen(const Ui& ui, const Screen& s);
    void drawControl(const Ui& ui, const Screen& s, const Control& c, int ox, int oy);
    void drawPicture(const std::string& path, const std::string& label, SDL_Rect at,
                     const SDL_Rect& clip);
    void drawPlaceholder(const std::string& label, SDL_Rect at, const SDL_Rect& clip);
    void drawLabel(const Screen& s, const Control& c, SDL_Rect at, const SDL_Rect& clip);
    void drawTextBox(const Ui& ui, const Control& c, SDL_Rect at, const SDL_Rect& clip);
    void drawLine(const Control& c, int ox, int oy, const SDL_Rect& clip);
    void drawTooltip(const Ui::Tooltip& tip);
    // Draws one line of text with its top-left at x, y; returns its width.
    int drawText(const Font& font, const std::string& text, Rgb colour, int x, int y);
    const Image* text(const Font& font, const std::string& text, Rgb colour);
    const Image* picture(const std::string& path);
    void setClip(const SDL_Rect& clip);
    void setColour(Rgb c, Uint8 alpha = 255);
    void trimTextCache();
    void trimPictureCache(const Ui& ui);

    SDL_Renderer* renderer_;
    FontLibrary& fonts_;
    Assets& assets_;
    TtfMetrics metrics_;
    std::unordered_map<std::string, Image> pictures_;
    std::unordered_map<std::string, Image> texts_;
    std::uint64_t frame_ = 0;
};

} // namespace velmora::sdl
