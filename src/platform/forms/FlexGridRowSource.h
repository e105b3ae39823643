#pragma once
// Where a grid in row-source mode takes the texts of its body rows (every row
// below the header row 0) from: the grid asks for a block of rows when it
// paints them or when code reads them, and keeps a few blocks.
#include <QList>
#include <QStringList>

class FlexGridRowSource {
public:
    virtual ~FlexGridRowSource() = default;
    // The number of body rows; read once, when the source is attached.
    virtual int rowCount() const = 0;
    // The cell texts of body rows first .. first + count - 1 (0 is the row
    // just below the header), one list per row, column 0 first. A short list
    // or a missing row shows empty cells. Must not throw.
    virtual QList<QStringList> rowTexts(int first, int count) = 0;
};
