/*
 * Configures a QTableWidget as a grid with a fixed heading row and column. It reads, writes and
 * locates cells by whole-grid row and column numbers. Items are created on demand through ItemAt.
 * CellRectInParent gives a cell's rectangle in the grid's parent, so a sibling edit box can be
 * placed exactly over it.
 */
#include "editors/FlexGrid.h"

#include <QHeaderView>
#include <QTableWidget>

namespace vrt {

namespace {

// Creates a missing item so that setters can be used on any cell.
QTableWidgetItem* ItemAt(QTableWidget* grid, int row, int col) {
    auto* item = grid->item(row, col);
    if (!item) {
        item = new QTableWidgetItem;
        grid->setItem(row, col, item);
    }
    return item;
}

}  // namespace

void SetUpFlexGrid(QTableWidget* grid, int rows, int cols) {
    grid->setRowCount(rows);
    grid->setColumnCount(cols);
    grid->horizontalHeader()->hide();
    grid->verticalHeader()->hide();
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid->setSelectionMode(QAbstractItemView::SingleSelection);
    grid->setSelectionBehavior(QAbstractItemView::SelectItems);
    grid->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    grid->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    grid->setTabKeyNavigation(false);
    grid->setWordWrap(false);
    // Lowering the minimum section size lets the default row height, font height plus 8 pixels,
    // apply even when it is small.
    grid->verticalHeader()->setMinimumSectionSize(1);
    grid->verticalHeader()->setDefaultSectionSize(grid->fontMetrics().height() + 8);
    const QBrush fixedBack = grid->palette().brush(QPalette::Button);
    const QBrush fixedText = grid->palette().brush(QPalette::ButtonText);
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < cols; ++c) {
            auto* item = ItemAt(grid, r, c);
            // Cells in row 0 or column 0 are fixed headings, centred and drawn in button colours.
            if (r == 0 || c == 0) {
                // Disabled items never become the current cell, by mouse or keys.
                item->setFlags(Qt::NoItemFlags);
                item->setBackground(fixedBack);
                item->setForeground(fixedText);
                item->setTextAlignment(Qt::AlignCenter);
            } else {
                // Editable cells are selectable but carry no edit flag, so their text changes only
                // through SetCellText.
                item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
                item->setTextAlignment(Qt::AlignLeft | Qt::AlignVCenter);
            }
        }
    }
    // A grid that has only fixed cells gets no current cell.
    if (rows > 1 && cols > 1) grid->setCurrentCell(1, 1);
}

void SetCellText(QTableWidget* grid, int row, int col, const QString& text) {
    ItemAt(grid, row, col)->setText(text);
}

QString CellText(const QTableWidget* grid, int row, int col) {
    const auto* item = grid->item(row, col);
    // A cell without an item reads as empty text.
    return item ? item->text() : QString();
}

QRect CellRectInParent(const QTableWidget* grid, int row, int col) {
    const QRect inViewport = grid->visualItemRect(grid->item(row, col));
    // visualItemRect is in viewport coordinates. Adding the grid's position and the viewport's
    // position moves the rectangle into the grid's parent.
    return inViewport.translated(grid->pos() + grid->viewport()->pos());
}

int FlexGridFullHeight(const QTableWidget* grid) {
    int height = 0;
    for (int r = 0; r < grid->rowCount(); ++r) height += grid->rowHeight(r);
    // The frame is counted twice, for the top and the bottom.
    return height + 2 * grid->frameWidth();
}

}  // namespace vrt
