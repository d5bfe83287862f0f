#include "Reglages.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>

#include <stdexcept>

namespace zarkane {

namespace {

QString fichier() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QStringLiteral("/Zarkane/zarkane.ini");
}

const QString kCleLangue = QStringLiteral("interface/langue");

}  // namespace

std::optional<std::string> langueEnregistree() {
    const QString chemin = fichier();
    if (!QFileInfo::exists(chemin)) return std::nullopt;
    const QSettings reglages(chemin, QSettings::IniFormat);
    const QString code = reglages.value(kCleLangue).toString();
    if (code.isEmpty()) return std::nullopt;
    return code.toStdString();
}

void enregistrerLangue(std::string_view code) {
    const QString chemin = fichier();
    if (!QDir().mkpath(QFileInfo(chemin).absolutePath()))
        throw std::runtime_error("le dossier " + QFileInfo(chemin).absolutePath().toStdString() +
                                 " ne peut pas être créé");
    QSettings reglages(chemin, QSettings::IniFormat);
    reglages.setValue(kCleLangue, QString::fromUtf8(code.data(), static_cast<qsizetype>(code.size())));
    reglages.sync();
    if (reglages.status() != QSettings::NoError)
        throw std::runtime_error("le fichier " + chemin.toStdString() + " ne peut pas être écrit");
}

}  // namespace zarkane
