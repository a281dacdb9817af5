/*
 * Draws short clips and longer shows frame by frame and encodes them as video items for the pack.
 * BakeClips checks each description on the main thread, makes a job of it and promises the shows'
 * items; BakeFigureClips draws some clips again once the figures are packed and replaces the first
 * versions. BakeShows draws and encodes a show's picture once, then mixes and muxes a sound track
 * for each language around the same packets. Clips and shows share the drawing helpers, and a
 * job's text of inputs decides whether its cached result is used again.
 */
#include <cairo.h>
#include <librsvg/rsvg.h>
#include <webp/decode.h>

#include <cmath>
#include <cstring>
#include <fstream>
#include <stdexcept>

#include <functional>
#include <map>
#include <set>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/channel_layout.h>
#include <libavutil/log.h>
}

#include "bake/bakery.h"
#include "bake/clips.h"
#include "bake/show_script.h"
#include "bake/show_stage.h"
#include "bake/sound/score.h"
#include "bake/sound/speech.h"
#include "bake/steps.h"
#include "characters/tallycube_globals.h"
#include "engine/content/fields.h"
#include "engine/scene/log.h"

// A clip is written as a small description (`*.clip.yaml`): its size and length, a sky, towers of cubes that pop in
// one cube at a time and then breathe, a title that bounces in, and sparkles. The frames are drawn here with cairo and
// encoded as MPEG-4 in a Matroska file.
namespace {

// Part of each clip job's inputs, so changing it has the clips drawn again. It has to change along
// with the drawing or encoding code, which the other inputs do not show.
constexpr const char* kVersion = "clips 5";
constexpr float kPi = 3.14159265f;

struct ClipTower {
    Color color{1, 1, 1, 1};
    int cubes = 1;
    /// A tower of one to ten cubes wears the colour of the character of that number, as the game's characters do,
    /// unless this is false.
    bool characterColour = true;

    // The settings that a description can give for one tower.
    void Bind(Fields& fields) { FIELDS(color, cubes, characterColour); }

    // A tower of 3 takes the entry for 3, whatever `color` says; `color` counts when there is no
    // entry for the number or the character's colour is turned off.
    Color Body() const {
        const auto own = TallycubeGlobals::TallycubeColors.find(cubes);
        return characterColour && own != TallycubeGlobals::TallycubeColors.end() ? own->second : color;
    }
};

// Everything one clip needs, with defaults for what its description leaves out: 3 seconds at 30
// frames are 90 frames. Sizes are shares of the frame's height, so a clip keeps its look at
// another size. The shows borrow a default Clip to hand their colours to DrawBackdrop.
struct Clip {
    Vec2 size{1280, 720};
    float seconds = 3;
    int fps = 30;
    Color skyTop{0.62f, 0.85f, 1, 1};
    Color skyBottom{1, 0.96f, 0.88f, 1};
    Color hillFar{0.72f, 0.9f, 0.65f, 1};
    Color hillNear{0.55f, 0.83f, 0.47f, 1};
    Color ink{0.17f, 0.14f, 0.31f, 1};
    /// Of the frame's height.
    float cubeSize = 0.09f;
    /// Seconds into the clip when the first cube pops, and between one cube and the next.
    float popAt = 0.3f;
    // Counted on through all the towers, not started again for each.
    float popEvery = 0.085f;
    std::vector<ClipTower> towers;
    std::string title;
    /// The address of a picture of the title; the bake draws it in place of the text, so that it matches the menu's.
    std::string titlePicture;
    /// Of the frame's height.
    float titleHeight = 0.26f;
    Color titleColor{1, 0.82f, 0.25f, 1};
    float titleAt = 1.7f;
    // Seconds into the clip; each sparkle adds a delay of its own, up to 0.7.
    float sparkleAt = 2.0f;
    /// Each tower is the lit figure of the character of its number, drawn from the picture that the figures step
    /// makes of it, so that the clip's friends are the game's own; until that step has run they are drawn flat.
    bool figures = false;
    /// The figures' pictures by character number, once they are there, and how far each reaches either side.
    std::map<int, std::shared_ptr<cairo_surface_t>> pictures;
    // In pixels of the figure's own picture; TowerPlaces turns them into pixels of the frame.
    std::map<int, double> reaches;

    // `pictures` and `reaches` are left out, since EncodeClip fills them from packed figures and
    // not from the description.
    void Bind(Fields& fields) {
        FIELDS(size, seconds, fps, skyTop, skyBottom, hillFar, hillNear, ink, cubeSize, popAt, popEvery, towers);
        FIELDS(title, titlePicture, titleHeight, titleColor, titleAt, sparkleAt, figures);
    }
};

float Clamp01(float value) { return std::clamp(value, 0.0f, 1.0f); }

/// A springy rise from 0 past 1 and back, over `length` seconds.
float Pop(float t, float length = 0.45f) {
    if (t <= 0) return 0;
    if (t >= length) return 1;
    const float u = t / length;
    // At u = 0 the sine is -1 and the result 0. At u = 0.15, about 0.07 s into the default length,
    // the sine is 1 and the result about 1.35, near its highest. By the end less than 0.001 of the
    // swing is left, so the step to exactly 1 does not show.
    return 1 + std::pow(2.0f, -10 * u) * std::sin((u - 0.075f) * 2 * kPi / 0.3f);
}

// Quick at first and slow into the end: at half the time it has covered 0.875 of the way. Input
// outside 0 to 1 is clamped, so callers can pass a time that has run on.
float EaseOutCubic(float u) {
    u = Clamp01(u);
    return 1 - (1 - u) * (1 - u) * (1 - u);
}

void SetColor(cairo_t* cr, const Color& color, float alpha = 1) {
    cairo_set_source_rgba(cr, color.r, color.g, color.b, color.a * alpha);
}

// Moves towards black and keeps the alpha: 0.74 leaves 74% of each channel.
Color Shade(const Color& color, float by) { return {color.r * by, color.g * by, color.b * by, color.a}; }
Color Tint(const Color& color, float toWhite) {
    return {color.r + (1 - color.r) * toWhite, color.g + (1 - color.g) * toWhite, color.b + (1 - color.b) * toWhite,
            color.a};
}

// Only lays the path, for the caller to fill, stroke or clip; cairo joins the four arcs with the
// straight sides by itself.
void RoundedRect(cairo_t* cr, double x, double y, double w, double h, double r) {
    // A radius above half a side would make the corners cross. With the cap, a short side becomes
    // a half circle.
    r = std::min({r, w / 2, h / 2});
    // Without this a line would run to the first arc from wherever an earlier path ended.
    cairo_new_sub_path(cr);
    cairo_arc(cr, x + w - r, y + r, r, -kPi / 2, 0);
    cairo_arc(cr, x + w - r, y + h - r, r, 0, kPi / 2);
    cairo_arc(cr, x + r, y + h - r, r, kPi / 2, kPi);
    cairo_arc(cr, x + r, y + r, r, kPi, 3 * kPi / 2);
    cairo_close_path(cr);
}

/// A soft blot: a radial fade from `alpha` at the centre to nothing at the rim, squashed to `ry` over `rx`.
void SoftEllipse(cairo_t* cr, double cx, double cy, double rx, double ry, const Color& color, double alpha) {
    // A radius of 0 would divide by zero or flatten the matrix, and a matrix that cannot be
    // inverted puts the whole cairo context into an error state.
    if (rx <= 0 || ry <= 0) return;
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    // Squashes the circle and its gradient together, so the fade reaches nothing along the whole
    // rim of the ellipse.
    cairo_scale(cr, 1, ry / rx);
    cairo_pattern_t* fade = cairo_pattern_create_radial(0, 0, 0, 0, 0, rx);
    cairo_pattern_add_color_stop_rgba(fade, 0, color.r, color.g, color.b, alpha);
    // A straight fade would be down to 0.4 of `alpha` here; this stop keeps the blot fuller before
    // it falls off. The colour's own alpha plays no part.
    cairo_pattern_add_color_stop_rgba(fade, 0.6, color.r, color.g, color.b, alpha * 0.6);
    cairo_pattern_add_color_stop_rgba(fade, 1, color.r, color.g, color.b, 0);
    cairo_set_source(cr, fade);
    cairo_arc(cr, 0, 0, rx, 0, 2 * kPi);
    cairo_fill(cr);
    cairo_pattern_destroy(fade);
    cairo_restore(cr);
}

// Three circles in one path and a rounded bar for the flat base. (x, y) is the middle of the left
// circle, not of the cloud, which reaches from half a `size` left of it to 1.6 right of it.
void Cloud(cairo_t* cr, double x, double y, double size) {
    cairo_set_source_rgba(cr, 1, 1, 1, 0.92);
    cairo_arc(cr, x, y, size * 0.5, 0, 2 * kPi);
    cairo_new_sub_path(cr);
    cairo_arc(cr, x + size * 0.55, y - size * 0.2, size * 0.62, 0, 2 * kPi);
    cairo_new_sub_path(cr);
    cairo_arc(cr, x + size * 1.15, y, size * 0.45, 0, 2 * kPi);
    cairo_fill(cr);
    RoundedRect(cr, x - size * 0.1, y - size * 0.05, size * 1.4, size * 0.5, size * 0.25);
    cairo_fill(cr);
}

/// The sky, the sun, clouds, and far and near hills that slide up as the clip opens, calmer than the cubes before them.
void DrawBackdrop(cairo_t* cr, const Clip& clip, double w, double h, float time, bool withSun = true) {
    cairo_pattern_t* sky = cairo_pattern_create_linear(0, 0, 0, h);
    cairo_pattern_add_color_stop_rgb(sky, 0, clip.skyTop.r, clip.skyTop.g, clip.skyTop.b);
    // The lower colour is reached at three quarters of the height, about where the near hill
    // covers the sky.
    cairo_pattern_add_color_stop_rgb(sky, 0.75, clip.skyBottom.r, clip.skyBottom.g, clip.skyBottom.b);
    cairo_set_source(cr, sky);
    cairo_paint(cr);
    cairo_pattern_destroy(sky);

    // The sun's glow, top right, clear of the title.
    SoftEllipse(cr, w * 0.86, h * 0.16, h * 0.2, h * 0.2, Color{1, 0.97f, 0.7f, 1}, 0.9);
    // Without the sun its glow stays, and DrawShow puts the moon in the same place.
    if (withSun) {
        cairo_set_source_rgba(cr, 1, 0.95f, 0.62f, 1);
        cairo_arc(cr, w * 0.86, h * 0.16, h * 0.065, 0, 2 * kPi);
        cairo_fill(cr);
    }

    // In pixels: at a height of 720 the left cloud moves about 8.6 to the right each second, and
    // the other goes the opposite way at 0.6 of that.
    const double drift = time * h * 0.012;
    Cloud(cr, w * 0.06 + drift, h * 0.36, h * 0.08);
    Cloud(cr, w * 0.83 - drift * 0.6, h * 0.42, h * 0.06);

    // Starts at 12% of the height and is 0 from 0.6 s on. DrawShow passes its time with 0.6 added,
    // so a show opens with the hills already in place.
    const double rise = (1 - EaseOutCubic(time / 0.6f)) * h * 0.12;
    SetColor(cr, clip.hillFar);
    cairo_move_to(cr, 0, h * 0.7 + rise);
    cairo_curve_to(cr, w * 0.2, h * 0.56 + rise, w * 0.38, h * 0.6 + rise, w * 0.55, h * 0.66 + rise);
    cairo_curve_to(cr, w * 0.72, h * 0.57 + rise, w * 0.88, h * 0.58 + rise, w, h * 0.66 + rise);
    cairo_line_to(cr, w, h);
    cairo_line_to(cr, 0, h);
    cairo_fill(cr);

    // The near hill rises by only 0.6 of the far one's distance, so the two layers move against
    // each other.
    const double near = h * 0.74 + rise * 0.6;
    cairo_pattern_t* lawn = cairo_pattern_create_linear(0, near - h * 0.04, 0, h);
    cairo_pattern_add_color_stop_rgb(lawn, 0, clip.hillNear.r, clip.hillNear.g, clip.hillNear.b);
    const Color deep = Shade(clip.hillNear, 0.85f);
    cairo_pattern_add_color_stop_rgb(lawn, 1, deep.r, deep.g, deep.b);
    cairo_set_source(cr, lawn);
    cairo_move_to(cr, 0, near + h * 0.02);
    cairo_curve_to(cr, w * 0.3, near - h * 0.04, w * 0.7, near - h * 0.03, w, near + h * 0.02);
    cairo_line_to(cr, w, h);
    cairo_line_to(cr, 0, h);
    cairo_fill(cr);
    cairo_pattern_destroy(lawn);

    // Little flowers on the lawn, placed by a fixed rule so that every bake draws the same.
    for (int i = 0; i < 14; ++i) {
        // Multiples of such a fraction, taken modulo 1, spread out without bunching: 0, 0.618,
        // 0.236, 0.854 for the first four. The height uses another fraction, so that the flowers
        // do not line up.
        const double fx = w * (0.04 + 0.92 * std::fmod(i * 0.618034, 1.0));
        const double fy = near + h * (0.05 + 0.18 * std::fmod(i * 0.414214, 1.0));
        cairo_set_source_rgba(cr, 1, 1, 1, 0.9);
        for (int petal = 0; petal < 5; ++petal) {
            const double a = petal * 2 * kPi / 5;
            cairo_arc(cr, fx + std::cos(a) * h * 0.008, fy + std::sin(a) * h * 0.008, h * 0.006, 0, 2 * kPi);
            cairo_fill(cr);
        }
        cairo_set_source_rgba(cr, 1, 0.82, 0.25, 1);
        cairo_arc(cr, fx, fy, h * 0.005, 0, 2 * kPi);
        cairo_fill(cr);
    }
}

/// One cube with its darker underside and one highlight, centred on (0, 0) before scaling.
void DrawCube(cairo_t* cr, const Color& color, double side) {
    const double r = side * 0.22;
    // The dark copy reaches from -0.44 to 0.56 of a side and the face from -0.5 to 0.44, so a
    // strip of 0.12 stays in sight below as the underside.
    SetColor(cr, Shade(color, 0.74f));
    RoundedRect(cr, -side / 2, -side / 2 + side * 0.06, side, side, r);
    cairo_fill(cr);
    cairo_pattern_t* face = cairo_pattern_create_linear(0, -side / 2, 0, side / 2);
    const Color light = Tint(color, 0.18f);
    cairo_pattern_add_color_stop_rgb(face, 0, light.r, light.g, light.b);
    cairo_pattern_add_color_stop_rgb(face, 1, color.r, color.g, color.b);
    cairo_set_source(cr, face);
    RoundedRect(cr, -side / 2, -side / 2, side, side * 0.94, r);
    cairo_fill(cr);
    cairo_pattern_destroy(face);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.45);
    RoundedRect(cr, -side * 0.36, -side * 0.38, side * 0.3, side * 0.14, side * 0.07);
    cairo_fill(cr);
}

