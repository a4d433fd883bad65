// The month calendar a reminder's day is picked from, made by the reminders' view as its calendar opens
// (a file of its own: a loader of this toolkit cannot make a bound component of that view). Layout only.
import QtQuick
import Vorlenk.Popovers

SurfaceCalendar {
    width: 260
}
