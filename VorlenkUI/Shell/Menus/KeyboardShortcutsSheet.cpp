/*
 * Turns the command table into the rows the shortcuts sheet shows, and works out where a key press
 * scrolls them. QML reads sectionList, which takes the menu sections from sections() and, under
 * the Vim scheme, adds the rows of vimRows(); it is rebuilt on each read, and sectionsChanged only
 * says that it is time to read again. Whether the sheet shows is held by the presentation store
 * alone: dismiss() writes there, and the store's signal is passed on as presentedChanged. The
 * scrolling functions are static and keep no position between calls.
 */
#include "VorlenkUI/Shell/Menus/KeyboardShortcutsSheet.h"

#include "VorlenkUI/Model/GtdListAppearance.h"
#include "VorlenkUI/Model/KeyCommands.h"
#include "VorlenkUI/Model/UiText.h"
#include "VorlenkUI/Navigation/Keys/KeyboardSchemeStore.h"

#include <QVariantMap>
#include <algorithm>

namespace vorlenk {

KeyboardShortcutsSheet::KeyboardShortcutsSheet(PresentationStore& presentation, KeyboardSchemeStore* scheme,
                                               QObject* parent)
    : QObject(parent), presentation_(presentation), scheme_(scheme) {
    // Signal joined to signal: presented() reads the store directly, so there is no copy here to
    // update first.
    connect(&presentation, &PresentationStore::keyboardShortcutsPresentedChanged, this,
            &KeyboardShortcutsSheet::presentedChanged);
    // Without a scheme store the sections do not change after construction, so there is nothing to
    // announce.
    if (scheme)
        connect(scheme, &KeyboardSchemeStore::schemeChanged, this, &KeyboardShortcutsSheet::sectionsChanged);
}

std::vector<KeyboardShortcutsSheet::MenuSection> KeyboardShortcutsSheet::sections() {
    using G = CommandMenuGroup;
    std::vector<MenuSection> sections;
    // The order here is the order of the sections on screen. A group missing from this list does
    // not appear even if sectionTitle() has a title for it, as with the application group.
    for (const G group : {G::file, G::edit, G::view, G::task, G::tag, G::collection, G::review, G::logbook,
                          G::trash, G::help}) {
        std::vector<KeyCommand> rows;
        // Rows are moved out of the list, so commandsIn() has to hand back a list of its own on
        // each call; moving out of a shared table would empty it.
        for (KeyCommand& row : KeyCommands::commandsIn(group))
            if (row.key && row.id != CommandID::quickEntry)
                rows.push_back(std::move(row));
        // A group left with no rows gets no section, so no heading stands alone.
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
    // Reached only for a value that is none of the enumerators. With no default case above, the
    // compiler can warn when a new group has no title.
    return {};
}

// A second shortcut is added only when its key is an arrow; an alternate on another key is left
// out and the primary is shown alone.
QString KeyboardShortcutsSheet::shortcutText(const KeyCommand& command) {
    const QString primary = command.shortcutText();
    const auto alternate = KeyCommands::alternateShortcut(command.id);
    if (!alternate || !alternate->key || !alternate->key->isArrow())
        return primary;
    // Both texts go into a single arg() call, which fills the two places at once, so a percent
    // sign in the first text cannot be taken for a place marker.
    return uiText("shortcuts.or", "%1 or %2").arg(primary, alternate->shortcutText());
}

std::vector<KeyboardShortcutsSheet::VimRow> KeyboardShortcutsSheet::vimRows() {
    // Rows that match a menu command take that command's own title, so the sheet and the menus
    // word it alike.
    const auto command = [](CommandID id) { return commandTitle(id); };
    const auto moveTo = [](GtdList list) {
        return uiText("shortcuts.vim.moveTo", "Move to %1").arg(GtdListAppearance::title(list));
    };
    std::vector<VimRow> rows{
        {QStringLiteral("j"), uiText("shortcuts.vim.next", "Next Row")},
        {QStringLiteral("k"), uiText("shortcuts.vim.previous", "Previous Row")},
        {QStringLiteral("gg"), uiText("shortcuts.vim.first", "First Row")},
        {QStringLiteral("G"), uiText("shortcuts.vim.last", "Last Row")},
        {QStringLiteral("h"), uiText("shortcuts.vim.sidebar", "Go to the Sidebar")},
        {QStringLiteral("l"), uiText("shortcuts.vim.content", "Go to the List")},
        {QStringLiteral("z"), uiText("shortcuts.vim.disclose", "Open or Close")},
        {QStringLiteral("x"), command(CommandID::complete)},
        {uiText("shortcuts.or", "%1 or %2").arg(QStringLiteral("d"), QStringLiteral("dd")),
         command(CommandID::delete_)},
    };
    for (const auto& [keys, list] :
         {std::pair{"mi", GtdList::inbox}, std::pair{"mt", GtdList::today}, std::pair{"ms", GtdList::someday},
          std::pair{"mw", GtdList::waitingFor}, std::pair{"md", GtdList::delegated}})
        rows.push_back({QString::fromLatin1(keys), moveTo(list)});
    for (const auto& [keys, id] :
         {std::pair{"gi", CommandID::goInbox}, std::pair{"gt", CommandID::goToday},
          std::pair{"gu", CommandID::goUpcoming}, std::pair{"ga", CommandID::goAnytime},
          std::pair{"gs", CommandID::goSomeday}, std::pair{"gw", CommandID::goWaitingFor},
          std::pair{"gd", CommandID::goDelegated}, std::pair{"gl", CommandID::showLogbook}})
        rows.push_back({QString::fromLatin1(keys), command(id)});
    // One row stands for ten sequences, with g0 as the tenth.
    rows.push_back({uiText("shortcuts.vim.areaKeys", "g1 \u2026 g9, g0"),
                    uiText("shortcuts.vim.area", "Go to the First to Tenth Area")});
    rows.push_back({QStringLiteral("NP"), command(CommandID::newProject)});
    rows.push_back({QStringLiteral("NA"), command(CommandID::newArea)});
    rows.push_back({QStringLiteral("/"), command(CommandID::find)});
    return rows;
}

QString KeyboardShortcutsSheet::vimSectionTitle() {
    return uiText("shortcuts.section.vim", "Vim Keys");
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
    // The pointer is a QPointer, so it turns null if the scheme store is destroyed first, and the
    // section is then left out.
    if (scheme_ && scheme_->scheme() == KeyboardScheme::vim) {
        QVariantList rows;
        // Numbers the rows by position, since they have no command name to use: "j" gets
        // shortcut-vim-0 and "/", the last of 26 rows, shortcut-vim-25. Inserting a row shifts the
        // ids after it.
        int index = 0;
        for (const VimRow& row : vimRows())
            rows.append(QVariantMap{{QStringLiteral("id"), QStringLiteral("shortcut-vim-%1").arg(index++)},
                                    {QStringLiteral("title"), row.title},
                                    {QStringLiteral("shortcut"), row.keys}});
        list.append(
            QVariantMap{{QStringLiteral("title"), vimSectionTitle()}, {QStringLiteral("rows"), rows}});
    }
    return list;
}

void KeyboardShortcutsSheet::dismiss() {
    presentation_.setKeyboardShortcutsPresented(false);
}

namespace {

// Limits y to the range from top to the last position that still fills the view. Content shorter
// than the view would put the upper bound below the lower, which std::clamp does not allow; the
// max with 0 makes both equal to top, so such a list stays put.
double keptWithin(double y, double top, double viewHeight, double contentHeight) {
    return std::clamp(y, top, top + std::max(0.0, contentHeight - viewHeight));
}

} // namespace

// Must name the same keys as the switch in keyScrolledY(), which leaves the position alone for
// others.
bool KeyboardShortcutsSheet::scrollsOn(int key) {
    return key == Qt::Key_Up || key == Qt::Key_Down || key == Qt::Key_PageUp || key == Qt::Key_PageDown ||
           key == Qt::Key_Home || key == Qt::Key_End;
}

// Moves first and limits afterwards. With top 0, a view of 400, content of 1000 and lines of 20, a
// page is 380: Page Down from 300 aims at 680 and ends at 600.
double KeyboardShortcutsSheet::keyScrolledY(int key, double contentY, double top, double viewHeight,
                                            double contentHeight, double lineHeight) {
    // At least one line, so that in a view less than two lines high the page keys still move, and
    // in the right direction.
    const double page = std::max(lineHeight, viewHeight - lineHeight);
    double y = contentY;
    switch (key) {
    case Qt::Key_Up:
        y -= lineHeight;
        break;
    case Qt::Key_Down:
        y += lineHeight;
        break;
    case Qt::Key_PageUp:
        y -= page;
        break;
    case Qt::Key_PageDown:
        y += page;
        break;
    case Qt::Key_Home:
        y = top;
        break;
    case Qt::Key_End:
        // Aims past the last position on purpose; keptWithin() brings it back by the height of the
        // view.
        y = top + contentHeight;
        break;
    default:
        // Returned as it came, without the limits, so a key that does not scroll cannot shift the
        // list.
        return contentY;
    }
    return keptWithin(y, top, viewHeight, contentHeight);
}

} // namespace vorlenk

#include "moc_KeyboardShortcutsSheet.cpp"
