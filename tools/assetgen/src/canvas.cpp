// SPDX-License-Identifier: GPL-3.0-or-later
#include "canvas.h"

#include <cairo-ft.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <stdexcept>
#include <vector>

namespace assetgen {

// Draws pictures with Cairo and supplies the pixel work around them: float coverage masks, seeded
// noise and text set in FreeType fonts. An image hands out drawing contexts over one shared
// surface, and its alpha can be lifted into a mask, which is then widened or blurred in place. The
// random and noise functions use integer hashing, so a given seed repeats its results. Text calls
// measure and draw with whatever font the context holds, so a font has to be set first.
Rgb mix(Rgb a, Rgb b, double t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
}

Rgb scale(Rgb a, double k) {
    return {a.r * k, a.g * k, a.b * k};
}

void setSource(cairo_t* cr, Rgb c, double alpha) {
    cairo_set_source_rgba(cr, c.r, c.g, c.b, alpha);
}

Image::Image(int width, int height)
    : width_(width), height_(height),
      surface_(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height)) {
    // Cairo reports failure through an error surface rather than a null pointer, so the status has
    // to be checked.
    if (cairo_surface_status(surface_.get()) != CAIRO_STATUS_SUCCESS) {
        throw std::runtime_error("cannot create a picture surface");
    }
}

CairoPtr Image::draw() const {
    CairoPtr cr(cairo_create(surface_.get()));
    cairo_set_antialias(cr.get(), CAIRO_ANTIALIAS_GOOD);
    return cr;
}

std::uint32_t* Image::row(int y) const {
    auto* base = cairo_image_surface_get_data(surface_.get());
    const int stride = cairo_image_surface_get_stride(surface_.get());
    // Stride counts bytes and may include padding, so the offset is applied before the cast to
    // pixels. y must lie within the picture.
    return reinterpret_cast<std::uint32_t*>(base + static_cast<ptrdiff_t>(y) * stride);
}

Image Image::crop(int x, int y, int w, int h) const {
    Image out(w, h);
    auto cr = out.draw();
    // The negative offset brings source pixel (x, y) to the origin: with x = 10 and y = 5, output
    // (0, 0) reads (10, 5). Parts outside the source come out transparent.
    cairo_set_source_surface(cr.get(), surface_.get(), -x, -y);
    cairo_set_operator(cr.get(), CAIRO_OPERATOR_SOURCE);
    cairo_paint(cr.get());
    return out;
}

Image Image::flattened(Rgb under) const {
    Image out(width_, height_);
    auto cr = out.draw();
    setSource(cr.get(), under);
    cairo_paint(cr.get());
    cairo_set_source_surface(cr.get(), surface_.get(), 0, 0);
    cairo_paint(cr.get());
    return out;
}

Mask::Mask(int width, int height)
    : width_(width), height_(height),
      data_(std::make_unique<float[]>(static_cast<size_t>(width) * height)) {}

Mask::Mask(const Mask& other) : Mask(other.width_, other.height_) {
    std::memcpy(data_.get(), other.data_.get(), sizeof(float) * width_ * height_);
}

Mask& Mask::operator=(const Mask& other) {
    if (this != &other) {
        // Copying first leaves this mask intact if allocation throws. The next line needs a
        // separate move assignment; with this overload alone it would call itself endlessly.
        Mask tmp(other);
        *this = std::move(tmp);
    }
    return *this;
}

Mask Mask::fromAlpha(const Image& img) {
    // Pending drawing must reach memory before the pixels are read directly.
    img.flush();
    Mask m(img.width(), img.height());
    for (int y = 0; y < img.height(); ++y) {
        const std::uint32_t* r = img.row(y);
        for (int x = 0; x < img.width(); ++x) {
            // Alpha sits in the top byte of the native-endian pixel; 0x80 becomes 128 / 255, about
            // 0.502.
            m.ref(x, y) = static_cast<float>((r[x] >> 24) & 0xFF) / 255.0f;
        }
    }
    return m;
}

float Mask::at(int x, int y) const {
    // Reading zero beyond the edges lets blur and dilate run their windows past the border without
    // checks of their own.
    if (x < 0 || y < 0 || x >= width_ || y >= height_) {
        return 0.0f;
    }
    return data_[static_cast<size_t>(y) * width_ + x];
}

