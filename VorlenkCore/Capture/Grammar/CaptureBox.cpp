#include "VorlenkCore/Capture/Grammar/CaptureBox.h"

namespace vorlenk {

QString toRaw(CaptureBox box) {
    switch (box) {
    case CaptureBox::today:
        return QStringLiteral("today");
    case CaptureBox::anytime:
        return QStringLiteral("anytime");
    case CaptureBox::someday:
        return QStringLiteral("someday");
    case CaptureBox::waiting:
        return QStringLiteral("waiting");
    case CaptureBox::delegated:
        return QStringLiteral("delegated");
    }
    return {};
}

std::optional<CaptureBox> captureBoxFromRaw(QStringView raw) {
    for (const CaptureBox box : allCaptureBoxes) {
        if (raw == toRaw(box)) {
            return box;
        }
    }
    return std::nullopt;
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
