// The model checks the program's tests rely on: a fault Qt's model tester
// finds fails the running test, and a sound model passes.
#include "tests/support/ModelChecks.h"

#include <QAbstractListModel>
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

namespace {

// A list that can grow as a model should, or with its new count showing
// before it tells its views a row is coming.
class GrowingList : public QAbstractListModel {
public:
    int rowCount(const QModelIndex& parent = QModelIndex()) const override { return parent.isValid() ? 0 : rows_; }
    QVariant data(const QModelIndex&, int) const override { return {}; }

    void append()
    {
        beginInsertRows(QModelIndex(), rows_, rows_);
        ++rows_;
        endInsertRows();
    }
    void appendCountedTooEarly()
    {
        ++rows_;
        beginInsertRows(QModelIndex(), rows_ - 1, rows_ - 1);
        endInsertRows();
    }

private:
    int rows_ = 0;
};

TEST(ModelChecks, AFaultTheTesterFindsFailsTheTest)
{
    ModelChecks checks;
    GrowingList list;
    checks.attach(&list);
    list.append();
    EXPECT_NONFATAL_FAILURE(list.appendCountedTooEarly(), "model check");
}

} // namespace
