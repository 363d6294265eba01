#include "shell/TestInfoScreen.h"

#include "bank/BankSchema.h"
#include "bank/RecordView.h"
#include "shell/AppContext.h"
#include "shell/AppInfo.h"
#include "shell/Controls.h"
#include "shell/LabelFit.h"
#include "shell/Twips.h"

#include <QAbstractButton>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QPointer>

namespace {

const QColor lightGrey(192, 192, 192);
const QColor lighterGrey(224, 224, 224);

// Hands a watched object's events to the screen's key preview. The hook belongs to the window,
// which can outlive the screen (windows go by deleteLater, the screen may be discarded first),
// so it holds the screen weakly, and a failure in the screen's handler stops here, not in Qt.
class EventHook : public QObject
{
public:
    using Handler = bool (TestInfoScreen::*)(QObject *, QEvent *);
    EventHook(TestInfoScreen *screen, FailureHandler &failures, Handler handler, QObject *parent)
        : QObject(parent), m_screen(screen), m_failures(failures), m_handler(handler)
    {
    }
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        bool eaten = false;
        if (m_screen && !m_failures.isAsking())
            m_failures.guard([&] { eaten = m_screen && (m_screen->*m_handler)(watched, event); });
        return eaten;
    }

private:
    QPointer<TestInfoScreen> m_screen;
    FailureHandler &m_failures;
    Handler m_handler;
};

void fillBackground(QWidget *widget, const QColor &colour)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, colour);
    palette.setColor(QPalette::Base, colour);
    widget->setPalette(palette);
    widget->setAutoFillBackground(true);
}

QLabel *addLabel(QWidget *parent, const QString &name, const QString &text, int left, int top,
                 int width, int height)
{
    auto *label = new QLabel(parent);
    label->setTextFormat(Qt::PlainText);
    label->setText(text);
    label->setObjectName(name);
    label->setFont(Twips::font(QStringLiteral("MS Sans Serif"), 9.75));
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setWordWrap(true);
    Twips::place(label, left, top, width, height);
    fitLabelFont(label, {text});
    return label;
}

// A label sized to its text, on the top band.
QLabel *addBandLabel(QWidget *band, const QString &name, const QString &text, int left, int top,
                     const QFont &font)
{
    auto *label = new QLabel(band);
    // The product label shows the bank's test name, which is never markup.
    label->setTextFormat(Qt::PlainText);
    label->setText(text);
    label->setObjectName(name);
    label->setFont(font);
    label->move(Twips::toPixels(left), Twips::toPixels(top));
    label->adjustSize();
    return label;
}

template <class Box>
Box *addBox(QWidget *parent, const QString &name, int left, int top, int width, int height,
            bool designFont)
{
    auto *box = new Box(parent);
    box->setObjectName(name);
    if (designFont)
        box->setFont(Twips::font(QStringLiteral("MS Sans Serif"), 9.75));
    // Nothing typed can reach the fields (a typed key closes the screen); read-only keeps
    // pasted text out too, and the record view never writes anyway.
    box->setReadOnly(true);
    // Text boxes are white on the grey screen; the window's grey must not reach them.
    QPalette palette = box->palette();
    palette.setColor(QPalette::Base, Qt::white);
    box->setPalette(palette);
    Twips::place(box, left, top, width, height);
    return box;
}

QPlainTextEdit *addTextArea(QWidget *parent, const QString &name, int left, int top, int width,
                            int height, bool scrollBar, bool designFont)
{
    auto *box = addBox<QPlainTextEdit>(parent, name, left, top, width, height, designFont);
    box->setVerticalScrollBarPolicy(scrollBar ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    box->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    box->setTabChangesFocus(true);
    return box;
}

} // namespace

TestInfoScreen::TestInfoScreen(AppContext &context)
    : Screen(context, screenName, Kind::FixedDialogNoTitle)
{
}

TestInfoScreen::~TestInfoScreen()
{
    delete m_keyHook;
}

