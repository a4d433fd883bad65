#pragma once

#include <QString>

namespace vorlenk {

// The decoded options text of a plan. Members of the text that are no option here are kept when it is
// rewritten.
struct PlanOptions {
    // The plan's page also lists open tasks that are overdue or due soon.
    bool includeDue = false;

    static inline const QString emptyJSON = QStringLiteral("{}");

    // Never fails: text that is not a JSON object, or a non-Boolean "includeDue", reads as false.
    static PlanOptions fromJson(const QString& json);
    // The given options text with "includeDue" set, keys sorted; text that is not a JSON object is
    // replaced by an object holding "includeDue" alone.
    QString mergedInto(const QString& json) const;

    bool operator==(const PlanOptions& other) const = default;
};

} // namespace vorlenk
