#pragma once
// Base of the modeless secondary windows: the five the main window's menu
// shows and hides, and Edit Value, which a double-click in a lookup list
// opens.
// It keeps the window's program-wide pointer (fAbout, fMiscInfo, ...) set
// for the window's life and cleared when it goes, and the window's
// placement in its settings section.
#include <QAnyStringView>
#include <QSize>
#include <QWidget>
#include <functional>
#include <memory>
#include <string>

class FormPlacement;

class SecondaryWindow : public QWidget {
    Q_OBJECT
public:
    // instance: the window's program-wide pointer, set to self now and
    // cleared when the window is destroyed; name: that pointer's name, which
    // becomes the window's object name. placementSection: the settings
    // section keeping the window's placement, or empty for a window that
    // keeps none.
    template <class Window>
    SecondaryWindow(Window*& instance, Window* self, QAnyStringView name, const QString& caption,
                    QSize designSize, QSize minimumSize, const std::string& placementSection, QWidget* parent)
        : SecondaryWindow(name, caption, designSize, minimumSize, placementSection, parent)
    {
        instance = self;
        clearInstance_ = [&instance, self] {
            if (instance == self)
                instance = nullptr;
        };
    }
    ~SecondaryWindow() override;

    // Hides the window when it is on screen, shows it otherwise.
    void toggle();

    // The window's own show handling: runs at every show by the program,
    // after the placement is restored, through the handler guard.
    virtual void FormShow() = 0;

protected:
    void showEvent(QShowEvent* event) override;

private:
    SecondaryWindow(QAnyStringView name, const QString& caption, QSize designSize, QSize minimumSize,
                    const std::string& placementSection, QWidget* parent);

    std::unique_ptr<FormPlacement> placement_;
    std::function<void()> clearInstance_;
};
