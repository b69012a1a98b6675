#include "platform/widgets/Chooser.h"

#include "platform/base/Encoding.h"
#include "platform/base/StringUtils.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QSignalBlocker>

namespace {

// Letter case is ignored for the ASCII letters only.
bool startsWithIgnoringCase(const QString& text, const QString& prefix)
{
    return prefix.size() <= text.size() && sameIgnoringAsciiCase(QStringView(text).first(prefix.size()), prefix);
}

} // namespace

Chooser::Chooser(QWidget* parent)
    : QComboBox(parent)
{
    setEditable(true);
    setInsertPolicy(QComboBox::NoInsert);
    setMaxVisibleItems(25);
    // Completion is done here, with the rules of this control.
    setCompleter(nullptr);
    // On leaving the edit field (focus out, Enter) the combo box would select
    // an entry matching the text and report it as activated; that is not a
    // user's pick, so that step is switched off.
    QObject::disconnect(lineEdit(), SIGNAL(editingFinished()), this, SLOT(_q_editingFinished()));

    connect(lineEdit(), &QLineEdit::textEdited, this, [this](const QString& typed) {
        completeTypedText(typed);
        Q_EMIT changedByUser();
    });
    connect(this, &QComboBox::activated, this, &Chooser::changedByUser);
}

// Keys reach the edit field through the combo box.
void Chooser::keyPressEvent(QKeyEvent* event)
{
    deleting_ = event->key() == Qt::Key_Backspace || event->key() == Qt::Key_Delete
        || event->matches(QKeySequence::Cut);
    QComboBox::keyPressEvent(event);
    deleting_ = false;
}

void Chooser::completeTypedText(const QString& typed)
{
    const QSignalBlocker blocker(this);
    // Deleting must not complete the text again, or backspace could never
    // remove a completed tail.
    if (!deleting_ && !typed.isEmpty()) {
        const int found = findEntryStartingWith(typed);
        if (found >= 0) {
            const QString full = itemText(found);
            setCurrentIndex(found);
            if (lineEdit()->text() != full)
                lineEdit()->setText(full);
            // Cursor after the typed part, the completed tail selected.
            lineEdit()->setSelection(static_cast<int>(full.size()),
                                     static_cast<int>(typed.size() - full.size()));
            return;
        }
    }
    const int exact = findEntryEqualTo(typed);
    if (exact < 0) {
        selectNoEntry();
        return;
    }
    const int cursor = lineEdit()->cursorPosition();
    setCurrentIndex(exact);
    lineEdit()->setCursorPosition(cursor);
}

int Chooser::findEntryStartingWith(const QString& prefix) const
{
    for (int i = 0; i < count(); ++i) {
        if (startsWithIgnoringCase(itemText(i), prefix))
            return i;
    }
    return -1;
}

int Chooser::findEntryEqualTo(const QString& text) const
{
    for (int i = 0; i < count(); ++i) {
        const QString entry = itemText(i);
        if (sameIgnoringAsciiCase(entry, text))
            return i;
    }
    return -1;
}

void Chooser::selectNoEntry()
{
    if (currentIndex() < 0)
        return;
    const QString shown = lineEdit()->text();
    const int cursor = lineEdit()->cursorPosition();
    setCurrentIndex(-1);
    lineEdit()->setText(shown);
    lineEdit()->setCursorPosition(cursor);
}

void Chooser::setEntries(const std::vector<std::string>& entries)
{
    const QSignalBlocker blocker(this);
    const QString shown = lineEdit()->text();
    QStringList items;
    items.reserve(static_cast<qsizetype>(entries.size()));
    for (const std::string& entry : entries)
        items.append(toQt(entry));
    clear();
    addItems(items);
    setCurrentIndex(-1);
    lineEdit()->setText(shown);
}

std::string Chooser::text() const
{
    return fromQt(lineEdit()->text());
}

void Chooser::setText(const std::string& text)
{
    const QSignalBlocker blocker(this);
    const QString shown = toQt(text);
    if (currentIndex() >= 0 && itemText(currentIndex()) != shown)
        setCurrentIndex(-1);
    lineEdit()->setText(shown);
}

int Chooser::itemIndex() const
{
    return currentIndex();
}

void Chooser::setItemIndex(int index)
{
    const QSignalBlocker blocker(this);
    if (index >= 0 && index < count())
        setCurrentIndex(index);
    else
        selectNoEntry();
}
