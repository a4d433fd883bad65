#include "VorlenkCore/API/Errors/CaughtError.h"

#include "VorlenkCore/API/Errors/APIError.h"

namespace vorlenk {

QString caughtErrorText(const std::exception_ptr& error) {
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        // A server error's text is its description.
        return QString::fromUtf8(e.what());
    } catch (...) {
        return QStringLiteral("Unknown error");
    }
}

bool isNotFound(const std::exception_ptr& error) {
    try {
        std::rethrow_exception(error);
    } catch (const APIError& e) {
        return e.status() == 404;
    } catch (...) {
        return false;
    }
}

} // namespace vorlenk
