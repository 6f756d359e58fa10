// SPDX-License-Identifier: GPL-3.0-or-later
#include "data_dir.h"
#include "form1.h"
#include "texts.h"

#include <fontconfig/fontconfig.h>
#include <gtest/gtest.h>
#include <gtk/gtk.h>

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace fs = std::filesystem;
using glyfotest::Form1;
using glyfotest::GCharPtr;
using glyfotest::GObjectPtr;

namespace {

// Checks a GTK dialog and the data folder lookup behind it. main tries once to open the display
// and keeps the result in displayOpen; the fixture reads it before each window test and skips the
// test when it is false, while the text and folder tests run either way. Each window test builds
// its own Form1. Tests that look at sizes, positions or colours call showAndSettle first, the
// others read widget properties without showing the form. Expected values mostly sit in local
// tables, with SCOPED_TRACE naming the row that failed.
bool displayOpen = false;

// Counts code points rather than bytes, so "á" is one although UTF-8 stores it in two. Passing the
// size means the view needs no terminating NUL.
long countChars(std::string_view text) {
    return g_utf8_strlen(text.data(), text.size());
}

// The index of the first other character equals the number of spaces before it: "  a" gives 2.
// Text without such a character gives npos, which the cast turns into -1.
long leadingSpaces(std::string_view text) {
    return static_cast<long>(text.find_first_not_of(' '));
}

// For "ab  " this is 4 - 1 - 1 = 2. Text made only of spaces gives its full length, because
// subtracting npos wraps around to adding one.
long trailingSpaces(std::string_view text) {
    return static_cast<long>(text.size() - 1 - text.find_last_not_of(' '));
}

// Comparing bytes works for an ASCII character, since UTF-8 never uses ASCII bytes inside a longer
// sequence.
long countOf(std::string_view text, char c) {
    long n = 0;
    for (char x : text) {
        n += x == c ? 1 : 0;
    }
    return n;
}

// A scratch folder removed with the test.
class TempDir {
  public:
    // GLib replaces the X's to get a unique name and creates the folder. If that fails the path
    // stays empty.
    TempDir() {
        GCharPtr made(g_dir_make_tmp("glyfotest-XXXXXX", nullptr));
        path_ = made ? fs::path(made.get()) : fs::path();
    }
    ~TempDir() {
        std::error_code ec;
        // The error_code overload reports a failed removal through ec, so it does not throw
        // filesystem_error out of the destructor. An empty path removes nothing.
        fs::remove_all(path_, ec);
    }
    // A copy would delete the same folder a second time, possibly while the other object still
    // uses it.
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    const fs::path& path() const { return path_; }

