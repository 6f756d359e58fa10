// SPDX-License-Identifier: GPL-3.0-or-later
#include "form1.h"

#include <commctrl.h>

#include <algorithm>
#include <cmath>

namespace glyfotest::win32 {

namespace {

constexpr wchar_t windowClass[] = L"GlyfotestForm1";

// A tooltip stays up long enough to read the long sample texts.
constexpr int tipWidth = 300;
constexpr int tipShowMs = 15000;

// The layout's own dpi: the sizes in form_table.h are pixels at 100 %.
constexpr int layoutDpi = 96;

// The window's own face: the dialog face of the original's days.
constexpr std::string_view windowFamily = "MS Sans Serif";

constexpr int iconResource = 1;
// A picture's bitmap: this plus its sample's number (glyfotest_samples.rc, 101 and 102).
constexpr int sampleResources = 100;
constexpr int okCommand = 1; // IDOK

// A function of user32 that older Windows lacks, looked up instead of imported so that the
// program still starts there. Null where it is missing.
template <typename Function> Function user32Function(const char* name) {
    const FARPROC found = GetProcAddress(GetModuleHandleW(L"user32.dll"), name);
    // Through the generic function pointer type, which converts to any other without a warning.
    return reinterpret_cast<Function>(reinterpret_cast<void (*)()>(found));
}

// The dpi of the monitor the window is on (Windows 10 1607 and later), else the screen's.
int windowDpi(HWND window) {
    using GetDpiForWindow = UINT(WINAPI*)(HWND);
    static const auto getDpi = user32Function<GetDpiForWindow>("GetDpiForWindow");
    if (getDpi != nullptr) {
        return static_cast<int>(getDpi(window));
    }
    HDC dc = GetDC(window);
    const int dpi = GetDeviceCaps(dc, LOGPIXELSY);
    ReleaseDC(window, dc);
    return dpi;
}

// The window's outer size for a client area, with the frame and caption of that dpi.
RECT windowRectFor(RECT client, DWORD style, int dpi) {
    using AdjustForDpi = BOOL(WINAPI*)(LPRECT, DWORD, BOOL, DWORD, UINT);
    static const auto adjust = user32Function<AdjustForDpi>("AdjustWindowRectExForDpi");
    if (adjust != nullptr) {
        adjust(&client, style, FALSE, 0, static_cast<UINT>(dpi));
    } else {
        AdjustWindowRectEx(&client, style, FALSE, 0);
    }
    return client;
}

// A fixed single border with the close box only: no sizing, no minimize or maximize.
constexpr DWORD windowStyle = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU;

} // namespace

std::wstring widen(std::string_view utf8) {
    if (utf8.empty()) {
        return {};
    }
    const int n =
        MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), nullptr, 0);
    std::wstring out(static_cast<std::size_t>(n), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), out.data(), n);
    return out;
}

int fontHeight(double points, int dpi) {
    return -static_cast<int>(std::lround(points * dpi / 72.0));
}

Form1::Form1(HINSTANCE instance) : instance_(instance) {
    INITCOMMONCONTROLSEX common{sizeof(common), ICC_WIN95_CLASSES};
    InitCommonControlsEx(&common);

    WNDCLASSEXW wc{};
    wc.cbSize = sizeof(wc);
    wc.lpfnWndProc = procedure;
    wc.hInstance = instance;
    wc.hIcon = LoadIconW(instance, MAKEINTRESOURCEW(iconResource));
    wc.hIconSm = static_cast<HICON>(LoadImageW(instance, MAKEINTRESOURCEW(iconResource), IMAGE_ICON,
                                               GetSystemMetrics(SM_CXSMICON),
                                               GetSystemMetrics(SM_CYSMICON), 0));
    wc.hCursor = LoadCursorW(nullptr, MAKEINTRESOURCEW(32512)); // IDC_ARROW
    wc.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
    wc.lpszClassName = windowClass;
    RegisterClassExW(&wc);

    // Made at the layout's size and brought to the monitor's scale once it exists.
    const RECT r = windowRectFor({0, 0, formSize.w, formSize.h}, windowStyle, layoutDpi);
    const std::wstring caption = widen(text::caption);
    window_ =
        CreateWindowExW(0, windowClass, caption.c_str(), windowStyle, CW_USEDEFAULT, CW_USEDEFAULT,
                        r.right - r.left, r.bottom - r.top, nullptr, nullptr, instance, this);
}

int Form1::scaled(int pixels) const {
    return MulDiv(pixels, dpi_, layoutDpi);
}

