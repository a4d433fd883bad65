#pragma once

#include <QByteArray>
#include <QString>
#include <exception>

namespace vorlenk {

// The one error of the repeat-rule engine: a case and the detail text of what went wrong.
class RecurrenceRuleError : public std::exception {
public:
    enum class Code {
        invalidDate,
        invalidArgument,
        invalidUuid,
        malformed,
        missingFreq,
        unsupportedFreq,
        unsupportedPart,
        partNotAllowed,
        duplicatePart,
        invalidValue,
        invalidCombination,
        unbounded,
        iterationLimit,
    };

    RecurrenceRuleError(Code code, QString detail);

    Code code;
    QString detail;

    // The case name, e.g. "invalidDate".
    static QString toRaw(Code code);
    // Code text, ": ", detail.
    QString errorDescription() const;
    const char* what() const noexcept override { return m_what.constData(); }

    bool operator==(const RecurrenceRuleError& other) const {
        return code == other.code && detail == other.detail;
    }

private:
    QByteArray m_what;
};

size_t qHash(const RecurrenceRuleError& error, size_t seed = 0);

} // namespace vorlenk
