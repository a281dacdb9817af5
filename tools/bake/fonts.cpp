/*
 * Reads each listed typeface file whole and adds its bytes to the bakery as a "font" item; a file
 * that cannot be read becomes a refusal that names its address.
 */
#include "bake/bakery.h"
#include "bake/steps.h"

// The typefaces come from the system's font packages, as they are.
void BakeFonts(Bakery& bakery) {
    static constexpr std::array<std::pair<const char*, const char*>, 4> kFonts{{
        {"font/andika", "/usr/share/fonts/truetype/andika/Andika-Regular.ttf"},
        {"font/andika_bold", "/usr/share/fonts/truetype/andika/Andika-Bold.ttf"},
        {"font/quicksand", "/usr/share/fonts/truetype/quicksand/Quicksand-Bold.ttf"},
        {"font/nanum", "/usr/share/fonts/truetype/nanum/NanumSquareRoundB.ttf"},
    }};
    for (const auto& [address, file] : kFonts) {
        // Caught one font at a time, so that a bake lacking two of the files reports both.
        try {
            bakery.Add({address, "font", ReadFile(file), {}});
        } catch (const std::exception& error) {
            bakery.Refuse(std::string(address) + ": " + error.what() + " (is its font package installed?)");
        }
    }
    bakery.Progress("fonts", kFonts.size(), kFonts.size(), true);
}
