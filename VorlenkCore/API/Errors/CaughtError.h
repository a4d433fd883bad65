#pragma once

#include <QString>
#include <exception>

// Reading a caught error that a step handed on as an exception pointer.
namespace vorlenk {

// The error's own text (a server error's description), or "Unknown error" for anything that is no exception.
QString caughtErrorText(const std::exception_ptr& error);

// Whether the server answered 404: the row or file it was asked about does not exist there.
bool isNotFound(const std::exception_ptr& error);

} // namespace vorlenk
