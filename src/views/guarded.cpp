/*
 * Rethrows a failure to read its what(); a null pointer or a non-standard exception gives the
 * fixed text.
 */
#include "views/guarded.h"

#include "storage/utf8_qt.h"

namespace rv {

QString FailureText(const std::exception_ptr& failure)
{
    try {
        if (failure)
            std::rethrow_exception(failure);
    } catch (const std::exception& e) {
        return FromUtf8(e.what());
    } catch (...) {
    }
    return QStringLiteral("Unknown failure");
}

}  // namespace rv
