#include "exam/viewers/ExhibitViewerScreen.h"

#include "exam/ExamScreen.h"
#include "exam/viewers/ExhibitPicture.h"
#include "shell/AppContext.h"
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
// box's edges. Vector pictures are rendered at the size shown, and for the screen's pixel
// ratio, so they stay sharp.
QImage readPicture(QImageReader &reader, const QSize &box, qreal pixelRatio)
{
    const auto fits = [&box](const QSize &size) {
        return size.width() <= box.width() && size.height() <= box.height();
    };
    const QByteArray format = reader.format();
    const QSize own = reader.size();
    if ((format == "svg" || format == "svgz") && own.isValid() &&
        (!fits(own) || pixelRatio > 1.0)) {
        const QSize shown = fits(own) ? own : own.scaled(box, Qt::KeepAspectRatio);
        reader.setScaledSize(shown * pixelRatio);
        QImage image = reader.read();
        image.setDevicePixelRatio(pixelRatio);
        return image;
    }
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

    auto *back = new QPushButton(QStringLiteral("&Return"), window);
    back->setObjectName(QStringLiteral("Command1"));
    Twips::place(back, 9360, 7440, 1935, 495);
    connect(back, &QPushButton::clicked, this, &ExhibitViewerScreen::returnToCaller);
    return window;
}

void ExhibitViewerScreen::load()
{
    // Read afresh at every load: the viewer is closed at each Return.
    const QString name = context().state().exhibitPath;
    QImageReader reader(name);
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
    screens.hide(screenName);
    screens.close(screenName);
}

void ExhibitViewerScreen::showIfRegistered(const QString &name)
{
    ScreenManager &screens = context().screens();
    if (screens.isRegistered(name))
        screens.show(name);
}

void ExhibitViewerScreen::closedByFrame()
{
    returnToCaller();
}

void ExhibitViewerScreen::unloaded()
{
    m_picture = nullptr;
}
