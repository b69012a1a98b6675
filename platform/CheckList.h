#pragma once
// A list of texts with a check mark each, in one or more columns.
#include <QListWidget>
#include <string>
#include <vector>

class CheckList : public QListWidget {
    Q_OBJECT
public:
    explicit CheckList(QWidget* parent = nullptr);
    void setColumns(int columns);
    // Replaces every item; new items are unchecked.
    void setItems(const std::vector<std::string>& items);
    int itemCount() const { return count(); }
    std::string itemText(int index) const;
    bool isChecked(int index) const;
    void setChecked(int index, bool checked);
    void checkAll();
    void uncheckAll();
};
