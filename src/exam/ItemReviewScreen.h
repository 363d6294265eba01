#pragma once

#include "exam/ItemReviewList.h"
#include "shell/Screen.h"

#include <QPointer>

class ExamScreen;
class QLabel;
class QPushButton;
class QRadioButton;
class QTableWidget;

// The item review of a running exam: every drawn question as answered, unanswered or marked
// for review, with the counts and a filter. Choosing a question goes back to it on the exam
// screen; End Exam is offered here too. The exam's clock runs on and shows here; when it
// runs out the exam ends as from the exam screen and this screen goes with it.
class ItemReviewScreen : public Screen
{
    Q_OBJECT
public:
    static inline const QString screenName = QStringLiteral("ItemReview");

    explicit ItemReviewScreen(AppContext &context);

    // Reads the exam screen's questions again; the exam screen calls it at every opening.
    void refresh();
    void setFilter(ItemReviewList::Filter filter);
    ItemReviewList::Filter filter() const { return m_filter; }
    // The question numbers listed now, in order.
    QList<int> listedNumbers() const;

    // The buttons' actions.
    void goToQuestion(int number); // a row chosen, or cmdGoToQuestion on the selected row
    void goToSelected();
    void returnToExam(); // cmdReturnToExam, Esc and the window's close button
    void endExam();      // cmdReviewEndExam

protected:
    QWidget *createWindow() override;
    void load() override;
    void closedByFrame() override;
    void unloaded() override;

private:
    ExamScreen *exam() const;
    void showClock();
    QRadioButton *addFilter(QWidget *window, const QString &name, const QString &caption, int left,
                            ItemReviewList::Filter filter);

    ItemReviewList::Filter m_filter = ItemReviewList::Filter::All;
    ExamItems m_items;

    QPointer<QLabel> m_clock;
    QPointer<QLabel> m_notice;
    QPointer<QLabel> m_paused;
    QPointer<QLabel> m_counts;
    QPointer<QTableWidget> m_table;
    QPointer<QPushButton> m_go;
    QList<QPointer<QRadioButton>> m_filters;
};
