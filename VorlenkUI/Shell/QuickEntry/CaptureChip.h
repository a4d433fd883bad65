#pragma once

#include <QString>
#include <QVariantMap>

namespace vorlenk {

// One small chip under the quick-entry field that says what a commit would do with the text: where the
// task lands, what the text replaced, its tags, dates, notes, the outline's size, the split offer and
// the ambiguity hint. A chip without text is drawn as its symbol alone.
struct CaptureChip {
    enum class Kind { destination, tag, when, deadline, notes, outline, split, hint };

    Kind kind = Kind::destination;
    // Shown as given, never looked up.
    QString text;
    // The symbol's system name.
    QString symbol;
    // What the text has replaced: struck through and faded.
    bool isStruck = false;
    QString accessibilityLabel;

    static QString kindName(Kind kind);
    // The ink of a kind: "accent", "secondary", "green" or "orange".
    static QString tintName(Kind kind);
    // The capsule's wash behind a chip with text: the tint at 0.12, or 0.05 when struck.
    double fillOpacity() const { return isStruck ? 0.05 : 0.12; }
    // The kind's name, the text and the struck state joined by hyphens ("tag-home-false").
    QString id() const {
        return kindName(kind) + u'-' + text + u'-' +
               (isStruck ? QStringLiteral("true") : QStringLiteral("false"));
    }
    // For the view: kind, text, symbol, struck, accessibilityLabel, identifier, tint and fillOpacity.
    QVariantMap toVariant() const;

    bool operator==(const CaptureChip&) const = default;
};

} // namespace vorlenk
