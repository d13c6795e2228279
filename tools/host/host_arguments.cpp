/*
 * Finds the first --date and parses the argument after it as an ISO date. A --date in last place,
 * or an unparsable date, yields nothing.
 */
#include "host_arguments.h"

#include "calendar/iso_date.h"

namespace rv {

std::optional<std::int32_t> ShownDayArgument(const QStringList& arguments)
{
    const qsizetype at = arguments.indexOf(QStringLiteral("--date"));
    if (at < 0 || at + 1 >= arguments.size())
        return std::nullopt;
    std::int32_t day = 0;
    if (!ParseIsoDate(arguments[at + 1].toStdString(), day))
        return std::nullopt;
    return day;
}

}  // namespace rv
