#include "VorlenkWidgets/WidgetView.h"

#include "VorlenkWidgets/TaskLines/FittingTaskLines.h"
#include "VorlenkWidgets/WidgetContent.h"
#include "VorlenkWidgets/WidgetMetrics.h"
#include "VorlenkWidgets/WidgetTexts.h"

#include <limits>

namespace vorlenk {

namespace {

QString familyLabel(WidgetFamily family) {
    switch (family) {
    case WidgetFamily::small:
        return WidgetTexts::tr("Small", "Widget size in the widget's menu");
    case WidgetFamily::medium:
        return WidgetTexts::tr("Medium", "Widget size in the widget's menu");
    case WidgetFamily::large:
        return WidgetTexts::tr("Large", "Widget size in the widget's menu");
    case WidgetFamily::extraLarge:
        return WidgetTexts::tr("Extra Large", "Widget size in the widget's menu");
    }
    return {};
}

} // namespace

WidgetView::WidgetView(WidgetPlacement placement, Calendar calendar, QObject* parent)
    : QObject(parent), placement_(placement), calendar_(std::move(calendar)) {}

QString WidgetView::kind() const {
    return WidgetKindInfo::toRaw(placement_.kind);
}

QString WidgetView::displayName() const {
    return WidgetKindInfo::of(placement_.kind).displayName;
}

QVariantList WidgetView::sizeChoices() const {
    QVariantList choices;
    // Smallest first, whatever order the widget lists its sizes in.
    for (const WidgetFamily family :
         {WidgetFamily::small, WidgetFamily::medium, WidgetFamily::large, WidgetFamily::extraLarge})
        if (WidgetKindInfo::of(placement_.kind).supports(family))
            choices.append(QVariantMap{{QStringLiteral("family"), toRaw(family)},
                                       {QStringLiteral("label"), familyLabel(family)}});
    return choices;
}

QVariantMap WidgetView::metrics() const {
    return {{QStringLiteral("title2"), WidgetMetrics::title2Size},
            {QStringLiteral("title3"), WidgetMetrics::title3Size},
            {QStringLiteral("headline"), WidgetMetrics::headlineSize},
            {QStringLiteral("body"), WidgetMetrics::bodySize},
            {QStringLiteral("callout"), WidgetMetrics::calloutSize},
            {QStringLiteral("subheadline"), WidgetMetrics::subheadlineSize},
            {QStringLiteral("footnote"), WidgetMetrics::footnoteSize},
            {QStringLiteral("caption"), WidgetMetrics::captionSize},
            {QStringLiteral("caption2"), WidgetMetrics::caption2Size},
            {QStringLiteral("bigNumber"), WidgetMetrics::bigNumberSize},
            {QStringLiteral("padding"), WidgetMetrics::padding},
            {QStringLiteral("captionLine"), WidgetMetrics::lineHeight(WidgetMetrics::captionSize)},
            {QStringLiteral("eventLine"), WidgetMetrics::lineHeight(WidgetMetrics::captionSize)}};
}

QString WidgetView::hideLabel() const {
    return WidgetTexts::tr("Remove Widget", "Widget menu entry that hides the widget");
}

QString WidgetView::quitLabel() const {
    return WidgetTexts::tr("Quit Widgets", "Widget menu entry that ends the widget host");
}

void WidgetView::show(const SnapshotEntry& entry, bool live) {
    entry_ = entry;
    live_ = live;
    rebuild();
}

void WidgetView::rebuild() {
    const QVariantMap content =
        WidgetContent::make(placement_.kind, placement_.family, entry_, calendar_, live_);
    if (content == content_)
        return;
    content_ = content;
    emit contentChanged();
}

int WidgetView::fitCount(const QVariantList& lines, double spacing, double available, qint64 limit) const {
    std::vector<double> heights;
    heights.reserve(size_t(lines.size()));
    for (const QVariant& line : lines)
        heights.push_back(line.toMap().value(QStringLiteral("height")).toDouble());
    // A negative limit is none: as many as fit.
    return int(FittingTaskLines::count(heights, spacing, available,
                                       limit < 0 ? std::numeric_limits<qint64>::max() : limit));
}

void WidgetView::checkOff(const QString& taskId) {
    if (!live_ || taskId.isEmpty())
        return;
    emit checkOffRequested(taskId);
}

void WidgetView::open(const QString& url) {
    if (!url.isEmpty())
        emit openRequested(url);
}

void WidgetView::chooseFamily(const QString& raw) {
    const std::optional<WidgetFamily> family = widgetFamilyFromRaw(raw);
    if (!family || *family == placement_.family || !WidgetKindInfo::of(placement_.kind).supports(*family))
        return;
    placement_.family = *family;
    emit placementChanged();
    emit placementEdited(placement_);
    rebuild();
}

void WidgetView::moveTo(int x, int y) {
    if (placement_.position == QPoint(x, y) || shownAt_ == QPoint(x, y))
        return;
    placement_.position = {x, y};
    emit placementChanged();
    emit placementEdited(placement_);
    // Moved by the person: seen, and put where it is to stay.
    settleBack();
}

void WidgetView::showAgain() {
    if (placement_.shown)
        return;
    placement_.shown = true;
    emit placementChanged();
    emit placementEdited(placement_);
}

void WidgetView::hide() {
    if (!placement_.shown)
        return;
    placement_.shown = false;
    emit placementChanged();
    emit placementEdited(placement_);
}

void WidgetView::bringForward() {
    if (inFront_)
        return;
    inFront_ = true;
    emit inFrontChanged();
}

void WidgetView::settleBack() {
    if (!inFront_)
        return;
    inFront_ = false;
    emit inFrontChanged();
}

void WidgetView::quit() {
    emit quitRequested();
}

} // namespace vorlenk

#include "moc_WidgetView.cpp"
