#pragma once

#include "VorlenkCore/Capture/Grammar/CaptureTarget.h"
#include "VorlenkCore/Capture/Requests/CaptureOverrides.h"
#include "VorlenkCore/Capture/Requests/CaptureRequestDraft.h"
#include "VorlenkCore/Dates/Calendar.h"
#include "VorlenkCore/Dates/DayDate.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QDateTime>
#include <QString>
#include <QUuid>
#include <optional>
#include <vector>

namespace vorlenk {

struct TaskItem;

// Text captured outside the main window (shared from another program, a system control, the watch,
// an automation, a reminder) that waits to become one task. Its identity fixes the new task's, so a
// request imported twice is recognised the second time. Travels between processes as JSON. Pure values.
struct CaptureRequest {
    enum class Source { share, control, watch, intent, reminders };

    QUuid id;
    // The first non-blank line is the task line; the other lines become notes.
    QString text;
    std::optional<QString> notes;
    std::optional<CaptureOverrides> overrides;
    Source source = Source::share;
    QDateTime createdAt;

    // Compact JSON, keys sorted, the id in upper case, the time in UTC to the whole second with "Z";
    // absent notes and overrides (and absent override fields) leave their keys out.
    QByteArray encoded() const;
    // Throws JsonError: malformed JSON, a missing or null "id", "text", "source" or "createdAt", a value
    // of the wrong type, an id that is no UUID, an unknown source (case matters), a time not in the
    // written form (an offset instead of "Z" reads too). Keys not named here are ignored.
    static CaptureRequest decode(QByteArrayView json);

    // The lower-cased id: the same request always names the same task.
    ID<TaskItem> taskId() const;
    // The task this request stands for, read the way an add-task URL with the same fields is read; none
    // when its title comes out empty. Never fails; names and days that match nothing are ignored.
    std::optional<CaptureRequestDraft> draft(const std::vector<CaptureTarget>& targets, const DayDate& today,
                                             const Calendar& calendar) const;

    bool operator==(const CaptureRequest&) const = default;
};

QString toRaw(CaptureRequest::Source source);
// Exactly one of the five raw texts, case-sensitive.
std::optional<CaptureRequest::Source> captureRequestSourceFromRaw(QStringView raw);

size_t qHash(const CaptureRequest& request, size_t seed = 0);

} // namespace vorlenk
