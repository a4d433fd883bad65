#include "VorlenkCore/Recurrence/Rules/RecurrenceRuleError.h"

#include <QHashFunctions>

namespace vorlenk {

RecurrenceRuleError::RecurrenceRuleError(Code code, QString detail)
    : code(code), detail(std::move(detail)), m_what(errorDescription().toUtf8()) {}

QString RecurrenceRuleError::toRaw(Code code) {
    switch (code) {
    case Code::invalidDate:
        return QStringLiteral("invalidDate");
    case Code::invalidArgument:
        return QStringLiteral("invalidArgument");
    case Code::invalidUuid:
        return QStringLiteral("invalidUuid");
    case Code::malformed:
        return QStringLiteral("malformed");
    case Code::missingFreq:
        return QStringLiteral("missingFreq");
    case Code::unsupportedFreq:
        return QStringLiteral("unsupportedFreq");
    case Code::unsupportedPart:
        return QStringLiteral("unsupportedPart");
    case Code::partNotAllowed:
        return QStringLiteral("partNotAllowed");
    case Code::duplicatePart:
        return QStringLiteral("duplicatePart");
    case Code::invalidValue:
        return QStringLiteral("invalidValue");
    case Code::invalidCombination:
        return QStringLiteral("invalidCombination");
    case Code::unbounded:
        return QStringLiteral("unbounded");
    case Code::iterationLimit:
        return QStringLiteral("iterationLimit");
    }
    return {};
}

QString RecurrenceRuleError::errorDescription() const {
    return toRaw(code) + QStringLiteral(": ") + detail;
}

size_t qHash(const RecurrenceRuleError& error, size_t seed) {
    return qHashMulti(seed, static_cast<int>(error.code), error.detail);
}

} // namespace vorlenk
