// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "../form_table.h"

#include <windows.h>

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace glyfotest::win32 {

std::wstring widen(std::string_view utf8);

// Height for CreateFontW: the point size at the window's dpi, as a character height (negative).
int fontHeight(double points, int dpi);

struct GdiDeleter {
    void operator()(HGDIOBJ object) const {
        if (object != nullptr) {
            DeleteObject(object);
        }
    }
};
using FontPtr = std::unique_ptr<std::remove_pointer_t<HFONT>, GdiDeleter>;
using BitmapPtr = std::unique_ptr<std::remove_pointer_t<HBITMAP>, GdiDeleter>;
using PenPtr = std::unique_ptr<std::remove_pointer_t<HPEN>, GdiDeleter>;

// The font-check window with its controls and tooltips. Closing it (Ok or the close box) ends
// the message loop. Its layout is given at 96 dpi and drawn at the dpi of the monitor the window
// is on, laid out again when it moves to a monitor of another scale.
class Form1 {
  public:
    explicit Form1(HINSTANCE instance);
    ~Form1();
    Form1(const Form1&) = delete;
    Form1& operator=(const Form1&) = delete;

    bool created() const { return window_ != nullptr; }
    void show(int how);

  private:
    static LRESULT CALLBACK procedure(HWND window, UINT message, WPARAM w, LPARAM l);
    LRESULT handle(UINT message, WPARAM w, LPARAM l);
    HFONT font(const FaceChoice& choice);
    int scaled(int pixels) const;
    void resizeClientArea(const RECT* suggested);
    void createControls();
    void destroyControls();
    void paint();

    HINSTANCE instance_;
    HWND window_ = nullptr;
    HWND tips_ = nullptr;
    int dpi_ = 96;
    std::vector<HWND> controls_;
    std::vector<std::pair<FaceChoice, FontPtr>> fonts_;
    std::vector<BitmapPtr> bitmaps_;
    std::vector<HWND> transparent_;
};

} // namespace glyfotest::win32
