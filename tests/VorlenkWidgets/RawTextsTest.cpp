#include "support/RawTexts.h"

#include "VorlenkWidgets/WidgetFamily.h"
#include "VorlenkWidgets/WidgetKind.h"

#include <gtest/gtest.h>

namespace vorlenk {
namespace {

// The text of every case as it is stored, sent or handed to the views, and back: a change here changes
// what older files, the server or a view read.
TEST(RawTexts, WidgetKind) {
    expectRoundTrips<WidgetKind>([](auto value) { return WidgetKindInfo::toRaw(value); },
                                 [](QStringView text) { return WidgetKindInfo::fromRaw(text.toString()); },
                                 {{WidgetKind::today, "today"},
                                  {WidgetKind::inbox, "inbox"},
                                  {WidgetKind::forecast, "forecast"},
                                  {WidgetKind::summary, "summary"}});
}

TEST(RawTexts, WidgetFamily) {
    expectRoundTrips<WidgetFamily>([](auto value) { return toRaw(value); },
                                   [](QStringView text) { return widgetFamilyFromRaw(text.toString()); },
                                   {{WidgetFamily::small, "small"},
                                    {WidgetFamily::medium, "medium"},
                                    {WidgetFamily::large, "large"},
                                    {WidgetFamily::extraLarge, "extraLarge"}});
}

} // namespace
} // namespace vorlenk
