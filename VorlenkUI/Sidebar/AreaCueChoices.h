#pragma once

#include "VorlenkCore/Records/Area.h"

#include <QColor>
#include <QObject>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>
#include <functional>
#include <optional>

namespace vorlenk {

class SidebarItemCommands;

// What a cue picker shows and does, for whoever holds the areas it picks for (the sidebar's rows, an
// area page's details): its texts, the swatches, which swatch is marked and the choices, each for the
// area its holder names by a key. A key that names no area marks nothing and changes nothing. Writes go
// through the command layer. Main thread only.
class AreaCueChoices : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by its holder")
    Q_PROPERTY(QString title READ title CONSTANT)
    Q_PROPERTY(QString hint READ hint CONSTANT)
    Q_PROPERTY(QString customTitle READ customTitle CONSTANT)
    Q_PROPERTY(QString noneTitle READ noneTitle CONSTANT)
    Q_PROPERTY(QString noneSymbol READ noneSymbol CONSTANT)
    // The palette's swatches, ten to a row.
    Q_PROPERTY(QVariantList cueRows READ cueRows CONSTANT)

public:
    // The area a key names now, as its holder last saw it; none when the key names no area.
    using Lookup = std::function<std::optional<Area>(const QString& key)>;

    AreaCueChoices(SidebarItemCommands& items, Lookup lookup, QObject* parent = nullptr);

    QString title() const;
    QString hint() const;
    QString customTitle() const;
    QString noneTitle() const;
    QString noneSymbol() const;
    QVariantList cueRows() const;

    Q_INVOKABLE bool cueSelected(const QString& key, const QString& hex) const;
    Q_INVOKABLE void chooseCue(const QString& key, const QString& hex);
    Q_INVOKABLE void clearCue(const QString& key);
    // A custom colour that does not read as a colour changes nothing.
    Q_INVOKABLE void pickCustomCue(const QString& key, const QColor& color);

private:
    SidebarItemCommands& items_;
    Lookup lookup_;
};

} // namespace vorlenk
