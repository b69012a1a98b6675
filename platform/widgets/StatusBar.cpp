/*
 * Builds a row of sunken labels, one per panel, and routes later reads and writes to a label by
 * its panel number. A number out of range, negative ones included, makes at() throw
 * std::out_of_range.
 */
#include "platform/widgets/StatusBar.h"

#include "platform/base/Encoding.h"

#include <QHBoxLayout>
#include <QLabel>
#include <algorithm>

StatusBar::StatusBar(const std::vector<Panel>& panels, QWidget* parent)
    : QWidget(parent)
{
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(2);
    for (const Panel& panel : panels) {
        auto* label = new QLabel(toQt(panel.text), this);
        label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        label->setAlignment(panel.alignment | Qt::AlignVCenter);
        label->setFixedWidth(panel.width);
        label->setMinimumHeight(0);
        row->addWidget(label);
        labels_.push_back(label);
    }
    // Takes up the leftover width, so the panels stay packed at the left.
    row->addStretch(1);
}

void StatusBar::setText(int panel, const std::string& text)
{
    labels_.at(static_cast<size_t>(panel))->setText(toQt(text));
}

std::string StatusBar::text(int panel) const
{
    return fromQt(labels_.at(static_cast<size_t>(panel))->text());
}

void StatusBar::setWidth(int panel, int width)
{
    labels_.at(static_cast<size_t>(panel))->setFixedWidth(std::max(0, width));
}

int StatusBar::width(int panel) const
{
    // setFixedWidth sets the minimum too, so this is the width asked for even before the layout
    // runs.
    return labels_.at(static_cast<size_t>(panel))->minimumWidth();
}