  private:
    fs::path path_;
};

// Writes a plain image of the given size and format ("jpeg", "ico").
void writeImage(const fs::path& file, int width, int height, const char* type) {
    // An existing folder is no error here, so two pictures can be written to the same one.
    fs::create_directories(file.parent_path());
    GObjectPtr<GdkPixbuf> pixbuf(gdk_pixbuf_new(GDK_COLORSPACE_RGB, FALSE, 8, width, height));
    gdk_pixbuf_fill(pixbuf.get(), 0xffffffff);
    // ASSERT_TRUE needs a function returning void and leaves only this helper; the calling test
    // goes on after a failure. The first nullptr declines error details, the second ends the list
    // of save options.
    ASSERT_TRUE(gdk_pixbuf_save(pixbuf.get(), file.c_str(), type, nullptr, nullptr));
}

// What `run` writes to stderr, through the file descriptor as C and GLib write it.
std::string stderrOf(const std::function<void()>& run) {
    std::FILE* capture = std::tmpfile();
    if (capture == nullptr) {
        // This text takes the place of the captured output, so a comparison with expected reports
        // fails and shows the reason.
        return "no temporary file";
    }
    // Anything still buffered belongs to the real stderr and must go out before the descriptor is
    // switched.
    std::fflush(stderr);
    const int saved = dup(STDERR_FILENO);
    dup2(fileno(capture), STDERR_FILENO);
    run();
    // Flushed again before switching back, or buffered output of run would land on the real stderr
    // and be missing from the result.
    std::fflush(stderr);
    dup2(saved, STDERR_FILENO);
    close(saved);
    // The duplicated descriptor shares its file offset with capture, so after the writes the
    // position is at the end and reading would find nothing.
    std::rewind(capture);
    std::string text;
    // c is an int so that EOF stays distinct from a byte of value 0xff.
    for (int c = std::fgetc(capture); c != EOF; c = std::fgetc(capture)) {
        text += static_cast<char>(c);
    }
    std::fclose(capture);
    return text;
}

// Timeout callback for both waits here; flag points to the caller's gaveUp. Returning
// G_SOURCE_REMOVE destroys the timer, so a caller must not remove it again once the flag is set.
gboolean stopWaiting(gpointer flag) {
    *static_cast<bool*>(flag) = true;
    gtk_main_quit();
    return G_SOURCE_REMOVE;
}

// Shows the form and runs the loop until the controls have their places.
// The guard only keeps a broken build from hanging the test run.
void showAndSettle(Form1& form) {
    form.show();
    bool gaveUp = false;
    // The timer also wakes the blocking iteration below, which could otherwise wait forever when
    // no event arrives.
    guint guard = g_timeout_add(5000, stopWaiting, &gaveUp);
    // Both conditions are needed: the form must have reached its full width, and the button must
    // be mapped.
    while (!gaveUp && (gtk_widget_get_allocated_width(form.form()) < glyfotest::formSize.w ||
                       !gtk_widget_get_mapped(form.control("Command1")))) {
        gtk_main_iteration_do(TRUE);
    }
    // Handles what is still queued, so that late layout or drawing work is done before a test
    // measures anything.
    while (gtk_events_pending()) {
        gtk_main_iteration();
    }
    // A timer that has not fired must go now, because it would later write to gaveUp after this
    // function has returned.
    if (!gaveUp) {
        g_source_remove(guard);
    }
    ASSERT_FALSE(gaveUp) << "the window never got its size";
}

// Looks only at the first attribute range, the one at the start of the text. The result is
// borrowed from the label's attribute list, so it outlives the iterator but must not be freed or
// kept after the label or its list is gone. Returns null when there is no list or no font
// attribute.
const PangoFontDescription* labelFont(GtkWidget* widget) {
    PangoAttrList* attrs = gtk_label_get_attributes(GTK_LABEL(widget));
    if (attrs == nullptr) {
        return nullptr;
    }
    PangoAttrIterator* it = pango_attr_list_get_iterator(attrs);
    const PangoAttribute* attr = pango_attr_iterator_get(it, PANGO_ATTR_FONT_DESC);
    const PangoFontDescription* desc =
        attr != nullptr ? reinterpret_cast<const PangoAttrFontDesc*>(attr)->desc : nullptr;
    pango_attr_iterator_destroy(it);
    return desc;
}

// A button's caption is a label held as its child, so this lets Command1 share the text and font
// checks with the plain labels.
GtkWidget* labelOf(GtkWidget* widget) {
    return GTK_IS_BUTTON(widget) ? gtk_bin_get_child(GTK_BIN(widget)) : widget;
}

class Form1Test : public ::testing::Test {
  protected:
    void SetUp() override {
        if (!displayOpen) {
            GTEST_SKIP() << "no display to open a window on";
        }
    }
};

} // namespace

TEST(Texts, LetterForLetterCounts) {
    struct Case {
        std::string_view text;
        long chars, leading, trailing, quotes;
    };
    const Case cases[] = {
        {glyfotest::text::label1, 198, 7, 2, 0},
        {glyfotest::text::label3, 283, 8, 0, 16},
        {glyfotest::text::label8, 73, 1, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.text.substr(0, 30)));
        // Checked before counting, since g_utf8_strlen gives a meaningful number only for valid
        // UTF-8.
        EXPECT_TRUE(g_utf8_validate(c.text.data(), c.text.size(), nullptr));
        EXPECT_EQ(countChars(c.text), c.chars);
        EXPECT_EQ(leadingSpaces(c.text), c.leading);
        EXPECT_EQ(trailingSpaces(c.text), c.trailing);
        EXPECT_EQ(countOf(c.text, '"'), c.quotes);
    }
}

