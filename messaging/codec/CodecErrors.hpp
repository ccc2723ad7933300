#pragma once

#include "messaging/json/JSONErrors.hpp"

#include <string>

namespace Kestrum {

// A read past the end of a frame, of a block's payload or of the decompressed data:
// the input is truncated or lies about its own sizes.
class EndOfDataError : public JSONError {
public:
    EndOfDataError() : JSONError("Unable to read beyond the end of the stream.") {}
};

// A write past the end of a fixed-size buffer: the binary form does not fit in 4 MiB.
class StreamFullError : public JSONError {
public:
    StreamFullError() : JSONError("Memory stream is not expandable.") {}
};

// A QuickLZ block that cannot be made or read: no room, an unsupported level, or a match
// that points outside the data.
class QuickLZError : public JSONError {
public:
    using JSONError::JSONError;
};

} // namespace Kestrum
