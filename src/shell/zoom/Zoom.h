#pragma once

#include <QObject>

class AppContext;
class QSettings;
class QWidget;

// The program's zoom factor. Ctrl and + or - step through the factors, Ctrl+0 goes back to
// the layouts' own size and Ctrl+F fits the current screen's layout to its window, in every
// screen. A new factor rescales every open screen at once, screens opened later are made at
// it, and it is kept in the settings store for the next run.
class Zoom : public QObject
{
    Q_OBJECT
public:
    static constexpr double smallest = 0.5;
    static constexpr double largest = 3.0;

    explicit Zoom(AppContext &context);
    ~Zoom() override;

    double factor() const { return m_factor; }
    void setFactor(double factor);
    void zoomIn();
    void zoomOut();
    void reset() { setFactor(1.0); }
    // The largest factor at which the window's layout fits its room: a maximised window's
    // own size, a fixed-size window's screen.
    void fitToWindow(QWidget *window);
    static double fitFactorFor(QWidget *window);

    // The factor kept by the last run (1.0 when none, or when it is out of range).
    void restore();
    // Listens for the zoom keys in every window of the application.
    void listenForKeys();

    // The steps Ctrl and + or - go through.
    static const QList<double> &steps();
    static double nextStep(double factor, int direction);

Q_SIGNALS:
    void changed(double factor);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // Rescales the open screens; the settings store is left alone.
    void apply(double factor);

    AppContext &m_context;
    double m_factor = 1.0;
};
