#pragma once

#include <optional>
#include <string>
#include <string_view>

class DateTime;

/// Numbers, dates and names as the player's culture writes them. Digits are always 0 to 9, the calendar is always
/// the Gregorian one, and halves round away from zero.
namespace locale {

/// Sets the culture of the process from a name such as "fr_FR.UTF-8". It is en_US until then, and for "C" or "".
void Use(std::string_view name);
/// The name of the culture that the device is set to.
std::string OfDevice();

/// The forms "F0", "F1" and "F2": exactly that many decimals.
std::string Fixed(double value, int decimals);
/// The form "0.#": at most that many decimals, and no trailing zeros.
std::string Trimmed(double value, int decimals = 1);
/// The form "#,0": a whole number with group separators.
std::string Grouped(double value);
/// The general form: the fewest digits that tell the value from its neighbours, and never an exponent.
std::string Shortest(double value);
std::string Shortest(float value);
/// Reads a finite number with the culture's decimal separator or a point; empty when the text holds anything else.
std::optional<double> ParseNumber(std::string_view text);

/// The general date and time form, as "3/1/2026, 9:00:00 AM".
std::string DateText(DateTime date);
/// The month-day form, as "December 18".
std::string MonthAndDay(DateTime date);
/// The full name of a month; 1 is January.
std::string MonthName(int month);
/// The abbreviated name of a day of the week; 0 is Sunday.
std::string ShortDayName(int dayOfWeek);
/// The English name of the culture's region, as "France".
std::string RegionName();

/// These two ignore the culture, so that a name compares and shows the same everywhere.
std::string Upper(std::string_view text);
std::string Lower(std::string_view text);
/// Counts characters, not bytes.
std::string FirstLetters(std::string_view text, int count);
/// "Türkiye" becomes "Turkiye".
std::string WithoutAccents(std::string_view text);

}  // namespace locale
