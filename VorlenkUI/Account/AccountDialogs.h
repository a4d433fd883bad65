#pragma once

#include "VorlenkUI/Account/AccountStore.h"

#include <QObject>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>
#include <functional>
#include <optional>
#include <vector>

namespace vorlenk {

// The account store's pending question and its last failure as the window's dialogs: the attach and
// detach confirmations, the unsent-changes and missing-attachments alerts, and the error alert. One is
// shown at a time, the question before the error. Every button calls an account action or clears what
// it answered; closing a dialog without a button clears it too (an unanswered attach question signs the
// new session out). Holds nothing of its own. Main thread only.
class AccountDialogs : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the window")
    Q_PROPERTY(bool presented READ presented NOTIFY changed)
    Q_PROPERTY(QString title READ title NOTIFY changed)
    Q_PROPERTY(QString message READ message NOTIFY changed)
    Q_PROPERTY(QVariantList buttons READ buttonEntries NOTIFY changed)
    Q_PROPERTY(int defaultButton READ defaultButton NOTIFY changed)

public:
    enum class Role { none, destructive, cancel };
    struct Button {
        QString title;
        Role role = Role::none;
        std::function<void()> action;
    };
    struct Dialog {
        QString title;
        QString message;
        std::vector<Button> buttons;
    };

    // A dialog shown only when active (false inside a kept page, which leaves it to the window).
    explicit AccountDialogs(AccountStore& account, bool isActive = true, QObject* parent = nullptr);

    // What is shown now; none when nothing is pending.
    std::optional<Dialog> current() const;

    bool presented() const { return current().has_value(); }
    QString title() const;
    QString message() const;
    // One entry per button: title, role ("none", "destructive", "cancel").
    QVariantList buttonEntries() const;

    // The button Return presses: the first that neither destroys nor cancels, else the one that cancels;
    // -1 with nothing shown.
    int defaultButton() const;

    // Answers with the button at that position.
    Q_INVOKABLE void choose(int index);
    Q_INVOKABLE void chooseDefault() { choose(defaultButton()); }
    // The dialog closed: whatever it showed is cleared.
    Q_INVOKABLE void dismiss();

    // The most file names the missing-attachments alert lists.
    static constexpr int listedNames = 8;

signals:
    void changed();

private:
    AccountStore& account_;
    bool isActive_;
};

} // namespace vorlenk
