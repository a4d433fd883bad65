#pragma once

#include "VorlenkUI/Account/AccountStore.h"

#include <QColor>
#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace vorlenk {

// The strip at the foot of the lists sidebar: for an account workspace the account's initial, its
// e-mail and the sync glyph (the way into the sync status popover), with Sign In… once its session has
// expired; for a local workspace a note that it is local (the way into its popover) and Sign In…. It follows
// the account store and writes nothing but the store's sign-in flag. Main thread only.
class SidebarFooterModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the window")
    Q_PROPERTY(bool isAccount READ isAccount NOTIFY changed)
    // What a screen reader calls the footer.
    Q_PROPERTY(QString accessibleName READ accessibleName CONSTANT)
    Q_PROPERTY(QString avatarLetter READ avatarLetter NOTIFY changed)
    Q_PROPERTY(QString email READ email NOTIFY changed)
    Q_PROPERTY(QString glyphSymbol READ glyphSymbol NOTIFY changed)
    Q_PROPERTY(QColor glyphColor READ glyphColor NOTIFY changed)
    Q_PROPERTY(bool glyphSpins READ glyphSpins NOTIFY changed)
    Q_PROPERTY(QString glyphLabel READ glyphLabel NOTIFY changed)
    Q_PROPERTY(QString glyphToolTip READ glyphToolTip NOTIFY changed)
    Q_PROPERTY(QString accessibleLabel READ accessibleLabel NOTIFY changed)
    Q_PROPERTY(QString accessibleHint READ accessibleHint CONSTANT)
    Q_PROPERTY(QString localTitle READ localTitle CONSTANT)
    Q_PROPERTY(QString localHint READ localHint CONSTANT)
    Q_PROPERTY(QString signInTitle READ signInTitle CONSTANT)
    Q_PROPERTY(bool showsSignIn READ showsSignIn NOTIFY changed)

public:
    explicit SidebarFooterModel(AccountStore& account, QObject* parent = nullptr);

    static QString accessibleName();
    bool isAccount() const { return account_.isAccountWorkspace(); }
    // The e-mail's first character upper-cased; "?" without one.
    QString avatarLetter() const;
    QString email() const { return account_.email().value_or(QString()); }
    QString glyphSymbol() const;
    QColor glyphColor() const;
    // Only while syncing, and never while the desktop asks to reduce motion.
    bool glyphSpins() const;
    // The status in words, as the glyph is read out.
    QString glyphLabel() const;
    // What the pointer resting on the glyph shows: the status in words and, offline, that the changes
    // wait on this computer.
    QString glyphToolTip() const;
    // "Account <e-mail>, <sync status>".
    QString accessibleLabel() const;
    QString accessibleHint() const;
    QString localTitle() const;
    QString localHint() const;
    QString signInTitle() const;
    // Sign In…: in a local workspace, and in an account workspace whose session has expired.
    bool showsSignIn() const { return !isAccount() || account_.needsSignIn(); }

    // Sign In…: the main window's sign-in sheet comes up.
    Q_INVOKABLE void signIn();

signals:
    void changed();

private:
    AccountStore& account_;
};

} // namespace vorlenk