void Form1::resizeClientArea(const RECT* suggested) {
    if (suggested != nullptr) {
        // Moved to a monitor of another scale: where Windows proposes, so it does not jump.
        SetWindowPos(window_, nullptr, suggested->left, suggested->top,
                     suggested->right - suggested->left, suggested->bottom - suggested->top,
                     SWP_NOZORDER | SWP_NOACTIVATE);
        return;
    }
    const RECT r = windowRectFor({0, 0, scaled(formSize.w), scaled(formSize.h)}, windowStyle, dpi_);
    const int w = r.right - r.left;
    const int h = r.bottom - r.top;
    const int x = std::max(0, (GetSystemMetrics(SM_CXSCREEN) - w) / 2);
    const int y = std::max(0, (GetSystemMetrics(SM_CYSCREEN) - h) / 2);
    SetWindowPos(window_, nullptr, x, y, w, h, SWP_NOZORDER | SWP_NOACTIVATE);
}

Form1::~Form1() {
    if (window_ != nullptr) {
        DestroyWindow(window_);
    }
}

void Form1::show(int how) {
    ShowWindow(window_, how);
    UpdateWindow(window_);
}

HFONT Form1::font(const FaceChoice& choice) {
    for (const auto& [known, handle] : fonts_) {
        if (known == choice) {
            return handle.get();
        }
    }
    // Asked for by name only: where Lincoln is not installed, the system's font mapper puts
    // its substitute in, which is exactly what the window is there to show.
    const std::wstring face = widen(choice.family.empty() ? windowFamily : choice.family);
    FontPtr handle(CreateFontW(fontHeight(choice.points, dpi_), 0, 0, 0,
                               choice.bold ? FW_BOLD : FW_NORMAL, FALSE, FALSE, FALSE,
                               EASTEUROPE_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS,
                               DEFAULT_QUALITY, DEFAULT_PITCH | FF_DONTCARE, face.c_str()));
    HFONT result = handle.get();
    fonts_.emplace_back(choice, std::move(handle));
    return result;
}

void Form1::createControls() {
    tips_ = CreateWindowExW(WS_EX_TOPMOST, TOOLTIPS_CLASSW, nullptr, WS_POPUP | TTS_ALWAYSTIP,
                            CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, window_,
                            nullptr, instance_, nullptr);
    SendMessageW(tips_, TTM_SETMAXTIPWIDTH, 0, scaled(tipWidth));
    SendMessageW(tips_, TTM_SETDELAYTIME, TTDT_AUTOPOP, tipShowMs);

    for (const ControlRow& c : controls) {
        const std::wstring text = widen(c.text);
        HWND control = nullptr;
        const int x = scaled(c.at.x);
        const int y = scaled(c.at.y);
        int w = scaled(c.size.w);
        int h = scaled(c.size.h);
        HFONT face = font(c.face);
        if (c.kind == Kind::label) {
            const bool fitText = c.sizing == Sizing::text;
            if (fitText) {
                // Sized to the text in the face the system really gave.
                HDC dc = GetDC(window_);
                HGDIOBJ old = SelectObject(dc, face);
                SIZE size{};
                GetTextExtentPoint32W(dc, text.c_str(), static_cast<int>(text.size()), &size);
                SelectObject(dc, old);
                ReleaseDC(window_, dc);
                w = size.cx;
                h = size.cy;
            }
            // Both box sizings wrap here: a static control breaks what does not fit its box.
            const DWORD wrap = fitText ? SS_LEFTNOWORDWRAP : SS_LEFT;
            control = CreateWindowExW(0, L"STATIC", text.c_str(),
                                      WS_CHILD | WS_VISIBLE | wrap | SS_NOPREFIX | SS_NOTIFY, x, y,
                                      w, h, window_, nullptr, instance_, nullptr);
        } else if (c.kind == Kind::picture) {
            control = CreateWindowExW(0, L"STATIC", nullptr,
                                      WS_CHILD | WS_VISIBLE | SS_BITMAP | SS_NOTIFY, x, y, w, h,
                                      window_, nullptr, instance_, nullptr);
            // The sample at the control's size: a picture, stretched like one.
            BitmapPtr bitmap(static_cast<HBITMAP>(LoadImageW(
                instance_, MAKEINTRESOURCEW(sampleResources + c.sample), IMAGE_BITMAP, w, h, 0)));
            SendMessageW(control, STM_SETIMAGE, IMAGE_BITMAP,
                         reinterpret_cast<LPARAM>(bitmap.get()));
            bitmaps_.push_back(std::move(bitmap));
        } else {
            control = CreateWindowExW(
                0, L"BUTTON", text.c_str(), WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_DEFPUSHBUTTON,
                x, y, w, h, window_, reinterpret_cast<HMENU>(static_cast<INT_PTR>(okCommand)),
                instance_, nullptr);
        }
        controls_.push_back(control);
        SendMessageW(control, WM_SETFONT, reinterpret_cast<WPARAM>(face), FALSE);
        // Every other label shows the window's painting (the frame) through it.
        if (c.kind == Kind::label && !c.opaque) {
            transparent_.push_back(control);
        }
        if (!c.tip.empty()) {
            std::wstring tip = widen(c.tip);
            TTTOOLINFOW info{};
            info.cbSize = sizeof(info);
            info.uFlags = TTF_IDISHWND | TTF_SUBCLASS;
            info.hwnd = window_;
            info.uId = reinterpret_cast<UINT_PTR>(control);
            info.lpszText = tip.data();
            SendMessageW(tips_, TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&info));
        }
    }
    SetFocus(GetDlgItem(window_, okCommand));
}

