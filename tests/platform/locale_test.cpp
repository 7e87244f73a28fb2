/*
 * Pins how numbers, dates and names are written and read in different cultures. The culture is
 * shared by the whole process: a test sets it with locale::Use, the calls after that follow it,
 * and the fixture puts the default back.
 */
#include "platform/locale.h"

#include <gmock/gmock.h>

#include "platform/date_time.h"

namespace {

class LocaleTest : public testing::Test {
protected:
    // Runs even after a failed assertion, so the next test does not inherit a culture.
    ~LocaleTest() override { locale::Use(""); }
};

TEST_F(LocaleTest, WritesTheNumberForms) {
    // Halves round away from zero (2.5 gives 3, not the even 2), and a result of zero loses its
    // minus sign. Trimmed keeps one decimal at most, and Shortest avoids exponents.
    const std::pair<std::string, const char*> cases[] = {
        {locale::Fixed(2.5, 0), "3"},       {locale::Fixed(-0.2, 0), "0"},         {locale::Fixed(9999, 1), "9999.0"},
        {locale::Fixed(0.125, 2), "0.13"},  {locale::Trimmed(99.999), "100"},      {locale::Trimmed(10.25), "10.3"},
        {locale::Grouped(1234.5), "1,235"}, {locale::Shortest(0.1f), "0.1"},       {locale::Shortest(3.0f), "3"},
        {locale::Shortest(-12.5), "-12.5"}, {locale::Shortest(1e9f), "1000000000"}};
    for (const auto& [written, expected] : cases) EXPECT_EQ(written, expected);
}

TEST_F(LocaleTest, FollowsTheCulture) {
    locale::Use("fr_FR.UTF-8");
    EXPECT_EQ(locale::Fixed(2.5, 1), "2,5");
    EXPECT_EQ(locale::Grouped(1234567), "1 234 567");
    EXPECT_EQ(locale::ParseNumber(" -2,5 "), -2.5);
    EXPECT_EQ(locale::MonthName(12), "décembre");
    EXPECT_EQ(locale::ShortDayName(0), "dim.");
    EXPECT_EQ(locale::DateText(DateTime(2026, 3, 1)), "01/03/2026 00:00:00");
    EXPECT_EQ(locale::RegionName(), "France");
}

TEST_F(LocaleTest, KeepsTheDigitsAndTheCalendar) {
    locale::Use("fa_IR");
    EXPECT_EQ(locale::Fixed(12, 0), "12");
    // The culture's own Persian calendar would put this day in the year 1404.
    EXPECT_THAT(locale::DateText(DateTime(2026, 3, 1)), testing::HasSubstr("2026"));
}

TEST_F(LocaleTest, APlainOrUnknownCultureIsAmerican) {
    for (const char* name : {"", "C", "C.UTF-8", "POSIX", "en_US_POSIX", "no such thing"}) {
        locale::Use(name);
        EXPECT_EQ(locale::Grouped(1000) + locale::RegionName(), "1,000United States") << name;
    }
    // The last name tried, an unknown one, is still in force here.
    EXPECT_EQ(locale::DateText(DateTime()), "1/1/1, 12:00:00 AM");
}

TEST_F(LocaleTest, ReadsOnlyWholeFiniteNumbers) {
    // The comma in 1,5 is no decimal sign in the default culture, though French reads it as one,
    // and 1e999 is too large for a double.
    for (const char* text : {"", "1x", "nan", "inf", "1e999", "1,5"})
        EXPECT_EQ(locale::ParseNumber(text), std::nullopt) << text;
}

TEST_F(LocaleTest, NamesCompareTheSameInEveryCulture) {
    locale::Use("tr_TR");
    EXPECT_EQ(locale::Upper("silver é"), "SILVER É");
    EXPECT_EQ(locale::Lower(locale::WithoutAccents("TÜRKIYE")), "turkiye");
}

}  // namespace
