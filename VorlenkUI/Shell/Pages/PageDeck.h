#pragma once

#include "VorlenkUI/Shell/Pages/DeckPages.h"
#include "VorlenkUI/Shell/Pages/KeptPage.h"
#include "VorlenkUI/Shell/Pages/PageBuildQueue.h"
#include "VorlenkUI/Shell/Pages/PageKeeping.h"
#include "VorlenkUI/Shell/Pages/PageValues.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>
#include <functional>
#include <memory>
#include <vector>

namespace vorlenk {

// The content column's deck of built pages: it shows the wanted page and keeps the others hidden but
// alive, builds the main pages ahead while the user is idle (once per deck), and, when more list pages
// than allowed are kept, evicts the least recently shown ones (never the one on screen) in idle time.
// Pages of the other views are never evicted. With keeping off, only the page on screen exists.
// Main thread only.
class PageDeck : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the window")
    Q_PROPERTY(QList<QObject*> pages READ pageObjects NOTIFY pagesChanged)
    // The same pages as a list model: the deck's view makes a page's view once and keeps it.
    Q_PROPERTY(QAbstractItemModel* pageModel READ pageModel CONSTANT)
    Q_PROPERTY(vorlenk::PageValues* values READ valuesObject CONSTANT)

public:
    struct Hooks {
        // Makes the page; the deck owns it.
        std::function<std::unique_ptr<KeptPage>(const ViewPage&)> build;
        // The pages worth building ahead, most wanted first.
        std::function<std::vector<ViewPage>()> ahead;
        // The page was evicted.
        std::function<void(const ViewPage&)> forget;
    };

    PageDeck(Hooks hooks, const PageKeeping& keeping, PageBuildQueue& queue, QObject* parent = nullptr);
    ~PageDeck() override;

    // Shows the page, building it when it is not in the deck; the page shown already changes nothing.
    void show(const ViewPage& page);

    // The display values every page of the deck reads; the window updates them.
    PageValues& values() { return values_; }
    PageValues* valuesObject() { return &values_; }

    const std::optional<ViewPage>& showing() const { return showing_; }
    // Built pages in the order they were built.
    QList<QObject*> pageObjects() const;
    QAbstractItemModel* pageModel() { return &pageModel_; }
    KeptPage* page(const ViewPage& page) const;
    // Pinned pages, least recently shown first.
    const std::vector<ViewPage>& recentPins() const { return recentPins_; }

    // The queued jobs, public for tests.
    void trim();
    void buildAhead(const ViewPage& page);

signals:
    void pagesChanged();

private:
    KeptPage& host(const ViewPage& page);
    void removeWhere(const std::function<bool(const ViewPage&)>& gone);
    void remember(const ViewPage& page);
    void scheduleAhead();

    Hooks hooks_;
    PageKeeping keeping_;
    PageBuildQueue& queue_;
    // Outlives the pages, which read it.
    PageValues values_;
    DeckPages pageModel_;
    std::vector<std::unique_ptr<KeptPage>> hosts_;
    std::optional<ViewPage> showing_;
    std::vector<ViewPage> recentPins_;
    bool aheadScheduled_ = false;
    bool trimScheduled_ = false;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

} // namespace vorlenk
