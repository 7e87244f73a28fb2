/*
 * Formats and reads numbers, dates and names through ICU for one culture that the whole process
 * shares. Use replaces that culture along with its cached formatters, and the first call that
 * needs one sets up the default if none was chosen. Text crosses into ICU as UTF-16 and comes back
 * as UTF-8, with formatted values passing through printable on the way. A failure inside ICU
 * surfaces as an exception by way of Checked.
 */
#include "platform/locale.h"

#include <unicode/dcfmtsym.h>
#include <unicode/dtfmtsym.h>
#include <unicode/gregocal.h>
#include <unicode/normalizer2.h>
#include <unicode/numberformatter.h>
#include <unicode/smpdtfmt.h>
#include <unicode/uchar.h>

#include <charconv>
#include <cmath>
#include <map>
#include <memory>
#include <stdexcept>

#include <fmt/format.h>

#include "platform/date_time.h"

namespace locale {
namespace {

constexpr int kAllDecimals = 999;

/// Stands in for ICU's error argument and throws at the end of the statement that failed.
class Checked {
public:
    // The temporary dies at the end of the full statement, after ICU has written its code.
    // Destructors are noexcept unless told otherwise, and a second throw during unwinding would
    // end the program, hence the check for one under way.
    ~Checked() noexcept(false) {
        if (U_FAILURE(_code) && !std::uncaught_exceptions()) {
            throw std::runtime_error(fmt::format("Text could not be formatted: {}", u_errorName(_code)));
        }
    }
    operator UErrorCode&() { return _code; }

private:
    UErrorCode _code = U_ZERO_ERROR;
};

icu::UnicodeString fromUtf8(std::string_view text) {
    return icu::UnicodeString::fromUTF8(text);
}

std::string toUtf8(const icu::UnicodeString& text) {
    std::string result;
    return text.toUTF8String(result);
}

/// The game's font has no narrow or non-breaking blanks and no typographic minus.
std::string printable(icu::UnicodeString text) {
    return toUtf8(text.findAndReplace(u"\u202F", u" ").findAndReplace(u"\u00A0", u" ").findAndReplace(u"\u2212", u"-"));
}

icu::Locale localeNamed(std::string_view name) {
    // Drops the encoding and modifiers: "fr_FR.UTF-8" becomes "fr_FR".
    icu::Locale found(std::string(name.substr(0, name.find_first_of(".@"))).c_str());
    // A name without a language that ICU knows, or with a variant as in "en_US_POSIX", falls back
    // to en_US.
    if (found.isBogus() || !*found.getISO3Language() || *found.getVariant()) found = icu::Locale::getUS();
    // Fills in a missing region, so that a bare "fr" still has France for RegionName.
    found.addLikelySubtags(Checked());
    found.setKeywordValue("numbers", "latn", Checked());
    found.setKeywordValue("calendar", "gregorian", Checked());
    return found;
}

struct NumberForm {
    // The order lets a form be a key of the map of formatters.
    auto operator<=>(const NumberForm&) const = default;

    int FewestDecimals = 0;
    int MostDecimals = 0;
    UNumberGroupingStrategy Grouping = UNUM_GROUPING_OFF;
};

struct Culture {
    explicit Culture(std::string_view name) : Locale(localeNamed(name)) {}

    /// Kept, since a formatter is many times faster once it has been used a few times.
    const icu::number::LocalizedNumberFormatter& Numbers(NumberForm form) {
        // Entries of a std::map stay where they are, so a returned reference survives later
        // additions. It ends with the culture.
        const auto [entry, isNew] = _numbers.try_emplace(form);
        if (isNew) {
            // The sign setting leaves the minus off a zero: -0.04 with one decimal shows as "0.0"
            // or "0", not "-0.0".
            entry->second =
                icu::number::NumberFormatter::withLocale(Locale)
                    .precision(icu::number::Precision::minMaxFraction(form.FewestDecimals, form.MostDecimals))
                    .roundingMode(UNUM_ROUND_HALFUP)
                    .sign(UNUM_SIGN_NEGATIVE)
                    .grouping(form.Grouping);
        }
        return entry->second;
    }

    /// Made on first use, to keep start-up short.
    const icu::SimpleDateFormat& Dates() {
        if (!_dates) _dates = MakeDateForm(u"yMdjms");
        return *_dates;
    }

    std::unique_ptr<icu::SimpleDateFormat> MakeDateForm(const icu::UnicodeString& skeleton) const {
        std::unique_ptr<icu::SimpleDateFormat> form(static_cast<icu::SimpleDateFormat*>(
            icu::DateFormat::createInstanceForSkeleton(skeleton, Locale, Checked())));
        // GMT matches format(), which counts milliseconds from 1970 without a time zone, so the
        // date's own hours are shown unshifted.
        icu::GregorianCalendar calendar(*icu::TimeZone::getGMT(), Locale, Checked());
        // Moves the switch from the Julian calendar infinitely far back; by default ICU would
        // write dates before October 1582 in the Julian one.
        calendar.setGregorianChange(-HUGE_VAL, Checked());
        form->setCalendar(calendar);
        return form;
    }

