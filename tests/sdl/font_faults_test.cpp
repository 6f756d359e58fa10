// SPDX-License-Identifier: GPL-3.0-or-later
// A machine without the game's Lincoln anywhere (the data folder has no fonts/ and nothing is
// installed): the labels fall back to whatever face the system has, and are still measured and
// drawn. With no face at all the game draws no text but keeps running.

#include "platform/sdl/files/assets.h"
#include "platform/sdl/render/fonts.h"
#include "platform/sdl/render/renderer.h"
#include "platform/sdl/system/fontconfig_handles.h"

#include "game.h"
#include "support/fakes.h"

#include "support/temp_files.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

namespace velmora::sdl {
namespace {

namespace fs = std::filesystem;
using velmora::testing::TempDir;

// A data folder with everything the game ships except its fonts.
fs::path dataWithoutFonts(const fs::path& under) {
    const fs::path data = under / "data";
    fs::create_directories(data);
    for (const auto& entry : fs::directory_iterator(VELMORA_TEST_ASSETS)) {
        if (entry.path().filename() != "fonts") {
            fs::create_directory_symlink(entry.path(), data / entry.path().filename());
        }
    }
    return data;
}

// Makes fontconfig see only the faces in `dir` for the rest of this process: no installed or
// per-user Lincoln can sneak in.
void onlyTheseFaces(const fs::path& dir, const fs::path& scratch) {
    const fs::path conf = scratch / "fonts.conf";
    std::ofstream(conf) << "<?xml version=\"1.0\"?>\n<fontconfig>\n<dir>" << dir.string()
                        << "</dir>\n<cachedir>" << (scratch / "fc-cache").string()
                        << "</cachedir>\n</fontconfig>\n";
    FcConfigPtr config(FcConfigCreate());
    ASSERT_NE(config, nullptr);
    ASSERT_EQ(
        FcConfigParseAndLoad(config.get(), reinterpret_cast<const FcChar8*>(conf.c_str()), FcTrue),
        FcTrue);
    ASSERT_EQ(FcConfigBuildFonts(config.get()), FcTrue);
    // The current configuration takes its own reference.
    ASSERT_EQ(FcConfigSetCurrent(config.get()), FcTrue);
}

// A Debian font the build machine has (fonts-dejavu-core).
const fs::path kSystemFaces = "/usr/share/fonts/truetype/dejavu";

// The map drawn on a software canvas, its texts measured with the faces that draw them.
struct MapCanvas {
    MapCanvas(FontLibrary& fonts, Assets& assets)
        : metrics(fonts), surface(SDL_CreateRGBSurfaceWithFormat(0, kCanvasWidth, kCanvasHeight, 32,
                                                                 SDL_PIXELFORMAT_ARGB8888)),
          renderer(SDL_CreateSoftwareRenderer(surface.get())), painter(fonts, assets),
          game(clock, Platform{audio, messages, display, opener, metrics, random, nullptr}) {
        painter.attach(renderer.get());
        game.ui().dispatch([&] { game.ui().load("Hra"); });
        game.ui().dispatch([&] {
            game.ui().unload("Intro");
            game.ui().unload("Menu");
        });
    }
    Screen& hra() { return *game.ui().find("Hra"); }
    Uint32 pixel(int x, int y) const {
        const auto* row = static_cast<const Uint8*>(surface->pixels) + y * surface->pitch;
        return reinterpret_cast<const Uint32*>(row)[x];
    }
    // How many pixels of the box differ between two drawings of the map.
    int changedIn(const Box& box, const std::function<void()>& change) {
        painter.draw(game.ui());
        std::vector<Uint32> before;
        for (int y = box.y; y < box.y + box.h; ++y) {
            for (int x = box.x; x < box.x + box.w; ++x) {
                before.push_back(pixel(x, y));
            }
        }
        change();
        painter.draw(game.ui());
        int changed = 0;
        std::size_t i = 0;
        for (int y = box.y; y < box.y + box.h; ++y) {
            for (int x = box.x; x < box.x + box.w; ++x) {
                changed += pixel(x, y) != before[i++] ? 1 : 0;
            }
        }
        return changed;
    }