// Folders are created between the expectations, so the order of the steps matters: each new folder
// must outrank those already present. The variable's folder comes first, then share/velmora beside
// the program's bin folder, then the source tree.
TEST(DataDir, FirstExistingCandidateWins) {
    TempDir tmp;
    const fs::path env = tmp.path() / "env";
    const fs::path prefix = tmp.path() / "prefix";
    const fs::path exe = prefix / "bin" / "Glyfotest";
    const fs::path installed = prefix / "share" / "velmora";
    const fs::path source = tmp.path() / "assets";
    fs::create_directories(source);
    fs::create_directories(prefix / "bin");

    // Nothing installed: the source tree, unless the variable names a real folder.
    EXPECT_EQ(glyfotest::findDataDir(nullptr, exe, source), source);
    // The variable names a folder that does not exist yet, so it is passed over rather than
    // returned.
    EXPECT_EQ(glyfotest::findDataDir(env.c_str(), exe, source), source);
    fs::create_directories(env);
    EXPECT_EQ(glyfotest::findDataDir(env.c_str(), exe, source), env);

    fs::create_directories(installed);
    EXPECT_EQ(glyfotest::findDataDir(nullptr, exe, source), installed);
    EXPECT_EQ(glyfotest::findDataDir(env.c_str(), exe, source), env);

    // No variable, no program path and a missing source folder leave no candidate, which gives
    // nullopt rather than an unusable path.
    EXPECT_EQ(glyfotest::findDataDir(nullptr, {}, tmp.path() / "missing"), std::nullopt);
}

TEST_F(Form1Test, WindowIsAFixedDialogWithItsCaption) {
    Form1 form(std::nullopt);
    EXPECT_STREQ(gtk_window_get_title(form.window()), "TEST FONTU");
    EXPECT_FALSE(gtk_window_get_resizable(form.window()));
    EXPECT_EQ(gtk_window_get_type_hint(form.window()), GDK_WINDOW_TYPE_HINT_DIALOG);
    EXPECT_TRUE(gtk_window_get_deletable(form.window()));

    showAndSettle(form);
    GtkWidget* client = gtk_bin_get_child(GTK_BIN(form.window()));
    EXPECT_EQ(gtk_widget_get_allocated_width(client), 411);
    EXPECT_EQ(gtk_widget_get_allocated_height(client), 338);
    int width = 0;
    int height = 0;
    // This size leaves out the window manager's frame, so it must match the client area measured
    // above.
    gtk_window_get_size(form.window(), &width, &height);
    EXPECT_EQ(width, 411);
    EXPECT_EQ(height, 338);
    // Only moving and closing are offered to the window manager.
    GdkWMDecoration decorations{};
    // The call returns FALSE when no decoration hints were set, so this also proves that the form
    // sets them explicitly.
    ASSERT_TRUE(
        gdk_window_get_decorations(gtk_widget_get_window(GTK_WIDGET(form.window())), &decorations));
    EXPECT_EQ(decorations & (GDK_DECOR_MINIMIZE | GDK_DECOR_MAXIMIZE | GDK_DECOR_RESIZEH), 0);
}

TEST_F(Form1Test, ControlsSitAtTheirPlaces) {
    // size 0 x 0: the control takes the size of its content.
    // exact: the box is pinned to that size whatever the face; otherwise it is
    // the least size (a wider substitute face may widen it).
    struct Case {
        const char* name;
        int x, y, w, h;
        bool exact;
    };
    // Rows with 0 x 0 pin only the position, as every allocated size passes the "at least" check.
    const Case cases[] = {
        {"Label1", 5, 5, 391, 41, true},       {"Label2", 5, 50, 96, 16, false},
        {"Label3", 5, 65, 391, 56, true},      {"Label9", 185, 120, 41, 21, false},
        {"Label4", 15, 143, 0, 0, false},      {"Label7", 18, 175, 0, 0, false},
        {"Label8", 15, 190, 0, 0, false},      {"Picture1", 10, 210, 192, 55, true},
        {"Picture2", 210, 210, 192, 55, true}, {"Label5", 100, 265, 0, 0, false},
        {"Label6", 300, 265, 0, 0, false},     {"Command1", 160, 300, 101, 31, true},
    };
    Form1 form(std::nullopt);
    showAndSettle(form);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        GtkWidget* placed = form.placed(c.name);
        ASSERT_NE(placed, nullptr);
        // The widget must be a direct child of the form's container, so the expected coordinates
        // count from that container's corner.
        EXPECT_EQ(gtk_widget_get_parent(placed), form.form());
        int x = -1;
        int y = -1;
        // Translation fails for widgets that are not realized, one reason the form has to be shown
        // first.
        ASSERT_TRUE(gtk_widget_translate_coordinates(placed, form.form(), 0, 0, &x, &y));
        EXPECT_EQ(x, c.x);
        EXPECT_EQ(y, c.y);
        const int w = gtk_widget_get_allocated_width(placed);
        const int h = gtk_widget_get_allocated_height(placed);
        if (c.exact) {
            EXPECT_EQ(w, c.w);
            EXPECT_EQ(h, c.h);
        } else {
            EXPECT_GE(w, c.w);
            EXPECT_GE(h, c.h);
        }
    }
}

