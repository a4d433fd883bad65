#include "VorlenkUI/Design/Icons/SVGPath.h"

#include "PathText.h"

#include <gtest/gtest.h>
#include <numbers>

namespace vorlenk {
namespace {

using test::pathText;

TEST(SVGPath, ReadsCommandsAndStopsAtTheFirstUnusableToken) {
    struct Case {
        const char* data;
        const char* path;
    };
    const Case cases[] = {
        {"", ""},
        {"  ,  ", ""},
        {"10 10", ""},
        {"M10 10 20 20", "M10,10 L20,20"},
        {"m10 10 5 5", "M10,10 L15,15"},
        {"M1-2", "M1,-2"},
        {"M.5.5", "M0.5,0.5"},
        {"M1.2.3", "M1.2,0.3"},
        {"M1+-2", ""},
        {"M0 0L1e3 0", "M0,0"},
        {"M0 0L10 0L10 10Z L5 5", "M0,0 L10,0 L10,10 L0,0 M0,0 L5,5"},
        {"M0 0Z 5 5", "M0,0"},
        {"M0 0 X 5 5", "M0,0"},
        {"M1,,2 L3\n4", "M1,2 L3,4"},
        {"M10 10 h5 v5 H0 V1", "M10,10 L15,10 L15,15 L0,15 L0,1"},
        {"M0 0 l10 0 10 10", "M0,0 L10,0 L20,10"},
        {"M0 0 L10", "M0,0"},
        {"M0 0 C1 2 3 4 5 6 c1 1 2 2 3 3", "M0,0 C1,2 3,4 5,6 C6,7 7,8 8,9"},
        {"M0 0 S10 10 20 0", "M0,0 C0,0 10,10 20,0"},
        {"M0 0 C0 5 5 10 10 10 S20 5 20 0", "M0,0 C0,5 5,10 10,10 C15,10 20,5 20,0"},
        {"M0 0 C0 5 5 10 10 10 L12 10 S20 5 20 0", "M0,0 C0,5 5,10 10,10 L12,10 C12,10 20,5 20,0"},
        {"M0 0 Q5 10 10 0 T20 0", "M0,0 C3.333,6.667 6.667,6.667 10,0 C13.333,-6.667 16.667,-6.667 20,0"},
        {"M0 0 T10 0", "M0,0 C0,0 3.333,0 10,0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.data);
        EXPECT_EQ(pathText(SVGPath::path(QString::fromUtf8(c.data))), QString::fromUtf8(c.path));
    }
}

TEST(SVGPath, Arcs) {
    struct Case {
        const char* data;
        int curves;
        QPointF end;
    };
    const Case cases[] = {
        // The radii are too small for the chord and grow to a half circle of radius 5: exactly π.
        {"M0 0 A1 1 0 0 1 10 0", 2, {10, 0}},
        {"M0 0 A1 1 0 0110 0", 2, {10, 0}},
        // A quarter turn or less is one segment.
        {"M10 0 A10 10 0 0 1 0 10", 1, {0, 10}},
        {"M10 0 A10 10 0 0 1 8.66 5", 1, {8.66, 5}},
        // Just over half a turn: three segments.
        {"M10 0 A10 10 0 1 1 -9.998 -0.2", 3, {-9.998, -0.2}},
        {"m10 0 a10 10 0 0 1 -10 10", 1, {0, 10}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.data);
        const QPainterPath path = SVGPath::path(QString::fromUtf8(c.data));
        int curves = 0;
        for (int i = 0; i < path.elementCount(); ++i)
            curves += path.elementAt(i).type == QPainterPath::CurveToElement;
        EXPECT_EQ(curves, c.curves);
        EXPECT_NEAR(path.currentPosition().x(), c.end.x(), 1e-9);
        EXPECT_NEAR(path.currentPosition().y(), c.end.y(), 1e-9);
    }
    // The half circle passes through (5, 5) below its chord (the sweep runs clockwise on screen).
    const QPainterPath half = SVGPath::path(QStringLiteral("M0 0 A1 1 0 0 1 10 0"));
    EXPECT_NEAR(half.elementAt(3).x, 5, 1e-9);
    EXPECT_NEAR(std::abs(half.elementAt(3).y), 5, 1e-9);
}

TEST(SVGPath, DegenerateArcs) {
    // An arc to where it starts draws nothing and leaves the point; the next line starts there.
    EXPECT_EQ(pathText(SVGPath::path(QStringLiteral("M3 4 A5 5 0 0 1 3 4 L6 8"))),
              QStringLiteral("M3,4 L6,8"));
    // No radius: a straight line.
    EXPECT_EQ(pathText(SVGPath::path(QStringLiteral("M0 0 A0 5 0 0 1 10 0"))), QStringLiteral("M0,0 L10,0"));
    // A flag that is no flag stops the reading.
    EXPECT_EQ(pathText(SVGPath::path(QStringLiteral("M0 0 A5 5 0 2 1 10 0"))), QStringLiteral("M0,0"));
    // Radii whose squares leave the floating-point range still end the arc, and reading goes on from
    // its end point.
    const QString huge = QStringLiteral("M0 0 A") + QString(300, u'9') + u' ' + QString(300, u'9') +
                         QStringLiteral(" 0 0 1 10 0 L10 5");
    const QPainterPath path = SVGPath::path(huge);
    EXPECT_EQ(path.currentPosition(), QPointF(10, 5));
}

TEST(SVGPath, Tokens) {
    SVGPath::Tokens tokens{QStringLiteral(".934.934-1 0 01")};
    EXPECT_EQ(tokens.number(), 0.934);
    EXPECT_EQ(tokens.number(), 0.934);
    EXPECT_EQ(tokens.number(), -1);
    EXPECT_EQ(tokens.flag(), false);
    EXPECT_EQ(tokens.flag(), false);
    EXPECT_EQ(tokens.number(), 1);
    EXPECT_FALSE(tokens.number());
    EXPECT_FALSE(tokens.flag());

    SVGPath::Tokens superscript{QStringLiteral("²")};
    EXPECT_FALSE(superscript.number());
}

TEST(SVGPath, SignedAngle) {
    EXPECT_EQ(SVGPath::angle({0, 0}, {1, 0}), 0);
    EXPECT_NEAR(SVGPath::angle({1, 0}, {0, 1}), std::numbers::pi / 2, 1e-12);
    EXPECT_NEAR(SVGPath::angle({0, 1}, {1, 0}), -std::numbers::pi / 2, 1e-12);
    EXPECT_NEAR(SVGPath::angle({1, 0}, {-1, 0}), std::numbers::pi, 1e-12);
}

} // namespace
} // namespace vorlenk
