#pragma once

#include <QString>
#include <QUrl>

// The prose of the help screens and the maker's addresses they point to.
namespace HelpTexts {

inline const QUrl webHelpAddress{QStringLiteral("https://tarnwick.org/help")};
inline const QUrl orderingAddress{QStringLiteral("https://tarnwick.org/order")};
inline const QString siteAddress = QStringLiteral("https://tarnwick.org");
inline const QString supportMail = QStringLiteral("support@tarnwick.org");

QString navigation();
QString certification();
QString readMe();
QString ordering();

} // namespace HelpTexts