/// Eyes that look at the viewer, blinking at `blink` (0 open, 1 shut), and a smile.
void DrawFace(cairo_t* cr, const Clip& clip, double side, float blink) {
    for (const double ex : {-side * 0.2, side * 0.2}) {
        cairo_save(cr);
        cairo_translate(cr, ex, -side * 0.06);
        // Shutting squashes the eye towards its middle. The floor of 0.08 leaves a thin line and
        // keeps the scale away from 0, which cairo does not accept.
        cairo_scale(cr, 1, std::max(0.08, 1.0 - blink));
        cairo_set_source_rgb(cr, 1, 1, 1);
        cairo_arc(cr, 0, 0, side * 0.13, 0, 2 * kPi);
        cairo_fill(cr);
        SetColor(cr, clip.ink);
        cairo_arc(cr, side * 0.015, side * 0.02, side * 0.075, 0, 2 * kPi);
        cairo_fill(cr);
        cairo_set_source_rgb(cr, 1, 1, 1);
        cairo_arc(cr, side * 0.04, -side * 0.015, side * 0.025, 0, 2 * kPi);
        cairo_fill(cr);
        cairo_restore(cr);
    }
    cairo_set_source_rgba(cr, 1, 0.45, 0.55, 0.45);
    for (const double cx : {-side * 0.33, side * 0.33}) {
        cairo_arc(cr, cx, side * 0.14, side * 0.07, 0, 2 * kPi);
        cairo_fill(cr);
    }
    SetColor(cr, clip.ink);
    cairo_set_line_width(cr, side * 0.05);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    // Angles run clockwise on screen because y grows downwards, so this stretch passes through the
    // bottom of the circle and makes a smile.
    cairo_arc(cr, 0, side * 0.1, side * 0.12, 0.15 * kPi, 0.85 * kPi);
    cairo_stroke(cr);
}

/// A character's figure, which pops in whole and stands with its feet on the ground at (0, 0).
void DrawFigure(cairo_t* cr, cairo_surface_t* picture, double side, float pop) {
    // Too small to see, and a scale of 0 would break the cairo context; DrawTowers and the
    // captions leave off at the same limit.
    if (pop <= 0.01f) return;
    // From the picture's pixels per cube to the frame's, so that at a full pop one cube of the
    // figure is `side` pixels high, like a drawn cube.
    const double scale = side / double(kFigurePixelsPerCube) * double(pop);
    cairo_save(cr);
    cairo_scale(cr, scale, scale);
    // Puts the point that is midway across the picture and kFigureFootPixels above its lower edge
    // on the origin. The scale works about that point, so the figure grows up from its feet.
    cairo_set_source_surface(cr, picture, -kFigureFramePixels / 2.0, -double(kFigureFramePixels - kFigureFootPixels));
    cairo_paint(cr);
    cairo_restore(cr);
}

/// How wide the figure in a picture is, in pixels either side of the frame's middle, whichever is more.
double FigureReach(cairo_surface_t* picture) {
    // The pixels are read directly below, so whatever cairo still holds back has to be written
    // first.
    cairo_surface_flush(picture);
    const int width = cairo_image_surface_get_width(picture), height = cairo_image_surface_get_height(picture);
    const int stride = cairo_image_surface_get_stride(picture);
    const uint8_t* data = cairo_image_surface_get_data(picture);
    int reach = 0;
    for (int y = 0; y < height; ++y) {
        // Each pixel is one native-endian word with its alpha in the top byte, so the shift below
        // works on either byte order.
        const auto* row = reinterpret_cast<const uint32_t*>(data + y * stride);
        for (int x = 0; x < width; ++x) {
            // An alpha of 32 or less counts as empty, so a faint edge does not widen the figure.
            // Doubling measures from the true middle: in a picture 100 wide, columns 0 and 99 both
            // give 49.
            if ((row[x] >> 24) > 32) reach = std::max(reach, std::abs(2 * x + 1 - width) / 2);
        }
    }
    return reach;
}

/// Where each tower stands: side by side with a little room between, each as wide as its figure when it has one.
std::vector<double> TowerPlaces(const Clip& clip, double w, double side) {
    const size_t count = clip.towers.size();
    std::vector<double> widths;
    for (const ClipTower& tower : clip.towers) {
        // A number without a picture is drawn as a flat tower. EncodeClip sets picture and reach
        // together, so the lookup of the reach below finds an entry whenever there is a picture.
        const auto picture = clip.pictures.find(tower.cubes);
        widths.push_back(picture == clip.pictures.end()
                             ? side * 2.4
                             : 2 * clip.reaches.at(tower.cubes) * side / kFigurePixelsPerCube + side * 0.3);
    }
    double total = 0;
    for (const double width : widths) total += width;
    std::vector<double> places;
    // Centres the whole row: widths of 100 and 200 in a frame of 1000 start at 350 and put the
    // towers at 400 and 550.
    double left = w / 2 - total / 2;
    for (size_t i = 0; i < count; ++i) {
        places.push_back(left + widths[i] / 2);
        left += widths[i];
    }
    return places;
}

