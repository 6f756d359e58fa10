// SPDX-License-Identifier: GPL-3.0-or-later
#include "image_io.h"

#include <gif_lib.h>
#include <jpeglib.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <stdexcept>

namespace assetgen {

namespace {

// Encodes images as JPEG, GIF, PNG and icon or cursor files, and keeps a record of the pictures
// written in a run. GIFs and 8-bit icons share one path: medianCut() builds a palette, reserved
// entries are put in front, and nearest() maps each pixel to the rest. Output's methods make the
// folders, call a writer, then store a thumbnail and a full copy, which contactSheet() and
// picture() draw on. Failures throw, except inside libjpeg, where they end the program. Pixels are
// read straight from memory, so pending cairo drawing is flushed beforehand.
struct FileCloser {
    void operator()(std::FILE* f) const { std::fclose(f); }
};
using FilePtr = std::unique_ptr<std::FILE, FileCloser>;

// Undoes cairo's premultiplied alpha, rounding to nearest. A stored 64 at alpha 128 gives (64 *
// 255 + 64) / 128 = 128. Alpha 0 has no colour to recover and yields 0, which also avoids the
// division; the clamp catches channels larger than their alpha.
std::array<std::uint8_t, 4> rgbaAt(const Image& img, int x, int y) {
    const std::uint32_t p = img.pixel(x, y);
    const int a = static_cast<int>((p >> 24) & 0xFF);
    auto un = [a](std::uint32_t c) -> std::uint8_t {
        if (a == 0) {
            return 0;
        }
        return static_cast<std::uint8_t>(std::min(255, static_cast<int>((c * 255 + a / 2) / a)));
    };
    return {un((p >> 16) & 0xFF), un((p >> 8) & 0xFF), un(p & 0xFF), static_cast<std::uint8_t>(a)};
}

// Pixels premultiplied, i.e. composited over black: what an icon's colour plane needs.
std::array<std::uint8_t, 3> overBlack(const Image& img, int x, int y) {
    const std::uint32_t p = img.pixel(x, y);
    return {static_cast<std::uint8_t>((p >> 16) & 0xFF), static_cast<std::uint8_t>((p >> 8) & 0xFF),
            static_cast<std::uint8_t>(p & 0xFF)};
}

// Owns one libjpeg compressor for a scope. Copying is barred because info points at the err member
// of this very object and holds library memory that must be freed once.
struct JpegCompress {
    jpeg_compress_struct info{};
    jpeg_error_mgr err{};
    JpegCompress() {
        // The error manager has to be in place before jpeg_create_compress, which already reports
        // through it. libjpeg expects error_exit not to return.
        info.err = jpeg_std_error(&err);
        // A failure here is a broken tool, not a recoverable state.
        err.error_exit = [](j_common_ptr c) {
            (*c->err->output_message)(c);
            std::abort();
        };
        jpeg_create_compress(&info);
    }
    ~JpegCompress() { jpeg_destroy_compress(&info); }
    JpegCompress(const JpegCompress&) = delete;
    JpegCompress& operator=(const JpegCompress&) = delete;
};

// A group of pixels in the median cut. channel and span are valid only after measure() and go
// stale when px changes.
struct Box {
    std::vector<std::array<std::uint8_t, 3>> px;
    int channel = 0;
    int span = 0;
    // Finds the channel with the widest weighted range. A red range of 100 scores 400, a green one
    // of 85 scores 425, so green wins; ties go to the earlier channel. A group of one single
    // colour ends with span 0, which medianCut() reads as nothing left to split.
    void measure() {
        span = -1;
        for (int c = 0; c < 3; ++c) {
            int lo = 255;
            int hi = 0;
            for (const auto& p : px) {
                lo = std::min<int>(lo, p[c]);
                hi = std::max<int>(hi, p[c]);
            }
            // Green counts a little more: the eye tells its steps apart best.
            const int weighted = (hi - lo) * (c == 1 ? 5 : 4);
            if (weighted > span) {
                span = weighted;
                channel = c;
            }
        }
    }
};

// Linear search by weighted squared distance: a step of 10 costs 300 in red, 400 in green and 200
// in blue. Entries before first are reserved by the caller and are not matched. On a tie the
// lowest index wins.
int nearest(const std::vector<std::array<std::uint8_t, 3>>& pal,
            const std::array<std::uint8_t, 3>& c, size_t first) {
    int best = static_cast<int>(first);
    long bestD = -1;
    for (size_t i = first; i < pal.size(); ++i) {
        const long dr = pal[i][0] - c[0];
        const long dg = pal[i][1] - c[1];
        const long db = pal[i][2] - c[2];
        const long d = 3 * dr * dr + 4 * dg * dg + 2 * db * db;
        if (bestD < 0 || d < bestD) {
            bestD = d;
            best = static_cast<int>(i);
        }
    }
    return best;
}

// Little-endian whatever the host: 0x0102 is stored as 02 01. putU32() builds on this, low half
// first.
void putU16(std::vector<std::uint8_t>& out, unsigned v) {
    out.push_back(static_cast<std::uint8_t>(v & 0xFF));
    out.push_back(static_cast<std::uint8_t>((v >> 8) & 0xFF));
}
void putU32(std::vector<std::uint8_t>& out, std::uint32_t v) {
    putU16(out, v & 0xFFFF);
    putU16(out, v >> 16);
}

void writeBytes(const std::filesystem::path& file, const std::vector<std::uint8_t>& bytes) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
    // One test covers both steps, since a stream that failed to open stays failed through the
    // write.
    if (!out) {
        throw std::runtime_error("cannot write " + file.string());
    }
}

} // namespace

