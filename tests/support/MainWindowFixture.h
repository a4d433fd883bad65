#pragma once

#include "VorlenkUI/Shell/ShellFixture.h"
#include "VorlenkUI/Shell/SystemClipboard.h"
#include "VorlenkUI/Shell/Window/MainWindow.h"
#include "support/EventLoop.h"

#include <QSize>
#include <gtest/gtest.h>
#include <memory>

namespace vorlenk::test {

// The set-up the window tests share: the real main window on the offscreen platform over the shell
// fixture's workspace and stores. A test seeds its records after ShellFixture::SetUp() and then opens the
// window; the window goes before the stores it shows. For the window tests only (header only: the
// support library itself has no Qt Quick).
class MainWindowFixture : public ShellFixture {
public:
    PageBuildQueue queue;
    std::unique_ptr<MainWindow> window;

    // Opens the window (pages built ahead unless `keeping` says otherwise, at `size` when one is given)
    // and waits until it is on screen.
    void openMainWindow(PageKeeping keeping = PageKeeping{true, 12, true}, QSize size = {}) {
        window = std::make_unique<MainWindow>(*stores, keeping, queue);
        if (size.isValid())
            window->window()->resize(size);
        window->show();
        ASSERT_TRUE(waitUntil([&] { return window->window()->isExposed(); }));
    }

    // The Edit menu's clipboard entries and Select All, on the system clipboard as the application
    // gives them.
    void giveMenusTheClipboard() {
        CommandHooks hooks;
        hooks.readClipboard = [] { return SystemClipboard::read(); };
        hooks.writeClipboard = [](const QString& text) { SystemClipboard::write(text); };
        window->model().menuBar().setHooks(std::move(hooks));
    }
};

} // namespace vorlenk::test
