/*
 * Builds the text of a repeat-rule error from its code and detail. The constructor sets both, then
 * renders the description once into the UTF-8 bytes that what() hands out.
 */
#include "VorlenkCore/Recurrence/Rules/RecurrenceRuleError.h"

#include "Platform/Util/RawTable.h"

#include <QHashFunctions>

namespace vorlenk {

// Members are initialised in declaration order, so code and detail are set before errorDescription
// reads them; m_what must stay declared after both. Storing the bytes lets what() return a pointer
// without building text in a noexcept call.
RecurrenceRuleError::RecurrenceRuleError(Code code, QString detail)
    : code(code), detail(std::move(detail)), m_what(errorDescription().toUtf8()) {}

namespace {

constexpr RawTable<RecurrenceRuleError::Code, 13> codeTexts{{
    {RecurrenceRuleError::Code::invalidDate, u"invalidDate"},
    {RecurrenceRuleError::Code::invalidArgument, u"invalidArgument"},
    {RecurrenceRuleError::Code::invalidUuid, u"invalidUuid"},
    {RecurrenceRuleError::Code::malformed, u"malformed"},
    {RecurrenceRuleError::Code::missingFreq, u"missingFreq"},
    {RecurrenceRuleError::Code::unsupportedFreq, u"unsupportedFreq"},
    {RecurrenceRuleError::Code::unsupportedPart, u"unsupportedPart"},
    {RecurrenceRuleError::Code::partNotAllowed, u"partNotAllowed"},
    {RecurrenceRuleError::Code::duplicatePart, u"duplicatePart"},
    {RecurrenceRuleError::Code::invalidValue, u"invalidValue"},
    {RecurrenceRuleError::Code::invalidCombination, u"invalidCombination"},
    {RecurrenceRuleError::Code::unbounded, u"unbounded"},
    {RecurrenceRuleError::Code::iterationLimit, u"iterationLimit"},
}};

} // namespace

QString RecurrenceRuleError::toRaw(Code code) {
    return rawOf(codeTexts, code);
}

// Code invalidUuid with detail "x" reads "invalidUuid: x".
QString RecurrenceRuleError::errorDescription() const {
    return toRaw(code) + QStringLiteral(": ") + detail;
}

size_t qHash(const RecurrenceRuleError& error, size_t seed) {
    return qHashMulti(seed, static_cast<int>(error.code), error.detail);
}

} // namespace vorlenk
