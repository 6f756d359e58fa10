// SPDX-License-Identifier: GPL-3.0-or-later
// Input for the screen manager: where a point falls, clicks, pointer moves with their hover and
// tooltip, and typing into the focused text box.

#include "screens/model/text_metrics.h"
#include "screens/model/ui.h"
#include "screens/model/utf8.h"

#include <algorithm>

namespace velmora {

// Turns points on the canvas, typed text and keys into handler calls and text edits. Clicks,
// hover, the pointer's shape and the tooltip all go through hitTest(), which takes the topmost
// visible screen at the point and then the control in front on it. press() stores the names of
// what it hit, and release() clicks only when its own hit has the same names. Names outlast a
// screen that is unloaded between two events, where a pointer would dangle. Typing and keys share
// editFocusedBox(), which edits a decoded copy of the text and writes it back.
Screen* Ui::visibleScreenAt(int x, int y) const {
    for (auto it = stack_.rbegin(); it != stack_.rend(); ++it) {
        if (screenBox(**it).contains(x, y)) {
            return *it;
        }
    }
    return nullptr;
}

// A screen takes the point even where it has no control there, so the result may hold a screen and
// a null control, and nothing beneath is hit.
Ui::Hit Ui::hitTest(int x, int y) const {
    Hit hit;
    hit.screen = visibleScreenAt(x, y);
    if (hit.screen == nullptr) {
        return hit;
    }
    const Box origin = screenBox(*hit.screen);
    // Control bounds are relative to the screen: canvas point (300, 200) on an 800x600 screen
    // becomes (188, 116).
    const int sx = x - origin.x;
    const int sy = y - origin.y;
    const auto& controls = hit.screen->controls();
    // Walked from the back, so where controls overlap the later one wins.
    for (auto it = controls.rbegin(); it != controls.rend(); ++it) {
        if (it->takesMouse() && hit.screen->effectivelyVisible(*it) &&
            hit.screen->bounds(*it).contains(sx, sy)) {
            hit.control = &*it;
            break;
        }
    }
    return hit;
}

Pointer Ui::pointerAt(int x, int y) const {
    const Hit hit = hitTest(x, y);
    if (hit.screen == nullptr) {
        return Pointer::None;
    }
    // A control without a pointer of its own shows its screen's.
    if (hit.control != nullptr && hit.control->pointer != Pointer::None) {
        return hit.control->pointer;
    }
    return hit.screen->pointer();
}

void Ui::press(int x, int y) {
    dispatch([&] {
        // Asked before dismiss() ends the hover, since only a tip that was showing needs a redraw.
        if (tooltip()) {
            ++revision_;
        }
        hover_.dismiss();
        const Hit hit = hitTest(x, y);
        // An empty name stands for no screen. The click-through check comes before the control
        // test, so a press that hits no control can still be the one later presses are measured
        // against.
        const std::string screen = hit.screen ? hit.screen->name() : std::string();
        // When the last click closed its screen, a press at the resting pointer belongs to that
        // click and not to whatever came up beneath ("Konec" lies under OK).
        pressed_ = !clickThrough_.stray(screen, x, y, now_) && hit.control != nullptr;
        pressScreen_ = pressed_ ? hit.screen->name() : std::string();
        pressControl_ = pressed_ ? hit.control->name : std::string();
    });
}

void Ui::release(int x, int y) {
    dispatch([&] {
        const Hit hit = hitTest(x, y);
        const bool same = pressed_ && hit.control != nullptr &&
                          hit.screen->name() == pressScreen_ && hit.control->name == pressControl_;
        // Cleared before the handler runs, so a second release without a new press clicks nothing.
        pressed_ = false;
        if (same) {
            clickOn(hit);
        }
    });
}

// Two separate events, so what the press did is finished before the release looks at the screens
// again.
void Ui::click(int x, int y) {
    press(x, y);
    release(x, y);
}

void Ui::clickOn(const Hit& hit) {
    Screen& s = *hit.screen;
    // A disabled screen still takes the hit, so the click is lost and does not fall through to the
    // screen beneath.
    if (!s.enabled()) {
        return;
    }
    if (hit.control->kind == ControlKind::TextBox) {
        focusScreen_ = s.name();
        focusControl_ = hit.control->name;
        // The caret goes behind the last character, counted in code points and not in bytes: after
        // "é", two bytes in UTF-8, it is 1.
        s.editableControl(hit.control->name).caret =
            static_cast<int>(utf8::length(hit.control->text));
        ++revision_;
    }
    // The focus is already set here, so the box's own click handler sees it as focused.
    if (const auto* h = s.clickHandler(hit.control->name)) {
        const auto handler = *h; // the screen may be discarded while it runs
        handler();
    }
}

void Ui::mouseMove(int x, int y) {
    dispatch([&] {
        clickThrough_.moved(x, y);
        const Hit hit = hitTest(x, y);
        const std::string screenName = hit.screen ? hit.screen->name() : std::string();
        const std::string controlName = hit.control ? hit.control->name : std::string();
        // Read before move() changes the hover state that tooltip() works from.
        const bool hadTip = tooltip().has_value();
        if (hover_.move(screenName, controlName, x, y, now_) && hadTip) {
            ++revision_;
        }
        // A disabled screen ignores the pointer: no hover colours, no tooltip.
        if (hit.screen == nullptr || !hit.screen->enabled()) {
            return;
        }
        // The form's move handler runs only where no control is hit; over a control without a
        // handler nothing runs.
        const Screen::Handler* h =
            hit.control ? hit.screen->moveHandler(controlName) : hit.screen->formMoveHandler();
        if (h != nullptr) {
            const auto handler = *h;
            handler();
        }
    });
}

// Worked out anew on each call from the names in the hover state, so a tip vanishes by itself when
// its screen is hidden, disabled or unloaded, or its control is hidden.
std::optional<Ui::Tooltip> Ui::tooltip() const {
    if (!hover_.tipShown() || hover_.control().empty()) {
        return std::nullopt;
    }
    const Screen* s = find(hover_.screen());
    // hasControl() is tested before control() is called with that name further down.
    if (s == nullptr || !isVisible(hover_.screen()) || !s->enabled() ||
        !s->hasControl(hover_.control())) {
        return std::nullopt;
    }
    const Control& c = s->control(hover_.control());
    if (c.tooltip.empty() || !s->effectivelyVisible(c)) {
        return std::nullopt;
    }
    // A screen that came up under the resting pointer covers the tip too.
    const Hit hit = hitTest(hover_.x(), hover_.y());
    if (hit.screen != s || hit.control != &c) {
        return std::nullopt;
    }
    return Tooltip{c.tooltip, hover_.x(), hover_.y()};
}

const Control* Ui::focusedTextBox() const {
    const Screen* s = focusedScreen();
    return s == nullptr ? nullptr : &s->control(focusControl_);
}

// The stored focus is not cleared when the screen is hidden or disabled; it just does not count
// meanwhile, and typing works again once the screen is back.
const Screen* Ui::focusedScreen() const {
    if (focusControl_.empty()) {
        return nullptr;
    }
    const Screen* s = find(focusScreen_);
    if (s == nullptr || !isVisible(focusScreen_) || !isEnabled(focusScreen_) ||
        !s->effectivelyVisible(s->control(focusControl_))) {
        return nullptr;
    }
    return s;
}

// The edit gets the text as code points, so one caret step is one character however many bytes it
// takes. Without a focused box the edit is not run.
void Ui::editFocusedBox(const std::function<void(std::u32string&, int&, const Control&)>& edit) {
    dispatch([&] {
        Screen* s = const_cast<Screen*>(focusedScreen());
        if (s == nullptr) {
            return;
        }
        Control& box = s->editableControl(focusControl_);
        auto text = utf8::decode(box.text);
        // The text may have become shorter since the caret was set: caret 5 in "abc" becomes 3,
        // which keeps the edit's insert and erase positions within the text.
        int caret = std::clamp(box.caret, 0, static_cast<int>(text.size()));
        edit(text, caret, box);
        box.caret = caret;
        s->setText(focusControl_, utf8::encode(text));
        // Also counted when the text stays the same, because a key such as Left moves the caret,
        // which can be seen.
        ++revision_;
    });
}

void Ui::textInput(std::string_view typed) {
    editFocusedBox([&](std::u32string& text, int& caret, const Control& box) {
        // Only what the box's face can draw enters it.
        textedit::insert(text, caret, box.maxLength, utf8::decode(typed),
                         [&](char32_t c) { return metrics_.canDraw(box.font, c); });
    });
}

// No length limit is passed on, since no key adds characters.
void Ui::key(Key k) {
    editFocusedBox([&](std::u32string& text, int& caret, const Control&) {
        textedit::applyKey(text, caret, k);
    });
}

} // namespace velmora
