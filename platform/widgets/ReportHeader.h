#pragma once
// The column titles of a report list. A title too wide for its column ends
// in an ellipsis, as a cell's text does, instead of being cut off mid-letter
// (the styles cut it at the column's edge).
#include <QHeaderView>

class ReportHeader : public QHeaderView {
    Q_OBJECT
public:
    explicit ReportHeader(QWidget* parent = nullptr) : QHeaderView(Qt::Horizontal, parent) {}

protected:
    void initStyleOptionForIndex(QStyleOptionHeader* option, int logicalIndex) const override;
};
