/*
 * Gives record tests fixed sample values through one compile-time interface. The primary template
 * is declared but never defined, so naming RecordSamples for a type without a specialization below
 * fails to compile instead of testing nothing. Code written over a Record type can call full(),
 * minimal() and required() by the same names for each specialization. The values are rebuilt on
 * each call and share no state, so a test may alter its copy freely.
 */
#pragma once

#include "VorlenkCore/Records/Plan.h"
#include "VorlenkCore/Records/Reminder.h"
#include "VorlenkCore/Records/Tags/Tag.h"
#include "VorlenkCore/Records/Tags/TagMirror.h"
#include "VorlenkCore/Records/TaskCollection.h"

#include <QTimeZone>
#include <vector>

namespace vorlenk::test {

// Each record with every optional field present (full) and with every optional field absent (minimal),
// and the keys its coding requires. Instants carry milliseconds so that their text form is exercised.
template <class Record> struct RecordSamples;

// The day is a day of March 2024 and must lie in 1 to 31, or the date is invalid. Time of day and
// zone are fixed, so results do not depend on the machine: sampleInstant(9, 250) is 2024-03-09
// 09:15:00.250 UTC.
inline QDateTime sampleInstant(int day, int ms = 0) {
    return QDateTime(QDate(2024, 3, day), QTime(9, 15, 0, ms), QTimeZone::utc());
}

template <> struct RecordSamples<Reminder> {
    static Reminder full() {
        // Designated initializers must follow the order in which the struct declares its members.
        // The message mixes quotation marks, which JSON text has to escape, with characters
        // outside ASCII.
        return Reminder{.id = "r1",
                        .taskId = "t1",
                        .scheduledAt = sampleInstant(9, 250),
                        .message = QStringLiteral("Pack the \"big\" box · ünïcode"),
                        .isSent = true,
                        .createdAt = sampleInstant(1, 1),
                        .updatedAt = sampleInstant(2, 999)};
    }
    static Reminder minimal() {
        // Members left out take their defaults. That covers message, which is optional, but also
        // isSent, which required() still lists, so coding has to write the default too.
        return Reminder{.id = "r2",
                        .taskId = "t1",
                        .scheduledAt = sampleInstant(9),
                        .createdAt = sampleInstant(1),
                        .updatedAt = sampleInstant(1)};
    }
    // Names JSON keys, not the members that minimal() happens to set. A new required key belongs
    // here as well as in the record's coding.
    static std::vector<QString> required() {
        return {"id", "taskId", "scheduledAt", "isSent", "createdAt", "updatedAt"};
    }
};

template <> struct RecordSamples<Tag> {
    static Tag full() {
        return Tag{.id = "g1",
                   .name = QStringLiteral("Errands"),
                   .colorStyleClass = QStringLiteral("tag-red"),
                   .customColor = QStringLiteral("#AA00FF"),
                   .textColor = QStringLiteral("#FFFFFF"),
                   .shortcutKey = QStringLiteral("e"),
                   .parentId = "g0",
                   .createdAt = sampleInstant(1, 7),
                   .updatedAt = sampleInstant(3)};
    }
    static Tag minimal() {
        // The name is a default-constructed QString although its key is required: a tag without a
        // name still has to carry the key.
        return Tag{
            .id = "g2", .name = QString(), .createdAt = sampleInstant(1), .updatedAt = sampleInstant(1)};
    }
    static std::vector<QString> required() { return {"id", "name", "createdAt", "updatedAt"}; }
};

template <> struct RecordSamples<TagMirror> {
    // Every field is required: the two samples differ in values only.
    static TagMirror full() {
        return TagMirror{.id = "m1",
                         .tagId = "g1",
                         .parentId = "g0",
                         .createdAt = sampleInstant(1, 5),
                         .updatedAt = sampleInstant(2)};
    }
    static TagMirror minimal() {
        // The tag and its parent are the same id, g2. A mirror of a tag under itself is thus still
        // a record that can be coded; ignoring such a loop is left to the graph and tree code.
        return TagMirror{.id = "m2",
                         .tagId = "g2",
                         .parentId = "g2",
                         .createdAt = sampleInstant(1),
                         .updatedAt = sampleInstant(1)};
    }
    static std::vector<QString> required() { return {"id", "tagId", "parentId", "createdAt", "updatedAt"}; }
};

template <> struct RecordSamples<Plan> {
    static Plan full() {
        // The options are JSON kept as text, so their quotation marks are escaped again when the
        // plan itself is coded. The negative sortOrder covers a signed value.
        return Plan{.id = "n1",
                    .name = QStringLiteral("This week"),
                    .glyph = QStringLiteral("star"),
                    .optionsJSON = QStringLiteral(R"({"includeDue":true,"later":[1,"x"]})"),
                    .sortOrder = -3,
                    .isActive = true,
                    // Repeats are kept as stored.
                    .taskIds = {"t2", "t1", "t2"},
                    .projectIds = {"p1"},
                    .createdAt = sampleInstant(1, 3),
                    .updatedAt = sampleInstant(4)};
    }
    static Plan minimal() {
        return Plan{
            .id = "n2", .name = QString(), .createdAt = sampleInstant(1), .updatedAt = sampleInstant(1)};
    }
    // Holds each key that full() sets except glyph. The minimal plan leaves options, order, active
    // flag and both id lists at their defaults, and those keys are required all the same.
    static std::vector<QString> required() {
        return {"id",      "name",       "optionsJSON", "sortOrder", "isActive",
                "taskIds", "projectIds", "createdAt",   "updatedAt"};
    }
};

template <> struct RecordSamples<TaskCollection> {
    static TaskCollection full() {
        // sortOrder is an optional key here, unlike in Plan. Setting it to 0 checks that a present
        // zero is not mistaken for an absent value.
        return TaskCollection{.id = "c1",
                              .name = QStringLiteral("Calls"),
                              .icon = QStringLiteral("phone"),
                              .filterRulesJSON = QStringLiteral(
                                  R"({"rules":[{"field":"title","op":"contains","value":"call"}]})"),
                              .matchLogic = CollectionMatchLogic::any,
                              .sortOrder = 0,
                              .createdAt = sampleInstant(1, 9),
                              .updatedAt = sampleInstant(5)};
    }
    static TaskCollection minimal() {
        return TaskCollection{
            .id = "c2", .name = QString(), .createdAt = sampleInstant(1), .updatedAt = sampleInstant(1)};
    }
    // icon and sortOrder are left out because they are optional. matchLogic is listed even though
    // minimal() relies on its default.
    static std::vector<QString> required() {
        return {"id", "name", "filterRulesJSON", "matchLogic", "createdAt", "updatedAt"};
    }
};

} // namespace vorlenk::test
