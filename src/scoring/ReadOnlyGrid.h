#pragma once

#include <QPointer>
#include <QTableView>

class QAbstractItemModel;

// A data grid for reading only: every row of its model, no heading row, no record
// selectors, nothing to edit, fixed row height so that grids set side by side keep
// their rows level.
class ReadOnlyGrid : public QTableView
{
    Q_OBJECT
public:
    // columnTwips: the design width of each column; the last one takes what is left.
    ReadOnlyGrid(QAbstractItemModel *model, const QList<int> &columnTwips, QWidget *parent);

    // Scrolling either grid scrolls the other, so row k stays beside row k.
    static void keepRowsLevel(ReadOnlyGrid *a, ReadOnlyGrid *b);
    static int rowHeightFor(const QFont &font);

protected:
    // A new font (the zoom factor changed) sizes the rows and columns again.
    void changeEvent(QEvent *event) override;

private:
    void sizeRowsAndColumns();

    QList<int> m_columnTwips;
    QPointer<ReadOnlyGrid> m_levelWith;
};
