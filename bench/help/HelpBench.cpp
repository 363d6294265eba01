// Figures for docs/PERFORMANCE.md ("Help and About"). The screens touch no file, so only
// the window work is measured: building the controls, laying out the text, showing.
#include "shell/AppContext.h"
#include "shell/Screen.h"
#include "shell/ShellScreens.h"
#include "support/BenchMain.h"
#include "support/SilentBoxes.h"

#include <QApplication>
#include <QPushButton>
#include <benchmark/benchmark.h>

namespace {

const char *const helpScreens[] = {"Form31", "Form32", "Form33", "Form34"};

std::unique_ptr<AppContext> makeContext(SilentBoxes &boxes)
{
    auto context = std::make_unique<AppContext>(EditionSettings::full(), boxes);
    registerShellScreens(context->screens());
    context->screens().show(QStringLiteral("Form1"));
    return context;
}

// Menu entry to the help screen laid out and painted, the first time: instance, window,
// controls, text layout.
void firstOpening(benchmark::State &state)
{
    const QString name = QString::fromLatin1(helpScreens[state.range(0)]);
    SilentBoxes boxes;
    for (auto _ : state) {
        state.PauseTiming();
        auto context = makeContext(boxes);
        QCoreApplication::processEvents();
        state.ResumeTiming();
        QWidget *window = context->screens().show(name)->window();
        // Painting forces the text layout a real first showing does.
        benchmark::DoNotOptimize(window->grab());
        state.PauseTiming();
        context.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        state.ResumeTiming();
    }
    state.SetLabel(name.toStdString());
}
BENCHMARK(firstOpening)->DenseRange(0, 3)->Unit(benchmark::kMillisecond);

// Return and the menu entry again: the screen is only hidden and shown.
void reopening(benchmark::State &state)
{
    SilentBoxes boxes;
    auto context = makeContext(boxes);
    const QString name = QStringLiteral("Form33");
    context->screens().show(name);
    for (auto _ : state) {
        context->screens().hide(name);
        context->screens().show(QStringLiteral("Form1"));
        QWidget *window = context->screens().show(name)->window();
        benchmark::DoNotOptimize(window->grab());
    }
}
BENCHMARK(reopening)->Unit(benchmark::kMillisecond);

// "&About " to the box painted, then OK, which closes it; every opening loads it afresh.
void aboutOpenAndOk(benchmark::State &state)
{
    SilentBoxes boxes;
    auto context = makeContext(boxes);
    const QString about = QStringLiteral("frmAbout");
    for (auto _ : state) {
        QWidget *window = context->screens().show(about)->window();
        benchmark::DoNotOptimize(window->grab());
        window->findChild<QPushButton *>(QStringLiteral("cmdOK"))->click();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}
BENCHMARK(aboutOpenAndOk)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    return BenchMain::run(argc, argv);
}
