/*
 * Spells whole numbers from 1 to 100 in six languages. NumberWords checks the range once and picks
 * a language by its code; the functions behind it index their tables without checks and rely on
 * that. Most of them follow one pattern: 100 is a fixed word, small numbers come straight from a
 * table, and the rest are joined from a ten and a unit.
 */
#include "bake/sound/number_words.h"

#include <array>

namespace {

using Words = std::array<const char*, 20>;
using Tens = std::array<const char*, 10>;

// The empty entries at the start of the tables are never spoken, since n is at least 1 and the
// tens are used from 20 up. A round ten has no unit and so no hyphen: 40 gives "forty", 42 gives
// "forty-two".
std::string English(int n) {
    static const Words ones = {"",         "one",     "two",     "three",     "four",     "five",    "six",
                               "seven",    "eight",   "nine",    "ten",       "eleven",   "twelve",  "thirteen",
                               "fourteen", "fifteen", "sixteen", "seventeen", "eighteen", "nineteen"};
    static const Tens tens = {"", "", "twenty", "thirty", "forty", "fifty", "sixty", "seventy", "eighty", "ninety"};
    if (n == 100) return "one hundred";
    if (n < 20) return ones[n];
    return std::string(tens[n / 10]) + (n % 10 ? std::string("-") + ones[n % 10] : "");
}

std::string German(int n) {
    static const Words ones = {"",         "eins",     "zwei",     "drei",     "vier",     "fünf",    "sechs",
                               "sieben",   "acht",     "neun",     "zehn",     "elf",      "zwölf",   "dreizehn",
                               "vierzehn", "fünfzehn", "sechzehn", "siebzehn", "achtzehn", "neunzehn"};
    static const Tens tens = {"",        "",        "zwanzig", "dreißig", "vierzig",
                              "fünfzig", "sechzig", "siebzig", "achtzig", "neunzig"};
    if (n == 100) return "hundert";
    if (n < 20) return ones[n];
    // Round tens must leave here, or 30 would go on to be built as an empty unit followed by
    // "und".
    if (n % 10 == 0) return tens[n / 10];
    // The unit comes before the ten, and one loses its s inside a compound: 1 is "eins", but 21 is
    // "einundzwanzig".
    const std::string unit = n % 10 == 1 ? "ein" : ones[n % 10];
    return unit + "und" + tens[n / 10];
}

std::string Spanish(int n) {
    static const Words ones = {"",        "uno",    "dos",       "tres",       "cuatro",    "cinco",     "seis",
                               "siete",   "ocho",   "nueve",     "diez",       "once",      "doce",      "trece",
                               "catorce", "quince", "dieciséis", "diecisiete", "dieciocho", "diecinueve"};
    // The twenties are single words, some with an accent that the unit alone lacks (22 is
    // "veintidós"), so they are listed whole. From 30 on the parts are joined by "y": 42 gives
    // "cuarenta y dos".
    static const std::array<const char*, 10> twenties = {"veinte",       "veintiuno",   "veintidós",  "veintitrés",
                                                         "veinticuatro", "veinticinco", "veintiséis", "veintisiete",
                                                         "veintiocho",   "veintinueve"};
    static const Tens tens = {"",          "",        "",        "treinta", "cuarenta",
                              "cincuenta", "sesenta", "setenta", "ochenta", "noventa"};
    if (n == 100) return "cien";
    if (n < 20) return ones[n];
    if (n < 30) return twenties[n - 20];
    return std::string(tens[n / 10]) + (n % 10 ? std::string(" y ") + ones[n % 10] : "");
}

std::string Portuguese(int n) {
    static const Words ones = {"",        "um",     "dois",      "três",      "quatro",  "cinco",   "seis",
                               "sete",    "oito",   "nove",      "dez",       "onze",    "doze",    "treze",
                               "catorze", "quinze", "dezesseis", "dezessete", "dezoito", "dezenove"};
    static const Tens tens = {"",          "",         "vinte",   "trinta",  "quarenta",
                              "cinquenta", "sessenta", "setenta", "oitenta", "noventa"};
    if (n == 100) return "cem";
    if (n < 20) return ones[n];
    // Every ten from 20 up joins its unit with "e", so no table of twenties is needed: 21 gives
    // "vinte e um".
    return std::string(tens[n / 10]) + (n % 10 ? std::string(" e ") + ones[n % 10] : "");
}

std::string French(int n) {
    static const Words ones = {"",         "un",     "deux",  "trois",    "quatre",   "cinq",    "six",
                               "sept",     "huit",   "neuf",  "dix",      "onze",     "douze",   "treize",
                               "quatorze", "quinze", "seize", "dix-sept", "dix-huit", "dix-neuf"};
    // Sixty and seventy share a word, as do eighty and ninety; the rest that is added to it tells
    // them apart.
    static const Tens tens = {"",          "",         "vingt",    "trente",       "quarante",
                              "cinquante", "soixante", "soixante", "quatre-vingt", "quatre-vingt"};
    if (n == 100) return "cent";
    if (n < 20) return ones[n];
    const int ten = n / 10;
    // Seventy and ninety count on from sixty and eighty: soixante-douze, quatre-vingt-quinze.
    const int rest = (ten == 7 || ten == 9) ? n % 10 + 10 : n % 10;
    // Only 20, 30, 40, 50, 60 and 80 reach this with no rest, because 70 and 90 have a rest of 10.
    // Eighty takes its plural s only when nothing follows: 80 is "quatre-vingts", 83 is
    // "quatre-vingt-trois".
    if (rest == 0) return ten == 8 ? "quatre-vingts" : tens[ten];
    // 21 to 61 take "et un", while 81 falls through to "quatre-vingt-un".
    if (rest == 1 && ten != 8) return std::string(tens[ten]) + " et un";
    // 71 takes "et" as well, but 91 falls through to "quatre-vingt-onze".
    if (rest == 11 && ten == 7) return "soixante et onze";
    return std::string(tens[ten]) + "-" + ones[rest];
}

// Korean has two sets of numerals, and `counting` picks between them: 35 is "서른다섯" when it counts
// things and "삼십오" as a name.
std::string Korean(int n, bool counting) {
    static const Tens sino = {"", "일", "이", "삼", "사", "오", "육", "칠", "팔", "구"};
    static const Tens native = {"", "하나", "둘", "셋", "넷", "다섯", "여섯", "일곱", "여덟", "아홉"};
    static const Tens nativeTens = {"", "열", "스물", "서른", "마흔", "쉰", "예순", "일흔", "여든", "아흔"};
    if (n == 100) return "백";
    if (counting) return std::string(nativeTens[n / 10]) + native[n % 10];
    // Ten is said without a one before it, so 15 is "십오", while 20 and up put the digit first.
    // Below ten this part is empty.
    const std::string tens = n >= 20 ? std::string(sino[n / 10]) + "십" : n >= 10 ? "십" : "";
    return tens + sino[n % 10];
}

}  // namespace

std::string NumberWords(std::string_view locale, int number, bool counting) {
    // This guard protects the tables: 101 or more would read past the tens, and a negative number
    // would read before the ones.
    if (number < 1 || number > 100) return "";
    if (locale == "en") return English(number);
    if (locale == "de") return German(number);
    if (locale == "es") return Spanish(number);
    if (locale == "pt") return Portuguese(number);
    if (locale == "fr") return French(number);
    if (locale == "ko") return Korean(number, counting);
    return "";
}
