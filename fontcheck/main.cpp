// SPDX-License-Identifier: GPL-3.0-or-later
#include "data_dir.h"
#include "form1.h"

#include <gtk/gtk.h>

#include <cstdio>

int main(int argc, char** argv) {
    g_set_prgname("Glyfotest");
    if (gtk_init_check(&argc, &argv) == FALSE) {
        std::fprintf(stderr, "Glyfotest: cannot open the display\n");
        return 1;
    }
    glyfotest::Form1 form(glyfotest::findDataDir());
    form.show();
    gtk_main();
    return 0;
}
