// SPDX-License-Identifier: GPL-3.0-or-later
#include "form1.h"

#include "checked_image.h"
#include "report.h"

#include <cmath>
#include <string>

namespace glyfotest {

namespace {

// Limits far above the shipped files (a 3 KB sample, a 4 KB icon), far below what would hurt.
constexpr std::size_t maxSampleBytes = 8u << 20;
constexpr int maxSampleSide = 4096;
constexpr std::size_t maxIconBytes = 1u << 20;
constexpr int maxIconSide = 256;

// The window's own face. "Arial" and "Helvetica" reach fontconfig's metric-compatible faces
// (Liberation Sans, Nimbus Sans), whose widths let the long texts wrap inside their boxes as
// designed; without them fontconfig's sans-serif face is used.
constexpr std::string_view windowFamily = "Arial,Helvetica,sans-serif";

constexpr const char* css = R"(
label.opaque { background-color: @theme_bg_color; }
button.ok { min-height: 0; min-width: 0; padding: 0 4px; }
)";

std::string owned(std::string_view text) {
    return std::string(text);
}

// Sizes are turned into absolute pixel sizes, so a desktop's own font scaling cannot move the
// text out of the fixed layout.
FontDescriptionPtr fontDescription(const FaceChoice& font) {
    FontDescriptionPtr desc(pango_font_description_new());
    const std::string_view family = font.family.empty() ? windowFamily : font.family;
    pango_font_description_set_family(desc.get(), owned(family).c_str());
    pango_font_description_set_weight(desc.get(),
                                      font.bold ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_NORMAL);
    pango_font_description_set_style(desc.get(), PANGO_STYLE_NORMAL);
    const double pixels = font.points * 96.0 / 72.0;
    pango_font_description_set_absolute_size(desc.get(), std::round(pixels * PANGO_SCALE));
    return desc;
}

void setFace(GtkLabel* label, const FaceChoice& font) {
    AttrListPtr attrs(pango_attr_list_new());
    auto desc = fontDescription(font);
    pango_attr_list_insert(attrs.get(), pango_attr_font_desc_new(desc.get()));
    gtk_label_set_attributes(label, attrs.get());
}

GtkWidget* label(const ControlRow& row) {
    GtkWidget* widget = gtk_label_new(owned(row.text).c_str());
    GtkLabel* lbl = GTK_LABEL(widget);
    gtk_label_set_xalign(lbl, 0.0F);
    gtk_label_set_yalign(lbl, 0.0F);
    if (row.sizing == Sizing::wrapped) {
        gtk_label_set_line_wrap(lbl, TRUE);
        gtk_label_set_line_wrap_mode(lbl, PANGO_WRAP_WORD);
    }
    setFace(lbl, row.face);
    if (row.sizing != Sizing::text) {
        gtk_widget_set_size_request(widget, row.size.w, row.size.h);
    }
    return widget;
}

// A wrapping label longer than its box is cut at the box's edge rather than
// pushing into the controls below it. GtkLayout requests no size of its own
// and has its own GdkWindow, so it both fixes the size and clips.
GtkWidget* clipBox(GtkWidget* child, int width, int height) {
    GtkWidget* box = gtk_layout_new(nullptr, nullptr);
    gtk_widget_set_size_request(box, width, height);
    gtk_layout_put(GTK_LAYOUT(box), child, 0, 0);
    return box;
}

} // namespace

Form1::Form1(const std::optional<std::filesystem::path>& dataDir) {
    GtkWidget* window = gtk_window_new(GTK_WINDOW_TOPLEVEL);
    // GTK owns toplevels; this extra reference keeps the object valid for us
    // after the user has closed (destroyed) the window.
    window_.reset(GTK_WIDGET(g_object_ref(window)));
    gtk_widget_set_name(window, "Form1");
    GtkWindow* win = GTK_WINDOW(window);
    gtk_window_set_title(win, owned(text::caption).c_str());
    gtk_window_set_resizable(win, FALSE);
    // A dialog-type, fixed-size window gets only the close box from the
    // usual window managers; the Motif hints set on realize say so as well.
    gtk_window_set_type_hint(win, GDK_WINDOW_TYPE_HINT_DIALOG);
    gtk_window_set_position(win, GTK_WIN_POS_CENTER);
    g_signal_connect(window, "realize", G_CALLBACK(onRealize), nullptr);
    g_signal_connect(window, "destroy", G_CALLBACK(onDestroy), this);

    css_.reset(gtk_css_provider_new());
    gtk_css_provider_load_from_data(css_.get(), css, -1, nullptr);

    loadIcon(dataDir);

    // Anything that would reach past the client area (a wide substitute face
    // in an auto-sized label) is cut off instead of growing the window.
    fixed_ = gtk_fixed_new();
    gtk_widget_set_size_request(fixed_, formSize.w, formSize.h);
    GtkWidget* body = clipBox(fixed_, formSize.w, formSize.h);
    g_signal_connect(fixed_, "draw", G_CALLBACK(drawFrame), nullptr);
    gtk_container_add(GTK_CONTAINER(window), body);

    for (const ControlRow& row : controls) {
        GtkWidget* widget = nullptr;
        switch (row.kind) {
        case Kind::label:
            widget = label(row);
            break;
        case Kind::picture:
            widget = picture(row, dataDir);
            break;
        case Kind::button:
            widget = button(row);
            break;
        }
        gtk_widget_set_name(widget, owned(row.name).c_str());
        if (!row.tip.empty()) {
            gtk_widget_set_tooltip_text(widget, owned(row.tip).c_str());
        }
        if (row.opaque) {
            style(widget, "opaque");
        }
        GtkWidget* placed =
            row.sizing == Sizing::wrapped ? clipBox(widget, row.size.w, row.size.h) : widget;
        gtk_fixed_put(GTK_FIXED(fixed_), placed, row.at.x, row.at.y);
        controls_.push_back({row.name, widget, placed});
    }
}

