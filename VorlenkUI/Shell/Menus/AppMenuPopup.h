#pragma once

#include "VorlenkUI/Shell/Menus/AppMenuBar.h"

#include <QObject>
#include <QPointer>
#include <QQuickItem>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>
#include <memory>

class QMenu;

namespace vorlenk {

// The open menu of the menu bar, shown as a popup window of its own: it may reach past the main window
// onto the rest of the screen and scrolls only where the screen itself is too short. Its entries are the
// model's, made afresh each time it opens and kept following the model while it stays open; the toolkit's
// menu passes over separators and disabled entries with the arrow keys and tells screen readers of the
// highlighted entry. Left and Right at the top level go to the neighbouring menu of the bar. Main thread
// only; needs the widgets application object.
class AppMenuPopup : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(vorlenk::AppMenuBar* model READ model WRITE setModel NOTIFY modelChanged)
    // The index of the open menu in the bar; -1 while none is open.
    Q_PROPERTY(int openIndex READ openIndex NOTIFY openIndexChanged)

public:
    explicit AppMenuPopup(QObject* parent = nullptr);
    ~AppMenuPopup() override;

    AppMenuBar* model() const { return model_; }
    void setModel(AppMenuBar* model);
    int openIndex() const { return openIndex_; }
    // The popup window while a menu is open; none otherwise.
    QMenu* menu() const { return menu_.get(); }

    // Opens the bar's menu at `index` below `title`, its title in the bar, closing any other first.
    // Opened from the keyboard (`byKey`), its first enabled entry is highlighted at once, so the arrows
    // start there and a screen reader tells it.
    Q_INVOKABLE void open(int index, QQuickItem* title, bool byKey = false);
    Q_INVOKABLE void close();
    bool eventFilter(QObject* watched, QEvent* event) override;

signals:
    void modelChanged();
    void openIndexChanged();
    // Left or Right asked for the bar's menu at `index` (already wrapped round the bar's ends).
    void neighbourWanted(int index);
    // The open menu closed other than by moving to a neighbour.
    void closed();

private:
    void follow();
    void menuHidden();

    QPointer<AppMenuBar> model_;
    std::unique_ptr<QMenu> menu_;
    QPointer<QQuickItem> title_;
    int openIndex_ = -1;
    bool switching_ = false;
};

} // namespace vorlenk
