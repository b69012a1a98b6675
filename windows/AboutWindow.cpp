#include "windows/AboutWindow.h"

#include "platform/base/Checked.h"
#include "platform/base/HandlerGuard.h"
#include "platform/base/SystemQuery.h"
#include "platform/base/WholeFile.h"
#include "platform/widgets/HintRouter.h"
#include "platform/widgets/PlacedControls.h"
#include "platform/widgets/UrlLink.h"
#include "platform/widgets/WindowPlacement.h"

#include <QGuiApplication>
#include <QHideEvent>
#include <QLabel>
#include <QMoveEvent>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QResizeEvent>
#include <QScreen>
#include <QShowEvent>
#include <QVBoxLayout>
#include <QWindow>
#include <cstdlib>

TfAbout* fAbout = nullptr;

// The help text and the picture live in this static library's resources,
// which have to be registered by hand; the registration function is declared
// at global scope.
static void registerAboutResources()
{
    Q_INIT_RESOURCE(about);
}

namespace {

const QString ContactAddress = QStringLiteral("orvanel@example.org");

// The built-in help, one paragraph a line; the box wraps the paragraphs.
QString helpText()
{
    const std::string bytes = readWholeFile(QStringLiteral(":/about/abouthelp.txt"));
    QString text = QString::fromUtf8(bytes.data(), static_cast<qsizetype>(bytes.size()));
    if (text.endsWith(QLatin1Char('\n')))
        text.chop(1);
    return text;
}

// How near an edge of the screen a move must end to be put on it.
constexpr int SnapDistance = 10;

// Where a window whose frame is at frame goes: on each edge of area that
// the frame's matching side is within SnapDistance of (the left and top
// edges first, for a window too large for the area), else where it is.
QPoint snappedToEdges(const QRect& frame, const QRect& area)
{
    const auto near = [](int a, int b) { return std::abs(a - b) <= SnapDistance; };
    QPoint to = frame.topLeft();
    if (near(frame.left(), area.left()))
        to.setX(area.left());
    else if (near(frame.right(), area.right()))
        to.setX(area.right() - frame.width() + 1);
    if (near(frame.top(), area.top()))
        to.setY(area.top());
    else if (near(frame.bottom(), area.bottom()))
        to.setY(area.bottom() - frame.height() + 1);
    return to;
}

QFont pixelFont(QFont font, int pixels, bool bold = false)
{
    font.setPixelSize(pixels);
    font.setBold(bold);
    return font;
}

} // namespace

void ScaleMemorySize(std::uint64_t& value, QString& unit)
{
    unit = QStringLiteral(" KB");
    for (const char* next : {" MB", " GB", " TB"}) {
        if (value > 1024) {
            value /= 1024;
            unit = QString::fromLatin1(next);
        }
    }
}

TfAbout::TfAbout(const SystemQuery& system, QWidget* parent)
    : SecondaryWindow(fAbout, this, "fAbout", QStringLiteral("About"), QSize(380, 521), QSize(380, 255), "", parent),
      system_(system)
{
    registerAboutResources();
    setFont(pixelFont(font(), 11));

    JvSpecialImage1 = new QLabel(this);
    JvSpecialImage1->setObjectName("JvSpecialImage1");
    JvSpecialImage1->setPixmap(QPixmap(QStringLiteral(":/about/aboutpicture.png")));
    JvSpecialImage1->setGeometry(4, 4, 136, 102);
    setPopUpHint(JvSpecialImage1, QStringLiteral("Picture: drawn for Orvanel"));

    JvLabel1 = placedLabel(this, "JvLabel1", QStringLiteral("Orvanel"), QRect(144, 8, 221, 25));
    JvLabel1->setFont(pixelFont(font(), 13, true));
    // At the top of its label, like the text of every other label.
    JvLabel1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setHint(JvLabel1, QStringLiteral("This is the current title of the software"));

    JvLabel5 = placedLabel(this, "JvLabel5", QStringLiteral("Version: "), QRect(144, 38, 89, 13));
    JvLabel6 = placedLabel(this, "JvLabel6", QString(), QRect(240, 38, 125, 13));
    setHint(JvLabel6, QStringLiteral("This is the current version of the software"));
    JvLabel9 = placedLabel(this, "JvLabel9", QStringLiteral("Total Memory"), QRect(144, 56, 89, 13));
    JvLabel10 = placedLabel(this, "JvLabel10", QString(), QRect(240, 56, 125, 13));
    setHint(JvLabel10, QStringLiteral("Total Memory and %Used"));
    JvLabel11 = placedLabel(this, "JvLabel11", QStringLiteral("Current User"), QRect(144, 74, 89, 13));
    JvLabel12 = placedLabel(this, "JvLabel12", QString(), QRect(240, 74, 125, 13));
    setHint(JvLabel12, QStringLiteral("This is the currently logged in  user"));
    JvLabel13 = placedLabel(this, "JvLabel13", QStringLiteral("Contact Author"), QRect(144, 92, 89, 13));

    URLLink1 = new UrlLink(ContactAddress, QStringLiteral("MailTo:") + ContactAddress + QStringLiteral("?Subject=Orvanel"), this);
    URLLink1->setObjectName("URLLink1");
    URLLink1->setGeometry(240, 92, 129, 13);
    setPopUpHint(URLLink1, QStringLiteral("Send mail to author"));

    Panel1 = new QWidget(this);
    Panel1->setObjectName("Panel1");
    Panel1->move(4, 112);
    JvxRichEdit1 = new QPlainTextEdit(Panel1);
    JvxRichEdit1->setObjectName("JvxRichEdit1");
    JvxRichEdit1->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    JvxRichEdit1->setPlainText(helpText());
    auto* panelLayout = new QVBoxLayout(Panel1);
    panelLayout->setContentsMargins(0, 0, 0, 0);
    panelLayout->addWidget(JvxRichEdit1);

    Button951 = placedButton(this, "Button951", QStringLiteral("&OK"), QRect(154, 456, 71, 21));
    setHint(Button951, QStringLiteral("Click here to close the About box"));

    connect(URLLink1, &UrlLink::mouseEnter, this, guarded(this, &TfAbout::URLLink1MouseEnter));
    connect(URLLink1, &UrlLink::mouseLeave, this, guarded(this, &TfAbout::URLLink1MouseLeave));
    connect(Button951, &QPushButton::clicked, this, guarded(this, &TfAbout::Button951Click));

    FormResize();
}

