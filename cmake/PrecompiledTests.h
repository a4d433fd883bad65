// The library headers plus the test framework, for the test suites.
#include "Precompiled.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
