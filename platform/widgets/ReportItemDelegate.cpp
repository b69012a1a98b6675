/*
 * Paints a cell as one line of static text, taking shaped lines from a cache so that repainting
 * known texts needs no new layout. paint asks shaped for a line that fits the cell's inner width
 * and draws it before shaped is called again. The cache serves one font at a time and is emptied
 * when the font changes or the cache is full.
 */
#include "platform/widgets/ReportItemDelegate.h"

#include <QFontMetrics>
#include <QPainter>

namespace {

constexpr int TextMargin = 3;
// Enough for every text a screenful of rows shows, many times over.
constexpr std::size_t ShapedTextLimit = 4096;

QPalette::ColorGroup colorGroup(const QStyleOptionViewItem& option)
{
    if (!(option.state & QStyle::State_Enabled))
        return QPalette::Disabled;
    return option.state & QStyle::State_Active ? QPalette::Active : QPalette::Inactive;
}

} // namespace

const QStaticText& ReportItemDelegate::shaped(const QString& text, int width, const QFont& font) const
{
    // Emptying happens only here, before any lookup, so the reference returned below stays good
    // until a later call: inserting into an unordered_map moves no element.
    if (font != shapedFont_ || shapedTexts_.size() >= ShapedTextLimit) {
        shapedTexts_.clear();
        shapedFont_ = font;
    }
    // Texts that fit are kept once; an elided text is kept per width it was cut for.
    auto found = shapedTexts_.find(text);
    if (found == shapedTexts_.end()) {
        QStaticText whole(text);
        // Plain text, so that a cell holding markup is shown as typed.
        whole.setTextFormat(Qt::PlainText);
        whole.prepare(QTransform(), font);
        found = shapedTexts_.emplace(text, whole).first;
    }
    if (found->second.size().width() <= width)
        return found->second;

    // The zero character parts text from width: "Name" cut for 44 pixels is kept apart from a cell
    // whose text is "Name44".
    const QString elidedKey = text + QChar(0) + QString::number(width);
    auto elided = shapedTexts_.find(elidedKey);
    if (elided == shapedTexts_.end()) {
        QStaticText cut(QFontMetrics(font).elidedText(text, Qt::ElideRight, width));
        cut.setTextFormat(Qt::PlainText);
        cut.prepare(QTransform(), font);
        elided = shapedTexts_.emplace(elidedKey, cut).first;
    }
    return elided->second;
}

void ReportItemDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    const QPalette::ColorGroup group = colorGroup(option);
    const bool selected = option.state & QStyle::State_Selected;
    if (selected)
        painter->fillRect(option.rect, option.palette.brush(group, QPalette::Highlight));
    const QString text = index.data(Qt::DisplayRole).toString();
    if (text.isEmpty())
        return;
    const QRect area = option.rect.adjusted(TextMargin, 0, -TextMargin, 0);
    const QStaticText& line = shaped(text, area.width(), option.font);
    painter->save();
    painter->setFont(option.font);
    painter->setPen(option.palette.color(group, selected ? QPalette::HighlightedText : QPalette::Text));
    painter->setClipRect(area, Qt::IntersectClip);
    const qreal top = area.top() + (area.height() - line.size().height()) / 2;
    painter->drawStaticText(QPointF(area.left(), top), line);
    painter->restore();
}