    icu::Locale Locale;

private:
    std::map<NumberForm, icu::number::LocalizedNumberFormatter> _numbers;
    std::unique_ptr<icu::SimpleDateFormat> _dates;
};

std::unique_ptr<Culture> chosen;

Culture& culture() {
    if (!chosen) Use("");
    return *chosen;
}

std::string format(double value, NumberForm form) {
    return printable(culture().Numbers(form).formatDouble(value, Checked()).toString(Checked()));
}

std::string format(DateTime date, const icu::SimpleDateFormat& form) {
    icu::UnicodeString text;
    return printable(form.format(static_cast<UDate>((date - DateTime(1970, 1, 1)).TotalMilliseconds()), text));
}

// from_chars expects a point in every culture. The whole text must be used up, so "12px" gives
// nothing, and neither does an empty text, an overflow or an infinity.
std::optional<double> readPlainNumber(std::string_view text) {
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value)) return std::nullopt;
    return value;
}

std::string nameAt(const icu::UnicodeString* names, int count, int index) {
    if (index < 0 || index >= count) throw std::out_of_range("There is no such month or day of the week");
    return printable(names[index]);
}

}  // namespace

void Use(std::string_view name) {
    // The new culture is complete before it replaces the old one, so if making it throws, the old
    // one stays.
    chosen = std::make_unique<Culture>(name);
}

std::string OfDevice() {
    return icu::Locale::getDefault().getName();
}

std::string Fixed(double value, int decimals) {
    return format(value, {decimals, decimals});
}

std::string Trimmed(double value, int decimals) {
    return format(value, {.MostDecimals = decimals});
}

std::string Grouped(double value) {
    // The aligned strategy also groups four digits in cultures that usually leave them together.
    // 1234.5 becomes "1,235" in en_US.
    return format(value, {.Grouping = UNUM_GROUPING_ON_ALIGNED});
}

std::string Shortest(double value) {
    return format(value, {.MostDecimals = kAllDecimals});
}

// Infinity and NaN are refused by readPlainNumber, so those are formatted from the widened value.
std::string Shortest(float value) {
    // Through its digits: widened as it is, 0.1f would show as 0.10000000149011612.
    return Shortest(readPlainNumber(fmt::to_string(value)).value_or(value));
}

std::optional<double> ParseNumber(std::string_view text) {
    const icu::DecimalFormatSymbols symbols(culture().Locale, Checked());
    const icu::UnicodeString separator = symbols.getSymbol(icu::DecimalFormatSymbols::kDecimalSeparatorSymbol);
    // In a culture with a decimal comma "3,5" is read as 3.5. Group separators are not removed:
    // "1,234" in en_US gives nothing, because the comma ends the number.
    return readPlainNumber(toUtf8(fromUtf8(text).trim().findAndReplace(separator, u".")));
}

std::string DateText(DateTime date) {
    // In the skeleton, "j" stands for the hour in the culture's own 12 or 24 hour form.
    return format(date, culture().Dates());
}

std::string MonthAndDay(DateTime date) {
    return format(date, *culture().MakeDateForm(u"MMMMd"));
}

std::string MonthName(int month) {
    using Names = icu::DateFormatSymbols;
    int count = 0;
    // The standalone form is the name by itself, which in some languages differs from the one
    // inside a date. ICU owns the array and sets the count.
    const auto* names = culture().Dates().getDateFormatSymbols()->getMonths(count, Names::STANDALONE, Names::WIDE);
    return nameAt(names, count, month - 1);
}

std::string ShortDayName(int dayOfWeek) {
    using Names = icu::DateFormatSymbols;
    int count = 0;
    const auto* names =
        culture().Dates().getDateFormatSymbols()->getWeekdays(count, Names::STANDALONE, Names::ABBREVIATED);
    // ICU numbers Sunday as 1 and leaves entry 0 unused. Skipping it makes 0 Sunday and leaves 7
    // valid days of the 8 entries.
    return nameAt(names + UCAL_SUNDAY, count - UCAL_SUNDAY, dayOfWeek);
}

std::string RegionName() {
    icu::UnicodeString name;
    return toUtf8(culture().Locale.getDisplayCountry(icu::Locale::getEnglish(), name));
}

std::string Upper(std::string_view text) {
    // Under the root locale "i" becomes "I" even for a Turkish player.
    return toUtf8(fromUtf8(text).toUpper(icu::Locale::getRoot()));
}

std::string Lower(std::string_view text) {
    return toUtf8(fromUtf8(text).toLower(icu::Locale::getRoot()));
}

std::string FirstLetters(std::string_view text, int count) {
    const icu::UnicodeString whole = fromUtf8(text);
    // An emoji may take two UTF-16 units, and moveIndex32 steps over both as one character. A
    // count beyond the end stops there. The substring only points into `whole`, which therefore
    // has to be a named variable.
    return toUtf8(whole.tempSubString(0, whole.moveIndex32(0, count)));
}

// Decomposition splits "ü" into "u" and a combining mark, and the marks are left out. A letter
// that does not decompose, such as "ø", stays as it is.
std::string WithoutAccents(std::string_view text) {
    const icu::Normalizer2* splitter = icu::Normalizer2::getNFDInstance(Checked());
    const icu::UnicodeString split = splitter->normalize(fromUtf8(text), Checked());
    icu::UnicodeString plain;
    for (int i = 0; i < split.length(); i = split.moveIndex32(i, 1)) {
        if (u_charType(split.char32At(i)) != U_NON_SPACING_MARK) plain.append(split.char32At(i));
    }
    return toUtf8(plain);
}

}  // namespace locale
