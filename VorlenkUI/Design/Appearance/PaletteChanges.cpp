/*
 * Turns the application's palette event into a callback by way of an event filter object.
 * Destroying the owner deletes the filter, which also uninstalls it.
 */
#include "VorlenkUI/Design/Appearance/PaletteChanges.h"

#include <QCoreApplication>
#include <QEvent>

namespace vorlenk {

namespace {

// Watches the application object on behalf of its parent, which it dies with.
class PaletteChangeFilter final : public QObject {
public:
    PaletteChangeFilter(QObject* owner, std::function<void()> changed)
        : QObject(owner), changed_(std::move(changed)) {}

    bool eventFilter(QObject* watched, QEvent* event) override {
        // A filter on the application object sees other objects' events too, so the receiver is
        // checked as well as the type.
        if (watched == QCoreApplication::instance() && event->type() == QEvent::ApplicationPaletteChange)
            changed_();
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<void()> changed_;
};

} // namespace

// Each call adds its own filter. Without an application object nothing is installed and the
// callback is dropped.
void PaletteChanges::follow(QObject* owner, std::function<void()> changed) {
    if (QCoreApplication* app = QCoreApplication::instance())
        app->installEventFilter(new PaletteChangeFilter(owner, std::move(changed)));
}

} // namespace vorlenk
