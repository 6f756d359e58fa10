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

int fontHeight(double points) {
    return -static_cast<int>(std::lround(points * 96.0 / 72.0));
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

    // A fixed single border with the close box only: no sizing, no minimize or maximize.
    const DWORD style = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU;
    RECT r{0, 0, formWidth, formHeight};
    AdjustWindowRectEx(&r, style, FALSE, 0);
    const int w = r.right - r.left;
    const int h = r.bottom - r.top;
    const int x = std::max(0, (GetSystemMetrics(SM_CXSCREEN) - w) / 2);
    const int y = std::max(0, (GetSystemMetrics(SM_CYSCREEN) - h) / 2);
    const std::wstring caption = widen(text::caption);
    window_ = CreateWindowExW(0, windowClass, caption.c_str(), style, x, y, w, h, nullptr, nullptr,
                              instance, this);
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
    const std::wstring face(choice.face);
    FontPtr handle(CreateFontW(fontHeight(choice.points), 0, 0, 0,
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
    SendMessageW(tips_, TTM_SETMAXTIPWIDTH, 0, tipWidth);
    SendMessageW(tips_, TTM_SETDELAYTIME, TTDT_AUTOPOP, tipShowMs);

    for (const ControlRow& c : controls) {
        const std::wstring text = widen(c.text);
        HWND control = nullptr;
        int w = c.w;
        int h = c.h;
        HFONT face = font(c.font);
        if (c.kind == Kind::label) {
            if (c.fitText) {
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
            const DWORD wrap = c.fitText ? SS_LEFTNOWORDWRAP : SS_LEFT;
            control = CreateWindowExW(0, L"STATIC", text.c_str(),
                                      WS_CHILD | WS_VISIBLE | wrap | SS_NOPREFIX | SS_NOTIFY, c.x,
                                      c.y, w, h, window_, nullptr, instance_, nullptr);
        } else if (c.kind == Kind::picture) {
            control = CreateWindowExW(0, L"STATIC", nullptr,
                                      WS_CHILD | WS_VISIBLE | SS_BITMAP | SS_NOTIFY, c.x, c.y, w, h,
                                      window_, nullptr, instance_, nullptr);
            BitmapPtr bitmap(static_cast<HBITMAP>(
                LoadImageW(instance_, MAKEINTRESOURCEW(c.bitmap), IMAGE_BITMAP, 0, 0, 0)));
            SendMessageW(control, STM_SETIMAGE, IMAGE_BITMAP,
                         reinterpret_cast<LPARAM>(bitmap.get()));
            bitmaps_.push_back(std::move(bitmap));
        } else {
            control = CreateWindowExW(
                0, L"BUTTON", text.c_str(), WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_DEFPUSHBUTTON,
                c.x, c.y, w, h, window_, reinterpret_cast<HMENU>(static_cast<INT_PTR>(okCommand)),
                instance_, nullptr);
        }
        SendMessageW(control, WM_SETFONT, reinterpret_cast<WPARAM>(face), FALSE);
        if (c.transparent) {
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

void Form1::paint() {
    PAINTSTRUCT ps;
    HDC dc = BeginPaint(window_, &ps);
    // Shape1: a thin frame with no fill.
    HGDIOBJ oldPen = SelectObject(dc, GetStockObject(BLACK_PEN));
    HGDIOBJ oldBrush = SelectObject(dc, GetStockObject(NULL_BRUSH));
    Rectangle(dc, frame.x, frame.y, frame.x + frame.w, frame.y + frame.h);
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
        createControls();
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
