#pragma once

namespace vorlenk {

// The desktop's accessibility display settings the design rules consult each time they matter: reduce
// motion silences every motion preset; reduce transparency or increase contrast makes the picker
// surface opaque and strengthens washes and tag chips; large text (the desktop's text scaled to 125 %
// or more) lays task rows out for accessibility sizes. The shell keeps the one process-wide value up to
// date; all are off until it does. A change is announced by InterfaceSettings. Main thread only.
struct DisplayAccessibility {
    bool reduceMotion = false;
    bool reduceTransparency = false;
    bool increaseContrast = false;
    bool largeText = false;

    static DisplayAccessibility current();
    static void setCurrent(DisplayAccessibility settings);

    bool operator==(const DisplayAccessibility&) const = default;
};

} // namespace vorlenk
