#pragma once

#include "VorlenkUI/ListMenus/PlanEditorModel.h"

#include <QObject>
#include <QPointer>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

namespace vorlenk {

class CommandContext;
class PlanCommands;

// The window's plan editor and delete-plan confirmation, driven by the presentation store: a fresh
// editor form for each editor target (a new target replaces an open form), and the confirmation while a
// deletion is pending. Every way of closing either leaves its request cleared. Main thread only.
class PlanDialogs : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the window")
    Q_PROPERTY(vorlenk::PlanEditorModel* editor READ editor NOTIFY editorChanged)
    Q_PROPERTY(bool isDeletePending READ isDeletePending NOTIFY deletionChanged)
    Q_PROPERTY(QString deleteTitle READ deleteTitle NOTIFY deletionChanged)
    Q_PROPERTY(QString deleteMessage READ deleteMessage CONSTANT)
    Q_PROPERTY(QString deleteConfirmTitle READ deleteConfirmTitle CONSTANT)
    Q_PROPERTY(QString deleteCancelTitle READ deleteCancelTitle CONSTANT)
    Q_PROPERTY(QVariantMap texts READ editorTexts CONSTANT)

public:
    PlanDialogs(CommandContext& context, PlanCommands& plans, QObject* parent = nullptr);

    PlanEditorModel* editor() const { return editor_; }
    bool isDeletePending() const;
    // "Delete “<name>”?", the name empty when the plan is gone.
    QString deleteTitle() const;
    static QString deleteMessage();
    static QString deleteConfirmTitle();
    static QString deleteCancelTitle();
    // The editor sheet's fixed texts: name, namePlaceholder, glyph, includeDue, includeDueHint, cancel, ok.
    static QVariantMap editorTexts();

    // OK: saves, and the editor goes once the save succeeded; whether it did.
    Q_INVOKABLE bool commitEditor();
    // Cancel, Escape or the platform closing the sheet.
    Q_INVOKABLE void cancelEditor();
    Q_INVOKABLE void confirmDelete();
    // Cancel or any other closing of the confirmation.
    Q_INVOKABLE void cancelDelete();

signals:
    void editorChanged();
    void deletionChanged();

private:
    void followEditorTarget();

    CommandContext& context_;
    PlanCommands& plans_;
    QPointer<PlanEditorModel> editor_;
    std::optional<PlanEditorTarget> shownTarget_;
};

} // namespace vorlenk
