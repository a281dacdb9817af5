/*
 * Turns each SVG source into a sprite item, one job for each picture. Read takes the settings from
 * attributes of the root element, Rasterise draws the picture with librsvg on a cairo surface and
 * encodes it as PNG, and the job puts the two together. Both report a fault by throwing an error
 * that names the file.
 */
#include <cairo.h>
#include <librsvg/rsvg.h>

#include <cmath>
#include <regex>

#include "bake/bakery.h"
#include "bake/steps.h"

namespace {

// Part of every job's inputs, so changing it changes them for all pictures.
constexpr std::string_view kVersion = "pictures 1\n";

/// What the root `<svg>` element says of how the picture is used.
struct Settings {
    // Texels for each pixel of the picture: by default 100 pixels become 200 texels.
    float detail = 2;
    float pivot[2] = {0.5f, 0.5f};
    // In pixels of the picture; the job multiplies them by `detail` when it writes them out.
    float border[4] = {0, 0, 0, 0};
    bool repeat = false;
};

// Only double-quoted values match, and an absent attribute gives the same empty string as an empty
// one. The white space before the name keeps `xdata-detail` from passing for `data-detail`. The
// name goes into the pattern as it is, so it must hold no regex signs.
std::string Attribute(const std::string& root, const std::string& name) {
    const std::regex pattern("\\s" + name + "\\s*=\\s*\"([^\"]*)\"");
    std::smatch match;
    return std::regex_search(root, match, pattern) ? match[1].str() : "";
}

// Empty text leaves `values` alone, which is how the defaults survive. Numbers are parted by white
// space: `0.5 1` sets a pivot, while `0.5,1` throws at the comma.
void Numbers(const std::string& path, const std::string& name, const std::string& text, float* values, size_t count) {
    if (text.empty()) return;
    std::istringstream in(text);
    for (size_t i = 0; i < count; ++i) {
        if (!(in >> values[i]))
            throw std::runtime_error("content/" + path + ": " + name + " needs " + std::to_string(count) + " numbers");
    }
}

Settings Read(const Source& source) {
    const size_t start = source.bytes.find("<svg");
    // When `<svg` is not found, this search starts at npos and fails too, so the test below is
    // enough for both.
    const size_t end = source.bytes.find('>', start);
    if (start == std::string::npos || end == std::string::npos) {
        throw std::runtime_error("content/" + source.path + ": not an SVG picture");
    }
    const std::string root = source.bytes.substr(start, end - start);
    Settings settings;
    Numbers(source.path, "data-detail", Attribute(root, "data-detail"), &settings.detail, 1);
    Numbers(source.path, "data-pivot", Attribute(root, "data-pivot"), settings.pivot, 2);
    Numbers(source.path, "data-border", Attribute(root, "data-border"), settings.border, 4);
    settings.repeat = Attribute(root, "data-repeat") == "true";
    // Written as a negated range so that a NaN, which fails both comparisons, would be refused as
    // well.
    if (!(settings.detail > 0 && settings.detail <= 16)) {
        throw std::runtime_error("content/" + source.path + ": data-detail must be above 0 and at most 16");
    }
    return settings;
}

// Cairo hands over the PNG in pieces; `closure` is the string that they are added to.
cairo_status_t Append(void* closure, const unsigned char* data, unsigned int length) {
    static_cast<std::string*>(closure)->append(reinterpret_cast<const char*>(data), length);
    return CAIRO_STATUS_SUCCESS;
}

/// The picture as PNG at `detail` texels a pixel.
std::string Rasterise(const Source& source, float detail) {
    const std::string where = "content/" + source.path;
    GError* error = nullptr;
    RsvgHandle* handle =
        rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(source.bytes.data()), source.bytes.size(), &error);
    if (!handle) {
        const std::string why = error ? error->message : "unreadable";
        if (error) g_error_free(error);
        throw std::runtime_error(where + ": " + why);
    }
    double width = 0, height = 0;
    // From here on the handle has to be released by hand before each throw, as nothing frees it on
    // unwinding.
    if (!rsvg_handle_get_intrinsic_size_in_pixels(handle, &width, &height) || width <= 0 || height <= 0) {
        g_object_unref(handle);
        throw std::runtime_error(where + ": the picture needs a width and height in pixels");
    }
    // The 0.01 keeps a trace of excess from adding a texel: 100.004 gives 100, while 66.6 still
    // gives 67. A tiny picture gets at least one texel.
    const int texelsWide = std::max(1, int(std::ceil(width * detail - 0.01))),
              texelsHigh = std::max(1, int(std::ceil(height * detail - 0.01)));
    if (texelsWide > 8192 || texelsHigh > 8192) {
        g_object_unref(handle);
        throw std::runtime_error(where + ": the picture is too large at this detail");
    }
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, texelsWide, texelsHigh);
    cairo_t* cairo = cairo_create(surface);
    // Given in texels rather than pixels, this viewport is what scales the drawing up to the
    // surface.
    const RsvgRectangle viewport{0, 0, double(texelsWide), double(texelsHigh)};
    const bool drawn = rsvg_handle_render_document(handle, cairo, &viewport, &error);
    cairo_destroy(cairo);
    g_object_unref(handle);
    std::string png;
    if (drawn) cairo_surface_write_to_png_stream(surface, Append, &png);
    cairo_surface_destroy(surface);
    // Thrown only after the surface is released; the message is copied before its GError is freed.
    if (!drawn) {
        const std::string why = error ? error->message : "cannot draw it";
        if (error) g_error_free(error);
        throw std::runtime_error(where + ": " + why);
    }
    return png;
}

}  // namespace

// Every SVG, written by hand or by a generator, becomes a sprite: one line of settings, then the PNG.
void BakePictures(Bakery& bakery) {
    std::vector<Job> jobs;
    for (const Source* source : bakery.Sources(".svg")) {
        // The job keeps a pointer to the source, which therefore has to stay in place until Run is
        // done.
        jobs.push_back({source->path, std::string(kVersion) + source->bytes, [source] {
                            const Settings settings = Read(*source);
                            const float d = settings.detail;
                            // At detail 2 a border of 4 is written as 8 and the first number as
                            // 200, while the pivot stays unscaled. The line break parts the
                            // settings from the PNG bytes.
                            std::string bytes = fmt::format(
                                "sprite {:g} {:g} {:g} {:g} {:g} {:g} {:g} {}\n", 100 * d, settings.pivot[0],
                                settings.pivot[1], settings.border[0] * d, settings.border[1] * d,
                                settings.border[2] * d, settings.border[3] * d, settings.repeat ? 1 : 0);
                            bytes += Rasterise(*source, d);
                            return std::vector<Pack::Item>{{source->address(), "sprite", std::move(bytes), {}}};
                        }});
    }
    bakery.Run("pictures", jobs);
}
