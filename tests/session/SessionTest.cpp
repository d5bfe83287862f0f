// The session on the shipped 48 map, through a screen that records what it is told and answers
// the boxes as each case says.
#include "session/Session.h"

#include "atlas/Bitmap.h"
#include "quiz/Tirage.h"
#include "textes/Catalogue.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>

namespace zarkane {
namespace {

constexpr std::int32_t kAdrar = 0;
constexpr std::int32_t kAlger = 15;
constexpr std::int32_t kTissemsilt = 37;

class EcranEnregistre : public Ecran {
public:
    void setCaption(Etiquette label, const std::string& texte) override { labels[label] = texte; }
    void montrerNom(const std::string& francais, const std::string& arabe) override {
        nom = francais;
        nomArabe = arabe;
    }
    void remplirListe(const std::vector<LigneListe>& l) override {
        lignes = l;
        selection = -1;
    }
    void ListBox21Select(std::int32_t r) override { selection = r; }
    void ListBox21ChoixParValidation(bool actif) override { parValidation = actif; }
    std::int32_t MessageBox(const std::string& texte, const std::string&, std::uint32_t flags,
                            const std::string& description) override {
        ++boites;
        descriptions.push_back(description);
        return surBoite ? surBoite(texte) : ((flags & 0x0F) == MB_YESNO ? IDNO : IDOK);
    }
    std::int32_t BoiteChoix(const std::string&, const std::string&, const std::vector<std::string>& boutons,
                            const std::string&) override {
        ++boites;
        return surChoix ? surChoix(boutons) : static_cast<std::int32_t>(boutons.size()) - 1;
    }
    std::optional<std::int32_t> DemanderNombre(const std::string&, const std::string&, std::int32_t, std::int32_t,
                                               std::int32_t) override {
        ++boites;
        return surNombre ? surNombre() : std::nullopt;
    }
    void nommer(Lecteur quoi, const std::string& texte) override { lecteur[quoi] = texte; }
    void decrireLigne(std::int32_t ligne, const std::string& texte) override {
        ligneDecrite = ligne;
        descriptionLigne = texte;
    }
    void montrerCurseur(std::int32_t ligne, bool contour) override {
        curseur = ligne;
        contourSeul = contour;
    }

    std::map<Etiquette, std::string> labels;
    std::string nom, nomArabe;
    std::vector<LigneListe> lignes;
    std::int32_t selection = -1;
    bool parValidation = false;
    int boites = 0;
    std::vector<std::string> descriptions;
    std::map<Lecteur, std::string> lecteur;
    std::int32_t ligneDecrite = -1;
    std::string descriptionLigne;
    std::int32_t curseur = -1;
    bool contourSeul = false;
    std::function<std::int32_t(const std::string&)> surBoite;
    std::function<std::int32_t(const std::vector<std::string>&)> surChoix;
    std::function<std::optional<std::int32_t>()> surNombre;
};

class SessionTest : public ::testing::Test {
protected:
    void SetUp() override {
        const std::filesystem::path chemin = ZARKANE_MAP_BMP;
        if (!std::filesystem::exists(chemin)) GTEST_SKIP() << "map picture missing";
        std::ifstream flux(chemin, std::ios::binary);
        const std::vector<std::uint8_t> octets{std::istreambuf_iterator<char>(flux), std::istreambuf_iterator<char>()};
        session = std::make_unique<Session>(ecran, lireBmp(octets), tableLivree(), generateur);
        session->demarrer();
    }

public:
    Point reference(std::int32_t r) { return session->carte().table().pointReference(r); }
    void appuyer(std::int32_t r) {
        const Point p = reference(r);
        session->presse(p.x, p.y);
        session->relache(p.x, p.y);
    }
    bool rouge(std::int32_t r) { return session->carte().canvas().pixel(reference(r)) == clRed; }
    // Answers every question of a Situer series on Adrar's region: the last answer opens the end box.
    void finirSerieSituer() {
        session->situer();
        for (int i = 0; i < 10 && session->enExercice() && !session->arretee(); ++i) appuyer(kAdrar);
    }

