#pragma once

#include <QString>

class AppContext;
class QWidget;
class RecordView;

// The exhibit button of the review screens: it follows diagram1 of the question shown and
// hands the picture name to the exhibit viewer through ExhibitPath.
class ReviewExhibit
{
public:
    static inline const QString viewerName = QStringLiteral("Form2C");

    ReviewExhibit() = delete;

    // diagram1 of the current row; null when it is null or there is no current row.
    static QString diagramOf(const RecordView &view);
    // After a move: ExhibitPath is the row's picture, and the button shows only when there
    // is one.
    static void follow(AppContext &context, const RecordView &view, QWidget *button);
    // A click: ExhibitPath is the row's picture; if there is one the viewer takes the place
    // of the screen. Returns whether the viewer was shown.
    static bool open(AppContext &context, const RecordView &view, const QString &screenName);
};
