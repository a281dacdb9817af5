#pragma once

#include <string>
#include <vector>

#include "engine/scene/enum_names.h"

/// The letter sounds: single letters, letter teams, blends and vowel sounds, and every key a letter character can be.
/// "or" is a word of C++, so its enumerators carry a trailing underscore; the names given out are the sounds' own.
namespace Letter {

enum class Types { Singles, Teams, Blends, Vowels, None };

// clang-format off
enum class Singles { a, b, c, d, e, f, g, h, i, j, k, l, m, n, o, p, q, r, s, t, u, v, w, x, y, z };
enum class Teams {
    ai, air, ar, au, aw, ay, ch, ck, dd, ea, ee, ear, er, ey, ff, ie, igh, ir, ll, ng, oa, oi, oo, or_, ou, ow, oy, ph,
    qu, sh, ss, th, ue, ur, wh, zz
};
enum class Blends { cl, cr, fr, mp, nd, nk, nt, pr, st };
enum class Vowels { a_e, e_e, i_e, o_e, u_e, ai, ay, au, aw, ea, ee, igh, oa, oi, oo, ou, ow, oy, ue, y_y };
enum class Keys {
    a_e, e_e, i_e, o_e, u_e, a, b, c, d, e, f, g, h, i, j, k, l, m, n, o, p, q, r, s, t, u, v, w, x, y, z, ae, ai, air,
    au, ar, ay, aw, ch, ck, cl, cr, dd, ea, ear, ee, er, ey, ew, fr, ie, igh, ir, ll, ff, nd, ng, nk, nt, oa, oi, oo,
    or_, ou, ow, oy, ph, pr, qu, sh, ss, st, th, ue, ur, wh, zz, bl, br, dr, fl, gh, gl, gr, sc, sk, sl, sm, sn, sp, sw,
    tr, tw, nth, sch, scr, shr, spl, spr, squ, str, thr, mp, o_o, y_y
};
// clang-format on

/// The names of each enumeration, in value order.
std::vector<std::string> KeyValues();
std::vector<std::string> SingleValues();
std::vector<std::string> TeamValues();
std::vector<std::string> BlendValues();
std::vector<std::string> VowelValues();
/// The name of one key, such as "igh".
std::string NameOf(Keys key);

}  // namespace Letter

template <>
inline constexpr int kEnumLimit<Letter::Keys> = 105;