    EcranEnregistre ecran;
    Generateur generateur;
    std::unique_ptr<Session> session;
};

TEST_F(SessionTest, DemarreAvecLesTextesDuLecteur) {
    EXPECT_EQ(ecran.lignes.size(), 48u);
    EXPECT_EQ(ecran.lignes[kAlger].lecteur, "Alger");
    EXPECT_EQ(ecran.lecteur[Lecteur::NomCarte], "Carte des wilayas");
    EXPECT_EQ(ecran.lecteur[Lecteur::AideListe], "Choisissez une wilaya par son nom");
    EXPECT_EQ(ecran.lecteur[Lecteur::ValeurBon], "Bon : 0");
    EXPECT_EQ(ecran.lecteur[Lecteur::ValeurFaux], "Faux : 0");
    EXPECT_EQ(ecran.labels[Etiquette::Label8], "Mode apprentissage");
}

// What the desktop window said by itself and the page did not: both now get it from here.
TEST_F(SessionTest, LeLecteurEntendLeCodeLeScoreEtLaQuestion) {
    session->choisir(kAlger);
    EXPECT_EQ(ecran.ligneDecrite, kAlger);
    EXPECT_EQ(ecran.descriptionLigne, "Code postal 16000");
    session->curseurMontre(true);
    EXPECT_EQ(ecran.lecteur[Lecteur::NomCarte], "Carte des wilayas : Alger, code postal 16000");

    ecran.surBoite = [](const std::string&) { return IDYES; };
    session->interrogation();  // the first question of a fresh generator asks Tissemsilt
    ASSERT_TRUE(rouge(kTissemsilt));
    EXPECT_EQ(ecran.ligneDecrite, -1);  // while a question waits no row says its code
    int reponses = 0;
    ecran.surBoite = [&](const std::string&) { return ++reponses == 1 ? IDYES : IDNO; };
    session->choisir(kTissemsilt);
    ASSERT_EQ(ecran.descriptions.size(), 2u);
    EXPECT_EQ(ecran.descriptions[1], "Bonne réponse. Wilaya demandée : Tissemsilt, code postal 38000.");
    EXPECT_EQ(ecran.lecteur[Lecteur::ValeurBon], "Bon : 1");
}

TEST_F(SessionTest, NomsArabesDansLaListeLePanneauEtLeLecteur) {
    session->choisir(kAlger);
    session->afficherNomsArabes(true);
    EXPECT_EQ(ecran.lignes[kAlger].arabe, "الجزائر");
    EXPECT_EQ(ecran.lignes[kAlger].lecteur, "Alger, الجزائر");
    EXPECT_EQ(ecran.nom, "Alger");
    EXPECT_EQ(ecran.nomArabe, "الجزائر");
    EXPECT_EQ(ecran.selection, kAlger);  // the choice stays
    session->afficherNomsArabes(false);
    EXPECT_EQ(ecran.nomArabe, "");
    EXPECT_EQ(ecran.lignes[kAlger].arabe, "");
}

// After "Terminer", the panel names the last red wilaya; the list had kept the row chosen
// before the series.
TEST_F(SessionTest, ApresUneSerieLaListeSuitLePanneau) {
    session->choisir(kAlger);
    finirSerieSituer();
    ASSERT_FALSE(session->enExercice());
    const std::int32_t courant = session->carte().Courant;
    ASSERT_TRUE(rouge(courant));
    ASSERT_NE(courant, kAlger);
    EXPECT_EQ(ecran.nom, session->carte().table().nom(courant));
    EXPECT_EQ(ecran.selection, courant);
    EXPECT_EQ(session->selection(), courant);
}

// The cursor on a red region (the asked wilaya, a verdict) is an outline only, and back again.
TEST_F(SessionTest, LeCurseurNeCouvreJamaisLeRouge) {
    session->curseurMontre(true);
    EXPECT_FALSE(ecran.contourSeul);
    ecran.surBoite = [](const std::string&) { return IDOK; };
    session->interrogation();
    session->curseurMontre(false);
    session->curseurMontre(true);  // comes onto the highlighted wilaya: the question
    EXPECT_EQ(ecran.curseur, kTissemsilt);
    EXPECT_TRUE(ecran.contourSeul);
    session->apprentissage();
    appuyer(kAlger);  // the question's red goes, Alger's comes
    EXPECT_EQ(ecran.curseur, kTissemsilt);
    EXPECT_FALSE(ecran.contourSeul);
}

// A request to quit while a box or prompt is open: it returns, nothing opens after it, and the
// session takes no more events.
struct CasArret {
    const char* nom;
    std::function<void(SessionTest&, EcranEnregistre&, Session&)> jouer;
    int boites;  // boxes opened in all
};

class SessionArret : public SessionTest, public ::testing::WithParamInterface<CasArret> {};

TEST_P(SessionArret, AucuneBoiteNeSuitLaDemandeDeQuitter) {
    GetParam().jouer(*this, ecran, *session);
    EXPECT_TRUE(session->arretee());
    EXPECT_EQ(ecran.boites, GetParam().boites);
    const std::int32_t courant = session->carte().Courant;
    appuyer(kAlger);
    session->interrogation();
    session->choisir(kAlger);
    EXPECT_EQ(ecran.boites, GetParam().boites);
    EXPECT_EQ(session->carte().Courant, courant);
}

// A window shown again after closing is a run of its own: the session takes events again.
TEST_F(SessionTest, RepriseApresArret) {
    session->arreter();
    appuyer(kAlger);
    EXPECT_FALSE(rouge(kAlger));
    session->reprendre();
    appuyer(kAlger);
    EXPECT_TRUE(rouge(kAlger));
    EXPECT_EQ(ecran.nom, "Alger");
}

INSTANTIATE_TEST_SUITE_P(
    Boites, SessionArret,
    ::testing::Values(
        CasArret{"introduction",
                 [](SessionTest&, EcranEnregistre& e, Session& s) {
                     e.surBoite = [&s](const std::string&) {
                         s.arreter();
                         return IDOK;
                     };
                     s.interrogation();
                 },
                 1},
        CasArret{"continuer",
                 [](SessionTest&, EcranEnregistre& e, Session& s) {
                     int n = 0;
                     e.surBoite = [&s, n](const std::string&) mutable {
                         if (++n == 2) s.arreter();
                         return n == 1 ? IDOK : IDYES;
                     };
                     s.interrogation();
                     s.choisir(kTissemsilt);
                 },
                 2},
        CasArret{"autre serie",
                 [](SessionTest& t, EcranEnregistre& e, Session& s) {
                     e.surChoix = [](const std::vector<std::string>& b) {
                         return static_cast<std::int32_t>(b.size()) - 2;  // "Autre série…"
                     };
                     e.surNombre = [&s]() -> std::optional<std::int32_t> {
                         s.arreter();
                         return std::nullopt;  // the prompt closed by the ending
                     };
                     t.finirSerieSituer();
                 },
                 2},
        CasArret{"fin de serie",
                 [](SessionTest& t, EcranEnregistre& e, Session& s) {
                     e.surChoix = [&s](const std::vector<std::string>&) {
                         s.arreter();
                         return -1;
                     };
                     t.finirSerieSituer();
                 },
                 1}),
    [](const ::testing::TestParamInfo<CasArret>& i) {
        std::string n = i.param.nom;
        for (char& c : n)
            if (c == ' ') c = '_';
        return n;
    });

}  // namespace
}  // namespace zarkane
