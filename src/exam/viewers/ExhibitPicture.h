#pragma once

#include <QFrame>
#include <QImage>
#include <QString>

// The exhibit viewer's picture box: draws a picture from the top left corner, cut at the
// box's edges, or a message where no picture could be read. Unlike a disabled QLabel it does
// not grey the picture out when the box is disabled.
class ExhibitPicture : public QFrame
{
    Q_OBJECT
public:
    explicit ExhibitPicture(QWidget *parent = nullptr);

    void showImage(const QImage &image);
    void showMessage(const QString &message);

    const QImage &image() const { return m_image; }
    const QString &message() const { return m_message; }

Q_SIGNALS:
    // The box is about to be seen: its window was shown, first or again.
    void aboutToBeSeen();

protected:
    void paintEvent(QPaintEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    QImage m_image;
    QString m_message;
};
