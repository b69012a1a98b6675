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
    void setText(const std::string& text);
    // Selected entry position, -1 for none.
    int itemIndex() const;
    // Selecting from code shows the entry's text (-1: selects nothing, keeps the text).
    void setItemIndex(int index);
    int entryCount() const { return count(); }

Q_SIGNALS:
    void changedByUser();
};
