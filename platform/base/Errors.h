#pragma once
// The errors the program reports to the user. Each carries the exact text the
// error box shows (text()). what() holds it in Windows-1252 like all trade
// data, ending at a NUL, and with "?" for a character the code page lacks.
#include <QString>
#include <stdexcept>
#include <string>

class PlatformError : public std::runtime_error {
public:
    // A message in Windows-1252, as the program's own texts and trade data are.
    explicit PlatformError(const std::string& message);
    explicit PlatformError(const char* message) : PlatformError(std::string(message)) {}
    // A message that may hold any character, such as a text the user typed
    // that the trade data could never hold.
    explicit PlatformError(const QString& message);

    // The whole message as the error box shows it, a NUL in it included.
    const QString& text() const noexcept { return text_; }

private:
    QString text_;
};

// "List index out of bounds (%d)"
class ListIndexError : public PlatformError {
public:
    explicit ListIndexError(long long index);
};

// "'%s' is not a valid integer value" / "'%s' is not a valid floating point value"
class ConvertError : public PlatformError {
public:
    static ConvertError integer(const std::string& text);
    // The same for a text as the user typed it, in any characters.
    static ConvertError integer(const QString& text);
    static ConvertError floating(const std::string& text);

private:
    using PlatformError::PlatformError;
};

// "Range check error"
class RangeError : public PlatformError {
public:
    RangeError();
};

// "Integer overflow"
class IntOverflowError : public PlatformError {
public:
    IntOverflowError();
};

// "Division by zero"
class DivByZeroError : public PlatformError {
public:
    DivByZeroError();
};

// "Invalid floating point operation"
class InvalidFloatOpError : public PlatformError {
public:
    InvalidFloatOpError();
};

// "Operation not allowed on sorted list"
class SortedListError : public PlatformError {
public:
    SortedListError();
};

// A file that cannot be created or opened; the message names the full path
// and the system's reason: Cannot create file "/full/path". Permission denied
class FileError : public PlatformError {
public:
    static FileError create(const std::string& fullPath, const std::string& reason);
    static FileError open(const std::string& fullPath, const std::string& reason);

private:
    using PlatformError::PlatformError;
};

// "Unable to write to %s", with the settings file's name as the program gives it.
class IniWriteError : public PlatformError {
public:
    explicit IniWriteError(const std::string& fileName);
};

// A list asked to hold more distinct texts than it can name:
// "Too many different texts in one list (at most %d)"
class TextPoolFullError : public PlatformError {
public:
    explicit TextPoolFullError(long long limit);
};