// Works everything out from `time`, with nothing kept from one frame to the next. Each cube has a
// turn in one long count: a tower starts when the cubes before it have had theirs, and is built
// one turn after its last cube began.
void DrawTowers(cairo_t* cr, const Clip& clip, double w, double h, float time) {
    const double side = clip.cubeSize * h;
    const double ground = h * 0.8;
    const size_t count = clip.towers.size();
    const std::vector<double> places = TowerPlaces(clip, w, side);
    int order = 0;
    for (size_t i = 0; i < count; ++i) {
        const ClipTower& tower = clip.towers[i];
        const double x = places[i];
        // With the defaults and towers of 2 and 3 cubes, the first starts at 0.3 s and the second
        // at 0.3 + 2 * 0.085 = 0.47 s.
        const float first = clip.popAt + float(order) * clip.popEvery;
        const float built = first + float(std::max(tower.cubes, 1)) * clip.popEvery;
        // A tower described with no cubes still takes one turn.
        order += std::max(tower.cubes, 1);
        if (time < first) continue;
        // Once built, each tower hops in turn, a wave from left to right, then breathes.
        const float hopAt = clip.titleAt + 0.35f + float(i) * 0.09f;
        // Half a sine wave over 0.4 s: up, and back on the ground at the end. The towers start
        // 0.09 s apart, so several are in the air at once.
        const float hop = time > hopAt && time < hopAt + 0.4f ? std::sin((time - hopAt) / 0.4f * kPi) : 0;
        // Two percent at most, and out of step from tower to tower through `i`.
        const float breathe = time > built ? 0.02f * std::sin((time - built) * 4 + float(i)) : 0;
        const double lift = hop * side * 0.5;

        const auto picture = clip.pictures.find(tower.cubes);
        const bool figure = picture != clip.pictures.end();
        // a figure's shadow lies under its boots, a tower's a little below its bottom cube
        SoftEllipse(cr, x, ground + side * (figure ? 0.02 : 0.12), side * (0.75 - hop * 0.2), side * 0.18, clip.ink,
                    0.22);
        cairo_save(cr);
        // The origin becomes the tower's foot, so that breathing stretches it up from the ground
        // and a hop lifts all of it. The shadow is drawn before this and stays on the ground.
        cairo_translate(cr, x, ground - lift);
        cairo_scale(cr, 1 - breathe * 0.5, 1 + breathe);
        // A figure pops in whole on its tower's first turn, yet the turns of its other cubes still
        // pass before the next tower starts.
        if (figure) {
            DrawFigure(cr, picture->second.get(), side, Pop(time - first));
            cairo_restore(cr);
            continue;
        }
        for (int c = 0; c < tower.cubes; ++c) {
            const float at = first + float(c) * clip.popEvery;
            const float scale = Pop(time - at);
            if (scale <= 0.01f) continue;
            // Up is negative, so the first cube's middle lies half a side above the ground.
            const double cy = -side * (c + 0.5);
            cairo_save(cr);
            cairo_translate(cr, 0, cy);
            cairo_scale(cr, scale, scale);
            // Drawn from the bottom up, so that the underside of each cube, which reaches 0.06 of
            // a side past its place, falls on the one below.
            DrawCube(cr, tower.Body(), side);
            // The face belongs to the top cube alone and pops in with it.
            if (c == tower.cubes - 1) {
                // A blink takes the first 0.12 s of each 1.6 s; the 0.37 s between neighbours
                // keeps them from blinking together.
                const float sinceBlink = std::fmod(time + float(i) * 0.37f, 1.6f);
                const float blink = sinceBlink < 0.12f ? std::sin(sinceBlink / 0.12f * kPi) : 0;
                DrawFace(cr, clip, side, time > built + 0.3f ? blink : 0);
            }
            cairo_restore(cr);
        }
        cairo_restore(cr);
    }
}

/// The title's picture, read once for the whole clip.
class TitlePicture {
public:
    explicit TitlePicture(const std::string& svg) {
        // No picture is no error: the object then tests as false and DrawTitle falls back on the
        // text.
        if (svg.empty()) return;
        GError* error = nullptr;
        m_handle = rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()), svg.size(), &error);
        if (error) g_error_free(error);
        // A picture may have no size in pixels, for one when its size is given in percent. A width
        // of 0 sends it to the refusal below, as Draw needs both measures for the proportions.
        if (m_handle && !rsvg_handle_get_intrinsic_size_in_pixels(m_handle, &m_width, &m_height)) m_width = 0;
        if (!m_handle || m_width <= 0 || m_height <= 0) throw std::runtime_error("the title picture cannot be read");
    }
    ~TitlePicture() {
        if (m_handle) g_object_unref(m_handle);
    }
    // The destructor gives up the one reference to the handle, so a copy would give it up twice.
    TitlePicture(const TitlePicture&) = delete;

    explicit operator bool() const { return m_handle != nullptr; }
    /// Centred on (0, 0), `height` high.
    void Draw(cairo_t* cr, double height) const {
        // The width follows from the picture's own proportions, so a viewport of this shape does
        // not distort it.
        const double width = height * m_width / m_height;
        const RsvgRectangle viewport{-width / 2, -height / 2, width, height};
        rsvg_handle_render_document(m_handle, cr, &viewport, nullptr);
    }

private:
    RsvgHandle* m_handle = nullptr;
    double m_width = 0, m_height = 0;
};

void DrawTitle(cairo_t* cr, const Clip& clip, const TitlePicture& picture, double w, double h, float time) {
    // A picture is enough without a text, and a text without a picture.
    if ((clip.title.empty() && !picture) || time < clip.titleAt) return;
    const float scale = Pop(time - clip.titleAt, 0.6f);
    if (scale <= 0.01f) return;
    if (picture) {
        cairo_save(cr);
        // A slow bob of 0.6% of the height either way, about 2.5 s for one round; it goes on until
        // the clip ends.
        cairo_translate(cr, w / 2, h * 0.2 + std::sin((time - clip.titleAt) * 2.5f) * h * 0.006);
        cairo_scale(cr, scale, scale);
        picture.Draw(cr, h * clip.titleHeight);
        cairo_restore(cr);
        return;
    }
    cairo_select_font_face(cr, "Quicksand", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
    cairo_set_font_size(cr, h * 0.16);
    cairo_text_extents_t extents;
    // Measured before the pop's scale is set, so the centring stays the same while the title
    // grows.
    cairo_text_extents(cr, clip.title.c_str(), &extents);
    cairo_save(cr);
    cairo_translate(cr, w / 2, h * 0.2 + std::sin(std::max(0.0f, time - clip.titleAt) * 2.5f) * h * 0.006);
    cairo_scale(cr, scale, scale);
    // Text is placed by the start of its baseline, and the bearings tell how far from there its
    // ink begins. This puts the middle of the ink on the origin, so the title grows from its
    // centre.
    const double x = -(extents.x_bearing + extents.width / 2), y = -(extents.y_bearing + extents.height / 2);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    // A soft shadow, the ink outline, then the face with a lighter top.
    cairo_move_to(cr, x, y + h * 0.012);
    cairo_text_path(cr, clip.title.c_str());
    SetColor(cr, clip.ink, 0.3f);
    cairo_set_line_width(cr, h * 0.03);
    // Keeps the path for the fill that follows; a plain stroke would use it up.
    cairo_stroke_preserve(cr);
    cairo_fill(cr);
    cairo_move_to(cr, x, y);
    cairo_text_path(cr, clip.title.c_str());
    SetColor(cr, clip.ink);
    cairo_set_line_width(cr, h * 0.026);
    cairo_stroke_preserve(cr);
    // The face goes on last and covers the inner half of the ink stroke, which leaves an outline
    // of half the line's width, 0.013 of the height.
    cairo_pattern_t* face = cairo_pattern_create_linear(0, -h * 0.07, 0, h * 0.06);
    const Color light = Tint(clip.titleColor, 0.35f);
    cairo_pattern_add_color_stop_rgb(face, 0, light.r, light.g, light.b);
    cairo_pattern_add_color_stop_rgb(face, 1, clip.titleColor.r, clip.titleColor.g, clip.titleColor.b);
    cairo_set_source(cr, face);
    cairo_fill(cr);
    cairo_pattern_destroy(face);
    cairo_restore(cr);
}

/// A four-pointed twinkle that grows, turns and fades.
void Sparkle(cairo_t* cr, double x, double y, double size, float life) {
    // Callers pass a life that may lie well outside 0 to 1: before the sparkle starts and after it
    // has gone nothing is drawn.
    if (life <= 0 || life >= 1) return;
    // Grows to full size at half its life and shrinks back to nothing.
    const double grow = std::sin(life * kPi) * size;
    cairo_save(cr);
    cairo_translate(cr, x, y);
    // A quarter turn over the whole life.
    cairo_rotate(cr, life * kPi * 0.5);
    SoftEllipse(cr, 0, 0, grow * 1.2, grow * 1.2, Color{1, 0.98f, 0.8f, 1}, 0.6);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.95);
    cairo_move_to(cr, 0, -grow);
    // Eight points an eighth of a turn apart, from the top. The odd ones lie at 0.22 of the
    // radius, which leaves four long tips; the eighth falls on the starting point again.
    for (int k = 1; k <= 8; ++k) {
        const double a = k * kPi / 4 - kPi / 2;
        const double r = k % 2 ? grow * 0.22 : grow;
        cairo_line_to(cr, std::cos(a) * r, std::sin(a) * r);
    }
    cairo_close_path(cr);
    cairo_fill(cr);
    cairo_restore(cr);
}

void DrawSparkles(cairo_t* cr, const Clip& clip, double w, double h, float time) {
    // The place is a share of the frame's width and height, the delay counts in seconds from
    // sparkleAt, and the size multiplies 5% of the height.
    struct Spot {
        float x, y, delay, size;
    };
    // Around the title's ends and over the towers' tops.
    static constexpr Spot kSpots[] = {{0.27f, 0.12f, 0.0f, 1.0f},  {0.73f, 0.27f, 0.12f, 0.8f},
                                      {0.62f, 0.09f, 0.28f, 0.7f}, {0.35f, 0.29f, 0.4f, 0.6f},
                                      {0.5f, 0.42f, 0.5f, 0.8f},   {0.78f, 0.11f, 0.62f, 0.6f},
                                      {0.22f, 0.45f, 0.7f, 0.7f}};
    for (const Spot& spot : kSpots) {
        // Life runs from 0 to 1 in 0.55 s: with sparkleAt 2 and a delay of 0.4, a sparkle is at
        // its largest at 2.675 s.
        Sparkle(cr, w * spot.x, h * spot.y, h * 0.05 * spot.size, (time - clip.sparkleAt - spot.delay) / 0.55f);
    }
}

/// One frame as RGB rows from the top.
std::vector<uint8_t> Draw(const Clip& clip, const TitlePicture& title, int width, int height, float time) {
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, width, height);
    cairo_t* cr = cairo_create(surface);
    const double w = width, h = height;
    // From back to front, since each layer paints over the ones before it.
    DrawBackdrop(cr, clip, w, h, time);
    DrawTowers(cr, clip, w, h, time);
    DrawTitle(cr, clip, title, w, h, time);
    DrawSparkles(cr, clip, w, h, time);
    cairo_destroy(cr);
    // Cairo has to finish its drawing before the pixels are read past it.
    cairo_surface_flush(surface);
    std::vector<uint8_t> rgb(size_t(width) * size_t(height) * 3);
    const uint8_t* data = cairo_image_surface_get_data(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            uint32_t pixel = 0;
            // Rows are a stride apart, which may be more than four bytes a pixel. Each pixel is a
            // native-endian word with red in bits 16 to 23, so it is read whole and taken apart
            // with shifts.
            std::memcpy(&pixel, data + size_t(y) * size_t(stride) + size_t(x) * 4, 4);
            uint8_t* out = &rgb[(size_t(y) * size_t(width) + size_t(x)) * 3];
            out[0] = uint8_t(pixel >> 16);
            out[1] = uint8_t(pixel >> 8);
            out[2] = uint8_t(pixel);
        }
    }
    cairo_surface_destroy(surface);
    return rgb;
}

