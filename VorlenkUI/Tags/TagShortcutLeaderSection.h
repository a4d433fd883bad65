#pragma once

#include "VorlenkUI/Tags/TagShortcutStore.h"

#include <QFont>
#include <QObject>
#include <QtQml/qqmlregistration.h>
#include <optional>

namespace vorlenk {

// The "Tag Shortcuts" section of the settings: the leader field. It shows the store's leader each time it
// comes on screen and follows the store's changes (a save, the server's leader) while the field is not
// being typed into; typing lower-cases the text and clears the message. A commit (Return, leaving the
// field) trims spaces and tabs (empty clears the leader), does nothing when the leader is unchanged, shows
// the store's refusal without saving, and otherwise saves; a failed save puts the previous leader back in
// the field and says why. Main thread only.
class TagShortcutLeaderSection : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the general settings pane")
    Q_PROPERTY(QString draft READ draft NOTIFY changed)
    Q_PROPERTY(QString message READ message NOTIFY changed)
    Q_PROPERTY(QString header READ header CONSTANT)
    Q_PROPERTY(QString label READ label CONSTANT)
    Q_PROPERTY(QString placeholder READ placeholder CONSTANT)
    Q_PROPERTY(QString footer READ footer CONSTANT)
    // The message's caption font, under the field.
    Q_PROPERTY(QFont messageFont READ messageFont CONSTANT)

public:
    explicit TagShortcutLeaderSection(TagShortcutStore& store, QObject* parent = nullptr);

    const QString& draft() const { return draft_; }
    QString message() const { return message_.value_or(QString()); }
    const std::optional<QString>& messageText() const { return message_; }
    QString header() const;
    QString label() const;
    QString placeholder() const;
    QString footer() const;
    static QFont messageFont();

    // The section came on screen: the field shows the store's leader.
    Q_INVOKABLE void sectionShown();
    Q_INVOKABLE QString edit(const QString& text);
    Q_INVOKABLE void setFocused(bool focused);
    // Gives back once the save (if any) has ended.
    QCoro::Task<> commit();
    Q_INVOKABLE void commitLater() { commit(); }

signals:
    void changed();

private:
    TagShortcutStore& store_;
    QString draft_;
    std::optional<QString> message_;
    bool focused_ = false;
};

} // namespace vorlenk
