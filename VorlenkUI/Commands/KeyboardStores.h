#pragma once

#include "VorlenkCore/Lists/Filters/ListFilters.h"
#include "VorlenkCore/Records/Project.h"
#include "VorlenkCore/Records/TaskItem.h"

#include <QList>
#include <QSet>
#include <QString>
#include <optional>

namespace vorlenk {

// The page stores of a window that the Vim keys read beyond its navigation state: the Review, Logbook and
// Forecast pages and quick find. The window implements what it has; a page it does not have keeps these
// answers (no rows, nothing selected), so the keys that need that page do nothing. Main thread only.
class KeyboardStores {
public:
    virtual ~KeyboardStores() = default;

    // The project rows of the Review page in page order, and the one selected there.
    virtual QList<ID<Project>> reviewProjectIds() const { return {}; }
    virtual std::optional<ID<Project>> reviewSelectedProjectId() const { return std::nullopt; }

    // The Logbook page's rows in page order ("task:…", "project:…"), its selection, and the request
    // that makes the page ask before it deletes the selected rows.
    virtual QList<QString> logbookRowIds() const { return {}; }
    virtual QSet<QString> logbookSelectedRowIds() const { return {}; }
    virtual void setLogbookSelectedRowIds(QSet<QString>) {}
    virtual void requestLogbookDelete() {}
    // Once the Logbook's period changed: the page drops from its selection the rows it no longer shows.
    virtual void logbookFilterChanged() {}

    // The task rows of the Forecast page under the filters, section by section, none from a folded one.
    virtual QList<ID<TaskItem>> forecastTaskIds(const ListFilters&) const { return {}; }

    // Opens the quick-find panel.
    virtual void presentQuickFind() {}
};

} // namespace vorlenk
