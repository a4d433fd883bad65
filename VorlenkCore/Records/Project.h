/*
 * Holds one project as a plain value, together with the names of its fields and the JSON
 * conversion that uses them. Field spells each name once, fields lists them in declaration order,
 * and toJson and fromJson read and write by them, so a new member needs an entry in all of these
 * places. The flags and their timestamps are separate members and nothing here sets one from the
 * other; code that changes a flag must also see to its timestamp.
 */
#pragma once

#include "Platform/Json/JsonValue.h"
#include "VorlenkCore/Dates/DayDate.h"
#include "VorlenkCore/Records/Attachments/AttachmentCopySource.h"
#include "VorlenkCore/Records/ID.h"
#include "VorlenkCore/Values/LexoRank.h"

#include <QDateTime>
#include <QLatin1String>
#include <QString>
#include <array>
#include <optional>

namespace vorlenk {

// Used only as the tag of ID<Area>, which holds no Area, so a declaration is enough.
struct Area;

// A named container of tasks with its own dates, review schedule, completion, logbook and trash state.
struct Project {
    ID<Project> id{};
    QString name{};
    // Absent and empty are different values: a project without a description does not equal one
    // whose description is "".
    std::optional<QString> description{};
    std::optional<QString> notes{};
    std::optional<ID<Area>> areaId{};
    // May be absent, so code that sorts by it must decide where such projects go; std::optional's
    // own comparison puts them first.
    std::optional<LexoRank> order{};
    // Days between reviews; absent means defaultReviewInterval.
    std::optional<qint64> reviewInterval{};
    std::optional<QDateTime> lastReviewedAt{};
    bool isFlagged = false;
    std::optional<DayDate> dueDate{};
    std::optional<DayDate> startDate{};
    // isActive() reads this flag and never completedAt, so a leftover timestamp does not make a
    // project inactive.
    bool isCompleted = false;
    std::optional<QDateTime> completedAt{};
    // Independent of isCompleted: either one alone makes the project inactive.
    bool isLogged = false;
    bool isTrashed = false;
    std::optional<QDateTime> trashedAt{};
    // Plain text rather than an ID, so the compiler does not keep it apart from other strings.
    std::optional<QString> trashedBatchId{};
    // Has no part in isActive(): a project with only this flag set is still active.
    bool isSomedayMaybe = false;
    std::optional<AttachmentCopySource> copyAttachmentsFrom{};
    QDateTime createdAt{};
    QDateTime updatedAt{};

    // Applied by whoever reads reviewInterval, not by fromJson: an absent interval counts as 14
    // days, while a stored 7 stays 7.
    static constexpr qint64 defaultReviewInterval = 14;

    // Keys and column names, in field order.
    struct Field {
        // Renaming one of these texts cuts off data written under the old name: a required key
        // then fails to read, and an optional one reads as absent.
        static constexpr QLatin1String id{"id"};
        static constexpr QLatin1String name{"name"};
        static constexpr QLatin1String description{"description"};
        static constexpr QLatin1String notes{"notes"};
        static constexpr QLatin1String areaId{"areaId"};
        static constexpr QLatin1String order{"order"};
        static constexpr QLatin1String reviewInterval{"reviewInterval"};
        static constexpr QLatin1String lastReviewedAt{"lastReviewedAt"};
        static constexpr QLatin1String isFlagged{"isFlagged"};
        static constexpr QLatin1String dueDate{"dueDate"};
        static constexpr QLatin1String startDate{"startDate"};
        static constexpr QLatin1String isCompleted{"isCompleted"};
        static constexpr QLatin1String completedAt{"completedAt"};
        static constexpr QLatin1String isLogged{"isLogged"};
        static constexpr QLatin1String isTrashed{"isTrashed"};
        static constexpr QLatin1String trashedAt{"trashedAt"};
        static constexpr QLatin1String trashedBatchId{"trashedBatchId"};
        static constexpr QLatin1String isSomedayMaybe{"isSomedayMaybe"};
        static constexpr QLatin1String copyAttachmentsFrom{"copyAttachmentsFrom"};
        static constexpr QLatin1String createdAt{"createdAt"};
        static constexpr QLatin1String updatedAt{"updatedAt"};
    };
    // The count must match the entries. One too many does not compile, but one too few leaves an
    // empty name at the end without any error.
    static constexpr std::array<QLatin1String, 21> fields{Field::id,
                                                          Field::name,
                                                          Field::description,
                                                          Field::notes,
                                                          Field::areaId,
                                                          Field::order,
                                                          Field::reviewInterval,
                                                          Field::lastReviewedAt,
                                                          Field::isFlagged,
                                                          Field::dueDate,
                                                          Field::startDate,
                                                          Field::isCompleted,
                                                          Field::completedAt,
                                                          Field::isLogged,
                                                          Field::isTrashed,
                                                          Field::trashedAt,
                                                          Field::trashedBatchId,
                                                          Field::isSomedayMaybe,
                                                          Field::copyAttachmentsFrom,
                                                          Field::createdAt,
                                                          Field::updatedAt};
    static constexpr QLatin1String tableName{"project"};

    // Neither completed, logged nor trashed; nothing else counts.
    bool isActive() const { return !isCompleted && !isLogged && !isTrashed; }

    JsonObject toJson() const;
    // Throws JsonError naming the key at fault.
    static Project fromJson(const JsonObject& object, const QString& path = {});

    // Compares every field, updatedAt included, so two copies that differ only in that timestamp
    // are unequal. QDateTime compares instants, so the same moment in another time zone is equal.
    bool operator==(const Project& other) const = default;
};

} // namespace vorlenk
