#pragma once

// A change's problem (ChangeProblem, NewChangeProblem: a phrase in small letters) as the
// sentence a form shows under its fields.

#include <QString>

#include <string>

#include "storage/utf8_qt.h"

namespace rv {

inline QString ProblemSentence(const std::string& phrase)
{
    if (phrase.empty())
        return {};
    return Capitalised(phrase) + QLatin1Char('.');
}

}  // namespace rv
