#pragma once

#include "VorlenkUI/TaskList/TaskListEntryView.h"
#include "VorlenkUI/TaskList/TaskListViewModel.h"
#include "VorlenkUI/TaskRow/RowDecorationsArrival.h"
#include "VorlenkUI/TaskRow/TaskRowMetrics.h"
#include "VorlenkUI/TaskRow/TaskRowPlacement.h"

#include <QColor>
#include <QFont>
#include <QPointer>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>
#include <array>
#include <optional>
#include <vector>

class QVariantAnimation;

namespace vorlenk {

class CompletionRingItem;

// A task row's frame: it places the completion ring, the title and the parts only some rows show (badges,
// pills, chips, the context, the title field while the row is open), and makes each of those parts only
// on rows that show it, from its own view file beside the row's, handed the row as `row`. A row is made
// by the dozen for every list shown: here its layout costs no bindings and its absent parts cost nothing,
// where a declared layout with a slot for every part costs each row about as much as a dozen items.
//
// Its two own children are found by name once the row is complete: "completion-ring" and "task-title".
// Where each part stands, and which give way on a crowded line, is its placement's (TaskRowPlacement):
// the row measures its parts, gives them the widths a placement says, measures the heights that follow
// from those widths and places everything. The row's implicit height follows at once, since the list
// counts the rows it can show by it.
//
// The ring's appearance and the title's text, face and ink follow the entry from here, not from bindings:
// the ring's completion and done disc are written through its properties, so the view's motions on them
// still run. The decorations a row returning from its editor holds back (RowDecorationsArrival) fade in
// through `decorationsOpacity`. Main thread only.
class TaskRowItem : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(vorlenk::TaskListEntryView entry READ entry WRITE setEntry NOTIFY entryChanged FINAL)
    Q_PROPERTY(vorlenk::TaskListViewModel* list READ list WRITE setList NOTIFY listChanged FINAL)
    Q_PROPERTY(bool editing READ editing WRITE setEditing NOTIFY editingChanged FINAL)
    // The row's measures under the list's density and the entry's layout.
    Q_PROPERTY(double chipSize READ chipSize NOTIFY metricsChanged FINAL)
    Q_PROPERTY(bool singleLine READ singleLine NOTIFY metricsChanged FINAL)
    Q_PROPERTY(bool twoLine READ twoLine NOTIFY metricsChanged FINAL)
    Q_PROPERTY(bool largeText READ largeText NOTIFY metricsChanged FINAL)
    // The opacity of the decorations the row holds back while it returns from its editor.
    Q_PROPERTY(double decorationsOpacity READ decorationsOpacity NOTIFY decorationsOpacityChanged FINAL)
    // The chrome's secondary ink, which the row's secondary texts take.
    Q_PROPERTY(QColor secondary READ secondary NOTIFY inksChanged FINAL)
    // The row's schedule button and start-date popover, on rows that take gestures and are not open; and
    // whether their part is made: from the first time the pointer comes over the row or the popover is
    // opened otherwise, then kept.
    Q_PROPERTY(vorlenk::TaskRowPopoversModel* schedule READ schedule NOTIFY scheduleChanged FINAL)
    Q_PROPERTY(bool scheduleMade READ scheduleMade NOTIFY scheduleMadeChanged FINAL)

public:
    // The parts some rows show, in the order of the row's lines.
    enum class Part {
        leadingBadges,
        titleField,
        subtasks,
        fold,
        away,
        tagChips,
        notes,
        badges,
        context,
        secondLine,
        flow,
        schedule
    };
    static constexpr int partCount = 12;

    explicit TaskRowItem(QQuickItem* parent = nullptr);

    const TaskListEntryView& entry() const { return entry_; }
    void setEntry(const TaskListEntryView& entry);
    TaskListViewModel* list() const { return list_; }
    void setList(TaskListViewModel* list);
    bool editing() const { return editing_; }
    void setEditing(bool editing);

    // The row's lengths under the list's density.
    TaskRowMetrics metrics() const;
    double chipSize() const { return metrics().chipFontSize; }
    bool singleLine() const;
    bool twoLine() const;
    bool largeText() const;
    double decorationsOpacity() const { return decorationsOpacity_; }
    QColor secondary() const;
    TaskRowPopoversModel* schedule() const { return schedule_; }
    bool scheduleMade() const { return scheduleMade_; }

    // Whether the row shows the part, from its entry and whether it is open.
    bool shows(Part part) const;
    // The made part, while the row shows it.
    QQuickItem* part(Part part) const { return parts_[std::size_t(part)]; }

    // A click or key on a badge that stands for something the row can reveal.
    Q_INVOKABLE void badgeToggled(const QString& kind);
    // The pointer came over the row or left it.
    Q_INVOKABLE void pointerOver(bool over);

signals:
    void entryChanged();
    void listChanged();
    void editingChanged();
    void metricsChanged();
    void decorationsOpacityChanged();
    void inksChanged();
    void scheduleChanged();
    void scheduleMadeChanged();

protected:
    void componentComplete() override;
    void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;

private:
    void follow();
    void make(Part part);
    void release(Part part);
    void watch(QQuickItem* item);
    void layout();
    // Lays the row out as its placement says, from its parts' measures.
    void place();
    // The row's measures, the heights of its parts left for `measureHeights` once they have their widths.
    TaskRowPlacement::Row measure(QQuickItem* title) const;
    void measureHeights(TaskRowPlacement::Row& row, QQuickItem* title) const;
    // The title's text settings for one line or for wrapping at large text sizes.
    void sizeTitle(bool large);
    // The widths of the tag chips in the chips' part, in their order.
    static std::vector<double> tagChipWidths(QQuickItem* chips);
    // The width of the repeat chip among the badges, where they hold one.
    static std::optional<double> repeatChipWidth(QQuickItem* badges);
    void showEntry();
    void followSchedule();
    void wantSchedule();
    void showInks();
    void arrive(RowDecorationsArrival::Step step);
    void showDecorations();
    void setDecorationsOpacity(double opacity);

    TaskListEntryView entry_;
    QPointer<TaskListViewModel> list_;
    bool editing_ = false;
    QPointer<CompletionRingItem> ring_;
    QPointer<QQuickItem> title_;
    // The held-back decorations: shown as the arrival's steps say, and faded in while `fading_`.
    bool arrivalShown_ = false;
    bool fading_ = false;
    double decorationsOpacity_ = 1;
    QVariantAnimation* fade_ = nullptr;
    QPointer<TaskRowPopoversModel> schedule_;
    bool scheduleMade_ = false;
    bool pointerOver_ = false;
    std::array<QPointer<QQuickItem>, partCount> parts_{};
    // The title's text settings as the row last gave them: one line, cut at its end (the view's own), or
    // wrapped; and whether the row gave it a width.
    bool titleWraps_ = false;
    bool titleSized_ = false;
    // A title holding emoji is rich text with its emoji in the colour face: the row cuts it itself, as
    // the view cuts no rich text, and knows its whole width from its face (the view's is that of the cut).
    QString titleText_;
    QString titleMarkup_;
    QFont titleFace_;
    double titleNatural_ = 0;
    double titleNaturalWidth() const;
    void writeTitle(double room);
    // A layout asked for while one runs (a part or the title resized by it) runs once more after it.
    bool laying_ = false;
    bool layoutAgain_ = false;
};

} // namespace vorlenk