Form1::~Form1() {
    if (!closed_) {
        gtk_widget_destroy(window_.get());
    }
}

GtkWidget* Form1::control(std::string_view name) const {
    for (const auto& c : controls_) {
        if (c.name == name) {
            return c.widget;
        }
    }
    return nullptr;
}

GtkWidget* Form1::placed(std::string_view name) const {
    for (const auto& c : controls_) {
        if (c.name == name) {
            return c.placed;
        }
    }
    return nullptr;
}

void Form1::show() {
    gtk_widget_show_all(window_.get());
}

void Form1::style(GtkWidget* widget, const char* cssClass) {
    GtkStyleContext* context = gtk_widget_get_style_context(widget);
    gtk_style_context_add_provider(context, GTK_STYLE_PROVIDER(css_.get()),
                                   GTK_STYLE_PROVIDER_PRIORITY_APPLICATION);
    gtk_style_context_add_class(context, cssClass);
}

GtkWidget* Form1::button(const ControlRow& row) {
    GtkWidget* ok = gtk_button_new_with_label(owned(row.text).c_str());
    setFace(GTK_LABEL(gtk_bin_get_child(GTK_BIN(ok))), row.face);
    gtk_widget_set_size_request(ok, row.size.w, row.size.h);
    style(ok, "ok");
    g_signal_connect(ok, "clicked", G_CALLBACK(onOk), this);
    return ok;
}

GtkWidget* Form1::picture(const ControlRow& row,
                          const std::optional<std::filesystem::path>& dataDir) {
    if (dataDir) {
        const auto file =
            *dataDir / "Glyfotest" / ("Picture" + std::to_string(row.sample) + ".jpg");
        std::string problem;
        GObjectPtr<GdkPixbuf> pixbuf =
            loadCheckedImage(file, maxSampleBytes, maxSampleSide, problem);
        if (pixbuf) {
            return gtk_image_new_from_pixbuf(pixbuf.get());
        }
        report("cannot use " + file.string() + " (" + problem + ")");
    }
    // Without its sample the picture keeps its place as an empty box.
    GtkWidget* empty = gtk_image_new();
    gtk_widget_set_size_request(empty, row.size.w, row.size.h);
    return empty;
}

void Form1::loadIcon(const std::optional<std::filesystem::path>& dataDir) {
    if (!dataDir) {
        return;
    }
    const auto file = *dataDir / "icon" / "velmora.ico";
    std::string problem;
    GObjectPtr<GdkPixbuf> icon = loadCheckedImage(file, maxIconBytes, maxIconSide, problem);
    if (!icon) {
        report("cannot use " + file.string() + " (" + problem + ")");
        return;
    }
    gtk_window_set_icon(window(), icon.get());
    gtk_window_set_default_icon(icon.get());
    hasIcon_ = true;
}

gboolean Form1::drawFrame(GtkWidget* widget, cairo_t* cr, gpointer) {
    GdkRGBA colour;
    gtk_style_context_get_color(gtk_widget_get_style_context(widget), GTK_STATE_FLAG_NORMAL,
                                &colour);
    gdk_cairo_set_source_rgba(cr, &colour);
    cairo_set_line_width(cr, 1.0);
    // Half-pixel offsets put the one-pixel line exactly on the frame's pixels.
    cairo_rectangle(cr, frameAt.x + 0.5, frameAt.y + 0.5, frameSize.w - 1, frameSize.h - 1);
    cairo_stroke(cr);
    return FALSE; // the children are drawn over the frame
}

void Form1::onRealize(GtkWidget* widget, gpointer) {
    GdkWindow* gdk = gtk_widget_get_window(widget);
    gdk_window_set_functions(gdk, static_cast<GdkWMFunction>(GDK_FUNC_MOVE | GDK_FUNC_CLOSE));
    gdk_window_set_decorations(
        gdk, static_cast<GdkWMDecoration>(GDK_DECOR_BORDER | GDK_DECOR_TITLE | GDK_DECOR_MENU));
}

void Form1::onDestroy(GtkWidget*, gpointer self) {
    static_cast<Form1*>(self)->closed_ = true;
    if (gtk_main_level() > 0) {
        gtk_main_quit();
    }
}

void Form1::onOk(GtkButton*, gpointer self) {
    // The same path as the title bar's close box.
    gtk_window_close(static_cast<Form1*>(self)->window());
}

} // namespace glyfotest
