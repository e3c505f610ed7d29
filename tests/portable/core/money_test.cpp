/*
 * Checks how amounts pass between text and doubles: which characters and ranges a field accepts,
 * how digits are read, and how a value is rounded, formatted and given separators. The range
 * checks and InsertSeparators edit their argument, so cases are copied into local buffers first.
 * Doubles are compared exactly, since reading and rounding must give one particular double and not
 * merely a close one. A randomised test ties the formatter to the rounding of typed digits, and
 * the last table repeats that link on chosen borderline values.
 */
#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <cstdint>
#include <random>
#include <vector>
#include <cstring>
#include <string>

#include "core/money.h"

namespace {

// The stripped text and the value are expected even when a check fails: "12a" is flagged, ends up
// as "12" and reads as 12.
struct RegisterFieldCase {
    const char* text;
    bool badChars;
    bool outOfRange;
    const char* stripped;
    double value;
};

// A register Payment/Deposit field read as the editor reads it.
TEST(RegisterAmountField, ChecksStripsAndReads) {
    // The limit applies to the amount before rounding: 999999.991 is out of range although it
    // would show as 999999.99. A second decimal point passes both checks, and reading stops there,
    // so "1.2.3" gives 1.2.
    const RegisterFieldCase cases[] = {
        {"", false, false, "", 0.0},
        {"999,999.99", false, false, "999999.99", 999999.99},
        {"999999.991", false, true, "999999.991", 999999.991},
        {"1000000", false, true, "1000000", 1000000.0},
        {"-5", true, false, "5", 5.0},
        {"12a", true, false, "12", 12.0},
        {"1,234.50", false, false, "1234.50", 1234.5},
        {"1 234.5", false, false, "1234.5", 1234.5},
        {"1.2.3", false, false, "1.2.3", 1.2},
        {"00000000001.00", false, false, "00000000001.00", 1.0},
        {".", false, false, ".", 0.0},
        {"0", false, false, "0", 0.0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        char buffer[100];
        std::strcpy(buffer, c.text);
        // The order matters: bad characters are looked for while the buffer holds the text as
        // typed, and the amount is read last, from the stripped text.
        EXPECT_EQ(AmountHasBadChars(buffer), c.badChars);
        EXPECT_EQ(AmountOutOfRange(buffer), c.outOfRange);
        EXPECT_STREQ(buffer, c.stripped);
        EXPECT_EQ(AmountFromText(buffer), c.value);
    }
}

// The two ranges differ only upwards: 1000000 is too much for an opening balance but fits a
// statement, while both go down to -9999999.99.
struct DialogCase {
    const char* text;
    bool badChars;
    bool openingOutOfRange;    // new-account opening balance
    bool statementOutOfRange;  // Balance Checkbook statement
};

TEST(DialogAmount, SignedChecksAndBothRanges) {
    // Unlike the register field, these dialogs refuse a blank between digits. A minus is accepted
    // only once and only in front.
    const DialogCase cases[] = {
        {"", false, false, false},           {"-9999999.99", false, false, false},
        {"-9999999.991", false, true, true}, {"-10000000", false, true, true},
        {"1000000", false, true, false},     {"9999999.99", false, true, false},
        {"10000000", false, true, true},     {"999,999.99", false, false, false},
        {"1 000", true, false, false},       {"5-", true, false, false},
        {"--5", true, false, false},         {"$5", true, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(SignedAmountHasBadChars(c.text), c.badChars);
        // One copy for each range check, because a check strips its buffer and the second has to
        // see the text as typed.
        char a[32], b[32];
        std::strcpy(a, c.text);
        std::strcpy(b, c.text);
        EXPECT_EQ(SignedAmountOutOfRange(a), c.openingOutOfRange);
        EXPECT_EQ(StatementAmountOutOfRange(b), c.statementOutOfRange);
    }
}

TEST(DialogAmount, RangeCheckKeepsOnlyALeadingMinus) {
    char text[32] = "-1,234.5";
    EXPECT_FALSE(SignedAmountOutOfRange(text));
    EXPECT_STREQ(text, "-1234.5");
    EXPECT_EQ(AmountFromText(text), -1234.5);
    char inner[32] = "12-3";
    // The result is ignored here; the call is made for its edit, which drops the inner minus and
    // leaves 123.
    SignedAmountOutOfRange(inner);
    EXPECT_STREQ(inner, "123");
}

// Leading white space and one sign are skipped, reading ends at the first character that does not
// fit, and text without digits gives 0. An exponent is not read, so "1e5" is 1, where atof would
// give 100000.
TEST(AmountFromText, ReadsLikeAtof) {
    const struct {
        const char* text;
        double value;
    } cases[] = {
        {"  12.5x", 12.5}, {"\t-3.25", -3.25}, {"+7", 7.0},
        {".5", 0.5},       {"5.", 5.0},        {"abc", 0.0},
        {"-", 0.0},        {"1e5", 1.0},       {"0.1", 0.1},
        {"2.675", 2.675},  {"", 0.0},          {"123456789012345678901234567890", 1.2345678901234568e29},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(AmountFromText(c.text), c.value);
    }
    // Four hundred nines exceed the largest double, and the result is infinity instead of a
    // clamped number.
    EXPECT_TRUE(std::isinf(AmountFromText(std::string(400, '9').c_str())));
}

// Values beyond int are clamped to its ends, a case atoi leaves undefined. The lowest int is
// written as a subtraction because 2147483648 is no int literal.
TEST(IntFromText, ReadsLikeAtoi) {
    const struct {
        const char* text;
        int value;
    } cases[] = {
        {"1043", 1043},
        {"ATM", 0},
        {"", 0},
        {" 12x", 12},
        {"-7", -7},
        {"+8", 8},
        {"99999999999", 2147483647},
        {"-99999999999", -2147483647 - 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(IntFromText(c.text), c.value);
    }
}

// The shortest decimal digits of the double are rounded, not its exact binary value: 1.005 is
// stored slightly below 1.005 and still gives 1.01. An exact tie such as 0.125 goes away from zero
// to 0.13, not to the even 0.12.
TEST(FormatAmount, TwoDecimalsHalfAwayFromZero) {
    const struct {
        double value;
        const char* text;
    } cases[] = {
        {0.0, "0.00"},
        {0.005, "0.01"},
        {1.005, "1.01"},
        {2.675, "2.68"},
        {-0.004, "0.00"},
        {1234.5, "1234.50"},
        {-12.345, "-12.35"},
        {999999.99, "999999.99"},
        {9999999.99, "9999999.99"},
        {0.125, "0.13"},
        {0.375, "0.38"},
        {1e20, "100000000000000000000.00"},
        {-9.995, "-10.00"},
        {99.999, "100.00"},
        {4.9e-324, "0.00"},
        {1e13, "10000000000000.00"},
        {-9999999999999.99, "-9999999999999.99"},
        {9007199254740993.0, "9007199254740992.00"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(FormatAmount(c.value), c.text);
    }
}

// Commas are counted from the point leftwards and stop after two, so an eleven-digit number keeps
// five digits in front. A minus is no digit, hence no comma in "-123.45", while stars are grouped
// like digits.
TEST(InsertSeparators, AtMostTwoInPlace) {
    const struct {
        const char* in;
        const char* out;
    } cases[] = {
        {"1234.56", "1,234.56"},
        {"-1234.56", "-1,234.56"},
        {"-123.45", "-123.45"},
        {"123.45", "123.45"},
        {"7654321.00", "7,654,321.00"},
        {"123456.78", "123,456.78"},
        {"-7654321.00", "-7,654,321.00"},
        {"0.00", "0.00"},
        {"*******.**", "*,***,***.**"},
        {"-*******.**", "-*,***,***.**"},
        {"12345678901.00", "12345,678,901.00"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.in);
        // The text grows in place, so the buffer needs room for two commas more than the input.
        char buffer[32] = {};
        std::strcpy(buffer, c.in);
        InsertSeparators(buffer);
        EXPECT_STREQ(buffer, c.out);
        EXPECT_EQ(WithSeparators(c.in), c.out);
    }
}

// The limit is tested before rounding: 9999999.991 would round to a number that fits, yet it
// becomes stars.
TEST(FormatBalance, NumbersUpToTheLimitThenStars) {
    EXPECT_EQ(WithSeparators(FormatBalance(9999999.99)), "9,999,999.99");
    EXPECT_EQ(WithSeparators(FormatBalance(-9999999.99)), "-9,999,999.99");
    EXPECT_EQ(WithSeparators(FormatBalance(10000000.0)), "*,***,***.**");
    EXPECT_EQ(WithSeparators(FormatBalance(9999999.991)), "*,***,***.**");
    EXPECT_EQ(WithSeparators(FormatBalance(-9999999.991)), "-*,***,***.**");
    EXPECT_EQ(WithSeparators(FormatBalance(0.0)), "0.00");
}

TEST(SnapToZero, OnlyStrictlyInsideTheBand) {
    EXPECT_EQ(FormatAmount(SnapToZero(0.0004)), "0.00");
    EXPECT_EQ(FormatAmount(SnapToZero(-0.0004)), "0.00");
    // Minus zero compares equal to zero, so only the sign bit can show that the minus is gone.
    EXPECT_FALSE(std::signbit(SnapToZero(-0.0004)));
    EXPECT_FALSE(std::signbit(SnapToZero(-0.0)));
    EXPECT_EQ(SnapToZero(0.001), 0.001);
    EXPECT_EQ(SnapToZero(-0.001), -0.001);
    EXPECT_EQ(SnapToZero(0.0009999), 0.0);
}

}  // namespace

namespace {

// Without a precision, to_chars gives the fewest digits that read back as the same double. The
// fixed format avoids exponents, and the buffer is long because 4.9e-324 takes over 320 decimals.
// No terminator is written, so the length comes from result.ptr.
std::string ShortestDigits(double value) {
    char buffer[400];
    auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed);
    return std::string(buffer, result.ptr);
}

std::string CentsText(double cents) {
    char buffer[64];
    auto result = std::to_chars(buffer, buffer + sizeof buffer, cents, std::chars_format::fixed, 2);
    std::string text(buffer, result.ptr);
    return text == "-0.00" ? "0.00" : text;
}

// The text rounding of FormatAmount and the whole-cents rounding of a typed
// amount are two ways to one result, for any double an account can hold.
TEST(FormatAmount, SameAsTheTypedRoundingOfItsDigits) {
    // The fixed seed repeats the same values on every run, so a failure can be reproduced.
    std::mt19937_64 random(1234567);
    std::vector<double> values = {0.0,     -0.0,          0.125,  0.375,   -0.125,         2.5e-3, 0.005,
                                  -0.005,  0.015,         1e-320, -1e-320, 4.9e-324,       0.1,    0.7,
                                  1.0 / 3, 123456789.125, 2.675,  1.005,   99999999999.995};
    for (int i = 0; i < 200000; ++i) {
        switch (i % 4) {
        case 0: values.push_back(static_cast<double>(random() % 100000000000) / 100.0); break;
        // Thousandths: about one in ten ends in 5 and lies on a rounding tie.
        case 1: values.push_back(-static_cast<double>(random() % 100000) / 1000.0); break;
        case 2: {
            // Random bits used as a double reach every exponent, tiny denormals included. The
            // comparison below also drops NaN and infinity.
            uint64_t bits = random();
            double v;
            std::memcpy(&v, &bits, sizeof v);
            if (std::fabs(v) < 1e11) values.push_back(v);
            break;
        }
        // Eighths are exact in binary, so .125, .375, .625 and .875 are true ties, here with
        // either sign.
        default: values.push_back(static_cast<double>(random() % 1000000) / 8.0 * (random() % 2 ? 1 : -1)); break;
        }
    }
    for (double v : values) {
        std::string expected = CentsText(AmountInCentsFromText(ShortestDigits(v).c_str()));
        ASSERT_EQ(FormatAmount(v), expected) << std::hexfloat << v << " " << ShortestDigits(v);
    }
    char small[6];
    // Six bytes hold five characters and the terminator: "1234.50" is cut to "1234." and the
    // returned length is what was written.
    EXPECT_EQ(FormatAmountInto(1234.5, small, sizeof small), 5u);
    EXPECT_STREQ(small, "1234.");
}

}  // namespace

// A typed amount is kept as a person reads it: rounded to cents, half away from zero.
TEST(Money, TypedAmountsAreRoundedToCentsFromTheirDigits) {
    struct Case {
        const char* text;
        double value;
    };
    // Rounding happens once, from all the digits: 0.0049999 gives 0, where rounding to 0.005 first
    // would end at 0.01.
    const Case cases[] = {{"0.004", 0.0},     {"0.005", 0.01},       {"1.005", 1.01},
                          {"2.675", 2.68},    {"1234.564", 1234.56}, {"999999.994", 999999.99},
                          {"12", 12.0},       {"12.3", 12.3},        {".5", 0.5},
                          {"", 0.0},          {"-0.005", -0.01},     {"-1.004", -1.0},
                          {"0.0049999", 0.0}, {"45.10", 45.10},      {"7.", 7.0}};
    for (const Case& c : cases) EXPECT_EQ(AmountInCentsFromText(c.text), c.value) << c.text;
}

// The sign is dropped only when the rounded cents are zero; -0.005 rounds to a whole cent and
// keeps its minus.
TEST(Money, NoAmountIsShownAsMinusZero) {
    for (double tiny : {-0.004, -0.0049, -0.0, -1e-9}) {
        EXPECT_EQ(FormatAmount(tiny), "0.00") << tiny;
        EXPECT_EQ(FormatBalance(tiny), "0.00") << tiny;
    }
    EXPECT_EQ(FormatAmount(-0.005), "-0.01");
    EXPECT_EQ(FormatAmount(-0.01), "-0.01");
}

// One rule for every amount: the decimal digits as written (typed, or the
// shortest form of a stored double) rounded to cents half away from zero.
TEST(Money, StoredAndTypedDigitsRoundTheSameWay) {
    struct Case {
        const char* digits;
        const char* shown;
    };
    const Case cases[] = {
        {"10.125", "10.13"},
        {"-10.125", "-10.13"},
        {"1.005", "1.01"},
        {"-1.005", "-1.01"},
        {"2.675", "2.68"},
        {"0.125", "0.13"},
        {"0.005", "0.01"},
        {"-0.005", "-0.01"},
        {"0.004", "0.00"},
        {"-0.004", "0.00"},
        {"0.995", "1.00"},
        {"-0.995", "-1.00"},
        {"999999.995", "1000000.00"},
        {"9999999.985", "9999999.99"},
        {"123456789.125", "123456789.13"},
        {"10.124999999999998", "10.12"},  // the doubles either side of 10.125
        {"10.125000000000002", "10.13"},
        {"1.0049999999999997", "1.00"},  // the double just below 1.005
        {"1.00499999", "1.00"},
        {"1.0050001", "1.01"},
        {"45.1", "45.10"},
        {"9999999.99", "9999999.99"},
    };
    for (const Case& c : cases) {
        // Three routes have to agree: the stored double formatted, the typed digits rounded and
        // then formatted, and AmountAsShown, which must equal the typed rounding as a number.
        double stored = AmountFromText(c.digits);
        EXPECT_EQ(FormatAmount(stored), c.shown) << "stored " << c.digits;
        EXPECT_EQ(FormatAmount(AmountInCentsFromText(c.digits)), c.shown) << "typed " << c.digits;
        EXPECT_EQ(AmountAsShown(stored), AmountInCentsFromText(c.digits)) << c.digits;
    }
}
