#pragma once

#include "VorlenkCore/Recurrence/Rules/PlainDate.h"

#include <QString>
#include <QStringView>

namespace vorlenk {

// Name-based identifiers of occurrence rows, so every device that writes the same slot of a
// series writes the same row. Results are lower-case version-5 UUID texts.
class RecurrenceIdentity {
public:
    // Namespace: the template's id; name: the slot as "YYYY-MM-DD".
    static QString occurrenceId(QStringView templateId, const PlainDate& slot);
    // Namespace: the template's id; name: "after:" and the previous occurrence's id exactly as given.
    static QString afterCompletionId(QStringView templateId, QStringView prevOccurrenceId);
    // The namespace must be a UUID text of 8-4-4-4-12 hexadecimal digits (either case, nothing
    // else); throws RecurrenceRuleError invalidUuid otherwise.
    static QString uuidV5(QStringView ns, QStringView name);
};

} // namespace vorlenk