void Form1::destroyControls() {
    for (HWND control : controls_) {
        DestroyWindow(control);
    }
    controls_.clear();
    transparent_.clear();
    if (tips_ != nullptr) {
        DestroyWindow(tips_);
        tips_ = nullptr;
    }
    bitmaps_.clear();
    fonts_.clear();
}

void Form1::paint() {
    PAINTSTRUCT ps;
    HDC dc = BeginPaint(window_, &ps);
    // Shape1: a thin frame with no fill.
    const PenPtr pen(CreatePen(PS_INSIDEFRAME, std::max(1, scaled(1)), RGB(0, 0, 0)));
    HGDIOBJ oldPen = SelectObject(dc, pen.get());
    HGDIOBJ oldBrush = SelectObject(dc, GetStockObject(NULL_BRUSH));
    Rectangle(dc, scaled(frameAt.x), scaled(frameAt.y), scaled(frameAt.x + frameSize.w),
              scaled(frameAt.y + frameSize.h));
    SelectObject(dc, oldBrush);
    SelectObject(dc, oldPen);
    EndPaint(window_, &ps);
}

LRESULT CALLBACK Form1::procedure(HWND window, UINT message, WPARAM w, LPARAM l) {
    if (message == WM_NCCREATE) {
        auto* create = reinterpret_cast<CREATESTRUCTW*>(l);
        auto* self = static_cast<Form1*>(create->lpCreateParams);
        self->window_ = window;
        SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(self));
    }
    auto* self = reinterpret_cast<Form1*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    if (self == nullptr) {
        return DefWindowProcW(window, message, w, l);
    }
    return self->handle(message, w, l);
}

LRESULT Form1::handle(UINT message, WPARAM w, LPARAM l) {
    switch (message) {
    case WM_CREATE:
        dpi_ = windowDpi(window_);
        resizeClientArea(nullptr);
        createControls();
        return 0;
    case WM_DPICHANGED:
        // Laid out again at the new monitor's scale.
        dpi_ = HIWORD(w);
        destroyControls();
        resizeClientArea(reinterpret_cast<const RECT*>(l));
        createControls();
        InvalidateRect(window_, nullptr, TRUE);
        return 0;
    case WM_PAINT:
        paint();
        return 0;
    case WM_CTLCOLORSTATIC: {
        auto dc = reinterpret_cast<HDC>(w);
        const auto control = reinterpret_cast<HWND>(l);
        if (std::find(transparent_.begin(), transparent_.end(), control) != transparent_.end()) {
            SetBkMode(dc, TRANSPARENT);
            return reinterpret_cast<LRESULT>(GetStockObject(NULL_BRUSH));
        }
        // Label2 and Label3 paint their own background in the window's colour.
        SetBkColor(dc, GetSysColor(COLOR_BTNFACE));
        return reinterpret_cast<LRESULT>(GetSysColorBrush(COLOR_BTNFACE));
    }
    case WM_COMMAND:
        if (LOWORD(w) == okCommand || LOWORD(w) == IDCANCEL) {
            // Command1_Click: the only window closes, and with it the program.
            DestroyWindow(window_);
            return 0;
        }
        break;
    case WM_DESTROY:
        window_ = nullptr;
        PostQuitMessage(0);
        return 0;
    default:
        break;
    }
    return DefWindowProcW(window_, message, w, l);
}

} // namespace glyfotest::win32