    TtfMetrics metrics;
    SurfacePtr surface;
    RendererPtr renderer;
    Renderer painter;
    VirtualClock clock;
    testing::FakeAudio audio;
    testing::FakeMessageBox messages;
    testing::FakeDisplay display;
    testing::FakeOpener opener;
    testing::FakeRandom random;
    Game game;
};

TEST(FontFaults, WithoutLincolnTheSystemFaceMeasuresAndDrawsEveryLabel) {
    TempDir tmp;
    onlyTheseFaces(kSystemFaces, tmp.path);
    const fs::path data = dataWithoutFonts(tmp.path);
    ::testing::internal::CaptureStderr();
    FontLibrary fonts(data / "fonts");
    Assets assets(data);
    fonts.match(fonts::lincoln(18)); // the faces are looked for when the first is asked for
    const std::string err = ::testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("no game fonts"), std::string::npos) << err;

    for (const Font& font : {fonts::lincoln(18), fonts::lincoln(36, true), fonts::lincoln(14.25)}) {
        SCOPED_TRACE(font.pixels());
        const FontMatch m = fonts.match(font);
        EXPECT_NE(m.family, "Lincoln");
        EXPECT_EQ(fs::path(m.file).parent_path(), kSystemFaces) << m.file;
        ASSERT_NE(fonts.get(font), nullptr) << "a substitute face is opened";
        const auto layout = fonts.layout(font);
        EXPECT_GT(layout.height, font.pixels() / 2);
        EXPECT_LE(layout.height, font.pixels() * 2);
    }

    MapCanvas canvas(fonts, assets);
    ASSERT_NE(canvas.renderer, nullptr);
    const Font label = fonts::lincoln(18);
    const TextSize one = canvas.metrics.measure(label, "Zkušenosti:");
    const TextSize two = canvas.metrics.measure(label, "Zkušenosti: Zkušenosti:");
    EXPECT_GT(one.w, 40);
    EXPECT_GT(two.w, 2 * one.w - 2) << "longer text measures wider";
    EXPECT_GT(one.h, 0);

    // The hero's name sizes its label from the substitute face, and the letters reach the canvas.
    Screen& hra = canvas.hra();
    const int changed =
        canvas.changedIn(Box{332, 8, 300, 40}, [&] { hra.setText("jmeno", "Žofie"); });
    EXPECT_GT(hra.bounds(hra.control("jmeno")).w, 20);
    EXPECT_GT(changed, 40) << "the name was not drawn";
    const Box fixed = hra.bounds(hra.control("lazkusenosti2"));
    EXPECT_GT(canvas.changedIn(fixed, [&] { hra.setText("lazkusenosti2", ""); }), 40)
        << "the fixed-size label was not drawn";
}

TEST(FontFaults, WithNoFaceAtAllTheMapIsStillDrawnWithoutText) {
    TempDir tmp;
    const fs::path empty = tmp.path / "no-faces";
    fs::create_directories(empty);
    onlyTheseFaces(empty, tmp.path);
    const fs::path data = dataWithoutFonts(tmp.path);
    ::testing::internal::CaptureStderr();
    FontLibrary fonts(data / "fonts");
    Assets assets(data);
    EXPECT_EQ(fonts.get(fonts::lincoln(18)), nullptr);
    MapCanvas canvas(fonts, assets);
    ASSERT_NE(canvas.renderer, nullptr);
    const TextSize size = canvas.metrics.measure(fonts::lincoln(18), "Zkušenosti:");
    EXPECT_EQ(size.w, 0);
    EXPECT_EQ(size.h, fonts::lincoln(18).pixels());
    Screen& hra = canvas.hra();
    // Drawing text that cannot be drawn changes nothing, and fails nothing.
    EXPECT_EQ(canvas.changedIn(Box{332, 8, 300, 40}, [&] { hra.setText("jmeno", "Žofie"); }), 0);
    canvas.game.ui().dispatch([&] { hra.setVisible("pichrad1", true); });
    canvas.painter.draw(canvas.game.ui());
    const std::string err = ::testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("no face for Lincoln"), std::string::npos) << err;
}

} // namespace
} // namespace velmora::sdl