/// RGB rows to the video frame's YUV 4:2:0, with the chroma of each 2x2 block averaged.
void ToYuv(const std::vector<uint8_t>& rgb, int width, int height, AVFrame& frame) {
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const uint8_t* p = &rgb[(size_t(y) * size_t(width) + size_t(x)) * 3];
            // The integer form of BT.601 in video range: the weights add up to 220, so black gives
            // 16 and white 16 + 56228 / 256 = 235. Adding 128 rounds. The frame's rows may be
            // padded, hence the line size in place of the width.
            frame.data[0][y * frame.linesize[0] + x] =
                uint8_t(std::clamp(16 + (66 * p[0] + 129 * p[1] + 25 * p[2] + 128) / 256, 0, 255));
        }
    }
    // Both measures have to be even, or the last row or column would get no chroma; Encode and
    // EncodeShowPicture round them down before they come here.
    for (int y = 0; y < height / 2; ++y) {
        for (int x = 0; x < width / 2; ++x) {
            int r = 0, g = 0, b = 0;
            for (int dy = 0; dy < 2; ++dy) {
                for (int dx = 0; dx < 2; ++dx) {
                    const uint8_t* p = &rgb[(size_t(2 * y + dy) * size_t(width) + size_t(2 * x + dx)) * 3];
                    r += p[0];
                    g += p[1];
                    b += p[2];
                }
            }
            r /= 4;
            g /= 4;
            b /= 4;
            // The weights of each chroma plane add up to 0, so a grey gives 128 in both.
            frame.data[1][y * frame.linesize[1] + x] =
                uint8_t(std::clamp(128 + (-38 * r - 74 * g + 112 * b + 128) / 256, 0, 255));
            frame.data[2][y * frame.linesize[2] + x] =
                uint8_t(std::clamp(128 + (112 * r - 94 * g - 18 * b + 128) / 256, 0, 255));
        }
    }
}

// Draws, converts and encodes one frame after another, so only one raw frame is held at a time.
// The muxer writes to `file`, which is read back at the end as the item's bytes.
std::string Encode(const Clip& clip, const TitlePicture& title, const std::filesystem::path& file) {
    // Rounded down to even, as 4:2:0 halves both sides: 1281 becomes 1280. A size out of range is
    // clamped and not refused.
    const int width = std::clamp(int(clip.size.x) / 2 * 2, 16, 1920);  // pixels
    const int height = std::clamp(int(clip.size.y) / 2 * 2, 16, 1080);
    const int fps = std::clamp(clip.fps, 1, 60);
    // At least one frame, even for a length of 0, and at most 3600, which is a minute at 60 frames
    // a second.
    const int frames = std::clamp(int(std::lround(clip.seconds * float(fps))), 1, 60 * 60);

    AVFormatContext* format = nullptr;
    if (avformat_alloc_output_context2(&format, nullptr, "matroska", file.c_str()) < 0 || !format) {
        throw std::runtime_error("the clip's container cannot be made");
    }
    const AVCodec* codec = avcodec_find_encoder(AV_CODEC_ID_MPEG4);
    AVCodecContext* encoder = codec ? avcodec_alloc_context3(codec) : nullptr;
    AVStream* stream = avformat_new_stream(format, nullptr);
    AVFrame* frame = av_frame_alloc();
    AVPacket* packet = av_packet_alloc();
    // These free functions accept pointers to null, so one cleanup serves all the exits from here
    // on, whatever has been made by then. The file is closed first, because its handle hangs on
    // the format context.
    const auto cleanup = [&] {
        av_packet_free(&packet);
        av_frame_free(&frame);
        avcodec_free_context(&encoder);
        if (format && format->pb) avio_closep(&format->pb);
        avformat_free_context(format);
    };
    if (!encoder || !stream) {
        cleanup();
        throw std::runtime_error("there is no MPEG-4 encoder");
    }
    encoder->width = width;
    encoder->height = height;
    // One tick is one frame, so a frame's number is its time stamp.
    encoder->time_base = AVRational{1, fps};
    encoder->framerate = AVRational{fps, 1};
    encoder->pix_fmt = AV_PIX_FMT_YUV420P;
    // At most a second between key frames.
    encoder->gop_size = fps;
    encoder->bit_rate = 4000000;
    // Some containers keep the codec's headers once, at the front of the file. The encoder has to
    // know that before it is opened.
    if (format->oformat->flags & AVFMT_GLOBALHEADER) encoder->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
    // The muxer may choose its own time base when it writes the header; packets are rescaled to that.
    stream->time_base = encoder->time_base;
    // The order matters: opening the encoder makes its headers, the parameters carry them into the
    // stream, and the container's header is written from the stream.
    if (avcodec_open2(encoder, codec, nullptr) < 0 || avcodec_parameters_from_context(stream->codecpar, encoder) < 0 ||
        avio_open(&format->pb, file.c_str(), AVIO_FLAG_WRITE) < 0 || avformat_write_header(format, nullptr) < 0) {
        cleanup();
        throw std::runtime_error("the clip's encoder cannot start");
    }
    // The buffers are sized from these three, so they come before av_frame_get_buffer.
    frame->format = encoder->pix_fmt;
    frame->width = width;
    frame->height = height;
    av_frame_get_buffer(frame, 0);
    // One frame may yield no packet yet or several, so all that are ready are taken. The loop ends
    // when the encoder wants more input and also when it has nothing left.
    const auto drain = [&] {
        while (avcodec_receive_packet(encoder, packet) == 0) {
            av_packet_rescale_ts(packet, encoder->time_base, format->streams[0]->time_base);
            packet->stream_index = 0;
            av_interleaved_write_frame(format, packet);
        }
    };
    for (int n = 0; n < frames; ++n) {
        // The encoder may still hold on to the last frame's buffers; in that case this gives the
        // frame new ones, so ToYuv does not overwrite a picture in use.
        av_frame_make_writable(frame);
        const auto rgb = Draw(clip, title, width, height, float(n) / float(fps));
        ToYuv(rgb, width, height, *frame);
        frame->pts = n;
        avcodec_send_frame(encoder, frame);
        drain();
    }
    // A null frame tells the encoder that no more will come, and it hands out what it held back.
    avcodec_send_frame(encoder, nullptr);
    drain();
    // Needs all packets written before it and the file still open, so it stands between the last
    // drain and the cleanup.
    av_write_trailer(format);
    cleanup();
    return ReadFile(file);
}

/// A packed sprite's picture (WebP or PNG after its header line) as a cairo surface; empty when it cannot be read.
std::shared_ptr<cairo_surface_t> SpritePicture(const std::string& bytes) {
    // The picture begins right after the first newline. Bytes without one, or that do not decode,
    // give an empty pointer; EncodeClip then leaves the figure out and its tower is drawn flat.
    const size_t start = bytes.find('\n');
    if (start == std::string::npos) return {};
    const auto* data = reinterpret_cast<const uint8_t*>(bytes.data() + start + 1);
    const size_t size = bytes.size() - start - 1;
    int width = 0, height = 0;
    uint8_t* rgba = WebPDecodeRGBA(data, size, &width, &height);
    if (!rgba) return {};
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
    cairo_surface_flush(surface);
    uint8_t* pixels = cairo_image_surface_get_data(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    for (int y = 0; y < height; ++y) {
        auto* row = reinterpret_cast<uint32_t*>(pixels + y * stride);
        for (int x = 0; x < width; ++x) {
            const uint8_t* p = rgba + (size_t(y) * size_t(width) + size_t(x)) * 4;
            const uint32_t a = p[3];
            // cairo keeps premultiplied colour in native-endian words
            row[x] = a << 24 | (p[0] * a / 255) << 16 | (p[1] * a / 255) << 8 | (p[2] * a / 255);
        }
    }
    // The pixels were written past cairo, which has to be told before it draws from them.
    cairo_surface_mark_dirty(surface);
    WebPFree(rgba);
    // The deleter destroys the surface with its last holder, so a Clip can be copied freely.
    return {surface, cairo_surface_destroy};
}

}  // namespace

// `scratch` is the file to write, not a folder. BakeClips passes no figures, so a clip that asks
// for them is drawn flat in that step and gets its figures in BakeFigureClips.
std::string EncodeClip(const Data& description, const std::filesystem::path& scratch, const std::string& titleSvg,
                       const std::map<int, std::string>& figures) {
    Clip clip;
    Fields::Fill(clip, description);
    if (clip.figures) {
        for (const auto& [number, bytes] : figures) {
            if (auto picture = SpritePicture(bytes)) {
                clip.reaches[number] = FigureReach(picture.get());
                clip.pictures[number] = std::move(picture);
            }
        }
    }
    const TitlePicture title(titleSvg);
    return Encode(clip, title, scratch);
}

void PromiseShows(Bakery& bakery);

// Clips that will be drawn again with figures are made here too, so that their addresses are in
// the pack for whatever names them in between.
void BakeClips(Bakery& bakery) {
    std::vector<Job> jobs;
    int count = 0;
    for (const Source* source : bakery.Sources(".clip.yaml")) {
        // A misspelt setting is refused here, on the main thread, rather than lost in the encoding job's log.
        Log::TakeErrors();
        // Filled only so that Fields logs what it does not accept; the job reads the description
        // again for itself.
        Clip probe;
        Fields::Fill(probe, source->Yaml());
        // The log was emptied just before, so these lines belong to this source alone.
        const auto wrong = Log::TakeErrors();
        for (std::string line : wrong) {
            // Takes off a leading tag in brackets, so "[x] file:3: what" is refused as "file:3:
            // what".
            if (const size_t end = line.find("] "); line.starts_with('[') && end != std::string::npos)
                line.erase(0, end + 2);
            bakery.Refuse(line);
        }
        if (!wrong.empty()) continue;
        // The folder is made on this thread and is the job's own, so encoders that run at once do
        // not write over each other.
        const std::filesystem::path scratch = bakery.Scratch() / fmt::format("clip{}.mkv", count++);
        std::string titleSvg;
        const Data description = source->Yaml();
        if (const Data* picture = description.Find("titlePicture"); picture && !picture->text.empty()) {
            // The dot keeps "art/title" from finding "art/title2.svg" as well.
            const auto found = bakery.Sources(".svg", picture->text + ".");
            if (found.empty()) {
                bakery.Refuse(fmt::format("content/{}:{}: there is no picture '{}' to draw as the title", source->path,
                                          picture->line, picture->text));
                continue;
            }
            titleSvg = found.front()->bytes;
        }
        // The inputs hold what decides the bytes: version, description and title picture. The
        // scratch path stays out, since it only says where the work is done. The job keeps a
        // pointer to the source, which lives in the bakery's map.
        jobs.push_back(
            {source->path, std::string(kVersion) + "\n" + source->bytes + "\n" + titleSvg, [source, scratch, titleSvg] {
                 return std::vector<Pack::Item>{
                     {source->address(), "video", EncodeClip(source->Yaml(), scratch, titleSvg), {}}};
             }});
    }
    bakery.Run("clips", jobs);
    PromiseShows(bakery);
}

