/*
 * Turns a caught exception into a type name, domain and code, then logs it in one line.
 * logFailedRead() rethrows the pointer inside LoggedFailure::of() to sort it by type, and stays
 * silent for a missing file.
 */
#include "Platform/Log/LoggedTry.h"

#include "Platform/Database/DatabaseError.h"

#include <cerrno>
#include <cxxabi.h>
#include <filesystem>
#include <memory>
#include <system_error>
#include <typeinfo>

namespace vorlenk {

namespace {

QString demangled(const std::type_info& type) {
    int status = 0;
    // __cxa_demangle allocates with malloc, so the result must be released with free, not delete.
    std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status),
                                                std::free);
    return QString::fromUtf8(status == 0 && name ? name.get() : type.name());
}

} // namespace

LoggedFailure LoggedFailure::of(std::exception_ptr error) {
    try {
        // std::system_error derives from std::exception, so its handler must come before the
        // general one or the category and code would be lost.
        std::rethrow_exception(error);
    } catch (const std::system_error& e) {
        // Comparing with std::errc matches by meaning, so ENOENT from the system category counts
        // too.
        const bool missing = e.code() == std::errc::no_such_file_or_directory;
        return {demangled(typeid(e)), QString::fromUtf8(e.code().category().name()), e.code().value(),
                missing};
    } catch (const DatabaseError& e) {
        return {demangled(typeid(e)), QStringLiteral("sqlite"), e.extendedResultCode(), false};
    } catch (const std::exception& e) {
        return {demangled(typeid(e)), QStringLiteral("exception"), 0, false};
    } catch (...) {
        return {QStringLiteral("unknown"), QStringLiteral("unknown"), 0, false};
    }
}

void logFailedRead(const char* label, const QLoggingCategory& category, std::exception_ptr error) {
    const LoggedFailure failure = LoggedFailure::of(error);
    if (failure.isMissingFile)
        return;
    qCCritical(category, "%s failed: %s %s %lld", label, qUtf8Printable(failure.typeName),
               qUtf8Printable(failure.domain), failure.code);
}

} // namespace vorlenk
