#pragma once

#include "VorlenkUI/Tags/TagsStore.h"

#include <QColor>
#include <QObject>
#include <QStringList>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>
#include <optional>

namespace vorlenk {

class TagCommands;

// The colour popover of the tag whose picker the window's tags store has open: fifteen preset swatches
// five to a row (the one equal to the tag's colour, ignoring case, marked), any other colour from the
// colour dialog, and "No Colour". Every choice is its own undoable write through the command layer and
// always writes a custom colour or none, never a palette class; a preset also closes the popover. A
// colour that has no sRGB form is ignored. Main thread only.
class TagColorPickerModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the window")
    Q_PROPERTY(bool open READ isOpen NOTIFY changed)
    Q_PROPERTY(QString tagId READ tagId NOTIFY changed)
    Q_PROPERTY(QString tagName READ tagName NOTIFY changed)
    // One per preset, in grid order: hex, selected, identifier.
    Q_PROPERTY(QVariantList swatches READ swatches NOTIFY changed)
    Q_PROPERTY(QColor displayColor READ displayColor NOTIFY changed)
    Q_PROPERTY(int columns READ columns CONSTANT)
    Q_PROPERTY(QString customLabel READ customLabel CONSTANT)
    Q_PROPERTY(QString noColourLabel READ noColourLabel CONSTANT)
    Q_PROPERTY(QString accessibleName READ accessibleName CONSTANT)

public:
    TagColorPickerModel(TagCommands& commands, TagsStore& tags, QObject* parent = nullptr);

    static const QStringList& presets();
    // "#" and six upper-case hex digits of the colour in sRGB, each channel rounded half away from zero;
    // none for an invalid colour or one outside sRGB.
    static std::optional<QString> hex(const QColor& color);
    static bool isSelected(const Tag& tag, const QString& preset);
    static QString swatchIdentifier(const QString& preset);

    // The tag whose picker is open, while it still exists.
    std::optional<Tag> tag() const;
    bool isOpen() const { return tag().has_value(); }
    QString tagId() const;
    QString tagName() const;
    QVariantList swatches() const;
    QColor displayColor() const;
    int columns() const { return 5; }
    QString customLabel() const;
    QString noColourLabel() const;
    QString accessibleName() const;

    Q_INVOKABLE void pickPreset(const QString& preset);
    Q_INVOKABLE void pickCustom(const QColor& color);
    // A colour typed as hex text ("#RRGGBB" or "RRGGBB"); anything else is ignored.
    Q_INVOKABLE void pickCustomText(const QString& text);
    Q_INVOKABLE void clearColour();
    // The popover was dismissed.
    Q_INVOKABLE void close();

signals:
    void changed();

private:
    TagCommands& commands_;
    TagsStore& tags_;
};

} // namespace vorlenk
