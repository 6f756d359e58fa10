#pragma once

#include "platform/sdl/files/assets.h"
#include "platform/sdl/handles.h"
#include "platform/sdl/render/fonts.h"
#include "platform/sdl/render/output_scale.h"
#include "screens/model/ui.h"

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace velmora::sdl {

// Draws the visible screens of the game onto the 1024x768 canvas, scaled and letterboxed to the
// renderer's output of any size. Everything is placed in output pixels from the canvas layout, and
// texts are rendered at the output's own size, so nothing blurs, loses an edge or outgrows its box.
// What does not change from frame to frame (backgrounds, pictures, shapes, texts) is composed once
// in memory into a layer, handed to the window's renderer as one picture and copied; what changes
// is drawn over it. Pictures and texts are decoded or rendered when a frame needs them and kept on
// the window's renderer only while they are drawn there, so the layer is most of what is held.
class Renderer {
  public:
    Renderer(FontLibrary& fonts, Assets& assets);
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    // The window's renderer, given before the first draw.
    void attach(SDL_Renderer* renderer);
    // Builds a frame for an output of the given size and composes its still part in memory. It
    // uses nothing of the window's renderer, so the first frame can be made on another thread
    // while that renderer is still being set up; the Ui must stay as it is meanwhile.
    void prepare(const Ui& ui, int outputW, int outputH);
    // One whole frame: the stack bottom to top, the tooltip; then presented. A prepared frame
    // is shown as it is while the Ui and the output size are still the ones it was made for.
    void draw(const Ui& ui);

  private:
    struct Image {
        std::function<SurfacePtr()> make; // decodes or renders it (again)
        SurfacePtr pixels;                // only during the frame that made them
        TexturePtr texture;               // on the window's renderer, while drawn there
        int w = 0;
        int h = 0;
        int designW = 0;      // a text's width at the canvas's size: its box never grows past it
        std::uint64_t id = 0; // tells renderings apart when one is freed and another made
        std::uint64_t usedInFrame = 0;
    };

    // One drawing operation of a frame, in output pixels.
    struct Step {
        enum class Kind { Fill, Picture, Text, Quad };
        Kind kind = Kind::Fill;
        SDL_Rect clip{};
        SDL_Rect at{};
        Rgb colour{};
        Image* image = nullptr;
        std::string picture; // what a picture step shows, for telling two layers apart
        std::array<SDL_FPoint, 4> quad{};
        const void* source = nullptr; // the control (or screen) it draws; null for the canvas
        const Screen* screen = nullptr;

        SDL_Rect reach() const; // the output pixels the step can touch
        Step movedBy(int dx, int dy) const;
        bool sameAs(const Step& o) const;
        std::uint64_t print() const;
    };
    struct Source {
        std::uint64_t print = 0;
        const Screen* screen = nullptr;
    };

    // Building the frame's steps from the screens.
    void addScreen(const Ui& ui, const Screen& s);
    void addControl(const Ui& ui, const Screen& s, const Control& c, int ox, int oy);
    void addPicture(const std::string& path, const std::string& label, SDL_Rect at,
                    const SDL_Rect& clip);
    void addPlaceholder(const std::string& label, SDL_Rect at, const SDL_Rect& clip);
    void addLabel(const Control& c, SDL_Rect at, const SDL_Rect& clip);
    void addTextBox(const Ui& ui, const Control& c, SDL_Rect at, const SDL_Rect& clip);
    void addLine(const Control& c, int ox, int oy, const SDL_Rect& clip);
    void addTooltip(const Ui::Tooltip& tip);
    void addFill(Rgb colour, const SDL_Rect& at, const SDL_Rect& clip);
    void addOutline(Rgb colour, const SDL_Rect& at, int width, const SDL_Rect& clip);
    // One line of text with its top-left at canvas x, y, within clip (canvas pixels).
    void addText(const Font& font, const std::string& text, Rgb colour, int x, int y,
                 const SDL_Rect& clip);

    void add(Step step);
    void noteChanges(const Ui& ui);

    // A frame made and not shown yet.
    struct Frame {
        std::uint64_t revision = 0;
        int outputW = 0;
        int outputH = 0;
        SDL_Rect area{};      // where the layer goes
        bool layered = false; // the layer, old or new, shows the still steps
        struct NewLayer {
            std::vector<Step> steps; // what it shows
            SurfacePtr pixels;       // null when it covers nothing
        };
        std::optional<NewLayer> newLayer;  // the still steps, composed again
        std::vector<const Step*> onWindow; // drawn on the window's renderer, over the layer
    };

    // Playing the steps, on the window's renderer or on the layer's.
    void play(const Step& step, SDL_Renderer* target, SDL_Texture* image, SDL_Texture* white);
    void playOnWindow(const Step& step);
    // Splits the steps into the layer and what is drawn over it.
    void plan(int outputWidth, int outputHeight);
    // Every step, for drawing them all on the window when there is no layer.
    std::vector<const Step*> everyStep() const;
    void show();
    // Composes the still steps after the black backdrop into a new layer covering area.
    bool composeLayer(const std::vector<Step>& still, std::size_t backdrop, const SDL_Rect& area,
                      Frame& frame);
    // Hands a newly composed layer to the window's renderer.
    bool takeLayer(Frame& frame);

    Image* text(const Font& font, const std::string& text, Rgb colour);
    Image* picture(const std::string& path);
    static SDL_Surface* pixelsOf(Image& image);
    void trimTextCache();
    void trimPictureCache();
    void releasePixels();
    void keepTexturesOf(const std::vector<const Step*>& onWindow);
    // A texture on the window's renderer for a picture's or a text's pixels.
    TexturePtr textureOf(SDL_Surface& pixels);

    SDL_Renderer* renderer_ = nullptr;
    FontLibrary& fonts_;
    Assets& assets_;
    TtfMetrics metrics_;
    OutputScale out_;
    std::unordered_map<std::string, Image> pictures_;
    std::unordered_map<std::string, Image> texts_;
    std::unordered_map<std::string, std::vector<std::string>> wrapped_; // a wrapped label's lines
    std::uint64_t frame_ = 0;

    std::vector<Step> steps_;
    const void* source_ = nullptr; // what the steps being added draw
    const Screen* screen_ = nullptr;
    std::uint64_t nextImageId_ = 0;
    // Controls seen to change while their screen showed: drawn over the layer, not into it.
    std::unordered_map<const void*, Source> lastSources_;
    std::unordered_set<const void*> changing_;
    const char tooltipSource_ = 0;
    std::vector<Step> layerSteps_; // what layer_ holds
    TexturePtr white_;
    bool softwareWindow_ = false; // the window is drawn by SDL's software renderer
    TexturePtr layer_;
    std::vector<TexturePtr> spare_; // pictures' textures gone out of view, during one frame
    SDL_Rect layerArea_{};          // where the layer goes in the output
    std::optional<Frame> prepared_;
};

} // namespace velmora::sdl