// The clips whose friends are drawn from their figures, drawn again now that the figures' pictures are packed.
void BakeFigureClips(Bakery& bakery) {
    // Needs the figures among the bakery's items, so it has to run after the step that makes them,
    // and after BakeClips, whose videos it replaces.
    std::vector<Job> jobs;
    int count = 0;
    for (const Source* source : bakery.Sources(".clip.yaml")) {
        const Data description = source->Yaml();
        Clip clip;
        Fields::Fill(clip, description);
        // BakeClips reports the mistakes in these same files, so what is logged here is dropped
        // and not refused again.
        Log::TakeErrors();
        if (!clip.figures) continue;
        std::map<int, std::string> figures;
        std::string inputs = std::string(kVersion) + "\n" + source->bytes + "\n";
        for (const ClipTower& tower : clip.towers) {
            // The number is padded to three digits: a tower of 7 looks for
            // "characters/pictures/007/figure".
            const std::string address = fmt::format("characters/pictures/{:03}/figure", tower.cubes);
            const auto found =
                std::ranges::find_if(bakery.items(), [&](const Pack::Item& item) { return item.address == address; });
            if (found == bakery.items().end()) {
                // Goes on with the other towers, so that one run names all the figures that this
                // clip lacks.
                bakery.Refuse(fmt::format("content/{}: there is no figure of {} to draw", source->path, tower.cubes));
                continue;
            }
            figures[tower.cubes] = found->bytes;
            // The digest stands for the picture, so a figure that changes has its clips drawn
            // again without the bytes going into the inputs.
            inputs += fmt::format("{} {:x}\n", tower.cubes, Digest(found->bytes));
        }
        std::string titleSvg;
        if (!clip.titlePicture.empty()) {
            const auto found = bakery.Sources(".svg", clip.titlePicture + ".");
            // A name that matches nothing was refused in BakeClips already.
            if (!found.empty()) titleSvg = found.front()->bytes;
        }
        const std::filesystem::path scratch = bakery.Scratch() / fmt::format("figures{}.mkv", count++);
        // The added words in the name give this drawing a cache file apart from that of the flat
        // one.
        jobs.push_back(
            {source->path + " (figures)", inputs + titleSvg, [source, scratch, titleSvg, figures] {
                 return std::vector<Pack::Item>{
                     {source->address(), "video", EncodeClip(source->Yaml(), scratch, titleSvg, figures), {}}};
             }});
    }
    // Make and not Run: Run would add the videos as further items, and the flat ones would stay
    // beside them at the same addresses.
    const auto made = bakery.Make("figure clips", jobs);
    for (const auto& items : made) {
        for (const Pack::Item& item : items) {
            auto& all = bakery.items();
            const auto old =
                std::ranges::find_if(all, [&](const Pack::Item& each) { return each.address == item.address; });
            if (old != all.end()) {
                *old = item;
            } else {
                bakery.Add(item);
            }
        }
    }
}

// A show (`*.show.yaml`) is a longer clip with sound for the songs and videos: the game's own friends, who grow as
// cubes fall onto them, jump onto each other and bounce to the tune, a big caption of numbers, a tune and spoken
// lines. Its picture is drawn and encoded once, in the engine; each language gets its own sound beside the same
// picture, packed as "<address>_<locale>" in MP4.
namespace {

// Serves the shows as kVersion serves the clips, so that one kind can be drawn again without the
// other.
constexpr const char* kShowVersion = "shows 22";
// Both PromiseShows and BakeShows go through this list, so the promised addresses match those
// made. A new entry needs a voice for the speaker of each show.
const std::vector<std::string> kShowLocales = {"en", "es", "pt"};

void DrawCaption(cairo_t* cr, const Show& show, const Clip& look, double w, double h, float time) {
    const ShowBeat* shown = nullptr;
    // The beats have to be in order of time, since the first later one ends the search. A beat
    // without a caption leaves the earlier caption standing, and "-" takes it away.
    for (const ShowBeat& beat : show.beats) {
        if (beat.at > time) break;
        if (!beat.caption.empty()) shown = &beat;
    }
    if (!shown || shown->caption == "-") return;
    const float scale = Pop(time - shown->at, 0.5f);
    if (scale <= 0.01f) return;
    cairo_select_font_face(cr, "Andika", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
    cairo_set_font_size(cr, h * 0.17);
    cairo_text_extents_t extents;
    cairo_text_extents(cr, shown->caption.c_str(), &extents);
    // The panel is as wide as the text plus 0.14 of the height; its height is fixed, so captions
    // of any length sit alike.
    const double panelW = extents.x_advance + h * 0.14, panelH = h * 0.22;
    cairo_save(cr);
    cairo_translate(cr, w / 2, h * 0.15);
    cairo_scale(cr, scale, scale);
    // The same shape a little lower, as the panel's shadow.
    SetColor(cr, look.ink, 0.18f);
    RoundedRect(cr, -panelW / 2, -panelH / 2 + h * 0.012, panelW, panelH, panelH * 0.4);
    cairo_fill(cr);
    cairo_set_source_rgba(cr, 1, 0.965, 0.878, 0.97);
    RoundedRect(cr, -panelW / 2, -panelH / 2, panelW, panelH, panelH * 0.4);
    cairo_fill(cr);
    const double x = -(extents.x_bearing + extents.width / 2), y = -(extents.y_bearing + extents.height / 2);
    cairo_move_to(cr, x, y);
    cairo_text_path(cr, shown->caption.c_str());
    SetColor(cr, look.ink);
    cairo_fill(cr);
    cairo_restore(cr);
}

/// A tree of two greens on a brown trunk, standing at (x, y), `size` high.
void Tree(cairo_t* cr, double x, double y, double size, const Color& leaves, bool pine) {
    cairo_set_source_rgb(cr, 0.55, 0.36, 0.24);
    RoundedRect(cr, x - size * 0.06, y - size * 0.45, size * 0.12, size * 0.45, size * 0.04);
    cairo_fill(cr);
    const Color dark = Shade(leaves, 0.82f), light = Tint(leaves, 0.2f);
    if (pine) {
        // Three triangles from the bottom up, each 0.18 higher and 0.08 narrower on either side
        // than the last. Each laps over the one below, and the middle one is the lighter green.
        for (int k = 0; k < 3; ++k) {
            const double top = y - size * (0.55 + k * 0.18), half = size * (0.34 - k * 0.08);
            SetColor(cr, k % 2 ? light : dark);
            cairo_move_to(cr, x, top - size * 0.28);
            cairo_line_to(cr, x + half, top + size * 0.08);
            cairo_line_to(cr, x - half, top + size * 0.08);
            cairo_close_path(cr);
            cairo_fill(cr);
        }
        return;
    }
    SetColor(cr, dark);
    cairo_arc(cr, x, y - size * 0.62, size * 0.36, 0, 2 * kPi);
    cairo_fill(cr);
    // The lighter crown is smaller and shifted up and left, which leaves the dark one as shade at
    // the lower right.
    SetColor(cr, light);
    cairo_arc(cr, x - size * 0.06, y - size * 0.7, size * 0.26, 0, 2 * kPi);
    cairo_fill(cr);
}

/// The middle layer: trees and bushes along the far hill, calmer than the friends before them.
void DrawScenery(cairo_t* cr, const Show& show, double w, double h) {
    const bool beach = show.scenery == "beach", snow = show.scenery == "snow", forest = show.scenery == "forest";
    const bool night = show.scenery == "night";
    const Color leaves = snow    ? Color{0.36f, 0.62f, 0.52f, 1}
                         : night ? Color{0.22f, 0.42f, 0.4f, 1}
                                 : Color{0.26f, 0.68f, 0.4f, 1};
    // Where a trunk stands, as a share of the frame's width and height, and the tree's height as a
    // share of the frame's.
    struct Spot {
        float x, y, size;
    };
    static constexpr Spot kSpots[] = {{0.05f, 0.7f, 0.2f},   {0.13f, 0.67f, 0.14f}, {0.9f, 0.68f, 0.19f},
                                      {0.97f, 0.71f, 0.15f}, {0.27f, 0.66f, 0.1f},  {0.75f, 0.65f, 0.1f}};
    for (const Spot& spot : kSpots) {
        if (beach) {
            // Palms lean over the sand.
            const double x = w * spot.x, y = h * (spot.y + 0.03), s = h * spot.size;
            cairo_set_source_rgb(cr, 0.62, 0.45, 0.3);
            cairo_set_line_width(cr, s * 0.08);
            cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
            cairo_move_to(cr, x, y);
            cairo_curve_to(cr, x + s * 0.05, y - s * 0.4, x + s * 0.12, y - s * 0.7, x + s * 0.2, y - s);
            cairo_stroke(cr);
            SetColor(cr, leaves);
            for (int k = 0; k < 5; ++k) {
                // Five leaves fan out 0.6 radians apart, with the middle one pointing straight up.
                const double a = -kPi / 2 + (k - 2) * 0.6;
                cairo_save(cr);
                cairo_translate(cr, x + s * 0.2, y - s);
                cairo_rotate(cr, a);
                cairo_scale(cr, 1, 0.32);
                cairo_arc(cr, s * 0.28, 0, s * 0.3, 0, 2 * kPi);
                // The path keeps the shape it was laid in, so the transform can go before the
                // fill.
                cairo_restore(cr);
                cairo_fill(cr);
            }
            continue;
        }
        // Snow, forest and night get pines; other scenery that is not a beach gets round trees.
        Tree(cr, w * spot.x, h * spot.y, h * spot.size, leaves, snow || forest || night);
    }
}

/// Straight-alpha RGBA as a surface of cairo's.
cairo_surface_t* Surface(const std::vector<uint8_t>& rgba, int width, int height) {
    cairo_surface_t* layer = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
    cairo_surface_flush(layer);
    uint8_t* pixels = cairo_image_surface_get_data(layer);
    const int stride = cairo_image_surface_get_stride(layer);
    for (int y = 0; y < height; ++y) {
        auto* row = reinterpret_cast<uint32_t*>(pixels + y * stride);
        for (int x = 0; x < width; ++x) {
            const uint8_t* p = &rgba[(size_t(y) * size_t(width) + size_t(x)) * 4];
            const uint32_t a = p[3];
            // Cairo wants colour already multiplied by alpha: white at alpha 128 is stored as 128
            // in each channel.
            row[x] = a << 24 | (p[0] * a / 255) << 16 | (p[1] * a / 255) << 8 | (p[2] * a / 255);
        }
    }
    cairo_surface_mark_dirty(layer);
    // Belongs to the caller, who destroys it.
    return layer;
}

/// Straight-alpha RGBA laid over what the frame holds.
void LayOver(cairo_t* cr, const std::vector<uint8_t>& rgba, int width, int height) {
    // A buffer too short for the frame is left out rather than read past its end.
    if (rgba.size() < size_t(width) * size_t(height) * 4) return;
    cairo_surface_t* layer = Surface(rgba, width, height);
    cairo_set_source_surface(cr, layer, 0, 0);
    cairo_paint(cr);
    cairo_surface_destroy(layer);
}

/// One frame: the backdrop, the friends that the stage drew, the caption and the sparkles, as BGRx rows.
cairo_surface_t* DrawShow(const Show& show, const Clip& look, int width, int height, float time,
                          const std::vector<uint8_t>& friends, bool caption = true) {
    // The surface that comes back is the caller's to destroy. It depends on the arguments alone,
    // so the same moment can be drawn twice, with and without its caption.
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, width, height);
    cairo_t* cr = cairo_create(surface);
    const double w = width, h = height;
    // The 0.6 s added skip the rise of the hills. At night the sun's disc is left out for the
    // moon.
    DrawBackdrop(cr, look, w, h, time + 0.6f, !show.night);
    if (show.night) {
        // The sun's place takes a crescent moon, and stars twinkle in the sky.
        cairo_push_group(cr);
        cairo_set_source_rgb(cr, 1, 0.95, 0.72);
        cairo_arc(cr, w * 0.86, h * 0.16, h * 0.075, 0, 2 * kPi);
        cairo_fill(cr);
        // Clearing bites the crescent out of the disc. It works only because the moon has a group
        // of its own; on the frame itself it would cut into the sky.
        cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
        cairo_arc(cr, w * 0.86 + h * 0.035, h * 0.16 - h * 0.02, h * 0.068, 0, 2 * kPi);
        cairo_fill(cr);
        cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
        cairo_pop_group_to_source(cr);
        cairo_paint(cr);
        for (int k = 0; k < 9; ++k) {
            const double sx = w * (0.05 + 0.7 * std::fmod(k * 0.618034, 1.0));
            const double sy = h * (0.05 + 0.3 * std::fmod(k * 0.3819, 1.0));
            // Between 0.2 and 1, with each star a radian behind the next.
            const double twinkle = 0.6 + 0.4 * std::sin(time * 3 + k);
            cairo_set_source_rgba(cr, 1, 1, 0.85, twinkle);
            cairo_arc(cr, sx, sy, h * 0.006, 0, 2 * kPi);
            cairo_fill(cr);
        }
    }
    DrawScenery(cr, show, w, h);
    LayOver(cr, friends, width, height);
    if (caption) DrawCaption(cr, show, look, w, h, time);
    for (const ShowBeat& beat : show.beats) {
        // The last of the eight sparkles starts 0.7 s after the beat and lives 0.6 s, so 1.5 s
        // covers them all.
        if (!beat.sparkle || time < beat.at || time > beat.at + 1.5f) continue;
        for (int k = 0; k < 8; ++k) {
            Sparkle(cr, w * (0.12 + 0.76 * std::fmod(k * 0.618, 1.0)), h * (0.3 + 0.4 * std::fmod(k * 0.414, 1.0)),
                    h * 0.06, (time - beat.at - float(k) * 0.1f) / 0.6f);
        }
    }
    cairo_destroy(cr);
    cairo_surface_flush(surface);
    return surface;
}

// Reads the surface without changing or destroying it. The drawing has to be flushed by then, as
// DrawShow does before it returns.
std::vector<uint8_t> Rgb(cairo_surface_t* surface) {
    const int width = cairo_image_surface_get_width(surface), height = cairo_image_surface_get_height(surface);
    std::vector<uint8_t> rgb(size_t(width) * size_t(height) * 3);
    const uint8_t* data = cairo_image_surface_get_data(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            uint32_t pixel = 0;
            std::memcpy(&pixel, data + size_t(y) * size_t(stride) + size_t(x) * 4, 4);
            uint8_t* out = &rgb[(size_t(y) * size_t(width) + size_t(x)) * 3];
            out[0] = uint8_t(pixel >> 16);
            out[1] = uint8_t(pixel >> 8);
            out[2] = uint8_t(pixel);
        }
    }
    return rgb;
}

