// The session keeping the exercises' answers: what is recorded, the end box's "Réviser", the
// pupils asked for, the stopwatch and its record, and "Mes progrès"'s contents.
#include "session/Session.h"

#include "atlas/Bitmap.h"
#include "quiz/Tirage.h"
#include "textes/Catalogue.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>

namespace zarkane {
namespace {

// Drives a whole session through two fakes, a storage held in a string and a screen that records
// its calls, and checks what is kept from the answers. The fixture builds the session on the map
// picture with a clock the tests move by hand; a test then attaches the storage, starts an
// exercise and has a helper answer the series. What comes out is read from the recorded boxes,
// from the progress view and from the stored text parsed again. The order matters: text to be
// loaded goes into the storage before it is attached, and the callbacks answering boxes are set
// before the call that opens them.
class StockageMemoire : public Stockage {
public:
    // Hands back what was last written, or what a test put in `texte` beforehand, so one field
    // serves both as the input of a case and as its result.
    std::string lire() override { return texte; }
    void ecrire(const std::string& t) override {
        // Throws before touching `texte` or the counter: a refused write leaves the previous text
        // whole and does not count in `ecritures`. The words of the exception matter, since tests
        // look for them in the message shown to the user.
        if (plein) throw std::runtime_error("disque plein");
        texte = t;
        ++ecritures;
    }
    // Empties the text as a real move of the file would, and returns a fixed name that the
    // unreadable file test expects to find in the message.
    std::string mettreDeCote() override {
        texte.clear();
        return "progres-1.illisible";
    }
    std::string lieu() const override { return "/media/cle/zarkane"; }
    std::string texte;
    int ecritures = 0;
    bool plein = false;
};

// Records the boxes and the stopwatch; answers the end box and the pupils' box as a case says.
class EcranProgres : public Ecran {
public:
    void setCaption(Etiquette label, const std::string& t) override { labels[label] = t; }
    void montrerNom(const std::string&, const std::string&) override {}
    void remplirListe(const std::vector<LigneListe>&) override {}
    void ListBox21Select(std::int32_t) override {}
    void ListBox21ChoixParValidation(bool) override {}
    std::int32_t MessageBox(const std::string& t, const std::string&, std::uint32_t, const std::string&) override {
        messages.push_back(t);
        // Answers OK whatever buttons were asked for, so a Yes/No question put through here is not
        // answered Yes. The closing test relies on this to see the close refused.
        return IDOK;
    }
    std::int32_t BoiteChoix(const std::string& t, const std::string&, const std::vector<std::string>& b,
                            const std::string&) override {
        // The text and the buttons are recorded before the callback runs, so a callback that
        // starts another series still leaves this box counted, and `repondreTour` can detect it by
        // the size of `boutons`.
        textesChoix.push_back(t);
        boutons.push_back(b);
        // Without a callback the last button is pressed. In the end boxes checked here that is
        // "Terminer": with three buttons the index returned is 2.
        return surChoix ? surChoix(b) : static_cast<std::int32_t>(b.size()) - 1;
    }
    std::optional<std::int32_t> DemanderNombre(const std::string&, const std::string&, std::int32_t, std::int32_t,
                                               std::int32_t) override {
        return std::nullopt;
    }
    std::optional<std::int32_t> ChoisirEleve(const ChoixEleve& c) override {
        choixEleves.push_back(c);
        // With no callback set this is a cancelled choice, which starts no exercise. A test that
        // keeps several named pupils must therefore set `surEleve` to get a series running.
        return surEleve ? surEleve(c) : std::nullopt;
    }
    void montrerEleve(const std::string& t) override { eleves.push_back(t); }
    void nommer(Lecteur, const std::string&) override {}
    void decrireLigne(std::int32_t, const std::string&) override {}
    void montrerCurseur(std::int32_t, bool) override {}
    void montrerChrono(const std::string& t) override { chrono = t; }
    void changerLangue(const Langue&) override {}

