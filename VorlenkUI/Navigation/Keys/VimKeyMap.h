#pragma once

#include "VorlenkUI/Navigation/Keys/VimAction.h"

#include <QChar>
#include <QHash>
#include <QSet>
#include <QString>
#include <optional>

namespace vorlenk {

// The fixed tables of the Vim keys: single keys ("j", "G", "/"…) and two-key sequences ("gg", "mi", "g0"…),
// compared exactly, so case matters. Built once, on first use.
class VimKeyMap {
public:
    static const QHash<QChar, VimAction>& singleKeys();
    static const QHash<QString, VimAction>& sequences();
    // The first key of every sequence: "g", "d", "m", "N".
    static const QSet<QChar>& prefixes();

    static std::optional<VimAction> action(QChar key);
    static std::optional<VimAction> action(QChar prefix, QChar key);
};

} // namespace vorlenk
