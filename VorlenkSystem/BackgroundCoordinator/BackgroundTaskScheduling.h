#pragma once

#include <QDateTime>
#include <optional>

namespace vorlenk {

// Where the requests for the next background launches go. Both calls throw when the platform refuses.
class BackgroundTaskScheduling {
public:
    virtual ~BackgroundTaskScheduling() = default;
    virtual void submitRefresh(const QDateTime& earliestBeginDate) = 0;
    virtual void submitReconcile(const std::optional<QDateTime>& earliestBeginDate) = 0;
};

} // namespace vorlenk