// Compresses to memory first, so the file is touched only once the whole JPEG exists. Alpha is
// dropped: a translucent pixel is written in its full colour and a fully transparent one as black.
void writeJpeg(const Image& img, const std::filesystem::path& file, Jpeg kind) {
    img.flush();
    JpegCompress jc;
    // Starting from null makes libjpeg allocate the buffer itself with malloc and grow it as
    // needed, hence the std::free below.
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    jpeg_mem_dest(&jc.info, &buffer, &size);
    jc.info.image_width = static_cast<JDIMENSION>(img.width());
    jc.info.image_height = static_cast<JDIMENSION>(img.height());
    jc.info.input_components = 3;
    jc.info.in_color_space = JCS_RGB;
    // Needs in_color_space set beforehand, and must precede the quality, coding and progression
    // settings, which it would reset.
    jpeg_set_defaults(&jc.info);
    jpeg_set_quality(&jc.info, 90, TRUE);
    jc.info.optimize_coding = TRUE;
    if (kind == Jpeg::Progressive) {
        jpeg_simple_progression(&jc.info);
    }
    jpeg_start_compress(&jc.info, TRUE);
    std::vector<std::uint8_t> line(static_cast<size_t>(img.width()) * 3);
    // jpeg_write_scanlines advances next_scanline, which is what ends this loop.
    while (jc.info.next_scanline < jc.info.image_height) {
        const int y = static_cast<int>(jc.info.next_scanline);
        for (int x = 0; x < img.width(); ++x) {
            const auto c = rgbaAt(img, x, y);
            line[x * 3 + 0] = c[0];
            line[x * 3 + 1] = c[1];
            line[x * 3 + 2] = c[2];
        }
        JSAMPROW rows[1] = {line.data()};
        jpeg_write_scanlines(&jc.info, rows, 1);
    }
    jpeg_finish_compress(&jc.info);
    // Taken over only now: buffer and size are final after jpeg_finish_compress, and the library
    // may have swapped the buffer while growing it.
    std::unique_ptr<unsigned char, decltype(&std::free)> owned(buffer, &std::free);
    writeBytes(file, std::vector<std::uint8_t>(owned.get(), owned.get() + size));
}

