/*
 * Works out which friends and falling cubes a show has at a given time, where they stand and how
 * large a view they need. MomentAt keeps nothing between calls: it replays the beats from the
 * start up to that time and then poses the result, so moments can be asked for in any order.
 * CastOf samples it frame by frame to collect the friends that appear, while LayOutCast separately
 * places the standing rows on both sides of a gap.
 */
#include "bake/show_script.h"

#include <algorithm>
#include <cmath>
#include <set>

#include "characters/tallycube_globals.h"

namespace {

// Fast at first, then slowing: half the time covers 1 - 0.125 = 0.875 of the way.
float EaseOutCubic(float u) {
    u = Clamp01(u);
    return 1 - (1 - u) * (1 - u) * (1 - u);
}

/// Cubes fall five abreast, a row at a time.
int Rows(int cubes) { return (std::max(cubes, 1) + 4) / 5; }

}  // namespace

ShowMoment MomentAt(const Show& show, float time, const SizeOf& sizeOf) {
    struct Place {
        int number = 0;
        // Far enough back that the half-second landing squash is long over at time 0 for a place
        // that has not changed.
        float changedAt = -10, hopAt = -10;
        int lit = 0;
        // Jumping onto another place: which, from when, and the number it brings.
        int into = -1;
        float slideAt = 0;
    };
    std::vector<Place> places;
    for (const auto& place : show.towers) places.push_back({.number = std::max(0, place.start)});
    const int count = int(places.size());
    const auto valid = [count](int i) { return i >= 0 && i < count; };
    ShowMoment moment;
    struct Falling {
        int place, from, add;
        float at;
    };
    std::vector<Falling> falling;
    const auto land = [&](float until) {
        // Cubes and jumps that have landed by `until` change the numbers.
        for (auto it = falling.begin(); it != falling.end();) {
            // A group counts as landed when its last row is down: 7 cubes make 2 rows, so that is
            // kFallEvery + kFall after `at`.
            const float landed = it->at + float(Rows(it->add) - 1) * kFallEvery + kFall;
            if (landed > until) {
                ++it;
                continue;
            }
            Place& place = places[size_t(it->place)];
            place.number += it->add;
            place.changedAt = landed;
            place.lit = 0;
            it = falling.erase(it);
        }
        // Jumps are settled after falls, so a 3 whose 2 cubes have landed by `until` brings 5 to
        // its base.
        for (int i = 0; i < count; ++i) {
            Place& mover = places[size_t(i)];
            if (mover.into < 0 || mover.slideAt + kSlide > until) continue;
            Place& base = places[size_t(mover.into)];
            base.number += mover.number;
            base.changedAt = mover.slideAt + kSlide;
            base.lit = 0;
            mover.number = 0;
            mover.into = -1;
        }
    };
    // The beats must be in order of time, since the first one later than `time` ends the replay.
    for (const ShowBeat& beat : show.beats) {
        if (beat.at > time) break;
        // Landings due by now come first, so that `from` and the test for a jump below see
        // up-to-date numbers.
        land(beat.at);
        if (beat.clear) {
            // Drops cubes in the air and, with fresh places, jumps under way. The beat's other
            // fields still apply, so one beat can clear and add.
            falling.clear();
            for (int i = 0; i < count; ++i) {
                places[size_t(i)] = {.number = std::max(0, show.towers[size_t(i)].start), .changedAt = beat.at};
            }
        }
        if (!valid(beat.tower)) continue;
        Place& place = places[size_t(beat.tower)];
        if (beat.add > 0) falling.push_back({beat.tower, place.number, beat.add, beat.at});
        if (beat.hop) place.hopAt = beat.at;
        if (beat.count >= 0) place.lit = beat.count;
        // `join` is the one that moves and the beat's tower is its base; an empty place has nobody
        // to send.
        if (valid(beat.join) && beat.join != beat.tower && places[size_t(beat.join)].number > 0) {
            places[size_t(beat.join)].into = beat.tower;
            places[size_t(beat.join)].slideAt = beat.at;
        }
    }
    land(time);

    const double beatSeconds = show.bpm > 0 ? 60.0 / show.bpm : 0;
    const float aspect = show.size.x / std::max(1.0f, show.size.y);
    for (int i = 0; i < count; ++i) {
        const Place& place = places[size_t(i)];
        if (place.number <= 0) continue;
        StageFriend pose{.place = i, .number = place.number, .x = show.towers[size_t(i)].x, .lit = place.lit};
        const Vec3 size = sizeOf(i, place.number);
        // A bounce on every beat of the tune, feet on the ground at each beat.
        if (beatSeconds > 0) {
            // Neighbours are half a beat apart. At 120 bpm and 0.25 s, place 0 is at phase 0.5,
            // the top of its bounce, and place 1 at phase 0, on the ground.
            const double phase = std::fmod(double(time) / beatSeconds + i * 0.5, 1.0);
            pose.lift = float(std::sin(phase * kPi)) * 0.22f;
            pose.squash = 1 + 0.06f * float(std::cos(phase * 2 * kPi));
        }
        const float sinceHop = time - place.hopAt;
        if (sinceHop >= 0 && sinceHop < kHop) pose.lift += std::sin(sinceHop / kHop * kPi) * 0.9f;
        // A new friend lands with a squash and springs up.
        const float sinceChange = time - place.changedAt;
        if (sinceChange >= 0 && sinceChange < 0.5f) {
            // Starts at a factor of 0.78 and swings about 1; by 0.5 s the swing is under half a
            // percent, so stopping there hardly shows.
            pose.squash *= 1 - 0.22f * std::exp(-sinceChange * 8) * std::cos(sinceChange * 22);
        }
        if (place.into >= 0) {
            const Place& base = places[size_t(place.into)];
            // Replaces the bounce and the hop. Half way through the slide u is 0.875, so the lift
            // is 0.875 of the base's height plus about 0.96 of the arc.
            const float u = EaseOutCubic((time - place.slideAt) / kSlide);
            const float toX = show.towers[size_t(place.into)].x;
            const float onTop = base.number > 0 ? sizeOf(place.into, base.number).y : 0;
            pose.x += (toX - pose.x) * u;
            pose.lift = onTop * u + std::sin(u * kPi) * 2.5f;
            pose.squash = 1;
        }
        moment.friends.push_back(pose);
        // Fit it, and where it will stand when what falls onto it has landed.
        for (const Vec3 fit : {size}) {
            const float high = (fit.y + pose.lift + 0.4f) / (2 * (kGround - kTopmost));
            // The share of the width from the friend's middle to the nearer side, less a margin of
            // 0.03: at x = 0.8 it is 0.17. Near zero or below, the division would give a huge or
            // negative size, so kNearest stands in.
            const float room = 0.47f - std::abs(pose.x - 0.5f);
            const float wide = room > 0.05f ? (fit.x * 0.5f + 0.3f) / (room * 2 * aspect) : kNearest;
            moment.fits = std::max({moment.fits, high, wide});
        }
    }
    // Comes after the friends because a cube's starting height is taken from moment.fits, which
    // their sizes have raised by then.
    for (const Falling& fall : falling) {
        const Place& place = places[size_t(fall.place)];
        const float top = place.number > 0 ? sizeOf(fall.place, place.number).y : 0;
        // Only beats with a positive `add` make a group, so `across` is at least 1 and safe to
        // divide by.
        const int across = std::min(fall.add, 5);
        for (int k = 0; k < fall.add; ++k) {
            const int row = k / across, column = k % across;
            const float u = Clamp01((time - fall.at - float(row) * kFallEvery) / kFall);
            if (time < fall.at + float(row) * kFallEvery) continue;
            StageCube cube;
            // In the colour of the friend it makes, or past ten of that friend's ones.
            const int made = std::max(1, fall.from + fall.add);
            // 13 takes the colour of 3, and 20, whose last digit is 0, that of 10.
            cube.color = TallycubeGlobals::GetColor(made <= 10 ? made : made % 10 ? made % 10 : 10, 0);
            cube.x = show.towers[size_t(fall.place)].x;
            // Columns are centred on the place: three across stand at -1.02, 0 and 1.02.
            cube.dx = (float(column) - float(across - 1) / 2) * 1.02f;
            // Falling faster and faster from above the frame, as things fall.
            cube.y = top + float(row) * 1.02f + (1 - u * u) * moment.fits * 2.2f;
            moment.cubes.push_back(cube);
        }
        // Makes room for the whole pile as soon as its fall begins. Rows are rounded up: 7 cubes,
        // 5 across, count as 2.
        moment.fits =
            std::max(moment.fits, (top + float((fall.add + across - 1) / across) + 0.4f) / (2 * (kGround - kTopmost)));
    }
    return moment;
}

