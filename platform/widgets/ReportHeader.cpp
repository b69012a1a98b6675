#include "platform/widgets/ReportHeader.h"

#include <QStyle>
#include <QStyleOptionHeader>

void ReportHeader::initStyleOptionForIndex(QStyleOptionHeader* option, int logicalIndex) const
{
    QHeaderView::initStyleOptionForIndex(option, logicalIndex);
    // The room the style leaves the title in this column, the sort
    // indicator's place taken off.
    QStyleOptionHeader section = *option;
    section.rect = QRect(0, 0, sectionSize(logicalIndex), height());
    const int room = style()->subElementRect(QStyle::SE_HeaderLabel, &section, this).width();
    option->text = option->fontMetrics.elidedText(option->text, Qt::ElideRight, room);
}
