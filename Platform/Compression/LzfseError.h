#pragma once

#include <stdexcept>

namespace vorlenk {

// Bytes that are not one complete, well-formed compressed stream: a block kind the format does not
// define, a field out of its range, a count that does not add up, or data that ends too early.
class LzfseError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

} // namespace vorlenk
