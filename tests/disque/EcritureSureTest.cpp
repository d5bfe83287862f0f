// Files written whole or not at all: a full disk (a small tmpfs, mounted when the tests run as
// root, skipped otherwise), symbolic links, writers racing for one file, a write killed before
// its rename, and the system's errors told in our words.
#include "disque/EcritureSure.h"

#include "textes/Catalogue.h"

#include <gtest/gtest.h>

#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>

namespace zarkane {
namespace {

namespace fs = std::filesystem;

// A file that cannot be opened reads as empty, so a missing file and an empty one look alike here;
// noms() tells them apart.
std::string lire(const fs::path& p) {
    std::ifstream f(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
}

// Puts a starting file in place by a plain write, without the function under test. The stream
// closes on return, so the bytes are there for the next step.
void poser(const fs::path& p, const std::string& octets) {
    std::ofstream f(p, std::ios::binary);
    f << octets;
}

// Lists hidden names too, which matters because the temporary files begin with a dot. The set
// makes the comparison independent of directory order.
std::set<std::string> noms(const fs::path& dossier) {
    std::set<std::string> n;
    for (const auto& e : fs::directory_iterator(dossier)) n.insert(e.path().filename().string());
    return n;
}

// Gives each test a new folder of its own under /tmp, over which petitDisque() can mount a small
// disk.
class Dossier : public ::testing::Test {
protected:
    void SetUp() override {
        // mkdtemp() writes the chosen name over the six X, so this must be a writable array and
        // not a pointer to a literal.
        char modele[] = "/tmp/disque-XXXXXX";
        ASSERT_NE(::mkdtemp(modele), nullptr);
        racine = modele;
    }
    void TearDown() override {
        // Unmounting comes first: a mount point in use cannot be removed, and the folder would
        // stay behind. The error_code form keeps a failed removal from throwing during teardown.
        if (monte) ::umount(racine.c_str());
        std::error_code e;
        fs::remove_all(racine, e);
        choisirLangue("fr");
    }
    // A disk of `ko` KiB at `racine`.
    void petitDisque(int ko) {
        // GTEST_SKIP() returns from this function only, so the calling test goes on and must look
        // at `monte` itself.
        if (::geteuid() != 0) GTEST_SKIP() << "a small disk needs root";
        const std::string options = "size=" + std::to_string(ko) + "k";
        if (::mount("tmpfs", racine.c_str(), "tmpfs", 0, options.c_str()) != 0)
            GTEST_SKIP() << "tmpfs: " << std::strerror(errno);
        monte = true;
    }

    fs::path racine;
    bool monte = false;
};

// The disk full in the middle of the write: the old file is as it was, and nothing is left.
TEST_F(Dossier, DisquePleinGardeLAncienFichier) {
    petitDisque(64);
    if (!monte) return;
    const fs::path cible = racine / "fiche.pdf";
    // The disk holds 64 x 1024 = 65,536 bytes: these 20,000 fit, the 200,000 tried next cannot.
    const std::string ancien(20'000, 'a');
    ecrireFichierEntier(cible, ancien);
    try {
        ecrireFichierEntier(cible, std::string(200'000, 'b'));
        FAIL() << "a write bigger than the disk went through";
    } catch (const ErreurFichier& e) {
        EXPECT_EQ(e.erreur(), ENOSPC);
        EXPECT_EQ(std::string(e.what()), "il n'y a plus de place sur le disque");
    }
    // Shows that the old content was not touched before the new one was complete; the listing
    // below shows that the partial file is gone.
    EXPECT_EQ(lire(cible), ancien);
    EXPECT_EQ(noms(racine), std::set<std::string>{"fiche.pdf"});
    // No file before: none after.
    EXPECT_THROW(ecrireFichierEntier(racine / "autre.pdf", std::string(200'000, 'c')), ErreurFichier);
    EXPECT_EQ(noms(racine), std::set<std::string>{"fiche.pdf"});
    // Room enough again: written.
    ecrireFichierEntier(cible, "court");
    EXPECT_EQ(lire(cible), "court");
}

// The path is a link: the link stays, its target is replaced (created when it dangles).
TEST_F(Dossier, LienEcritAuTraversJusquASaCible) {
    fs::create_directories(racine / "ailleurs");
    fs::create_directories(racine / "ici");
    struct Cas {
        const char* nom;
        fs::path lien, vers, cible;  // vers: what the link holds
        bool cibleExiste;
    };
    // Order matters: the last case points at ici/b.txt, the link made by the second, and so passes
    // through two links. Relative targets count from the link's own folder, not from the working
    // directory.
    const Cas cas[] = {
        {"absolu", racine / "ici/a.txt", racine / "ailleurs/a.txt", racine / "ailleurs/a.txt", true},
        {"relatif", racine / "ici/b.txt", "../ailleurs/b.txt", racine / "ailleurs/b.txt", true},
        {"pendant", racine / "ici/c.txt", "../ailleurs/c.txt", racine / "ailleurs/c.txt", false},
        {"deux liens", racine / "ici/d.txt", "b.txt", racine / "ailleurs/b.txt", true},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        if (c.cibleExiste && !fs::exists(c.cible)) poser(c.cible, "ancien");
        fs::create_symlink(c.vers, c.lien);
        ecrireFichierEntier(c.lien, std::string("nouveau ") + c.nom);
        EXPECT_TRUE(fs::is_symlink(c.lien));
        EXPECT_EQ(lire(c.cible), std::string("nouveau ") + c.nom);
    }
    // The chain of two links ends on b.txt and adds no name, so four cases leave three files, with
    // no temporary one beside them.
    EXPECT_EQ(noms(racine / "ailleurs"), (std::set<std::string>{"a.txt", "b.txt", "c.txt"}));
}

TEST_F(Dossier, LienVersUnDossierOuEnBoucleRefuse) {
    fs::create_directories(racine / "dossier");
    fs::create_symlink(racine / "dossier", racine / "vers-dossier");
    fs::create_symlink("boucle-b", racine / "boucle-a");
    fs::create_symlink("boucle-a", racine / "boucle-b");
    // Each path must fail with its own code: a folder is not replaced, directly or through a link,
    // links that point at each other end in ELOOP, and a missing parent folder is not created.
    const std::pair<fs::path, int> cas[] = {{racine / "vers-dossier", EISDIR},
                                            {racine / "dossier", EISDIR},
                                            {racine / "boucle-a", ELOOP},
                                            {racine / "absent/x.pdf", ENOENT}};
    for (const auto& [chemin, erreur] : cas) {
        SCOPED_TRACE(chemin.string());
        try {
            ecrireFichierEntier(chemin, "x");
            ADD_FAILURE() << "written";
        } catch (const ErreurFichier& e) {
            EXPECT_EQ(e.erreur(), erreur);
        }
    }
    EXPECT_TRUE(fs::is_empty(racine / "dossier"));
    // The refused write must not have put a file in the link's place either.
    EXPECT_TRUE(fs::is_symlink(racine / "vers-dossier"));
}

// Four processes writing one file over and over: each write is whole, the last one stands,
// no temporary file stays.
TEST_F(Dossier, QuatreEcrivainsLaissentUnFichierEntier) {
    const fs::path cible = racine / "fiche.pdf";
    std::vector<std::string> contenus;
    // Each content is one repeated letter with an ending, so a mixture of two writers or a file
    // cut short equals none of the four.
    for (char c : {'a', 'b', 'c', 'd'}) contenus.push_back(std::string(300'000, c) + "fin\n");
    std::vector<pid_t> enfants;
    for (const std::string& contenu : contenus) {
        const pid_t p = ::fork();
        ASSERT_GE(p, 0);
        if (p == 0) {
            // The child reports its failures, 20 at most, through its exit status. Catching
            // everything and leaving by _exit() keeps it out of the fixture's TearDown, which
            // would delete the folder while its siblings are writing.
            int echecs = 0;
            for (int i = 0; i < 20; ++i) {
                try {
                    ecrireFichierEntier(cible, contenu);
                } catch (...) {
                    ++echecs;
                }
            }
            ::_exit(echecs);
        }
        enfants.push_back(p);
    }
    for (pid_t p : enfants) {
        int etat = 0;
        ASSERT_EQ(::waitpid(p, &etat, 0), p);
        EXPECT_TRUE(WIFEXITED(etat) && WEXITSTATUS(etat) == 0);
    }
    const std::string fin = lire(cible);
    // Which process finishes last is not fixed, so any one of the four contents will do, provided
    // it is whole.
    EXPECT_NE(std::find(contenus.begin(), contenus.end(), fin), contenus.end()) << fin.size() << " bytes, mixed";
    EXPECT_EQ(noms(racine), std::set<std::string>{"fiche.pdf"});
}

// Killed between the flush and the rename: the old file stands, the temporary file left is one
// the next start knows as such. A signal handler that removes it leaves nothing.
TEST_F(Dossier, TueAvantLeRenommage) {
    const fs::path cible = racine / "progres.txt";
    poser(cible, "ancien");
    for (const bool nettoye : {false, true}) {
        SCOPED_TRACE(nettoye ? "handler" : "SIGKILL");
        const pid_t p = ::fork();
        ASSERT_GE(p, 0);
        if (p == 0) {
            // The callback runs in the child at the point between flush and rename, and ends the
            // process there in both rounds.
            ecrireFichierEntier(cible, "nouveau", [nettoye] {
                if (nettoye) {
                    effacerTemporaireEnCours();
                    ::_exit(3);
                }
                // SIGKILL cannot be caught, so no clean-up code runs and the temporary file must
                // remain.
                std::raise(SIGKILL);
            });
            ::_exit(0);
        }
        int etat = 0;
        ASSERT_EQ(::waitpid(p, &etat, 0), p);
        EXPECT_EQ(lire(cible), "ancien");
        std::set<std::string> restes = noms(racine);
        restes.erase("progres.txt");
        if (nettoye) {
            EXPECT_TRUE(restes.empty());
        } else {
            ASSERT_EQ(restes.size(), 1u);
            EXPECT_TRUE(estTemporaireDe(*restes.begin(), "progres.txt")) << *restes.begin();
            // Removed so that the second round starts from a clean folder and can expect to find
            // nothing left.
            fs::remove(racine / *restes.begin());
        }
    }
}

TEST(Temporaire, NomsReconnus) {
    // The accepted form is a dot, the file's name, a dot, six characters and ".tmp". The refused
    // ones each break one part: the plain name, five characters, a cut suffix, another file's
    // name, a wrong first character, a wrong separator.
    const std::pair<const char*, bool> cas[] = {{".progres.txt.a1B2c3.tmp", true}, {"progres.txt", false},
                                                {".progres.txt.a1B2c.tmp", false}, {".progres.txt.a1B2c3.tm", false},
                                                {".autre.txt.a1B2c3.tmp", false},  {"xprogres.txt.a1B2c3.tmp", false},
                                                {".progres.txtXa1B2c3.tmp", false}};
    for (const auto& [nom, oui] : cas) EXPECT_EQ(estTemporaireDe(nom, "progres.txt"), oui) << nom;
}

// Our words, in the language in use; never the system's English.
TEST(Raisons, DansLaLangueChoisie) {
    struct Cas {
        int erreur;
        const char* francais;
        const char* anglais;
    };
    // EDQUOT, a used-up quota, shares the sentence of ENOSPC. EMFILE stands for the codes without
    // a sentence of their own, which are told by number, 24 on Linux.
    const Cas cas[] = {
        {ENOSPC, "il n'y a plus de place sur le disque", "there is no room left on the disk"},
        {EDQUOT, "il n'y a plus de place sur le disque", "there is no room left on the disk"},
        {EACCES, "l'accès est refusé", "access is denied"},
        {EROFS, "le disque est en lecture seule", "the disk is read-only"},
        {ENOENT, "son dossier n'existe pas", "its folder does not exist"},
        {ENOTDIR, "un fichier occupe la place d'un dossier", "a file stands where a folder should be"},
        {EISDIR, "c'est un dossier, pas un fichier", "it is a folder, not a file"},
        {EIO, "le disque a signalé une erreur", "the disk reported an error"},
        {EMFILE, "erreur du système n° 24", "system error 24"},
    };
    for (const Cas& c : cas) {
        ASSERT_TRUE(choisirLangue("fr"));
        EXPECT_EQ(raisonSysteme(c.erreur), c.francais);
        ASSERT_TRUE(choisirLangue("en"));
        EXPECT_EQ(raisonSysteme(c.erreur), c.anglais);
        ASSERT_TRUE(choisirLangue("ar"));
        // For Arabic only the absence of strerror()'s text is checked, not the exact wording.
        EXPECT_EQ(raisonSysteme(c.erreur).find(std::strerror(c.erreur)), std::string::npos);
    }
    // No fixture resets the language for this test, and the choice outlasts it;
    // DisquePleinGardeLAncienFichier expects its message in French.
    choisirLangue("fr");
}

}  // namespace
}  // namespace zarkane
