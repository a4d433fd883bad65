#pragma once

#include "Platform/Database/Connection.h"
#include "VorlenkCore/Database/Rows/TableRows.h"

#include <QString>
#include <optional>
#include <vector>

namespace vorlenk {

// A query over the rows of one record kind, built without running so callers can narrow it further and
// the database applies the whole condition in one statement. Conditions are SQL with ? placeholders;
// every value is a bound argument.
template <class T> class RecordRequest {
public:
    RecordRequest() = default;

    // This request's rows that also meet `condition` (ANDed, in parentheses).
    RecordRequest filter(const QString& condition, const StatementArguments& arguments = {}) const {
        RecordRequest narrowed = *this;
        const QString term = u'(' + condition + u')';
        narrowed.condition_ = condition_.isEmpty() ? term : condition_ + QStringLiteral(" AND ") + term;
        narrowed.arguments_.insert(narrowed.arguments_.end(), arguments.begin(), arguments.end());
        return narrowed;
    }
    // Rows sorted by the SQL ordering terms (e.g. "\"createdAt\" DESC").
    RecordRequest orderedBy(const QString& ordering) const {
        RecordRequest ordered = *this;
        ordered.ordering_ = ordering;
        return ordered;
    }

    // The text after WHERE, ordering included.
    QString sqlCondition() const {
        if (ordering_.isEmpty())
            return condition_;
        return (condition_.isEmpty() ? QStringLiteral("1") : condition_) + QStringLiteral(" ORDER BY ") +
               ordering_;
    }
    const StatementArguments& arguments() const { return arguments_; }

    std::vector<T> fetchAll(Connection& db) const {
        return TableRows::fetchAll<T>(db, sqlCondition(), arguments_);
    }
    std::optional<T> fetchOne(Connection& db) const {
        return TableRows::fetchOne<T>(db, sqlCondition(), arguments_);
    }

private:
    QString condition_;
    StatementArguments arguments_;
    QString ordering_;
};

} // namespace vorlenk
