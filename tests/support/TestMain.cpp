// Test entry shared by every test binary: a headless QApplication with the
// program's own look, so that layouts are measured at the shipped font, and a
// fresh temporary working directory for each test, since the program reads
// and writes its files in the working directory.
#include "platform/widgets/ProgramLook.h"

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

namespace {

class WorkDirPerTest : public testing::EmptyTestEventListener {
public:
    void OnTestStart(const testing::TestInfo&) override
    {
        previous_ = QDir::currentPath();
        dir_ = std::make_unique<QTemporaryDir>();
        QDir::setCurrent(dir_->path());
    }
    void OnTestEnd(const testing::TestInfo&) override
    {
        QDir::setCurrent(previous_);
        dir_.reset();
    }

private:
    QString previous_;
    std::unique_ptr<QTemporaryDir> dir_;
};

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    testing::InitGoogleTest(&argc, argv);
    QApplication app(argc, argv);
    applyProgramLook();
    testing::UnitTest::GetInstance()->listeners().Append(new WorkDirPerTest);
    return RUN_ALL_TESTS();
}