QWidget *TestInfoScreen::createWindow()
{
    const EditionSettings &edition = context().edition();
    auto *window = new QWidget;
    window->setFont(Twips::font(QStringLiteral("MS Sans Serif"), 8.25));
    fillBackground(window, lightGrey);
    window->resize(Twips::toPixels(7380), Twips::toPixels(edition.isDemo ? 7155 : 7320));
    window->move(Twips::toPixels(2820), Twips::toPixels(945));

    m_frame = new QFrame(window);
    m_frame->setObjectName(QStringLiteral("Frame1"));
    m_frame->setFrameShape(QFrame::Box);
    m_frame->setFrameShadow(QFrame::Sunken);
    fillBackground(m_frame, lighterGrey);
    Twips::place(m_frame, 120, 240, 7080, 1995);

    Controls::addLogo(m_frame, QStringLiteral("imgLogo"), 120, 120, 900, 900);

    m_company = addBandLabel(m_frame, QStringLiteral("lblCompanyProduct"), AppInfo::title(), 1380,
                             240, Twips::font(QStringLiteral("Comic Sans MS"), 15.75));
    m_productName = addBandLabel(m_frame, QStringLiteral("lblProductName"), QString(), 1410, 780,
                                 Twips::font(QStringLiteral("Arial"), 12));
    m_version = addBandLabel(m_frame, QStringLiteral("lblVersion"), QString(), 1440, 1170,
                             Twips::font(QStringLiteral("Arial"), 9.75));

    addLabel(window, QStringLiteral("Label2"), edition.splashTestNameLabel, 120, 2520, 1695, 495);
    addLabel(window, QStringLiteral("Label1"), QStringLiteral("Author Name"), 120, 3195, 1695, 495);
    addLabel(window, QStringLiteral("Label3"), QStringLiteral("Copy Right"), 120, 3870, 1695, 495);
    addLabel(window, QStringLiteral("Label4"), QStringLiteral("Test Description"), 120, 4530, 1695,
             495);
    addLabel(window, QStringLiteral("Label5"), edition.splashLicenseLabel, 120, 5160, 1695, 735);
    addLabel(window, QStringLiteral("Label6"), QStringLiteral("Number Of Questions"), 120, 6120,
             1575, 495);

    auto *text1 = addTextArea(window, QStringLiteral("Text1"), 1920, 2520, 4575, 495, false, true);
    auto *text2 = addBox<QLineEdit>(window, QStringLiteral("Text2"), 1920, 3195, 4575, 495, true);
    auto *text3 = addBox<QLineEdit>(window, QStringLiteral("Text3"), 1920, 3870, 4575, 495, true);
    auto *text4 = addTextArea(window, QStringLiteral("Text4"), 1920, 4440, 5055, 735, true, false);
    auto *text5 = addTextArea(window, QStringLiteral("Text5"), 1920, 5205, 5055, 735, true, false);
    auto *text6 = addTextArea(window, QStringLiteral("Text6"), 1920, 6120, 1215, 495, false, true);
    if (edition.isDemo) {
        for (QWidget *box :
             std::initializer_list<QWidget *>{text1, text2, text3, text4, text5, text6})
            fillBackground(box, lighterGrey);
    }

    auto *next = new QPushButton(QStringLiteral("&Next >>"), window);
    next->setObjectName(QStringLiteral("Command1"));
    next->setFont(Twips::font(QStringLiteral("MS Sans Serif"), 9.75, true));
    Twips::place(next, 3840, 6600, 3135, 495);
    connect(next, &QPushButton::clicked, this, &TestInfoScreen::next);

    m_info = new RecordView(context().bankFile(), RecordView::Kind::ReadOnly, window);
    m_info->setObjectName(QStringLiteral("Data1"));
    m_info->bind(text1, QStringLiteral("test_name"));
    m_info->bind(text2, QStringLiteral("author_name"));
    m_info->bind(text3, QStringLiteral("copyright_date"));
    m_info->bind(text4, QStringLiteral("test_description"));
    m_info->bind(text5, QStringLiteral("test_disclaimer"));
    m_info->bind(text6, QStringLiteral("number_of_questions"));
    m_info->bind(m_productName, QStringLiteral("test_name"));
    connect(m_info, &RecordView::currentRowChanged, this, &TestInfoScreen::fitLabels);

    // Key preview: the screen sees every key before its controls do.
    auto *hook = new EventHook(this, failures(), &TestInfoScreen::filterEvent, window);
    m_keyHook = hook;
    window->installEventFilter(hook);
    const auto children = window->findChildren<QWidget *>();
    for (QWidget *child : children)
        child->installEventFilter(hook);
    return window;
}

void TestInfoScreen::load()
{
    m_version->setText(AppInfo::versionText());
    m_productName->setText(AppInfo::title());
    fitLabels();
}

void TestInfoScreen::openRecordViews()
{
    m_info->setRecordSource(BankSchema::testInformationTable);
    m_info->refresh();
    // Without a row the product label keeps the title set at load.
    if (m_info->recordCount() == 0)
        m_productName->setText(AppInfo::title());
    fitLabels();
}

void TestInfoScreen::unloaded()
{
    m_frame = nullptr;
    m_productName = nullptr;
    m_version = nullptr;
    m_company = nullptr;
    m_info = nullptr;
}

void TestInfoScreen::next()
{
    context().screens().show(QStringLiteral("Dialog"));
    context().screens().hide(screenName);
}

bool TestInfoScreen::isTypedCharacter(const QKeyEvent *event, const QObject *receiver)
{
    // Access keys (Alt) and focus moves are no typing.
    if (event->modifiers() & (Qt::AltModifier | Qt::MetaModifier))
        return false;
    const int key = event->key();
    if (key == Qt::Key_Tab || key == Qt::Key_Backtab)
        return false;
    // Space or Enter on a focused button presses it.
    if (qobject_cast<const QAbstractButton *>(receiver) &&
        (key == Qt::Key_Space || key == Qt::Key_Return || key == Qt::Key_Enter))
        return false;
    return !event->text().isEmpty();
}

bool TestInfoScreen::filterEvent(QObject *watched, QEvent *event)
{
    if (!isLoaded())
        return false;
    switch (event->type()) {
    case QEvent::KeyPress:
        if (isTypedCharacter(static_cast<QKeyEvent *>(event), watched)) {
            context().screens().close(screenName);
            return true;
        }
        return false;
    case QEvent::MouseButtonPress: {
        if (watched != m_frame)
            return false;
        auto *mouse = static_cast<QMouseEvent *>(event);
        // Only the band's bare area: its labels and picture are not part of the click.
        if (mouse->button() == Qt::LeftButton && !m_frame->childAt(mouse->position().toPoint())) {
            context().screens().close(screenName);
            return true;
        }
        return false;
    }
    default:
        return false;
    }
}

void TestInfoScreen::fitLabels()
{
    for (QLabel *label : {m_company, m_productName, m_version}) {
        if (label)
            label->adjustSize();
    }
}
