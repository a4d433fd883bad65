#pragma once

#include "VorlenkUI/Navigation/AppView.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace vorlenk {

// Which of the views' own columns the shown view takes: the Review, Logbook, Collections, Trash and
// Forecast views show a sidebar column and content of their own, made by their addresses
// (ViewAddresses) the first time each shows. Main thread only.
class ViewColumns : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the window model")
    // Whether the shown view is the one named, which shows its own sidebar column and content.
    Q_PROPERTY(bool reviewShown READ reviewShown NOTIFY shownChanged)
    Q_PROPERTY(bool logbookShown READ logbookShown NOTIFY shownChanged)
    Q_PROPERTY(bool collectionsShown READ collectionsShown NOTIFY shownChanged)
    Q_PROPERTY(bool trashShown READ trashShown NOTIFY shownChanged)
    Q_PROPERTY(bool forecastShown READ forecastShown NOTIFY shownChanged)

public:
    explicit ViewColumns(QObject* parent = nullptr);

    void show(AppView view);

    bool reviewShown() const { return shown_ == AppView::review; }
    bool logbookShown() const { return shown_ == AppView::logbook; }
    bool collectionsShown() const { return shown_ == AppView::collections; }
    bool trashShown() const { return shown_ == AppView::trash; }
    bool forecastShown() const { return shown_ == AppView::forecast; }

signals:
    void shownChanged();

private:
    AppView shown_ = AppView::lists;
};

} // namespace vorlenk
