#include "platform/base/FullPath.h"

#include <QDir>
#include <gtest/gtest.h>

namespace {

// What the error box shows for a file opened by a relative name: the path
// the user would type, in the system's separators and the program's bytes.
TEST(FullPath, IsAbsoluteInTheSystemsSeparatorsAndWindows1252)
{
    const std::string folder = QDir::toNativeSeparators(QDir::currentPath()).toStdString();
    const std::string separator = QDir::toNativeSeparators(QStringLiteral("/")).toStdString();
    const std::pair<QString, std::string> cases[] = {
        {QStringLiteral("ORV.Dat"), folder + separator + "ORV.Dat"},
        {QStringLiteral("sub/Goods.ini.txt"), folder + separator + "sub" + separator + "Goods.ini.txt"},
        {QStringLiteral("./L\u00FCbeck.txt"), folder + separator + "L\xFC" "beck.txt"},
    };
    for (const auto& [path, expected] : cases)
        EXPECT_EQ(fullPathForMessage(path), expected) << path.toStdString();
}

} // namespace
