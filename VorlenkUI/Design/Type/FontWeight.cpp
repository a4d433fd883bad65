/*
 * Translates the design weights into Qt's, one case for each enumerator.
 */
#include "VorlenkUI/Design/Type/FontWeight.h"

namespace vorlenk {

QFont::Weight toQtWeight(FontWeight weight) {
    switch (weight) {
    case FontWeight::ultraLight:
        return QFont::ExtraLight;
    case FontWeight::thin:
        return QFont::Thin;
    case FontWeight::light:
        return QFont::Light;
    case FontWeight::regular:
        return QFont::Normal;
    case FontWeight::medium:
        return QFont::Medium;
    case FontWeight::semibold:
        return QFont::DemiBold;
    case FontWeight::bold:
        return QFont::Bold;
    case FontWeight::heavy:
        return QFont::ExtraBold;
    case FontWeight::black:
        return QFont::Black;
    }
    // Reached only by a value outside the enumerators. With no default case above, a compiler can
    // warn when a new weight is left out.
    return QFont::Normal;
}

} // namespace vorlenk
