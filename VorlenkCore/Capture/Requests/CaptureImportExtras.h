#pragma once

#include "VorlenkCore/Records/ID.h"

#include <QDateTime>
#include <QHashFunctions>
#include <vector>

namespace vorlenk {

struct Reminder;

// What an import adds beyond the request's text: the new task's flag and the reminders to create on it.
struct CaptureImportExtras {
    struct ReminderDraft {
        // The identifier the new reminder row gets.
        ID<Reminder> id;
        QDateTime scheduledAt;

        bool operator==(const ReminderDraft&) const = default;
    };

    bool isFlagged = false;
    std::vector<ReminderDraft> reminders;

    static CaptureImportExtras none() { return {}; }

    bool operator==(const CaptureImportExtras&) const = default;
};

inline size_t qHash(const CaptureImportExtras::ReminderDraft& draft, size_t seed = 0) {
    return qHashMulti(seed, draft.id, draft.scheduledAt);
}

inline size_t qHash(const CaptureImportExtras& extras, size_t seed = 0) {
    return qHashRange(extras.reminders.begin(), extras.reminders.end(), qHashMulti(seed, extras.isFlagged));
}

} // namespace vorlenk
