#include "VorlenkUI/TaskEditor/TaskEditor.h"

#include "Platform/Log/IntervalRecorder.h"
#include "VorlenkCore/Gtd/Ring/RingAppearance.h"
#include "VorlenkCore/ReadModel/WorkspaceStore.h"
#include "VorlenkUI/Commands/Actions/CommandContext.h"
#include "VorlenkUI/Commands/Actions/SidebarItems/TagCommands.h"
#include "VorlenkUI/Commands/Actions/Tasks/CompletionCommands.h"
#include "VorlenkUI/Commands/Actions/Tasks/CreationCommands.h"
#include "VorlenkUI/Commands/Actions/Tasks/EditingCommands.h"
#include "VorlenkUI/Commands/Actions/Tasks/FlagCommands.h"
#include "VorlenkUI/Design/Appearance/DisplayAccessibility.h"
#include "VorlenkUI/Design/Appearance/RowDensity.h"
#include "VorlenkUI/Model/UiText.h"
#include "VorlenkUI/Navigation/EditorNavigation.h"
#include "VorlenkUI/Navigation/NavigationSelection.h"
#include "VorlenkUI/RowParts/TagChipStyle.h"
#include "VorlenkUI/TaskEditor/EditorField.h"
#include "VorlenkUI/TaskEditor/RevealLeg.h"
#include "VorlenkUI/TaskRow/CompletionRingText.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QPalette>
#include <QTimer>
#include <QVariantMap>
#include <cmath>
#include <memory>
#include <utility>

