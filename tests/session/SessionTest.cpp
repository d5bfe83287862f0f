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
#include <ostream>

namespace zarkane {
namespace {

// Plays a session against a fake screen that keeps the last state it was given, and checks that
// list, panel, map and screen reader texts agree as modes, boxes and language change. Presses are
// made at a wilaya's reference point, and the red of a region is read back from the canvas at that
// same point. Two parameterized suites play a set of scenarios: one asks to quit from inside each
// kind of box, the other goes to Arabic and back and compares snapshots of the screen. The
// language outlives a session, so the fixture restores French after each test.
constexpr std::int32_t kAdrar = 0;
constexpr std::int32_t kAlger = 15;
// Rows count from 0, one less than the wilaya's number: row 37 is number 38, postal code 38000.
// This one is also the first quiz question drawn from a fresh generator, and the quiz tests depend
// on that draw.
constexpr std::int32_t kTissemsilt = 37;

class EcranEnregistre : public Ecran {
public:
    void setCaption(Etiquette label, const std::string& texte) override { labels[label] = texte; }
    void montrerNom(const std::string& n, const std::string& autre) override {
        nom = n;
        nomArabe = autre;
    }
    void remplirListe(const std::vector<LigneListe>& l) override {
        lignes = l;
        // Refilling drops the selection, as a real list box would. A test that finds the right row
        // selected after a refill thereby knows that the session selected it again.
        selection = -1;
    }
    void ListBox21Select(std::int32_t r) override { selection = r; }
    void ListBox21ChoixParValidation(bool actif) override { parValidation = actif; }
    std::int32_t MessageBox(const std::string& texte, const std::string&, std::uint32_t flags,
                            const std::string& description) override {
        ++boites;
        descriptions.push_back(description);
        // The low four bits of the flags hold the kind of buttons. Without a callback a Yes/No box
        // gets No and the others get OK, so a quiz left to itself does not go on to another
        // question.
        return surBoite ? surBoite(texte) : ((flags & 0x0F) == MB_YESNO ? IDNO : IDOK);
    }
    std::int32_t BoiteChoix(const std::string&, const std::string&, const std::vector<std::string>& boutons,
                            const std::string&) override {
        ++boites;
        // The default is the last button, which closes the series in the end box. `boites` counts
        // this box together with messages, number prompts and pupil choices.
        return surChoix ? surChoix(boutons) : static_cast<std::int32_t>(boutons.size()) - 1;
    }
    std::optional<std::int32_t> DemanderNombre(const std::string&, const std::string&, std::int32_t, std::int32_t,
                                               std::int32_t) override {
        ++boites;
        return surNombre ? surNombre() : std::nullopt;
    }
    std::optional<std::int32_t> ChoisirEleve(const ChoixEleve&) override {
        ++boites;
        return std::nullopt;
    }
    void nommer(Lecteur quoi, const std::string& texte) override { lecteur[quoi] = texte; }
    void decrireLigne(std::int32_t ligne, const std::string& texte) override {
        ligneDecrite = ligne;
        descriptionLigne = texte;
    }
    // Keeps the row and the drawing style apart, so a test can see the style change while the
    // cursor stays on the same wilaya.
    void montrerCurseur(std::int32_t ligne, bool contour) override {
        curseur = ligne;
        contourSeul = contour;
    }
    void changerLangue(const Langue& l) override { langues.emplace_back(l.code); }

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
    std::vector<std::string> langues;  // each change the shell was told of
};

class SessionTest : public ::testing::Test {
protected:
    void SetUp() override {
        const std::filesystem::path chemin = ZARKANE_MAP_BMP;
        if (!std::filesystem::exists(chemin)) GTEST_SKIP() << "map picture missing";
        session = std::make_unique<Session>(ecran, carte(), tableLivree(), generateur);
        session->demarrer();
    }
    // Runs even when an assertion has left the test early, so a failure while in Arabic does not
    // spread to the tests after it.
    void TearDown() override { choisirLangue("fr"); }

public:
    // A fresh copy of the 48 map: nothing red.
    static Bitmap carte() {
        std::ifstream flux(std::filesystem::path(ZARKANE_MAP_BMP), std::ios::binary);
        // Read again from disk at each call: changing the language needs a picture without the red
        // already painted on the current one.
        const std::vector<std::uint8_t> octets{std::istreambuf_iterator<char>(flux), std::istreambuf_iterator<char>()};
        return lireBmp(octets);
    }
    Point reference(std::int32_t r) { return session->carte().table().pointReference(r); }
    // A complete click, pressed and released at the same point. What it does depends on the mode:
    // chooses the wilaya in learning, answers or goes on in Situer, and nothing in the quiz.
    void appuyer(std::int32_t r) {
        const Point p = reference(r);
        session->presse(p.x, p.y);
        session->relache(p.x, p.y);
    }
    // Looks at a single pixel, the reference point, and takes it for the whole region. Presses use
    // the same point.
    bool rouge(std::int32_t r) { return session->carte().canvas().pixel(reference(r)) == clRed; }
    // Answers every question of a Situer series on Adrar's region, going on after each wrong
    // answer: the last answer opens the end box.
    void finirSerieSituer() {
        session->situer();
        // Each pass gives one answer, so ten passes cover the series and also bound the loop.
        // `arretee` is tested because a case's callback may stop the session from inside the end
        // box.
        for (int i = 0; i < 10 && session->enExercice() && !session->arretee(); ++i) {
            // After a wrong answer the first press only goes on to the next question; the press
            // below answers it. The state is tested again in between, since that first press may
            // have changed it.
            if (session->modes().exercices().enAttente()) appuyer(kAdrar);
            if (session->enExercice() && !session->arretee()) appuyer(kAdrar);
        }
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
    // The code is derived from the row: 15 + 1 = 16, followed by three zeros.
    EXPECT_EQ(ecran.descriptionLigne, "Code postal 16000");
    session->curseurMontre(true);
    EXPECT_EQ(ecran.lecteur[Lecteur::NomCarte], "Carte des wilayas : Alger, code postal 16000");

    ecran.surBoite = [](const std::string&) { return IDYES; };
    session->interrogation();  // the first question of a fresh generator asks Tissemsilt
    ASSERT_TRUE(rouge(kTissemsilt));
    EXPECT_EQ(ecran.ligneDecrite, -1);  // while a question waits no row says its code
    int reponses = 0;
    // Replaced after the introduction box, so the count starts with the box that follows the
    // answer. It gets Yes; a further box would get No, which keeps the quiz from running on.
    ecran.surBoite = [&](const std::string&) { return ++reponses == 1 ? IDYES : IDNO; };
    session->choisir(kTissemsilt);
    // One description from the introduction and one from the answer, so index 1 is the answer's.
    ASSERT_EQ(ecran.descriptions.size(), 2u);
    EXPECT_EQ(ecran.descriptions[1], "Bonne réponse. Wilaya demandée : Tissemsilt, code postal 38000.");
    EXPECT_EQ(ecran.lecteur[Lecteur::ValeurBon], "Bon : 1");
}

// In the quiz a press on the map answers nothing: the map's hint and description say to choose
// in the list, and learning's come back with learning.
TEST_F(SessionTest, EnInterrogationLaBulleDitDeChoisirDansLaListe) {
    EXPECT_EQ(ecran.lecteur[Lecteur::BulleCarte], "Clicker sur le wilayas");
    ecran.surBoite = [](const std::string&) { return IDOK; };
    session->interrogation();
    EXPECT_EQ(ecran.lecteur[Lecteur::BulleCarte], "Choisissez dans la liste le nom de la wilaya en rouge");
    EXPECT_EQ(ecran.lecteur[Lecteur::AideCarte], "Choisissez dans la liste le nom de la wilaya en rouge");
    // Row 30 is pressed while row 37 is asked. The press must change nothing: the asked region
    // stays red, and the panel keeps the single space it shows during a question, so the name is
    // not given away.
    const Point oran = session->carte().table().pointReference(30);
    session->presse(oran.x, oran.y);
    session->relache(oran.x, oran.y);
    EXPECT_TRUE(rouge(kTissemsilt));
    EXPECT_EQ(ecran.nom, " ");
    session->apprentissage();
    EXPECT_EQ(ecran.lecteur[Lecteur::BulleCarte], "Clicker sur le wilayas");
    EXPECT_EQ(ecran.lecteur[Lecteur::AideCarte], texte(T::LecteurAideCarte));
}

TEST_F(SessionTest, NomsArabesDansLaListeLePanneauEtLeLecteur) {
    session->choisir(kAlger);
    // The list is filled again with both names, which resets the selection in the fake screen; the
    // row found selected further down was put back by the session.
    session->afficherNomsArabes(true);
    EXPECT_EQ(ecran.lignes[kAlger].autre, "الجزائر");
    EXPECT_EQ(ecran.lignes[kAlger].lecteur, "Alger, الجزائر");
    EXPECT_EQ(ecran.nom, "Alger");
    EXPECT_EQ(ecran.nomArabe, "الجزائر");
    EXPECT_EQ(ecran.selection, kAlger);  // the choice stays
    session->afficherNomsArabes(false);
    EXPECT_EQ(ecran.nomArabe, "");
    EXPECT_EQ(ecran.lignes[kAlger].autre, "");
}

// After "Terminer", the panel names the last red wilaya; the list had kept the row chosen
// before the series.
TEST_F(SessionTest, ApresUneSerieLaListeSuitLePanneau) {
    // Gives the list a row chosen before the series, so that a selection left unchanged can be
    // told from one that follows the panel.
    session->choisir(kAlger);
    finirSerieSituer();
    ASSERT_FALSE(session->enExercice());
    const std::int32_t courant = session->carte().Courant;
    ASSERT_TRUE(rouge(courant));
    // Required for the checks below to mean something: if the series ended on Alger, the old row
    // and the expected one would be the same.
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
    // Hidden and shown again so that the cursor is placed anew, this time on the asked wilaya,
    // which is red.
    session->curseurMontre(false);
    session->curseurMontre(true);  // comes onto the highlighted wilaya: the question
    EXPECT_EQ(ecran.curseur, kTissemsilt);
    EXPECT_TRUE(ecran.contourSeul);
    session->apprentissage();
    // The press moves the red but not the cursor. Its row is no longer red, so it goes back to its
    // full drawing without having moved: the style follows the colour under it.
    appuyer(kAlger);  // the question's red goes, Alger's comes
    EXPECT_EQ(ecran.curseur, kTissemsilt);
    EXPECT_FALSE(ecran.contourSeul);
}

// A request to quit while a box or prompt is open: it returns, nothing opens after it, and the
// session takes no more events.
struct CasArret {
    const char* nom;
    // Sets up the callbacks and plays up to the box that asks to stop. It receives the fixture so
    // that a case can use its helpers, since it is not a member itself.
    std::function<void(SessionTest&, EcranEnregistre&, Session&)> jouer;
    int boites;  // boxes opened in all
};

class SessionArret : public SessionTest, public ::testing::WithParamInterface<CasArret> {};

TEST_P(SessionArret, AucuneBoiteNeSuitLaDemandeDeQuitter) {
    GetParam().jouer(*this, ecran, *session);
    EXPECT_TRUE(session->arretee());
    EXPECT_EQ(ecran.boites, GetParam().boites);
    // Taken after the stop: a press, a mode change and a choice in the list must then leave both
    // this wilaya and the number of boxes as they are.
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
    // The press made while stopped is dropped, not queued: it has no effect here, and after
    // `reprendre` the region turns red only because of a new press.
    EXPECT_FALSE(rouge(kAlger));
    session->reprendre();
    appuyer(kAlger);
    EXPECT_TRUE(rouge(kAlger));
    EXPECT_EQ(ecran.nom, "Alger");
}

// Each case stops from another kind of box: introduction, verdict, number prompt and end box. The
// counts include the box that asked to stop, so "autre serie" expects 2, the end box and the
// prompt it opened.
INSTANTIATE_TEST_SUITE_P(Boites, SessionArret,
                         ::testing::Values(CasArret{"introduction",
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
                                                        // The count is copied into the callback and kept
                                                        // there, because the callback remains in the screen
                                                        // after this function has returned and a reference
                                                        // to `n` would dangle.
                                                        e.surBoite = [&s, n](const std::string&) mutable {
                                                            if (++n == 2) s.arreter();
                                                            // The second box answers Yes, which would normally
                                                            // bring the next question; with the stop requested
                                                            // in the same callback, that Yes must not lead to
                                                            // anything more.
                                                            return n == 1 ? IDOK : IDYES;
                                                        };
                                                        s.interrogation();
                                                        s.choisir(kTissemsilt);
                                                    },
                                                    2},
                                           CasArret{"autre serie",
                                                    [](SessionTest& t, EcranEnregistre& e, Session& s) {
                                                        e.surChoix = [](const std::vector<std::string>& b) {
                                                            // With no storage attached there is no revision
                                                            // button, so "Autre série…" is the last but one: of
                                                            // three buttons, index 1.
                                                            return static_cast<std::int32_t>(b.size()) -
                                                                   2;  // "Autre série…"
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
                             // Test names may hold only letters, digits and underscores, so the
                             // spaces of the readable case names are replaced.
                             for (char& c : n)
                                 if (c == ' ') c = '_';
                             return n;
                         });

// ---- The language of the interface

// What the screen shows and says, to compare one moment with another.
struct Instantane {
    std::map<Etiquette, std::string> labels;
    std::string nom, autre;
    // A row's three texts are joined into one string, so comparing the strings compares everything
    // the row shows and says.
    std::vector<std::string> lignes;
    std::map<Lecteur, std::string> lecteur;
    std::int32_t ligneDecrite, curseur;
    std::string descriptionLigne;
    // Compares all fields, so a field added here takes part in the comparison at once;
    // `instantane` must then fill it too.
    friend bool operator==(const Instantane&, const Instantane&) = default;
};

// Lets the test framework print a snapshot as text when two differ. For the list it prints the
// number of rows and row 15 alone, so a difference in another row does not show in the message.
void PrintTo(const Instantane& i, std::ostream* os) {
    for (const auto& [e, t] : i.labels) *os << "label" << static_cast<int>(e) << "=" << t << "; ";
    *os << "nom=" << i.nom << "|" << i.autre << "; ";
    for (const auto& [l, t] : i.lecteur) *os << "lecteur" << static_cast<int>(l) << "=" << t << "; ";
    *os << "ligne " << i.ligneDecrite << " " << i.descriptionLigne << "; curseur " << i.curseur << "; ";
    *os << i.lignes.size() << " lignes: " << (i.lignes.empty() ? "" : i.lignes[15]);
}

Instantane instantane(const EcranEnregistre& e) {
    // The values follow the order of the fields, and the empty braces stand for the rows filled in
    // below. The selected row is not part of the snapshot; the test compares it with the session's
    // own.
    Instantane i{e.labels, e.nom, e.nomArabe, {}, e.lecteur, e.ligneDecrite, e.curseur, e.descriptionLigne};
    for (const LigneListe& l : e.lignes) i.lignes.push_back(l.nom + "|" + l.autre + "|" + l.lecteur);
    return i;
}

// A state to reach before the language changes. `label8Arabe` is null for the exercises, whose
// label depends on the question drawn; the test then asks only that the label differ from the
// French one.
struct CasLangue {
    const char* nom;
    std::function<void(SessionTest&, EcranEnregistre&, Session&)> jouer;
    // Label8 in Arabic once the state is played.
    const char* label8Arabe;
};

class SessionLangue : public SessionTest, public ::testing::WithParamInterface<CasLangue> {};

// To Arabic and back: the state goes on (red region, score, mode, row), everything shown is in
// Arabic in between, and back in French the screen is exactly as it was.
TEST_P(SessionLangue, AllerRetourEnArabe) {
    GetParam().jouer(*this, ecran, *session);
    const Instantane avant = instantane(ecran);
    const std::int32_t courant = session->carte().Courant;
    // Noted rather than assumed, because some states have no red at the current wilaya; the new
    // picture must match in either case.
    const bool rougeAvant = rouge(courant);
    const bool exercice = session->enExercice();
    // A label that was not set counts as empty. The snapshot is const, so `[]` cannot be used on
    // its map.
    const auto avantLabel = [&](Etiquette e) {
        const auto it = avant.labels.find(e);
        return it == avant.labels.end() ? std::string() : it->second;
    };

    // Given a picture freshly read, with no red on it: any red found afterwards was painted again
    // by the session.
    ASSERT_TRUE(session->changerLangue("ar", carte()));
    EXPECT_EQ(ecran.langues, std::vector<std::string>{"ar"});
    EXPECT_EQ(rouge(courant), rougeAvant);  // the new picture got the red region
    EXPECT_EQ(session->enExercice(), exercice);
    if (GetParam().label8Arabe)
        EXPECT_EQ(ecran.labels[Etiquette::Label8], GetParam().label8Arabe);
    else
        EXPECT_NE(ecran.labels[Etiquette::Label8], avantLabel(Etiquette::Label8));
    // Tests for the label before reading it because `[]` would insert an empty entry into the
    // recorded map, and the snapshot taken at the end would then differ from the first. Label3
    // itself must read the same in both languages.
    EXPECT_EQ(ecran.labels.count(Etiquette::Label3) ? ecran.labels.at(Etiquette::Label3) : "",
              avantLabel(Etiquette::Label3));
    EXPECT_EQ(ecran.lignes[kAlger].nom, "الجزائر");
    // `texte` answers in the current language, so this compares with the Arabic text. The next
    // check makes sure that it is not simply the French one again.
    EXPECT_EQ(ecran.lecteur[Lecteur::AideListe], texte(T::LecteurAideListe));
    EXPECT_NE(ecran.lecteur[Lecteur::AideListe], avant.lecteur.at(Lecteur::AideListe));
    EXPECT_EQ(ecran.selection, session->selection());  // the list shows the row chosen before

    ASSERT_TRUE(session->changerLangue("fr", carte()));
    // Covers labels, names, rows, reader texts and cursor at once: a text left in Arabic or lost
    // on the way makes it fail.
    EXPECT_EQ(instantane(ecran), avant);
    EXPECT_EQ(rouge(courant), rougeAvant);
}

// The cases cover learning with and without a chosen wilaya or a cursor, a quiz with a verdict
// shown, both exercises under way and the list with two names. Each is played on a new session.
INSTANTIATE_TEST_SUITE_P(
    Etats, SessionLangue,
    ::testing::Values(CasLangue{"au demarrage", [](SessionTest&, EcranEnregistre&, Session&) {}, "وضع التعلم"},
                      CasLangue{"apprentissage sur Alger",
                                [](SessionTest& t, EcranEnregistre&, Session&) { t.appuyer(kAlger); }, "وضع التعلم"},
                      CasLangue{"curseur montre",
                                [](SessionTest& t, EcranEnregistre&, Session& s) {
                                    t.appuyer(kAlger);
                                    s.curseurMontre(true);
                                },
                                "وضع التعلم"},
                      CasLangue{"interrogation apres une reponse",
                                [](SessionTest&, EcranEnregistre& e, Session& s) {
                                    e.surBoite = [](const std::string&) { return IDOK; };
                                    s.interrogation();
                                    // The first callback opened the quiz; this one answers Yes to
                                    // the box after the wrong answer, so the next question is
                                    // waiting while the label still shows the verdict.
                                    e.surBoite = [](const std::string&) { return IDYES; };
                                    s.choisir(kAdrar);  // wrong: the question was Tissemsilt; the next one waits
                                },
                                "إجابة خاطئة"},
                      CasLangue{"situer en cours",
                                [](SessionTest& t, EcranEnregistre&, Session& s) {
                                    s.situer();
                                    // The first press answers. The second goes on if that answer
                                    // was wrong, or answers the next question if it was right, so
                                    // the state reached depends on the draw.
                                    t.appuyer(kAdrar);
                                    t.appuyer(kAlger);
                                },
                                nullptr},
                      CasLangue{"numeros en cours",
                                [](SessionTest& t, EcranEnregistre&, Session& s) {
                                    s.numeros();
                                    t.appuyer(kAdrar);
                                },
                                nullptr},
                      CasLangue{"noms dans les deux ecritures",
                                [](SessionTest& t, EcranEnregistre&, Session& s) {
                                    s.afficherNomsArabes(true);
                                    t.appuyer(kAlger);
                                },
                                "وضع التعلم"}),
    [](const ::testing::TestParamInfo<CasLangue>& i) {
        std::string n = i.param.nom;
        for (char& c : n)
            if (c == ' ') c = '_';
        return n;
    });

// In an exercise the question is asked again in Arabic, by the wilaya's Arabic name.
TEST_F(SessionTest, LaQuestionEnArabe) {
    session->situer();
    // Read before the change: the question expected in Arabic is the one already being asked, not
    // a new draw.
    const std::int32_t demandee = session->modes().exercices().demandee();
    ASSERT_TRUE(session->changerLangue("ar", carte()));
    EXPECT_EQ(ecran.labels[Etiquette::Label8], formater(T::OuEst, {session->nomArabe(demandee)}));
    // U+2068 is the Unicode first strong isolate. It keeps the numbers from being reordered by the
    // right-to-left text around them.
    EXPECT_NE(ecran.labels[Etiquette::Label1].find("\u2068"), std::string::npos);  // the numbers isolated
    EXPECT_EQ(ecran.lecteur[Lecteur::Exercice].find("Série"), std::string::npos);
}

TEST_F(SessionTest, EnArabeLesNomsFrancaisVontAvecLesNomsArabes) {
    ASSERT_TRUE(session->changerLangue("ar", carte()));
    // In Arabic the same option adds the French names: the main name and the second one trade
    // places in the panel and in the rows.
    session->afficherNomsArabes(true);
    appuyer(kAlger);
    EXPECT_EQ(ecran.nom, "الجزائر");
    EXPECT_EQ(ecran.nomArabe, "Alger");
    EXPECT_EQ(ecran.lignes[kAlger].nom, "الجزائر");
    EXPECT_EQ(ecran.lignes[kAlger].autre, "Alger");
    // A reader hears the two names in the order the row shows them.
    const std::string& lecteur = ecran.lignes[kAlger].lecteur;
    // Must hold before the comparison below: a missing name would give `npos`, the largest value,
    // and the order would seem right.
    ASSERT_NE(lecteur.find("Alger"), std::string::npos);
    EXPECT_LT(lecteur.find("الجزائر"), lecteur.find("Alger"));
    EXPECT_EQ(ecran.descriptionLigne, formater(T::LecteurCodePostal, {"16000"}));
}

TEST_F(SessionTest, ChangementDeLangueRefuse) {
    appuyer(kAlger);
    const Instantane avant = instantane(ecran);
    // An unknown code is refused by returning false before anything is changed: the language, the
    // shell and the whole screen stay as they were.
    EXPECT_FALSE(session->changerLangue("xx", carte()));
    EXPECT_EQ(langue().code, "fr");
    EXPECT_TRUE(ecran.langues.empty());
    EXPECT_EQ(instantane(ecran), avant);
    // While a box of the modes is open, as for the edition.
    bool refuse = false;
    ecran.surBoite = [&](const std::string&) {
        // Tried from inside the introduction box, while the mode's own call is still running. The
        // result is noted here and checked once that call has returned.
        refuse = !session->changerLangue("ar", carte());
        return IDOK;
    };
    session->interrogation();
    EXPECT_TRUE(refuse);
    EXPECT_EQ(langue().code, "fr");
    // A picture that does not fit the map is reported by an exception, not by false. It is tried
    // with no box open, so the refusal tested just before cannot hide it.
    EXPECT_THROW(session->changerLangue("ar", Bitmap(10, 10)), std::invalid_argument);
}

}  // namespace
}  // namespace zarkane
