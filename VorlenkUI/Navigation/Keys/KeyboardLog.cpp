/*
 * Defines, once for the program, the logging category the header declares.
 */
#include "VorlenkUI/Navigation/Keys/KeyboardLog.h"

namespace vorlenk {

Q_LOGGING_CATEGORY(lcKeyboard, "vorlenk.keyboard")

} // namespace vorlenk
