/*
 * Carries the reason a mutation was refused as one typed value that can be thrown, compared and
 * shown. A thrower builds one of the nested case structs and wraps it in the exception; the
 * constructor stores it in a variant and renders its text once, as UTF-8. Catchers then either
 * branch on the case through `is` and `errorCase`, or treat it as a plain `std::exception` and
 * read `what`. A new case needs its struct, with equality, and an entry in `Case`.
 */
#pragma once

#include "VorlenkCore/Gtd/NestingRefusal.h"
#include "VorlenkCore/Mutations/ConversionRefusal.h"
#include "VorlenkCore/Mutations/RecurrenceRefusal.h"
#include "VorlenkCore/Records/Area.h"
#include "VorlenkCore/Records/ID.h"
#include "VorlenkCore/Records/Plan.h"
#include "VorlenkCore/Records/Project.h"
#include "VorlenkCore/Records/Reminder.h"
#include "VorlenkCore/Records/Tags/Tag.h"
#include "VorlenkCore/Records/TaskCollection.h"
#include "VorlenkCore/Records/TaskItem.h"

#include <QByteArray>
#include <QString>
#include <exception>
#include <variant>

namespace vorlenk {

// The refusal of a mutation. The handler's transaction rolls back and the case reaches the caller, which
// shows `description()`.
class MutationError : public std::exception {
public:
    struct InvalidNesting {
        NestingRefusal refusal;
        // Variant equality compares the held alternatives with `==`, so the error's own comparison
        // compiles only while every case has this operator.
        bool operator==(const InvalidNesting&) const = default;
    };
    struct MissingTask {
        ID<TaskItem> id;
        bool operator==(const MissingTask&) const = default;
    };
    struct MissingProject {
        ID<Project> id;
        bool operator==(const MissingProject&) const = default;
    };
    struct MissingArea {
        ID<Area> id;
        bool operator==(const MissingArea&) const = default;
    };
    struct MissingTag {
        ID<Tag> id;
        bool operator==(const MissingTag&) const = default;
    };
    struct DuplicateTagName {
        QString name;
        bool operator==(const DuplicateTagName&) const = default;
    };
    struct InvalidTagParent {
        // With no fields to compare, two errors of this case are equal whatever caused them.
        bool operator==(const InvalidTagParent&) const = default;
    };
    struct HeaderNotAllowed {
        bool operator==(const HeaderNotAllowed&) const = default;
    };
    struct MissingReminder {
        ID<Reminder> id;
        bool operator==(const MissingReminder&) const = default;
    };
    struct ReminderNotAllowed {
        bool operator==(const ReminderNotAllowed&) const = default;
    };
    struct MissingCollection {
        ID<TaskCollection> id;
        bool operator==(const MissingCollection&) const = default;
    };
    struct UnsupportedCollectionRules {
        bool operator==(const UnsupportedCollectionRules&) const = default;
    };
    struct MissingPlan {
        ID<Plan> id;
        bool operator==(const MissingPlan&) const = default;
    };
    // Thrown before the transaction opens, when the database reports its ranks frozen and a
    // mutation would generate ranks; capture import throws it whenever they are frozen. A batch is
    // refused whole if just one of its mutations generates ranks.
    struct RanksResyncing {
        bool operator==(const RanksResyncing&) const = default;
    };
    struct RecurrenceNotAllowed {
        RecurrenceRefusal refusal;
        bool operator==(const RecurrenceNotAllowed&) const = default;
    };
    struct InvalidCueColor {
        QString text;
        bool operator==(const InvalidCueColor&) const = default;
    };
    struct ConversionRefused {
        ConversionRefusal refusal;
        bool operator==(const ConversionRefused&) const = default;
    };
    struct InvalidTagShortcut {
        bool operator==(const InvalidTagShortcut&) const = default;
    };
    // A create whose id already has a row (a tombstone included); the row is left as it was.
    struct DuplicateTask {
        // The payload type matches `MissingTask`, but the alternative differs: for the same id the
        // two errors are unequal, because a variant compares which alternative it holds before the
        // values.
        ID<TaskItem> id;
        bool operator==(const DuplicateTask&) const = default;
    };
    struct DuplicateProject {
        ID<Project> id;
        bool operator==(const DuplicateProject&) const = default;
    };
    struct DuplicateTag {
        ID<Tag> id;
        bool operator==(const DuplicateTag&) const = default;
    };
    struct DuplicateArea {
        ID<Area> id;
        bool operator==(const DuplicateArea&) const = default;
    };
    struct DuplicateReminder {
        ID<Reminder> id;
        bool operator==(const DuplicateReminder&) const = default;
    };
    struct DuplicateCollection {
        ID<TaskCollection> id;
        bool operator==(const DuplicateCollection&) const = default;
    };
    struct DuplicatePlan {
        ID<Plan> id;
        bool operator==(const DuplicatePlan&) const = default;
    };
    // The workspace file refused the write because it can only be read now; nothing was written.
    struct ReadOnly {
        // Made by `writeWorkspace` from a `DatabaseError` whose primary or extended code has 8 in
        // its low byte: an extended code of 264 gives 264 & 0xff = 8 and lands here, while other
        // codes are rethrown unchanged.
        bool operator==(const ReadOnly&) const = default;
    };
    // A case whose writer is not part of this build yet; nothing was written.
    struct UnsupportedMutation {
        QString caseName;
        bool operator==(const UnsupportedMutation&) const = default;
    };

    using Case =
        std::variant<InvalidNesting, MissingTask, MissingProject, MissingArea, MissingTag, DuplicateTagName,
                     InvalidTagParent, HeaderNotAllowed, MissingReminder, ReminderNotAllowed,
                     MissingCollection, UnsupportedCollectionRules, MissingPlan, RanksResyncing,
                     RecurrenceNotAllowed, InvalidCueColor, ConversionRefused, InvalidTagShortcut,
                     DuplicateTask, DuplicateProject, DuplicateTag, DuplicateArea, DuplicateReminder,
                     DuplicateCollection, DuplicatePlan, UnsupportedMutation, ReadOnly>;

    // Takes whatever `Case` can be built from, so a thrower passes the bare struct. Not explicit,
    // so a case also converts implicitly.
    template <class C>
    requires std::is_constructible_v<Case, C&&> MutationError(C&& errorCase)
        : errorCase_(std::forward<C>(errorCase)), what_(description().toUtf8()) {}

    const Case& errorCase() const { return errorCase_; }
    // Compiles only for a type listed exactly once in `Case`.
    template <class C> bool is() const { return std::holds_alternative<C>(errorCase_); }

    // Fixed English sentence without a final full stop; identifiers as their raw text.
    QString description() const;
    // The pointer refers to bytes owned by this object and is valid only while it lives. The text
    // was encoded at construction, so nothing is converted here, where an exception could not
    // escape.
    const char* what() const noexcept override { return what_.constData(); }

    // The text is left out because it is derived from the case.
    bool operator==(const MutationError& other) const { return errorCase_ == other.errorCase_; }

private:
    // Must stay declared before `what_`: members initialise in declaration order, and
    // `description()` runs in the constructor to fill `what_`, when only this member is ready to
    // be read.
    Case errorCase_;
    QByteArray what_;
};

} // namespace vorlenk