// Cairo hands over the PNG in pieces; `closure` is the string that collects them.
cairo_status_t AppendPng(void* closure, const unsigned char* data, unsigned int length) {
    static_cast<std::string*>(closure)->append(reinterpret_cast<const char*>(data), length);
    return CAIRO_STATUS_SUCCESS;
}

/// The menus' picture of a show: one of its frames, cut to the thumbnail's shape, in a rounded frame with a badge.
std::string Thumbnail(const Show& show, cairo_surface_t* frame, const std::vector<uint8_t>& friends) {
    // In the menus' pixels, drawn 1.5 times as fine: 396 by 291 texels. After the scale below, all
    // places are in units of 264 by 194.
    constexpr double kWide = 264, kHigh = 194, kDetail = 1.5, kRound = 26;
    const int width = int(kWide * kDetail), height = int(kHigh * kDetail);
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
    cairo_t* cr = cairo_create(surface);
    cairo_scale(cr, kDetail, kDetail);
    SetColor(cr, show.thumbnailColor);
    RoundedRect(cr, 0, 0, kWide, kHigh, kRound);
    cairo_fill(cr);
    // Close in on the friends, so that they fill the picture: the box round what the stage drew, with some meadow
    // and sky about it, in the thumbnail's shape and within the frame.
    const double inset = 7;
    cairo_save(cr);
    RoundedRect(cr, inset, inset, kWide - 2 * inset, kHigh - 2 * inset, kRound - inset);
    cairo_clip(cr);
    const int fw = cairo_image_surface_get_width(frame), fh = cairo_image_surface_get_height(frame);
    // Starts inside out, so that with no friend in sight `right` stays below `left` and the whole
    // frame is used.
    int left = fw, right = 0, top = fh, bottom = 0;
    for (int y = 0; y < fh; ++y) {
        for (int x = 0; x < fw; ++x) {
            // Counts what is at least a quarter opaque, so that faint edges do not widen the box.
            // The first test keeps a short buffer from being read past its end.
            if (size_t(y * fw + x) * 4 + 3 >= friends.size() || friends[size_t(y * fw + x) * 4 + 3] < 64) continue;
            left = std::min(left, x), right = std::max(right, x), top = std::min(top, y), bottom = std::max(bottom, y);
        }
    }
    const double aspect = (kWide - 2 * inset) / (kHigh - 2 * inset);
    // The cut has to hold 1.3 times the friends' height and 1.25 times their width. The opening is
    // 250 by 180, so friends 400 wide and 200 high need max(260, 500 / 1.39) = 360.
    double high = right > left ? std::max((bottom - top) * 1.3, (right - left) * 1.25 / aspect) : fh;
    // Comes no closer than 35% of the frame's height, so that one small friend is not blown up,
    // and goes no further out than the frame.
    high = std::clamp(high, fh * 0.35, double(fh));
    const double wide = high * aspect;
    // Keeps the cut within the frame's sides. The clamp needs `wide` to be no more than `fw`,
    // which holds for frames that are at least as wide for their height as the opening.
    const double cx = right > left ? std::clamp((left + right) / 2.0, wide / 2, fw - wide / 2) : fw / 2.0;
    const double cy = right > left ? std::clamp((top + bottom) / 2.0 - high * 0.02, high / 2, fh - high / 2) : fh / 2.0;
    const double scale = (kHigh - 2 * inset) / high;
    // The frame is painted with its middle at x = 0, so this brings the column `cx` to the middle
    // of the thumbnail and the top of the cut to the opening's upper edge.
    cairo_translate(cr, kWide / 2 - (cx - fw / 2.0) * scale, inset - (cy - high / 2) * scale);
    cairo_scale(cr, scale, scale);
    cairo_set_source_surface(cr, frame, -fw / 2.0, 0);
    // The filter belongs to the current source, so it is set after the source is.
    cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_BEST);
    cairo_paint(cr);
    // Ends the clip and the zoom as well, so the badge is placed in the thumbnail's own units.
    cairo_restore(cr);
    // The badge: a note for a song, a play sign for a video, top left in the sky, clear of the friends and of the
    // menus' tick at the top right.
    const double bx = 33, by = 33, r = 21;
    cairo_set_source_rgba(cr, 0.17, 0.14, 0.31, 0.25);
    cairo_arc(cr, bx, by + 2.5, r + 3, 0, 2 * kPi);
    cairo_fill(cr);
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_arc(cr, bx, by, r + 3, 0, 2 * kPi);
    cairo_fill(cr);
    SetColor(cr, show.thumbnailColor);
    cairo_arc(cr, bx, by, r, 0, 2 * kPi);
    cairo_fill(cr);
    cairo_set_source_rgb(cr, 1, 1, 1);
    // The glyphs are drawn for a badge of 26.
    cairo_translate(cr, bx, by);
    // Scales about the badge's middle: the glyphs below keep their places round (bx, by) and
    // shrink to 21/26.
    cairo_scale(cr, r / 26, r / 26);
    cairo_translate(cr, -bx, -by);
    // Any badge other than "song" gets the play sign.
    if (show.badge == "song") {
        cairo_arc(cr, bx - 8, by + 8, 5.5, 0, 2 * kPi);
        cairo_fill(cr);
        cairo_arc(cr, bx + 9, by + 5, 5.5, 0, 2 * kPi);
        cairo_fill(cr);
        cairo_rectangle(cr, bx - 3.5, by - 12, 3, 20);
        cairo_rectangle(cr, bx + 13.5, by - 15, 3, 20);
        cairo_fill(cr);
        cairo_move_to(cr, bx - 3.5, by - 12);
        cairo_line_to(cr, bx + 16.5, by - 15);
        cairo_line_to(cr, bx + 16.5, by - 9);
        cairo_line_to(cr, bx - 3.5, by - 6);
        cairo_close_path(cr);
        cairo_fill(cr);
    } else {
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        cairo_set_line_width(cr, 4);
        cairo_move_to(cr, bx - 7, by - 12);
        cairo_line_to(cr, bx + 12, by);
        cairo_line_to(cr, bx - 7, by + 12);
        cairo_close_path(cr);
        cairo_stroke_preserve(cr);
        cairo_fill(cr);
    }
    cairo_destroy(cr);
    std::string png;
    cairo_surface_write_to_png_stream(surface, AppendPng, &png);
    cairo_surface_destroy(surface);
    // A sprite's bytes are a header line, a newline and the picture. The first number goes up with
    // the detail, here to 150.
    return fmt::format("sprite {:g} 0.5 0.5 0 0 0 0 0\n", 100 * kDetail) + png;
}

/// The picture once, as MPEG-4 packets in the encoder's time base.
struct EncodedPicture {
    AVCodecParameters* parameters = nullptr;
    AVRational timeBase{1, 24};
    std::vector<AVPacket*> packets;
    // Owns the packets and the parameters, so it is handed on by reference; a copy would free them
    // twice. MuxShow clones what it writes, which lets all the languages share one picture.
    ~EncodedPicture() {
        for (AVPacket* packet : packets) av_packet_free(&packet);
        avcodec_parameters_free(&parameters);
    }
};

/// The menus' picture of the show's cast, standing on either side of its thumbnail: `kCastWide` by `kCastHigh` at
/// `kCastDetail` texels a pixel, with the thumbnail's place, `kCastGap` of it, left clear in the middle.
constexpr float kCastWide = 780, kCastHigh = 250, kCastDetail = 2, kCastGap = 0.42f;

