#pragma once

#include "VorlenkUI/Collections/CollectionEditorModel.h"
#include "VorlenkUI/Collections/CollectionRuleRows.h"

#include <QObject>
#include <QPointer>
#include <QVariantList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

namespace vorlenk {

class CollectionCommands;
class CommandContext;

// The collection editor sheet of the window, driven by the presentation store's collection-editor
// target: a fresh editor model and rule rows for each target (made once per presentation, so later
// changes of the stored collection do not reach an open editor), the sheet's title, texts and icon menu,
// and its Cancel and OK. OK hands the model to the command layer; a save that fails keeps the sheet open
// with what was typed. Every way of closing clears the target. Main thread only.
class CollectionEditorSheetModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the window")
    Q_PROPERTY(bool presented READ presented NOTIFY editorChanged)
    Q_PROPERTY(vorlenk::CollectionEditorModel* editor READ editor NOTIFY editorChanged)
    Q_PROPERTY(vorlenk::CollectionRuleRows* rules READ rules NOTIFY editorChanged)
    Q_PROPERTY(QString title READ title NOTIFY editorChanged)
    // The reduced form (summaries, delete and reorder only) instead of the full editor.
    Q_PROPERTY(bool reduced READ reduced NOTIFY reducedChanged)
    Q_PROPERTY(QString iconSymbol READ iconSymbol NOTIFY iconChanged)
    Q_PROPERTY(QString iconValue READ iconValue NOTIFY iconChanged)
    Q_PROPERTY(QVariantList iconChoices READ iconChoices CONSTANT)
    // One map per match logic: value ("all", "any") and title.
    Q_PROPERTY(QVariantList logicChoices READ logicChoices CONSTANT)
    Q_PROPERTY(QVariantMap texts READ texts CONSTANT)

public:
    CollectionEditorSheetModel(CommandContext& context, CollectionCommands& collections,
                               QObject* parent = nullptr);

    bool presented() const { return editor_ != nullptr; }
    CollectionEditorModel* editor() const { return editor_; }
    CollectionRuleRows* rules() const { return rules_; }
    QString title() const;
    bool reduced() const { return reduced_; }
    void setReduced(bool reduced);
    QString iconSymbol() const;
    QString iconValue() const;
    static QVariantList iconChoices();
    static QVariantList logicChoices();
    static QVariantMap texts();

    // OK: saves through the command layer; whether the sheet closed (a failed save keeps it).
    Q_INVOKABLE bool commit();
    // Cancel, Escape or any other closing: nothing is saved.
    Q_INVOKABLE void cancel();
    // The empty rules area's "Add Rule".
    Q_INVOKABLE void addRule();

signals:
    void editorChanged();
    void iconChanged();
    void reducedChanged();

private:
    void followTarget();

    CommandContext& context_;
    CollectionCommands& collections_;
    QPointer<CollectionEditorModel> editor_;
    QPointer<CollectionRuleRows> rules_;
    std::optional<CollectionEditorTarget> shownTarget_;
    bool reduced_ = false;
};

} // namespace vorlenk
