#include "VorlenkUI/Popovers/DateFieldContent.h"

#include "VorlenkCore/ReadModel/WorkspaceStore.h"
#include "VorlenkUI/Commands/Actions/CommandContext.h"
#include "VorlenkUI/Model/UiText.h"

namespace vorlenk {

DateFieldContent::DateFieldContent(CommandContext& context, EditingCommands& editing, bool isDefer,
                                   std::optional<DayDate> current,
                                   std::optional<std::vector<ID<TaskItem>>> presets, Commit onCommit,
                                   std::function<void()> onClose, QObject* parent)
    : QObject(parent), isDefer_(isDefer), current_(current), onCommit_(std::move(onCommit)),
      onClose_(std::move(onClose)) {
    if (presets)
        presets_ = std::make_unique<DeferPresetSection>(
            context, editing, DeferPresetSection::Tasks{std::move(*presets)}, [this] { close(); });
    field_ = std::make_unique<DateFieldModel>(context.store().today(), context.calendar());
    calendar_ = std::make_unique<SurfaceCalendarModel>(current_, context.store().today(), context.calendar(),
                                                       [this](const DayDate& day) { commitAndClose(day); });
    connect(&context.store(), &WorkspaceStore::snapshotChanged, this, &DateFieldContent::storeChanged);
}

DateFieldContent::~DateFieldContent() = default;

QString DateFieldContent::identifier() const {
    return isDefer_ ? QStringLiteral("when-popover") : QStringLiteral("deadline-popover");
}

QString DateFieldContent::fieldLabel() const {
    return isDefer_ ? uiText("editor.when", "When") : uiText("editor.deadline", "Deadline");
}

QString DateFieldContent::placeholder() {
    return uiText("date.placeholder", "Type a date…");
}

QString DateFieldContent::invalidText() {
    return uiText("date.invalid", "Can't read that date");
}

QString DateFieldContent::clearTitle() {
    return uiText("date.clear", "Clear");
}

QString DateFieldContent::somedayTitle() const {
    return presets_ ? presets_->toggleTitle() : QString();
}

QString DateFieldContent::somedaySymbol() const {
    return presets_ ? presets_->toggleSymbol() : QString();
}

void DateFieldContent::commitAndClose(const std::optional<DayDate>& day) {
    // The close may end this content: nothing of it is touched afterwards.
    const std::function<void()> close = onClose_;
    if (onCommit_)
        onCommit_(day);
    if (close)
        close();
}

bool DateFieldContent::submit() {
    std::optional<std::optional<DayDate>> chosen;
    if (!field_->commitOnReturn([&](const std::optional<DayDate>& day) { chosen = day; }))
        return false;
    commitAndClose(*chosen);
    return true;
}

void DateFieldContent::pickSuggestion(int index) {
    const std::vector<DayDate> days = field_->suggestions();
    if (index < 0 || size_t(index) >= days.size())
        return;
    commitAndClose(days[size_t(index)]);
}

void DateFieldContent::clear() {
    commitAndClose(std::nullopt);
}

void DateFieldContent::close() {
    if (const std::function<void()> close = onClose_)
        close();
}

void DateFieldContent::applyPreset(const QString& preset) {
    const std::optional<DeferPreset> known = deferPresetFromRaw(preset);
    if (presets_ && known)
        presets_->applyPreset(*known);
}

void DateFieldContent::toggleSomeday() {
    if (presets_)
        presets_->toggleSomeday();
}

} // namespace vorlenk

#include "moc_DateFieldContent.cpp"
