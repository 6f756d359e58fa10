// SPDX-License-Identifier: GPL-3.0-or-later
#include "data_dir.h"
#include "form1.h"
#include "report.h"

#include <gtk/gtk.h>

int main(int argc, char** argv) {
    g_set_prgname("Glyfotest");
    if (gtk_init_check(&argc, &argv) == FALSE) {
        glyfotest::report("cannot open the display");
        return 1;
    }
    glyfotest::Form1 form(glyfotest::findDataDir());
    form.show();
    // Blocks until closing the window quits the loop; form outlives it, so handlers holding its
    // address stay valid.
    gtk_main();
    return 0;
}
