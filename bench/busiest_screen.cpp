// SPDX-License-Identifier: GPL-3.0-or-later
// The busiest screen of every kind the game draws (the map with every marker and the best
// equipment, a blow struck over it, the longest conversation with its portrait, a notice over
// the map) against the cheapest full frame: one full-canvas texture copy, in the same renderer
// and run. The last line is the worst kind's ratio.

#include "platform/sdl/app.h"
#include "scenes.h"

#include <SDL_image.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>
#include <utility>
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

    const auto session = SdlSession::open();
    if (!session.ok()) {
        std::fprintf(stderr, "busiest-screen: %s\n", session.problem.c_str());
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
    // Every frame changes one thing on show, as a frame the game draws always does: a value on
    // the map and in the fight, the hover colour of the conversation's and the notice's OK.
    using Touch = std::function<void(velmora::Ui&, bool)>;
    const auto text = [](const char* screen, const char* control, const char* a, const char* b) {
        return Touch([=](velmora::Ui& ui, bool odd) {
            ui.dispatch([&] { ui.find(screen)->setText(control, odd ? a : b); });
        });
    };
    const auto colour = [](const char* screen, const char* control) {
        return Touch([=](velmora::Ui& ui, bool odd) {
            ui.dispatch([&] {
                ui.find(screen)->setColour(control,
                                           odd ? velmora::palette::sand : velmora::palette::gold);
            });
        });
    };
    struct Kind {
        const char* scene;
        const char* what;
        Touch touch;
        std::unique_ptr<velmora::Game> game;
        std::vector<double> ms, ratio;
        bool odd = false;
    };
    std::vector<Kind> kinds;
    kinds.push_back(
        Kind{"markers", "map with every marker", text("Hra", "zdravi", "199", "200"), {}, {}, {}});
    kinds.push_back(
        Kind{"fight", "fight mid-blow", text("boj", "mogbulzdravi", "141", "150"), {}, {}, {}});
    kinds.push_back(Kind{"talk", "conversation", colour("info", "ok"), {}, {}, {}});
    kinds.push_back(Kind{"notice", "notice over the map", colour("error", "ok"), {}, {}, {}});
    for (Kind& k : kinds) {
        k.game = std::make_unique<velmora::Game>(
            clock, velmora::Platform{audio, boxes, display, links, metrics, random});
        velmora::bench::enterScene(*k.game, k.scene);
    }
    Renderer painter(fonts, assets);
    painter.attach(renderer.get());

    SurfacePtr canvasPicture(IMG_Load(assets.file("Hra/background.jpg").c_str()));
    if (!canvasPicture || canvasPicture->w != kCanvasWidth || canvasPicture->h != kCanvasHeight) {
        std::fprintf(stderr, "busiest-screen: Hra/background.jpg is not a full-canvas picture\n");
        return 1;
    }
    TexturePtr full(SDL_CreateTextureFromSurface(renderer.get(), canvasPicture.get()));

    auto copyOnce = [&] {
        SDL_SetRenderDrawColor(renderer.get(), 0, 0, 0, 255);
        SDL_RenderClear(renderer.get());
        SDL_RenderCopy(renderer.get(), full.get(), nullptr, nullptr);
        SDL_RenderPresent(renderer.get());
    };
    auto frame = [&](Kind& k) {
        k.odd = !k.odd;
        k.touch(k.game->ui(), k.odd);
        painter.draw(k.game->ui());
    };
    // Warm-up: every picture and text is loaded into a texture once.
    for (auto& k : kinds) {
        msPerFrame(renderer.get(), 10, [&] { frame(k); });
    }
    msPerFrame(renderer.get(), 10, copyOnce);

    // Alternating blocks, so that a slow moment of the machine hits both sides alike.
    std::vector<double> copy;
    for (int r = 0; r < rounds; ++r) {
        for (auto& k : kinds) {
            copy.push_back(msPerFrame(renderer.get(), frames, copyOnce));
            k.ms.push_back(msPerFrame(renderer.get(), frames, [&] { frame(k); }));
            k.ratio.push_back(k.ms.back() / copy.back());
        }
    }
    std::printf("renderer %s, %d rounds of %d frames\n", info.name, rounds, frames);
    std::printf("full-canvas texture copy %.3f ms per frame (median)\n", median(copy));
    const Kind* worst = nullptr;
    for (const auto& k : kinds) {
        std::printf("%-24s %.3f ms per frame (median), ratio %.2f\n", k.what, median(k.ms),
                    median(k.ratio));
        if (worst == nullptr || median(k.ratio) > median(worst->ratio)) {
            worst = &k;
        }
    }
    std::printf("worst: %s\n", worst->what);
    std::printf("ratio %.2f\n", median(worst->ratio));
    return 0;
}
