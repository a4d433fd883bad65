#pragma once

#include "VorlenkCore/Lists/Find/QuickFind.h"
#include "VorlenkCore/ReadModel/WorkspaceStore.h"
#include "VorlenkUI/QuickFind/QuickFindItem.h"

#include <QObject>
#include <QSet>
#include <functional>
#include <optional>
#include <vector>

namespace vorlenk {

class RevealCommands;

// The window's quick find: whether the panel is shown, the text typed into it, which hit the keyboard
// selected, and the hits for that text over the workspace. The hits are computed once per query and
// workspace version and kept in a one-entry cache that never notifies, so a panel reading them many
// times per update searches once. The selection counts hits only, is clamped (never wrapped) and goes
// back to the first hit whenever the text changes. Every way of closing clears the text and the
// selection. Opening a hit goes through the command layer and closes the panel; a logged task is then
// shown selected in the Logbook. Main thread only.
class QuickFindStore : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool isPresented READ isPresented WRITE setPresented NOTIFY presentedChanged)
    Q_PROPERTY(QString query READ query WRITE setQuery NOTIFY queryChanged)
    Q_PROPERTY(int selectedIndex READ selectedIndex NOTIFY selectedIndexChanged)

public:
    // Selects exactly these rows on the window's Logbook page.
    using SelectLogbookRows = std::function<void(const QSet<QString>&)>;

    // The key of the cached hits: the text exactly as typed (canonically equal texts are one key) and
    // the workspace version.
    struct HitsKey {
        QString query;
        qint64 version = 0;
        bool operator==(const HitsKey& other) const;
    };

    QuickFindStore(WorkspaceStore& store, RevealCommands& reveal, SelectLogbookRows selectLogbookRows,
                   QObject* parent = nullptr);

    WorkspaceStore& store() const { return store_; }

    bool isPresented() const { return isPresented_; }
    void setPresented(bool presented);
    const QString& query() const { return query_; }
    // A text that differs from the last one brings the selection back to the first hit.
    void setQuery(const QString& query);
    int selectedIndex() const { return selectedIndex_; }

    // The catalogue's fixed part, built afresh so it follows the current locale: one entry per view
    // (its id the view's number) and one per GTD list, in their orders.
    static std::vector<QuickFindEntry> viewEntries();
    static std::vector<QuickFindListEntry> listEntries();

    // The hits for the current text over the current workspace, grouped section by section. The
    // reference stays valid until the next read with another text or workspace version.
    const std::vector<QuickFindHit>& hits() const;
    // The hits, each run of one section led by its heading.
    std::vector<QuickFindItem> items() const;
    // Blank after trimming white space and line breaks.
    bool isQueryEmpty() const;
    // None while the selection lies beyond the hits (the list shrank under it).
    std::optional<QuickFindHit> selectedHit() const;
    bool isSelected(const QuickFindHit& hit) const;

    void open();
    void close();
    void toggle();
    // Up is -1, down +1; clamped to the hits, 0 without any.
    void move(int delta);
    // Opens the selected hit; nothing without one, and the panel stays.
    void activate();
    // Opens that hit (a click on its row).
    void activate(const QuickFindHit& hit);

signals:
    void presentedChanged();
    void queryChanged();
    void selectedIndexChanged();
    // The workspace changed under the hits: readers read them again.
    void resultsChanged();

private:
    void setSelectedIndex(int index);

    WorkspaceStore& store_;
    RevealCommands& reveal_;
    SelectLogbookRows selectLogbookRows_;
    bool isPresented_ = false;
    QString query_;
    int selectedIndex_ = 0;
    struct CachedHits {
        HitsKey key;
        std::vector<QuickFindHit> value;
    };
    mutable std::optional<CachedHits> hitsCache_;
};

} // namespace vorlenk