std::string CastPicture(const Show& show, ShowStage& stage) {
    // 1560 by 500 texels.
    const int wide = int(kCastWide * kCastDetail), high = int(kCastHigh * kCastDetail);
    // The stage keeps this size afterwards, so the cast is drawn after the show's frames and not
    // before them.
    stage.Resize(wide, high);
    const SizeOf sizeOf = [&stage](int place, int number) { return stage.Prepare(place, number); };
    const CastLayout layout = LayOutCast(show, wide, high, kCastGap, sizeOf);
    // A moment to stand and breathe, as the friends do in the menus.
    const auto rgba = stage.Shoot(layout.friends, {}, layout.halfHeight, layout.ground, 0.6f);
    cairo_surface_t* surface = Surface(rgba, wide, high);
    std::string png;
    cairo_surface_write_to_png_stream(surface, AppendPng, &png);
    cairo_surface_destroy(surface);
    return fmt::format("sprite {:g} 0.5 0.5 0 0 0 0 0\n", 100 * kCastDetail) + png;
}

/// Draws the show's picture, with its friends on the stage, and encodes it; `thumbnail` gets the menus' picture.
void EncodeShowPicture(const Show& show, ShowStage& stage, EncodedPicture& out, std::string& thumbnail) {
    // The stage is made with the same rounding and clamping in BakeShows; the two have to agree,
    // as the friends are laid over the frame pixel for pixel.
    const int width = std::clamp(int(show.size.x) / 2 * 2, 16, 1920);
    const int height = std::clamp(int(show.size.y) / 2 * 2, 16, 1080);
    const int fps = std::clamp(show.fps, 1, 60);
    // At most 36000 frames, ten minutes at 60 a second.
    const int frames = std::clamp(int(std::lround(show.seconds * float(fps))), 1, 60 * 60 * 10);
    // Only carries the show's colours to the backdrop and the caption; its towers and title are
    // not drawn.
    Clip look;
    look.skyTop = show.skyTop;
    look.skyBottom = show.skyBottom;
    look.hillFar = show.hillFar;
    look.hillNear = show.hillNear;
    look.ink = show.ink;
    // H.264 keeps flat drawn pictures sharp at a third of MPEG-4's size; MPEG-4 stands in where it is missing.
    const AVCodec* codec = avcodec_find_encoder_by_name("libx264");
    const bool h264 = codec != nullptr;
    if (!codec) codec = avcodec_find_encoder(AV_CODEC_ID_MPEG4);
    AVCodecContext* encoder = codec ? avcodec_alloc_context3(codec) : nullptr;
    if (!encoder) throw std::runtime_error("there is no video encoder");
    encoder->width = width;
    encoder->height = height;
    encoder->time_base = AVRational{1, fps};
    encoder->framerate = AVRational{fps, 1};
    encoder->pix_fmt = AV_PIX_FMT_YUV420P;
    // At most two seconds between key frames.
    encoder->gop_size = fps * 2;
    // Set without asking the container, which does not exist yet: the packets go into MP4 files
    // later, and those keep the codec's headers at one place.
    encoder->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
    AVDictionary* settings = nullptr;
    if (h264) {
        encoder->thread_count = 1;  // the bake runs one show a core; one thread gives the same file every time
        encoder->max_b_frames = 0;  // frames in the order they are shown
        av_dict_set(&settings, "preset", "medium", 0);
        av_dict_set(&settings, "tune", "animation", 0);
        av_dict_set(&settings, "crf", "25", 0);
        av_dict_set(&settings, "profile", "main", 0);
    } else {
        encoder->bit_rate = 1200000;
    }
    const int opened = avcodec_open2(encoder, codec, &settings);
    // Opening leaves the settings that it did not use in the dictionary, so it is freed whether
    // that worked or not.
    av_dict_free(&settings);
    if (opened < 0) {
        avcodec_free_context(&encoder);
        throw std::runtime_error("the show's encoder cannot start");
    }
    // Kept beside the packets, because the encoder is gone by the time MuxShow reads their time
    // stamps.
    out.timeBase = encoder->time_base;
    out.parameters = avcodec_parameters_alloc();
    avcodec_parameters_from_context(out.parameters, encoder);
    AVFrame* frame = av_frame_alloc();
    AVPacket* packet = av_packet_alloc();
    frame->format = encoder->pix_fmt;
    frame->width = width;
    frame->height = height;
    av_frame_get_buffer(frame, 0);
    // A clone holds its own reference to the data, so the one packet can be filled again.
    const auto drain = [&] {
        while (avcodec_receive_packet(encoder, packet) == 0) out.packets.push_back(av_packet_clone(packet));
    };
    const SizeOf sizeOf = [&stage](int place, int number) { return stage.Prepare(place, number); };
    for (const auto& [place, number] : CastOf(show)) stage.Prepare(place, number);
    // Starts at what the first moment needs, so the show does not open with a zoom.
    float halfHeight = MomentAt(show, 0, sizeOf).fits, before = 0;
    for (int n = 0; n < frames; ++n) {
        av_frame_make_writable(frame);
        const float time = float(n) / float(fps);
        ShowMoment moment = MomentAt(show, time, sizeOf);
        // The camera eases out to fit a friend that grows, and back in when the friends are small again.
        halfHeight += (moment.fits - halfHeight) * (1 - std::exp(-3.0f / float(fps)));
        // The easing closes about 95% of the gap in a second at any frame rate, which may be too
        // slow for a friend that shoots up. The picture therefore shows at least 92% of what fits.
        halfHeight = std::max(halfHeight, moment.fits * 0.92f);
        for (const ShowBeat& beat : show.beats) {
            // A beat counts on the one frame whose time first reaches it: at 24 frames a second, a
            // beat at 1.02 s is passed over at 1.0 and taken at 1.042.
            if (beat.at > time || beat.at <= before || (!beat.wave && !beat.cheer)) continue;
            for (StageFriend& pose : moment.friends) {
                // A beat with a negative tower is meant for all the friends.
                if (beat.tower >= 0 && pose.place != beat.tower) continue;
                pose.wave = pose.wave || beat.wave;
                pose.cheer = pose.cheer || beat.cheer;
            }
        }
        // The last argument is the time since the frame before, 0 for the first.
        const auto friends = stage.Shoot(moment.friends, moment.cubes, halfHeight, kGround, n ? 1.0f / float(fps) : 0);
        before = time;
        cairo_surface_t* drawn = DrawShow(show, look, width, height, time, friends);
        // Half a frame of leeway picks the nearest frame: at 24 frames a second, 2.01 s takes the
        // one at 2.0. The test for an empty thumbnail lets it be made once; a moment past the end
        // leaves it empty, which the job refuses.
        if (!show.thumbnail.empty() && thumbnail.empty() && time + 0.5f / float(fps) >= show.thumbnailAt) {
            // The thumbnail is of the friends alone: the menus are no place for a caption cut in half.
            cairo_surface_t* plain = DrawShow(show, look, width, height, time, friends, false);
            thumbnail = Thumbnail(show, plain, friends);
            cairo_surface_destroy(plain);
        }
        const auto rgb = Rgb(drawn);
        cairo_surface_destroy(drawn);
        ToYuv(rgb, width, height, *frame);
        frame->pts = n;
        avcodec_send_frame(encoder, frame);
        drain();
    }
    // Brings out what the encoder held back, as in Encode; `out` is complete only after this
    // drain.
    avcodec_send_frame(encoder, nullptr);
    drain();
    av_packet_free(&packet);
    av_frame_free(&frame);
    avcodec_free_context(&encoder);
}

/// The tune with the words laid over it at their beats, 48 kHz stereo, as long as the show.
std::vector<float> MixShowSound(const Show& show, const Sound& tune, const std::vector<Sound>& words,
                                const std::vector<float>& starts) {
    // A frame here is one sample for the left and one for the right, side by side in `mix`.
    const int64_t frames = int64_t(double(show.seconds) * 48000);
    std::vector<float> mix(size_t(frames) * 2, 0.0f);
    const auto add = [&](const Sound& sound, double at, float volume) {
        // A show without a tune passes an empty sound, which adds nothing.
        if (sound.frames() == 0 || sound.rate <= 0) return;
        // How far to move in the sound for each sample of the mix. At 24 kHz it is 0.5, so each
        // second sample falls midway between two of the sound's and is blended from them.
        const double step = double(sound.rate) / 48000;
        const int64_t first = int64_t(at * 48000);
        for (int64_t i = 0; first + i < frames; ++i) {
            const double source = double(i) * step;
            const int64_t at0 = int64_t(source);
            // The blend needs a sample after this one, so the sound ends just before its last.
            if (at0 + 1 >= sound.frames()) break;
            const float t = float(source - double(at0));
            for (int c = 0; c < 2; ++c) {
                // A mono sound goes to both sides, and channels past the second are left out.
                const int channel = std::min(c, sound.channels - 1);
                const float a = sound.samples[size_t(at0 * sound.channels + channel)];
                const float b = sound.samples[size_t((at0 + 1) * sound.channels + channel)];
                // Sounds add up where they overlap, which may pass 1 until the peak is brought
                // down below.
                if (first + i >= 0) mix[size_t(first + i) * 2 + size_t(c)] += (a + (b - a) * t) * volume;
            }
        }
    };
    add(tune, 0, show.tuneVolume);
    for (size_t i = 0; i < words.size(); ++i) add(words[i], starts[i], 1.0f);
    // Fade the last second, so that the tune does not stop short, and keep the peaks in range.
    const int64_t fade = std::min<int64_t>(frames, 48000);
    for (int64_t i = 0; i < fade; ++i) {
        // Counts back from the end, so the very last sample is silent. A show shorter than a
        // second fades over its whole length.
        const float g = float(i) / float(fade);
        mix[size_t(frames - 1 - i) * 2] *= g;
        mix[size_t(frames - 1 - i) * 2 + 1] *= g;
    }
    float peak = 0;
    for (const float s : mix) peak = std::max(peak, std::abs(s));
    // Scales the whole mix by one factor, which keeps tune and words in proportion: a peak of 1.9
    // halves everything. A quieter mix is not raised.
    if (peak > 0.95f) {
        for (float& s : mix) s *= 0.95f / peak;
    }
    return mix;
}

