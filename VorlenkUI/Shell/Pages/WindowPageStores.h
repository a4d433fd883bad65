#pragma once

#include "VorlenkUI/Commands/KeyboardStores.h"
#include "VorlenkUI/Shell/AppStores.h"

namespace vorlenk {

// The answers the window's keys read from its page stores: the Review page's queue and selection, the
// Logbook page's rows, selection and delete request, the Forecast page's task rows, and the window's quick
// find. Pages the window does not have yet keep the empty answers. Main thread only.
class WindowPageStores : public KeyboardStores {
public:
    explicit WindowPageStores(AppStores& stores) : stores_(stores) {}

    QList<ID<Project>> reviewProjectIds() const override;
    std::optional<ID<Project>> reviewSelectedProjectId() const override;
    QList<QString> logbookRowIds() const override;
    QSet<QString> logbookSelectedRowIds() const override;
    void setLogbookSelectedRowIds(QSet<QString> ids) override;
    void requestLogbookDelete() override;
    void logbookFilterChanged() override;
    QList<ID<TaskItem>> forecastTaskIds(const ListFilters& filters) const override;
    // Already shown stays shown.
    void presentQuickFind() override { stores_.quickFind().open(); }

private:
    AppStores& stores_;
};

} // namespace vorlenk