    std::map<Etiquette, std::string> labels;
    std::vector<std::string> messages, textesChoix;
    std::vector<std::vector<std::string>> boutons;
    std::string chrono;
    std::function<std::int32_t(const std::vector<std::string>&)> surChoix;
    std::vector<ChoixEleve> choixEleves;
    std::vector<std::string> eleves;  // each text montrerEleve was given
    std::function<std::optional<std::int32_t>(const ChoixEleve&)> surEleve;
};

// Looks a button up by its text in the current language and gives its index, which is what
// `BoiteChoix` returns. A missing button gives -1, so the same helper serves to press a button and
// to assert that it is not offered.
std::int32_t indice(const std::vector<std::string>& boutons, T id) {
    const auto it = std::find(boutons.begin(), boutons.end(), texte(id));
    return it == boutons.end() ? -1 : static_cast<std::int32_t>(it - boutons.begin());
}

class ProgresSession : public ::testing::Test {
protected:
    void SetUp() override {
        const std::filesystem::path chemin = ZARKANE_MAP_BMP;
        // Skipping here leaves `session` null; the framework then does not run the test body, so
        // the bodies can use the pointer without checking it.
        if (!std::filesystem::exists(chemin)) GTEST_SKIP() << "map picture missing";
        std::ifstream flux(chemin, std::ios::binary);
        // The raw bytes are kept, not just the decoded picture, because the tests that change the
        // edition or the language must decode a fresh bitmap from them.
        octets.assign(std::istreambuf_iterator<char>(flux), std::istreambuf_iterator<char>());
        session = std::make_unique<Session>(ecran, lireBmp(octets), tableLivree(), generateur);
        // The clock reads `maintenant` at each call, so adding to that field is all it takes to
        // let time pass. It is set before `demarrer` so that no step of the session sees another
        // clock.
        session->horloge = [this] { return maintenant; };
        session->demarrer();
    }

    // Answers the round's questions in Numéros through the list: right when `juste` says so
    // (else the next row is given), going on after each wrong one.
    void repondreTour(const std::function<bool(std::int32_t)>& juste) {
        while (session->enExercice() && !ecranFerme()) {
            const auto& x = session->modes().exercices();
            // After a wrong answer the exercise waits; choosing any row then moves on and is not
            // taken as an answer. Without this step the next choice would be spent on leaving the
            // wait and would not count.
            if (x.enAttente()) session->choisir(0);
            // Checked after leaving the wait, since going on may have passed the last question;
            // there would then be no question to read below.
            if (x.rang() >= static_cast<std::int32_t>(x.questions().size())) break;
            const std::int32_t d = x.demandee();
            // Three seconds pass before each answer, in milliseconds: a series of ten takes
            // 30,000, shown as 0 min 30 s.
            maintenant += 3'000;
            const std::size_t boites = ecran.boutons.size();
            // `juste` is called exactly once per question, so callers may count in it or move the
            // clock in it. The wrong row is the next one and wraps round: for 5 it is 6, for 47 it
            // is 0.
            session->choisir(juste(d) ? d : (d + 1) % 48);
            // Leaving as soon as a box appears keeps the helper to one series: the box's answer
            // may have started another, which the loop condition alone would go on answering.
            if (ecran.boutons.size() != boites) break;  // the end box was shown
        }
    }
    bool ecranFerme() const { return false; }

