// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "form_table.h"
#include "gobject_ptr.h"

#include <gtk/gtk.h>

#include <filesystem>
#include <optional>
#include <string_view>
#include <vector>

namespace glyfotest {

// The font-check window. Building it needs an initialised GTK; showing it is
// left to the caller. Closing it (Ok or the close box) destroys the window and
// quits the innermost GTK main loop.
class Form1 {
  public:
    explicit Form1(const std::optional<std::filesystem::path>& dataDir);
    ~Form1();
    Form1(const Form1&) = delete;
    Form1& operator=(const Form1&) = delete;

    GtkWindow* window() const { return GTK_WINDOW(window_.get()); }
    // The GtkFixed holding the controls; control places are relative to it.
    GtkWidget* form() const { return fixed_; }
    // The widget showing a control (a GtkLabel, GtkImage or GtkButton), or
    // nullptr for an unknown name. Owned by the window.
    GtkWidget* control(std::string_view name) const;
    // The widget put on the form for that control: the control itself, or the
    // box that clips a wrapping label to its design size.
    GtkWidget* placed(std::string_view name) const;
    bool hasIcon() const { return hasIcon_; }
    bool closed() const { return closed_; }

    void show();

  private:
    struct Control {
        std::string_view name;
        GtkWidget* widget;
        GtkWidget* placed;
    };

    GtkWidget* button(const ControlRow& row);
    void style(GtkWidget* widget, const char* cssClass);
    GtkWidget* picture(const ControlRow& row, const std::optional<std::filesystem::path>& dataDir);
    void loadIcon(const std::optional<std::filesystem::path>& dataDir);

    static gboolean drawFrame(GtkWidget* widget, cairo_t* cr, gpointer);
    static void onRealize(GtkWidget* widget, gpointer);
    static void onDestroy(GtkWidget*, gpointer self);
    static void onOk(GtkButton*, gpointer self);

    GObjectPtr<GtkWidget> window_;
    GObjectPtr<GtkCssProvider> css_;
    GtkWidget* fixed_ = nullptr;
    std::vector<Control> controls_;
    bool hasIcon_ = false;
    bool closed_ = false;
};

} // namespace glyfotest
