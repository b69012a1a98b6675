#pragma once
// The About window: the program's title and version, the machine's memory
// and load, the current user, a mail link to the author and the built-in
// help. The three system values are read anew at every show; the window
// keeps no placement and opens with its frame centred on the screen every
// time. A move by the user that ends within a few pixels of an edge of the
// screen puts the window on that edge.
#include "windows/SecondaryWindow.h"

#include <QMargins>
#include <QPoint>
#include <QString>
#include <cstdint>
#include <optional>

class QLabel;
class QPlainTextEdit;
class QPushButton;
class SystemQuery;
class UrlLink;

// Scales a memory size given in KB to the largest of MB, GB and TB that
// leaves more than 1024: up to three times, a value above 1024 is divided
// by 1024 (truncating) and unit becomes the next unit. unit starts as " KB".
void ScaleMemorySize(std::uint64_t& value, QString& unit);

class TfAbout : public SecondaryWindow {
    Q_OBJECT
public:
    explicit TfAbout(const SystemQuery& system, QWidget* parent = nullptr);
    ~TfAbout() override;

    // Fills the version, the memory text and the user name.
    void FormShow() override;
    // Fits the help panel and the "&OK" button to the window's size.
    void FormResize();
    // The pointer over the link shows the hand cursor in every window of the
    // program, until it leaves the link or this window hides.
    void URLLink1MouseEnter();
    void URLLink1MouseLeave();
    void Button951Click();

    QLabel* JvSpecialImage1;
    QLabel* JvLabel1;
    QLabel* JvLabel5;
    QLabel* JvLabel6;
    QLabel* JvLabel9;
    QLabel* JvLabel10;
    QLabel* JvLabel11;
    QLabel* JvLabel12;
    QLabel* JvLabel13;
    UrlLink* URLLink1;
    QWidget* Panel1;
    QPlainTextEdit* JvxRichEdit1;
    QPushButton* Button951;

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    // Watches the window's native window for its first expose after a show.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void restoreDefaultCursor();
    void placeAtCentre();

    const SystemQuery& system_;
    bool handCursor_ = false;
    // From a show until the window system first exposes the window: the
    // moves it reports meanwhile are its own, made while mapping the window.
    bool mapping_ = false;
    // The program showed the window, which is centred again once exposed.
    bool centreWhenExposed_ = false;
    // The frame around the window when it was last exposed.
    QMargins frameMargins_;
    // Where the program last put the window's frame. The window system
    // reports the window there too, which is no move of the user's.
    std::optional<QPoint> placedAt_;
};

extern TfAbout* fAbout;
