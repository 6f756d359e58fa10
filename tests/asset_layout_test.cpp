// SPDX-License-Identifier: GPL-3.0-or-later
// The asset generator draws its frames in the margins around the game's texts, by its own table
// of where those texts stand (tools/assetgen/src/layout_table.cpp): it may not link the game. A
// frame drawn by a stale row runs through a label, so every row is held against the control of
// the same name in the screen's design table.

#include "adventure/info/info.h"
#include "assetgen/src/layout_table.h"
#include "combat/boj/boj.h"
#include "screens/about/about.h"
#include "screens/error/error.h"
#include "screens/hra/hra.h"
#include "screens/menu/menu.h"
#include "screens/oknolevel/oknolevel.h"
#include "screens/pribeh/pribeh.h"
#include "screens/start/start.h"
#include "screens/win/win.h"
#include "support/harness.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>

namespace velmora::testing {
namespace {

using assetgen::Sheet;
using assetgen::Spot;

// A screen in its design state: made directly, so no load handler has moved anything yet.
using MakeScreen = std::function<std::unique_ptr<Screen>(Game&)>;

template <typename S> MakeScreen make() {
    return [](Game& game) { return std::make_unique<S>(game); };
}

// The screen whose background each picture is; the status panel is the map screen's picture
// control `Picture1`, its labels placed inside it.
struct Holder {
    const char* picture;
    MakeScreen screen;
    const char* panel; // the picture control the texts sit in, or null for the background
};

const Holder kHolders[] = {
    {"start/background.jpg", make<screens::start>(), nullptr},
    {"error/background.jpg", make<screens::error>(), nullptr},
    {"oknolevel/background.jpg", make<screens::oknolevel>(), nullptr},
    {"win/background.jpg", make<screens::win>(), nullptr},
    {"about/background.jpg", make<screens::about>(), nullptr},
    {"Menu/background.jpg", make<screens::Menu>(), nullptr},
    {"info/background.jpg", make<screens::info>(), nullptr},
    {"Pribeh/background.jpg", make<screens::Pribeh>(), nullptr},
    {"boj/background.jpg", make<screens::boj>(), nullptr},
    {"Hra/background.jpg", make<screens::Hra>(), nullptr},
    {"Hra/Picture1.jpg", make<screens::Hra>(), "Picture1"},
};

const Control* named(const Screen& screen, const std::string& name) {
    const auto& all = screen.controls();
    const auto it =
        std::find_if(all.begin(), all.end(), [&](const Control& c) { return c.name == name; });
    return it == all.end() ? nullptr : &*it;
}

// Where a control stands on the picture: its design row's box (a line's is its end points' box
// grown by its width, as the screen reaches it), moved by the containers it sits in, up to the
// panel for the status panel's texts or up to the screen for a background's.
assetgen::Box placeOnPicture(const Screen& screen, const Control& c, const Control* panel) {
    assetgen::Box box{c.x, c.y, c.w, c.h};
    if (c.kind == ControlKind::Line) {
        const int pad = c.lineWidth;
        box = {std::min(c.x, c.x2) - pad, std::min(c.y, c.y2) - pad, std::abs(c.x2 - c.x) + 2 * pad,
               std::abs(c.y2 - c.y) + 2 * pad};
    }
    auto [x, y] = screen.parentOffset(c);
    if (panel != nullptr) {
        const auto [px, py] = screen.parentOffset(*panel);
        x -= px + panel->x;
        y -= py + panel->y;
    }
    return {box.x + x, box.y + y, box.w, box.h};
}

std::string describe(const assetgen::Box& b) {
    return std::to_string(b.x) + "," + std::to_string(b.y) + " " + std::to_string(b.w) + "x" +
           std::to_string(b.h);
}

class AssetLayout : public ::testing::TestWithParam<Holder> {};

TEST_P(AssetLayout, EveryPlaceOfTheGeneratorIsTheControlsPlaceInTheScreen) {
    const Holder& holder = GetParam();
    const Sheet* sheet = assetgen::findSheet(holder.picture);
    ASSERT_NE(sheet, nullptr) << "the generator has no places for " << holder.picture;
    Harness h;
    const std::unique_ptr<Screen> screen = holder.screen(h.game());

    // The part of the picture that shows lies on the screen (or in the panel) from its corner.
    assetgen::Box room{0, 0, screen->width(), screen->height()};
    const Control* panel = holder.panel == nullptr ? nullptr : named(*screen, holder.panel);
    if (holder.panel != nullptr) {
        ASSERT_NE(panel, nullptr);
        EXPECT_EQ(panel->picture, holder.picture);
        room = {0, 0, panel->w, panel->h};
    } else {
        EXPECT_EQ(screen->background(), holder.picture);
    }
    EXPECT_EQ(sheet->visible.x, 0);
    EXPECT_EQ(sheet->visible.y, 0);
    EXPECT_EQ(describe(sheet->visible.intersect(room)), describe(sheet->visible))
        << "the visible part runs off " << holder.picture;

    for (const Spot& spot : sheet->spots) {
        SCOPED_TRACE(std::string(holder.picture) + " " + spot.name);
        const Control* c = named(*screen, spot.name);
        ASSERT_NE(c, nullptr) << "no such control";
        if (panel != nullptr) {
            EXPECT_EQ(c->parent, panel->name);
        }
        switch (spot.kind) {
        case Spot::Fixed:
            EXPECT_FALSE(c->kind == ControlKind::Label && c->autoSize)
                << "a label that sizes itself to its text";
            EXPECT_EQ(describe(placeOnPicture(*screen, *c, panel)),
                      describe({spot.x, spot.y, spot.w, spot.h}));
            break;
        case Spot::Auto:
        case Spot::ToEdge: {
            // Measured by the generator in the game's face, at the label's size and weight.
            EXPECT_EQ(c->kind, ControlKind::Label);
            EXPECT_TRUE(c->autoSize) << "a label of fixed size";
            const assetgen::Box at = placeOnPicture(*screen, *c, panel);
            EXPECT_EQ(at.x, spot.x);
            EXPECT_EQ(at.y, spot.y);
            EXPECT_EQ(c->font.face, "Lincoln");
            EXPECT_EQ(c->font.points, spot.points);
            EXPECT_EQ(c->font.bold, spot.bold);
            break;
        }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Pictures, AssetLayout, ::testing::ValuesIn(kHolders),
                         [](const ::testing::TestParamInfo<Holder>& info) {
                             std::string name = info.param.picture;
                             std::replace_if(
                                 name.begin(), name.end(),
                                 [](char ch) {
                                     return !std::isalnum(static_cast<unsigned char>(ch));
                                 },
                                 '_');
                             return name;
                         });

// Every picture the generator places texts on is held against its screen above.
TEST(AssetLayout, EverySheetHasItsScreen) {
    for (const Sheet& sheet : assetgen::sheets()) {
        const bool held =
            std::any_of(std::begin(kHolders), std::end(kHolders),
                        [&](const Holder& h) { return sheet.picture == std::string(h.picture); });
        EXPECT_TRUE(held) << sheet.picture;
    }
}

} // namespace
} // namespace velmora::testing
