#include "scoring/GridsAtFullLength.h"

#include <QHeaderView>
#include <QScrollBar>
#include <QTableView>

GridsAtFullLength::GridsAtFullLength(QWidget *window)
{
    const auto grids = window->findChildren<QTableView *>();
    for (QTableView *grid : grids) {
        m_saved.append({grid, grid->geometry(), grid->verticalScrollBar()->value()});
        const int height = fullHeight(grid);
        if (height > grid->height())
            grid->resize(grid->width(), height);
        grid->verticalScrollBar()->setValue(0);
    }
}

GridsAtFullLength::~GridsAtFullLength()
{
    for (const Saved &saved : std::as_const(m_saved)) {
        if (!saved.grid)
            continue;
        saved.grid->setGeometry(saved.geometry);
        saved.grid->verticalScrollBar()->setValue(saved.scrolledTo);
    }
}

int GridsAtFullLength::fullHeight(const QTableView *grid)
{
    int rows = 0;
    for (int row = 0; row < grid->model()->rowCount(); ++row)
        rows += grid->rowHeight(row);
    const QScrollBar *across = grid->horizontalScrollBar();
    const bool acrossShown =
        grid->horizontalScrollBarPolicy() == Qt::ScrollBarAlwaysOn ||
        (grid->horizontalScrollBarPolicy() == Qt::ScrollBarAsNeeded && across->maximum() > 0);
    return rows + 2 * grid->frameWidth() + (acrossShown ? across->sizeHint().height() : 0);
}
