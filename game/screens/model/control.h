// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "screens/model/colour.h"
#include "screens/model/font.h"

#include <string>

namespace velmora {

enum class ControlKind {
    Label,     // text drawn without a background
    Picture,   // an image from the asset folder
    ClickArea, // an image control without a picture: an invisible hotspot
    TextBox,   // one-line text input
    Rect,      // outline, optionally filled
    Line,
    CheckBox, // never shown; a flag kept in its checked state
};

// The pointer over a control. None means the screen's own pointer.
enum class Pointer { None, Screen, Place, Spell, Weapon, Potion };

// One control of a screen: its design state is a row of the screen's table. Positions are in
// pixels from the top-left of the parent control, or of the screen when there is no parent.
struct Control {
    std::string name;
    ControlKind kind = ControlKind::Label;
    int x = 0, y = 0, w = 0, h = 0;
    int x2 = 0, y2 = 0; // a line's end point; (x, y) is its start
    std::string text;
    Font font = fonts::screenDefault();
    Rgb colour = palette::black; // text, outline or line colour
    Rgb fill = palette::black;   // rectangle fill, text box background
    bool fillVisible = false;
    int lineWidth = 1;
    bool visible = true;
    bool autoSize = false; // a label that sizes itself to its text (always one line)
    bool wrap = false;     // a fixed label that wraps at word boundaries
    std::string picture;   // path below the asset folder; empty for none
    Pointer pointer = Pointer::None;
    std::string tooltip;
    std::string parent; // name of the containing control, if any
    int maxLength = 0;  // text box: most characters accepted, 0 for no limit
    bool checked = false;
    int caret = 0; // text box: caret position in characters

    // Whether the mouse reaches this control at all. Shapes, lines and flags are see-through,
    // as windowless decorations are; every other control takes the events over it, even when
    // it has no handler for them.
    bool takesMouse() const {
        return kind == ControlKind::Label || kind == ControlKind::Picture ||
               kind == ControlKind::ClickArea || kind == ControlKind::TextBox;
    }

    // Table-building modifiers, so a design table reads as one row per control.
    Control at(int px, int py) && {
        x = px, y = py;
        return std::move(*this);
    }
    Control size(int pw, int ph) && {
        w = pw, h = ph, autoSize = false;
        return std::move(*this);
    }
    Control wrapping() && {
        wrap = true;
        return std::move(*this);
    }
    Control hidden() && {
        visible = false;
        return std::move(*this);
    }
    Control tip(std::string t) && {
        tooltip = std::move(t);
        return std::move(*this);
    }
    Control cursor(Pointer p) && {
        pointer = p;
        return std::move(*this);
    }
    Control in(std::string p) && {
        parent = std::move(p);
        return std::move(*this);
    }
    Control image(std::string path) && {
        picture = std::move(path);
        return std::move(*this);
    }
};

// Builders for the rows of design tables.
Control label(std::string name, int x, int y, std::string text, Font font, Rgb colour);
Control picture(std::string name, int x, int y, int w, int h, std::string path);
Control clickArea(std::string name, int x, int y, int w, int h);
Control textBox(std::string name, int x, int y, int w, int h, Font font, Rgb text, Rgb back,
                int maxLength);
Control rect(std::string name, int x, int y, int w, int h, Rgb outline, int width);
Control line(std::string name, int x1, int y1, int x2, int y2, Rgb colour, int width);
Control checkBox(std::string name);

} // namespace velmora
