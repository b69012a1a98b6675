#pragma once
// A report-style list: rows of a caption (column 0) and sub-items (columns
// 1..n-1), shown in a table view. Rows are compact: a cell holds either a
// number, formatted only when shown, or a pooled text id, so tens of
// thousands of rows append and sort fast.
//
// Behaviour the windows rely on:
// - rows are appended, then given their caption and sub-items by position;
// - update batches (nested) hold back every view update until the outermost ends;
// - with sorting by caption on, the list keeps its rows in compareTextCase
//   order of the caption (stable); switching it on costs no full sort when
//   the rows already stand in order;
// - a click on a column title sorts by that column ascending, then
//   descending, then ascending; two cells compare as numbers when both texts
//   begin with a number (digits with at most one "." or "," among them),
//   otherwise as text by character codes;
// - Ctrl+C copies the title line (each title followed by a tab), then the
//   selected row or every row, cells joined by tabs, lines ended by CR LF;
// - at most one selected row, which stays highlighted without focus;
// - cell texts and column titles that do not fit end in an ellipsis;
// - changed fires when the selection changes, and after clear();
// - listDoubleClicked fires for a double-click in the rows' area, after the
//   row under the pointer became the selected row (none off the rows).
#include "platform/widgets/ReportCell.h"
#include "platform/widgets/ReportModel.h"

#include <QTableView>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class ReportList : public QTableView {
    Q_OBJECT
public:
    // Stretch columns share the width the fixed ones leave; width is for
    // fixed columns.
    struct Column { std::string title; int width; bool stretch; };
    // The width of a column that its window gives no width of its own.
    static constexpr int DefaultColumnWidth = 50;

    explicit ReportList(QWidget* parent = nullptr);
    ~ReportList() override;

    void setColumns(const std::vector<Column>& columns);
    int columnCount() const;

    // Every row, those an open batch still holds back from the view included.
    int rowCount() const;
    // Appends an empty row; returns where it stands (an empty caption sorts
    // first while sorting by caption is on).
    int appendRow();
    // Appends a row with its cells from column 0 in one go (the fast path for
    // long lists); returns where the row stands.
    int appendRow(std::initializer_list<ReportCell> cells) { return model_->appendRow(cells); }
    void clear();

    // Texts are pooled: intern once, then set the id into many cells. Ids stay
    // valid until clear().
    int32_t internText(std::string_view text);
    void setCellText(int row, int column, int32_t textId);
    void setCell(int row, int column, std::string_view text);
    // Shown as plain decimal followed by suffix (an interned id, or -1 for none).
    void setCellNumber(int row, int column, int64_t value, int32_t suffixId = -1)
    {
        model_->setCellNumber(row, column, value, suffixId);
    }
    void clearCell(int row, int column);
    void clearColumn(int column);
    std::string cellText(int row, int column) const;
    // The cell's text read as an integer (StrToInt), fast for number cells.
    int32_t cellInteger(int row, int column) const { return model_->cellInteger(row, column); }

    void beginUpdate()
    {
        if (!model_->updating())
            viewport()->setUpdatesEnabled(false);
        model_->beginUpdate();
    }
    void endUpdate()
    {
        model_->endUpdate();
        if (!model_->updating())
            viewport()->setUpdatesEnabled(true);
    }

    void setSortByCaption(bool on) { model_->setSortByCaption(on); }
    // What a click on the title of column does.
    void clickColumnTitle(int column);

    int selectedRow() const; // -1 for none
    // Selects one row (or none with -1) without scrolling to it. The row must
    // be shown already: rows an open batch holds back cannot be selected.
    void selectRow(int row);

    std::string clipboardText() const;
    void copyToClipboard() const;

    ReportModel* reportModel() const { return model_.get(); }

Q_SIGNALS:
    void changed();
    void listDoubleClicked();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void fitRowHeightToFont();
    std::unique_ptr<ReportModel> model_;
};

// RAII update batch; ends even when an exception leaves the scope.
class UpdateBatch {
public:
    explicit UpdateBatch(ReportList& list) : list_(list) { list_.beginUpdate(); }
    ~UpdateBatch() { list_.endUpdate(); }
    UpdateBatch(const UpdateBatch&) = delete;
    UpdateBatch& operator=(const UpdateBatch&) = delete;

private:
    ReportList& list_;
};
