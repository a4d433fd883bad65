#pragma once

#include "VorlenkCore/Values/GtdStatus.h"

#include <QString>
#include <QStringView>
#include <array>
#include <optional>

namespace vorlenk {

// The GTD box a capture names after "@"; the raw text is also the word typed for it.
enum class CaptureBox { today, anytime, someday, waiting, delegated };

inline constexpr std::array<CaptureBox, 5> allCaptureBoxes{
    CaptureBox::today, CaptureBox::anytime, CaptureBox::someday, CaptureBox::waiting, CaptureBox::delegated};

QString toRaw(CaptureBox box);
// Exact, case-sensitive match of one of the five raw texts.
std::optional<CaptureBox> captureBoxFromRaw(QStringView raw);

GtdStatus status(CaptureBox box);
// None for inbox: the Inbox is a place to file into, never a box.
std::optional<CaptureBox> captureBoxFromStatus(GtdStatus status);

} // namespace vorlenk
