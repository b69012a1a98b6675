/*
 * Draws list cells from cached, already laid out text, so repainting the same strings skips the
 * layout work. paint() asks shaped() for the cell's text, then either hands an overlong one to the
 * standard delegate or draws background and text itself. The cache holds texts for one font at a
 * time.
 */
#include "platform/ReportItemDelegate.h"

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

const QStaticText& ReportItemDelegate::shaped(const QString& text, const QFont& font) const
{
    // A layout is valid for one font only, so a font change empties the cache, as does reaching
    // the limit. The returned reference lasts only until a later call clears it.
    if (font != shapedFont_ || shapedTexts_.size() >= ShapedTextLimit) {
        shapedTexts_.clear();
        shapedFont_ = font;
    }
    auto found = shapedTexts_.find(text);
    if (found == shapedTexts_.end()) {
        QStaticText staticText(text);
        // Without this, text that looks like markup would be drawn as rich text.
        staticText.setTextFormat(Qt::PlainText);
        staticText.prepare(QTransform(), font);
        found = shapedTexts_.emplace(text, staticText).first;
    }
    return found->second;
}

void ReportItemDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    const QString text = index.data(Qt::DisplayRole).toString();
    // The margin comes off both sides: a cell 100 wide leaves 94 for text.
    const QRect area = option.rect.adjusted(TextMargin, 0, -TextMargin, 0);
    const QStaticText* line = text.isEmpty() ? nullptr : &shaped(text, option.font);
    if (line && line->size().width() > area.width()) {
        // Too wide: the standard drawing, which elides the text.
        QStyledItemDelegate::paint(painter, option, index);
        return;
    }
    const QPalette::ColorGroup group = colorGroup(option);
    const bool selected = option.state & QStyle::State_Selected;
    // Filled before the empty-text return, so empty cells of a selected row are highlighted too.
    if (selected)
        painter->fillRect(option.rect, option.palette.brush(group, QPalette::Highlight));
    if (!line)
        return;
    painter->save();
    painter->setFont(option.font);
    painter->setPen(option.palette.color(group, selected ? QPalette::HighlightedText : QPalette::Text));
    // Centred vertically: a height of 15 in a row of 20 starts 2.5 below the top.
    const qreal top = area.top() + (area.height() - line->size().height()) / 2;
    painter->drawStaticText(QPointF(area.left(), top), *line);
    painter->restore();
}
