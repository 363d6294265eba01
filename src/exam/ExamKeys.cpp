#include "exam/ExamKeys.h"

#include "exam/ExamScreen.h"
#include "shell/AppContext.h"
#include "shell/GuardedSlot.h"

#include <QShortcut>
#include <functional>

namespace ExamKeys {

namespace {

void addKey(ExamScreen *exam, QWidget *window, const QKeySequence &key, const QString &name,
            std::function<void()> action)
{
    auto *shortcut = new QShortcut(key, window);
    shortcut->setObjectName(name);
    shortcut->setContext(Qt::WindowShortcut);
    shortcut->setAutoRepeat(false);
    QObject::connect(shortcut, &QShortcut::activated, exam,
                     GuardedSlot::wrap(exam->context().failures(), exam, std::move(action)));
}

} // namespace

void install(ExamScreen &screen, QWidget *window)
{
    ExamScreen *exam = &screen;
    const Qt::Key letters[4] = {Qt::Key_A, Qt::Key_B, Qt::Key_C, Qt::Key_D};
    const Qt::Key digits[4] = {Qt::Key_1, Qt::Key_2, Qt::Key_3, Qt::Key_4};
    for (int i = 0; i < 4; ++i) {
        const int answer = i + 1;
        const auto choose = [exam, answer] { exam->chooseAnswer(answer); };
        addKey(exam, window, QKeySequence(letters[i]), QStringLiteral("keyAnswer%1Letter").arg(answer),
               choose);
        addKey(exam, window, QKeySequence(digits[i]), QStringLiteral("keyAnswer%1Digit").arg(answer),
               choose);
        addKey(exam, window, QKeySequence(Qt::KeypadModifier | digits[i]),
               QStringLiteral("keyAnswer%1Keypad").arg(answer), choose);
    }
    addKey(exam, window, QKeySequence(Qt::AltModifier | Qt::Key_T), QStringLiteral("keyPauseTimer"),
           [exam] { exam->togglePause(); });
}

} // namespace ExamKeys