// Splits the pixels into groups again and again and returns the mean colour of each. The result
// may be shorter than count when the picture has few colours, and is empty when no pixel reaches
// alpha 128, so callers pad it to the size they need.
std::vector<std::array<std::uint8_t, 3>> medianCut(const Image& img, int count) {
    img.flush();
    std::vector<Box> boxes(1);
    for (int y = 0; y < img.height(); ++y) {
        for (int x = 0; x < img.width(); ++x) {
            const auto c = rgbaAt(img, x, y);
            if (c[3] >= 128) {
                boxes[0].px.push_back({c[0], c[1], c[2]});
            }
        }
    }
    std::vector<std::array<std::uint8_t, 3>> palette;
    if (boxes[0].px.empty()) {
        return palette;
    }
    boxes[0].measure();
    while (static_cast<int>(boxes.size()) < count) {
        // The score weighs colour range against pixel count, the latter damped by the logarithm. A
        // group with span 40 and 1023 pixels scores 400 and is split before one with span 100 and
        // 7 pixels, which scores 300.
        auto it = std::max_element(boxes.begin(), boxes.end(), [](const Box& a, const Box& b) {
            return a.span * std::log2(a.px.size() + 1.0) < b.span * std::log2(b.px.size() + 1.0);
        });
        // The logarithm is positive here, so a best span of 0 means that no group has two
        // different colours left.
        if (it->span <= 0 || it->px.size() < 2) {
            break;
        }
        const int ch = it->channel;
        // A stable sort keeps equal values in scan order, so the same picture gives the same
        // palette with any standard library.
        std::stable_sort(it->px.begin(), it->px.end(),
                         [ch](const auto& a, const auto& b) { return a[ch] < b[ch]; });
        Box upper;
        // Cut by position, not by value: 5 pixels become 2 and 3. Both halves are non-empty, which
        // keeps the mean below from dividing by zero, but equal colours can end up on both sides.
        const auto half = static_cast<std::ptrdiff_t>(it->px.size() / 2);
        upper.px.assign(it->px.begin() + half, it->px.end());
        it->px.resize(static_cast<size_t>(half));
        it->measure();
        upper.measure();
        // Must come last, as growing the vector may invalidate it.
        boxes.push_back(std::move(upper));
    }
    for (const auto& b : boxes) {
        long sum[3] = {0, 0, 0};
        for (const auto& p : b.px) {
            for (int c = 0; c < 3; ++c) {
                sum[c] += p[c];
            }
        }
        const long n = static_cast<long>(b.px.size());
        // Adding n / 2 rounds to nearest: 10 and 11 average to (21 + 1) / 2 = 11.
        palette.push_back({static_cast<std::uint8_t>((sum[0] + n / 2) / n),
                           static_cast<std::uint8_t>((sum[1] + n / 2) / n),
                           static_cast<std::uint8_t>((sum[2] + n / 2) / n)});
    }
    return palette;
}

// keep alone decides what is transparent: below 0.5 a pixel gets index 0. The image's own alpha
// only affects which pixels shape the palette.
void writeGif(const Image& img, const Mask& keep, const std::filesystem::path& file) {
    img.flush();
    // Index 0 is the transparent colour; the picture gets the other 255.
    auto colours = medianCut(img, 255);
    colours.insert(colours.begin(), {255, 0, 255});
    // The table must have exactly 256 entries for the copy below. The black filler can be matched
    // like any other colour.
    colours.resize(256, {0, 0, 0});

    struct MapDeleter {
        void operator()(ColorMapObject* m) const { GifFreeMapObject(m); }
    };
    std::unique_ptr<ColorMapObject, MapDeleter> cmap(GifMakeMapObject(256, nullptr));
    for (int i = 0; i < 256; ++i) {
        cmap->Colors[i] = {colours[i][0], colours[i][1], colours[i][2]};
    }

    int error = 0;
    struct GifCloser {
        void operator()(GifFileType* g) const {
            int e = 0;
            EGifCloseFile(g, &e);
        }
    };
    // The deleter closes the file when a later step throws; the normal way out closes it by hand
    // to see the result.
    std::unique_ptr<GifFileType, GifCloser> gif(EGifOpenFileName(file.c_str(), false, &error));
    if (!gif) {
        throw std::runtime_error("cannot open " + file.string());
    }
    // Selects GIF89a, which the transparency extension requires, and has to come before the header
    // is written.
    EGifSetGifVersion(gif.get(), true);
    if (EGifPutScreenDesc(gif.get(), img.width(), img.height(), 8, 0, cmap.get()) == GIF_ERROR) {
        throw std::runtime_error("cannot write GIF screen");
    }
    GraphicsControlBlock gcb{};
    gcb.DisposalMode = DISPOSAL_UNSPECIFIED;
    gcb.UserInputFlag = false;
    gcb.DelayTime = 0;
    gcb.TransparentColor = 0;
    GifByteType ext[4];
    const size_t len = EGifGCBToExtension(&gcb, ext);
    // A graphics control block applies to the image that follows it, so it goes before the image
    // descriptor.
    EGifPutExtension(gif.get(), GRAPHICS_EXT_FUNC_CODE, static_cast<int>(len), ext);
    if (EGifPutImageDesc(gif.get(), 0, 0, img.width(), img.height(), false, nullptr) == GIF_ERROR) {
        throw std::runtime_error("cannot write GIF image");
    }
    // Remembers the index per colour, so the 255-entry search runs once for each distinct colour
    // instead of once per pixel.
    std::map<std::uint32_t, int> cache;
    std::vector<GifPixelType> line(static_cast<size_t>(img.width()));
    for (int y = 0; y < img.height(); ++y) {
        for (int x = 0; x < img.width(); ++x) {
            if (keep.at(x, y) < 0.5f) {
                line[x] = 0;
                continue;
            }
            const auto c = rgbaAt(img, x, y);
            const std::uint32_t key = (c[0] << 16) | (c[1] << 8) | c[2];
            auto it = cache.find(key);
            if (it == cache.end()) {
                // Searching from 1 keeps shown pixels off the transparent index, even when they
                // are close to its magenta.
                it = cache.emplace(key, nearest(colours, {c[0], c[1], c[2]}, 1)).first;
            }
            line[x] = static_cast<GifPixelType>(it->second);
        }
        if (EGifPutLine(gif.get(), line.data(), img.width()) == GIF_ERROR) {
            throw std::runtime_error("cannot write GIF line");
        }
    }
    // Closing can still fail while the last data is written, and the deleter would swallow that.
    // Releasing first also prevents a second close.
    GifFileType* raw = gif.release();
    if (EGifCloseFile(raw, &error) == GIF_ERROR) {
        throw std::runtime_error("cannot finish " + file.string());
    }
}

