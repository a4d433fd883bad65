#pragma once

#include "VorlenkUI/LiveWorkspaceFixture.h"
#include "VorlenkUI/LogbookReview/LogbookStore.h"
#include "VorlenkUI/LogbookReview/ReviewStore.h"

#include <QStringList>

namespace vorlenk::test {

// A window's Logbook and Review stores over the live workspace, with the window's real navigation.
// Saturday 1 June 2024, 10:00 UTC; the store hears of day changes. Every suite writes its own rows.
class LogbookReviewFixture : public LiveWorkspaceFixture<> {
public:
    LogbookReviewFixture() : LiveWorkspaceFixture({.followsDayChanges = true}) {}

    LogbookStore logbook{store, navigation, navigation, navigation};
    ReviewStore review{store, navigation, navigation, navigation, actions.selection()};

    void seed() override = 0;

    // A task completed at `when` and logged.
    static TaskItem loggedTask(const char* id, const QDateTime& when) {
        TaskItem t = task(id);
        t.isCompleted = true, t.completion = 1, t.completedAt = when, t.isLogged = true;
        return t;
    }
    // The `n`th of a long Logbook's tasks, titled "Logged <n>".
    static TaskItem numberedLoggedTask(int n, const QDateTime& when) {
        TaskItem t = loggedTask(QStringLiteral("7e000000-0000-4000-8000-%1")
                                    .arg(n, 12, 10, QLatin1Char('0'))
                                    .toUtf8()
                                    .constData(),
                                when);
        t.title = QStringLiteral("Logged %1").arg(n);
        return t;
    }

    // Logged work, newest first: tasks ta (today 09:00) and tb (today 08:00), tc (yesterday), the project
    // pp "Moved house" (10 May), td (December 2023) and pp's own logged task pt (November 2023), which
    // the Logbook lists on its own too. The open task live is not logged.
    void seedLoggedWork() {
        const auto logged = [&](const char* id, const QDateTime& when,
                                std::optional<ID<Project>> project = {}) {
            TaskItem t = loggedTask(id, when);
            t.projectId = std::move(project);
            put(t);
        };
        Project done = project("pp");
        done.name = QStringLiteral("Moved house");
        done.isCompleted = true, done.isLogged = true, done.completedAt = at(2024, 5, 10);
        put(done);
        logged("ta", at(2024, 6, 1, 9));
        logged("tb", at(2024, 6, 1, 8));
        logged("tc", at(2024, 5, 31));
        logged("td", at(2023, 12, 1));
        logged("pt", at(2023, 11, 1), ID<Project>("pp"));
        TaskItem live = task("live");
        live.isInInbox = true;
        put(live);
    }

    static QStringList ids(const std::vector<Project>& projects) {
        QStringList out;
        for (const Project& project : projects)
            out << project.id.rawValue;
        return out;
    }
    template <class Item> static QStringList itemIds(const std::vector<Item>& items) {
        QStringList out;
        for (const Item& item : items)
            out << item.id();
        return out;
    }
};

} // namespace vorlenk::test
