#include "VorlenkUI/Shell/QuickEntry/QuickEntryController.h"

#include "VorlenkCore/ReadModel/WorkspaceStore.h"
#include "VorlenkUI/Commands/Actions/CommandContext.h"
#include "VorlenkUI/Commands/Actions/Tasks/CreationCommands.h"
#include "VorlenkUI/Design/Appearance/AppliedAppearance.h"
#include "VorlenkUI/Design/ViewModules.h"
#include "VorlenkUI/Design/Windows/DesktopWindowHints.h"
#include "VorlenkUI/Shell/QuickEntry/QuickEntryDestinations.h"

#include <QCursor>
#include <QGuiApplication>
#include <QQmlComponent>
#include <QScreen>
#include <stdexcept>

namespace vorlenk {

QuickEntryController::QuickEntryController(CommandContext& context, CreationCommands& creation,
                                           std::shared_ptr<UserDefaults> defaults, QObject* parent)
    : QObject(parent), context_(context), creation_(creation), defaults_(std::move(defaults)),
      model_(context, creation) {
    isApplicationActive = [] { return QGuiApplication::applicationState() == Qt::ApplicationActive; };
}

QuickEntryController::~QuickEntryController() {
    // A window being destroyed is no longer the panel it was made as.
    if (panel_)
        panel_->removeEventFilter(this);
    delete panel_.data();
}

void QuickEntryController::makePanel() {
    engine_ = std::make_unique<QQmlEngine>();
    ViewModules::prepare(*engine_);
    QQmlComponent component(engine_.get(), source());
    // A view that did not load is reported, never instantiated.
    if (component.status() != QQmlComponent::Ready)
        throw std::runtime_error(component.errorString().toStdString());
    QObject* made = component.createWithInitialProperties(
        {{QStringLiteral("controller"), QVariant::fromValue<QObject*>(this)},
         {QStringLiteral("model"), QVariant::fromValue<QObject*>(&model_)}});
    panel_ = qobject_cast<QQuickWindow*>(made);
    if (!panel_) {
        delete made;
        throw std::runtime_error(component.errorString().toStdString());
    }
    AppliedAppearance::adopt(panel_);
    // The panel belongs to the program; it is not a window of its own to switch to.
    DesktopWindowHints::keepOffTaskbar(panel_);
    panel_->setWidth(QuickEntryPlacement::width);
    panel_->setHeight(QuickEntryPlacement::initialHeight);
    connect(panel_, &QWindow::visibleChanged, this, &QuickEntryController::visibleChanged);
    panel_->installEventFilter(this);
}

bool QuickEntryController::eventFilter(QObject* watched, QEvent* event) {
    // A window manager may map the panel away from the place it asked for (openbox puts it in the screen's
    // corner when the hot key opens it), and Qt may hear of that only after the panel is on screen: while
    // it shows, the panel goes back where it was put, twice at most, so a manager that insists wins.
    if ((event->type() == QEvent::Move || event->type() == QEvent::Expose) && placedAt_ && panel_ &&
        watched == panel_.data() && panel_->isVisible()) {
        if (panel_->position() != *placedAt_) {
            if (++corrections_ > 2) {
                placedAt_.reset();
            } else {
                panel_->setPosition(*placedAt_);
            }
        } else if (corrections_ > 0 && panel_->isExposed()) {
            placedAt_.reset();
        }
    }
    return QObject::eventFilter(watched, event);
}

void QuickEntryController::place() {
    std::vector<QuickEntryPlacement::Screen> screens;
    for (QScreen* screen : QGuiApplication::screens())
        screens.push_back({screen->geometry(), screen->availableGeometry()});
    std::optional<QRect> stored;
    if (const auto text = defaults_->stringValue(frameKey))
        stored = QuickEntryPlacement::frameFromText(*text);
    placedAt_ = QuickEntryPlacement::topLeft(screens, QCursor::pos(), stored, panel_->height());
    corrections_ = 0;
    if (placedAt_)
        panel_->setPosition(*placedAt_);
}

void QuickEntryController::show(const std::optional<CaptureDestination>& destination,
                                const std::optional<QString>& text, const std::optional<QString>& notes) {
    if (isBlocked && isBlocked()) {
        if (onBlocked)
            onBlocked();
        return;
    }
    if (!panel_)
        makePanel();
    // Over another application, or with the window closed, the hot key captures into the Inbox, whatever
    // page the window shows or last showed.
    const CaptureDestination seed =
        destination ? *destination
                    : (showsPage() ? creation_.defaultCaptureDestination() : CaptureDestination::inbox());
    model_.open(seed, text, notes);
    if (!announcement_.isEmpty()) {
        announcement_.clear();
        emit announcementChanged();
    }
    if (!panel_->isVisible())
        place();
    panel_->show();
    panel_->raise();
    panel_->requestActivate();
    model_.requestFocus();
}

bool QuickEntryController::showsPage() const {
    if (!isApplicationActive())
        return false;
    if (!mainWindow_)
        return true;
    const QWindow* window = mainWindow_->data();
    return window && window->isVisible() && !(window->windowStates() & Qt::WindowMinimized);
}

void QuickEntryController::hide() {
    if (panel_ && panel_->isVisible()) {
        defaults_->set(frameKey, QuickEntryPlacement::frameText(panel_->geometry()));
        placedAt_.reset();
        panel_->hide();
    }
}

void QuickEntryController::userMoves() {
    // Put back no longer: the window manager's late moves are over once the user moves it.
    placedAt_.reset();
}

void QuickEntryController::toggle() {
    if (isVisible())
        hide();
    else
        show();
}

bool QuickEntryController::commit() {
    if (!model_.commit())
        return false;
    announce(model_.lastCommitSummary());
    hide();
    return true;
}

bool QuickEntryController::commitKeepingOpen() {
    if (!model_.commit(true))
        return false;
    announce(model_.lastCommitSummary());
    model_.requestFocus();
    return true;
}

void QuickEntryController::announce(const QString& text) {
    // Two captures with the same summary are two announcements: the alert is emptied in between.
    if (!announcement_.isEmpty()) {
        announcement_.clear();
        emit announcementChanged();
    }
    announcement_ = text;
    emit announcementChanged();
}

void QuickEntryController::contentHeightChanged(double height) {
    if (!panel_)
        return;
    if (const auto fitted = QuickEntryPlacement::fittedHeight(panel_->height(), 0, height))
        panel_->setHeight(*fitted);
}

PickerList* QuickEntryController::openDestinationPicker() {
    delete picker_.data();
    picker_ = new PickerList(model_.destinationLabel(), QuickEntryDestinations::entries(context_.store()),
                             QVariant(), pickerWidth, this);
    connect(picker_, &PickerList::picked, this,
            [this](const QVariant& value) { model_.pickDestinationValue(value.toString()); });
    return picker_;
}

} // namespace vorlenk

#include "moc_QuickEntryController.cpp"
