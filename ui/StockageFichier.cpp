#include "StockageFichier.h"

#include "TexteQt.h"

#include "disque/EcritureSure.h"

#include <QCursor>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLockFile>
#include <QStandardPaths>

#include <fcntl.h>
#include <unistd.h>
#include <cerrno>
#include <cstdio>
#include <stdexcept>

namespace zarkane {

namespace {

std::string natif(const QString& chemin) { return QDir::toNativeSeparators(chemin).toStdString(); }

std::string raison(T id, const QString& chemin, const std::string& pourquoi) {
    return formater(id, {natif(chemin), pourquoi});
}

}  // namespace

QString StockageFichier::dossierParDefaut() {
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
}

StockageFichier::StockageFichier(QString dossier) : dossier_(std::move(dossier)) {}

StockageFichier::~StockageFichier() = default;

QString StockageFichier::chemin() const { return QDir(dossier_).filePath(QString::fromLatin1(kNom)); }

std::string StockageFichier::lieu() const { return natif(dossier_); }

// No file (a dangling link, a folder not made yet) is nothing kept yet.
std::string StockageFichier::lire() {
    try {
        return lireFichierEntier(QFile::encodeName(chemin()).toStdString());
    } catch (const ErreurFichier& e) {
        if (e.erreur() == ENOENT || e.erreur() == ENOTDIR) return {};
        throw std::runtime_error(raison(T::ProgresRaisonLecture, chemin(), e.what()));
    }
}

void StockageFichier::ecrire(const std::string& contenu) {
    try {
        creerDossiers(QFile::encodeName(dossier_).toStdString());
    } catch (const ErreurFichier& e) {
        throw std::runtime_error(formater(T::ProgresRaisonDossier, {natif(dossier_)}) + " (" + e.what() + ")");
    }
    // Outside verrouiller()…deverrouiller() (a lone write), the lock is held for this write only.
    bool lacher = false;
    if (!verrou_) {
        if (verrouManque_ || !prendreVerrou())
            throw std::runtime_error(raison(T::ProgresRaisonEcriture, chemin(),
                                            erreurVerrou_ != 0
                                                ? raisonSysteme(erreurVerrou_)
                                                : formater(T::RaisonVerrou, {std::to_string(attenteVerrouMs / 1000)})));
        lacher = !verrouille_;
        // The folder was not there at the read: what was read (nothing) still stands unless
        // another copy wrote first; the next write then merges with it.
        if (verrouille_ && QFile::exists(chemin()))
            throw std::runtime_error(
                raison(T::ProgresRaisonEcriture, chemin(), std::string(texte(T::RaisonAutreCopie))));
    }
    try {
        ecrireFichierEntier(QFile::encodeName(chemin()).toStdString(), contenu, avantRemplacement);
    } catch (const ErreurFichier& e) {
        if (lacher) verrou_.reset();
        throw std::runtime_error(raison(T::ProgresRaisonEcriture, chemin(), e.what()));
    } catch (...) {
        if (lacher) verrou_.reset();
        throw;
    }
    if (lacher) verrou_.reset();
}

// progres.txt becomes progres-illisible-<date and time>.txt (a number added if that is taken).
std::string StockageFichier::mettreDeCote() {
    const QString base = QStringLiteral("progres-illisible-%1")
                             .arg(QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss")));
    QDir d(dossier_);
    QString nom = base + QStringLiteral(".txt");
    for (int i = 2; d.exists(nom); ++i) nom = QStringLiteral("%1-%2.txt").arg(base).arg(i);
    if (::rename(QFile::encodeName(chemin()).constData(), QFile::encodeName(d.filePath(nom)).constData()) != 0)
        throw std::runtime_error(raison(T::ProgresRaisonDeCote, chemin(), raisonSysteme(errno)));
    return natif(d.filePath(nom));
}

// A folder not made yet is not made here: nothing is written before the first answer.
void StockageFichier::verrouiller() {
    verrouille_ = true;
    verrouManque_ = QFileInfo(dossier_).isDir() && !prendreVerrou();
}

// Waits for another copy's write, a wait cursor shown after a moment; a lock whose copy is
// gone is taken over at once (QLockFile checks its process).
bool StockageFichier::prendreVerrou() {
    erreurVerrou_ = 0;
    auto verrou = std::make_unique<QLockFile>(QDir(dossier_).filePath(QStringLiteral("progres.verrou")));
    // Far longer than a slow disk's write: a live copy's lock is not taken over for its age,
    // one left on another machine (a shared home) is, in the end.
    verrou->setStaleLockTime(120'000);
    bool pris = verrou->tryLock(200);
    if (!pris && verrou->error() == QLockFile::LockFailedError && attenteVerrouMs > 200) {
        const bool curseur = qobject_cast<QGuiApplication*>(QCoreApplication::instance()) != nullptr;
        if (curseur) QGuiApplication::setOverrideCursor(Qt::WaitCursor);
        pris = verrou->tryLock(attenteVerrouMs - 200);
        if (curseur) QGuiApplication::restoreOverrideCursor();
    }
    if (!pris) {
        // Not another copy: the lock file itself cannot be made (a full disk, a folder
        // refused). QLockFile gives no errno: one small file made and removed tells it.
        if (verrou->error() != QLockFile::LockFailedError) erreurVerrou_ = essaiCreation();
        return false;
    }
    verrou_ = std::move(verrou);
    nettoyer();
    return true;
}

int StockageFichier::essaiCreation() const {
    const QByteArray essai = QFile::encodeName(QDir(dossier_).filePath(QStringLiteral(".progres.verrou.essai")));
    const int fd = ::open(essai.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0) return errno;
    int erreur = ::write(fd, "1234567890\n", 11) == 11 && ::fsync(fd) == 0 ? 0 : errno;
    ::close(fd);
    ::unlink(essai.constData());
    return erreur != 0 ? erreur : EIO;
}

// What a killed write left (its temporary file), removed once the lock is held: no copy is
// writing then.
void StockageFichier::nettoyer() {
    if (nettoye_) return;
    nettoye_ = true;
    const QDir d(dossier_);
    const QString cible = QString::fromLatin1(kNom);
    for (const QString& nom : d.entryList(QDir::Files | QDir::Hidden | QDir::System)) {
        const std::string n = QFile::encodeName(nom).toStdString();
        if (estTemporaireDe(n, kNom) || nom == cible + QStringLiteral(".nouveau")) QFile::remove(d.filePath(nom));
    }
}

void StockageFichier::deverrouiller() {
    verrou_.reset();
    verrouille_ = verrouManque_ = false;
}

}  // namespace zarkane
