#pragma once

#include "shell/Screen.h"

#include <QList>
#include <array>

class QCheckBox;
class QPlainTextEdit;
class QPushButton;
class RecordView;

// Form41, Form42, Form43: after an exam, the questions whose marks differ from the key,
// one at a time, with the key's marks at the left of the answers, the candidate's at the
// right, the explanation and the category. Everything here is for reading: the view is
// read-only and the mark boxes take no clicks.
class WrongAnswerReview : public Screen
{
    Q_OBJECT
public:
    // What the three screens do differently.
    struct Variant
    {
        int exam = 0;
        QString loadedCaption;                 // replaces "Correct Answers" at load; empty: kept
        QString keyLabel;                      // above the key's marks; empty: no label
        QString candidateLabel;                // above the candidate's marks
        std::array<QString, 4> candidateBoxes; // for answers 1..4
    };

    static inline const QString designCaption = QStringLiteral("Correct Answers");
    static inline const QString emptyListText =
        QStringLiteral("No wrong answers: every question matches the key.");

    WrongAnswerReview(AppContext &context, int exam);

    static QString screenName(int exam); // "Form41".."Form43"
    static const Variant &variant(int exam);

    // The handlers of the buttons; tests call them directly too.
    void nextQuestion();     // cmdNextQ
    void previousQuestion(); // cmdPrevQ
    void showExhibit();      // Picture1
    void printQuestion();    // cmdPrintQ
    void showScoreReport();  // cmdScoreRep

    int exam() const { return m_exam; }
    RecordView *answers() const { return m_answers; }
    // The file name the PDF fallback of printing offers.
    QString pdfName() const;

protected:
    QWidget *createWindow() override;
    void load() override;
    void closedByFrame() override;
    void unloaded() override;

private:
    bool hasRows() const;
    void afterMove();
    void hideUnusedAnswers();
    void showEmptyList();

    int m_exam;
    QPlainTextEdit *m_question = nullptr;
    QPushButton *m_exhibit = nullptr;
    QPushButton *m_previous = nullptr;
    QPushButton *m_next = nullptr;
    RecordView *m_answers = nullptr; // iis
    QList<QWidget *> m_questionRows; // everything of a question but its text
    // Per answer: its text box, then the key's and the candidate's mark.
    std::array<QList<QWidget *>, 4> m_answerRows;
};