void writePng(const Image& img, const std::filesystem::path& file) {
    img.flush();
    if (cairo_surface_write_to_png(img.surface(), file.c_str()) != CAIRO_STATUS_SUCCESS) {
        throw std::runtime_error("cannot write " + file.string());
    }
}

// Builds the bitmap block first, because the directory in front of it needs its size. With bits
// other than 8 the pixels are written as three bytes each, so the caller has to pass 24 for true
// colour. hotX and hotY are used for cursors only.
void writeIcon(const Image& picture, const std::filesystem::path& file, IconKind kind, int bits,
               int hotX, int hotY) {
    // With a one-bit mask a pixel is either shown as it looks over black or not at all.
    picture.flush();
    Image img(picture.width(), picture.height());
    img.flush();
    for (int y = 0; y < img.height(); ++y) {
        for (int x = 0; x < img.width(); ++x) {
            const std::uint32_t p = picture.pixel(x, y);
            // Raising alpha without touching the premultiplied channels composites over black:
            // half-transparent white 0x80808080 becomes opaque grey 0xFF808080. The palette is
            // thus built from the colours really shown.
            img.row(y)[x] = ((p >> 24) & 0xFF) >= 128 ? (p | 0xFF000000u) : 0u;
        }
    }
    img.markDirty();
    const int w = img.width();
    const int h = img.height();
    const bool paletted = bits == 8;
    std::vector<std::array<std::uint8_t, 3>> pal;
    if (paletted) {
        // Entry 0 stays black: the colour under every transparent pixel.
        pal = medianCut(img, 255);
        pal.insert(pal.begin(), {0, 0, 0});
        pal.resize(256, {0, 0, 0});
    }
    // Rows are padded to whole 4-byte units: 10 pixels at 24 bits take 30 bytes and a stride of
    // 32, and a mask row of 33 pixels takes 8 bytes.
    const int xorStride = ((w * bits + 31) / 32) * 4;
    const int andStride = ((w + 31) / 32) * 4;
    std::vector<std::uint8_t> bmp;
    // The 40-byte bitmap header; its fields must keep this order and width.
    putU32(bmp, 40);
    putU32(bmp, static_cast<std::uint32_t>(w));
    putU32(bmp, static_cast<std::uint32_t>(h * 2)); // colour plane and mask
    putU16(bmp, 1);
    putU16(bmp, static_cast<unsigned>(bits));
    putU32(bmp, 0);
    putU32(bmp, static_cast<std::uint32_t>((xorStride + andStride) * h));
    putU32(bmp, 0);
    putU32(bmp, 0);
    putU32(bmp, paletted ? 256 : 0);
    putU32(bmp, 0);
    if (paletted) {
        for (const auto& c : pal) {
            // Bitmap colours are stored blue first, with a zero fourth byte.
            bmp.push_back(c[2]);
            bmp.push_back(c[1]);
            bmp.push_back(c[0]);
            bmp.push_back(0);
        }
    }
    std::map<std::uint32_t, int> cache;
    // Bitmap rows run from the bottom up, in the colour plane as in the mask.
    for (int y = h - 1; y >= 0; --y) {
        std::vector<std::uint8_t> line(static_cast<size_t>(xorStride), 0);
        for (int x = 0; x < w; ++x) {
            const bool shown = ((img.pixel(x, y) >> 24) & 0xFF) >= 128;
            std::array<std::uint8_t, 3> c =
                shown ? overBlack(img, x, y) : std::array<std::uint8_t, 3>{0, 0, 0};
            if (paletted) {
                int idx = 0;
                if (shown) {
                    const std::uint32_t key = (c[0] << 16) | (c[1] << 8) | c[2];
                    auto it = cache.find(key);
                    if (it == cache.end()) {
                        it = cache.emplace(key, nearest(pal, c, 1)).first;
                    }
                    idx = it->second;
                }
                line[x] = static_cast<std::uint8_t>(idx);
            } else {
                line[x * 3 + 0] = c[2];
                line[x * 3 + 1] = c[1];
                line[x * 3 + 2] = c[0];
            }
        }
        bmp.insert(bmp.end(), line.begin(), line.end());
    }
    for (int y = h - 1; y >= 0; --y) {
        std::vector<std::uint8_t> line(static_cast<size_t>(andStride), 0);
        for (int x = 0; x < w; ++x) {
            const bool shown = ((img.pixel(x, y) >> 24) & 0xFF) >= 128;
            if (!shown) {
                // A set bit means transparent, leftmost pixel in the highest bit: x = 10 sets 0x20
                // in byte 1.
                line[x / 8] |= static_cast<std::uint8_t>(0x80 >> (x % 8));
            }
        }
        bmp.insert(bmp.end(), line.begin(), line.end());
    }
    std::vector<std::uint8_t> out;
    putU16(out, 0);
    // The enum's number goes into the file as it is, so it has to match the format's codes, 1 for
    // icons and 2 for cursors.
    putU16(out, static_cast<unsigned>(kind));
    putU16(out, 1);
    // One byte cannot hold 256, so the format writes it as 0.
    out.push_back(static_cast<std::uint8_t>(w >= 256 ? 0 : w));
    out.push_back(static_cast<std::uint8_t>(h >= 256 ? 0 : h));
    out.push_back(0); // 256 colours and true colour both write 0 here
    out.push_back(0);
    // The same two fields carry the hot spot in a cursor, and planes and bit depth in an icon.
    if (kind == IconKind::Cursor) {
        putU16(out, static_cast<unsigned>(hotX));
        putU16(out, static_cast<unsigned>(hotY));
    } else {
        putU16(out, 1);
        putU16(out, static_cast<unsigned>(bits));
    }
    putU32(out, static_cast<std::uint32_t>(bmp.size()));
    // Offset of the bitmap: 6 bytes of file header plus one directory entry of 16.
    putU32(out, 22);
    out.insert(out.end(), bmp.begin(), bmp.end());
    writeBytes(file, out);
}

