/*
 * Reads and writes dates in the Norwegian short and long forms. Parsing moves a position through
 * the text with small readers that each advance it only on success. A parse succeeds only when the
 * date, and the time if any, end exactly at the end of the trimmed text; any failure throws
 * DateConvertError carrying the untrimmed text. Formatting decodes the day number first, so a date
 * outside 1..9999 throws DateEncodeError before any text is built.
 */
#include "calendar/regional_date.h"

#include <cstdio>

#include "calendar/calendar_texts.h"

namespace rv {

namespace {

// Reads minDigits..maxDigits decimal digits at pos.
bool ReadNumber(std::string_view text, std::size_t& pos, int minDigits, int maxDigits, int& value)
{
    value = 0;
    int digits = 0;
    // Stops at maxDigits even if more digits follow, and the check below then rejects the read. So
    // "123" read as a day (at most two digits) fails rather than splitting into 12 and 3.
    while (pos < text.size() && digits < maxDigits && text[pos] >= '0' && text[pos] <= '9') {
        value = value * 10 + (text[pos] - '0');
        ++pos;
        ++digits;
    }
    return digits >= minDigits && !(pos < text.size() && text[pos] >= '0' && text[pos] <= '9');
}

bool ReadChar(std::string_view text, std::size_t& pos, char c)
{
    if (pos < text.size() && text[pos] == c) {
        ++pos;
        return true;
    }
    return false;
}

std::string_view TrimmedOfBlanks(std::string_view text)
{
    std::size_t first = 0;
    std::size_t last = text.size();
    // Only the space character is trimmed; a tab or any other blank stays and makes the parse
    // fail.
    while (first < last && text[first] == ' ')
        ++first;
    while (last > first && text[last - 1] == ' ')
        --last;
    return text.substr(first, last - first);
}

// d.M.yyyy at pos.
bool ReadDate(std::string_view text, std::size_t& pos, TDateTime& date)
{
    int day = 0, month = 0, year = 0;
    // TryEncodeDate rejects days that do not exist, so "31.4.2026" reads all its digits and still
    // fails.
    return ReadNumber(text, pos, 1, 2, day) && ReadChar(text, pos, '.') &&
           ReadNumber(text, pos, 1, 2, month) && ReadChar(text, pos, '.') &&
           ReadNumber(text, pos, 4, 4, year) && TryEncodeDate(year, month, day, date);
}

// H:mm[:ss] at pos, as a fraction of a day.
bool ReadTime(std::string_view text, std::size_t& pos, TDateTime& time)
{
    int hour = 0, minute = 0, second = 0;
    if (!(ReadNumber(text, pos, 1, 2, hour) && ReadChar(text, pos, ':') &&
          ReadNumber(text, pos, 1, 2, minute)))
        return false;
    // A second colon commits to seconds: "9:05:" fails instead of leaving the colon unread.
    if (ReadChar(text, pos, ':') && !ReadNumber(text, pos, 1, 2, second))
        return false;
    if (hour > 23 || minute > 59 || second > 59)
        return false;
    // For example 9:05:07 gives 32707 / 86400 of a day.
    time = (hour * 3600 + minute * 60 + second) / 86400.0;
    return true;
}

std::string NotConvertibleMessage(std::string_view text, DateConvertError::Expected expected)
{
    std::string message = "'";
    message.append(text).append(expected == DateConvertError::Expected::Date
                                    ? "' is not a valid date"
                                    : "' is not a valid date and time");
    return message;
}

}  // namespace

DateConvertError::DateConvertError(std::string_view text, Expected expected)
    : std::runtime_error(NotConvertibleMessage(text, expected))
{}

std::string FormatShortDate(TDateTime date)
{
    const CivilDate d = DecodeDateInRange(date);
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "%02d.%02d.%04d", d.day, d.month, d.year);
    return buffer;
}

std::string FormatLongDate(TDateTime date)
{
    const CivilDate d = DecodeDateInRange(date);
    // The month table serves headings; the long date writes the month in small letters (every
    // month name begins with a plain ASCII capital).
    std::string month(MonthNames[static_cast<std::size_t>(d.month - 1)]);
    month[0] = static_cast<char>(month[0] - 'A' + 'a');
    // DayOfWeek counts 1 = Sunday, so FullDayNames is indexed with Sunday at 0.
    std::string text(FullDayNames[static_cast<std::size_t>(DayOfWeek(date) - 1)]);
    text.append(" ").append(std::to_string(d.day)).append(". ").append(month);
    text.append(" ").append(std::to_string(d.year));
    return text;
}

std::string FormatLongTime(TDateTime moment)
{
    const DateTimeParts p = SplitDateTime(moment);
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "%02d:%02d:%02d", p.hour, p.minute, p.second);
    return buffer;
}

std::string FormatShortDateTime(TDateTime moment)
{
    // One split for both halves, so a moment a hair before midnight cannot show the old date
    // with the new day's 00:00:00.
    const DateTimeParts p = SplitDateTime(moment);
    TDateTime day = 0;
    // The parts' date is encoded again because rounding may have moved it to the next day, and
    // that day can lie past 9999-12-31, which throws.
    if (!TryEncodeDate(p.year, p.month, p.day, day))
        throw DateEncodeError();
    std::string text = FormatShortDate(day);
    // Milliseconds are not looked at here, so 00:00:00.400 prints the date alone.
    if (p.hour != 0 || p.minute != 0 || p.second != 0)
        text += ' ' + FormatLongTime(moment);
    return text;
}

TDateTime ParseShortDate(std::string_view text)
{
    const std::string_view body = TrimmedOfBlanks(text);
    std::size_t pos = 0;
    TDateTime date = 0;
    if (ReadDate(body, pos, date) && pos == body.size())
        return date;
    // The message quotes the text as given, blanks included.
    throw DateConvertError(text);
}

TDateTime ParseShortDateTime(std::string_view text)
{
    const std::string_view body = TrimmedOfBlanks(text);
    std::size_t pos = 0;
    TDateTime date = 0;
    if (ReadDate(body, pos, date)) {
        if (pos == body.size())
            return date;
        const std::size_t beforeBlanks = pos;
        // At least one blank must separate the date from the time.
        while (pos < body.size() && body[pos] == ' ')
            ++pos;
        TDateTime time = 0;
        // Before 30 December 1899 the whole part counts back while the fraction still counts
        // forward, so the time of day is taken away from a negative date.
        if (pos > beforeBlanks && ReadTime(body, pos, time) && pos == body.size())
            return date < 0 ? date - time : date + time;
    }
    throw DateConvertError(text, DateConvertError::Expected::DateTime);
}

}  // namespace rv
