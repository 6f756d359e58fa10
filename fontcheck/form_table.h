// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "texts.h"

#include <array>
#include <string_view>

// The font-check window as data, read by both the GTK and the Win32 window: its controls, their
// places, sizes, faces and texts. How a toolkit makes each control is its own business.
namespace glyfotest {

// Places and sizes are pixels at 96 dpi, relative to the client area.
struct Point {
    int x = 0;
    int y = 0;
};
struct Size {
    int w = 0;
    int h = 0;
};

inline constexpr Size formSize{.w = 411, .h = 338};

// The frame around the test line and the samples.
inline constexpr Point frameAt{.x = 5, .y = 140};
inline constexpr Size frameSize{.w = 401, .h = 151};

// A face as the form asks for it; sizes in points at 96 dpi. An empty family is the window's own
// face, which each toolkit names for itself.
struct FaceChoice {
    std::string_view family{};
    double points = 0;
    bool bold = false;
    friend constexpr bool operator==(const FaceChoice&, const FaceChoice&) = default;
};

inline constexpr FaceChoice windowFont{.points = 8.25};
inline constexpr FaceChoice msSansBold8{.family = "MS Sans Serif", .points = 8.25, .bold = true};
inline constexpr FaceChoice msSansBold12{.family = "MS Sans Serif", .points = 12.0, .bold = true};
inline constexpr FaceChoice msSans13{.family = "MS Sans Serif", .points = 13.5};
inline constexpr FaceChoice msSans17{.family = "MS Sans Serif", .points = 17.25};
inline constexpr FaceChoice lincoln18{.family = "Lincoln", .points = 18.0};

enum class Kind { label, picture, button };

// How a label takes its size.
enum class Sizing {
    box,     // `size`, its text on one line
    wrapped, // `size`, its text broken into lines and cut at the box's edges
    text,    // the size of its text in the face the system gives; it has no `size`
};

// Every member has a default, so that a row names only what it sets.
struct ControlRow {
    std::string_view name{};
    Kind kind = Kind::label;
    Point at{};
    Size size{};
    std::string_view text{}; // UTF-8
    FaceChoice face = windowFont;
    Sizing sizing = Sizing::box;
    bool opaque = false; // paints the window's colour behind its text, over the frame
    std::string_view tip{};
    int sample = 0; // a picture's sample: Glyfotest/Picture<sample>.jpg
};

// In creation order, which is also the order they are drawn in: later ones on top.
// clang-format off
inline constexpr std::array<ControlRow, 12> controls{{
    {.name = "Label1", .at = {5, 5}, .size = {391, 41}, .text = text::label1,
     .sizing = Sizing::wrapped},
    {.name = "Label2", .at = {5, 50}, .size = {96, 16}, .text = text::label2,
     .face = msSansBold8, .opaque = true},
    {.name = "Label3", .at = {5, 65}, .size = {391, 56}, .text = text::label3,
     .sizing = Sizing::wrapped, .opaque = true},
    {.name = "Label9", .at = {185, 120}, .size = {41, 21}, .text = text::label9,
     .face = msSansBold12},
    {.name = "Label4", .at = {15, 143}, .text = text::label4,
     .face = lincoln18, .sizing = Sizing::text, .tip = text::label4_tip},
    {.name = "Label7", .at = {18, 175}, .text = text::label7, .sizing = Sizing::text},
    {.name = "Label8", .at = {15, 190}, .text = text::label8, .sizing = Sizing::text},
    {.name = "Picture1", .kind = Kind::picture, .at = {10, 210}, .size = {192, 55},
     .tip = text::picture1_tip, .sample = 1},
    {.name = "Picture2", .kind = Kind::picture, .at = {210, 210}, .size = {192, 55},
     .tip = text::picture2_tip, .sample = 2},
    {.name = "Label5", .at = {100, 265}, .text = text::label5,
     .face = msSans13, .sizing = Sizing::text},
    {.name = "Label6", .at = {300, 265}, .text = text::label6,
     .face = msSans17, .sizing = Sizing::text},
    {.name = "Command1", .kind = Kind::button, .at = {160, 300}, .size = {101, 31},
     .text = text::command1, .tip = text::command1_tip},
}};
// clang-format on

} // namespace glyfotest
