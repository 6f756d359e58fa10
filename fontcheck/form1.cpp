// SPDX-License-Identifier: GPL-3.0-or-later
#include "form1.h"

#include "checked_image.h"
#include "texts.h"

#include <cmath>
#include <cstdio>
#include <utility>

namespace glyfotest {

namespace {

// Limits far above the shipped files (a 3 KB sample, a 4 KB icon), far below what would hurt.
constexpr std::size_t maxSampleBytes = 8u << 20;
constexpr int maxSampleSide = 4096;
constexpr std::size_t maxIconBytes = 1u << 20;
constexpr int maxIconSide = 256;

constexpr FaceChoice msSansBold8{"MS Sans Serif", 8.25, true};
constexpr FaceChoice msSansBold12{"MS Sans Serif", 12.0, true};
constexpr FaceChoice msSans13{"MS Sans Serif", 13.5, false};
constexpr FaceChoice msSans17{"MS Sans Serif", 17.25, false};
constexpr FaceChoice lincoln18{"Lincoln", 18.0, false};

// The frame around the test line and the samples.
constexpr int frameX = 5;
constexpr int frameY = 140;
constexpr int frameW = 401;
constexpr int frameH = 151;

constexpr const char* css = R"(
label.opaque { background-color: @theme_bg_color; }
button.ok { min-height: 0; min-width: 0; padding: 0 4px; }
)";

std::string owned(std::string_view text) {
    return std::string(text);
}

GtkWidget* label(std::string_view text, const FaceChoice& font, bool wraps) {
    GtkWidget* widget = gtk_label_new(owned(text).c_str());
    GtkLabel* lbl = GTK_LABEL(widget);
    gtk_label_set_xalign(lbl, 0.0F);
    gtk_label_set_yalign(lbl, 0.0F);
    if (wraps) {
        gtk_label_set_line_wrap(lbl, TRUE);
        gtk_label_set_line_wrap_mode(lbl, PANGO_WRAP_WORD);
    }
    AttrListPtr attrs(pango_attr_list_new());
    auto desc = fontDescription(font);
    pango_attr_list_insert(attrs.get(), pango_attr_font_desc_new(desc.get()));
    gtk_label_set_attributes(lbl, attrs.get());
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

FontDescriptionPtr fontDescription(const FaceChoice& font) {
    FontDescriptionPtr desc(pango_font_description_new());
    pango_font_description_set_family(desc.get(), owned(font.family).c_str());
    pango_font_description_set_weight(desc.get(),
                                      font.bold ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_NORMAL);
    pango_font_description_set_style(desc.get(), PANGO_STYLE_NORMAL);
    const double pixels = font.points * 96.0 / 72.0;
    pango_font_description_set_absolute_size(desc.get(), std::round(pixels * PANGO_SCALE));
    return desc;
}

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
    gtk_widget_set_size_request(fixed_, formWidth, formHeight);
    GtkWidget* body = clipBox(fixed_, formWidth, formHeight);
    g_signal_connect(fixed_, "draw", G_CALLBACK(drawFrame), nullptr);
    gtk_container_add(GTK_CONTAINER(window), body);

    GtkWidget* l1 = label(text::label1, defaultFont, true);
    gtk_widget_set_size_request(l1, 391, 41);
    put("Label1", l1, clipBox(l1, 391, 41), 5, 5);

    GtkWidget* l2 = label(text::label2, msSansBold8, false);
    gtk_widget_set_size_request(l2, 96, 16);
    style(l2, "opaque");
    put("Label2", l2, l2, 5, 50);

    GtkWidget* l3 = label(text::label3, defaultFont, true);
    gtk_widget_set_size_request(l3, 391, 56);
    style(l3, "opaque");
    put("Label3", l3, clipBox(l3, 391, 56), 5, 65);

    GtkWidget* l9 = label(text::label9, msSansBold12, false);
    gtk_widget_set_size_request(l9, 41, 21);
    put("Label9", l9, l9, 185, 120);

    GtkWidget* l4 = label(text::label4, lincoln18, false);
    gtk_widget_set_tooltip_text(l4, owned(text::label4_tip).c_str());
    put("Label4", l4, l4, 15, 143);

    GtkWidget* l7 = label(text::label7, defaultFont, false);
    put("Label7", l7, l7, 18, 175);

    GtkWidget* l8 = label(text::label8, defaultFont, false);
    put("Label8", l8, l8, 15, 190);

    std::optional<std::filesystem::path> sample1;
    std::optional<std::filesystem::path> sample2;
    if (dataDir) {
        sample1 = *dataDir / "Glyfotest" / "Picture1.jpg";
        sample2 = *dataDir / "Glyfotest" / "Picture2.jpg";
    }
    GtkWidget* p1 = picture(sample1);
    gtk_widget_set_tooltip_text(p1, owned(text::picture1_tip).c_str());
    put("Picture1", p1, p1, 10, 210);

    GtkWidget* p2 = picture(sample2);
    gtk_widget_set_tooltip_text(p2, owned(text::picture2_tip).c_str());
    put("Picture2", p2, p2, 210, 210);

    GtkWidget* l5 = label(text::label5, msSans13, false);
    put("Label5", l5, l5, 100, 265);

    GtkWidget* l6 = label(text::label6, msSans17, false);
    put("Label6", l6, l6, 300, 265);

    GtkWidget* ok = gtk_button_new_with_label(owned(text::command1).c_str());
    GtkWidget* okLabel = gtk_bin_get_child(GTK_BIN(ok));
    AttrListPtr attrs(pango_attr_list_new());
    auto desc = fontDescription(defaultFont);
    pango_attr_list_insert(attrs.get(), pango_attr_font_desc_new(desc.get()));
    gtk_label_set_attributes(GTK_LABEL(okLabel), attrs.get());
    gtk_widget_set_size_request(ok, 101, 31);
    gtk_widget_set_tooltip_text(ok, owned(text::command1_tip).c_str());
    style(ok, "ok");
    g_signal_connect(ok, "clicked", G_CALLBACK(onOk), this);
    put("Command1", ok, ok, 160, 300);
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

void Form1::put(std::string name, GtkWidget* widget, GtkWidget* placed, int x, int y) {
    gtk_widget_set_name(widget, name.c_str());
    gtk_fixed_put(GTK_FIXED(fixed_), placed, x, y);
    controls_.push_back({std::move(name), widget, placed});
}

void Form1::style(GtkWidget* widget, const char* cssClass) {
    GtkStyleContext* context = gtk_widget_get_style_context(widget);
    gtk_style_context_add_provider(context, GTK_STYLE_PROVIDER(css_.get()),
                                   GTK_STYLE_PROVIDER_PRIORITY_APPLICATION);
    gtk_style_context_add_class(context, cssClass);
}

GtkWidget* Form1::picture(const std::optional<std::filesystem::path>& file) {
    if (file) {
        std::string problem;
        GObjectPtr<GdkPixbuf> pixbuf =
            loadCheckedImage(*file, maxSampleBytes, maxSampleSide, problem);
        if (pixbuf) {
            return gtk_image_new_from_pixbuf(pixbuf.get());
        }
        std::fprintf(stderr, "Glyfotest: cannot use %s (%s)\n", file->c_str(), problem.c_str());
    }
    // Without its sample the picture keeps its place as an empty box.
    GtkWidget* empty = gtk_image_new();
    gtk_widget_set_size_request(empty, 192, 55);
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
        std::fprintf(stderr, "Glyfotest: cannot use %s (%s)\n", file.c_str(), problem.c_str());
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
    cairo_rectangle(cr, frameX + 0.5, frameY + 0.5, frameW - 1, frameH - 1);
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
