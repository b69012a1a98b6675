#pragma once
// Draws the cells of a report list: one line of text, left aligned, elided
// when it does not fit. Shaped text is kept per distinct cell text, so the
// repaint after a search that replaced tens of thousands of rows costs little.
#include <QFont>
#include <QStaticText>
#include <QStyledItemDelegate>
#include <unordered_map>

class ReportItemDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;

private:
    // The text shaped for font, elided when wider than width.
    const QStaticText& shaped(const QString& text, int width, const QFont& font) const;

    mutable std::unordered_map<QString, QStaticText> shapedTexts_;
    mutable QFont shapedFont_;
};
