// SPDX-License-Identifier: GPL-3.0-or-later
// 200 ticks of a 100 ms game timer in the real loop: how late each fires against its deadline.

#include "platform/sdl/app.h"
#include "platform/sdl/system/report.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <numeric>
#include <string>
#include <vector>

namespace {

constexpr int kTicks = 200;

class Ticker final : public velmora::Screen {
  public:
    Ticker(velmora::Ui& ui, const velmora::sdl::SteadyClock& clock, std::vector<double>& late)
        : Screen(ui, "Ticker", 1024, 768, "", {}, {{"Warmup", 500, true}, {"Timer1", 100, false}}),
          clock_(clock), late_(late) {
        // Measured from half a second in, as in the game, where no timer runs while the window
        // first shows and the sound device opens.
        onTimer("Warmup", [this] {
            stopTimer("Warmup");
            startTimer("Timer1");
        });
        onTimer("Timer1", [this] { tick(); });
    }

  private:
    void tick() {
        // The handler sees its own due time as "now"; the real clock says when it actually ran.
        const auto due = clock_.start() + std::chrono::milliseconds(ui().now());
        const auto ran = velmora::sdl::SteadyClock::Base::now();
        late_.push_back(std::chrono::duration<double, std::milli>(ran - due).count());
        if (static_cast<int>(late_.size()) == kTicks) {
            ui().end();
        }
    }
    const velmora::sdl::SteadyClock& clock_;
    std::vector<double>& late_;
};

} // namespace

int main() {
    // The ticker needs the front end's clock, so it comes on show once the front end is there.
    auto created = velmora::sdl::FrontEnd::create([](velmora::Game&) {});
    if (!created.ok()) {
        velmora::sdl::report(created.problem);
        return 1;
    }
    velmora::sdl::FrontEnd* frontEnd = created.value.get();
    std::vector<double> late;
    velmora::Game& game = frontEnd->game();
    const auto& clock = frontEnd->clock();
    game.ui().registerScreen("Ticker",
                             [&] { return std::make_unique<Ticker>(game.ui(), clock, late); });
    game.ui().dispatch([&] { game.ui().show("Ticker"); });
    frontEnd->run();
    if (late.empty()) {
        return 1;
    }
    const double mean = std::accumulate(late.begin(), late.end(), 0.0) / late.size();
    const double worst = *std::max_element(late.begin(), late.end());
    std::vector<double> sorted = late;
    std::sort(sorted.begin(), sorted.end());
    const double p99 = sorted[sorted.size() * 99 / 100];
    const auto worstAt = std::max_element(late.begin(), late.end()) - late.begin();
    std::printf("ticks %zu mean %.3f ms p99 %.3f ms max %.3f ms (tick %td)\n", late.size(), mean,
                p99, worst, worstAt + 1);
    return 0;
}
