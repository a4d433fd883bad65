#include "VorlenkUI/Interactions/Touch/BulkActionButton.h"

#include "Platform/Util/RawTable.h"
#include "VorlenkUI/Commands/Actions/TouchCommands.h"
#include "VorlenkUI/Model/UiText.h"

namespace vorlenk {

BulkActionButton::BulkActionButton(BulkAction action, TouchCommands& touch, NavigationSelection& navigation,
                                   QObject* parent)
    : QObject(parent), action_(action), touch_(touch), navigation_(navigation), wasEnabled_(enabled()) {
    connect(&navigation_.selectionChanges(), &SelectionChanges::selectedTaskIdsChanged, this, [this] {
        if (enabled() == wasEnabled_)
            return;
        wasEnabled_ = enabled();
        emit enabledChanged();
    });
}

QString BulkActionButton::title(BulkAction action) {
    switch (action) {
    case BulkAction::complete:
        return uiText("command.complete", "Complete");
    case BulkAction::when:
        return uiText("swipe.when", "When");
    case BulkAction::move:
        return uiText("swipe.move", "Move…");
    case BulkAction::tags:
        return uiText("editor.tags", "Tags");
    case BulkAction::flag:
        return uiText("command.flag", "Flag");
    case BulkAction::trash:
        return uiText("swipe.trash", "Trash");
    }
    return {};
}

namespace {

constexpr RawTable<BulkAction, 6> symbolNames{{
    {BulkAction::complete, u"checkmark.circle"},
    {BulkAction::when, u"calendar"},
    {BulkAction::move, u"folder"},
    {BulkAction::tags, u"tag"},
    {BulkAction::flag, u"flag"},
    {BulkAction::trash, u"trash"},
}};

} // namespace

QString BulkActionButton::symbolName(BulkAction action) {
    return rawOf(symbolNames, action);
}

QString BulkActionButton::identifier(BulkAction action) {
    return QStringLiteral("bulk-") + toRaw(action);
}

void BulkActionButton::press() {
    if (enabled())
        touch_.performBulk(action_);
}

} // namespace vorlenk

#include "moc_BulkActionButton.cpp"
