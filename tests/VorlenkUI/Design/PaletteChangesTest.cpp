/*
 * Checks that a change of the application's palette reaches those who follow it, first a plain
 * callback and then the inks that announce it with a signal. The tests send the events to the
 * application object themselves, so an application must exist before they run.
 */
#include "VorlenkUI/Design/Appearance/PaletteChanges.h"

#include "VorlenkUI/Design/Appearance/ChromeTokens.h"
#include "VorlenkUI/Design/Picker/PickerSurfaceInk.h"

#include <QCoreApplication>
#include <QEvent>
#include <QSignalSpy>
#include <gtest/gtest.h>
#include <memory>

namespace vorlenk::test {
namespace {

void sendToApplication(QEvent::Type type) {
    // sendEvent() delivers before it returns and does not take the event over, so it can live on
    // the stack and the counts can be checked at once.
    QEvent event(type);
    QCoreApplication::sendEvent(QCoreApplication::instance(), &event);
}

TEST(PaletteChanges, AnOwnerHearsEachPaletteChangeWhileItLivesAndNothingElse) {
    int heard = 0;
    auto owner = std::make_unique<QObject>();
    // The owner bounds the subscription: the callback borrows a local counter and must not be
    // called after the owner is destroyed.
    PaletteChanges::follow(owner.get(), [&] { ++heard; });
    sendToApplication(QEvent::ApplicationPaletteChange);
    EXPECT_EQ(heard, 1);
    sendToApplication(QEvent::ApplicationFontChange);
    EXPECT_EQ(heard, 1) << "a font change is not a palette change";
    sendToApplication(QEvent::ApplicationPaletteChange);
    EXPECT_EQ(heard, 2);
    owner.reset();
    sendToApplication(QEvent::ApplicationPaletteChange);
    EXPECT_EQ(heard, 2) << "nothing is called once the owner is gone";
}

// The chrome's and the picker surface's inks are read again by the views on every palette change.
TEST(PaletteChanges, TheChromeAndPickerInksSayTheyChangedWithThePalette) {
    ChromeTokens chrome;
    PickerSurfaceInk picker;
    QSignalSpy chromeInks(&chrome, &ChromeTokens::inksChanged);
    QSignalSpy pickerInks(&picker, &PickerSurfaceInk::inksChanged);
    sendToApplication(QEvent::ApplicationPaletteChange);
    EXPECT_EQ(chromeInks.count(), 1);
    EXPECT_EQ(pickerInks.count(), 1);
    sendToApplication(QEvent::ApplicationFontChange);
    // A spy's count adds up over the test, so 1 here means that the font change added nothing.
    EXPECT_EQ(chromeInks.count(), 1);
    EXPECT_EQ(pickerInks.count(), 1);
}

} // namespace
} // namespace vorlenk::test