TfAbout::~TfAbout()
{
    restoreDefaultCursor();
}

void TfAbout::FormShow()
{
    JvLabel6->setText(system_.programVersion());

    const MemoryStatus memory = system_.memoryStatus();
    std::uint64_t total = memory.totalKB;
    QString unit;
    ScaleMemorySize(total, unit);
    JvLabel10->setText(QString::number(total) + unit + QStringLiteral(" / ") + QString::number(memory.loadPercent)
                       + QStringLiteral("% Used"));

    JvLabel12->setText(system_.userName());
    if (JvLabel12->text().isEmpty())
        JvLabel12->setText(system_.networkUserName());
}

void TfAbout::FormResize()
{
    // The help box wraps its text anew at every width by itself. Switching
    // wrapping off and on around the resize would do nothing more than throw
    // the reader back to the top of the help.
    Panel1->resize(checkedSub(width(), 15), checkedSub(height(), 188));
    Button951->move(width() / 2 - 36, checkedSub(height(), 65));
}

void TfAbout::URLLink1MouseEnter()
{
    if (handCursor_)
        return;
    QGuiApplication::setOverrideCursor(Qt::PointingHandCursor);
    handCursor_ = true;
}

void TfAbout::URLLink1MouseLeave()
{
    restoreDefaultCursor();
}

void TfAbout::restoreDefaultCursor()
{
    if (!handCursor_)
        return;
    QGuiApplication::restoreOverrideCursor();
    handCursor_ = false;
}

void TfAbout::Button951Click()
{
    close();
}

void TfAbout::showEvent(QShowEvent* event)
{
    // Centred at every show by the program, not when the window system
    // brings it back from minimised; then the values are read. Until the
    // window is exposed the window system is still mapping it.
    mapping_ = true;
    if (!event->spontaneous()) {
        centreWhenExposed_ = true;
        placeAtCentre();
    }
    if (QWindow* native = windowHandle())
        native->installEventFilter(this);
    SecondaryWindow::showEvent(event);
}

bool TfAbout::eventFilter(QObject* watched, QEvent* event)
{
    QWindow* native = windowHandle();
    if (event->type() == QEvent::Expose && mapping_ && watched == native && native->isExposed()) {
        mapping_ = false;
        // Exposed, so decorated: the native window knows the frame now,
        // which on a first show the widget has never seen. The centring is
        // done again with it.
        if (const QMargins margins = native->frameMargins(); !margins.isNull())
            frameMargins_ = margins;
        if (centreWhenExposed_) {
            centreWhenExposed_ = false;
            placeAtCentre();
        }
    }
    return SecondaryWindow::eventFilter(watched, event);
}

// The window's frame goes to the centre of the screen. The window system
// takes the frame away while the window is hidden, and the widget knows it
// again only once told of a move on screen: until then the frame last seen
// stands in for it. The widget's geometry is that of its inside, which is
// put where the frame's inside goes.
void TfAbout::placeAtCentre()
{
    if (!screen())
        return;
    const QRect inside = geometry();
    QRect frame = frameGeometry();
    if (frame.size() == inside.size())
        frame = inside.marginsAdded(frameMargins_);
    const QPoint centred = centredFramePosition(frame, screen()->availableGeometry());
    setGeometry(QRect(centred + (inside.topLeft() - frame.topLeft()), inside.size()));
    placedAt_ = centred;
}

void TfAbout::hideEvent(QHideEvent* event)
{
    SecondaryWindow::hideEvent(event);
    // A window hidden under the pointer gets no leave event for the link.
    restoreDefaultCursor();
}

void TfAbout::resizeEvent(QResizeEvent* event)
{
    SecondaryWindow::resizeEvent(event);
    runGuarded([this] { FormResize(); });
}

// The program's own moves (the centring, a snap) arrive unprompted; every
// other move is one the window system reports. Of those, only the user's
// drag goes to the edges: not the moves made while the window is mapped, nor
// the report that the window is where the program put it. A window manager
// that reports a drag once, when it ends, thus puts the window on the edge
// once, where the user let it go.
void TfAbout::moveEvent(QMoveEvent* event)
{
    SecondaryWindow::moveEvent(event);
    const QRect frame = frameGeometry();
    if (!event->spontaneous()) {
        placedAt_ = frame.topLeft();
        return;
    }
    if (mapping_ || frame.topLeft() == placedAt_ || !isVisible() || isMaximized() || isFullScreen() || !screen())
        return;
    const QPoint snapped = snappedToEdges(frame, screen()->availableGeometry());
    if (snapped != frame.topLeft())
        move(snapped);
}
