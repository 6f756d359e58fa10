// SPDX-License-Identifier: GPL-3.0-or-later
// Where the game's texts stand on the pictures that carry frames: the label and text-box places
// of the screens' design tables, as far as the art needs them. It stands apart from the
// measuring (layout.h) and needs nothing but the standard library, so the game's tests can hold
// it against the screens' own tables (tests/asset_layout_test.cpp).
#pragma once

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

namespace assetgen {

struct Box {
    int x = 0, y = 0, w = 0, h = 0;
    int right() const { return x + w; }
    int bottom() const { return y + h; }
    bool empty() const { return w <= 0 || h <= 0; }
    Box grown(int by) const { return {x - by, y - by, w + 2 * by, h + 2 * by}; }
    bool intersects(const Box& o) const {
        return x < o.right() && o.x < right() && y < o.bottom() && o.y < bottom();
    }
    Box intersect(const Box& o) const {
        const int x0 = std::max(x, o.x);
        const int y0 = std::max(y, o.y);
        const int x1 = std::min(right(), o.right());
        const int y1 = std::min(bottom(), o.bottom());
        return {x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
    }
    Box united(const Box& o) const {
        if (empty()) {
            return o;
        }
        const int x0 = std::min(x, o.x);
        const int y0 = std::min(y, o.y);
        return {x0, y0, std::max(right(), o.right()) - x0, std::max(bottom(), o.bottom()) - y0};
    }
};

// One row of a screen's design table, as far as the art needs it.
struct Spot {
    enum Kind { Fixed, Auto, ToEdge } kind;
    const char* name;
    int x, y, w, h;                 // Fixed: the label's (or text box's) own size
    double points;                  // Auto, ToEdge: the label's face size
    bool bold;                      // Auto
    std::vector<std::string> texts; // Auto: every text the label can hold, or its widest
};

struct Sheet {
    const char* picture;
    Box visible;
    std::vector<Spot> spots;
};

// Every picture with texts over it: the screens' backgrounds and the status panel.
const std::vector<Sheet>& sheets();
// The sheet of the picture, or null.
const Sheet* findSheet(std::string_view picture);

} // namespace assetgen
