#include "VorlenkCore/Capture/Grammar/CaptureParse.h"

#include "VorlenkCore/Capture/Grammar/CaptureBox.h"
#include "VorlenkCore/Capture/Grammar/CaptureTarget.h"
#include "VorlenkCore/Records/Area.h"
#include "VorlenkCore/Records/Project.h"

#include <gtest/gtest.h>

using namespace vorlenk;

TEST(CaptureBoxTest, RawTextsAndStatusesRoundTrip) {
    struct Case {
        CaptureBox box;
        QString raw;
        GtdStatus status;
    };
    const std::vector<Case> cases = {
        {CaptureBox::today, "today", GtdStatus::today},
        {CaptureBox::anytime, "anytime", GtdStatus::anytime},
        {CaptureBox::someday, "someday", GtdStatus::somedayMaybe},
        {CaptureBox::waiting, "waiting", GtdStatus::waitingFor},
        {CaptureBox::delegated, "delegated", GtdStatus::delegated},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(toRaw(c.box), c.raw);
        EXPECT_EQ(captureBoxFromRaw(c.raw), c.box);
        EXPECT_EQ(status(c.box), c.status);
        EXPECT_EQ(captureBoxFromStatus(c.status), c.box);
    }
    EXPECT_EQ(captureBoxFromRaw(QStringLiteral("Today")), std::nullopt);
    EXPECT_EQ(captureBoxFromRaw(QStringLiteral("someday_maybe")), std::nullopt);
    EXPECT_EQ(captureBoxFromStatus(GtdStatus::inbox), std::nullopt);
}

TEST(CaptureTargetTest, ProjectTargetsCarryTheirAreaAndAreasFileAlone) {
    Project filed;
    filed.id = "p1";
    filed.name = "Errands";
    filed.areaId = ID<Area>("a1");
    Project loose = filed;
    loose.areaId.reset();
    Area area;
    area.id = "a1";
    area.name = "Life";

    EXPECT_EQ(CaptureTarget::fromProject(filed),
              (CaptureTarget{"Errands", CaptureLocation::project("p1", ID<Area>("a1"))}));
    const CaptureTarget looseTarget = CaptureTarget::fromProject(loose);
    ASSERT_NE(looseTarget.location.asProject(), nullptr);
    EXPECT_FALSE(looseTarget.location.asProject()->areaId.has_value());
    EXPECT_NE(looseTarget.location, CaptureTarget::fromProject(filed).location);
    EXPECT_EQ(CaptureTarget::fromArea(area), (CaptureTarget{"Life", CaptureLocation::area("a1")}));
    // The same identifier text in another case of location is another place.
    EXPECT_NE(CaptureLocation::project("a1", std::nullopt), CaptureLocation::area("a1"));
}

TEST(CaptureParseTest, EqualityAndHashingSeeEveryField) {
    CaptureParse parse;
    parse.title = "Call";
    parse.claims = {{CaptureClaim::Kind::tag, {0, 3}}, {CaptureClaim::Kind::date, {4, 9}}};
    CaptureParse reordered = parse;
    std::swap(reordered.claims[0], reordered.claims[1]);
    EXPECT_NE(parse, reordered);

    CaptureParse superseded = parse;
    superseded.superseded = {CaptureSuperseded::box(CaptureBox::today)};
    EXPECT_NE(parse, superseded);
    EXPECT_NE(CaptureSuperseded::box(CaptureBox::today),
              CaptureSuperseded::location(CaptureLocation::inbox()));

    CaptureParse copy = parse;
    EXPECT_EQ(copy, parse);
    EXPECT_EQ(qHash(copy), qHash(parse));
    EXPECT_EQ(CaptureParse{}, CaptureParse{});
}
