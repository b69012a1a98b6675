// Every window and every control its code makes carries an object name, so
// that a failing check can say which control it is about.
#include "tests/routes/ProgramFixture.h"

#include <QAction>
#include <QFrame>
#include <QGroupBox>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QSet>
#include <gtest/gtest.h>

#include <vector>

namespace {

// Plain widgets and frames (the panels and strips) and group boxes only hold
// controls. Every other widget is a control, and the widgets inside it (a
// chooser's text box, a list's viewport, scroll bars and header, the status
// bar's panels) are its own parts, made by it or by Qt, not by the window.
bool holdsControls(const QWidget& widget)
{
    const QMetaObject* type = widget.metaObject();
    return type == &QWidget::staticMetaObject || type == &QFrame::staticMetaObject
        || qobject_cast<const QGroupBox*>(&widget) != nullptr;
}

// The main window's central widget is Qt's place for its controls, not a
// control of its own.
bool isCentralWidget(const QWidget& widget)
{
    const auto* main = qobject_cast<const QMainWindow*>(widget.parentWidget());
    return main != nullptr && main->centralWidget() == &widget;
}

void addControls(const QWidget& holder, std::vector<const QObject*>& parts)
{
    for (const QWidget* child : holder.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (!isCentralWidget(*child))
            parts.push_back(child);
        if (holdsControls(*child))
            addControls(*child, parts);
    }
}

// The window's controls and, on a window with a menu bar, its menus and
// their items.
std::vector<const QObject*> namedParts(const QWidget& window)
{
    std::vector<const QObject*> parts;
    addControls(window, parts);
    if (const auto* main = qobject_cast<const QMainWindow*>(&window)) {
        for (const QAction* menuItem : main->menuBar()->actions()) {
            parts.push_back(menuItem->menu());
            for (const QAction* item : menuItem->menu()->actions())
                parts.push_back(item);
        }
    }
    return parts;
}

// The part's class and where it sits: its holder's name, or the holder's
// class where the holder has no name.
std::string describe(const QObject& part)
{
    const QObject& holder = *part.parent();
    const QString holderName = holder.objectName();
    return std::string(part.metaObject()->className()) + " in "
        + (holderName.isEmpty() ? std::string(holder.metaObject()->className()) : holderName.toStdString());
}

} // namespace

TEST(ControlNames, EveryWindowAndEachOfItsControlsHasItsOwnName)
{
    ProgramFixture program;
    QSet<QString> windowNames;
    for (const QWidget* window : program.windows()) {
        const QString windowName = window->objectName();
        EXPECT_FALSE(windowName.isEmpty()) << window->metaObject()->className() << " has no name";
        EXPECT_FALSE(windowNames.contains(windowName)) << windowName.toStdString() << " names two windows";
        windowNames.insert(windowName);

        const std::vector<const QObject*> parts = namedParts(*window);
        EXPECT_FALSE(parts.empty()) << windowName.toStdString();
        QSet<QString> names;
        for (const QObject* part : parts) {
            const QString name = part->objectName();
            EXPECT_FALSE(name.isEmpty()) << windowName.toStdString() << ": a " << describe(*part) << " has no name";
            if (name.isEmpty())
                continue;
            EXPECT_FALSE(names.contains(name)) << windowName.toStdString() << ": " << name.toStdString()
                                               << " names two controls, one a " << describe(*part);
            names.insert(name);
        }
    }
}
