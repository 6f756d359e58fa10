// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/sdl/app.h"
#include "platform/sdl/system/host.h"

#include "platform/sdl/system/fullscreen.h"
#include "platform/sdl/system/window_opening.h"

#include "platform/sdl/files/image_loader.h"
#include "platform/sdl/system/quiet_libraries.h"
#include "platform/sdl/system/report.h"

#include <SDL_image.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <string_view>

namespace velmora::sdl {

namespace {

std::optional<Key> editingKey(SDL_Keycode k) {
    for (const auto& [sdlKey, key] : kEditingKeys) {
        if (sdlKey == k) {
            return key;
        }
    }
    return std::nullopt;
}

// Ctrl+V and Shift+Insert, the two paste keys of a text box.
bool isPaste(const SDL_Keysym& k) {
    const bool ctrl = (k.mod & KMOD_CTRL) != 0;
    const bool shift = (k.mod & KMOD_SHIFT) != 0;
    const bool alt = (k.mod & KMOD_ALT) != 0;
    return (ctrl && !alt && !shift && k.sym == SDLK_v) ||
           (shift && !ctrl && !alt && k.sym == SDLK_INSERT);
}

} // namespace

CheckedValue<std::unique_ptr<SdlSession>> SdlSession::open() {
    CheckedValue<std::unique_ptr<SdlSession>> out;
    // Until it is handed out, the session shuts SDL down again when it cannot be used.
    auto opened = std::make_unique<SdlSession>(Token{});
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    const bool chosen = std::getenv("SDL_VIDEODRIVER") != nullptr;
    const DesktopSession session = desktopSession();
    const bool x11 = session.x11;
    const bool wayland = session.wayland;
    const bool desktop = desktopAvailable();
    if (!chosen && !desktop) {
        // No desktop to show a window on: only the console's own driver could. Asking the others
        // would only add their complaints to ours.
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "KMSDRM");
    } else if (!chosen && (x11 || wayland)) {
        // Only the desktop's drivers: when they fail, their reason is the one to tell, not the
        // invisible fallback's.
        SDL_SetHint(SDL_HINT_VIDEODRIVER, !x11 ? "wayland" : wayland ? "x11,wayland" : "x11");
    }
    // Joystick and sensor subsystems would make SDL poll; only video is needed to run, and
    // audio is brought up by the sound service, which may do without it.
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        if (!desktop) {
            out.problem = "no display (neither DISPLAY nor WAYLAND_DISPLAY is set)";
        } else if (x11 || wayland) {
            const char* display = std::getenv(x11 ? "DISPLAY" : "WAYLAND_DISPLAY");
            out.problem = std::string("the display ") + (x11 ? "DISPLAY=" : "WAYLAND_DISPLAY=") +
                          display + " cannot be opened (" + SDL_GetError() + ")";
        } else {
            out.problem = SDL_GetError();
        }
        return out;
    }
    // SDL falls back to an invisible driver by itself; a game nobody can see is no window.
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    if (!chosen && (driver == "offscreen" || driver == "dummy")) {
        out.problem = std::string("no display (only SDL's ") + std::string(driver) + " driver)";
        return out;
    }
    endQuietlyWhenDisplayIsLost();
    endOnHangUp();
    IMG_Init(IMG_INIT_JPG | IMG_INIT_PNG);
    opened->imagesStarted_ = true;
    out.value = std::move(opened);
    return out;
}

SdlSession::~SdlSession() {
    if (imagesStarted_) {
        IMG_Quit();
    }
    SDL_Quit();
}

CheckedValue<std::unique_ptr<FrontEnd>> FrontEnd::create(const std::function<void(Game&)>& start) {
    CheckedValue<std::unique_ptr<FrontEnd>> out;
    auto fe = std::make_unique<FrontEnd>(Token{});
    out.failWith(fe->init(start));
    if (out.ok()) {
        out.value = std::move(fe);
    }
    return out;
}

