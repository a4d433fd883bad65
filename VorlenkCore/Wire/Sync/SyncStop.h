#pragma once

#include <QString>

namespace vorlenk {

// Why a run ended early; never an error.
enum class SyncStop { pageBudget, deadline, cancelled };

// The case name, as the engine logs it.
QString toRaw(SyncStop stop);

} // namespace vorlenk
