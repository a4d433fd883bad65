#pragma once

#include "VorlenkUI/Model/KeyedListModel.h"
#include "VorlenkUI/QuickFind/QuickFindStore.h"

#include <QtQml/qqmlregistration.h>
#include <vector>

namespace vorlenk {

// What the quick-find panel shows, for the view: its texts and sizes, which of its three states is up
// (the start hint while the text is blank, the result list, or "No results"), and the result lines as a
// list model whose rows keep their identity as the results change (removed, inserted, moved, never
// reset), each a heading or a hit with its glyph, title, context line, pill, highlight and spoken label.
// Every key and click of the panel goes through here into the store. Main thread only.
class QuickFindPanelModel : public vorlenk::KeyedListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the window")
    Q_PROPERTY(bool presented READ presented NOTIFY presentedChanged)
    Q_PROPERTY(QString query READ query WRITE setQuery NOTIFY queryChanged)
    Q_PROPERTY(bool showsResults READ showsResults NOTIFY stateChanged)
    Q_PROPERTY(QString stateTitle READ stateTitle NOTIFY stateChanged)
    Q_PROPERTY(QString stateHint READ stateHint NOTIFY stateChanged)
    Q_PROPERTY(int selectedRow READ selectedRow NOTIFY stateChanged)
    Q_PROPERTY(QString selectedName READ selectedName NOTIFY stateChanged)
    Q_PROPERTY(int count READ count NOTIFY stateChanged)
    Q_PROPERTY(QString placeholder READ placeholder CONSTANT)
    Q_PROPERTY(QString fieldLabel READ fieldLabel CONSTANT)
    Q_PROPERTY(int cardWidth READ cardWidth CONSTANT)
    Q_PROPERTY(int cardTop READ cardTop CONSTANT)
    Q_PROPERTY(int cornerRadius READ cornerRadius CONSTANT)
    Q_PROPERTY(int resultsMaxHeight READ resultsMaxHeight CONSTANT)
    Q_PROPERTY(int enterOffset READ enterOffset CONSTANT)
    Q_PROPERTY(int motionMilliseconds READ motionMilliseconds CONSTANT)

public:
    enum Role {
        idRole = Qt::UserRole + 1,
        isHeaderRole,
        titleRole,
        subtitleRole,
        glyphRole,
        struckRole,
        badgeRole,
        selectedRole,
        accessibleNameRole,
        identifierRole,
    };

    // One line of the list: a heading or a hit, known by its id. What it shows is read from the hit when
    // the view asks, so a text that finds every task lays out only the lines on screen.
    struct Line {
        QString id;
        bool isHeader = false;
        // The heading's section, or the hit's.
        QuickFindSection section = QuickFindSection::views;
        // The hit's position among the hits; -1 for a heading.
        int hitIndex = -1;
        bool selected = false;
        bool operator==(const Line&) const = default;
    };

    explicit QuickFindPanelModel(QuickFindStore& store, QObject* parent = nullptr);

    // The lines are handed to the view as it scrolls to them, this many more each time, and always up to
    // the selected hit's: a text that finds every task of a large workspace then costs its keystroke the
    // lines on screen, not one line each of the whole list.
    static constexpr int linesAtOnce = 200;

    int rowCount(const QModelIndex& parent = {}) const override;
    bool canFetchMore(const QModelIndex& parent) const override;
    void fetchMore(const QModelIndex& parent) override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    QuickFindStore& store() const { return store_; }
    const std::vector<Line>& lines() const { return lines_; }
    bool presented() const { return store_.isPresented(); }
    QString query() const { return store_.query(); }
    void setQuery(const QString& query) { store_.setQuery(query); }
    bool showsResults() const { return !store_.isQueryEmpty() && !lines_.empty(); }
    // The start state's or the no-results state's texts; empty while results show.
    QString stateTitle() const;
    QString stateHint() const;
    // The line of the selected hit; -1 when no hit is selected.
    int selectedRow() const;
    // What a screen reader is told of the selected hit (its line's accessible name); empty when no hit is
    // selected.
    QString selectedName() const;
    int count() const { return int(lines_.size()); }
    static QString placeholder();
    static QString fieldLabel();
    static int cardWidth() { return 560; }
    static int cardTop() { return 56; }
    static int cornerRadius() { return 12; }
    static int resultsMaxHeight() { return 420; }
    // The card comes down this far into place as it appears (not with reduced motion).
    static int enterOffset() { return 6; }
    static int motionMilliseconds() { return 150; }

    // The field's keys; each is used up, so the field never sees it.
    Q_INVOKABLE void moveUp() { store_.move(-1); }
    Q_INVOKABLE void moveDown() { store_.move(1); }
    Q_INVOKABLE void activateSelected() { store_.activate(); }
    // A click on a line: a hit opens, a heading does nothing.
    Q_INVOKABLE void activateRow(int row);
    // Escape or a click outside the card.
    Q_INVOKABLE void close() { store_.close(); }

signals:
    void presentedChanged();
    void queryChanged();
    void stateChanged();
    // The keyboard moved the selection onto this line: the view centres it.
    void selectionMoved(int row);

private:
    void refresh();
    // The hit a line shows; none when the hits moved on under it.
    const QuickFindHit* hitOf(const Line& line) const;

    QuickFindStore& store_;
    std::vector<Line> lines_;
    // How many lines the view has asked for since the text last changed, and whether hits lie past them.
    int wanted_ = linesAtOnce;
    bool moreHits_ = false;
    // The workspace version the lines were made over.
    qint64 shownVersion_ = 0;
};

} // namespace vorlenk
