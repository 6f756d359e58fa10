#pragma once

#include "../texts.h"

#include <array>
#include <string_view>

// The font-check window as data: the same controls, places and fonts as the GTK window.
namespace glyfotest::win32 {

inline constexpr int form_width = 411;
inline constexpr int form_height = 338;

// A face as the form asks for it; sizes in points at 96 dpi.
struct FontSpec {
    std::wstring_view face;
    double points;
    bool bold;
    friend constexpr bool operator==(const FontSpec&, const FontSpec&) = default;
};

// The window's own font, used by every control that names none: the dialog face of the
// original's days.
inline constexpr FontSpec default_font{L"MS Sans Serif", 8.25, false};

enum class Kind { label, picture, button };

struct ControlSpec {
    std::string_view name;
    Kind kind;
    int x, y, w, h;
    std::string_view text; // UTF-8
    FontSpec font;
    bool transparent; // shows the window's painting (the frame) through it
    bool fit_text;    // the label takes the size of its text
    std::string_view tip;
    int bitmap; // resource id of a picture's sample
};

inline constexpr int icon_resource = 1;
inline constexpr int sample1_resource = 101;
inline constexpr int sample2_resource = 102;
inline constexpr int ok_command = 1; // IDOK

// The frame around the test line and the samples.
struct Rect {
    int x, y, w, h;
};
inline constexpr Rect frame{5, 140, 401, 151};

inline constexpr FontSpec ms_sans_bold_8{L"MS Sans Serif", 8.25, true};
inline constexpr FontSpec ms_sans_bold_12{L"MS Sans Serif", 12.0, true};
inline constexpr FontSpec ms_sans_13{L"MS Sans Serif", 13.5, false};
inline constexpr FontSpec ms_sans_17{L"MS Sans Serif", 17.25, false};
inline constexpr FontSpec lincoln_18{L"Lincoln", 18.0, false};

// In creation order, which is also the order they are drawn in: later ones on top.
inline constexpr std::array<ControlSpec, 12> controls{{
    {"Label1", Kind::label, 5, 5, 391, 41, text::label1, default_font, true, false, {}, 0},
    {"Label2", Kind::label, 5, 50, 96, 16, text::label2, ms_sans_bold_8, false, false, {}, 0},
    {"Label3", Kind::label, 5, 65, 391, 56, text::label3, default_font, false, false, {}, 0},
    {"Label9", Kind::label, 185, 120, 41, 21, text::label9, ms_sans_bold_12, true, false, {}, 0},
    {"Label4", Kind::label, 15, 143, 296, 26, text::label4, lincoln_18, true, true,
     text::label4_tip, 0},
    {"Label7", Kind::label, 18, 175, 249, 13, text::label7, default_font, true, true, {}, 0},
    {"Label8", Kind::label, 15, 190, 342, 13, text::label8, default_font, true, true, {}, 0},
    {"Picture1",
     Kind::picture,
     10,
     210,
     192,
     55,
     {},
     default_font,
     false,
     false,
     text::picture1_tip,
     sample1_resource},
    {"Picture2",
     Kind::picture,
     210,
     210,
     192,
     55,
     {},
     default_font,
     false,
     false,
     text::picture2_tip,
     sample2_resource},
    {"Label5", Kind::label, 100, 265, 10, 24, text::label5, ms_sans_13, true, true, {}, 0},
    {"Label6", Kind::label, 300, 265, 13, 29, text::label6, ms_sans_17, true, true, {}, 0},
    {"Command1", Kind::button, 160, 300, 101, 31, text::command1, default_font, false, false,
     text::command1_tip, 0},
}};

} // namespace glyfotest::win32
