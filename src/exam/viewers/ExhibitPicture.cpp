#include "exam/viewers/ExhibitPicture.h"

#include <QPainter>

ExhibitPicture::ExhibitPicture(QWidget *parent) : QFrame(parent)
{
    setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
}

void ExhibitPicture::showImage(const QImage &image)
{
    m_image = image;
    m_message.clear();
    update();
}

void ExhibitPicture::showMessage(const QString &message)
{
    m_image = QImage();
    m_message = message;
    update();
}

void ExhibitPicture::showEvent(QShowEvent *event)
{
    QFrame::showEvent(event);
    Q_EMIT aboutToBeSeen();
}

void ExhibitPicture::paintEvent(QPaintEvent *event)
{
    QFrame::paintEvent(event);
    QPainter painter(this);
    const QRect inside = contentsRect();
    painter.setClipRect(inside);
    if (!m_image.isNull()) {
        painter.drawImage(inside.topLeft(), m_image);
        return;
    }
    if (m_message.isEmpty())
        return;
    // The box is disabled so it takes no clicks; the message must still read as normal text.
    painter.setPen(palette().color(QPalette::Active, QPalette::WindowText));
    const int margin = fontMetrics().averageCharWidth() * 2;
    painter.drawText(inside.adjusted(margin, margin, -margin, -margin),
                     Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, m_message);
}
