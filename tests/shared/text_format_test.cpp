#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "platform/error.hpp"
#include "shared/text/numbers.hpp"
#include "shared/text/print_template.hpp"
#include "shared/text/text_output.hpp"

namespace tirn {
namespace {

TEST(PrintTemplate, FormatsNumbers) {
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

TEST(PrintTemplate, TakesItemsFieldByField) {
    EXPECT_EQ(fill_template("+###+###", 1, -2), "  +1  -2");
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
    row.append(text, std::array<TemplateItem, 5>{1, 2, 3, "a", 4});
    EXPECT_EQ(text, "   1         +2 +3.00  a      4   ");
}

class Lines final : public TextOutput {
public:
    std::string text;

protected:
    void write(std::string_view more) override { text += more; }
    void end_line() override { text += '\n'; }
    int column() const override { return 1; }
};

TEST(PrintTemplate, APatternThatChangesIsReadAgain) {
    Lines report;
    std::string pattern = "##";
    report.line(pattern, 7);
    pattern = "#.#";
    report.line(pattern, 7);
    EXPECT_EQ(report.text, " 7\n7.0\n");
}

TEST(PrintTemplate, RefusesWhatIsNoNumber) {
    EXPECT_THROW(fill_template("###", std::nan("")), Error);
    EXPECT_THROW(fill_template("#.#^^^^", std::numeric_limits<double>::infinity()), Error);
    EXPECT_THROW(fill_template("###", "text"), Error);
    EXPECT_THROW(fill_template("no field", 1), Error);
    EXPECT_THROW(free_form(std::nan("")), Error);
}

TEST(Numbers, InRunningText) {
    EXPECT_EQ(free_form(3) + free_form(-0.5) + free_form(-0.0), " 3 -.5  0 ");
    EXPECT_EQ(number_text(0.1 + 0.2) + number_text(2.0 / 3) + number_text(1e20),
              " .3 .6666667 1E+20");
}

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
        EXPECT_LE(exact_text(value).size(), exact_text_room);
    }
    EXPECT_THROW(exact_text(std::numeric_limits<double>::infinity()), Error);
}

TEST(Numbers, WholeNumbersHaveAllTheirDigits) {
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

TEST(Numbers, AreTakenWholeOrNotAtAll) {
    EXPECT_EQ(parse_number(" +.5 "), 0.5);
    EXPECT_EQ(parse_number("1D+20"), 1e20);
    for (const char* text : {"", "3,5", "1x", "1 2", "nan", "inf", "1e999", "0x10", "+-1", "-"}) {
        EXPECT_FALSE(parse_number(text)) << text;
    }
}

}  // namespace
}  // namespace tirn
