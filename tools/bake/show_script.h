#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "bake/show_stage.h"
#include "engine/content/fields.h"

// The script of a song or video (`*.show.yaml`): where its friends stand, and what happens at each beat. From it
// follows where everyone is at any moment, which the stage then draws.

struct ShowWords {
    std::string en, es, pt;
    void Bind(Fields& fields) { FIELDS(en, es, pt); }
    const std::string& In(const std::string& locale) const { return locale == "es" ? es : locale == "pt" ? pt : en; }
};

struct ShowBeat {
    float at = 0;
    /// The place whose friend grows, hops, is counted or is joined, counted from 0.
    int tower = -1;
    /// Cubes that fall onto that friend, which then becomes the friend of the new number.
    int add = 0;
    /// A place (counted from 0) whose friend jumps over onto `tower`'s, and the two become one.
    int join = -1;
    /// Shown big at the top until the next caption; "-" clears it.
    std::string caption;
    ShowWords say;
    bool hop = false;
    bool sparkle = false;
    /// Every place goes back to the friend it started with, to be built again.
    bool clear = false;
    /// Counts the first cubes of `tower`'s friend, each jumping as it is counted; -1 leaves the count as it is.
    int count = -1;
    /// `tower`'s friend (every friend when there is no `tower`) waves, or cheers.
    bool wave = false;
    bool cheer = false;

    void Bind(Fields& fields) { FIELDS(at, tower, add, join, caption, say, hop, sparkle, clear, count, wave, cheer); }
};

struct ShowTowerPlace {
    float x = 0.5f;  // of the frame's width
    /// The friend who stands there from the first frame; 0 for none.
    int start = 0;
    void Bind(Fields& fields) { FIELDS(x, start); }
};

struct Show {
    Vec2 size{960, 540};
    float seconds = 30;
    int fps = 24;
    Color skyTop{0.31f, 0.7f, 0.96f, 1};
    Color skyBottom{0.85f, 0.95f, 1, 1};
    Color hillFar{0.71f, 0.9f, 0.66f, 1};
    Color hillNear{0.37f, 0.8f, 0.36f, 1};
    Color ink{0.17f, 0.14f, 0.31f, 1};
    std::vector<ShowTowerPlace> towers;
    std::vector<ShowBeat> beats;
    /// An ABC score under content/, played under the words, and its loudness.
    std::string tune;
    float tuneVolume = 0.45f;
    /// Beats a minute that the friends bounce to; 0 for none.
    float bpm = 0;
    /// Who says the words, as lines/voices.yaml names them.
    std::string speaker = "narrator";
    /// A moon and stars in place of the sun.
    bool night = false;
    /// The address of the picture that the menus show for the show, drawn from its frame at `thumbnailAt` seconds
    /// in a rounded frame of `thumbnailColor` with a badge: "song" a note, anything else a play sign.
    std::string thumbnail;
    float thumbnailAt = 0;
    Color thumbnailColor{0.61f, 0.42f, 0.95f, 1};
    std::string badge = "song";
    /// The friends who stand in the menus on either side of the thumbnail, nearest it first, drawn at one cube size
    /// as `<thumbnail>_cast`; a tall one stands lower, its top in view.
    std::vector<int> castLeft, castRight;
    /// Trees, bushes and flowers on the far hill, one look a land: "meadow", "beach", "forest", "snow" or "night".
    std::string scenery = "meadow";

    void Bind(Fields& fields) {
        FIELDS(size, seconds, fps, skyTop, skyBottom, hillFar, hillNear, ink, towers, beats, tune);
        FIELDS(tuneVolume, bpm, speaker, night, thumbnail, thumbnailAt, thumbnailColor, badge, castLeft, castRight);
        FIELDS(scenery);
    }
};

/// Seconds that a cube takes to fall onto its friend, between one row of five cubes and the next, and that a friend
/// takes to jump onto another.
inline constexpr float kFall = 0.5f;
inline constexpr float kFallEvery = 0.08f;
inline constexpr float kSlide = 0.9f;
inline constexpr float kHop = 0.45f;
/// Where the ground is, and how high a friend may reach, as parts of the frame's height from its top: the caption
/// has the top.
inline constexpr float kGround = 0.87f;
inline constexpr float kTopmost = 0.3f;
/// The camera never comes closer than this many cubes above and below its middle, as close as meet-and-trace.
inline constexpr float kNearest = 4.2f;

/// What a friend's size is, in cubes; the stage builds it to find out.
using SizeOf = std::function<Vec3(int place, int number)>;

/// Where everyone is at one moment of a show.
struct ShowMoment {
    std::vector<StageFriend> friends;
    std::vector<StageCube> cubes;
    /// The camera's half height that fits every friend, in cubes.
    float fits = kNearest;
};

/// Where everyone is at `time`, their sizes known from `sizeOf`. Wave and cheer are left to the caller, which knows
/// the frame before.
ShowMoment MomentAt(const Show& show, float time, const SizeOf& sizeOf);
/// Every friend that the show ever shows, at its place, as (place, number).
std::vector<std::pair<int, int>> CastOf(const Show& show);

/// The menus' picture of a show's cast, `wide` by `high` pixels with a gap in its middle of `gap` of its width for the
/// thumbnail: where each friend stands, as a fraction of the width, and how far it sinks below the ground so that a
/// tall one shows its top, in cubes. The camera shows `halfHeight` cubes above and below the middle.
struct CastLayout {
    float halfHeight = 4;
    float ground = 0.97f;
    std::vector<StageFriend> friends;
};
CastLayout LayOutCast(const Show& show, int wide, int high, float gap, const SizeOf& sizeOf);