TEST_F(Form1Test, EachControlHasItsTextAndFace) {
    struct Case {
        const char* name;
        std::string_view text;
        const char* family;
        int pixels; // the point size at 96 dpi
        bool bold;
        bool wraps;
    };
    namespace t = glyfotest::text;
    const char* windowFace = "Arial,Helvetica,sans-serif";
    const Case cases[] = {
        {"Label1", t::label1, windowFace, 11, false, true},
        {"Label2", "Popis instalace:", "MS Sans Serif", 11, true, false},
        {"Label3", t::label3, windowFace, 11, false, true},
        {"Label9", "Test", "MS Sans Serif", 16, true, false},
        {"Label4", "Jak se vám zobrazuje tento text?", "Lincoln", 24, false, false},
        {"Label7", "Pokud podobně jako 1 Lincoln nemáte nainstalován.", windowFace, 11, false,
         false},
        {"Label8", " Pokud alespoň přibližně jako 2 Lincoln je instalován a vše je v pořádku.",
         windowFace, 11, false, false},
        {"Label5", "1", "MS Sans Serif", 18, false, false},
        {"Label6", "2", "MS Sans Serif", 23, false, false},
        {"Command1", "Ok", windowFace, 11, false, false},
    };
    Form1 form(std::nullopt);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        GtkWidget* label = labelOf(form.control(c.name));
        ASSERT_TRUE(GTK_IS_LABEL(label));
        EXPECT_EQ(std::string_view(gtk_label_get_text(GTK_LABEL(label))), c.text);
        EXPECT_EQ(gtk_label_get_line_wrap(GTK_LABEL(label)), c.wraps ? TRUE : FALSE);
        // Borrowed from the label, so it is not freed; form stays alive throughout the loop.
        const PangoFontDescription* desc = labelFont(label);
        ASSERT_NE(desc, nullptr);
        EXPECT_STREQ(pango_font_description_get_family(desc), c.family);
        EXPECT_TRUE(pango_font_description_get_size_is_absolute(desc));
        // An absolute size is in device units times PANGO_SCALE (1024), so 11 pixels are stored as
        // 11264 and the screen's dpi setting does not change them.
        EXPECT_EQ(pango_font_description_get_size(desc), c.pixels * PANGO_SCALE);
        EXPECT_EQ(pango_font_description_get_weight(desc),
                  c.bold ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_NORMAL);
        EXPECT_EQ(pango_font_description_get_style(desc), PANGO_STYLE_NORMAL);
    }
}

TEST_F(Form1Test, LeadingSpacesIndentTheFirstLine) {
    struct Case {
        const char* name;
        int spaces;
        int width;
    };
    const Case cases[] = {{"Label1", 7, 391}, {"Label3", 8, 391}};
    Form1 form(std::nullopt);
    showAndSettle(form);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        PangoLayout* layout = gtk_label_get_layout(GTK_LABEL(form.control(c.name)));
        PangoRectangle first{};
        // The index counts bytes. Each leading space is one byte, so index 7 in Label1 is its
        // first visible character, and an x above 0 shows that the spaces take up room.
        pango_layout_index_to_pos(layout, c.spaces, &first);
        EXPECT_GT(first.x, 0);
        // More than one line proves that the text wraps; the width check below proves that it
        // wraps within the control.
        EXPECT_GT(pango_layout_get_line_count(layout), 1);
        int width = 0;
        pango_layout_get_pixel_size(layout, &width, nullptr);
        EXPECT_LE(width, c.width);
    }
}

