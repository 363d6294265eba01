#include "scoring/ReadOnlyGrid.h"

#include "shell/Twips.h"

#include <QHeaderView>
#include <QScrollBar>

ReadOnlyGrid::ReadOnlyGrid(QAbstractItemModel *model, const QList<int> &columnTwips,
                           QWidget *parent)
    : QTableView(parent)
{
    setModel(model);
    horizontalHeader()->hide();
    verticalHeader()->hide();
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::NoSelection);
    setTabKeyNavigation(false);
    setWordWrap(false);
    setCornerButtonEnabled(false);

    QHeaderView *rows = verticalHeader();
    rows->setSectionResizeMode(QHeaderView::Fixed);
    rows->setMinimumSectionSize(1);
    rows->setDefaultSectionSize(rowHeightFor(font()));

    // The last column only fills what the others leave: given its design width it would
    // keep that width beside a vertical scroll bar and push out a horizontal one.
    QHeaderView *columns = horizontalHeader();
    columns->setMinimumSectionSize(1);
    columns->setStretchLastSection(true);
    for (int c = 0; c + 1 < columnTwips.size(); ++c) {
        columns->setSectionResizeMode(c, QHeaderView::Fixed);
        setColumnWidth(c, Twips::toPixels(columnTwips[c]));
    }
}

int ReadOnlyGrid::rowHeightFor(const QFont &font)
{
    return QFontMetrics(font).height() + 4;
}

void ReadOnlyGrid::keepRowsLevel(ReadOnlyGrid *a, ReadOnlyGrid *b)
{
    const int height = qMax(rowHeightFor(a->font()), rowHeightFor(b->font()));
    a->verticalHeader()->setDefaultSectionSize(height);
    b->verticalHeader()->setDefaultSectionSize(height);
    QScrollBar *barA = a->verticalScrollBar();
    QScrollBar *barB = b->verticalScrollBar();
    // setValue does not signal when the value is already set, so the pair cannot loop.
    connect(barA, &QScrollBar::valueChanged, barB, &QScrollBar::setValue);
    connect(barB, &QScrollBar::valueChanged, barA, &QScrollBar::setValue);
}
