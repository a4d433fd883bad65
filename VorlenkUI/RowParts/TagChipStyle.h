#pragma once

#include "VorlenkCore/Records/Tags/Tag.h"

#include <QColor>
#include <QPalette>
#include <QString>
#include <QVariantMap>

namespace vorlenk {

// How a tag chip looks at rest and under the pointer. The base colour is the tag's own (TagColors). At
// rest the text is the base mixed half and half, in a perceptual space, with the secondary ink (the
// primary one under increased contrast) over a wash of the base at 0.1 (0.2); hovered, the chip fills
// with the base and its text turns black or white as the tag's hex text reads best. A chip of a
// completed task is drawn at half opacity, its wash included.
struct TagChipStyle {
    QString name;
    QColor base;
    QColor restingText;
    QColor hoverText;
    QColor restingFill;
    QColor hoverFill;
    double opacity = 1;
    double fontSize = 11;
    bool removable = false;
    QString label;
    QString removeLabel;

    static TagChipStyle make(const Tag& tag, bool isCompleted, bool removable, bool increasedContrast,
                             const QPalette& palette);
    // Half-and-half mixing in the OKLab space, alpha kept from the first colour.
    static QColor mixPerceptual(const QColor& a, const QColor& b, double fraction);

    // name, base, restingText, hoverText, restingFill, hoverFill, opacity, fontSize, removable, label,
    // removeLabel.
    QVariantMap toVariant() const;
};

} // namespace vorlenk
