#include "exam/viewers/ExhibitViewerScreen.h"

#include "exam/ExamScreen.h"
#include "exam/viewers/ExhibitPicture.h"
#include "shell/AppContext.h"
#include "shell/MainWindow.h"
#include "shell/Twips.h"

#include <QImageReader>
#include <QPushButton>

namespace {

// The classic 3D highlight colour (system colour 20).
const QColor highlightColour(255, 255, 255);

QString wrongAnswerReview(int exam)
{
    return QStringLiteral("Form4%1").arg(exam);
}

QString fullReview(int exam)
{
    return QStringLiteral("Form1%1").arg(exam);
}

// Reads a picture for a box of the given size. A picture that fits is shown at its own size;
// a larger one is shrunk, keeping its proportions, so no part of the exhibit is lost at the
// box's edges. It is read straight at the size shown: Qt refuses to hold a picture past its
// allocation limit (8000 x 8000 already is), and a vector picture so stays sharp, also at
// the screen's pixel ratio.
QImage readPicture(QImageReader &reader, const QSize &box, qreal pixelRatio)
{
    const auto fits = [&box](const QSize &size) {
        return size.width() <= box.width() && size.height() <= box.height();
    };
    const QByteArray format = reader.format();
    const QSize own = reader.size();
    const bool vector = format == "svg" || format == "svgz";
    if (own.isValid() && (!fits(own) || (vector && pixelRatio > 1.0))) {
        const QSize shown = fits(own) ? own : own.scaled(box, Qt::KeepAspectRatio);
        reader.setScaledSize(shown * pixelRatio);
        QImage image = reader.read();
        image.setDevicePixelRatio(pixelRatio);
        return image;
    }
    // A picture whose size is known only once it is read is shrunk afterwards.
    QImage image = reader.read();
    if (image.isNull() || fits(image.size()))
        return image;
    // The target size keeps the proportions already; scaling again to fit would round twice.
    image = image.scaled(image.size().scaled(box, Qt::KeepAspectRatio) * pixelRatio,
                         Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    image.setDevicePixelRatio(pixelRatio);
    return image;
}

} // namespace

ExhibitViewerScreen::ExhibitViewerScreen(AppContext &context)
    : Screen(context, screenName, Kind::FullScreen)
{
}

QWidget *ExhibitViewerScreen::createWindow()
{
    auto *window = new QWidget;
    window->setWindowTitle(QStringLiteral("Image"));
    window->setFont(Twips::font(QStringLiteral("MS Sans Serif"), 9.75));

    m_picture = new ExhibitPicture(window);
    m_picture->setObjectName(QStringLiteral("Picture1"));
    QPalette palette = m_picture->palette();
    palette.setColor(QPalette::Window, highlightColour);
    m_picture->setPalette(palette);
    m_picture->setAutoFillBackground(true);
    // Disabled: the picture takes no clicks.
    m_picture->setEnabled(false);
    Twips::place(m_picture, 480, 120, 10935, 7215);
    // Read whenever the viewer is shown, so it always shows the exhibit it was opened for.
    connect(m_picture, &ExhibitPicture::aboutToBeSeen, this, &ExhibitViewerScreen::readExhibit);

    auto *back = new QPushButton(QStringLiteral("&Return"), window);
    back->setObjectName(QStringLiteral("Command1"));
    Twips::place(back, 9360, 7440, 1935, 495);
    connect(back, &QPushButton::clicked, this, &ExhibitViewerScreen::returnToCaller);
    return window;
}

void ExhibitViewerScreen::readExhibit()
{
    const QString name = context().state().exhibitPath;
    QImageReader reader(context().exhibitFile(name));
    // The style sets the frame's width when it polishes the box; the room inside counts.
    m_picture->ensurePolished();
    const QImage image =
        readPicture(reader, m_picture->contentsRect().size(), m_picture->devicePixelRatioF());
    if (image.isNull()) {
        // A missing or broken picture must not end the exam; Return still leads back.
        m_picture->showMessage(QStringLiteral("The exhibit picture '%1' could not be loaded: %2")
                                   .arg(name, reader.errorString()));
        return;
    }
    m_picture->showImage(image);
}

void ExhibitViewerScreen::zoomed()
{
    // The picture is read for its box's size: read it again for the new box.
    if (m_picture)
        load();
}

void ExhibitViewerScreen::returnToCaller()
{
    m_returnedTo = 0;
    const SharedState &state = context().state();
    const int current = state.currentExam;
    const int review = state.reviewExam;
    if (context().edition().isDemo) {
        // The demo's three tests are independent: each may show its screen.
        if (current == 1)
            showIfRegistered(ExamScreen::screenName);
        if (current == 11)
            showIfRegistered(fullReview(1));
        if (review == 1)
            showIfRegistered(wrongAnswerReview(1));
    } else {
        for (int n = 1; n <= 3; ++n) {
            if (current == 11 * n)
                showIfRegistered(fullReview(n));
        }
        for (int n = 1; n <= 3; ++n) {
            if (review == n)
                showIfRegistered(wrongAnswerReview(n));
            else if (current == n)
                showIfRegistered(ExamScreen::screenName);
        }
    }
    ScreenManager &screens = context().screens();
    // No screen to go back to: the main window, so that one window stays visible.
    if (m_returnedTo == 0)
        screens.show(MainWindow::screenName);
    screens.hide(screenName);
    screens.close(screenName);
}

void ExhibitViewerScreen::showIfRegistered(const QString &name)
{
    ScreenManager &screens = context().screens();
    if (!screens.isRegistered(name))
        return;
    // Showing an exam screen that is gone would start a new exam.
    if (name == ExamScreen::screenName && !screens.isLoaded(name))
        return;
    screens.show(name);
    ++m_returnedTo;
}

void ExhibitViewerScreen::closedByFrame()
{
    returnToCaller();
}

void ExhibitViewerScreen::unloaded()
{
    m_picture = nullptr;
}
