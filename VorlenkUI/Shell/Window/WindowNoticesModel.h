#pragma once

#include <QObject>
#include <QString>
#include <QTimer>
#include <QUuid>
#include <QtQml/qqmlregistration.h>
#include <optional>

namespace vorlenk {

class CommandContext;

// The window's status notice and its one error alert as the view reads them, both from the command
// context's feedback. A notice is cleared 2.5 s after it appears unless a newer one replaced it; each
// new notice gets its own full time and its own number, even when its text repeats. The alert shows the
// context's last error until it is dismissed. Main thread only.
class WindowNoticesModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the window")
    Q_PROPERTY(QString statusText READ statusText NOTIFY statusChanged)
    Q_PROPERTY(int statusSerial READ statusSerial NOTIFY statusChanged)
    Q_PROPERTY(bool errorShown READ errorShown NOTIFY errorChanged)
    Q_PROPERTY(QString errorTitle READ errorTitle CONSTANT)
    Q_PROPERTY(QString errorText READ errorText NOTIFY errorChanged)
    Q_PROPERTY(QString errorOk READ errorOk CONSTANT)

public:
    static constexpr int statusToastMilliseconds = 2500;

    // The context outlives this object.
    explicit WindowNoticesModel(CommandContext& context, QObject* parent = nullptr);

    QString statusText() const;
    // Counts the notices shown so far: a new notice is a new number even when its text repeats, so the
    // view shows and announces it afresh instead of leaving the old one in place.
    int statusSerial() const { return statusSerial_; }
    // How long the notice on screen has left; -1 when none is waiting to go.
    int statusRemainingMilliseconds() const { return statusTimer_.remainingTime(); }
    bool errorShown() const;
    static QString errorTitle();
    QString errorText() const;
    static QString errorOk();

    // OK, or any other way of closing the alert.
    Q_INVOKABLE void dismissError();

signals:
    void statusChanged();
    void errorChanged();

private:
    void followStatusToast();

    CommandContext& context_;
    QTimer statusTimer_;
    std::optional<QUuid> statusShown_;
    int statusSerial_ = 0;
};

} // namespace vorlenk
