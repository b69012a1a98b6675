#pragma once
// A group box drawn the way the windows are laid out: the frame at the
// box's own place with its title on the frame's top line, so that controls
// placed a line below the box's top sit inside the frame. (Some styles put
// the title above the frame and start the frame a whole line lower.)
#include <QGroupBox>

class GroupFrame : public QGroupBox {
    Q_OBJECT
public:
    explicit GroupFrame(const QString& title, QWidget* parent = nullptr);

    // Where the frame's top line runs: through the middle of the title.
    int frameTop() const;
    // Where the title stands, on the frame's top line.
    QRect titleRect() const;

protected:
    void paintEvent(QPaintEvent* event) override;
};
