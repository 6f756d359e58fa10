// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <glib-object.h>
#include <glib.h>
#include <pango/pango.h>

#include <memory>

namespace glyfotest {

// Owning handles for the GLib/Pango objects we hold a reference to.
struct GObjectUnref {
    void operator()(gpointer object) const {
        if (object != nullptr) {
            g_object_unref(object);
        }
    }
};
// Takes over one reference and adds none, so a borrowed pointer needs g_object_ref before it goes
// in. The handle can be moved but not copied, which keeps one unref per reference.
template <typename T> using GObjectPtr = std::unique_ptr<T, GObjectUnref>;

struct GFree {
    void operator()(gpointer memory) const { g_free(memory); }
};
using GCharPtr = std::unique_ptr<gchar, GFree>;

// g_error_free, unlike g_free, logs a critical warning when given null, hence the test.
struct GErrorFree {
    void operator()(GError* error) const {
        if (error != nullptr) {
            g_error_free(error);
        }
    }
};
using GErrorPtr = std::unique_ptr<GError, GErrorFree>;

struct FontDescriptionFree {
    void operator()(PangoFontDescription* desc) const { pango_font_description_free(desc); }
};
using FontDescriptionPtr = std::unique_ptr<PangoFontDescription, FontDescriptionFree>;

// Gives up one reference; the list lives on while another holder, such as a layout, keeps its own.
struct AttrListUnref {
    void operator()(PangoAttrList* list) const { pango_attr_list_unref(list); }
};
using AttrListPtr = std::unique_ptr<PangoAttrList, AttrListUnref>;

} // namespace glyfotest
