// The busiest screen the game draws (the map with every marker and the best equipment shown)
// against the cheapest full frame: one full-canvas texture copy, in the same renderer and run.

#include "platform/sdl/app.h"
#include "scenes.h"

#include <SDL_image.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

using velmora::kCanvasHeight;
using velmora::kCanvasWidth;

// The benchmark needs no sound, boxes, links or chance.
class Silence final : public velmora::Audio {
  public:
    bool play(const std::string&) override { return true; }
};
class NoBoxes final : public velmora::MessageBox {
  public:
    void show(const std::string&, const std::string&) override {}
};
class NoDisplayChange final : public velmora::Display {
  public:
    bool readModeTemplate(velmora::DisplayMode&) override { return false; }
    int change(const velmora::DisplayMode&, int) override { return -1; }
    void announce(std::int32_t, std::int32_t) override {}
};
class NoLinks final : public velmora::Opener {
  public:
    int open(const std::string&) override { return 2; }
};
class Half final : public velmora::RandomSource {
  public:
    double draw() override { return 0.5; }
};

// Waits until the renderer has finished everything queued, so a block's time is its own.
void finish(SDL_Renderer* r) {
    Uint32 pixel = 0;
    const SDL_Rect one{0, 0, 1, 1};
    SDL_RenderReadPixels(r, &one, SDL_PIXELFORMAT_ARGB8888, &pixel, 4);
}

template <class F> double msPerFrame(SDL_Renderer* r, int frames, F frame) {
    finish(r);
    const auto t0 = std::chrono::steady_clock::now();
    for (int i = 0; i < frames; ++i) {
        frame();
    }
    finish(r);
    const auto t1 = std::chrono::steady_clock::now();
    return std::chrono::duration<double, std::milli>(t1 - t0).count() / frames;
}

double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

} // namespace

int main(int argc, char** argv) {
    using namespace velmora::sdl;
    const int frames = argc > 1 ? std::max(1, std::atoi(argv[1])) : 200;
    const int rounds = argc > 2 ? std::max(1, std::atoi(argv[2])) : 5;

    SdlSession session;
    if (!session.ok()) {
        std::fprintf(stderr, "busiest-screen: %s\n", session.error().c_str());
        return 1;
    }
    Assets assets(findDataDir());
    WindowPtr window(SDL_CreateWindow("busiest screen", SDL_WINDOWPOS_CENTERED,
                                      SDL_WINDOWPOS_CENTERED, kCanvasWidth, kCanvasHeight, 0));
    // The same choice of renderer as the game makes.
    RendererPtr renderer(window ? SDL_CreateRenderer(window.get(), -1, 0) : nullptr);
    if (window && !renderer) {
        renderer.reset(SDL_CreateRenderer(window.get(), -1, SDL_RENDERER_SOFTWARE));
    }
    if (!renderer) {
        std::fprintf(stderr, "busiest-screen: %s\n", SDL_GetError());
        return 1;
    }
    SDL_RenderSetLogicalSize(renderer.get(), kCanvasWidth, kCanvasHeight);
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(renderer.get(), &info);

    FontLibrary fonts(assets.root() / "fonts");
    TtfMetrics metrics(fonts);
    Silence audio;
    NoBoxes boxes;
    NoDisplayChange display;
    NoLinks links;
    Half random;
    SteadyClock clock;
    velmora::Game game(clock, velmora::Platform{audio, boxes, display, links, metrics, random});
    velmora::bench::enterScene(game, "markers");
    Renderer painter(renderer.get(), fonts, assets);

    SurfacePtr canvasPicture(IMG_Load(assets.file("Hra/background.jpg").c_str()));
    if (!canvasPicture || canvasPicture->w != kCanvasWidth || canvasPicture->h != kCanvasHeight) {
        std::fprintf(stderr, "busiest-screen: Hra/background.jpg is not a full-canvas picture\n");
        return 1;
    }
    TexturePtr full(SDL_CreateTextureFromSurface(renderer.get(), canvasPicture.get()));

    auto drawMap = [&] { painter.draw(game.ui()); };
    auto copyOnce = [&] {
        SDL_SetRenderDrawColor(renderer.get(), 0, 0, 0, 255);
        SDL_RenderClear(renderer.get());
        SDL_RenderCopy(renderer.get(), full.get(), nullptr, nullptr);
        SDL_RenderPresent(renderer.get());
    };
    // Warm-up: every picture and text is loaded into a texture once.
    msPerFrame(renderer.get(), 10, drawMap);
    msPerFrame(renderer.get(), 10, copyOnce);

    // Alternating blocks, so that a slow moment of the machine hits both sides alike.
    std::vector<double> map, copy, ratio;
    for (int r = 0; r < rounds; ++r) {
        copy.push_back(msPerFrame(renderer.get(), frames, copyOnce));
        map.push_back(msPerFrame(renderer.get(), frames, drawMap));
        ratio.push_back(map.back() / copy.back());
    }
    std::printf("renderer %s, %d rounds of %d frames\n", info.name, rounds, frames);
    std::printf("full-canvas texture copy %.3f ms per frame (median)\n", median(copy));
    std::printf("map with every marker    %.3f ms per frame (median)\n", median(map));
    std::printf("ratio %.2f\n", median(ratio));
    return 0;
}
