#pragma once

#include "VorlenkCore/Recurrence/Rules/PlainDate.h"
#include "VorlenkCore/Recurrence/Rules/RecurrenceRuleError.h"

#include <functional>
#include <gtest/gtest.h>
#include <ostream>

namespace vorlenk {

// Readable dates in failure messages.
inline void PrintTo(const PlainDate& date, std::ostream* os) {
    *os << date.description().toStdString();
}

// The error the body threw, or a failure when it threw none or something else.
inline std::optional<RecurrenceRuleError> ruleErrorOf(const std::function<void()>& body) {
    try {
        body();
    } catch (const RecurrenceRuleError& error) {
        return error;
    } catch (const std::exception& other) {
        ADD_FAILURE() << "unexpected exception: " << other.what();
        return std::nullopt;
    }
    ADD_FAILURE() << "no error";
    return std::nullopt;
}

inline void expectRuleError(const std::function<void()>& body, RecurrenceRuleError::Code code,
                            const QString& detail) {
    const auto error = ruleErrorOf(body);
    if (error) {
        EXPECT_EQ(*error, RecurrenceRuleError(code, detail)) << error->errorDescription().toStdString();
    }
}

} // namespace vorlenk