std::filesystem::path Output::prepare(const std::string& relative) const {
    const auto path = root_ / relative; // UTF-8 bytes as they stand
    std::filesystem::create_directories(path.parent_path());
    return path;
}

// Without a mask folder this does nothing. Otherwise the mask mirrors the picture's relative path,
// with a.jpg stored as a.png.
void Output::frameMask(const std::string& picture, const Image& mask) const {
    if (maskDir_.empty()) {
        return;
    }
    auto path = maskDir_ / picture;
    path.replace_extension(".png");
    std::filesystem::create_directories(path.parent_path());
    writePng(mask, path);
}

void Output::note(const std::string& name, const Image& img) {
    // Fits the thumbnail into 180 by 150 and never enlarges. 640 by 480 gives k = 0.28125 and 180
    // by 135. For very flat pictures a side could round to 0, hence the minimum of 1 below.
    const double k = std::min({1.0, 180.0 / img.width(), 150.0 / img.height()});
    const int tw = std::max(1, static_cast<int>(std::lround(img.width() * k)));
    const int th = std::max(1, static_cast<int>(std::lround(img.height() * k)));
    Image thumb(tw, th);
    auto cr = thumb.draw();
    // Scaling has to precede setting the source, whose placement is fixed by the matrix in force
    // at that moment. The filter belongs to the source and so comes after it.
    cairo_scale(cr.get(), k, k);
    cairo_set_source_surface(cr.get(), img.surface(), 0, 0);
    cairo_pattern_set_filter(cairo_get_source(cr.get()), CAIRO_FILTER_GOOD);
    cairo_paint(cr.get());
    pictures_.push_back({name, std::move(thumb)});
}

