#pragma once
// A list of texts with a check mark each, in one or more columns. Items run
// top to bottom and then on into the next column; each column takes an equal
// share of the list's width.
#include <QListWidget>
#include <string>
#include <vector>

class CheckList : public QListWidget {
    Q_OBJECT
public:
    explicit CheckList(QWidget* parent = nullptr);
    void setColumns(int columns);
    int columns() const { return columns_; }
    // Replaces every item; new items are unchecked.
    void setItems(const std::vector<std::string>& items);
    int itemCount() const { return count(); }
    std::string itemText(int index) const;
    bool isChecked(int index) const;
    void setChecked(int index, bool checked);
    void checkAll();
    void uncheckAll();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void updateGrid();
    void setAllChecked(bool checked);
    QListWidgetItem* checkedItem(int index) const;

    int columns_ = 1;
};
