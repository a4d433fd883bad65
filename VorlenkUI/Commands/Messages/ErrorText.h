#pragma once

#include "VorlenkCore/API/Auth/AuthError.h"
#include "VorlenkCore/API/Errors/APIError.h"

#include <QString>
#include <exception>

namespace vorlenk {

// The one line the interface shows for any error that reaches it: sign-in and server failures in the
// words of the sign-in screens (without retry times or version numbers), everything else as the command
// layer words it (its refusal sentences, else the error's own description).
struct ErrorText {
    static QString of(const std::exception& error);
    static QString signIn(const AuthError& error);
    static QString server(const APIError& error);
};

} // namespace vorlenk
