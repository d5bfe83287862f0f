/*
 * Swaps the running application's Qt translation, removing the previous one before loading the
 * next, so a failed load leaves neither installed.
 */
#include "Traductions.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QPointer>
#include <QTranslator>

namespace zarkane {

bool installerTraductions(std::string_view code) {
    // The application owns the translator as its parent; QPointer turns null if it deletes it, so
    // no dangling pointer is used here.
    static QPointer<QTranslator> installee;
    if (installee) {
        QCoreApplication::removeTranslator(installee);
        delete installee;
    }
    auto* traduction = new QTranslator(QCoreApplication::instance());
    const QLocale locale(QString::fromUtf8(code.data(), static_cast<qsizetype>(code.size())));
    if (!traduction->load(locale, QStringLiteral("qtbase"), QStringLiteral("_"),
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        delete traduction;
        return false;
    }
    installee = traduction;
    return QCoreApplication::installTranslator(traduction);
}

}  // namespace zarkane
