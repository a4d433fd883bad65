#pragma once

#include <QString>

namespace vorlenk::test {

// For its lifetime, the process acts with the effective ids of an ordinary user ("nobody") when the tests
// run as root, who could otherwise write whatever the permissions say; the folder given (and all in it) is
// handed to that user first. Does nothing for an ordinary user.
class UnprivilegedScope {
public:
    explicit UnprivilegedScope(const QString& folder);
    ~UnprivilegedScope();
    UnprivilegedScope(const UnprivilegedScope&) = delete;
    UnprivilegedScope& operator=(const UnprivilegedScope&) = delete;

private:
    bool switched_ = false;
};

} // namespace vorlenk::test