// Repeated box blurs approximate a Gaussian closely enough for glows.
void Mask::blur(int radius, int passes) {
    // One buffer serves both rows and columns, hence the longer side.
    std::vector<float> tmp(static_cast<size_t>(std::max(width_, height_)));
    const float norm = 1.0f / static_cast<float>(2 * radius + 1);
    for (int p = 0; p < passes; ++p) {
        for (int y = 0; y < height_; ++y) {
            float sum = 0;
            for (int x = -radius; x <= radius; ++x) {
                sum += at(x, y);
            }
            for (int x = 0; x < width_; ++x) {
                // Results wait in tmp because the sliding sum still has to subtract unblurred
                // values to the left.
                tmp[x] = sum * norm;
                // Slides the window one pixel, so cost doesn't grow with radius. With radius 2 at
                // x = 3 the window covers 1 to 5; adding 6 and dropping 1 gives 2 to 6.
                sum += at(x + radius + 1, y) - at(x - radius, y);
            }
            for (int x = 0; x < width_; ++x) {
                ref(x, y) = tmp[x];
            }
        }
        // Columns work on the row-blurred values, which together make a square box blur.
        for (int x = 0; x < width_; ++x) {
            float sum = 0;
            for (int y = -radius; y <= radius; ++y) {
                sum += at(x, y);
            }
            for (int y = 0; y < height_; ++y) {
                tmp[y] = sum * norm;
                sum += at(x, y + radius + 1) - at(x, y - radius);
            }
            for (int y = 0; y < height_; ++y) {
                ref(x, y) = tmp[y];
            }
        }
    }
}

void Mask::dilate(int radius) {
    // Reads come from a copy; otherwise values just written would spread again across the mask.
    const Mask src(*this);
    for (int y = 0; y < height_; ++y) {
        for (int x = 0; x < width_; ++x) {
            float best = 0;
            for (int dy = -radius; dy <= radius; ++dy) {
                for (int dx = -radius; dx <= radius; ++dx) {
                    // Keeps the neighbourhood round: at radius 2, offset (1, 1) gives 2 <= 4 and
                    // counts, while (2, 1) gives 5 and doesn't.
                    if (dx * dx + dy * dy <= radius * radius) {
                        best = std::max(best, src.at(x + dx, y + dy));
                    }
                }
            }
            ref(x, y) = best;
        }
    }
}

