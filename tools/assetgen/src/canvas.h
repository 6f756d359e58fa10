// SPDX-License-Identifier: GPL-3.0-or-later
// Drawing surface, colours, fonts and the deterministic noise the art is built from.
#pragma once

#include <cairo.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

namespace assetgen {

struct CairoSurfaceDeleter {
    void operator()(cairo_surface_t* s) const { cairo_surface_destroy(s); }
};
struct CairoDeleter {
    void operator()(cairo_t* c) const { cairo_destroy(c); }
};
struct CairoFontFaceDeleter {
    void operator()(cairo_font_face_t* f) const { cairo_font_face_destroy(f); }
};
struct CairoPatternDeleter {
    void operator()(cairo_pattern_t* p) const { cairo_pattern_destroy(p); }
};
using SurfacePtr = std::unique_ptr<cairo_surface_t, CairoSurfaceDeleter>;
using CairoPtr = std::unique_ptr<cairo_t, CairoDeleter>;
using FontFacePtr = std::unique_ptr<cairo_font_face_t, CairoFontFaceDeleter>;
using PatternPtr = std::unique_ptr<cairo_pattern_t, CairoPatternDeleter>;

// Colour with components in 0..1.
struct Rgb {
    double r = 0, g = 0, b = 0;
};
constexpr Rgb rgb(int r, int g, int b) {
    return {r / 255.0, g / 255.0, b / 255.0};
}
Rgb mix(Rgb a, Rgb b, double t);
Rgb scale(Rgb a, double k);

// The game's named colours; labels in these must stay readable on our pictures.
namespace palette {
inline constexpr Rgb kGold = rgb(224, 187, 61);
inline constexpr Rgb kBronze = rgb(190, 148, 50);
inline constexpr Rgb kAmber = rgb(202, 141, 60);
inline constexpr Rgb kSand = rgb(230, 200, 159);
inline constexpr Rgb kCream = rgb(253, 216, 153);
inline constexpr Rgb kInk = rgb(134, 98, 36);
inline constexpr Rgb kUmber = rgb(82, 50, 7);
inline constexpr Rgb kLeather = rgb(46, 29, 18);
inline constexpr Rgb kNight = rgb(14, 10, 9);
inline constexpr Rgb kMapInk = rgb(58, 36, 20);
inline constexpr Rgb kParchment = rgb(224, 200, 152);
inline constexpr Rgb kShieldRed = rgb(170, 28, 24);
inline constexpr Rgb kRimBlue = rgb(40, 70, 150);
} // namespace palette

void setSource(cairo_t* cr, Rgb c, double alpha = 1.0);

// An ARGB32 picture (premultiplied, as Cairo keeps it).
class Image {
  public:
    Image(int width, int height);
    int width() const { return width_; }
    int height() const { return height_; }
    cairo_surface_t* surface() const { return surface_.get(); }
    CairoPtr draw() const;

    // Direct pixel access; call flush() before reading and markDirty() after writing.
    void flush() const { cairo_surface_flush(surface_.get()); }
    void markDirty() const { cairo_surface_mark_dirty(surface_.get()); }
    std::uint32_t* row(int y) const;
    std::uint32_t pixel(int x, int y) const { return row(y)[x]; }

    Image crop(int x, int y, int w, int h) const;
    Image copy() const { return crop(0, 0, width_, height_); }
    // Opaque copy: the picture composited over a solid colour.
    Image flattened(Rgb under) const;

  private:
    int width_;
    int height_;
    SurfacePtr surface_;
};

// A single-channel coverage mask in 0..1, used for silhouettes and glows.
class Mask {
  public:
    Mask(int width, int height);
    Mask(const Mask& other);
    Mask& operator=(const Mask& other);
    Mask(Mask&&) noexcept = default;
    Mask& operator=(Mask&&) noexcept = default;
    static Mask fromAlpha(const Image& img);
    int width() const { return width_; }
    int height() const { return height_; }
    float at(int x, int y) const;
    float& ref(int x, int y) { return data_[static_cast<size_t>(y) * width_ + x]; }
    void blur(int radius, int passes = 3);
    void dilate(int radius);

  private:
    int width_;
    int height_;
    std::unique_ptr<float[]> data_;
};

// Fixed-seed generator: the same run always draws the same numbers.
class Rng {
  public:
    explicit Rng(std::uint64_t seed) : state_(seed * 0x9E3779B97F4A7C15ull + 1) {}
    std::uint64_t next();
    double uniform(); // 0..1
    double range(double lo, double hi) { return lo + (hi - lo) * uniform(); }
    int below(int n) { return static_cast<int>(next() % static_cast<std::uint64_t>(n)); }

  private:
    std::uint64_t state_;
};

// Smooth value noise in about -1..1, and its fractal sum.
double valueNoise(double x, double y, std::uint32_t seed);
double fbm(double x, double y, std::uint32_t seed, int octaves, double persistence = 0.5);

// The font files the pictures are lettered with. Loaded from files only, so the same
// run on any machine picks the same outlines.
class Fonts {
  public:
    Fonts(const std::filesystem::path& lincolnDir, const std::filesystem::path& dejavuDir);
    ~Fonts();
    Fonts(const Fonts&) = delete;
    Fonts& operator=(const Fonts&) = delete;

    cairo_font_face_t* lettering() const { return lettering_.get(); } // Lincoln
    cairo_font_face_t* letteringBold() const { return letteringBold_.get(); }
    cairo_font_face_t* sans() const { return sans_.get(); } // DejaVu Sans
    cairo_font_face_t* sansBold() const { return sansBold_.get(); }
    bool haveLincoln() const { return haveLincoln_; }
    const std::string& letteringName() const { return letteringName_; }

  private:
    struct Library;
    std::unique_ptr<Library> library_;
    FontFacePtr lettering_;
    FontFacePtr letteringBold_;
    FontFacePtr sans_;
    FontFacePtr sansBold_;
    bool haveLincoln_ = false;
    std::string letteringName_;
};

// Text helpers; px is the em size in pixels.
void setFont(cairo_t* cr, cairo_font_face_t* face, double px);
double textWidth(cairo_t* cr, std::string_view text);
// Draws text with its baseline at y, starting at x (align 0), centred (0.5) or right-aligned (1).
void drawText(cairo_t* cr, std::string_view text, double x, double y, double align = 0.0);
// Largest size up to maxPx at which the text fits into width.
double fitSize(cairo_t* cr, cairo_font_face_t* face, std::string_view text, double width,
               double maxPx);

} // namespace assetgen
