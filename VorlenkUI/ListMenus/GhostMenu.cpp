/*
 * Runs the menu of one occurrence as a small state machine. Opening, turning a page and closing go
 * through setState, which stores and announces the new state and has followPage build or drop the
 * page's content around that signal. Entries, the picked day and the editor's answers pass their
 * work to the series commands with the ghost held at that moment. QML learns of changes through
 * two signals, one for the state and one for the page content.
 */
#include "VorlenkUI/ListMenus/GhostMenu.h"

#include "VorlenkUI/Commands/Actions/Tasks/SeriesCommands.h"
#include "VorlenkUI/Model/UiText.h"

#include <QQmlEngine>
#include <QTimer>

namespace vorlenk {

GhostMenu::GhostMenu(SeriesCommands& series, SeriesGhost ghost, QObject* parent)
    : QObject(parent), series_(series), ghost_(std::move(ghost)) {}

void GhostMenu::setGhost(const SeriesGhost& ghost) {
    if (ghost_ == ghost)
        return;
    ghost_ = ghost;
    emit stateChanged();
}

void GhostMenu::setState(GhostMenuState state) {
    if (state_ == state)
        return;
    state_ = state;
    // A page's content is there before the page shows, and goes only once the page is gone.
    const bool showsContent = state_.isOpen && state_.page != GhostMenuState::Page::menu;
    if (showsContent)
        followPage();
    emit stateChanged();
    if (!showsContent)
        followPage();
}

// Brings the content in line with the state: a closed menu or the action list wants none, the
// other two pages want one from the maker. Going from move to repeatEditor schedules the old
// object for deletion and makes the new one in the same call.
void GhostMenu::followPage() {
    const std::optional<GhostMenuState::Page> wanted =
        state_.isOpen && state_.page != GhostMenuState::Page::menu ? std::optional(state_.page)
                                                                   : std::nullopt;
    // The same page with its content still alive is left alone. The QPointer turns null if that
    // object dies elsewhere, and the page is then made again.
    if (wanted == contentPage_ && (!wanted || pageContent_))
        return;
    // The old page may be what answered, and its view goes after this turn: the page goes a turn later,
    // so its view never outlives it.
    if (pageContent_)
        QTimer::singleShot(0, pageContent_.data(), &QObject::deleteLater);
    pageContent_ = nullptr;
    contentPage_ = wanted;
    if (wanted && pageMaker_) {
        pageContent_ = pageMaker_(*this, *wanted);
        if (pageContent_) {
            // The parent ties the object's lifetime to the menu, and the explicit ownership keeps
            // QML's garbage collector from deleting what it reached through the property.
            pageContent_->setParent(this);
            QQmlEngine::setObjectOwnership(pageContent_, QQmlEngine::CppOwnership);
        }
    }
    emit pageContentChanged();
}

QString GhostMenu::pageName() const {
    switch (state_.page) {
    case GhostMenuState::Page::menu:
        return QStringLiteral("menu");
    case GhostMenuState::Page::move:
        return QStringLiteral("move");
    case GhostMenuState::Page::repeatEditor:
        return QStringLiteral("repeatEditor");
    }
    return {};
}

QString GhostMenu::addNowTitle() {
    return uiText("ghost.addNow", "Add now");
}

QString GhostMenu::skipTitle() {
    return uiText("ghost.skipTitle", "Skip this occurrence");
}

// The actions read ghost_ when they run, so an entry built before setGhost acts on the newer
// occurrence.
std::vector<MenuEntry> GhostMenu::entries() {
    return {
        MenuEntry::button(
            addNowTitle(),
            [this] {
                close();
                series_.addOccurrenceNow(ghost_);
            },
            QStringLiteral("ghost-add-now")),
        MenuEntry::button(
            skipTitle(),
            [this] {
                close();
                series_.skipSlot(ghost_.templateId, ghost_.slot);
            },
            QStringLiteral("ghost-skip-occurrence")),
        MenuEntry::button(
            uiText("ghost.moveTitle", "Move this occurrence…"),
            [this] {
                setState({true, GhostMenuState::Page::move});
            },
            QStringLiteral("ghost-move-occurrence")),
        MenuEntry::button(
            uiText("ghost.editRepeat", "Edit repeat…"),
            [this] {
                setState({true, GhostMenuState::Page::repeatEditor});
            },
            QStringLiteral("ghost-edit-repeat")),
    };
}

QVariantList GhostMenu::entriesVariant() {
    QVariantList list = MenuEntry::toVariant(entries());
    // Paired with entries() by position: a change to that list's order or length needs the same
    // change here, as the loop indexes this array by the list's size.
    static const char* const symbols[] = {"plus.circle", "forward", "calendar", "repeat"};
    for (qsizetype i = 0; i < list.size(); ++i) {
        QVariantMap entry = list[i].toMap();
        entry.insert(QStringLiteral("symbol"), QString::fromLatin1(symbols[i]));
        list[i] = entry;
    }
    return list;
}

bool GhostMenu::activate(const QString& path) {
    return MenuEntry::activate(entries(), path);
}

void GhostMenu::open() {
    setState({true, GhostMenuState::Page::menu});
}

void GhostMenu::openOnMove() {
    // The page first, so the popover never shows the action list on its way to the calendar.
    GhostMenuState state = state_;
    state.page = GhostMenuState::Page::move;
    // On a closed menu this announces {false, move} and makes no content; the second setState
    // makes the calendar and then announces it open.
    setState(state);
    state.isOpen = true;
    setState(state);
}

void GhostMenu::dismissed() {
    GhostMenuState state = state_;
    // The page stays, so {true, move} becomes {false, move}; that still drops the content, and
    // open() later sets the page back to menu.
    state.isOpen = false;
    setState(state);
}

void GhostMenu::pickDay(const QString& day) {
    if (const std::optional<DayDate> picked = DayDate::fromText(day))
        pick(*picked);
}

void GhostMenu::pick(const DayDate& day) {
    close();
    series_.moveOccurrence(ghost_, day);
}

bool GhostMenu::save(const RecurrenceRule& rule) {
    if (!series_.setRepeat(ghost_.templateId, rule))
        return false;
    close();
    return true;
}

bool GhostMenu::stop() {
    if (!series_.stopRepeating(ghost_.templateId))
        return false;
    close();
    return true;
}

bool GhostMenu::remove() {
    if (!series_.deleteSeries(ghost_.templateId))
        return false;
    close();
    return true;
}

void GhostMenu::cancel() {
    close();
}

void GhostMenu::addNow() {
    series_.addOccurrenceNow(ghost_);
}

void GhostMenu::skip() {
    series_.skipSlot(ghost_.templateId, ghost_.slot);
}

} // namespace vorlenk

#include "moc_GhostMenu.cpp"
