#pragma once

// The border between the core's UTF-8 texts and Qt's: one conversion each way, and the
// capital that starts a sentence.

#include <QString>
#include <string>
#include <string_view>

namespace rv {

inline QString FromUtf8(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

inline std::string ToUtf8(const QString& text)
{
    return text.toStdString();
}

// A core text (a day or month name, a date in words, a phrase) to begin a sentence or a title:
// its first letter in upper case.
inline QString Capitalised(std::string_view text)
{
    QString result = FromUtf8(text);
    if (!result.isEmpty())
        result[0] = result[0].toUpper();
    return result;
}

}  // namespace rv
