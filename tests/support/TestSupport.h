#pragma once
#include <QString>
#include <string>

// Path of a file under tests/fixtures.
QString fixturePath(const QString& name);

// Whole content of a file as bytes, or empty when it cannot be read.
std::string readBytes(const QString& path);

// Writes bytes to a file, replacing it; fails the test when it cannot.
void writeBytes(const QString& path, const std::string& bytes);
