/* SPDX-License-Identifier: GPL-3.0-or-later */
/* The FreeType modules the web build links, in place of FreeType's list of all of them: the game
 * ships TrueType faces only (glyf outlines), drawn smooth with light hinting, which is the
 * autofitter's. Every other font format's driver would only lengthen the program's compile. */

FT_USE_MODULE(FT_Module_Class, autofit_module_class)
FT_USE_MODULE(FT_Driver_ClassRec, tt_driver_class)
FT_USE_MODULE(FT_Module_Class, psnames_module_class)
FT_USE_MODULE(FT_Module_Class, sfnt_module_class)
FT_USE_MODULE(FT_Renderer_Class, ft_smooth_renderer_class)
FT_USE_MODULE(FT_Renderer_Class, ft_raster1_renderer_class)
