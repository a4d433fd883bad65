#include "VorlenkUI/Commands/BulkAction.h"

#include "Platform/Util/RawTable.h"

namespace vorlenk {

namespace {

constexpr RawTable<BulkAction, 6> bulkActionTexts{{
    {BulkAction::complete, u"complete"},
    {BulkAction::when, u"when"},
    {BulkAction::move, u"move"},
    {BulkAction::tags, u"tags"},
    {BulkAction::flag, u"flag"},
    {BulkAction::trash, u"trash"},
}};

} // namespace

QString toRaw(BulkAction action) {
    return rawOf(bulkActionTexts, action);
}

std::optional<BulkAction> bulkActionFromRaw(const QString& raw) {
    return fromRawOf(bulkActionTexts, raw);
}

} // namespace vorlenk