Checked FrontEnd::init(const std::function<void(Game&)>& start) {
    returnLargeBuffersOnFree();
    auto session = SdlSession::open();
    if (!session.ok()) {
        return {"cannot open a window: " + session.problem};
    }
    session_ = std::move(session.value);
    const DataDirChoice data = locateDataDir();
    assets_ = std::make_unique<Assets>(data.dir, data.found);
    // Without a data folder (said already) there are no game fonts to look for.
    fonts_ = std::make_unique<FontLibrary>(data.found ? assets_->root() / "fonts"
                                                      : std::filesystem::path());
    const Uint32 density = highDensityCanvas() ? SDL_WINDOW_ALLOW_HIGHDPI : 0;
    const bool decorated = windowTakesTitleAndIcon();
    window_.reset(SDL_CreateWindow(decorated ? "Velmora" : nullptr, SDL_WINDOWPOS_CENTERED,
                                   SDL_WINDOWPOS_CENTERED, kCanvasWidth, kCanvasHeight,
                                   SDL_WINDOW_RESIZABLE | density | windowOpeningFlags()));
    if (!window_) {
        return {std::string("cannot open a window: ") + SDL_GetError()};
    }
    if (SurfacePtr icon = decorated ? loadWindowIcon(*assets_) : nullptr) {
        SDL_SetWindowIcon(window_.get(), icon.get());
    }
    fitWindowToDisplay(window_.get());
    metrics_ = std::make_unique<TtfMetrics>(*fonts_);
    audio_ = std::make_unique<SdlAudio>(*assets_);
    messages_ = std::make_unique<SdlMessageBox>(window_.get());
    display_ = std::make_unique<SdlDisplay>(window_.get(), [this] { relayout(); });
    trace_ = openTrace();
    frameDrawer_ = std::make_unique<Renderer>(*fonts_, *assets_);
    cursors_ = std::make_unique<Cursors>(*assets_);
    game_ = std::make_unique<Game>(clock_, Platform{*audio_, *messages_, *display_, opener_,
                                                    *metrics_, random_, trace_.get()});
    game_->ui().setCoalescing(true);
    game_->ui().onEscapedError([](const std::string& what) { report(what); });
    start(*game_);

    int w = 0;
    int h = 0;
    SDL_GetWindowSize(window_.get(), &w, &h);
    prepareFirstFrame(w, h, [this] {
        renderer_.reset(SDL_CreateRenderer(window_.get(), -1, 0));
        if (!renderer_) {
            renderer_.reset(SDL_CreateRenderer(window_.get(), -1, SDL_RENDERER_SOFTWARE));
        }
    });
    if (!renderer_) {
        return {std::string("cannot draw in the window: ") + SDL_GetError()};
    }
    // The canvas is the original's display: scaled and letterboxed to any window size.
    SDL_RenderSetLogicalSize(renderer_.get(), kCanvasWidth, kCanvasHeight);
    frameDrawer_->attach(renderer_.get());
    showFittedWindow(window_.get()); // the first frame is ready: the loop's first draw shows it
    relayout();
    return {};
}

void FrontEnd::shutDown() {
    game_.reset();
    audio_.reset();
}

void FrontEnd::relayout() {
    dirty_ = true;
    if (!servicesStarted_) {
        return; // the pointers are made once the first frame is out
    }
    int w = 0;
    int h = 0;
    if (SDL_GetRendererOutputSize(renderer_.get(), &w, &h) == 0 && w > 0 && h > 0) {
        const float scale =
            std::min(static_cast<float>(w) / kCanvasWidth, static_cast<float>(h) / kCanvasHeight);
        cursors_->setScale(scale);
    }
}

void FrontEnd::toggleFullscreen() {
    if (inDesktopFullscreen(window_.get())) {
        leaveDesktopFullscreen(window_.get());
    } else {
        enterDesktopFullscreen(window_.get());
    }
    relayout();
}

