#include "shell/LabelFit.h"

#include <QFontMetrics>
#include <QLabel>

void fitLabelFont(QLabel *label, const QStringList &texts)
{
    QFont font = label->font();
    const QRect box = label->contentsRect();
    const int flags = int(label->alignment()) | (label->wordWrap() ? int(Qt::TextWordWrap) : 0);
    const auto fits = [&](const QFont &candidate) {
        const QFontMetrics metrics(candidate);
        // A framed label keeps half an 'x' clear on each side.
        const int width =
            box.width() - (label->frameWidth() > 0 ? metrics.horizontalAdvance(u'x') : 0);
        for (const QString &text : texts) {
            const QRect need = metrics.boundingRect(QRect(0, 0, width, 100000), flags, text);
            if (need.width() > width || need.height() > box.height())
                return false;
        }
        return true;
    };
    while (!fits(font) && font.pointSizeF() > 6.0)
        font.setPointSizeF(font.pointSizeF() - 0.25);
    label->setFont(font);
}
