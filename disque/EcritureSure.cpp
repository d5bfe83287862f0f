/*
 * Reads whole files and replaces them through a rename, so that a reader finds the old content or
 * the new, not a mixture. ecrireFichierEntier resolves links, writes a temporary file beside the
 * target, flushes it, renames it and then syncs the folder. The temporary path sits in one fixed
 * buffer with a flag, where a signal handler can reach it without allocating. Errors travel as
 * errno values and are thrown as ErreurFichier, worded by raisonSysteme.
 */
#include "EcritureSure.h"

#include "textes/Catalogue.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <atomic>
#include <cerrno>
#include <climits>
#include <csignal>
#include <cstring>
#include <random>

namespace zarkane {

namespace {

// The temporary file being written, for a signal handler to remove.
char temporaireEnCours[PATH_MAX + 1];
// Nonzero only while the buffer holds a complete path; this type can be read in a signal handler.
volatile std::sig_atomic_t temporaireNote = 0;

std::string dossierDe(const std::string& chemin) {
    const auto barre = chemin.rfind('/');
    if (barre == std::string::npos) return ".";
    // A file directly under the root, such as "/a", has "/" as its folder; the plain substr would
    // give an empty string.
    return barre == 0 ? "/" : chemin.substr(0, barre);
}

std::string nomDe(const std::string& chemin) {
    const auto barre = chemin.rfind('/');
    return barre == std::string::npos ? chemin : chemin.substr(barre + 1);
}

std::string sixCaracteres() {
    static constexpr char kAlphabet[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    static std::atomic<unsigned> compteur{0};
    // One generator per thread needs no lock. The counter gives threads different seeds even if
    // random_device repeats a value.
    thread_local std::mt19937 hasard(std::random_device{}() ^ static_cast<unsigned>(::getpid()) ^ (compteur++ << 16));
    std::string s(6, 'a');
    // sizeof counts the terminating zero, hence the minus one.
    for (char& c : s) c = kAlphabet[hasard() % (sizeof kAlphabet - 1)];
    return s;
}

void noterTemporaire(const std::string& chemin) {
    // Lowered before the copy and raised after it, so a signal in between never sees a
    // half-written path.
    temporaireNote = 0;
    if (chemin.size() > PATH_MAX) return;
    std::memcpy(temporaireEnCours, chemin.c_str(), chemin.size() + 1);
    temporaireNote = 1;
}

// Writes all of `octets` to `fd`, then to the disk; the errno of the failure, 0 when done.
int toutEcrire(int fd, std::string_view octets) {
    std::size_t fait = 0;
    while (fait < octets.size()) {
        const ssize_t n = ::write(fd, octets.data() + fait, octets.size() - fait);
        // A signal interrupted the call before anything was written, so it is tried again. Short
        // writes are handled by advancing `fait`.
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return errno;
        if (n == 0) return ENOSPC;  // a regular file that takes nothing more: no room
        fait += static_cast<std::size_t>(n);
    }
    // Without this flush, a crash after the rename could leave the new name on a file whose data
    // never reached the disk.
    return ::fsync(fd) == 0 ? 0 : errno;
}

}  // namespace

// The reason is worded at construction, so what() keeps that language if the current one changes
// later.
ErreurFichier::ErreurFichier(int erreur) : std::runtime_error(raisonSysteme(erreur)), erreur_(erreur) {}

std::string raisonSysteme(int erreur) {
    switch (erreur) {
    case ENOSPC:
    case EDQUOT: return std::string(texte(T::RaisonDisquePlein));
    case EACCES:
    case EPERM: return std::string(texte(T::RaisonAccesRefuse));
    case EROFS: return std::string(texte(T::RaisonLectureSeule));
    case ENOENT: return std::string(texte(T::RaisonDossierAbsent));
    case ENOTDIR: return std::string(texte(T::RaisonPasUnDossier));
    case EISDIR: return std::string(texte(T::RaisonEstUnDossier));
    case ELOOP: return std::string(texte(T::RaisonTropDeLiens));
    case ENAMETOOLONG: return std::string(texte(T::RaisonNomTropLong));
    case EIO: return std::string(texte(T::RaisonErreurDisque));
    default: return formater(T::RaisonSysteme, {std::to_string(erreur)});
    }
}

std::string cheminReel(const std::string& chemin) {
    std::string c = chemin;
    for (int liens = 0;; ++liens) {
        struct stat s {};
        // A path that does not exist also ends the loop, which is how a dangling link yields its
        // target.
        if (::lstat(c.c_str(), &s) != 0 || !S_ISLNK(s.st_mode)) return c;
        if (liens == 40) throw ErreurFichier(ELOOP);
        // Some file systems report a size of 0 for a link, hence the PATH_MAX fallback. readlink
        // adds no terminator; the resize below sets the real length.
        std::string cible(static_cast<std::size_t>(s.st_size > 0 ? s.st_size : PATH_MAX) + 1, '\0');
        const ssize_t n = ::readlink(c.c_str(), cible.data(), cible.size());
        if (n < 0) throw ErreurFichier(errno);
        cible.resize(static_cast<std::size_t>(n));
        // A relative target starts from the link's own folder: "/a/b" pointing to "c/d" gives
        // "/a/c/d".
        c = !cible.empty() && cible.front() == '/' ? cible : dossierDe(c) + "/" + cible;
    }
}

bool estTemporaireDe(std::string_view nom, std::string_view cible) {
    // "." cible "." six ".tmp"
    if (nom.size() != cible.size() + 12 || nom.front() != '.') return false;
    // For "notes.txt", 9 characters, a match has 21, such as ".notes.txt.aB3xY9.tmp". The length
    // test above keeps these positions in range; the six characters themselves are not checked.
    return nom.substr(1, cible.size()) == cible && nom[cible.size() + 1] == '.' && nom.substr(nom.size() - 4) == ".tmp";
}

void effacerTemporaireEnCours() noexcept {
    if (temporaireNote) ::unlink(temporaireEnCours);
}

std::string lireFichierEntier(const std::string& chemin) {
    const int fd = ::open(chemin.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) throw ErreurFichier(errno);
    std::string texte;
    struct stat s {};
    // Opening a folder read-only succeeds, so it has to be detected here.
    int erreur = ::fstat(fd, &s) != 0 ? errno : S_ISDIR(s.st_mode) ? EISDIR : 0;
    char bloc[65536];
    while (erreur == 0) {
        const ssize_t n = ::read(fd, bloc, sizeof bloc);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) erreur = errno;
        if (n <= 0) break;
        texte.append(bloc, static_cast<std::size_t>(n));
    }
    ::close(fd);
    if (erreur != 0) throw ErreurFichier(erreur);
    return texte;
}

void creerDossiers(const std::string& dossier) {
    if (dossier.empty()) return;
    struct stat s {};
    if (::stat(dossier.c_str(), &s) == 0) {
        if (!S_ISDIR(s.st_mode)) throw ErreurFichier(ENOTDIR);
        return;
    }
    const std::string parent = dossierDe(dossier);
    // Parents are made first. The recursion ends because each parent is shorter, or at "." or "/".
    if (parent != dossier && parent != "." && parent != "/") creerDossiers(parent);
    // Another process may create the folder after the stat above; EEXIST is therefore not a
    // failure.
    if (::mkdir(dossier.c_str(), 0700) != 0 && errno != EEXIST) throw ErreurFichier(errno);
}

void ecrireFichierEntier(const std::string& chemin, std::string_view octets,
                         const std::function<void()>& avantRenommage) {
    // rename replaces a link itself, not what it points to, so the link is resolved first. The
    // temporary file then shares the target's folder, as a rename cannot cross file systems.
    const std::string cible = cheminReel(chemin);
    const std::string dossier = dossierDe(cible);
    struct stat ancien {};
    const bool existe = ::stat(cible.c_str(), &ancien) == 0;
    if (existe && S_ISDIR(ancien.st_mode)) throw ErreurFichier(EISDIR);

    std::string temporaire;
    int fd = -1;
    for (int essai = 0; fd < 0; ++essai) {
        temporaire = dossier + "/." + nomDe(cible) + "." + sixCaracteres() + ".tmp";
        // Noted before the file exists, so a signal just after its creation still finds it.
        noterTemporaire(temporaire);
        // O_EXCL refuses a name already in use, so no other file is overwritten; the loop then
        // draws a new name, giving up after 101 attempts.
        fd = ::open(temporaire.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd < 0 && (errno != EEXIST || essai == 100)) {
            const int e = errno;
            temporaireNote = 0;
            throw ErreurFichier(e);
        }
    }
    // The file keeps its permissions; a new one has the umask's.
    if (existe) ::fchmod(fd, ancien.st_mode & 07777);
    int erreur = toutEcrire(fd, octets);
    // close can report a delayed write error; an earlier error takes precedence.
    if (::close(fd) != 0 && erreur == 0) erreur = errno;
    if (erreur == 0 && avantRenommage) {
        try {
            avantRenommage();
        } catch (...) {
            ::unlink(temporaire.c_str());
            temporaireNote = 0;
            throw;
        }
    }
    if (erreur == 0 && ::rename(temporaire.c_str(), cible.c_str()) != 0) erreur = errno;
    if (erreur != 0) {
        ::unlink(temporaire.c_str());
        temporaireNote = 0;
        throw ErreurFichier(erreur);
    }
    temporaireNote = 0;
    // The rename itself on the disk.
    const int d = ::open(dossier.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (d >= 0) {
        ::fsync(d);
        ::close(d);
    }
}

}  // namespace zarkane