TEST_F(Form1Test, OnlyLabel2AndLabel3PaintTheWindowColour) {
    Form1 form(std::nullopt);
    showAndSettle(form);
    GdkRGBA windowColour{};
    ASSERT_TRUE(gtk_style_context_lookup_color(
        gtk_widget_get_style_context(GTK_WIDGET(form.window())), "theme_bg_color", &windowColour));
    for (const char* name : {"Label1", "Label2", "Label3", "Label4", "Label5", "Label6", "Label7",
                             "Label8", "Label9"}) {
        SCOPED_TRACE(name);
        GtkStyleContext* context = gtk_widget_get_style_context(form.control(name));
        GdkRGBA* background = nullptr;
        // The colour comes back as a new copy, freed at the end of the loop body. The trailing
        // nullptr ends the list of properties.
        gtk_style_context_get(context, gtk_style_context_get_state(context), "background-color",
                              &background, nullptr);
        ASSERT_NE(background, nullptr);
        const bool opaque =
            std::string_view(name) == "Label2" || std::string_view(name) == "Label3";
        if (opaque) {
            EXPECT_TRUE(gdk_rgba_equal(background, &windowColour));
        } else {
            EXPECT_EQ(background->alpha, 0.0);
        }
        gdk_rgba_free(background);
    }
}

TEST_F(Form1Test, TooltipsOnTheTestLineSamplesAndButton) {
    struct Case {
        const char* name;
        const char* tip;
    };
    const Case cases[] = {
        {"Label4", "Jak se vám zobrazuje tento text?"},
        {"Picture1", "Takhle vypadají velká písmena napsaná jiným fontem, který systém použije "
                     "pokud Lincoln není naistalován."},
        {"Picture2", "Takhle vypadají velká písmena napsaná fontem Lincoln"},
        {"Command1", "Ukončit program"},
        {"Label1", nullptr},
        {"Label7", nullptr},
    };
    Form1 form(std::nullopt);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // GTK returns a new string, which GCharPtr takes over, or null when no tooltip is set. The
        // last two rows rely on that null.
        GCharPtr tip(gtk_widget_get_tooltip_text(form.control(c.name)));
        if (c.tip == nullptr) {
            EXPECT_EQ(tip, nullptr);
        } else {
            ASSERT_NE(tip, nullptr);
            EXPECT_STREQ(tip.get(), c.tip);
        }
    }
}

TEST_F(Form1Test, PicturesAndIconComeFromTheDataFolder) {
    TempDir full;
    writeImage(full.path() / "Glyfotest" / "Picture1.jpg", 192, 55, "jpeg");
    // Deliberately not 192 x 55, so a control with a fixed picture size would fail.
    writeImage(full.path() / "Glyfotest" / "Picture2.jpg", 180, 50, "jpeg");
    writeImage(full.path() / "icon" / "velmora.ico", 48, 48, "ico");
    TempDir empty;

    {
        Form1 form(full.path());
        EXPECT_TRUE(form.hasIcon());
        EXPECT_NE(gtk_window_get_icon(form.window()), nullptr);
        struct Case {
            const char* name;
            int w, h;
        };
        // Sized to the picture, whatever its size.
        for (const Case& c : {Case{"Picture1", 192, 55}, Case{"Picture2", 180, 50}}) {
            SCOPED_TRACE(c.name);
            GtkImage* image = GTK_IMAGE(form.control(c.name));
            // Asked first because the pixbuf can only be read from an image that stores one.
            ASSERT_EQ(gtk_image_get_storage_type(image), GTK_IMAGE_PIXBUF);
            GdkPixbuf* pixbuf = gtk_image_get_pixbuf(image);
            EXPECT_EQ(gdk_pixbuf_get_width(pixbuf), c.w);
            EXPECT_EQ(gdk_pixbuf_get_height(pixbuf), c.h);
        }
    }
    // Two ways to have no pictures: a folder with nothing in it, and no folder at all. Both must
    // leave the form usable, with empty images that still request 192 x 55.
    for (const auto& dir : {std::optional<fs::path>(empty.path()), std::optional<fs::path>()}) {
        Form1 form(dir);
        EXPECT_FALSE(form.hasIcon());
        EXPECT_EQ(gtk_window_get_icon(form.window()), nullptr);
        for (const char* name : {"Picture1", "Picture2"}) {
            SCOPED_TRACE(name);
            GtkImage* image = GTK_IMAGE(form.control(name));
            EXPECT_EQ(gtk_image_get_storage_type(image), GTK_IMAGE_EMPTY);
            int w = 0;
            int h = 0;
            gtk_widget_get_size_request(GTK_WIDGET(image), &w, &h);
            EXPECT_EQ(w, 192);
            EXPECT_EQ(h, 55);
        }
    }
}

