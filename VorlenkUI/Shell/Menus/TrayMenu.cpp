/*
 * Puts together the tray menu's entries from the hooks and the stores as they stand at the call.
 * Titles, counts and the shortcut are fixed in the returned list, so a later change shows only
 * after items() is called again. The actions run later, when an entry is chosen, and therefore
 * hold copies of what they need instead of pointing back at this object.
 */
#include "VorlenkUI/Shell/Menus/TrayMenu.h"

#include "VorlenkUI/Model/GtdListAppearance.h"
#include "VorlenkUI/Model/KeyCommands.h"
#include "VorlenkUI/Model/UiText.h"

namespace vorlenk {

QString TrayMenu::label() {
    return uiText("menuBarExtra.label", "Vorlenk");
}

QString TrayMenu::listTitle(GtdList list, qint64 count) {
    return uiText("menuBarExtra.list", "%1 (%2)").arg(GtdListAppearance::title(list), QString::number(count));
}

std::vector<AppMenuItem> TrayMenu::items() const {
    using Kind = AppMenuItem::Kind;
    std::vector<AppMenuItem> items;
    if (hooks_.quickEntryInbox) {
        // A missing shortcut hook costs only the shortcut: the entry still appears, built with
        // none().
        const KeyCommand entry = KeyCommands::command(CommandID::quickEntry,
                                                      hooks_.quickEntryShortcut ? hooks_.quickEntryShortcut()
                                                                                : QuickEntryShortcut::none());
        items.push_back(AppMenuItem{Kind::command,
                                    QStringLiteral("menubar-quick-entry"),
                                    entry.title(),
                                    entry.keySequence(),
                                    entry.shortcutText(),
                                    true,
                                    false,
                                    {},
                                    hooks_.quickEntryInbox});
    }
    // Copied so that the actions below do not capture this; the entries stay usable after the
    // TrayMenu is gone.
    const auto present = hooks_.presentMainWindow;
    items.push_back(AppMenuItem{Kind::command,
                                QStringLiteral("menubar-show-vorlenk"),
                                uiText("menuBarExtra.showVorlenk", "Show Vorlenk"),
                                {},
                                {},
                                true,
                                false,
                                {},
                                [present] {
                                    // Calling an empty std::function throws, hence the test before
                                    // the call.
                                    if (present)
                                        present();
                                }});
    items.push_back(AppMenuItem::separator());
    // The pointer is captured by value, but the stores are not copied: they must outlive the
    // returned entries.
    AppStores* stores = stores_;
    for (const GtdList list : {GtdList::inbox, GtdList::today})
        items.push_back(AppMenuItem{Kind::command,
                                    QStringLiteral("menubar-") + GtdListAppearance::title(list),
                                    listTitle(list, stores->store().outstanding(list).total),
                                    {},
                                    {},
                                    true,
                                    false,
                                    {},
                                    [stores, list, present] {
                                        // The list is chosen before the window is brought forward,
                                        // and is chosen even when there is no hook to do that.
                                        stores->navigation().showList(list);
                                        if (present)
                                            present();
                                    }});
    // The separator is added together with Quit, so the menu does not end in a bare line without
    // it.
    if (hooks_.quit) {
        items.push_back(AppMenuItem::separator());
        items.push_back(AppMenuItem{Kind::command,
                                    QStringLiteral("menubar-quit"),
                                    uiText("menu.quit", "Quit Vorlenk"),
                                    {},
                                    {},
                                    true,
                                    false,
                                    {},
                                    hooks_.quit});
    }
    return items;
}

} // namespace vorlenk
