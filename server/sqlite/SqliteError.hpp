#pragma once

#include <stdexcept>
#include <string>

namespace server::sqlite {

// A failure reported by SQLite: opening, preparing, binding or stepping. `Code` is the
// extended result code (SQLITE_CONSTRAINT_UNIQUE, SQLITE_BUSY, ...); the text is SQLite's
// own message, which never carries bound values.
class SqliteError : public std::runtime_error {
public:
    SqliteError(int code, const std::string& what) : std::runtime_error(what), code_(code) {}

    [[nodiscard]] int Code() const { return code_; }
    // True for a UNIQUE or PRIMARY KEY violation: the row already exists.
    [[nodiscard]] bool IsUniqueViolation() const;

private:
    int code_;
};

} // namespace server::sqlite
