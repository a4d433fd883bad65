#pragma once

#include "Platform/Json/JsonValue.h"
#include "VorlenkCore/Records/ID.h"
#include "VorlenkCore/Records/PlanOptions.h"

#include <QDateTime>
#include <QLatin1String>
#include <QString>
#include <array>
#include <optional>
#include <vector>

namespace vorlenk {

struct TaskItem;
struct Project;

// A named selection of tasks and projects, in the order they were added; repeats are kept as stored.
struct Plan {
    ID<Plan> id{};
    QString name{};
    std::optional<QString> glyph{};
    QString optionsJSON = PlanOptions::emptyJSON;
    qint64 sortOrder = 0;
    bool isActive = false;
    std::vector<ID<TaskItem>> taskIds{};
    std::vector<ID<Project>> projectIds{};
    QDateTime createdAt{};
    QDateTime updatedAt{};

    // Keys and column names, in field order.
    struct Field {
        static constexpr QLatin1String id{"id"};
        static constexpr QLatin1String name{"name"};
        static constexpr QLatin1String glyph{"glyph"};
        static constexpr QLatin1String optionsJSON{"optionsJSON"};
        static constexpr QLatin1String sortOrder{"sortOrder"};
        static constexpr QLatin1String isActive{"isActive"};
        static constexpr QLatin1String taskIds{"taskIds"};
        static constexpr QLatin1String projectIds{"projectIds"};
        static constexpr QLatin1String createdAt{"createdAt"};
        static constexpr QLatin1String updatedAt{"updatedAt"};
    };
    static constexpr std::array<QLatin1String, 10> fields{
        Field::id,       Field::name,    Field::glyph,      Field::optionsJSON, Field::sortOrder,
        Field::isActive, Field::taskIds, Field::projectIds, Field::createdAt,   Field::updatedAt};
    static constexpr QLatin1String tableName{"plan"};

    PlanOptions options() const { return PlanOptions::fromJson(optionsJSON); }
    // Rewrites optionsJSON from the options (keys sorted); nothing else changes.
    void setOptions(const PlanOptions& options) { optionsJSON = options.mergedInto(optionsJSON); }

    // Exact identifier text; letter case counts.
    bool contains(const ID<TaskItem>& taskId) const;
    bool contains(const ID<Project>& projectId) const;

    JsonObject toJson() const;
    // Requires every key but "glyph"; throws JsonError naming the key at fault.
    static Plan fromJson(const JsonObject& object, const QString& path = {});

    bool operator==(const Plan& other) const = default;
};

} // namespace vorlenk
