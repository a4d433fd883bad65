#pragma once

#include "VorlenkUI/Design/Icons/IconPictureItem.h"

#include <QColor>
#include <QtQml/qqmlregistration.h>

namespace vorlenk {

// One system symbol drawn in one ink, for the views: an image of its own drawing, so it draws alike with
// every scene graph backend. Draws nothing for a name without an icon.
// The base is named with its namespace, as the QML tooling matches base types by their full name.
class SymbolIconItem : public vorlenk::IconPictureItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString name READ name WRITE setName NOTIFY nameChanged)
    Q_PROPERTY(QColor color READ color WRITE setColor NOTIFY colorChanged)

public:
    explicit SymbolIconItem(QQuickItem* parent = nullptr);

    const QString& name() const { return name_; }
    void setName(const QString& name);
    const QColor& color() const { return color_; }
    void setColor(const QColor& color);

signals:
    void nameChanged();
    void colorChanged();

protected:
    PaintedIcon icon() const override;

private:
    QString name_;
    QColor color_ = Qt::black;
};

} // namespace vorlenk
