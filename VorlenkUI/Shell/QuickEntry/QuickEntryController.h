#pragma once

#include "Platform/Defaults/UserDefaults.h"
#include "VorlenkUI/Design/Picker/PickerList.h"
#include "VorlenkUI/Shell/QuickEntry/QuickEntryModel.h"
#include "VorlenkUI/Shell/QuickEntry/QuickEntryPlacement.h"

#include <QObject>
#include <QPointer>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QtQml/qqmlregistration.h>
#include <functional>
#include <memory>
#include <optional>

namespace vorlenk {

// The quick-entry panel and its model: a small window kept above the others in which one capture is
// typed without bringing the main window forward. Shown without a destination it captures into the page
// on screen while the application is active, else into the Inbox. It opens where the user last left it
// (on the screen under the pointer), fits its height to its content and, when hidden, remembers its
// place under "quickEntryPanelFrame" and forgets the text. The panel is made on first show and kept.
// Main thread only.
class QuickEntryController : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the application")
    Q_PROPERTY(int panelWidth READ panelWidth CONSTANT)
    Q_PROPERTY(QString announcement READ announcement NOTIFY announcementChanged)

public:
    static inline const QString frameKey = QStringLiteral("quickEntryPanelFrame");
    static QUrl source() { return QUrl(QStringLiteral("qrc:/qt/qml/Vorlenk/Shell/QuickEntryPanel.qml")); }

    QuickEntryController(CommandContext& context, CreationCommands& creation,
                         std::shared_ptr<UserDefaults> defaults, QObject* parent = nullptr);
    ~QuickEntryController() override;

    QuickEntryModel& model() { return model_; }
    QQuickWindow* panel() const { return panel_; }
    bool isVisible() const { return panel_ && panel_->isVisible(); }
    int panelWidth() const { return QuickEntryPlacement::width; }

    void show(const std::optional<CaptureDestination>& destination = std::nullopt,
              const std::optional<QString>& text = std::nullopt,
              const std::optional<QString>& notes = std::nullopt);
    Q_INVOKABLE void hide();
    void toggle();
    // Commits; the panel closes after a capture.
    Q_INVOKABLE bool commit();
    // Commits and keeps the panel open for the next capture: the field is emptied and takes the keys again.
    Q_INVOKABLE bool commitKeepingOpen();
    // What the last commit added, for assistive technology; told before the panel closes and empty again
    // once the panel is shown.
    QString announcement() const { return announcement_; }
    // The capture field's height for its text's laid-out height and one line's height, and whether its
    // text then scrolls.
    Q_INVOKABLE double fieldHeight(double textHeight, double lineHeight) const {
        return QuickEntryPlacement::fieldHeight(textHeight, lineHeight);
    }
    Q_INVOKABLE bool fieldScrolls(double textHeight, double lineHeight) const {
        return QuickEntryPlacement::fieldScrolls(textHeight, lineHeight);
    }
    // The user drags the panel: it stays where it is taken, and that is the place it opens at next.
    Q_INVOKABLE void userMoves();
    // The view's report of the height its content needs.
    Q_INVOKABLE void contentHeightChanged(double height);
    // The destination picker's list, made afresh from the workspace (the previous one goes); a pick
    // becomes the model's picked destination and gives the field the focus back.
    Q_INVOKABLE vorlenk::PickerList* openDestinationPicker();
    PickerList* destinationPicker() const { return picker_; }
    static constexpr double pickerWidth = 260;

    // Whether the application is in front; the active page's destination is used only then, and only
    // while the main window (once given) is on screen: with it closed or minimised the page it last
    // showed is out of sight, and the task goes to the Inbox.
    std::function<bool()> isApplicationActive;
    void setMainWindow(QWindow* window) { mainWindow_ = window; }
    // Whether capture is unavailable (the window shows the welcome screen instead of the workspace); a
    // show then runs onBlocked instead of opening the panel.
    std::function<bool()> isBlocked;
    std::function<void()> onBlocked;

signals:
    void visibleChanged();
    void announcementChanged();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void makePanel();
    void place();
    void announce(const QString& text);

    bool showsPage() const;

    CommandContext& context_;
    CreationCommands& creation_;
    std::optional<QPointer<QWindow>> mainWindow_;
    std::shared_ptr<UserDefaults> defaults_;
    QuickEntryModel model_;
    // Made with the panel, the first time it shows: most starts never show it.
    std::unique_ptr<QQmlEngine> engine_;
    QPointer<QQuickWindow> panel_;
    // Where the panel was put for the showing under way, while the window manager may still move it.
    std::optional<QPoint> placedAt_;
    // How often the showing under way was moved back to placedAt_.
    int corrections_ = 0;
    QPointer<PickerList> picker_;
    QString announcement_;
};

} // namespace vorlenk
