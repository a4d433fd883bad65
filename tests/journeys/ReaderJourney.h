#pragma once

#include "journeys/AppProcess.h"
#include "journeys/Desktop.h"
#include "journeys/ScreenReader.h"

#include <gtest/gtest.h>

namespace vorlenk::journey {

// A journey with a screen reader's session up before the program starts, the program's window focused
// and at rest; skipped where no reader can run.
class ReaderJourney : public ::testing::Test {
protected:
    void SetUp() override {
        if (!reader.error().isEmpty())
            GTEST_SKIP() << reader.error().toStdString();
        ASSERT_FALSE(app.start().isEmpty());
        Desktop::focus(app.window());
        ASSERT_TRUE(app.waitAtRest());
    }

    AppProcess app;
    ScreenReader reader{app};
};

} // namespace vorlenk::journey
