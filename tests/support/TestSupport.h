#pragma once
#include <QString>
#include <gtest/gtest.h>
#include <source_location>
#include <string>
#include <utility>

// Path of a file under tests/fixtures.
QString fixturePath(const QString& name);

// Writes bytes to a file, replacing it; fails the test when it cannot.
void writeBytes(const QString& path, const std::string& bytes);

// The message of the E that call throws, or "no error" when it returns.
// Any other exception escapes and fails the test.
template <class E, class Call>
std::string errorMessage(Call&& call)
{
    try {
        call();
    } catch (const E& error) {
        return error.what();
    }
    return "no error";
}

// Fails the test unless call throws E with this message. what() is a C
// string, so the message counts up to its first NUL; the whole text a box
// shows, a NUL included, is PlatformError::text().
template <class E, class Call>
void expectError(Call&& call, const std::string& message,
                 const std::source_location where = std::source_location::current())
{
    const testing::ScopedTrace trace(where.file_name(), static_cast<int>(where.line()), "expectError");
    const std::string thrown = errorMessage<E>(std::forward<Call>(call));
    const std::string expected = message.c_str();
    EXPECT_EQ(thrown, expected);
}