/// Every friend that a show ever shows, at its place.
std::vector<std::pair<int, int>> CastOf(const Show& show) {
    std::set<std::pair<int, int>> cast;
    const float step = 1.0f / float(std::max(1, show.fps));
    // Sizes affect only lift and fit, not which friends appear, so a unit cube will do.
    const SizeOf none = [](int, int) { return Vec3(1); };
    for (float t = 0; t <= show.seconds; t += step) {
        for (const StageFriend& pose : MomentAt(show, t, none).friends) cast.insert({pose.place, pose.number});
    }
    return {cast.begin(), cast.end()};
}

CastLayout LayOutCast(const Show& show, int wide, int high, float gap, const SizeOf& sizeOf) {
    CastLayout layout;
    const float cube = float(high) / (2 * layout.halfHeight);  // pixels
    const float tallest = 2 * layout.halfHeight * (layout.ground - 0.05f);
    for (const int side : {-1, 1}) {
        const auto& numbers = side < 0 ? show.castLeft : show.castRight;
        // From the gap's edge outwards, half a cube between friends.
        float edge = float(wide) * (0.5f + float(side) * gap / 2) / cube;
        // `edge` is in cubes from the frame's left side: 1000 pixels wide, a gap of 0.2 and 50
        // pixels a cube start the right row at 12 and the left at 8.
        for (size_t i = 0; i < numbers.size(); ++i) {
            // Runs 1001, 1002 to the right and 999, 998 to the left, so that sizeOf can tell the
            // two rows apart.
            const int place = 1000 + side * int(i + 1);
            const Vec3 size = sizeOf(place, numbers[i]);
            const float half = (size.x - 1) / 2 + 0.35f;
            edge += float(side) * (half + 0.25f);
            StageFriend pose{.place = place, .number = numbers[i], .x = edge * cube / float(wide)};
            // A friend taller than the room is sunk by the excess to keep its top in view: 12 high
            // with room for 10 gives -2.
            pose.lift = std::min(0.0f, tallest - size.y);
            layout.friends.push_back(pose);
            edge += float(side) * (half + 0.25f);
        }
    }
    return layout;
}
