/*
 * Holds the names of the letter sounds as space-separated lists and splits them into words at each
 * call. NameOf uses a key's value as an index into the key list, so that list must keep the order
 * of the Keys enumeration.
 */
#include "characters/letters/letter.h"

#include <sstream>

namespace Letter {
namespace {

std::vector<std::string> Words(const char* text) {
    std::istringstream in(text);
    std::vector<std::string> words;
    for (std::string word; in >> word;) words.push_back(word);
    return words;
}

}  // namespace

std::vector<std::string> KeyValues() {
    // The pieces join into one string, so each needs its space at the break; without it "dd" and
    // "ea" would become one word and shift every later name.
    return Words(
        "a_e e_e i_e o_e u_e a b c d e f g h i j k l m n o p q r s t u v w x y z ae ai air au ar ay aw ch ck cl cr dd "
        "ea "
        "ear ee er ey ew fr ie igh ir ll ff nd ng nk nt oa oi oo or ou ow oy ph pr qu sh ss st th ue ur wh zz bl br dr "
        "fl "
        "gh gl gr sc sk sl sm sn sp sw tr tw nth sch scr shr spl spr squ str thr mp o_o y_y");
}

std::vector<std::string> SingleValues() { return Words("a b c d e f g h i j k l m n o p q r s t u v w x y z"); }

std::vector<std::string> TeamValues() {
    return Words(
        "ai air ar au aw ay ch ck dd ea ee ear er ey ff ie igh ir ll ng oa oi oo or ou ow oy ph qu sh ss th ue ur "
        "wh zz");
}

std::vector<std::string> BlendValues() { return Words("cl cr fr mp nd nk nt pr st"); }

std::vector<std::string> VowelValues() {
    return Words("a_e e_e i_e o_e u_e ai ay au aw ea ee igh oa oi oo ou ow oy ue y_y");
}

std::string NameOf(Keys key) {
    const auto names = KeyValues();
    // Key value 5 gives "a". A value past the end gives an empty string, as does a negative one,
    // which the cast makes huge.
    return size_t(key) < names.size() ? names[size_t(key)] : std::string();
}

}  // namespace Letter
