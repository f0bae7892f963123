#pragma once

#include <stdexcept>

namespace henvale {

/// The driver could not do as it was told. In a test this ends the test, with the message as its failure.
class DriverError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace henvale
