#pragma once

#include "VorlenkUI/Navigation/ColumnFocus.h"

#include <QObject>
#include <QtQml/qqml.h>

namespace vorlenk {

// A column's keyboard focus, declared to the views of every page under its own name: the navigation
// area that holds it has no views of its own to declare it, and each sidebar hands its own to its view.
struct ColumnFocusType {
    Q_GADGET
    QML_FOREIGN(vorlenk::ColumnFocus)
    QML_NAMED_ELEMENT(ColumnFocus)
    QML_UNCREATABLE("Made by its page's models")
};

} // namespace vorlenk
