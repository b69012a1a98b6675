/*
 * Builds fixture paths and writes test files byte for byte.
 */
#include "tests/support/TestSupport.h"

#include <QFile>
#include <gtest/gtest.h>

QString fixturePath(const QString& name)
{
    return QStringLiteral(ORVANEL_FIXTURES) + QLatin1Char('/') + name;
}

void writeBytes(const QString& path, const std::string& bytes)
{
    QFile file(path);
    // A failed ASSERT leaves only this function; the calling test goes on.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate)) << path.toStdString();
    ASSERT_EQ(file.write(bytes.data(), static_cast<qint64>(bytes.size())), static_cast<qint64>(bytes.size()));
}