void FrontEnd::present() {
    Ui& ui = game_->ui();
    if (!dirty_ && drawnRevision_ == ui.revision()) {
        return; // nothing visible changed: no frame
    }
    frameDrawer_->draw(ui);
    drawnRevision_ = ui.revision();
    dirty_ = false;
    if (firstFramePending_) {
        firstFramePending_ = false;
        if (firstFrame_) {
            firstFrame_();
        }
    }
}

bool FrontEnd::afterEvents() {
    Ui& ui = game_->ui();
    if (ui.ended()) {
        return false;
    }
    present();
    if (ui.ended()) {
        return false;
    }
    if (!servicesHeld_) {
        startServices();
    }
    const bool inside =
        mouseX_ >= 0 && mouseY_ >= 0 && mouseX_ < kCanvasWidth && mouseY_ < kCanvasHeight;
    cursors_->show(inside ? ui.pointerAt(mouseX_, mouseY_) : Pointer::None);
    return true;
}

std::optional<SteadyClock::Base::duration> FrontEnd::untilNextDeadline() const {
    const auto deadline = game_->ui().nextDeadline();
    if (!deadline) {
        return std::nullopt;
    }
    return clock_.start() + std::chrono::milliseconds(*deadline) - SteadyClock::Base::now();
}

void FrontEnd::startServices() {
    if (servicesStarted_ || firstFramePending_) {
        return;
    }
    servicesStarted_ = true;
    audio_->open();
    relayout();
}

void FrontEnd::handle(const SDL_Event& e) {
    Ui& ui = game_->ui();
    switch (e.type) {
    case SDL_QUIT:
        ui.dispatch([&] { ui.end(); });
        break;
    case SDL_WINDOWEVENT:
        switch (e.window.event) {
        case SDL_WINDOWEVENT_SIZE_CHANGED:
            relayout();
            break;
        case SDL_WINDOWEVENT_EXPOSED:
        case SDL_WINDOWEVENT_RESTORED:
            dirty_ = true;
            break;
        case SDL_WINDOWEVENT_LEAVE:
            mouseX_ = mouseY_ = -1;
            break;
        default:
            break;
        }
        break;
    case SDL_MOUSEMOTION:
        // Already in canvas pixels: the renderer maps window points through the logical size.
        mouseX_ = e.motion.x;
        mouseY_ = e.motion.y;
        ui.mouseMove(e.motion.x, e.motion.y);
        break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        // A click is a press and a release over the same control; SDL keeps reporting the
        // pointer while a button is held, so a release outside the window clicks nothing.
        if (e.button.button == SDL_BUTTON_LEFT) {
            mouseX_ = e.button.x;
            mouseY_ = e.button.y;
            if (e.type == SDL_MOUSEBUTTONDOWN) {
                ui.press(e.button.x, e.button.y);
            } else {
                ui.release(e.button.x, e.button.y);
            }
        }
        break;
    case SDL_TEXTINPUT:
        ui.textInput(e.text.text);
        break;
    case SDL_KEYDOWN: {
        const SDL_Keycode k = e.key.keysym.sym;
        const bool alt = (e.key.keysym.mod & KMOD_ALT) != 0;
        if (k == SDLK_F11 || (alt && (k == SDLK_RETURN || k == SDLK_KP_ENTER))) {
            if (e.key.repeat == 0) {
                toggleFullscreen();
            }
        } else if (isPaste(e.key.keysym)) {
            // Pasted text goes through the same door as typed text, with its filter and limit.
            if (char* pasted = SDL_GetClipboardText()) {
                if (*pasted != '\0') {
                    ui.textInput(pasted);
                }
                SDL_free(pasted);
            }
        } else if (const auto key = editingKey(k)) {
            ui.key(*key);
        }
        break;
    }
    default:
        break;
    }
}

} // namespace velmora::sdl
