#include "FuzzInput.h"

#include <cstdio>
#include <cstdlib>

namespace vorlenk::fuzz {

void fail(const char* property, const QString& input) {
    std::fprintf(stderr, "property broken: %s\ninput: %s\n", property, input.toUtf8().constData());
    std::abort();
}

} // namespace vorlenk::fuzz