// Writing comes first, so a failure leaves no record of the picture. The stored copy is the image
// before compression. Using a name twice replaces that copy but adds a second thumbnail.
void Output::jpeg(const std::string& relative, const Image& img, Jpeg kind) {
    writeJpeg(img, prepare(relative), kind);
    note(relative, img);
    full_.insert_or_assign(relative, img.copy());
}

// Finds only what jpeg() or gif() stored earlier in the run, so the order of drawing matters to
// callers. The reference points into the stored set; a later write under the same name changes
// what it shows.
const Image& Output::picture(const std::string& relative) const {
    const auto it = full_.find(relative);
    if (it == full_.end()) {
        throw std::runtime_error("no picture " + relative + " in this run");
    }
    return it->second;
}

void Output::gif(const std::string& relative, const Image& img, const Mask& keep) {
    writeGif(img, keep, prepare(relative));
    {
        // Kept with its transparency for the previews.
        Image cut(img.width(), img.height());
        img.flush();
        cut.flush();
        for (int y = 0; y < img.height(); ++y) {
            for (int x = 0; x < img.width(); ++x) {
                // Same 0.5 threshold as in writeGif(), so the stored copy has the file's outline.
                cut.row(y)[x] = keep.at(x, y) >= 0.5f ? (img.pixel(x, y) | 0xFF000000u) : 0u;
            }
        }
        cut.markDirty();
        full_.insert_or_assign(relative, std::move(cut));
    }
    // The sheet shows the GIF over a checker so its transparency is visible.
    Image shown(img.width(), img.height());
    {
        auto cr = shown.draw();
        for (int y = 0; y < img.height(); y += 8) {
            for (int x = 0; x < img.width(); x += 8) {
                // x and y are multiples of 8, so the sum divided by 8 changes parity from square
                // to square.
                setSource(cr.get(), ((x + y) / 8) % 2 ? rgb(200, 200, 200) : rgb(140, 140, 140));
                cairo_rectangle(cr.get(), x, y, 8, 8);
                cairo_fill(cr.get());
            }
        }
        img.flush();
        // The checker was drawn through cairo and the picture is written directly into memory, so
        // the drawing must land first, and markDirty() then tells cairo about the new pixels.
        shown.flush();
        for (int y = 0; y < img.height(); ++y) {
            for (int x = 0; x < img.width(); ++x) {
                if (keep.at(x, y) >= 0.5f) {
                    shown.row(y)[x] = img.pixel(x, y) | 0xFF000000u;
                }
            }
        }
        shown.markDirty();
    }
    note(relative, shown);
}

// Cells are filled row by row, 8 to a row, in the order of the entries. Each has a field of 180 by
// 150, the bounds note() keeps to, with the name beneath it.
Image contactSheet(const std::vector<Output::Entry>& entries, const Fonts& fonts) {
    const int cols = 8;
    const int cellW = 196;
    const int cellH = 176;
    // Rounds up: 17 entries need 3 rows.
    const int rows = static_cast<int>((entries.size() + cols - 1) / cols);
    Image sheet(cols * cellW + 8, rows * cellH + 8);
    auto cr = sheet.draw();
    setSource(cr.get(), rgb(38, 34, 32));
    cairo_paint(cr.get());
    setFont(cr.get(), fonts.sans(), 11);
    for (size_t i = 0; i < entries.size(); ++i) {
        const int cx = 8 + static_cast<int>(i % cols) * cellW;
        const int cy = 8 + static_cast<int>(i / cols) * cellH;
        const auto& e = entries[i];
        // Centres the thumbnail: one of 180 by 135 sits 7 pixels down. Outside it the source is
        // transparent, so the paint leaves the other cells alone.
        cairo_set_source_surface(cr.get(), e.thumb.surface(), cx + (180 - e.thumb.width()) / 2,
                                 cy + (150 - e.thumb.height()) / 2);
        cairo_paint(cr.get());
        // Set again for each entry, because the thumbnail has replaced the colour as source.
        setSource(cr.get(), rgb(235, 225, 210));
        drawText(cr.get(), e.name, cx + 90, cy + 164, 0.5);
    }
    return sheet;
}

} // namespace assetgen
