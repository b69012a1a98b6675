/*
 * Keeps one label per panel, in the order given to the constructor, and addresses panels by that
 * zero-based position.
 */
#pragma once
// A status bar of fixed-width text panels.
#include <QWidget>
#include <string>
#include <vector>

class QLabel;

class StatusBar : public QWidget {
    Q_OBJECT
public:
    struct Panel { std::string text; int width; Qt::Alignment alignment; };
    StatusBar(const std::vector<Panel>& panels, QWidget* parent = nullptr);
    int panelCount() const { return static_cast<int>(labels_.size()); }
    void setText(int panel, const std::string& text);
    std::string text(int panel) const;
    void setWidth(int panel, int width);
    int width(int panel) const;

private:
    // Children of this widget, which deletes them; the index is the panel number.
    std::vector<QLabel*> labels_;
};