TEST_F(Form1Test, ReportsShowTheDataFolderEscaped) {
    TempDir tmp;
    // The name holds a newline, which could split a report in two, and the escape sequence that
    // clears a terminal.
    const fs::path data = tmp.path() / "data\n\x1b[2J";
    fs::create_directories(data);
    // The form is built and destroyed inside the capture, so its reports on loading are caught
    // without showing it.
    const std::string out = stderrOf([&] { Form1 form(data); });

    std::vector<std::string> reports;
    std::istringstream lines(out);
    for (std::string line; std::getline(lines, line);) {
        // Lines without the prefix, such as warnings from GTK, are left out of the comparison.
        if (line.starts_with("Glyfotest:")) {
            reports.push_back(line);
        }
    }
    // The doubled backslashes stand for a visible backslash in the output: the newline appears as
    // the two characters \n.
    const std::string shown = "Glyfotest: cannot use " + tmp.path().string() + "/data\\n\\x1b[2J";
    const std::vector<std::string> expected = {
        shown + "/icon/velmora.ico (missing)",
        shown + "/Glyfotest/Picture1.jpg (missing)",
        shown + "/Glyfotest/Picture2.jpg (missing)",
    };
    EXPECT_EQ(reports, expected);
    // Searches the whole capture, including the lines filtered out above, for a raw escape byte.
    EXPECT_EQ(out.find('\x1b'), std::string::npos);
}

TEST_F(Form1Test, LincolnIsLeftToTheSystemsFonts) {
    Form1 form(std::nullopt);
    showAndSettle(form);
    // No application font may be registered: the window must show what an
    // ordinary program would get for "Lincoln".
    FcFontSet* appFonts = FcConfigGetFonts(FcConfigGetCurrent(), FcSetApplication);
    EXPECT_TRUE(appFonts == nullptr || appFonts->nfont == 0);
}

TEST_F(Form1Test, OkAndTheCloseBoxEndTheProgram) {
    enum class How { okButton, closeBox };
    for (How how : {How::okButton, How::closeBox}) {
        SCOPED_TRACE(how == How::okButton ? "Ok" : "close box");
        Form1 form(std::nullopt);
        showAndSettle(form);
        ASSERT_FALSE(form.closed());
        // Run as an idle callback so that the press happens inside gtk_main; quitting needs a loop
        // that is already running.
        auto pressOk = [](gpointer f) -> gboolean {
            gtk_button_clicked(GTK_BUTTON(static_cast<Form1*>(f)->control("Command1")));
            return G_SOURCE_REMOVE;
        };
        // What the window manager sends when its close box is pressed.
        auto pressCloseBox = [](gpointer f) -> gboolean {
            GdkEvent* event = gdk_event_new(GDK_DELETE);
            // gdk_event_free drops a reference to the window, so the event needs one of its own.
            // Without it the form's window would lose a reference it still needs.
            event->any.window = GDK_WINDOW(
                g_object_ref(gtk_widget_get_window(GTK_WIDGET(static_cast<Form1*>(f)->window()))));
            event->any.send_event = TRUE;
            gtk_main_do_event(event);
            gdk_event_free(event);
            return G_SOURCE_REMOVE;
        };
        // The two lambdas have different types, so each is converted to GSourceFunc to give the
        // conditional one common type. Passing &form is sound because gtk_main returns before form
        // goes out of scope.
        g_idle_add(how == How::okButton ? GSourceFunc(pressOk) : GSourceFunc(pressCloseBox), &form);
        bool gaveUp = false;
        guint guard = g_timeout_add(5000, stopWaiting, &gaveUp);
        gtk_main();
        // As in showAndSettle, the timer is removed only if it has not fired, since it points to a
        // local of this loop pass.
        if (!gaveUp) {
            g_source_remove(guard);
        }
        EXPECT_FALSE(gaveUp) << "the main loop did not end";
        EXPECT_TRUE(form.closed());
        EXPECT_FALSE(gtk_widget_get_visible(GTK_WIDGET(form.window())));
    }
}

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    // Unlike gtk_init, this returns FALSE instead of ending the program when no display can be
    // opened, so the tests without a window still run.
    displayOpen = gtk_init_check(&argc, &argv) != FALSE;
    return RUN_ALL_TESTS();
}
