#pragma once

#include <QLoggingCategory>

namespace vorlenk {

// "vorlenk.keyboard": why a key was or was not acted on.
Q_DECLARE_LOGGING_CATEGORY(lcKeyboard)

} // namespace vorlenk