namespace vorlenk {

namespace {

using Kind = EditorField::Kind;

double steadySeconds() {
    static QElapsedTimer timer = [] {
        QElapsedTimer started;
        started.start();
        return started;
    }();
    return double(timer.nsecsElapsed()) / 1e9;
}

} // namespace

TaskEditor::TaskEditor(CommandContext& context, EditingCommands& editing, CompletionCommands& completion,
                       FlagCommands& flags, TagCommands& tags, SeriesCommands& series,
                       SubtaskCommands& subtasks, CreationCommands& creation, MoveCommands& moves,
                       ReminderCommands& reminderCommands, const NotificationSettingsStore* notifications,
                       TaskItem task, QObject* parent)
    : NotesEditorHost(parent), context_(context), editing_(editing), completion_(completion), flags_(flags),
      tags_(tags), series_(series), subtasks_(subtasks), creation_(creation), moves_(moves),
      reminderCommands_(reminderCommands), notifications_(notifications), task_(std::move(task)) {
    model_ = new TaskEditorModel(task_, this);
    connect(model_, &TaskEditorModel::notesChanged, this, &NotesEditorHost::notesTextChanged);
    QPointer<TaskEditor> self(this);
    const auto setField = [self](std::optional<EditorField> field) {
        if (self)
            self->setField(field);
    };
    const auto getField = [self]() -> std::optional<EditorField> {
        return self ? self->field_ : std::nullopt;
    };
    notes_ =
        new NotesEditor([self] { return self && self->model_ ? self->model_->notes() : QString(); }, setField,
                        [self](std::function<void()> step) {
                            if (self)
                                self->run(0, std::move(step));
                        },
                        this);
    // A subtask row's Command-Return ends the edit at once, without moving the focus first.
    checklist_ = new SubtaskChecklist(
        context_, subtasks_, completion_, creation_, moves_, task_.id, getField, setField,
        [self] {
            if (self)
                self->commit(QStringLiteral("command-return"));
        },
        this);
    seriesStrip_ = new SeriesStripModel(context_, editing_, series_, task_.id, this);
    bar_ = new EditorBar(context_, tags_, series_, task_, this);
    reminders_ = new ReminderSection(context_, reminderCommands_, notifications_, task_, getField, this);
}

TaskEditor::~TaskEditor() = default;

QVariantMap TaskEditor::ring() const {
    const RingAppearance ring = context_.store().ringAppearance(task_);
    return {{QStringLiteral("state"), toRaw(ring.state)},
            {QStringLiteral("flagged"), ring.isFlagged},
            {QStringLiteral("someday"), ring.isSomeday},
            {QStringLiteral("badge"), ring.badge ? toRaw(*ring.badge) : QString()},
            {QStringLiteral("completion"), ring.completion},
            // Spoken as the row's ring is: the action it offers, then what it shows.
            {QStringLiteral("label"), CompletionRingText::label(ring)},
            {QStringLiteral("value"), CompletionRingText::value(ring)}};
}

int TaskEditor::ringSize() const {
    return currentRowDensity() == RowDensity::compact ? 18 : 20;
}

QString TaskEditor::flagSymbol() const {
    return task_.isFlagged ? QStringLiteral("flag.fill") : QStringLiteral("flag");
}

QString TaskEditor::flagLabel() const {
    return task_.isFlagged ? uiText("editor.unflag", "Remove Flag") : uiText("editor.flag", "Flag");
}

QString TaskEditor::titlePlaceholder() {
    return uiText("row.titlePlaceholder", "New Task");
}

QString TaskEditor::titleLabel() {
    return uiText("editor.title", "Title");
}

QVariantList TaskEditor::tagChips() const {
    QVariantList chips;
    if (task_.tagIds.empty())
        return chips;
    // A process without a GUI application (a tool, a test) has only the default palette.
    QPalette palette;
    if (qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        palette = QGuiApplication::palette();
    for (const Tag& tag : context_.store().tagsFor(task_)) {
        QVariantMap chip =
            TagChipStyle::make(tag, false, true, DisplayAccessibility::current().increaseContrast, palette)
                .toVariant();
        chip.insert(QStringLiteral("id"), tag.id.rawValue.toString());
        chips.append(chip);
    }
    return chips;
}

int TaskEditor::openMilliseconds() {
    return int(
        std::lround(RevealLeg::opening(0, 0, DisplayAccessibility::current().reduceMotion).duration * 1000));
}

QVariantList TaskEditor::openCurve() {
    const MotionCurve curve = RevealLeg::opening(0, 0, false).curve;
    return {curve.x1, curve.y1, curve.x2, curve.y2, 1.0, 1.0};
}

double TaskEditor::detailOpacity(double openness) {
    return RevealLeg::detailOpacity(openness);
}

double TaskEditor::revealedHeight(double openness, double collapsed, double full) {
    return RevealLeg::revealedHeight(openness, collapsed, full);
}

void TaskEditor::run(int milliseconds, std::function<void()> step) {
    if (later_) {
        later_(milliseconds, std::move(step));
        return;
    }
    QTimer::singleShot(milliseconds, this, std::move(step));
}

double TaskEditor::now() const {
    return seconds_ ? seconds_() : steadySeconds();
}

bool TaskEditor::isExpanded() const {
    return context_.editorNavigation().expandedTaskId() == task_.id;
}

void TaskEditor::setField(const std::optional<EditorField>& field) {
    if (field == field_)
        return;
    const std::optional<EditorField> old = field_;
    field_ = field;
    emit fieldChanged();
    notes_->fieldChanged(old, field_);
    checklist_->fieldChanged(old, field_);
    reminders_->fieldChanged(old, field_);
    if (!field_)
        startBlurCheck();
}

void TaskEditor::focusGained(const QString& token) {
    const std::optional<EditorField> field = EditorField::fromToken(token);
    if (!field)
        return;
    setField(field);
    if (field == EditorField::of(Kind::title))
        emit titleFocused();
    else if (field->kind == Kind::subtask)
        subtaskRowFocused(field->id);
}

void TaskEditor::subtaskRowFocused(const QString& id) {
    TypeAhead<ID<TaskItem>>::Typed typed = checklist_->rowFocused(ID<TaskItem>(id));
    // After the focus change in progress, as the key in the row would; what followed it goes to the row
    // that Return adds. Each runs only while this editor is there.
    if (typed.closingKey == Qt::Key_Escape)
        QMetaObject::invokeMethod(this, &TaskEditor::cancel, Qt::QueuedConnection);
    else if (typed.closingKey)
        QMetaObject::invokeMethod(
            this, [this, id] { checklist_->submit(id); }, Qt::QueuedConnection);
    if (!typed.after.empty())
        QMetaObject::invokeMethod(
            this,
            [this, after = std::move(typed.after)] {
                for (const TypeAhead<ID<TaskItem>>::Key& key : after)
                    checklist_->typeAhead(key.key, key.text);
            },
            Qt::QueuedConnection);
}

void TaskEditor::focusLost(const QString& token) {
    if (EditorField::token(field_) == token)
        setField(std::nullopt);
}

void TaskEditor::typeTitle(const QString& text) {
    // The interval spans the write and everything the event loop runs before the queued end.
    auto interval = std::make_shared<SignpostInterval>(QStringLiteral("editor.keystroke"));
    model_->setTitle(text);
    QMetaObject::invokeMethod(
        this, [interval] {}, Qt::QueuedConnection);
}

void TaskEditor::setNotes(const QString& text) {
    model_->setNotes(text);
}

void TaskEditor::commit(const QString& reason) {
    reminders_->commitTyped();
    if (model_)
        model_->commit(editing_, series_, reason);
}

void TaskEditor::endEditing(const QString& reason) {
    setField(std::nullopt);
    commit(reason);
}

void TaskEditor::submitTitle() {
    if (model_->isFinished())
        return;
    // A subtask being added, once named, is followed by the next one, right below it and with its editor
    // holding the keyboard, as Return in the checklist does: a run of steps is typed without leaving the
    // keyboard. Return in one left empty ends the run.
    const std::optional<ID<TaskItem>> parent = task_.parentId;
    const ID<TaskItem> id = task_.id;
    const bool next = parent && model_->baseline().title.isEmpty() && !model_->title().trimmed().isEmpty();
    CreationCommands& creation = creation_;
    commit(QStringLiteral("return"));
    if (!next)
        return;
    if (const std::optional<ID<TaskItem>> added = creation.addSubtask(*parent, id))
        emit nextSubtaskOpened(added->rawValue);
}

void TaskEditor::tabFromTitle() {
    setField(EditorField::of(Kind::flag));
}

void TaskEditor::commandReturn() {
    setField(std::nullopt);
    QPointer<TaskEditor> self(this);
    run(0, [self] {
        if (self)
            self->commit(QStringLiteral("command-return"));
    });
}

void TaskEditor::cancel() {
    // Escape closes the editor without throwing away what was typed: the title, the notes and a
    // reminder's message are written as on any other end of the edit.
    if (model_->isFinished()) {
        editing_.closeEditorDiscardingEmpty(model_->taskId());
        return;
    }
    commit(QStringLiteral("escape"));
}

void TaskEditor::toggleComplete() {
    completion_.setCompleted({task_.id}, !task_.isCompleted);
}

void TaskEditor::toggleFlag() {
    flags_.toggleFlag(task_.id);
}

void TaskEditor::removeTag(const QString& tagId) {
    tags_.removeTag(ID<Tag>(tagId), {task_.id});
}

void TaskEditor::toggleNoteCheckbox(int index) {
    if (const std::optional<QString> toggled = editing_.toggleNoteCheckbox(index, task_.id, model_->notes()))
        model_->setNotes(*toggled);
}

void TaskEditor::renewModelIfFinished() {
    if (!model_->isFinished())
        return;
    TaskEditorModel* old = model_;
    model_ = new TaskEditorModel(task_, this);
    connect(model_, &TaskEditorModel::notesChanged, this, &NotesEditorHost::notesTextChanged);
    emit modelChanged();
    emit notesTextChanged();
    old->deleteLater();
}

void TaskEditor::appeared() {
    disappeared_ = false;
    renewModelIfFinished();
    setField(EditorField::of(Kind::title));
}

void TaskEditor::disappeared() {
    if (disappeared_)
        return;
    disappeared_ = true;
    commit(QStringLiteral("disappear"));
}

void TaskEditor::expandedTaskChanged() {
    bar_->presentationChanged();
    if (!isExpanded())
        return;
    renewModelIfFinished();
    setField(EditorField::of(Kind::title));
}

void TaskEditor::selectionChanged() {
    if (!context_.navigationSelection().selectedTaskIds().contains(task_.id))
        commit(QStringLiteral("selection"));
}

void TaskEditor::popoverChanged(const std::optional<EditorPopover>& old,
                                const std::optional<EditorPopover>& now) {
    bar_->presentationChanged();
    if (old && !now) {
        popoverClosedAt_ = this->now();
        startRefocusCheck();
    }
}

void TaskEditor::storeChanged() {
    const std::optional<TaskItem> fresh = context_.store().task(task_.id);
    if (fresh && !(*fresh == task_)) {
        const TaskItem before = std::exchange(task_, *fresh);
        model_->storedTaskChanged(before, task_);
        bar_->setTask(task_);
        reminders_->setTask(task_);
        emit taskChanged();
    } else {
        reminders_->refresh();
    }
    bar_->storeChanged();
    checklist_->refresh();
}

void TaskEditor::startBlurCheck() {
    QPointer<TaskEditor> self(this);
    run(blurMilliseconds, [self] {
        if (!self || self->field_ || self->context_.editorNavigation().presentation().activePopover() ||
            !self->isExpanded())
            return;
        // A dialog of our own took the keyboard (the attachment picker asked for from the bar): the
        // window gets it back when the dialog closes, and the edit goes on.
        if (qobject_cast<QGuiApplication*>(QCoreApplication::instance()) && QGuiApplication::modalWindow())
            return;
        // Another view's editor of the same task took the keyboard: the edit goes on there.
        if (self->keyboardElsewhere_ && self->keyboardElsewhere_())
            return;
        if (self->popoverClosedAt_ && self->now() - *self->popoverClosedAt_ < popoverGraceSeconds)
            return;
        self->commit(QStringLiteral("blur"));
    });
}

void TaskEditor::startRefocusCheck() {
    QPointer<TaskEditor> self(this);
    run(refocusMilliseconds, [self] {
        if (!self || self->context_.editorNavigation().presentation().activePopover() ||
            !self->isExpanded() || self->field_)
            return;
        self->setField(EditorField::of(Kind::title));
    });
}

} // namespace vorlenk

#include "moc_TaskEditor.cpp"