/// The picture and one language's sound, as an MP4 that starts playing before it has all arrived.
std::string MuxShow(const EncodedPicture& picture, const std::vector<float>& sound, const std::filesystem::path& file) {
    // Encodes the sound but copies the picture's packets as they are, so another language costs no
    // more drawing and has the very same picture.
    AVFormatContext* format = nullptr;
    if (avformat_alloc_output_context2(&format, nullptr, "mp4", file.c_str()) < 0 || !format) {
        throw std::runtime_error("the show's container cannot be made");
    }
    const AVCodec* aac = avcodec_find_encoder(AV_CODEC_ID_AAC);
    AVCodecContext* audio = aac ? avcodec_alloc_context3(aac) : nullptr;
    AVFrame* frame = av_frame_alloc();
    AVPacket* packet = av_packet_alloc();
    // Serves the exits from here on, as the cleanup in Encode does.
    const auto cleanup = [&] {
        av_packet_free(&packet);
        av_frame_free(&frame);
        avcodec_free_context(&audio);
        if (format && format->pb) avio_closep(&format->pb);
        avformat_free_context(format);
    };
    AVStream* video = avformat_new_stream(format, nullptr);
    AVStream* voice = avformat_new_stream(format, nullptr);
    if (!audio || !video || !voice) {
        cleanup();
        throw std::runtime_error("there is no AAC encoder");
    }
    avcodec_parameters_copy(video->codecpar, picture.parameters);
    // The tag may belong to another container; 0 lets the muxer choose its own.
    video->codecpar->codec_tag = 0;
    video->time_base = picture.timeBase;
    audio->sample_rate = 48000;
    audio->ch_layout = AV_CHANNEL_LAYOUT_STEREO;
    audio->sample_fmt = AV_SAMPLE_FMT_FLTP;
    audio->bit_rate = 96000;
    audio->time_base = AVRational{1, 48000};
    audio->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
    AVDictionary* options = nullptr;
    // Moves the file's index in front of the media when the trailer is written, so that a player
    // need not fetch the end first.
    av_dict_set(&options, "movflags", "+faststart", 0);
    if (avcodec_open2(audio, aac, nullptr) < 0 || avcodec_parameters_from_context(voice->codecpar, audio) < 0) {
        cleanup();
        throw std::runtime_error("the show's sound encoder cannot start");
    }
    voice->time_base = audio->time_base;
    if (avio_open(&format->pb, file.c_str(), AVIO_FLAG_WRITE) < 0 || avformat_write_header(format, &options) < 0) {
        av_dict_free(&options);
        cleanup();
        throw std::runtime_error("the show cannot be written");
    }
    av_dict_free(&options);
    // Sound and picture go in by time, so that the file interleaves them closely.
    size_t nextPicture = 0;
    // Writes the pictures that are due by `until`, in seconds, and remembers where it stopped. A
    // negative `until` writes all that are left.
    const auto writePictures = [&](double until) {
        while (nextPicture < picture.packets.size()) {
            const AVPacket* source = picture.packets[nextPicture];
            if (until >= 0 && double(source->pts) * av_q2d(picture.timeBase) > until) break;
            // Rescaling changes the packet, and the next language needs the original, so a clone
            // goes in. Writing takes over the clone's data, but the emptied packet still has to be
            // freed.
            AVPacket* copy = av_packet_clone(source);
            av_packet_rescale_ts(copy, picture.timeBase, video->time_base);
            copy->stream_index = video->index;
            av_interleaved_write_frame(format, copy);
            av_packet_free(&copy);
            ++nextPicture;
        }
    };
    // The encoder names the number of samples it wants at a time; 1024 stands in when it names
    // none.
    const int block = audio->frame_size > 0 ? audio->frame_size : 1024;
    const int64_t frames = int64_t(sound.size() / 2);
    frame->format = audio->sample_fmt;
    frame->ch_layout = audio->ch_layout;
    frame->sample_rate = 48000;
    frame->nb_samples = block;
    av_frame_get_buffer(frame, 0);
    const auto drain = [&] {
        while (avcodec_receive_packet(audio, packet) == 0) {
            av_packet_rescale_ts(packet, audio->time_base, voice->time_base);
            packet->stream_index = voice->index;
            av_interleaved_write_frame(format, packet);
        }
    };
    for (int64_t at = 0; at < frames; at += block) {
        // The pictures due by the start of this block go in before its sound.
        writePictures(double(at) / 48000);
        av_frame_make_writable(frame);
        auto* left = reinterpret_cast<float*>(frame->data[0]);
        auto* right = reinterpret_cast<float*>(frame->data[1]);
        for (int i = 0; i < block; ++i) {
            const int64_t k = at + i;
            // The last block is filled up with silence, since each frame sent has a whole block of
            // samples.
            left[i] = k < frames ? sound[size_t(k) * 2] : 0;
            right[i] = k < frames ? sound[size_t(k) * 2 + 1] : 0;
        }
        // The time base is one sample, so the position is the time stamp.
        frame->pts = at;
        avcodec_send_frame(audio, frame);
        drain();
    }
    avcodec_send_frame(audio, nullptr);
    drain();
    // The pictures that come after the start of the last block of sound.
    writePictures(-1);
    av_write_trailer(format);
    cleanup();
    return ReadFile(file);
}

}  // namespace

/// What each show makes, for the records that name it before the show step has drawn it.
void PromiseShows(Bakery& bakery) {
    for (const Source* source : bakery.Sources(".show.yaml")) {
        // "videos/count.show.yaml" promises "videos/count_en", "videos/count_es" and
        // "videos/count_pt", the addresses that BakeShows gives its videos.
        for (const auto& locale : kShowLocales) bakery.Promise(source->address() + "_" + locale, "video");
        const Data description = source->Yaml();
        if (const Data* thumbnail = description.Find("thumbnail"); thumbnail && !thumbnail->text.empty()) {
            bakery.Promise(thumbnail->text, "sprite");
            if (description.Find("castLeft") || description.Find("castRight")) {
                bakery.Promise(thumbnail->text + "_cast", "sprite");
            }
        }
    }
}

// Gathers the voices first, then checks each show on the main thread and makes a job of it, and
// runs all the jobs at the end. A show with a mistake is refused and passed over, so one run
// reports the problems of all the shows.
void BakeShows(Bakery& bakery) {
    av_log_set_level(AV_LOG_ERROR);
    // By speaker, then by locale.
    std::map<std::string, std::map<std::string, SpeechVoice>> voices;
    for (const Source* source : bakery.Sources("voices.yaml", "lines/")) {
        try {
            const Data data = source->Yaml();
            for (const Data& speaker : data.items) {
                for (const Data& locale : speaker.items)
                    voices[speaker.key][locale.key] = SpeechVoice::FromData(locale);
            }
        } catch (const std::exception& error) {
            bakery.Refuse(error.what());
        }
    }
    // The friends are drawn as the game builds them, so a change to how they are built draws the shows again.
    const std::string figures = bakery.DigestOf({"content/characters", "src/characters", "src/engine/render"});
    std::vector<Job> jobs;
    int count = 0;
    for (const Source* source : bakery.Sources(".show.yaml")) {
        Log::TakeErrors();
        Show probe;
        Fields::Fill(probe, source->Yaml());
        // The log was emptied before the probe was filled, as in BakeClips.
        const auto wrong = Log::TakeErrors();
        for (std::string line : wrong) {
            if (const size_t end = line.find("] "); line.starts_with('[') && end != std::string::npos)
                line.erase(0, end + 2);
            bakery.Refuse(line);
        }
        if (!wrong.empty()) continue;
        std::string tune;
        if (!probe.tune.empty()) {
            // The tune's name may be the start of a path; the first match in order of path is
            // taken.
            const auto found = bakery.Sources(".abc", probe.tune);
            if (found.empty()) {
                bakery.Refuse(fmt::format("content/{}: there is no tune '{}'", source->path, probe.tune));
                continue;
            }
            tune = found.front()->bytes;
        }
        std::map<std::string, SpeechVoice> speaker;
        bool missing = false;
        for (const auto& locale : kShowLocales) {
            const auto who = voices.find(probe.speaker);
            if (who == voices.end() || !who->second.contains(locale)) {
                bakery.Refuse(
                    fmt::format("content/{}: no voice for '{}' in '{}'", source->path, probe.speaker, locale));
                // Goes on to the next locale, so that all the missing voices are named before the
                // show is passed over.
                missing = true;
                continue;
            }
            speaker[locale] = who->second.at(locale);
        }
        if (missing) continue;
        std::string described;
        // A map goes through the locales in order, so the same voices give the same inputs on each
        // run. A changed voice has the show made again.
        for (const auto& [locale, voice] : speaker) described += locale + ":" + voice.Describe() + "\n";
        // Only names the job's own folder; the job creates it when it runs, so a cached show needs
        // none.
        const std::filesystem::path scratch = bakery.Scratch() / fmt::format("show{}", count++);
        jobs.push_back({source->path,
                        std::string(kShowVersion) + "\n" + source->bytes + "\n" + tune + "\n" + described + figures,
                        [source, scratch, tune, speaker] {
                            Show show;
                            Fields::Fill(show, source->Yaml());
                            std::filesystem::create_directories(scratch);
                            const Sound music = tune.empty() ? Sound{} : RenderScore(tune, scratch, false);
                            EncodedPicture picture;
                            std::string thumbnail, cast;
                            {
                                // The stage lives in a block of its own, so it is gone before the
                                // speech and the muxing begin.
                                ShowStage stage(std::clamp(int(show.size.x) / 2 * 2, 16, 1920),
                                                std::clamp(int(show.size.y) / 2 * 2, 16, 1080));
                                EncodeShowPicture(show, stage, picture, thumbnail);
                                // Comes second because CastPicture changes the size of the stage.
                                if (!show.thumbnail.empty() && (!show.castLeft.empty() || !show.castRight.empty())) {
                                    cast = CastPicture(show, stage);
                                }
                            }
                            std::vector<Pack::Item> items;
                            if (!cast.empty()) items.push_back({show.thumbnail + "_cast", "sprite", cast, {}});
                            if (!show.thumbnail.empty()) {
                                if (thumbnail.empty())
                                    throw std::runtime_error("the thumbnail's moment is past the end");
                                items.push_back({show.thumbnail, "sprite", thumbnail, {}});
                            }
                            // From here on only the sound differs: each language takes the same
                            // encoded picture and the same tune.
                            for (const auto& locale : kShowLocales) {
                                std::vector<std::string> texts;
                                std::vector<float> starts;
                                for (const ShowBeat& beat : show.beats) {
                                    // A beat without words in this language stays silent. Texts
                                    // and starts grow together, as MixShowSound pairs each word
                                    // with its start by position.
                                    if (beat.say.In(locale).empty()) continue;
                                    texts.push_back(beat.say.In(locale));
                                    starts.push_back(beat.at);
                                }
                                std::vector<Sound> words =
                                    texts.empty() ? std::vector<Sound>{} : Speak(speaker.at(locale), texts, scratch);
                                for (Sound& word : words) {
                                    // Silence before a word would make it sound later than its
                                    // beat.
                                    TrimSilence(word);
                                    Level(word, -16, -1);
                                }
                                const auto mix = MixShowSound(show, music, words, starts);
                                items.push_back({source->address() + "_" + locale,
                                                 "video",
                                                 MuxShow(picture, mix, scratch / ("show_" + locale + ".mp4")),
                                                 {}});
                            }
                            return items;
                        }});
    }
    // The stage needs an engine, so these jobs run in processes of their own and not on the
    // bakery's threads. Make has joined its threads by the time an earlier step ends, as
    // RunInEngine demands.
    bakery.RunInEngine("shows", jobs);
}
