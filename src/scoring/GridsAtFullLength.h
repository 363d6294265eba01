#pragma once

#include <QList>
#include <QPointer>
#include <QRect>

class QTableView;
class QWidget;

// For a picture of a window: while it lives, every grid of the window is as tall as all its
// rows and scrolled to the top, so that the picture shows every row; it puts each grid back
// as it was when it goes.
class GridsAtFullLength
{
public:
    explicit GridsAtFullLength(QWidget *window);
    ~GridsAtFullLength();
    GridsAtFullLength(const GridsAtFullLength &) = delete;
    GridsAtFullLength &operator=(const GridsAtFullLength &) = delete;

    // The height that shows every row of the grid without scrolling.
    static int fullHeight(const QTableView *grid);

private:
    struct Saved
    {
        QPointer<QTableView> grid;
        QRect geometry;
        int scrolledTo = 0;
    };
    QList<Saved> m_saved;
};
