// SPDX-License-Identifier: GPL-3.0-or-later
#include "screens/model/control.h"

namespace velmora {

// Builders that each turn one row of a design table into a Control. They start from the struct's
// defaults and set only what their kind needs, so parent, tooltip and pointer stay unset until a
// modifier such as in() or tip() is chained on. The single colour field takes the text, outline or
// line colour, depending on the builder.
Control label(std::string name, int x, int y, std::string text, Font font, Rgb colour) {
    Control c;
    c.name = std::move(name);
    c.kind = ControlKind::Label;
    c.x = x;
    c.y = y;
    c.text = std::move(text);
    c.font = std::move(font);
    c.colour = colour;
    // Width and height stay 0, because Screen::bounds measures the text while this is set; the
    // size() modifier clears it.
    c.autoSize = true;
    return c;
}

Control picture(std::string name, int x, int y, int w, int h, std::string path) {
    Control c;
    c.name = std::move(name);
    c.kind = ControlKind::Picture;
    c.x = x;
    c.y = y;
    c.w = w;
    c.h = h;
    c.picture = std::move(path);
    return c;
}

Control clickArea(std::string name, int x, int y, int w, int h) {
    Control c;
    c.name = std::move(name);
    c.kind = ControlKind::ClickArea;
    c.x = x;
    c.y = y;
    c.w = w;
    c.h = h;
    return c;
}

Control textBox(std::string name, int x, int y, int w, int h, Font font, Rgb text, Rgb back,
                int maxLength) {
    Control c;
    c.name = std::move(name);
    c.kind = ControlKind::TextBox;
    c.x = x;
    c.y = y;
    c.w = w;
    c.h = h;
    c.font = std::move(font);
    c.colour = text;
    c.fill = back;
    // The fill is off by default, as rect() leaves it, so without this the back colour would be
    // stored but marked as not shown.
    c.fillVisible = true;
    c.maxLength = maxLength;
    return c;
}

Control rect(std::string name, int x, int y, int w, int h, Rgb outline, int width) {
    Control c;
    c.name = std::move(name);
    c.kind = ControlKind::Rect;
    c.x = x;
    c.y = y;
    c.w = w;
    c.h = h;
    c.colour = outline;
    c.lineWidth = width;
    return c;
}

Control line(std::string name, int x1, int y1, int x2, int y2, Rgb colour, int width) {
    Control c;
    c.name = std::move(name);
    c.kind = ControlKind::Line;
    c.x = x1;
    c.y = y1;
    c.x2 = x2;
    c.y2 = y2;
    c.colour = colour;
    c.lineWidth = width;
    return c;
}

Control checkBox(std::string name) {
    Control c;
    c.name = std::move(name);
    c.kind = ControlKind::CheckBox;
    c.visible = false;
    return c;
}

} // namespace velmora
