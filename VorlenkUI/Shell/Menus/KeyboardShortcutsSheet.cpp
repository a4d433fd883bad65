#include "VorlenkUI/Shell/Menus/KeyboardShortcutsSheet.h"

#include "VorlenkUI/Model/KeyCommands.h"
#include "VorlenkUI/Model/UiText.h"

#include <QVariantMap>

namespace vorlenk {

KeyboardShortcutsSheet::KeyboardShortcutsSheet(PresentationStore& presentation, QObject* parent)
    : QObject(parent), presentation_(presentation) {
    connect(&presentation, &PresentationStore::keyboardShortcutsPresentedChanged, this,
            &KeyboardShortcutsSheet::presentedChanged);
}

std::vector<KeyboardShortcutsSheet::MenuSection> KeyboardShortcutsSheet::sections() {
    using G = CommandMenuGroup;
    std::vector<MenuSection> sections;
    for (const G group : {G::file, G::edit, G::view, G::task, G::tag, G::collection, G::review, G::logbook,
                          G::trash, G::help}) {
        std::vector<KeyCommand> rows;
        for (KeyCommand& row : KeyCommands::commandsIn(group))
            if (row.key && row.id != CommandID::quickEntry)
                rows.push_back(std::move(row));
        if (!rows.empty())
            sections.push_back(MenuSection{group, std::move(rows)});
    }
    return sections;
}

QString KeyboardShortcutsSheet::sectionTitle(CommandMenuGroup group) {
    switch (group) {
    case CommandMenuGroup::application:
        return uiText("shortcuts.section.app", "Vorlenk");
    case CommandMenuGroup::file:
        return uiText("shortcuts.section.file", "File");
    case CommandMenuGroup::edit:
        return uiText("shortcuts.section.edit", "Edit");
    case CommandMenuGroup::view:
        return uiText("shortcuts.section.view", "View");
    case CommandMenuGroup::task:
        return uiText("shortcuts.section.task", "Task");
    case CommandMenuGroup::tag:
        return uiText("shortcuts.section.tag", "Tag");
    case CommandMenuGroup::review:
        return uiText("shortcuts.section.review", "Review");
    case CommandMenuGroup::logbook:
        return uiText("shortcuts.section.logbook", "Logbook");
    case CommandMenuGroup::trash:
        return uiText("shortcuts.section.trash", "Trash");
    case CommandMenuGroup::collection:
        return uiText("shortcuts.section.collection", "Collection");
    case CommandMenuGroup::help:
        return uiText("shortcuts.section.help", "Help");
    }
    return {};
}

QString KeyboardShortcutsSheet::shortcutText(const KeyCommand& command) {
    const QString primary = command.shortcutText();
    const auto alternate = KeyCommands::alternateShortcut(command.id);
    if (!alternate || !alternate->key || !alternate->key->isArrow())
        return primary;
    return uiText("shortcuts.or", "%1 or %2").arg(primary, alternate->shortcutText());
}

QString KeyboardShortcutsSheet::title() const {
    return uiText("command.keyboardShortcuts", "Keyboard Shortcuts");
}

QString KeyboardShortcutsSheet::doneTitle() const {
    return uiText("shortcuts.done", "Done");
}

QVariantList KeyboardShortcutsSheet::sectionList() const {
    QVariantList list;
    for (const MenuSection& section : sections()) {
        QVariantList rows;
        for (const KeyCommand& row : section.rows)
            rows.append(QVariantMap{{QStringLiteral("id"), QStringLiteral("shortcut-") + toRaw(row.id)},
                                    {QStringLiteral("title"), row.title()},
                                    {QStringLiteral("shortcut"), shortcutText(row)}});
        list.append(QVariantMap{{QStringLiteral("title"), sectionTitle(section.menu)},
                                {QStringLiteral("rows"), rows}});
    }
    return list;
}

void KeyboardShortcutsSheet::dismiss() {
    presentation_.setKeyboardShortcutsPresented(false);
}

} // namespace vorlenk

#include "moc_KeyboardShortcutsSheet.cpp"
