#pragma once

#include <stdexcept>
#include <string>

namespace Kestrum {

// Every failure of the node library is one of these; the text is what callers show or log.
class JSONError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Text that does not parse as the requested kind, or a numeric read of a null scalar.
class JSONFormatError : public JSONError {
public:
    explicit JSONFormatError(const std::string& what = "Input string was not in a correct format.") : JSONError(what) {}
};

// A number outside the range of the requested kind.
class JSONOverflowError : public JSONError {
public:
    explicit JSONOverflowError(
        const std::string& what = "Value was either too large or too small for the requested type.")
        : JSONError(what) {}
};

// A boolean read of a scalar that is neither a boolean nor a text.
class JSONCastError : public JSONError {
public:
    explicit JSONCastError(const std::string& what = "Specified cast is not valid.") : JSONError(what) {}
};

} // namespace Kestrum
