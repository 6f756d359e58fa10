// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "../texts.h"

#include <array>
#include <string_view>

// The font-check window as data: the same controls, places and fonts as the GTK window.
namespace glyfotest::win32 {

inline constexpr int formWidth = 411;
inline constexpr int formHeight = 338;

// A face as the form asks for it; sizes in points at 96 dpi.
struct FaceChoice {
    std::wstring_view face;
    double points;
    bool bold;
    friend constexpr bool operator==(const FaceChoice&, const FaceChoice&) = default;
};

// The window's own font, used by every control that names none: the dialog face of the
// original's days.
inline constexpr FaceChoice defaultFont{L"MS Sans Serif", 8.25, false};

enum class Kind { label, picture, button };

struct ControlRow {
    std::string_view name;
    Kind kind;
    int x, y, w, h;
    std::string_view text; // UTF-8
    FaceChoice font;
    bool transparent; // shows the window's painting (the frame) through it
    bool fitText;     // the label takes the size of its text
    std::string_view tip;
    int bitmap; // resource id of a picture's sample
};

inline constexpr int iconResource = 1;
inline constexpr int sample1Resource = 101;
inline constexpr int sample2Resource = 102;
inline constexpr int okCommand = 1; // IDOK

// The frame around the test line and the samples.
struct Rect {
    int x, y, w, h;
};
inline constexpr Rect frame{5, 140, 401, 151};

inline constexpr FaceChoice msSansBold8{L"MS Sans Serif", 8.25, true};
inline constexpr FaceChoice msSansBold12{L"MS Sans Serif", 12.0, true};
inline constexpr FaceChoice msSans13{L"MS Sans Serif", 13.5, false};
inline constexpr FaceChoice msSans17{L"MS Sans Serif", 17.25, false};
inline constexpr FaceChoice lincoln18{L"Lincoln", 18.0, false};

// In creation order, which is also the order they are drawn in: later ones on top.
inline constexpr std::array<ControlRow, 12> controls{{
    {"Label1", Kind::label, 5, 5, 391, 41, text::label1, defaultFont, true, false, {}, 0},
    {"Label2", Kind::label, 5, 50, 96, 16, text::label2, msSansBold8, false, false, {}, 0},
    {"Label3", Kind::label, 5, 65, 391, 56, text::label3, defaultFont, false, false, {}, 0},
    {"Label9", Kind::label, 185, 120, 41, 21, text::label9, msSansBold12, true, false, {}, 0},
    {"Label4", Kind::label, 15, 143, 296, 26, text::label4, lincoln18, true, true, text::label4_tip,
     0},
    {"Label7", Kind::label, 18, 175, 249, 13, text::label7, defaultFont, true, true, {}, 0},
    {"Label8", Kind::label, 15, 190, 342, 13, text::label8, defaultFont, true, true, {}, 0},
    {"Picture1",
     Kind::picture,
     10,
     210,
     192,
     55,
     {},
     defaultFont,
     false,
     false,
     text::picture1_tip,
     sample1Resource},
    {"Picture2",
     Kind::picture,
     210,
     210,
     192,
     55,
     {},
     defaultFont,
     false,
     false,
     text::picture2_tip,
     sample2Resource},
    {"Label5", Kind::label, 100, 265, 10, 24, text::label5, msSans13, true, true, {}, 0},
    {"Label6", Kind::label, 300, 265, 13, 29, text::label6, msSans17, true, true, {}, 0},
    {"Command1", Kind::button, 160, 300, 101, 31, text::command1, defaultFont, false, false,
     text::command1_tip, 0},
}};

} // namespace glyfotest::win32
