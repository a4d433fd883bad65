/*
 * Builds the texts of a projected row and packs them, with the sizes for its density, into one map
 * for the view.
 */
#include "VorlenkUI/RowParts/GhostRowModel.h"

#include "VorlenkCore/Dates/DateTexts.h"
#include "VorlenkCore/Lists/Forecast/DateGrouping.h"
#include "VorlenkUI/Model/UiText.h"

namespace vorlenk {

QString GhostRowModel::accessibilityLabel(const QLocale& locale) const {
    const QString day = DateGrouping::formatted(ghost.show, DateTexts::longDayPattern, calendar, locale);
    // The title and the day fill the two places in turn; a title holding "%@" stays as typed.
    QString text = uiText("ghost.label", "Projected occurrence, %@, %@");
    const qsizetype first = text.indexOf(QStringLiteral("%@"));
    // A wording without places is used as it stands; one with a single place gets the title only.
    if (first < 0)
        return text;
    text.replace(first, 2, ghost.title);
    // The search starts behind the inserted title: in the default wording "Pay" goes in at 22, so
    // it starts at 25 and finds the place for the day at 27. Starting at 0 would put the day into
    // a title that holds "%@".
    const qsizetype second = text.indexOf(QStringLiteral("%@"), first + ghost.title.size());
    if (second >= 0)
        text.replace(second, 2, day);
    return text;
}

QString GhostRowModel::skipTitle() {
    return uiText("ghost.skip", "Skip");
}

QString GhostRowModel::moveTitle() {
    return uiText("ghost.moveShort", "Move…");
}

QVariantMap GhostRowModel::toVariant(RowDensity density, const QLocale& locale) const {
    const GhostRowMetrics metrics = GhostRowMetrics::of(density);
    // hasRhythm tells a missing rhythm from an empty one, as both send the empty text.
    return {{QStringLiteral("id"), ghost.id()},
            {QStringLiteral("title"), ghost.title},
            {QStringLiteral("rhythm"), rhythm.value_or(QString())},
            {QStringLiteral("hasRhythm"), rhythm.has_value()},
            {QStringLiteral("label"), accessibilityLabel(locale)},
            {QStringLiteral("hint"), accessibilityHint()},
            {QStringLiteral("skipTitle"), skipTitle()},
            {QStringLiteral("moveTitle"), moveTitle()},
            {QStringLiteral("verticalPadding"), metrics.verticalPadding},
            {QStringLiteral("spacing"), metrics.spacing},
            {QStringLiteral("ringColumn"), metrics.ringColumn},
            {QStringLiteral("titleSize"), metrics.titleSize},
            {QStringLiteral("glyphSize"), metrics.glyphSize},
            {QStringLiteral("mainOpacity"), GhostRowMetrics::mainOpacity}};
}

} // namespace vorlenk
