/*
 * Checks how numbers become text and are read back: fields of print templates, numbers in running
 * text, the exact form for files and the readers. Templates are held against a second, slower
 * formatter written here, which works on decimal digits; PaperCheck lays the two results side by
 * side and gathers the differences, so that a test ends by expecting an empty text. The exact form
 * and its reader are held against std::to_chars and std::from_chars on chosen and random values.
 * The random sequences have fixed seeds, except one that also takes the seed of the test run.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <iomanip>
#include <limits>
#include <memory>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "platform/error.hpp"
#include "shared/text/numbers.hpp"
#include "shared/text/print_template.hpp"
#include "shared/text/text_output.hpp"

namespace tirn {
namespace {

TEST(PrintTemplate, FormatsNumbers) {
    // Without a sign in the pattern a minus uses up a digit place: -0.5 in "#.##" has none left
    // for the zero and gives "-.50". A field too narrow grows behind a "%". Halves are judged on
    // the shortest decimal text, so 1.005 gives 1.01 although its double lies slightly below.
    const struct {
        const char* pattern;
        double value;
        const char* expected;
    } cases[] = {
        {"###.##", 12.3, " 12.30"},
        {"###.##", -12.3, "-12.30"},
        {"##.##", 0.5, " 0.50"},
        {"#.##", -0.5, "-.50"},
        {"+###", 0, "  +0"},
        {"+#.###", -0.25, "-0.250"},
        {"###-", -7, "  7-"},
        {"###-", 7, "  7 "},
        {"###", 2.5, "  3"},
        {"###", -2.5, " -3"},
        {"#.##", 2.675, "2.68"},
        {"#.##", 1.005, "1.01"},
        {"#.##", 1.0049999, "1.00"},
        {"#.##", 0.005, "0.01"},
        {"##.#", -0.04, " 0.0"},
        {"+#.#", -0.04, "+0.0"},
        {"##", 123, "%123"},
        {"##", -12, "%-12"},
        {"#.#", 9.95, "%10.0"},
        {"###", 1e20, "%100000000000000000000"},
        {"+#.##^^^^", -1234.5, "-1.23E+03"},
        {"#.##^^^^^", 0.0009996, "1.00E-003"},
        {"###^^^^^", 45678, "457E+002"},
        {"#.##^^^^", -15, "-.15E+02"},
        {"+#.#^^^^", 0, "+0.0E+00"},
        {"#.#^^^^", 1e100, "%1.0E+100"},
        {"n. ##. _#_!", 4, "n.  4. #!"},
    };
    for (const auto& [pattern, value, expected] : cases) {
        EXPECT_EQ(fill_template(pattern, value), expected) << pattern << " with " << value;
    }
}

// An independent formatter of number fields, as one would write them on paper: the shortest decimal
// text that reads back as the value, rounded digit by digit, halves away from zero.

/// The value as 0.digits times ten to the `point`.
struct PaperDecimal {
    // 12.3 is "123" with point 2, and 0.005 is "5" with point -2.
    std::string digits;
    int point = 0;
};

// Without a precision std::to_chars writes the fewest digits that read back as the same double.
// The magnitude must be finite and not negative: a minus would be taken for a digit, and an
// infinity has no exponent to read.
PaperDecimal shortest_on_paper(double magnitude) {
    std::array<char, 32> text;
    const char* const end =
        std::to_chars(text.begin(), text.end(), magnitude, std::chars_format::scientific).ptr;
    const std::string written(static_cast<const char*>(text.data()), end);
    const auto mark = written.find('e');
    PaperDecimal decimal;
    for (const char character : written.substr(0, mark)) {
        if (character != '.') {
            decimal.digits += character;
        }
    }
    // The written exponent belongs to a point behind the first digit; here the point stands before
    // it, hence one more. 1.23e+01 gives 2.
    decimal.point = std::stoi(written.substr(mark + 1)) + 1;
    return decimal;
}

/// The first `count` digits, the next one rounding them: `point` goes up when they carry.
std::string round_on_paper(PaperDecimal& decimal, int count) {
    // The value is then below a tenth of the last unit, so it cannot round up. A count of 0 is
    // different: 0.005 at two decimals keeps no digit, but its 5 carries and leaves "1", which is
    // 0.01.
    if (count < 0) {
        return "";
    }
    std::string kept =
        decimal.digits.substr(0, std::min<std::size_t>(count, decimal.digits.size()));
    // Fewer digits than asked for are exact, so the rest are zeros.
    kept.resize(static_cast<std::size_t>(count), '0');
    const bool up = static_cast<std::size_t>(count) < decimal.digits.size() &&
                    decimal.digits[static_cast<std::size_t>(count)] >= '5';
    if (up) {
        // The carry turns nines into zeros until it meets another digit. If it passes the front,
        // the text gets one digit longer: 9.95 at one decimal keeps "99" and becomes "100", with
        // the point moved from 1 to 2.
        int place = count - 1;
        for (; place >= 0 && kept[static_cast<std::size_t>(place)] == '9'; --place) {
            kept[static_cast<std::size_t>(place)] = '0';
        }
        if (place < 0) {
            kept.insert(0, "1");
            ++decimal.point;
        } else {
            ++kept[static_cast<std::size_t>(place)];
        }
    }
    return kept;
}

// The places are those before the point. A '+' has a column of its own and is not counted among
// them, while the minus of a ' ' field is taken out of them. No exponent digits means a plain
// decimal field.
struct PaperField {
    int places = 0;
    int decimals = 0;
    char sign = ' ';  // '+' in front, '-' behind, ' ' only a minus in a place of its own
    int exponent_digits = 0;
};

/// `units` of the last decimal laid out in the field, as the rule table says.
std::string lay_out(const PaperField& field, bool negative, std::string units) {
    // A value rounded to zero loses all its digits here, and with them its minus: -0.04 in "##.#"
    // prints as " 0.0".
    units.erase(0, std::min(units.find_first_not_of('0'), units.size()));
    negative = negative && !units.empty();
    // The fraction needs all its digits: 5 units at two decimals become "05", printed as .05.
    if (units.size() < static_cast<std::size_t>(field.decimals)) {
        units.insert(0, static_cast<std::size_t>(field.decimals) - units.size(), '0');
    }
    std::string whole = units.substr(0, units.size() - static_cast<std::size_t>(field.decimals));
    const std::string fraction = units.substr(whole.size());
    // A sign behind gives nothing here, because the caller adds it after the number or after the
    // power.
    const std::string sign = field.sign == '+'               ? (negative ? "-" : "+")
                             : field.sign == ' ' && negative ? "-"
                                                             : "";
    // Below zero the number does not fit and gets its "%". For 12.3 in "###.##" the units are
    // "1230", the whole part "12", and one place is left for a space.
    const int free_places =
        field.places - static_cast<int>(whole.size()) - (field.sign == ' ' && negative ? 1 : 0);
    std::string text = free_places < 0 ? "%" : "";
    // The zero before the point is printed only if a place is free for it.
    if (whole.empty() && free_places > 0) {
        whole = "0";
    }
    // The added zero fills one of the free places, so one space fewer goes in front.
    text += std::string(static_cast<std::size_t>(std::max(free_places - (whole == "0" ? 1 : 0), 0)),
                        ' ');
    text += sign + whole + (field.decimals > 0 ? "." + fraction : "");
    return text;
}

/// The field as printed on paper, from the value and its shortest decimal text.
std::string on_paper(const PaperField& field, double value, PaperDecimal decimal) {
    // False for -0.0, which is therefore printed without a minus.
    const bool negative = value < 0;
    if (field.exponent_digits == 0) {
        // The digits before the point and the decimals together are the count to keep; it is
        // negative for values far below the last decimal.
        const std::string units =
            value == 0 ? "" : round_on_paper(decimal, decimal.point + field.decimals);
        // The sign behind follows the same rule as in lay_out: a value rounded to zero gets a
        // space.
        const bool shows_minus = negative && units.find_first_not_of('0') != std::string::npos;
        return lay_out(field, negative, units) +
               (field.sign == '-' ? (shows_minus ? "-" : " ") : "");
    }
    // The scientific form fills all its places with digits, less one for a minus. So -15 in
    // "#.##^^^^" has no digit before the point and gives "-.15E+02". Without decimals one digit
    // must remain.
    const int whole = std::max(field.places - (negative && field.sign == ' ' ? 1 : 0),
                               field.decimals == 0 ? 1 : 0);
    std::string units;
    int power = 0;
    if (value != 0) {
        units = round_on_paper(decimal, whole + field.decimals);
        // A carry leaves one digit too many, a zero at the end. In "#.##^^^^^" 0.0009996 goes from
        // "999" to "1000", is cut to "100" and prints as 1.00E-003.
        units.resize(static_cast<std::size_t>(whole + field.decimals));
        // Taken after the rounding, which may have raised the point.
        power = decimal.point - whole;
    }
    std::string power_digits = std::to_string(std::abs(power));
    const int zeros = field.exponent_digits - static_cast<int>(power_digits.size());
    power_digits.insert(0, static_cast<std::size_t>(std::max(zeros, 0)), '0');
    // A nonzero value keeps a nonzero first digit in this form, so the sign behind can follow the
    // value itself.
    return (zeros < 0 ? "%" : "") + lay_out(field, negative, units) + (power < 0 ? "E-" : "E+") +
           power_digits + (field.sign == '-' ? (negative ? "-" : " ") : "");
}

/// Fields of every kind, each with its layout on paper: whole numbers, decimals, a sign in front,
/// behind or only a minus, no place before the point, and the scientific form with two or three
/// digits of power and up to 16 significant digits.
constexpr struct {
    // The layout is written out by hand beside its pattern, so a change to one needs the same
    // change to the other.
    const char* pattern;
    PaperField field;
} paper_fields[] = {
    {"###", {3, 0, ' ', 0}},
    {"+#######", {7, 0, '+', 0}},
    {"+############", {12, 0, '+', 0}},
    {"###.##", {3, 2, ' ', 0}},
    {"+####.##", {4, 2, '+', 0}},
    {"##.###", {2, 3, ' ', 0}},
    {"+#.#####", {1, 5, '+', 0}},
    {"###.#-", {3, 1, '-', 0}},
    {"##.###-", {2, 3, '-', 0}},
    {".######", {0, 6, ' ', 0}},
    {"+##########.#####", {10, 5, '+', 0}},
    {"###.#########", {3, 9, ' ', 0}},
    {"#.##^^^^", {1, 2, ' ', 2}},
    {"+#.####^^^^^", {1, 4, '+', 3}},
    {"###^^^^^", {3, 0, ' ', 3}},
    {"##.####^^^^-", {2, 4, '-', 2}},
    {"+#.############^^^^^", {1, 12, '+', 3}},
    {"+#.#############^^^^^", {1, 13, '+', 3}},
    {"+#.###############^^^^^", {1, 15, '+', 3}},
};

/// Gathers the fields printed otherwise than on paper, telling the first ten of them.
class PaperCheck {
public:
    void compare(const char* pattern, const PaperField& field, double value,
                 const std::string& printed) {
        // The digits are those of the magnitude, since on_paper takes the sign from the value.
        const std::string expected = on_paper(field, value, shortest_on_paper(std::abs(value)));
        // The count goes up only on a difference, and it goes on after the tenth so that the total
        // is right.
        if (printed != expected && ++count_ <= 10) {
            std::ostringstream line;
            // Seventeen significant digits identify a double, so a reported value can be typed in
            // again exactly.
            line << std::setprecision(17) << pattern << " with " << value << ": \"" << printed
                 << "\" not \"" << expected << "\"\n";
            mismatches_ += line.str();
        }
    }

    /// Nothing, or the mismatches told and how many there were.
    std::string mismatches() const {
        return count_ == 0 ? "" : mismatches_ + std::to_string(count_) + " fields differ";
    }

private:
    std::string mismatches_;
    int count_ = 0;
};

TEST(PrintTemplate, RoundsAsOnPaper) {
    std::mt19937_64 random(1904);
    std::uniform_real_distribution<double> mantissa(0, 1);
    std::uniform_int_distribution<int> power(-7, 12);
    std::uniform_int_distribution<int> decimals(0, 5);
    std::uniform_int_distribution<long long> whole(0, 9'999'999);
    std::vector<double> values{0,     -0.0,   0.5,     -0.5,   2.5,    -2.5,     0.005, 0.0049,
                               9.995, -9.995, 999.995, 1.005,  2.675,  99999999, 1e11,  1e15,
                               1e20,  -1e20,  1e300,   5e-324, 1e-300, 0.1 + 0.2};
    for (int k = 0; k < 2500; ++k) {
        const double sign = k % 2 == 0 ? 1 : -1;
        values.push_back(sign * mantissa(random) * std::pow(10.0, power(random)));
        // A half at the digit that a field rounds, as typed, and the doubles beside it.
        const double half =
            (static_cast<double>(whole(random)) + 0.5) / std::pow(10.0, decimals(random));
        values.push_back(sign * half);
        // One double towards zero, then one away from it: the first must round down and the second
        // up, although they differ from the typed half only in the last bit.
        values.push_back(std::nextafter(sign * half, 0.0));
        values.push_back(std::nextafter(sign * half, sign * 1e300));
    }

    PaperCheck check;
    for (const double value : values) {
        for (const auto& [pattern, field] : paper_fields) {
            check.compare(pattern, field, value, fill_template(pattern, value));
        }
    }
    EXPECT_EQ(check.mismatches(), "");
}

/// A value at or beside a half of a last digit, as typed, or anywhere among the doubles.
double value_to_round(std::mt19937_64& random) {
    std::uniform_int_distribution<int> kind(0, 3);
    std::uniform_int_distribution<int> digit(0, 9);
    std::uniform_int_distribution<int> digit_count(1, 17);
    std::uniform_int_distribution<int> power(-30, 30);
    std::uniform_int_distribution<int> nudge(-3, 3);
    std::uniform_int_distribution<std::uint64_t> bits;
    double value = 0;
    switch (kind(random)) {
        case 0:  // a whole number of all nines, where the rounding carries into one digit more
        case 1: {
            // A 1, up to 16 more digits with extra nines among them, then the 5 that makes the
            // half. "199" and "5e-3" give 1.995, which carries into 2.00 at two decimals.
            std::string digits = "1";
            for (int k = digit_count(random); k > 1; --k) {
                digits += kind(random) == 0 ? '9' : static_cast<char>('0' + digit(random));
            }
            value = std::strtod((digits + "5e" + std::to_string(power(random))).c_str(), nullptr);
            break;
        }
        // Any bits with the sign cleared; infinities and NaNs come out too and are replaced by 0
        // below.
        case 2: value = std::bit_cast<double>(bits(random) & ~(std::uint64_t{1} << 63)); break;
        default:
            value = std::ldexp(std::uniform_real_distribution<double>(1, 2)(random), power(random));
    }
    if (!std::isfinite(value)) {
        return 0;
    }
    // Moves up to three doubles, down for a negative nudge and up for a positive one. This counts
    // on the value not being negative yet; the sign comes last.
    for (int steps = nudge(random); steps != 0; steps += steps < 0 ? 1 : -1) {
        value = std::nextafter(value, steps < 0 ? 0.0 : 1e308);
    }
    return kind(random) < 2 ? -value : value;
}

// Each field rounds most numbers straight from the double, and falls back on the shortest decimal
// form near a half: both must give the same digits. More values: --gtest_repeat with
// --gtest_shuffle, which changes the random seed at each round.
TEST(PrintTemplate, RoundsFromTheDoubleAsFromTheShortestForm) {
    std::mt19937_64 random(2675 + ::testing::UnitTest::GetInstance()->random_seed());
    constexpr int values_per_field = 10'000;
    PaperCheck check;
    for (const auto& [pattern, field] : paper_fields) {
        const PrintTemplate compiled(pattern);
        std::string printed;
        for (int k = 0; k < values_per_field; ++k) {
            const double value = value_to_round(random);
            // append adds to the text it is given, so the last field must go first.
            printed.clear();
            compiled.append(printed, std::array{TemplateItem(value)});
            check.compare(pattern, field, value, printed);
        }
    }
    EXPECT_EQ(check.mismatches(), "");
}

// Items and fields need not match in number. With more items the template starts again from its
// beginning; with fewer it stops at the first field left unfilled, after the text before it.
// String fields count characters, not bytes, and fill or cut to their width.
TEST(PrintTemplate, TakesItemsFieldByField) {
    EXPECT_EQ(fill_template("+###+###", 1, -2), "  +1  -2");
    EXPECT_EQ(fill_template("+###+###", 12345, -2), "%+12345  -2");
    EXPECT_EQ(fill_template(R"(##\  \##)", 1, "è", 2), " 1è    2");
    EXPECT_EQ(fill_template(R"(\  \|\\|!)", "è", "abc", "σf"), "è   |ab|σ");
    EXPECT_EQ(fill_template(" ! =## cm", "b", 30, "H", 50), " b =30 cm H =50 cm");
    EXPECT_EQ(fill_template("a ## b ## c", 1), "a  1 b ");
}

TEST(PrintTemplate, IsReadOnceAndFilledAsOften) {
    const PrintTemplate row("   #   +#######+##.##  \\  \\");
    std::string text;
    for (int k = 1; k <= 3; ++k) {
        row.append(text, std::array<TemplateItem, 4>{k, -1000.0 * k, 0.125 * k, "pil."});
        EXPECT_EQ(text, fill_template(row.pattern(), k, -1000.0 * k, 0.125 * k, "pil."));
        text.clear();
    }
    // The fifth item starts a second round, which ends in front of the next field.
    row.append(text, std::array<TemplateItem, 5>{1, 2, 3, "a", 4});
    EXPECT_EQ(text, "   1         +2 +3.00  a      4   ");
}

// Gathers the output in one string. The column is constant because no test here uses tabs.
class Lines final : public TextOutput {
public:
    std::string text;

protected:
    void write(std::string_view more) override { text += more; }
    void end_line() override { text += '\n'; }
    int column() const override { return 1; }
};

// The same string object holds another pattern at the second call, so a template remembered from
// the first must be recognised by its characters, not by the object.
TEST(PrintTemplate, APatternThatChangesIsReadAgain) {
    Lines report;
    std::string pattern = "##";
    report.line(pattern, 7);
    pattern = "#.#";
    report.line(pattern, 7);
    EXPECT_EQ(report.text, " 7\n7.0\n");
}

TEST(PrintTemplate, ReadBeforehandPrintsAsItsPattern) {
    const PrintTemplate row(R"(  #  +#### \  \)");
    Lines report;
    report.line(row, 1, -12.5, "pil.");
    // The fourth item starts the template again, through the compiled row as through its pattern;
    // "trave" is cut to four characters.
    report.line(row, 2, 123456, "trave", 3);
    report.line(row.pattern(), 2, 123456, "trave", 3);
    EXPECT_EQ(report.text, "  1    -13 pil.\n  2  %+123456 trav  3  \n  2  %+123456 trav  3  \n");
}

TEST(PrintTemplate, ACopiedOutputReadsItsOwn) {
    auto first = std::make_unique<Lines>();
    first->line("##", 7);
    Lines copy = *first;
    // The original goes before the copy prints, so nothing the copy remembers may still point into
    // it.
    first.reset();
    copy.line("##", 8);
    EXPECT_EQ(copy.text, " 7\n 8\n");
}

// Refused are values that are not finite, a text in a number field, and an item for a pattern
// without fields.
TEST(PrintTemplate, RefusesWhatIsNoNumber) {
    EXPECT_THROW(fill_template("###", std::nan("")), Error);
    EXPECT_THROW(fill_template("#.#^^^^", std::numeric_limits<double>::infinity()), Error);
    EXPECT_THROW(fill_template("###", "text"), Error);
    EXPECT_THROW(fill_template("no field", 1), Error);
    EXPECT_THROW(free_form(std::nan("")), Error);
}

TEST(Numbers, InRunningText) {
    // The pieces are joined so that their spaces are checked too: a number has a space or its
    // minus in front, and free_form adds one behind.
    EXPECT_EQ(free_form(3) + free_form(-0.5) + free_form(-0.0), " 3 -.5  0 ");
    EXPECT_EQ(number_text(0.1 + 0.2) + number_text(2.0 / 3) + number_text(1e20),
              " .3 .6666667 1E+20");
    EXPECT_EQ(number_text(-0.0001) + number_text(1e-5) + number_text(-1.5e-100) +
                  number_text(1234567.5) + number_text(-2147483647),
              "-.0001 1E-05-1.5E-100 1234568-2147483647");  // the half to the even digit
}

// Rounding up must not react to the binary error of a decimal: 0.1 + 0.2 lies just above 0.3 and
// still gives 0.30, not 0.31.
TEST(Numbers, RoundedUpNeverFallBelowTheValue) {
    EXPECT_EQ(fill_template("##.#", rounded_up(6.9499, 1)), " 7.0");
    EXPECT_EQ(fill_template("##.##", rounded_up(6.9501, 2)), " 6.96");
    EXPECT_EQ(fill_template("##.#", rounded_up(6.9, 1)), " 6.9");  // 6.9000000000000004 in binary
    EXPECT_EQ(fill_template("##.##", rounded_up(0.1 + 0.2, 2)), " 0.30");
    EXPECT_EQ(rounded_up(0, 2), 0);
    EXPECT_EQ(rounded_up(12.0001, 0), 13);
}

std::string exact_text(double value) {
    std::string text;
    append_exact(text, value);
    return text;
}

TEST(Numbers, ForFilesAreTheShortestThatReadBack) {
    const struct {
        double value;
        const char* text;
    } cases[] = {
        {0, "0"},
        {-0.0, "0"},
        {-7, "-7"},
        {2147483647, "2147483647"},
        {-2147483647, "-2147483647"},
        {2147483648.0, "2147483648"},  // beyond 32 bits: no longer written as an integer
        {0.5, "0.5"},
        {-1335937.5, "-1335937.5"},
        {1e15 + 0.5, "1000000000000000.5"},
        {1e20, "1E+20"},
        {-2.6850383618902654e-05, "-2.6850383618902654E-05"},
        {1e-300, "1E-300"},
        {-2.2250738585072014e-308, "-2.2250738585072014E-308"},  // the longest of all
        {5e-324, "5E-324"},
    };
    for (const auto& [value, text] : cases) {
        EXPECT_EQ(exact_text(value), text);
        // Callers provide a buffer of just this size, so no text may be longer.
        EXPECT_LE(exact_text(value).size(), exact_text_room);
    }
    EXPECT_THROW(exact_text(std::numeric_limits<double>::infinity()), Error);
}

TEST(Numbers, KeptForFilesAsTheyWereFirstWritten) {
    // More magnitudes than places, so that places are taken over, each met with both signs.
    std::mt19937_64 random(19);
    // Both zeros are in the pool, and -0.0 must still give "0" when the text comes from memory.
    std::vector<double> pool = {0, -0.0, 1, 320, 1.2, 2147483648.0, 1e300, 5e-324, 1.0 / 3};
    while (pool.size() < 1000) {
        pool.push_back(std::ldexp(static_cast<double>(random() % 10'000'000), -20) + pool.size());
    }
    RecentExactTexts recent;
    // Each value turns up about twenty times, so texts are compared both when first written and
    // when recalled.
    for (int round = 0; round < 20'000; ++round) {
        const double value = (random() % 2 == 0 ? 1 : -1) * pool[random() % pool.size()];
        char expected[exact_text_room];
        char kept[exact_text_room];
        ASSERT_EQ(std::string(kept, recent.write(kept, value)),
                  std::string(expected, write_exact(expected, value)))
            << std::setprecision(17) << value;
    }
    char text[exact_text_room];
    // The second attempt shows that a refused value leaves no text behind to be found.
    for (int again = 0; again < 2; ++again) {
        EXPECT_THROW(recent.write(text, std::numeric_limits<double>::infinity()), Error);
    }
}

// The text of std::to_chars, which gives the shortest form by another way, with its capital E.
std::string shortest_by_to_chars(double value) {
    char text[32];
    // This form of std::to_chars takes the shorter of the plain and the exponent notation.
    std::string written(text, std::to_chars(text, text + sizeof text, value).ptr);
    std::ranges::replace(written, 'e', 'E');
    return written;
}

TEST(Numbers, ForFilesMatchTheStandardShortestForm) {
    std::mt19937_64 random(19);
    const auto check = [](double value) {
        if (!std::isfinite(value)) {
            return;
        }
        char text[exact_text_room];
        const std::string written(text, write_exact(text, value));
        // Whole numbers within 32 bits are written as integers, where std::to_chars may prefer an
        // exponent: 100000 is 1e+05 there. Negative zero differs as well.
        if (std::abs(value) > INT32_MAX || value != std::trunc(value)) {
            ASSERT_EQ(written, shortest_by_to_chars(value)) << std::setprecision(17) << value;
        }
    };
    // Near every power of two, where the gap below is half the gap above, and of ten.
    for (int power = -1074; power <= 1023; ++power) {
        // From the smallest subnormal upwards, each power and the two doubles above it, each with
        // its neighbour below.
        for (double value = std::ldexp(1.0, power), step = 0; step < 3; ++step) {
            check(value);
            check(std::nextafter(value, 0.0));
            value = std::nextafter(value, HUGE_VAL);
        }
    }
    for (int power = -20; power <= 20; ++power) {
        const double value = std::pow(10.0, power);
        check(value);
        check(std::nextafter(value, 0.0));
        check(std::nextafter(value, HUGE_VAL));
    }
    for (int round = 0; round < 300'000; ++round) {
        // Any bits at all; doubles with up to 17 digits, as computed results have; decimals of few
        // digits, as typed numbers and halvings have, and their neighbours.
        check(std::bit_cast<double>(random()));
        const std::int64_t digits = static_cast<std::int64_t>(random() % 100'000'000'000'000'000);
        const int power = static_cast<int>(random() % 50) - 35;
        // The shift of up to 56 bits spreads the length from 17 digits down to one.
        check(std::stod(std::to_string(digits >> random() % 57) + "e" + std::to_string(power)));
        const double short_decimal =
            std::stod(std::to_string(random() % 1'000'000) + "e" + std::to_string(power % 12));
        check(-short_decimal);
        check(std::nextafter(short_decimal, 0.0));
        check(std::nextafter(short_decimal, HUGE_VAL));
        check(
            std::ldexp(static_cast<double>(random() % 100'000), -static_cast<int>(random() % 30)));
    }
}

TEST(Numbers, AreReadAsTheStandardReaderReadsThem) {
    const auto check = [](const std::string& text) {
        // Both start from the same number because a failed read must leave it untouched, as
        // std::from_chars does.
        double expected = 7;
        double value = 7;
        const char* const end = text.data() + text.size();
        const auto standard = std::from_chars(text.data(), end, expected);
        const auto read = read_exact(text.data(), end, value);
        ASSERT_EQ(read.ptr, standard.ptr) << text;
        ASSERT_EQ(read.ec, standard.ec) << text;
        // Bits are compared so that -0 and 0 count as different.
        ASSERT_EQ(std::bit_cast<std::uint64_t>(value), std::bit_cast<std::uint64_t>(expected))
            << text;
    };
    for (const char* text : {"",
                             "-",
                             ".",
                             "-.",
                             "5.",
                             ".5",
                             "-.5",
                             "-0",
                             "00012.50,",
                             "1e5",
                             "1E-3\n",
                             "1e",
                             "inf",
                             "nan",
                             "+1",
                             "0x10",
                             "1..2",
                             "9007199254740992",
                             "9007199254740993",
                             "44.800000000000004",
                             "1234567890123456789",
                             "12345678901234567890",
                             "0.0000000000000000000001",
                             "0.00000000000000000000001"}) {
        check(text);
    }
    std::mt19937_64 random(19);
    for (int round = 0; round < 200'000; ++round) {
        // Digits with a point anywhere, a sign and leading zeros; and what the files hold.
        std::string text = std::to_string(random() >> random() % 64);
        // The point may land in front of, inside or behind the digits. With "-0.000" put before
        // them there can be two points, and reading must stop at the second.
        text.insert(random() % (text.size() + 1), random() % 4 == 0 ? "" : ".");
        text.insert(0, random() % 4 == 0 ? "-0.000" : "");
        // The comma checks that reading ends at the number.
        check(text + ",");
        char written[exact_text_room];
        check(std::string(written,
                          write_exact(written, std::ldexp(static_cast<double>(random()),
                                                          -static_cast<int>(random() % 90)))));
    }
}

TEST(Numbers, WholeNumbersHaveAllTheirDigits) {
    // Held in 64 bits so that nine times the largest power does not overflow; values outside 32
    // bits are passed over below.
    std::vector<std::int64_t> values = {0, INT32_MAX, INT32_MIN};
    for (std::int64_t power = 1; power <= INT32_MAX; power *= 10) {
        for (const std::int64_t near : {power - 1, power, power + 1, 2 * power, 9 * power}) {
            values.push_back(near);
            values.push_back(-near);
        }
    }
    for (const std::int64_t value : values) {
        if (value < INT32_MIN || value > INT32_MAX) {
            continue;
        }
        char text[integer_text_room + 1] = {};
        const char* const end = write_integer(text, static_cast<std::int32_t>(value));
        EXPECT_EQ(std::string(text, static_cast<std::size_t>(end - text)), std::to_string(value));
    }
}

// Spaces around the number, a plus and a D for the exponent are accepted. Anything left over, an
// overflow or a named value gives no number at all.
TEST(Numbers, AreTakenWholeOrNotAtAll) {
    EXPECT_EQ(parse_number(" +.5 "), 0.5);
    EXPECT_EQ(parse_number("1D+20"), 1e20);
    for (const char* text : {"", "3,5", "1x", "1 2", "nan", "inf", "1e999", "0x10", "+-1", "-"}) {
        EXPECT_FALSE(parse_number(text)) << text;
    }
}

}  // namespace
}  // namespace tirn
