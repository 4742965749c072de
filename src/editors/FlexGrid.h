#pragma once
// A QTableWidget set up like the editors' grids: the first row and the first
// column are fixed (headings, never current, never selected), every other
// cell holds text that an edit box placed over it changes. Row and column
// numbers are those of the whole grid, fixed ones included, so row 1 is the
// first editable row.
#include <QRect>
#include <QString>

class QTableWidget;
class QWidget;

namespace vrt {

// Makes `rows` × `cols` cells with row 0 and column 0 fixed, no own editing,
// no scroll bars and the current cell at row 1, column 1.
void SetUpFlexGrid(QTableWidget* grid, int rows, int cols);

void SetCellText(QTableWidget* grid, int row, int col, const QString& text);
QString CellText(const QTableWidget* grid, int row, int col);

// The cell's rectangle in the coordinates of the grid's parent, so that an
// edit box that is the grid's sibling can be placed exactly over it.
QRect CellRectInParent(const QTableWidget* grid, int row, int col);

// Height of the grid when all its rows show without scrolling.
int FlexGridFullHeight(const QTableWidget* grid);

}  // namespace vrt
