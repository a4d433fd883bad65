#include "VorlenkUI/Shell/Menus/AppMenuPopup.h"

#include <QAction>
#include <QKeyEvent>
#include <QKeySequence>
#include <QMenu>
#include <QQuickWindow>
#include <QVariantMap>
#include <QWindow>
#include <algorithm>

namespace vorlenk {
namespace {

QString key(const char* name) {
    return QString::fromLatin1(name);
}

// The toolkit reads an ampersand as a mnemonic mark: titles keep theirs as written.
QString titleText(const QVariantMap& entry) {
    return entry.value(key("title")).toString().replace(u'&', QStringLiteral("&&"));
}

// The entry's shortcut as the toolkit's own when it reads back as the catalogue writes it: the menu then
// draws it in its column and a screen reader hears it apart from the entry's name.
QKeySequence entryShortcut(const QVariantMap& entry) {
    const QString shortcut = entry.value(key("shortcut")).toString();
    const QKeySequence sequence = QKeySequence::fromString(shortcut, QKeySequence::NativeText);
    return sequence.toString(QKeySequence::NativeText) == shortcut ? sequence : QKeySequence();
}

// The entry's text, with the shortcut after a tab where the toolkit cannot hold it as a key sequence.
QString entryText(const QVariantMap& entry) {
    QString text = titleText(entry);
    const QString shortcut = entry.value(key("shortcut")).toString();
    if (!shortcut.isEmpty() && entryShortcut(entry).isEmpty())
        text += u'\t' + shortcut;
    return text;
}

QString shapeOf(const QVariantList& entries) {
    QString shape;
    for (const QVariant& value : entries) {
        const QVariantMap entry = value.toMap();
        shape += entry.value(key("kind")).toString() + u':' + entry.value(key("id")).toString() + u'(' +
                 shapeOf(entry.value(key("items")).toList()) + u')';
    }
    return shape;
}

} // namespace

AppMenuPopup::AppMenuPopup(QObject* parent) : QObject(parent) {}

AppMenuPopup::~AppMenuPopup() {
    if (menu_)
        menu_->disconnect(this);
}

void AppMenuPopup::setModel(AppMenuBar* model) {
    if (model_ == model)
        return;
    if (model_)
        model_->disconnect(this);
    model_ = model;
    if (model_)
        connect(model_, &AppMenuBar::menusChanged, this, &AppMenuPopup::follow);
    emit modelChanged();
}

// Each entry's values as the model has them now; the entries are made anew only when their kinds or ids
// changed, so a highlighted entry stays highlighted while its states change.
static void fill(QMenu* menu, const QVariantList& entries, AppMenuPopup* popup, bool remake) {
    if (remake)
        menu->clear();
    const QList<QAction*> actions = menu->actions();
    for (qsizetype i = 0; i < entries.size(); ++i) {
        const QVariantMap entry = entries.at(i).toMap();
        const QString kind = entry.value(key("kind")).toString();
        const QString id = entry.value(key("id")).toString();
        const bool enabled = entry.value(key("enabled")).toBool();
        QAction* action = remake ? nullptr : actions.value(i);
        if (kind == u"separator") {
            if (!action)
                menu->addSeparator();
            continue;
        }
        if (kind == u"submenu") {
            QMenu* sub = action ? action->menu() : nullptr;
            if (!sub) {
                sub = menu->addMenu(QString());
                sub->setObjectName(QStringLiteral("menu-") + id);
                action = sub->menuAction();
            }
            sub->setTitle(entryText(entry));
            // A screen reader names a menu by its window title.
            sub->setWindowTitle(entry.value(key("title")).toString());
            sub->setEnabled(enabled);
            fill(sub, entry.value(key("items")).toList(), popup, remake);
            continue;
        }
        if (!action) {
            action = menu->addAction(QString());
            action->setObjectName(QStringLiteral("menu-item-") + id);
            QObject::connect(action, &QAction::triggered, popup, [popup, id] {
                if (popup->model())
                    popup->model()->trigger(id);
            });
        }
        action->setText(entryText(entry));
        // Only while the menu holds the keyboard: the window's own keys stay the window's.
        action->setShortcut(entryShortcut(entry));
        action->setShortcutContext(Qt::WidgetShortcut);
        action->setEnabled(enabled);
        action->setCheckable(kind == u"toggle");
        action->setChecked(entry.value(key("checked")).toBool());
    }
}

void AppMenuPopup::open(int index, QQuickItem* title, bool byKey) {
    if (!model_ || !title || !title->window())
        return;
    const QVariantList all = model_->menus();
    if (index < 0 || index >= all.size())
        return;
    if (menu_) {
        switching_ = true;
        menu_->hide();
        switching_ = false;
        menu_.release()->deleteLater();
    }
    // The model rebuilds now and follows changes while the menu stays open.
    model_->menuAboutToShow();
    menu_ = std::make_unique<QMenu>();
    const QVariantMap shown = model_->menus().at(index).toMap();
    menu_->setObjectName(QStringLiteral("menu-") + shown.value(key("id")).toString());
    menu_->setTitle(shown.value(key("title")).toString());
    // A screen reader names a menu by its window title.
    menu_->setWindowTitle(shown.value(key("title")).toString());
    const QVariantList items = model_->itemsAt(index, 0);
    menu_->setProperty("shape", shapeOf(items));
    fill(menu_.get(), items, this, true);
    menu_->installEventFilter(this);
    connect(menu_.get(), &QMenu::aboutToHide, this, &AppMenuPopup::menuHidden);
    title_ = title;
    openIndex_ = index;
    emit openIndexChanged();
    // A popup belongs to the window it opens from: the desktop places and stacks it with that window.
    menu_->winId();
    if (QWindow* handle = menu_->windowHandle())
        handle->setTransientParent(title->window());
    const QPointF below = title->mapToGlobal(QPointF(0, title->height()));
    menu_->popup(below.toPoint());
    if (byKey) {
        const QList<QAction*> actions = menu_->actions();
        const auto first = std::find_if(actions.begin(), actions.end(), [](const QAction* action) {
            return !action->isSeparator() && action->isEnabled() && action->isVisible();
        });
        if (first != actions.end())
            menu_->setActiveAction(*first);
    }
}

void AppMenuPopup::close() {
    if (menu_)
        menu_->hide();
}

void AppMenuPopup::follow() {
    if (!menu_ || !model_ || openIndex_ < 0 || openIndex_ >= model_->menus().size())
        return;
    const QVariantList items = model_->itemsAt(openIndex_, 0);
    const QString shape = shapeOf(items);
    const bool remake = shape != menu_->property("shape").toString();
    menu_->setProperty("shape", shape);
    fill(menu_.get(), items, this, remake);
}

void AppMenuPopup::menuHidden() {
    if (switching_)
        return;
    openIndex_ = -1;
    emit openIndexChanged();
    // The menu is let go once its choice has run: it is the sender of the action being triggered.
    if (menu_)
        menu_.release()->deleteLater();
    if (model_)
        model_->rest();
    // The keyboard goes back to the window the menu opened from: a desktop whose popups take the focus
    // would otherwise leave it with no window at all.
    if (title_ && title_->window())
        title_->window()->requestActivate();
    QMetaObject::invokeMethod(this, &AppMenuPopup::closed, Qt::QueuedConnection);
}

bool AppMenuPopup::eventFilter(QObject* watched, QEvent* event) {
    if (watched != menu_.get() || event->type() != QEvent::KeyPress || !model_)
        return QObject::eventFilter(watched, event);
    const auto* press = static_cast<QKeyEvent*>(event);
    const int count = int(model_->menus().size());
    int step = 0;
    if (press->key() == Qt::Key_Left)
        step = -1;
    // Right opens a highlighted submenu; elsewhere it moves on to the next menu.
    else if (press->key() == Qt::Key_Right && !(menu_->activeAction() && menu_->activeAction()->menu()))
        step = 1;
    if (step == 0 || count == 0 || press->modifiers() != Qt::NoModifier)
        return QObject::eventFilter(watched, event);
    // The bar opens the neighbour once this key's handling is over: it closes the menu being handled.
    const int next = ((openIndex_ + step) % count + count) % count;
    QMetaObject::invokeMethod(
        this, [this, next] { emit neighbourWanted(next); }, Qt::QueuedConnection);
    return true;
}

} // namespace vorlenk

#include "moc_AppMenuPopup.cpp"
