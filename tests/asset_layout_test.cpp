// SPDX-License-Identifier: GPL-3.0-or-later
// The asset generator may not link the game, so it keeps its own tables of the screens' places:
// where the texts stand, for drawing its frames in the margins around them
// (tools/assetgen/src/layout_table.cpp), and where the map's places lie, for drawing each under
// its click area and cutting its marker picture (tools/assetgen/src/map_sites.h). A stale row
// runs a frame through a label or cuts a marker that does not fit the map under it, so every
// row is held against the control of the same name in the screen's design table.

#include "adventure/info/info.h"
#include "assetgen/src/layout_table.h"
#include "assetgen/src/map_sites.h"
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

// Each place is drawn under its click area and its marker is cut where the map screen shows it;
// the home town's marker, shown from the start, is cut from the map without banners.
TEST(AssetLayout, EveryPlaceOfTheMapIsWhereTheMapScreenHasIt) {
    Harness h;
    const screens::Hra hra(h.game());
    const Control* map = named(hra, "mapa");
    ASSERT_NE(map, nullptr);
    EXPECT_EQ(map->w, assetgen::map::kMapW);
    EXPECT_EQ(map->h, assetgen::map::kMapH);
    int markers = 0;
    for (const Control& c : hra.controls()) {
        markers += c.kind == ControlKind::Picture && c.parent == "mapa";
    }
    EXPECT_EQ(markers, static_cast<int>(assetgen::map::kSites.size()));

    for (const assetgen::map::Site& site : assetgen::map::kSites) {
        SCOPED_TRACE(site.marker);
        const Control* marker = named(hra, site.marker);
        ASSERT_NE(marker, nullptr) << "no such marker";
        EXPECT_EQ(marker->parent, "mapa");
        EXPECT_EQ(marker->picture, "Hra/" + std::string(site.marker) + ".jpg");
        const auto& cut = site.picture;
        EXPECT_EQ(describe({marker->x, marker->y, marker->w, marker->h}),
                  describe({cut.x, cut.y, cut.w, cut.h}));
        EXPECT_EQ(marker->visible, site.kind == assetgen::map::Place::Town);
        // The click area is the one on the map that holds the marker.
        const auto& click = site.click;
        int holding = 0;
        for (const Control& c : hra.controls()) {
            const assetgen::Box area{c.x, c.y, c.w, c.h};
            const assetgen::Box m{marker->x, marker->y, marker->w, marker->h};
            if (c.kind == ControlKind::ClickArea && c.parent == "mapa" &&
                area.intersect(m).w == m.w && area.intersect(m).h == m.h) {
                ++holding;
                EXPECT_EQ(describe(area), describe({click.x, click.y, click.w, click.h}));
            }
        }
        EXPECT_EQ(holding, 1);
    }
}

} // namespace
} // namespace velmora::testing
