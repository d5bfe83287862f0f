#pragma once

#include <cstdint>
#include <stdexcept>
#include <string_view>

namespace zarkane {

// Raised when a text is not a number, or is out of the 32-bit range.
class ErreurConversion : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Decimal text as a floating-point number (blanks around it, optional sign, digits, optional
// decimal point, optional exponent), truncated toward zero to a 32-bit integer.
std::int32_t convertirCoordonnee(std::string_view texte);

}  // namespace zarkane
