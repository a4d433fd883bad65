#include "VorlenkCore/Capture/Grammar/CaptureBox.h"

#include "Platform/Util/RawTable.h"

namespace vorlenk {

namespace {

constexpr RawTable<CaptureBox, 5> captureBoxTexts{{
    {CaptureBox::today, u"today"},
    {CaptureBox::anytime, u"anytime"},
    {CaptureBox::someday, u"someday"},
    {CaptureBox::waiting, u"waiting"},
    {CaptureBox::delegated, u"delegated"},
}};

} // namespace

QString toRaw(CaptureBox box) {
    return rawOf(captureBoxTexts, box);
}

std::optional<CaptureBox> captureBoxFromRaw(QStringView raw) {
    return fromRawOf(captureBoxTexts, raw);
}

GtdStatus status(CaptureBox box) {
    switch (box) {
    case CaptureBox::today:
        return GtdStatus::today;
    case CaptureBox::anytime:
        return GtdStatus::anytime;
    case CaptureBox::someday:
        return GtdStatus::somedayMaybe;
    case CaptureBox::waiting:
        return GtdStatus::waitingFor;
    case CaptureBox::delegated:
        return GtdStatus::delegated;
    }
    return GtdStatus::inbox;
}

std::optional<CaptureBox> captureBoxFromStatus(GtdStatus status) {
    for (const CaptureBox box : allCaptureBoxes) {
        if (vorlenk::status(box) == status) {
            return box;
        }
    }
    return std::nullopt;
}

} // namespace vorlenk
