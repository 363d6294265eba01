#pragma once

#include <QLabel>
#include <QUrl>
#include <functional>

// A link: shows its text underlined and, when clicked or activated from the keyboard (Enter
// or Space while it has the focus), opens its address through the opener it was given.
class HyperLink : public QLabel
{
    Q_OBJECT
public:
    using Opener = std::function<bool(const QUrl &)>;

    HyperLink(const QString &text, QUrl address, Opener opener, QWidget *parent = nullptr);

    const QUrl &address() const { return m_address; }
    // Opens the address; emits openFailed when the opener could not.
    void activate();

Q_SIGNALS:
    void openFailed(const QUrl &address);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    QUrl m_address;
    Opener m_opener;
    bool m_pressed = false;
};
