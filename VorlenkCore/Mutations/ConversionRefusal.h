#pragma once

#include <QString>

namespace vorlenk {

// Why a task-to-project or project-to-task conversion is refused.
enum class ConversionRefusal { missing, multiple, header, recurring, inactive };

// The refusal's own sentence, e.g. "Convert one row at a time".
QString description(ConversionRefusal refusal);

} // namespace vorlenk
