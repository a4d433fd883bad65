#pragma once

#include "VorlenkCore/Records/Plan.h"
#include "VorlenkUI/Navigation/Presentation/PlanEditorTarget.h"

#include <QObject>
#include <QString>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>
#include <optional>

namespace vorlenk {

class PlanCommands;

// The form of the plan editor: the name as typed, the glyph and the include-due option, for a new plan
// or an existing one. OK is possible once the name holds more than blanks; the name is saved trimmed.
// The editor closes only once its save succeeded: a failed save keeps the form as typed. Setters notify
// only on change. Main thread only.
class PlanEditorModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by its dialogs")
    Q_PROPERTY(QString name READ name WRITE setName NOTIFY nameChanged)
    Q_PROPERTY(QString glyph READ glyphText WRITE setGlyphText NOTIFY glyphChanged)
    Q_PROPERTY(QString glyphSymbol READ glyphSymbol NOTIFY glyphChanged)
    Q_PROPERTY(bool includeDue READ includeDue WRITE setIncludeDue NOTIFY includeDueChanged)
    Q_PROPERTY(bool canCommit READ canCommit NOTIFY nameChanged)
    Q_PROPERTY(bool isNew READ isNew CONSTANT)
    Q_PROPERTY(QString title READ title CONSTANT)
    Q_PROPERTY(QVariantList glyphChoices READ glyphChoices CONSTANT)

public:
    // The glyph a new plan, or a plan without one, shows.
    static inline const QString defaultGlyph = QStringLiteral("sparkles");

    // From the plan being edited; a new plan, or one that no longer exists, starts empty with the
    // default glyph and the option off.
    PlanEditorModel(PlanEditorTarget target, const std::optional<Plan>& plan, QObject* parent = nullptr);

    const QString& name() const { return name_; }
    void setName(const QString& name);
    const std::optional<QString>& glyph() const { return glyph_; }
    void setGlyph(std::optional<QString> glyph);
    QString glyphText() const { return glyph_.value_or(QString()); }
    void setGlyphText(const QString& glyph) {
        setGlyph(glyph.isEmpty() ? std::nullopt : std::optional(glyph));
    }
    bool includeDue() const { return includeDue_; }
    void setIncludeDue(bool includeDue);
    const PlanEditorTarget& target() const { return target_; }

    bool isNew() const { return target_.isCreate(); }
    QString trimmedName() const { return name_.trimmed(); }
    bool canCommit() const { return !trimmedName().isEmpty(); }
    QString title() const;
    // The symbol the glyph menu shows: the catalogue entry's, "sparkles" without a glyph or an entry.
    QString glyphSymbol() const;
    // One map per catalogue entry: lucide, symbol, label.
    static QVariantList glyphChoices();

    // OK: creates or updates the plan; whether it was saved (and the editor closed).
    bool commit(PlanCommands& plans) const;
    // Cancel: closes the editor, writing nothing.
    static void cancel(PlanCommands& plans);

signals:
    void nameChanged();
    void glyphChanged();
    void includeDueChanged();

private:
    PlanEditorTarget target_;
    QString name_;
    std::optional<QString> glyph_;
    bool includeDue_ = false;
};

} // namespace vorlenk
