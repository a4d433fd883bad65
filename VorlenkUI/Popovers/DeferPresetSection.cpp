#include "VorlenkUI/Popovers/DeferPresetSection.h"

#include "VorlenkCore/ReadModel/WorkspaceStore.h"
#include "VorlenkUI/Commands/Actions/CommandContext.h"
#include "VorlenkUI/Commands/Actions/Tasks/EditingCommands.h"
#include "VorlenkUI/Model/UiText.h"

#include <cstring>

namespace vorlenk {

const std::array<DeferPresetTile, 4>& DeferPresetSection::tiles() {
    static const std::array<DeferPresetTile, 4> table{{
        {DeferPreset::tomorrow, "sunrise", "preset.tomorrow", "Tomorrow"},
        {DeferPreset::nextWeek, "calendar", "preset.nextWeek", "Next Week"},
        {DeferPreset::nextMonth, "calendar.badge.clock", "preset.nextMonth", "Next Month"},
        {DeferPreset::random, "dice", "preset.random", "Random"},
    }};
    return table;
}

QString DeferPresetSection::tileTitle(const char* key) {
    static const std::pair<const char*, const char*> known[] = {{"preset.today", "Today"},
                                                                {"preset.tomorrow", "Tomorrow"},
                                                                {"preset.nextWeek", "Next Week"},
                                                                {"preset.nextMonth", "Next Month"}};
    for (const auto& [known_key, fallback] : known)
        if (std::strcmp(key, known_key) == 0)
            return uiText(known_key, fallback);
    return uiText("preset.random", "Random");
}

QVariantList DeferPresetSection::tileRows() {
    QVariantList rows;
    for (const DeferPresetTile& tile : tiles())
        rows.append(QVariantMap{
            {QStringLiteral("preset"), toRaw(tile.preset)},
            {QStringLiteral("title"), tileTitle(tile.key)},
            {QStringLiteral("symbol"), QString::fromUtf8(tile.symbol)},
            {QStringLiteral("identifier"), QStringLiteral("preset-") + toRaw(tile.preset)},
        });
    return rows;
}

QString DeferPresetSection::todayTitle() {
    return tileTitle("preset.today");
}

DeferPresetSection::DeferPresetSection(CommandContext& context, EditingCommands& editing, Source source,
                                       std::function<void()> onDone)
    : context_(context), editing_(editing), source_(std::move(source)), onDone_(std::move(onDone)) {}

void DeferPresetSection::applyPreset(DeferPreset preset) const {
    if (const auto* draft = std::get_if<Draft>(&source_)) {
        if (draft->apply)
            draft->apply(preset);
    } else {
        editing_.applyDeferPreset(preset, std::get<Tasks>(source_).ids);
    }
    if (onDone_)
        onDone_();
}

void DeferPresetSection::toggleSomeday() const {
    if (const auto* draft = std::get_if<Draft>(&source_)) {
        if (draft->toggle)
            draft->toggle();
    } else {
        editing_.toggleSomeday(std::get<Tasks>(source_).ids);
    }
    if (onDone_)
        onDone_();
}

bool DeferPresetSection::isSomeday() const {
    if (const auto* draft = std::get_if<Draft>(&source_))
        return draft->isSomeday;
    bool found = false;
    for (const ID<TaskItem>& id : std::get<Tasks>(source_).ids) {
        const std::optional<TaskItem> task = context_.store().task(id);
        if (!task)
            continue;
        if (!task->isInSomedayMaybe)
            return false;
        found = true;
    }
    return found;
}

QString DeferPresetSection::toggleTitle() const {
    return isSomeday() ? uiText("preset.anytime", "Anytime") : uiText("preset.someday", "Someday");
}

QString DeferPresetSection::toggleSymbol() const {
    return isSomeday() ? QStringLiteral("ellipsis") : QStringLiteral("telescope");
}

} // namespace vorlenk
