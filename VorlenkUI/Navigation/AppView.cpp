/*
 * Converts views to text and back through one table, so a text changed there changes for writing
 * and reading alike; its order and texts do not depend on the enum's numbers.
 */
#include "VorlenkUI/Navigation/AppView.h"

#include "Platform/Util/RawTable.h"

namespace vorlenk {

namespace {

constexpr RawTable<AppView, 7> appViewTexts{{
    {AppView::lists, u"lists"},
    {AppView::tags, u"tags"},
    {AppView::forecast, u"forecast"},
    {AppView::review, u"review"},
    {AppView::collections, u"collections"},
    {AppView::logbook, u"logbook"},
    {AppView::trash, u"trash"},
}};

} // namespace

QString toRaw(AppView view) {
    return rawOf(appViewTexts, view);
}

std::optional<AppView> appViewFromRaw(const QString& raw) {
    return fromRawOf(appViewTexts, raw);
}

} // namespace vorlenk
