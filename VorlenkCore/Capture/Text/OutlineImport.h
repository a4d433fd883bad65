#pragma once

#include "VorlenkCore/Capture/Text/OutlineLine.h"

#include <QString>
#include <vector>

namespace vorlenk {

// Several lines of text become several tasks: one entry per line, lines indented under a line become
// its children (one level only), checklist items ticked already are left out.
struct OutlineImport {
    static std::vector<OutlineLine> lines(const QString& text);
    static std::vector<OutlineEntry> parse(const QString& text);
};

} // namespace vorlenk