std::uint64_t Rng::next() {
    // splitmix64
    std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

double Rng::uniform() {
    // Keeps the top 53 bits, as many as a double holds exactly, and divides by 2^53, so the result
    // is at least 0 and always below 1.
    return static_cast<double>(next() >> 11) * (1.0 / 9007199254740992.0);
}

namespace {
double lattice(int ix, int iy, std::uint32_t seed) {
    // Unsigned arithmetic makes overflow and negative coordinates wrap in a defined way.
    std::uint32_t h = static_cast<std::uint32_t>(ix) * 374761393u +
                      static_cast<std::uint32_t>(iy) * 668265263u + seed * 2246822519u;
    h = (h ^ (h >> 13)) * 1274126177u;
    h ^= h >> 16;
    // The low 24 bits run from 0 to 16777215, which maps onto -1 to 1 inclusive.
    return static_cast<double>(h & 0xFFFFFF) / 8388607.5 - 1.0;
}
double smooth(double t) {
    // The slope is zero at 0 and 1, so neighbouring noise cells join without a crease.
    return t * t * (3 - 2 * t);
}
} // namespace

double valueNoise(double x, double y, std::uint32_t seed) {
    // floor keeps the fraction positive below zero: -0.25 gives cell -1 and fraction 0.75, where a
    // plain cast would give cell 0.
    const double fx = std::floor(x);
    const double fy = std::floor(y);
    const int ix = static_cast<int>(fx);
    const int iy = static_cast<int>(fy);
    const double tx = smooth(x - fx);
    const double ty = smooth(y - fy);
    const double a = lattice(ix, iy, seed);
    const double b = lattice(ix + 1, iy, seed);
    const double c = lattice(ix, iy + 1, seed);
    const double d = lattice(ix + 1, iy + 1, seed);
    // Blends along x on both cell edges, then along y between them, so the value stays within the
    // corner range.
    return (a + (b - a) * tx) + ((c + (d - c) * tx) - (a + (b - a) * tx)) * ty;
}

double fbm(double x, double y, std::uint32_t seed, int octaves, double persistence) {
    double sum = 0;
    double amp = 1;
    double norm = 0;
    for (int i = 0; i < octaves; ++i) {
        // Shifting the seed gives each octave its own lattice values.
        sum += amp * valueNoise(x, y, seed + static_cast<std::uint32_t>(i) * 101u);
        norm += amp;
        amp *= persistence;
        x *= 2.03;
        y *= 2.03;
    }
    // Dividing by the summed amplitudes keeps the range of a single octave; three octaves at
    // persistence 0.5 divide by 1.75. At least one octave is needed, since zero would give 0 / 0.
    return sum / norm;
}

struct Fonts::Library {
    struct Deleter {
        void operator()(FT_Library lib) const { FT_Done_FreeType(lib); }
    };
    std::unique_ptr<std::remove_pointer_t<FT_Library>, Deleter> handle;
};

namespace {
// Cairo matches user data by the key's address, so its contents don't matter.
const cairo_user_data_key_t kFtFaceKey{};

// The Cairo face owns the FreeType face and releases it when Cairo lets go of it.
FontFacePtr loadFace(FT_Library lib, const std::filesystem::path& file) {
    FT_Face face = nullptr;
    if (FT_New_Face(lib, file.c_str(), 0, &face) != 0) {
        throw std::runtime_error("cannot read font file " + file.string());
    }
    FontFacePtr cface(cairo_ft_font_face_create_for_ft_face(face, 0));
    const auto status = cairo_font_face_set_user_data(
        cface.get(), &kFtFaceKey, face, [](void* f) { FT_Done_Face(static_cast<FT_Face>(f)); });
    if (status != CAIRO_STATUS_SUCCESS) {
        // A failed attach never registers the callback, so the face is still ours to release.
        FT_Done_Face(face);
        throw std::runtime_error("cannot attach font file " + file.string());
    }
    return cface;
}
} // namespace

Fonts::Fonts(const std::filesystem::path& lincolnDir, const std::filesystem::path& dejavuDir)
    : library_(std::make_unique<Library>()) {
    FT_Library lib = nullptr;
    if (FT_Init_FreeType(&lib) != 0) {
        throw std::runtime_error("cannot start FreeType");
    }
    // Ownership is taken before any face loads, so a throw from loadFace still shuts FreeType
    // down.
    library_->handle.reset(lib);
    sans_ = loadFace(lib, dejavuDir / "DejaVuSans.ttf");
    sansBold_ = loadFace(lib, dejavuDir / "DejaVuSans-Bold.ttf");
    const auto regular = lincolnDir / "Lincoln-Regular.ttf";
    const auto bold = lincolnDir / "Lincoln-Bold.ttf";
    // The regular file alone decides; a bold file without it is ignored.
    if (std::filesystem::exists(regular)) {
        haveLincoln_ = true;
        lettering_ = loadFace(lib, regular);
        letteringBold_ = loadFace(lib, std::filesystem::exists(bold) ? bold : regular);
        letteringName_ = "Lincoln";
    } else {
        // Stand-in until the game's own face is there.
        lettering_ = loadFace(lib, dejavuDir / "DejaVuSerif-Bold.ttf");
        letteringBold_ = loadFace(lib, dejavuDir / "DejaVuSerif-Bold.ttf");
        letteringName_ = "DejaVu Serif Bold (stand-in)";
    }
}

Fonts::~Fonts() {
    // Faces must go while the library is alive; library_ is destroyed only after this body ends.
    lettering_.reset();
    letteringBold_.reset();
    sans_.reset();
    sansBold_.reset();
    // Cairo's font caches may still hold the faces; empty them before FreeType goes.
    cairo_debug_reset_static_data();
}

void setFont(cairo_t* cr, cairo_font_face_t* face, double px) {
    cairo_set_font_face(cr, face);
    cairo_set_font_size(cr, px);
    cairo_font_options_t* opts = cairo_font_options_create();
    cairo_font_options_set_antialias(opts, CAIRO_ANTIALIAS_GRAY);
    // Without hinting, advances scale evenly with size, which fitSize depends on.
    cairo_font_options_set_hint_style(opts, CAIRO_HINT_STYLE_NONE);
    cairo_font_options_set_hint_metrics(opts, CAIRO_HINT_METRICS_OFF);
    cairo_set_font_options(cr, opts);
    cairo_font_options_destroy(opts);
}

double textWidth(cairo_t* cr, std::string_view text) {
    // A string_view need not end in a null byte, which Cairo requires.
    const std::string s(text);
    cairo_text_extents_t ext;
    cairo_text_extents(cr, s.c_str(), &ext);
    return ext.x_advance;
}

void drawText(cairo_t* cr, std::string_view text, double x, double y, double align) {
    const std::string s(text);
    const double w = textWidth(cr, text);
    // align 0 starts the text at x, 0.5 centres it and 1 ends it there; a width of 80 centred on
    // 100 starts at 60. y is the baseline.
    cairo_move_to(cr, x - w * align, y);
    cairo_text_path(cr, s.c_str());
    cairo_fill(cr);
}

double fitSize(cairo_t* cr, cairo_font_face_t* face, std::string_view text, double width,
               double maxPx) {
    setFont(cr, face, maxPx);
    const double w = textWidth(cr, text);
    // Scales in proportion: 400 wide at 40 px into 300 gives 30 px. The context is left at maxPx,
    // so the caller must set the returned size before drawing.
    return w <= width ? maxPx : maxPx * width / w;
}

} // namespace assetgen
