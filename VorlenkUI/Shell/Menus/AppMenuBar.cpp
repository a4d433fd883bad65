/*
 * Turns the command layer's menus into nested variant maps and keeps the last published set, so
 * that menusChanged goes out only on a difference. Store signals end in scheduleRefresh(), which
 * marks the bar stale and starts the timer only while a menu is open on screen. The timer, an
 * opening menu, new hooks and a return to the screen all lead to refresh(). Key presses and chosen
 * entries go straight to the commands instead. rest() has to follow menuAboutToShow() once the
 * menus close, or changes keep causing rebuilds.
 */
#include "VorlenkUI/Shell/Menus/AppMenuBar.h"

#include "Platform/Undo/UndoManager.h"
#include "Platform/Util/RawTable.h"
#include "VorlenkUI/Model/UiText.h"

#include <QKeySequence>
#include <QSet>
#include <QVariantMap>
#include <algorithm>

namespace vorlenk {
namespace {

// AppMenuPopup compares these words as text: an entry whose kind it does not know is built as a
// plain command.
constexpr RawTable<AppMenuItem::Kind, 4> kindNames{{
    {AppMenuItem::Kind::command, u"command"},
    {AppMenuItem::Kind::toggle, u"toggle"},
    {AppMenuItem::Kind::submenu, u"submenu"},
    {AppMenuItem::Kind::separator, u"separator"},
}};

QString kindName(AppMenuItem::Kind kind) {
    return rawOf(kindNames, kind);
}

// Calls itself for the children, so a submenu carries its whole subtree and other entries an empty
// list. The action and keySequence stay out: a difference in those alone is no change to
// refresh().
QVariantList itemList(const std::vector<AppMenuItem>& items) {
    QVariantList list;
    for (const AppMenuItem& item : items)
        list.append(QVariantMap{{QStringLiteral("kind"), kindName(item.kind)},
                                {QStringLiteral("id"), item.id},
                                {QStringLiteral("title"), item.title},
                                {QStringLiteral("shortcut"), item.shortcutText},
                                {QStringLiteral("enabled"), item.enabled},
                                {QStringLiteral("checked"), item.checked},
                                {QStringLiteral("items"), itemList(item.children)}});
    return list;
}

} // namespace

AppMenuBar::AppMenuBar(AppStores& stores, QObject* parent)
    : QObject(parent), stores_(stores), commands_(stores, {}) {
    refreshTimer_.setSingleShot(true);
    // While a menu is open, every change restarts the wait: its entries follow once a run of changes is
    // over and its motion has played, not inside the frames that answer it.
    refreshTimer_.setInterval(600);
    connect(&refreshTimer_, &QTimer::timeout, this, &AppMenuBar::refresh);
    NavigationStore& navigation = stores.navigation();
    for (const auto signal : {&SelectionChanges::shownViewChanged, &SelectionChanges::selectionsChanged,
                              &SelectionChanges::selectedTaskIdsChanged})
        connect(&navigation.selectionChanges(), signal, this, &AppMenuBar::scheduleRefresh);
    connect(&navigation.editorChanges(), &EditorChanges::expandedTaskIdChanged, this,
            &AppMenuBar::scheduleRefresh);
    for (const auto signal :
         {&FoldChanges::expandedProjectDetailsChanged, &FoldChanges::expandedAreaDetailsChanged,
          &FoldChanges::collapsedTaskIdsChanged})
        connect(&navigation.foldChanges(), signal, this, &AppMenuBar::scheduleRefresh);
    connect(&navigation.selectionChanges(), &SelectionChanges::selectedTrashRowIdsChanged, this,
            &AppMenuBar::scheduleRefresh);
    connect(&navigation.foldChanges(), &FoldChanges::focusAreaIdChanged, this, &AppMenuBar::scheduleRefresh);
    connect(&navigation, &NavigationStore::stackGenerationChanged, this, &AppMenuBar::scheduleRefresh);
    connect(&stores.store(), &WorkspaceStore::snapshotChanged, this, &AppMenuBar::scheduleRefresh);
    connect(&stores.history(), &NavigationHistory::backChanged, this, &AppMenuBar::scheduleRefresh);
    connect(&stores.history(), &NavigationHistory::forwardChanged, this, &AppMenuBar::scheduleRefresh);
    connect(&stores.review(), &ReviewStore::changed, this, &AppMenuBar::scheduleRefresh);
    connect(&stores.logbook(), &LogbookStore::selectedRowIdsChanged, this, &AppMenuBar::scheduleRefresh);
    // Undo and Redo name the steps on the stacks.
    if (UndoManager* undo = stores.actions().handler().undoManager())
        connect(undo, &UndoManager::changed, this, &AppMenuBar::scheduleRefresh);
    if (AccountStore* account = stores.account()) {
        connect(account, &AccountStore::workspaceChanged, this, &AppMenuBar::scheduleRefresh);
        connect(account, &AccountStore::isOnlineChanged, this, &AppMenuBar::scheduleRefresh);
    }
    // Fills shown_ before a signal has arrived, so menus() has content from the start, with empty
    // hooks until setHooks().
    refresh();
}

void AppMenuBar::setHooks(CommandHooks hooks) {
    commands_ = AppCommands(stores_, std::move(hooks));
    refresh();
}

void AppMenuBar::scheduleRefresh() {
    // Nothing the bar shows while its menus are closed depends on the states: a menu opening rebuilds.
    stale_ = true;
    // Starting a running timer begins its 600 ms again: changes at 0 and 400 ms give one rebuild
    // at 1000 ms.
    if (menuOpen_ && onScreen_)
        refreshTimer_.start();
}

void AppMenuBar::menuAboutToShow() {
    menuOpen_ = true;
    refresh();
}

void AppMenuBar::make() {
    if (made_)
        return;
    made_ = true;
    emit madeChanged();
}

void AppMenuBar::setOnScreen(bool onScreen) {
    onScreen_ = onScreen;
    // stale_ outlives the stopped timer, so an open menu catches up at once on return, while
    // closed menus wait for the next opening.
    if (!onScreen_)
        refreshTimer_.stop();
    else if (menuOpen_ && stale_)
        refresh();
}

void AppMenuBar::refresh() {
    // This rebuild covers whatever the timer was waiting for, so a direct call leaves no second
    // one behind.
    refreshTimer_.stop();
    stale_ = false;
    QVariantList menus;
    const std::vector<AppMenu> all = commands_.menus();
    QStringList titles;
    for (const AppMenu& menu : all)
        titles.append(menu.title);
    // All titles go in together because a letter depends on the menus before it: one changed title
    // can alter later labels, and with them those menus' revisions.
    const QStringList labels = mnemonicTitles(titles);
    for (size_t i = 0; i < all.size(); ++i)
        menus.append(QVariantMap{{QStringLiteral("id"), all[i].id},
                                 {QStringLiteral("title"), all[i].title},
                                 {QStringLiteral("label"), labels.at(qsizetype(i))},
                                 {QStringLiteral("items"), itemList(all[i].items)}});
    // The variants compare by value through all nested items, so an equal rebuild leaves the
    // published list and its revisions alone.
    if (menus == shown_)
        return;
    if (menus.size() != shown_.size()) {
        revisions_ = QList<int>(menus.size(), 0);
        if (!shown_.isEmpty())
            for (int& revision : revisions_)
                revision = 1;
    }
    // With the count unchanged, a difference in the second of three menus alone turns revisions 0,
    // 0, 0 into 0, 1, 0.
    for (qsizetype i = 0; i < menus.size() && i < shown_.size(); ++i)
        if (menus.at(i) != shown_.at(i))
            ++revisions_[i];
    // Replaced only after the comparison that needs the old list, and before the signal, whose
    // receivers read the new items back through itemsAt().
    shown_ = std::move(menus);
    emit menusChanged();
}

QVariantMap AppMenuBar::menuAt(int index, int /*revision*/) const {
    if (index < 0 || index >= shown_.size())
        return {};
    // toMap() gives a copy, so removing the items leaves shown_ whole.
    QVariantMap menu = shown_.at(index).toMap();
    menu.remove(QStringLiteral("items"));
    return menu;
}

QVariantList AppMenuBar::itemsAt(int index, int /*revision*/) const {
    if (index < 0 || index >= shown_.size())
        return {};
    return shown_.at(index).toMap().value(QStringLiteral("items")).toList();
}

QString AppMenuBar::accessibleName() const {
    return uiText("menu.bar", "Menu Bar");
}

bool AppMenuBar::trigger(const QString& id) {
    const bool ran = commands_.trigger(id);
    // Marks the bar stale even when the command raised none of the connected signals.
    if (ran)
        scheduleRefresh();
    return ran;
}

void AppMenuBar::rest() {
    menuOpen_ = false;
    // stale_ is kept, so a change whose wait is cut short here still counts as pending.
    refreshTimer_.stop();
}

std::optional<int> AppMenuBar::unshiftedSymbol(int key) {
    // The symbols of the standard layout's keys, as typed with Shift and without it.
    static const QString shifted = QStringLiteral("~!@#$%^&*()_+{}|:\"<>?");
    static const QString plain = QStringLiteral("`1234567890-=[]\\;',./");
    // Qt's codes for named keys such as Delete do not fit in a QChar, so they must not reach the
    // search below.
    if (key <= 0 || key > 0x7f)
        return std::nullopt;
    // The two strings pair by position and must keep equal length and order: "}" at index 14 gives
    // "]".
    const qsizetype at = shifted.indexOf(QChar(key));
    if (at < 0)
        return std::nullopt;
    return int(plain.at(at).unicode());
}

QStringList AppMenuBar::mnemonicTitles(const QStringList& titles) {
    QStringList labels;
    QSet<QChar> taken;
    for (const QString& title : titles) {
        QString label = title;
        for (qsizetype i = 0; i < title.size(); ++i) {
            // Letters are compared in lower case, and spaces and punctuation are passed over.
            // Task, Tag, Review and Trash become "&Task", "T&ag", "&Review" and "Tra&sh", as t, r
            // and a are gone by the last.
            const QChar letter = title.at(i).toLower();
            if (!letter.isLetterOrNumber() || taken.contains(letter))
                continue;
            taken.insert(letter);
            label = title.left(i) + u'&' + title.mid(i);
            break;
        }
        labels.append(label);
    }
    return labels;
}

QString AppMenuBar::keySequence(int key, int modifiers) {
    // Other flags, such as the keypad's, would enter the text and keep it from matching a plain
    // shortcut.
    const Qt::KeyboardModifiers flags =
        Qt::KeyboardModifiers(modifiers) &
        (Qt::ControlModifier | Qt::AltModifier | Qt::ShiftModifier | Qt::MetaModifier);
    return QKeySequence(QKeyCombination(flags, Qt::Key(key))).toString(QKeySequence::PortableText);
}

bool AppMenuBar::handleShortcut(int key, int modifiers) {
    // The key as reported goes first, so an enabled entry bound to Delete itself wins over the
    // Backspace one. Each later attempt needs ran to be false, so one press runs at most one
    // entry.
    bool ran = commands_.triggerShortcut(keySequence(key, modifiers));
    // The catalogue names a symbol typed with Shift by its key's own symbol ("Ctrl+Shift+]"); the
    // keyboard reports the shifted one ("}").
    if (!ran && (Qt::KeyboardModifiers(modifiers) & Qt::ShiftModifier))
        if (const std::optional<int> base = unshiftedSymbol(key))
            ran = commands_.triggerShortcut(keySequence(*base, modifiers));
    // The menus name Backspace for deleting; a PC keyboard's Delete key does the same.
    if (!ran && key == Qt::Key_Delete)
        ran = commands_.triggerShortcut(keySequence(Qt::Key_Backspace, modifiers));
    if (ran)
        scheduleRefresh();
    return ran;
}

} // namespace vorlenk

#include "moc_AppMenuBar.cpp"
