#pragma once
// An editable drop-down list. changedByUser fires when the user picks an
// entry or edits the text, never when code changes entries, text or
// selection. Typed text completes to the first entry beginning with it
// (letter case ignored), which then counts as selected; other text leaves no
// entry selected. Entries are shown in the order given.
#include <QComboBox>
#include <string>
#include <vector>

class Chooser : public QComboBox {
    Q_OBJECT
public:
    explicit Chooser(QWidget* parent = nullptr);

    // Replaces the entries; keeps the text shown, selects nothing.
    void setEntries(const std::vector<std::string>& entries);
    std::string text() const;
    // Shows text; the selection is kept only when text is the selected entry's.
    void setText(const std::string& text);
    // Selected entry position, -1 for none.
    int itemIndex() const;
    // Selecting from code shows the entry's text (-1, or any position that is
    // no entry: selects nothing, keeps the text).
    void setItemIndex(int index);
    int entryCount() const { return count(); }

Q_SIGNALS:
    void changedByUser();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void completeTypedText(const QString& typed);
    int findEntryStartingWith(const QString& prefix) const;
    int findEntryEqualTo(const QString& text) const;
    // Leaves no entry selected while keeping the text and the cursor.
    void selectNoEntry();

    bool deleting_ = false; // the key being handled removes text
};
