/*
 * Composes the messages of the program's exceptions. Subclasses only put their wording together;
 * the PlatformError constructors store it twice, as Windows-1252 bytes for what() and as a QString
 * for text(), converting whichever form was not given.
 */
#include "platform/base/Errors.h"

#include "platform/base/Encoding.h"

PlatformError::PlatformError(const std::string& message)
    : std::runtime_error(message), text_(toQt(message))
{
}

// The byte copy may lose characters to "?", so text_ is taken from the original message and not
// from what().
PlatformError::PlatformError(const QString& message)
    : std::runtime_error(fromQt(message)), text_(message)
{
}

ListIndexError::ListIndexError(long long index)
    : PlatformError("List index out of bounds (" + std::to_string(index) + ")")
{
}

ConvertError ConvertError::integer(const std::string& text)
{
    // Each Windows-1252 byte has its own character in toQt, so going through QString loses nothing
    // and both overloads share one wording.
    return integer(toQt(text));
}

ConvertError ConvertError::integer(const QString& text)
{
    return ConvertError(u'\'' + text + QStringLiteral("' is not a valid integer value"));
}

ConvertError ConvertError::floating(const std::string& text)
{
    return ConvertError("'" + text + "' is not a valid floating point value");
}

RangeError::RangeError() : PlatformError("Range check error") {}

IntOverflowError::IntOverflowError() : PlatformError("Integer overflow") {}

DivByZeroError::DivByZeroError() : PlatformError("Division by zero") {}

InvalidFloatOpError::InvalidFloatOpError() : PlatformError("Invalid floating point operation") {}

SortedListError::SortedListError() : PlatformError("Operation not allowed on sorted list") {}

FileError FileError::create(const std::string& fullPath, const std::string& reason)
{
    return FileError("Cannot create file \"" + fullPath + "\". " + reason);
}

FileError FileError::open(const std::string& fullPath, const std::string& reason)
{
    return FileError("Cannot open file \"" + fullPath + "\". " + reason);
}

IniWriteError::IniWriteError(const std::string& fileName) : PlatformError("Unable to write to " + fileName) {}

TextPoolFullError::TextPoolFullError(long long limit)
    : PlatformError("Too many different texts in one list (at most " + std::to_string(limit) + ")")
{
}
