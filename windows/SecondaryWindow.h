#pragma once
// Base of the modeless windows that the main window's menu shows and hides.
#include <QWidget>
#include <QSize>
#include <memory>
#include <string>

class FormPlacement;

class SecondaryWindow : public QWidget {
    Q_OBJECT
public:
    // placementSection: the settings section keeping the window's placement,
    // or empty for a window that keeps none.
    SecondaryWindow(const QString& caption, QSize designSize, QSize minimumSize,
                    const std::string& placementSection, QWidget* parent = nullptr);
    ~SecondaryWindow() override;

    // Hides the window when it is on screen, shows it otherwise.
    void toggle();

private:
    std::unique_ptr<FormPlacement> placement_;
};
