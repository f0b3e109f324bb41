#pragma once

#include <stdexcept>
#include <string>

// The family of failures the application reports in its standard error box.
// Messages are UTF-8.
class Exception : public std::runtime_error
{
public:
    explicit Exception(const std::string& message) : std::runtime_error(message) {}
};

// A file that cannot be opened or read.
class EFOpenError : public Exception
{
public:
    using Exception::Exception;
};

// A file that is not a picture we can decode.
class EInvalidGraphic : public Exception
{
public:
    using Exception::Exception;
};
