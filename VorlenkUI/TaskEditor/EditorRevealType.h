#pragma once

#include "VorlenkUI/Navigation/Motion/EditorReveal.h"

#include <QObject>
#include <QtQml/qqml.h>

namespace vorlenk {

// The reveal of an opening editor, declared to the editor's views under its own name: the navigation
// area that holds it has no views of its own to declare it.
struct EditorRevealType {
    Q_GADGET
    QML_FOREIGN(vorlenk::EditorReveal)
    QML_NAMED_ELEMENT(EditorReveal)
    QML_UNCREATABLE("Made by the editor's open motion")
};

} // namespace vorlenk
