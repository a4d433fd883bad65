#pragma once

#include "VorlenkUI/Account/AccountMenuEntry.h"
#include "VorlenkUI/Account/AccountStore.h"

#include <QColor>
#include <QObject>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>
#include <functional>

namespace vorlenk {

class CommandContext;
class LogbookCommands;

// The account menu of the window: a glyph that tells at a glance whether the workspace is local or
// bound to an account and whether sync needs attention, and a menu with Sign In… (local) or the sync
// status with Sync Now (account; Sign In… again once its session has expired), the sweep of completed items
// with its options, Settings, the Trash with its count and, for an account workspace, Sign Out…. Everything
// is rebuilt from the account store and the command layer on every change; the model keeps only what the
// button last showed, so that a change of the workspace that leaves the button alike tells its view nothing.
// Main thread only.
class AccountMenuModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the window")
    Q_PROPERTY(QString glyphSymbol READ glyphSymbol NOTIFY faceChanged)
    Q_PROPERTY(QString glyphTint READ glyphTint NOTIFY faceChanged)
    Q_PROPERTY(QColor glyphColor READ glyphColor NOTIFY faceChanged)
    // The ink of a destructive entry (Sign Out…).
    Q_PROPERTY(QColor destructiveColor READ destructiveColor CONSTANT)
    Q_PROPERTY(QString label READ label NOTIFY faceChanged)
    Q_PROPERTY(QString accessibleName READ accessibleName NOTIFY faceChanged)
    Q_PROPERTY(QString accessibleHint READ accessibleHint CONSTANT)
    Q_PROPERTY(QVariantList entries READ entryMaps NOTIFY changed)

public:
    // The glyph's colour names: "blue", "green", "orange", "secondary", "accent".
    struct Glyph {
        QString symbol;
        QString tint;
        bool operator==(const Glyph&) const = default;
    };

    AccountMenuModel(AccountStore& account, CommandContext& context, LogbookCommands& logbook,
                     std::function<void()> openSettings, QObject* parent = nullptr);

    // The glyph of a local workspace is the blue person; an account's is the green one unless the sync
    // status needs attention (orange) or the network is gone, which it then shows.
    static Glyph glyphFor(bool signedIn, const SyncStatus& status, qint64 flaggedRows);
    Glyph glyph() const;
    std::vector<AccountMenuEntry> entries() const;

    QString glyphSymbol() const { return glyph().symbol; }
    QString glyphTint() const { return glyph().tint; }
    // The ink of a tint name; the secondary and accent inks follow the desktop's palette.
    static QColor tintColor(const QString& tint);
    QColor glyphColor() const { return tintColor(glyphTint()); }
    static QColor destructiveColor() { return QColor(0xd7, 0x00, 0x15); }
    QString label() const;
    QString accessibleName() const;
    QString accessibleHint() const;
    QVariantList entryMaps() const;

    // Runs the enabled entry with that id, at any depth; false when there is none.
    Q_INVOKABLE bool trigger(const QString& id);

signals:
    // The menu's entries may have changed.
    void changed();
    // The button's glyph or names changed.
    void faceChanged();

private:
    // What the button shows.
    struct Face {
        Glyph glyph;
        QString accessibleName;
        bool operator==(const Face&) const = default;
    };
    void follow();

    AccountStore& account_;
    CommandContext& context_;
    LogbookCommands& logbook_;
    std::function<void()> openSettings_;
    Face face_;
};

} // namespace vorlenk
