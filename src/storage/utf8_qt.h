#pragma once

// The border between the core's UTF-8 texts and Qt's: one conversion each way.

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

}  // namespace rv
