#include "scoring/ReadOnlyGrid.h"

#include "shell/Twips.h"

#include <QEvent>
#include <QHeaderView>
#include <QScrollBar>

ReadOnlyGrid::ReadOnlyGrid(QAbstractItemModel *model, const QList<int> &columnTwips,
                           QWidget *parent)
    : QTableView(parent), m_columnTwips(columnTwips)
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

    // The last column only fills what the others leave: given its design width it would
    // keep that width beside a vertical scroll bar and push out a horizontal one.
    QHeaderView *columns = horizontalHeader();
    columns->setMinimumSectionSize(1);
    columns->setStretchLastSection(true);
    for (int c = 0; c + 1 < columnTwips.size(); ++c)
        columns->setSectionResizeMode(c, QHeaderView::Fixed);
    sizeRowsAndColumns();
}

void ReadOnlyGrid::sizeRowsAndColumns()
{
    int height = rowHeightFor(font());
    if (m_levelWith)
        height = qMax(height, rowHeightFor(m_levelWith->font()));
    verticalHeader()->setDefaultSectionSize(height);
    if (m_levelWith)
        m_levelWith->verticalHeader()->setDefaultSectionSize(height);
    for (int c = 0; c + 1 < m_columnTwips.size(); ++c)
        setColumnWidth(c, Twips::toPixels(m_columnTwips[c]));
}

void ReadOnlyGrid::changeEvent(QEvent *event)
{
    QTableView::changeEvent(event);
    if (event->type() == QEvent::FontChange)
        sizeRowsAndColumns();
}

int ReadOnlyGrid::rowHeightFor(const QFont &font)
{
    return QFontMetrics(font).height() + 4;
}

void ReadOnlyGrid::keepRowsLevel(ReadOnlyGrid *a, ReadOnlyGrid *b)
{
    a->m_levelWith = b;
    b->m_levelWith = a;
    a->sizeRowsAndColumns();
    QScrollBar *barA = a->verticalScrollBar();
    QScrollBar *barB = b->verticalScrollBar();
    // setValue does not signal when the value is already set, so the pair cannot loop.
    connect(barA, &QScrollBar::valueChanged, barB, &QScrollBar::setValue);
    connect(barB, &QScrollBar::valueChanged, barA, &QScrollBar::setValue);
}