    EcranProgres ecran;
    Generateur generateur;
    StockageMemoire stockage;
    std::vector<std::uint8_t> octets;
    // Declared after the screen, the generator and the storage, so it is destroyed before them and
    // cannot outlive what it was given.
    std::unique_ptr<Session> session;
    std::int64_t maintenant = 1'000'000;
};

// Every answer is wrong, the case that brings the revision button once a storage is attached. Its
// absence here therefore comes from the missing storage and not from the score.
TEST_F(ProgresSession, SansStockageRienNeChange) {
    session->numeros();
    repondreTour([](std::int32_t) { return false; });
    ASSERT_EQ(ecran.boutons.size(), 1u);
    EXPECT_EQ(indice(ecran.boutons[0], T::ProgresReviser), -1);
    EXPECT_EQ(ecran.chrono, "");
    EXPECT_TRUE(session->vueProgres(Exercice::Numeros).rienGarde);
}

TEST_F(ProgresSession, LesReponsesSontGardeesEtReviserEstOffert) {
    session->conserver(stockage);
    // Attaching an empty storage only reads it; the first write comes with the first answer.
    EXPECT_EQ(stockage.ecritures, 0);
    session->numeros();
    // A copy, because accepting the revision in the end box replaces the exercise's questions, and
    // the original series is needed afterwards to know which wilayas were missed.
    const std::vector<std::int32_t> serie = session->modes().exercices().questions();
    // The first three wrong, the others right.
    std::int32_t rang = 0;
    ecran.surChoix = [](const std::vector<std::string>& b) { return indice(b, T::ProgresReviser); };
    // The counter goes 1, 2, 3 for the wrong answers and 4 to 10 for the right ones, hence 3 to
    // revise and 7 being learnt.
    repondreTour([&](std::int32_t) { return ++rang > 3; });
    // One write per answer, right or wrong: nothing is held back until the end of the series.
    EXPECT_EQ(stockage.ecritures, 10);
    ASSERT_EQ(ecran.boutons.size(), 1u);
    EXPECT_EQ(ecran.boutons[0], (std::vector<std::string>{"Refaire les questions manquées", "Série suivante",
                                                          "Autre série…", "Exercice de révision", "Terminer"}));
    // "Exercice de révision" chosen: a revision series holding the three wilayas to revise.
    ASSERT_TRUE(session->enExercice());
    // Three missed wilayas cannot fill a series, yet it still has ten questions. The loop asserts
    // only that the three are among them, at whatever rank they were drawn.
    const auto& revision = session->modes().exercices().questions();
    EXPECT_EQ(revision.size(), 10u);
    for (int i = 0; i < 3; ++i)
        EXPECT_NE(std::find(revision.begin(), revision.end(), serie[static_cast<std::size_t>(i)]), revision.end());
    EXPECT_EQ(ecran.labels[Etiquette::Label1], "Révision — question 1 sur 10");

    const Session::VueProgres v = session->vueProgres(Exercice::Numeros);
    EXPECT_FALSE(v.rienGarde);
    EXPECT_EQ(std::count(v.bandes.begin(), v.bandes.end(), Bande::AReviser), 3);
    // Right once: being learnt, not yet known.
    EXPECT_EQ(std::count(v.bandes.begin(), v.bandes.end(), Bande::Connue), 0);
    EXPECT_EQ(std::count(v.bandes.begin(), v.bandes.end(), Bande::EnCours), 7);
    EXPECT_EQ(v.reponses, "Réponses justes : 7 sur 10");
    EXPECT_EQ(v.comptes,
              "Connues\u00a0:\u00a00 — En cours\u00a0:\u00a07 — À revoir\u00a0:\u00a03 — Pas encore "
              "demandées\u00a0:\u00a038");
    ASSERT_EQ(v.confusions.size(), 3u);
    // `b` is the wrong row that `repondreTour` gave for `a`. A confusion is written with the lower
    // row first whichever was asked, hence min and max: asked 47 and answered 0, the pair reads
    // row 0, then row 47.
    const std::int32_t a = serie[0], b = (serie[0] + 1) % 48;
    const std::string& nomA = session->carte().table().nom(std::min(a, b));
    const std::string& nomB = session->carte().table().nom(std::max(a, b));
    EXPECT_NE(std::find(v.confusions.begin(), v.confusions.end(), nomA + " ↔ " + nomB + " ×1"), v.confusions.end());
    // The sheet is found by row, counted from 0, but prints the wilaya's number, counted from 1:
    // row 15 shows (16). Unlike the confusion, it keeps the direction: asked `a`, pointed at `b`.
    EXPECT_EQ(v.fiches[static_cast<std::size_t>(a)],
              session->carte().table().nom(a) + " (" + std::to_string(a + 1) +
                  ") — À revoir : 0 bonne réponse sur 1. Désignée à sa place : " + session->carte().table().nom(b) +
                  " ×1.");
    // Situer has nothing yet.
    EXPECT_EQ(session->vueProgres(Exercice::Situer).reponses, "Réponses justes : 0 sur 0");
}

// With nothing missed, both the button to redo the missed questions and the revision one
// disappear, and the three that remain keep their order.
TEST_F(ProgresSession, ToutJusteSansReviserDansLaBoiteDeFin) {
    session->conserver(stockage);
    session->numeros();
    repondreTour([](std::int32_t) { return true; });
    ASSERT_EQ(ecran.boutons.size(), 1u);
    EXPECT_EQ(ecran.boutons[0], (std::vector<std::string>{"Série suivante", "Autre série…", "Terminer"}));
}

TEST_F(ProgresSession, ChronometreTempsEtRecord) {
    session->conserver(stockage);
    session->chronometre(true);
    EXPECT_EQ(ecran.chrono, "") << "nothing is timed in learning";
    session->numeros();
    EXPECT_EQ(ecran.chrono, "Temps : 0 min 00 s");
    // The time has to be read from inside the callback: it stays displayed while the end box is
    // open and is cleared once the session is back in learning, so reading it after the series
    // would find it empty.
    std::string pendantLaBoite;
    ecran.surChoix = [&](const std::vector<std::string>&) {
        pendantLaBoite = ecran.chrono;
        return -1;
    };
    repondreTour([](std::int32_t) { return true; });  // 10 answers, 3 s each
    ASSERT_EQ(ecran.textesChoix.size(), 1u);
    EXPECT_NE(ecran.textesChoix[0].find("\n\nTemps : 0 min 30 s\nNouveau record !"), std::string::npos)
        << ecran.textesChoix[0];
    EXPECT_EQ(pendantLaBoite, "Temps : 0 min 30 s");
    EXPECT_EQ(ecran.chrono, "") << "back in learning";
    // The record goes with its score, here ten right out of ten, and is kept for the exercise that
    // was played.
    EXPECT_EQ(session->vueProgres(Exercice::Numeros).record, "Meilleur temps à 10 sur 10 : 0 min 30 s");

    // A slower 10 of 10 is no record; a series with a mistake makes none either.
    ecran.surChoix = [](const std::vector<std::string>& b) { return indice(b, T::SerieSuivante); };
    session->numeros();
    ecran.surChoix = nullptr;
    // The callback adds one second to the three of `repondreTour`, before the answer is given. Ten
    // questions at 4 s make 40 s, slower than the 30 s on record, so the time is shown without the
    // record line.
    repondreTour([this](std::int32_t) {
        maintenant += 1'000;
        return true;
    });
    ASSERT_GE(ecran.textesChoix.size(), 2u);
    EXPECT_EQ(ecran.textesChoix.back().find("Nouveau record"), std::string::npos);
    EXPECT_NE(ecran.textesChoix.back().find("Temps : 0 min 40 s"), std::string::npos);
}

// The stopwatch is off unless `chronometre` is called: the clock still advances between the
// answers, but neither the window nor the end box shows a time.
TEST_F(ProgresSession, ChronometreEteintRienDansLaBoite) {
    session->conserver(stockage);
    session->numeros();
    repondreTour([](std::int32_t) { return true; });
    ASSERT_EQ(ecran.textesChoix.size(), 1u);
    EXPECT_EQ(ecran.textesChoix[0].find("Temps"), std::string::npos);
    EXPECT_EQ(ecran.chrono, "");
}

TEST_F(ProgresSession, ElevesDemandesALaPremiereSerieSeulement) {
    // The number after `fin` counts the lines before it: the header and two pupils make 3. The
    // text must be in place before `conserver`, which loads it.
    stockage.texte = "zarkane-progres 1\neleve Amina\neleve Yacine\nfin 3\n";
    session->conserver(stockage);
    ecran.surEleve = [](const ChoixEleve& c) {
        EXPECT_EQ(c.noms, (std::vector<std::string>{"Moi", "Amina", "Yacine", "Anonyme"}));
        EXPECT_EQ(c.choisi, 0) << "the unnamed pupil, chosen at start";
        EXPECT_EQ(c.texte, "Qui fait l'exercice ?");
        // Index 2 in the list just checked is Yacine: the unnamed pupil comes first at 0 and Amina
        // is at 1.
        return std::optional<std::int32_t>(2);
    };
    session->numeros();
    ASSERT_EQ(ecran.choixEleves.size(), 1u);
    repondreTour([](std::int32_t) { return true; });
    session->numeros();  // not asked again
    EXPECT_EQ(ecran.choixEleves.size(), 1u);
    // Parsing the stored text again checks what would be found at the next start, not just the
    // session's memory. Only the chosen pupil has answers.
    const Progres p = lireProgres(stockage.texte);
    EXPECT_EQ(comptes(*p.eleves.at("Yacine").carnet(Edition::Wilayas48, Exercice::Numeros), 48).demandes, 10);
    EXPECT_TRUE(p.eleves.at("Amina").vide());
}

// Escape, Cancel or the close box: no exercise starts, and the next one asks again.
TEST_F(ProgresSession, ChoixAnnuleNeCommenceRien) {
    stockage.texte = "zarkane-progres 1\neleve Amina\neleve Yacine\nfin 3\n";
    session->conserver(stockage);
    // Each exercise is started through a pointer to its method, with no `surEleve` set, so both
    // choices are cancelled. The second is asked although the first was already shown: a cancelled
    // choice does not count as made.
    for (const auto exercice : {&Session::numeros, &Session::situer}) {
        const std::size_t avant = ecran.choixEleves.size();
        (session.get()->*exercice)();
        EXPECT_EQ(ecran.choixEleves.size(), avant + 1);
        EXPECT_FALSE(session->enExercice());
        EXPECT_EQ(ecran.labels[Etiquette::Label8], "Mode apprentissage");
    }
    // The empty name is the unnamed pupil, still chosen as at the start. An empty optional would
    // mean the anonymous choice, under which nothing is kept.
    EXPECT_EQ(session->conservation()->eleve(), std::optional<std::string>(""));
    EXPECT_TRUE(ecran.eleves.empty()) << "nobody named: nothing runs";
}

// A class of 40 taking turns on one PC without restarting: each pupil chosen from "Changer
// d'élève…" gets her own answers, and the window names her while her exercise runs.
TEST_F(ProgresSession, QuarantEleves_ChacunSesReponses) {
    std::string texte = "zarkane-progres 1\n";
    std::vector<std::string> noms;
    for (int i = 0; i < 40; ++i) noms.push_back("Élève" + std::to_string(100 + i));
    // One name is in Arabic script and holds a space, so it checks that a name is kept whole
    // through the list, the window and the stored text.
    noms.back() = "عبد القادر";
    for (const std::string& n : noms) texte += "eleve " + n + "\n";
    stockage.texte = texte + "fin 41\n";  // the count of lines before it
    session->conserver(stockage);
    // Turns a name into its place in the list offered, shifted by the unnamed entry at the head. A
    // name not found gives no value, which the session takes as a cancelled choice.
    const auto rang = [](const ChoixEleve& c, const std::string& nom) {
        const auto it = std::find(c.noms.begin(), c.noms.end(), nom);
        return it == c.noms.end() ? std::optional<std::int32_t>() : static_cast<std::int32_t>(it - c.noms.begin());
    };
    for (const std::string& nom : {noms[7], noms[39], noms[22]}) {
        // The callback refers to the loop's `nom`, so it is set again on each turn and used within
        // it. The choice happens in `changerEleve`; starting the exercise then opens no second
        // one.
        ecran.surEleve = [&](const ChoixEleve& c) {
            EXPECT_EQ(c.noms.size(), 42u) << "40 names, Moi and Anonyme";
            return rang(c, nom);
        };
        session->changerEleve();
        EXPECT_EQ(session->conservation()->eleve(), std::optional<std::string>(nom));
        session->numeros();
        EXPECT_EQ(ecran.eleves.back(), "Élève : " + nom);
        repondreTour([](std::int32_t) { return true; });
        session->apprentissage();
        EXPECT_EQ(ecran.eleves.back(), "");
    }
    EXPECT_EQ(ecran.choixEleves.size(), 3u) << "chosen from the menu, never asked again at the exercise";
    const Progres p = lireProgres(stockage.texte);
    for (const std::string& nom : {noms[7], noms[39], noms[22]})
        EXPECT_EQ(comptes(*p.eleves.at(nom).carnet(Edition::Wilayas48, Exercice::Numeros), 48).demandes, 10) << nom;
    EXPECT_TRUE(p.eleves.at(noms[0]).vide());
}

// Changing pupil in the middle of a series: the rest of its answers are the new pupil's, and the
// window says so at once; cancelled, nothing changes.
TEST_F(ProgresSession, ChangerDElevePendantUneSerie) {
    stockage.texte = "zarkane-progres 1\neleve Amina\neleve Yacine\nfin 3\n";
    session->conserver(stockage);
    // Index 1 is Amina, after the unnamed entry at 0. This answers the question asked by the first
    // exercise.
    ecran.surEleve = [](const ChoixEleve&) { return std::optional<std::int32_t>(1); };
    session->numeros();
    EXPECT_EQ(ecran.eleves, (std::vector<std::string>{"Élève : Amina"}));
    ecran.surEleve = [](const ChoixEleve& c) {
        EXPECT_EQ(c.choisi, 1) << "Amina, chosen before";
        return std::nullopt;
    };
    session->changerEleve();
    EXPECT_EQ(ecran.eleves.size(), 1u) << "unchanged, not said again";
    // The last entry is the anonymous one: two names and the unnamed pupil before it put it at
    // index 3.
    ecran.surEleve = [](const ChoixEleve& c) { return std::optional<std::int32_t>(c.noms.size() - 1); };
    session->changerEleve();
    EXPECT_EQ(ecran.eleves.back(), "Élève : Anonyme");
    EXPECT_TRUE(session->enExercice());
}

TEST_F(ProgresSession, RetirerUnEleveNeLeDemandePlus) {
    stockage.texte = "zarkane-progres 1\neleve Amina\neleve Yacine\nfin 3\n";
    session->conserver(stockage);
    EXPECT_FALSE(session->retirerEleve("Inconnue"));
    // The removal is written at once, so the stored text no longer has the pupil; an unknown name,
    // just before, is refused with false.
    ASSERT_TRUE(session->retirerEleve("Yacine"));
    EXPECT_EQ(lireProgres(stockage.texte).eleves.count("Yacine"), 0u);
    // One pupil left: the first exercise asks no one.
    session->numeros();
    EXPECT_TRUE(ecran.boutons.empty());
    EXPECT_TRUE(ecran.messages.empty());
}

TEST_F(ProgresSession, UnSeulEleveJamaisDemande) {
    session->conserver(stockage);
    session->numeros();
    EXPECT_TRUE(ecran.boutons.empty());
}

TEST_F(ProgresSession, AnonymeNeGardeRien) {
    session->conserver(stockage);
    // An empty optional chooses the anonymous pupil. The storage stays attached, yet ten wrong
    // answers cause no write and no revision offer.
    session->choisirEleve(std::nullopt);
    session->numeros();
    repondreTour([](std::int32_t) { return false; });
    EXPECT_EQ(stockage.ecritures, 0);
    EXPECT_TRUE(session->vueProgres(Exercice::Numeros).rienGarde);
    EXPECT_EQ(indice(ecran.boutons.back(), T::ProgresReviser), -1);
}

TEST_F(ProgresSession, EffacerEtEcritureImpossible) {
    session->conserver(stockage);
    // Set after the storage is attached, so loading succeeds and it is the answers' writes that
    // fail. Ten failures give a single message.
    stockage.plein = true;
    session->numeros();
    repondreTour([](std::int32_t) { return false; });
    // Said once, after the answer that failed, never inside the end box.
    ASSERT_EQ(ecran.messages.size(), 1u);
    EXPECT_NE(ecran.messages[0].find("disque plein"), std::string::npos);
    stockage.plein = false;
    // Erasing also drops the answers that could not be written: the view falls to 0 out of 0, and
    // the text stored afterwards holds none of them.
    session->effacerProgres();
    EXPECT_EQ(session->vueProgres(Exercice::Numeros).reponses, "Réponses justes : 0 sur 0");
    EXPECT_TRUE(lireProgres(stockage.texte).vide());
}

// Answers the storage refused are tried again at close: written once it takes them; while it
// refuses, a box says how many would be lost and where, and asks before closing.
TEST_F(ProgresSession, ReponsesNonEcritesReessayeesALaFermeture) {
    session->conserver(stockage);
    EXPECT_TRUE(session->fermetureAcceptee());  // nothing waits: no box
    EXPECT_TRUE(ecran.messages.empty());
    stockage.plein = true;
    session->numeros();
    const std::vector<std::int32_t> q = session->modes().exercices().questions();
    // Right answers, so nothing waits between them and three choices are three answers. All three
    // writes are refused, but only the first failure opens a box.
    for (int i = 0; i < 3; ++i) session->choisir(q[static_cast<std::size_t>(i)]);
    ASSERT_EQ(ecran.messages.size(), 1u);
    EXPECT_EQ(stockage.ecritures, 0);

    EXPECT_FALSE(session->fermetureAcceptee());  // the box is not answered "Oui"
    ASSERT_EQ(ecran.messages.size(), 2u);
    EXPECT_EQ(ecran.messages[1],
              "3 réponses n'ont pas pu être enregistrées (disque plein). Si Zarkane se ferme maintenant, elles seront "
              "perdues. Pour les garder, libérez de la place sur le disque du dossier /media/cle/zarkane, puis fermez "
              "de nouveau.\n\nFermer quand même ?");
    // Tries the write again and returns the reason it failed, or an empty string when nothing is
    // left to write. It opens no box itself: the message count is still 2 further down.
    EXPECT_NE(session->essaiAvantFermeture(), "");

    stockage.plein = false;  // room made again
    EXPECT_EQ(session->essaiAvantFermeture(), "");
    EXPECT_TRUE(session->fermetureAcceptee());
    EXPECT_EQ(ecran.messages.size(), 2u);
    const Progres lu = lireProgres(stockage.texte);
    // The answers belong to the unnamed pupil, stored under an empty name. All three are there
    // although the storage refused them at first.
    const Carnet* c = lu.eleves.at("").carnet(Edition::Wilayas48, Exercice::Numeros);
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(comptes(*c, 48).demandes, 3);
}

// What "Mes progrès" offers both shells: the pupils in its order, the one chosen, and which of
// its buttons act.
struct CasEleves {
    const char* nom;
    bool conserver;
    const char* garde;                   // the kept text
    std::optional<std::string> choisir;  // chosen before the view opens; nullopt: "Anonyme"
    std::vector<std::string> noms;       // expected, in order
    // Index into `noms`, not into the choice box's list; empty when the anonymous choice leaves no
    // row selected.
    std::optional<std::size_t> choisi;
    bool retirer, effacer;
};

// Found by the test framework by its name and signature: a failing case is shown by its name
// instead of its raw bytes.
void PrintTo(const CasEleves& c, std::ostream* os) { *os << c.nom; }

class ElevesDeLaVue : public ProgresSession, public ::testing::WithParamInterface<CasEleves> {};

TEST_P(ElevesDeLaVue, OrdreChoixEtBoutons) {
    const CasEleves& c = GetParam();
    stockage.texte = c.garde;
    if (c.conserver) {
        // The case without storage also skips the choice of a pupil, so it checks the view of a
        // session that was never given anything to keep.
        session->conserver(stockage);
        EXPECT_TRUE(session->choisirEleve(c.choisir));
    }
    const Session::ElevesProgres e = session->elevesProgres();
    EXPECT_EQ(e.noms, c.noms);
    EXPECT_EQ(e.choisi, c.choisi);
    EXPECT_EQ(e.choix, c.conserver);
    EXPECT_EQ(e.retirer, c.retirer);
    for (Exercice x : {Exercice::Situer, Exercice::Numeros}) EXPECT_EQ(session->vueProgres(x).effacer, c.effacer);
}

// Stored with Yacine first, so the alphabetical order expected from the view cannot come from the
// file's order.
const char* const kDeuxEleves = "zarkane-progres 1\neleve Yacine\neleve Amina\nfin 3\n";

// The unnamed pupil, written "", gets a row when chosen, even with nothing kept, and is left out
// in the third case, where Yacine is chosen instead. Removing is offered for a named pupil alone,
// while erasing needs a chosen pupil, named or not; the anonymous choice allows neither.
INSTANTIATE_TEST_SUITE_P(
    ProgresSession, ElevesDeLaVue,
    ::testing::Values(
        CasEleves{"RienNEstGarde", false, "", std::string(), {}, std::nullopt, false, false},
        CasEleves{"MoiAvantQuIlAitRepondu", true, "", std::string(), {""}, 0, false, true},
        CasEleves{
            "NommesParOrdreAlphabetique", true, kDeuxEleves, std::string("Yacine"), {"Amina", "Yacine"}, 1, true, true},
        CasEleves{
            "MoiEnTeteQuandIlNEstPasGarde", true, kDeuxEleves, std::string(), {"", "Amina", "Yacine"}, 0, false, true},
        CasEleves{"Anonyme", true, kDeuxEleves, std::nullopt, {"Amina", "Yacine"}, std::nullopt, false, false}),
    [](const auto& info) { return std::string(info.param.nom); });

// Outside an exercise the view opens on Situer, both at the start and back in learning; during one
// it follows the exercise that is running.
TEST_F(ProgresSession, LaVueSOuvreSurLExerciceEnCours) {
    EXPECT_EQ(session->exerciceProgres(), Exercice::Situer);
    session->numeros();
    EXPECT_EQ(session->exerciceProgres(), Exercice::Numeros);
    session->situer();
    EXPECT_EQ(session->exerciceProgres(), Exercice::Situer);
    session->apprentissage();
    EXPECT_EQ(session->exerciceProgres(), Exercice::Situer);
}

TEST_F(ProgresSession, FichierIllisibleMisDeCoteAvecUnMessage) {
    // Stops in the middle of a line and has no `fin` line, so it is read as incomplete.
    // `conserver` then sets the file aside and says so in one box, naming the new file.
    stockage.texte = "zarkane-progres 1\neleve\ncarnet 48 num";
    session->conserver(stockage);
    ASSERT_EQ(ecran.messages.size(), 1u);
    EXPECT_NE(ecran.messages[0].find("progres-1.illisible"), std::string::npos);
    EXPECT_NE(ecran.messages[0].find("incomplet"), std::string::npos);
}

TEST_F(ProgresSession, LesEditionsOntChacuneLeurProgres) {
    session->conserver(stockage);
    session->numeros();
    repondreTour([](std::int32_t) { return false; });
    const auto b58 = lireBmp(octets);  // any picture will do for the bands: only the table counts
    // The end box was closed by its last button, so no exercise is running when the edition
    // changes. The ten wrong answers stay with the 48 wilayas: all 58 bands start as not asked.
    ASSERT_TRUE(session->changerEdition(Edition::Wilayas58, b58));
    const Session::VueProgres v = session->vueProgres(Exercice::Numeros);
    EXPECT_EQ(v.bandes.size(), 58u);
    EXPECT_EQ(std::count(v.bandes.begin(), v.bandes.end(), Bande::PasDemandee), 58);
}

// The view names the wilayas as the list does: in Arabic, by their Arabic names.
TEST_F(ProgresSession, LaVueNommeLesWilayasDansLaLangueChoisie) {
    // The `eleve` line without a name is the unnamed pupil. The kept line for row 15 gives one
    // confusion with row 8, shown with the lower row first: Blida, then Alger.
    stockage.texte = "zarkane-progres 1\neleve\ncarnet 48 numeros\nw 15 2 1 jf 8:1\nfin 4\n";
    session->conserver(stockage);
    const auto enFrancais = session->vueProgres(Exercice::Numeros);
    ASSERT_EQ(enFrancais.confusions.size(), 1u);
    EXPECT_EQ(enFrancais.confusions[0], "Blida ↔ Alger ×1");
    ASSERT_TRUE(session->changerLangue("ar", lireBmp(octets)));
    const auto enArabe = session->vueProgres(Exercice::Numeros);
    // Back to French before the assertions that may leave the test: the language belongs to the
    // program and not to the session, and this fixture does not reset it, so later tests would
    // find Arabic texts.
    ASSERT_TRUE(session->changerLangue("fr", lireBmp(octets)));
    ASSERT_EQ(enArabe.confusions.size(), 1u);
    for (const std::string& t : {enArabe.confusions[0], enArabe.fiches[15]}) {
        EXPECT_NE(t.find("الجزائر"), std::string::npos) << t;
        EXPECT_NE(t.find("البليدة"), std::string::npos) << t;
        EXPECT_EQ(t.find("Alger"), std::string::npos) << t;
    }
}

}  // namespace
}  // namespace zarkane
