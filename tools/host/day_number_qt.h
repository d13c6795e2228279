#pragma once

// Whole day numbers (days from 1899-12-30, as TDateTime counts them) and QDate, both ways.

#include <QDate>

#include <cstdint>

namespace rv {

inline QDate DateOfDay(std::int32_t day)
{
    return QDate(1899, 12, 30).addDays(day);
}

inline std::int32_t DayOfDate(QDate date)
{
    return static_cast<std::int32_t>(QDate(1899, 12, 30).daysTo(date));
}

}  // namespace rv
