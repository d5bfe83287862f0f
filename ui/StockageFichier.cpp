#include "StockageFichier.h"

#include "TexteQt.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QLockFile>
#include <QStandardPaths>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <stdexcept>
#include <unistd.h>

namespace zarkane {

namespace {

std::string raison(T id, const QString& chemin, int erreur) {
    return formater(id, {QDir::toNativeSeparators(chemin).toStdString(), std::strerror(erreur)});
}

// Writes all of `texte` to `fd`, then to the disk.
bool toutEcrire(int fd, const std::string& texte) {
    std::size_t fait = 0;
    while (fait < texte.size()) {
        const ssize_t n = ::write(fd, texte.data() + fait, texte.size() - fait);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        fait += static_cast<std::size_t>(n);
    }
    return ::fsync(fd) == 0;
}

}  // namespace

QString StockageFichier::dossierParDefaut() {
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
}

StockageFichier::StockageFichier(QString dossier) : dossier_(std::move(dossier)) {}

StockageFichier::~StockageFichier() = default;

QString StockageFichier::chemin() const { return QDir(dossier_).filePath(QString::fromLatin1(kNom)); }

std::string StockageFichier::lire() {
    QFile f(chemin());
    if (!f.exists()) return {};
    if (!f.open(QIODevice::ReadOnly)) throw std::runtime_error(raison(T::ProgresRaisonLecture, chemin(), EACCES));
    const QByteArray octets = f.readAll();
    if (f.error() != QFileDevice::NoError) throw std::runtime_error(raison(T::ProgresRaisonLecture, chemin(), EIO));
    return octets.toStdString();
}

void StockageFichier::ecrire(const std::string& texte) {
    if (!QDir().mkpath(dossier_)) throw std::runtime_error(raison(T::ProgresRaisonDossier, dossier_, EACCES));
    const QByteArray cible = QFile::encodeName(chemin());
    const QByteArray temporaire = cible + ".nouveau";
    const int fd = ::open(temporaire.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) throw std::runtime_error(raison(T::ProgresRaisonEcriture, chemin(), errno));
    const bool ecrit = toutEcrire(fd, texte);
    const int erreur = errno;
    ::close(fd);
    if (!ecrit) {
        ::unlink(temporaire.constData());
        throw std::runtime_error(raison(T::ProgresRaisonEcriture, chemin(), erreur));
    }
    if (avantRemplacement) avantRemplacement();
    if (::rename(temporaire.constData(), cible.constData()) != 0) {
        const int e = errno;
        ::unlink(temporaire.constData());
        throw std::runtime_error(raison(T::ProgresRaisonEcriture, chemin(), e));
    }
    // The rename itself on the disk.
    const int dossier = ::open(QFile::encodeName(dossier_).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dossier >= 0) {
        ::fsync(dossier);
        ::close(dossier);
    }
}

// progres.txt becomes progres-illisible-<date and time>.txt (a number added if that is taken).
std::string StockageFichier::mettreDeCote() {
    const QString base = QStringLiteral("progres-illisible-%1").arg(QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss")));
    QDir d(dossier_);
    QString nom = base + QStringLiteral(".txt");
    for (int i = 2; d.exists(nom); ++i) nom = QStringLiteral("%1-%2.txt").arg(base).arg(i);
    if (::rename(QFile::encodeName(chemin()).constData(), QFile::encodeName(d.filePath(nom)).constData()) != 0)
        throw std::runtime_error(raison(T::ProgresRaisonDeCote, chemin(), errno));
    return QDir::toNativeSeparators(d.filePath(nom)).toStdString();
}

// A copy that cannot get the lock within 2 s (another one hung) writes without it: its merge
// still keeps what it read.
void StockageFichier::verrouiller() {
    if (!QDir().mkpath(dossier_)) return;
    verrou_ = std::make_unique<QLockFile>(QDir(dossier_).filePath(QStringLiteral("progres.verrou")));
    verrou_->setStaleLockTime(10'000);
    if (!verrou_->tryLock(2'000)) verrou_.reset();
}

void StockageFichier::deverrouiller() { verrou_.reset(); }

}  // namespace zarkane
