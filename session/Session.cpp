/*
 * Carries a shell's events to the quiz modes and brings what the modes write back to the screen.
 * The way back goes through Relais, which keeps captions, row, verdict and cursor in the Session
 * before passing them on, so they can be described to a screen reader or written again in another
 * language. User actions go through evenement, which lets the modes react, then brings cursor,
 * hint, stopwatch and pupil in line and shows any queued message. The modes are built on the map
 * and on Relais, so a change of edition has to replace map and modes in a fixed order.
 */
#include "Session.h"
#include "Suivi.h"

#include "quiz/Geographie.h"
#include "textes/Catalogue.h"

#include <string_view>
#include <utility>

namespace zarkane {

namespace {

// Trims spaces at both ends, so a caption made only of spaces counts as empty for the callers. For
// "  16 " the first kept index is 2 and the last is 3, which gives a length of 2 and "16".
std::string sansEspaces(std::string_view t) {
    const auto debut = t.find_first_not_of(' ');
    if (debut == std::string_view::npos) return {};
    return std::string(t.substr(debut, t.find_last_not_of(' ') - debut + 1));
}

}  // namespace

// The window the modes talk to: what they write is kept, described and passed on.
class Session::Relais : public Fenetre {
public:
    explicit Relais(Session& s) : s_(s) {}

    void setCaption(Etiquette label, const std::string& texte) override {
        switch (label) {
        // The name is not forwarded as a caption: ecrireNom sends it with its other-script name.
        // Free text from the modes names no row, so ligneNom_ is cleared first, or the previous
        // row's other name would be shown beside it.
        case Etiquette::Label10:
            s_.nom_ = texte;
            s_.ligneNom_ = -1;
            s_.ecrireNom();
            return;
        // decrireLignes reads code_, so the copy is updated before it runs.
        case Etiquette::Label11:
            s_.code_ = texte;
            s_.ecran_.setCaption(label, texte);
            s_.decrireLignes();
            return;
        case Etiquette::Label3: s_.bon_ = texte; break;
        case Etiquette::Label4: s_.faux_ = texte; break;
        case Etiquette::Label8: s_.verdict_ = texte; break;
        default: break;
        }
        s_.ecran_.setCaption(label, texte);
        // The reader's score text is built from bon_ and faux_, which the switch above has just
        // updated.
        if (label == Etiquette::Label3 || label == Etiquette::Label4) s_.nommerScore(label);
    }

    // Sets name and row directly, because going through Label10 would reset the row to -1. The
    // code comes last: its branch describes the row, and needs ligneNom_ to be the new one
    // already.
    void afficherLigne(std::int32_t r, const std::string& nom, const std::string& code) override {
        s_.nom_ = nom;
        s_.ligneNom_ = r;
        s_.ecrireNom();
        setCaption(Etiquette::Label11, code);
    }

    std::string nomAffiche(std::int32_t r, const std::string& nom) const override {
        const std::string n = s_.nomAffiche(r);
        // An empty result means the row is outside the table, and the name the modes passed in is
        // used instead.
        return n.empty() ? nom : n;
    }

    std::int32_t ListBox21Count() const override { return s_.carte_->table().nombre(); }
    std::string ListBox21Item(std::int32_t r) const override { return s_.carte_->table().nom(r); }
    // The test on r keeps -1 from matching a selection_ of -1, which means that no row is chosen.
    bool ListBox21Selected(std::int32_t r) const override { return r >= 0 && r == s_.selection_; }
    void ListBox21Select(std::int32_t r) override {
        s_.selection_ = r;
        s_.ecran_.ListBox21Select(r);
    }

    std::int32_t MessageBox(const std::string& texte, const std::string& titre, std::uint32_t flags) override {
        std::string description;
        // The continue prompt follows a verdict: the reader hears it with the asked wilaya.
        if ((flags & 0x0F) == MB_YESNO) {
            const std::string autre = s_.ligneNom_ >= 0 ? s_.autreNom(s_.ligneNom_) : std::string();
            const std::string nom =
                autre.empty() ? sansEspaces(s_.nom_) : formater(T::LecteurDeuxNoms, {sansEspaces(s_.nom_), autre});
            description = formater(T::LecteurContinuer, {sansEspaces(s_.verdict_), nom, sansEspaces(s_.code_)});
        }
        return s_.ecran_.MessageBox(texte, titre, flags, description);
    }
    std::int32_t BoiteChoix(const std::string& texte, const std::string& titre,
                            const std::vector<std::string>& boutons) override {
        // The end box opens on a round's last answer: its verdict is heard with the box.
        return s_.ecran_.BoiteChoix(texte, titre, boutons, s_.descriptionExercice_);
    }
    std::optional<std::int32_t> DemanderNombre(const std::string& texte, const std::string& titre, std::int32_t min,
                                               std::int32_t max, std::int32_t valeur) override {
        return s_.ecran_.DemanderNombre(texte, titre, min, max, valeur);
    }
    void ListBox21ChoixParValidation(bool actif) override { s_.ecran_.ListBox21ChoixParValidation(actif); }

    void decrireExercice(const std::string& texte) override {
        // The copy is kept because BoiteChoix gives it to the end box as its description.
        s_.descriptionExercice_ = texte;
        s_.ecran_.nommer(Lecteur::Exercice, texte);
    }

    // Keeps the row and the drawing style, which suivreCurseur later compares with the map. A
    // negative row means no cursor: rouge answers false for it, and the map goes back to its plain
    // name.
    void montrerCurseur(std::int32_t ligne, const std::string& texteLecteur) override {
        s_.curseur_ = ligne;
        s_.curseurContour_ = s_.rouge(ligne);
        s_.ecran_.montrerCurseur(ligne, s_.curseurContour_);
        const std::string carte(texte(T::LecteurCarte));
        s_.ecran_.nommer(Lecteur::NomCarte, ligne < 0 ? carte : formater(T::LecteurAvecValeur, {carte, texteLecteur}));
    }

private:
    Session& s_;
};

// Members are built in the order the class declares them, not in the order written here. modes_
// dereferences carte_ and relais_, so it must stay declared after both. The Relais constructor
// only stores the reference to this still unfinished Session.
Session::Session(Ecran& ecran, Bitmap carte, const ColonnesSource& source, Generateur& generateur)
    : ecran_(ecran),
      generateur_(generateur),
      relais_(std::make_unique<Relais>(*this)),
      carte_(std::make_unique<Carte>(std::move(carte), TableWilayas(source))),
      modes_(std::make_unique<Modes>(*carte_, *relais_, generateur_)) {}

// Defined here and not in the header, because unique_ptr needs the full types of Relais and Suivi
// to delete them and the header only declares them.
Session::~Session() = default;

void Session::demarrer() {
    remplirListe();
    nommerCarteEtListe();
    nommerScore(Etiquette::Label3);
    nommerScore(Etiquette::Label4);
    modes_->demarrer();
}

void Session::nommerCarteEtListe() {
    ecran_.nommer(Lecteur::NomCarte, std::string(texte(T::LecteurCarte)));
    // Forgetting the last hint forces suivreBulle to send it again: after a change of language the
    // identifier is the same but its text is not.
    bulle_.reset();
    suivreBulle();
    ecran_.nommer(Lecteur::NomListe, std::string(texte(T::LecteurListe)));
    ecran_.nommer(Lecteur::AideListe, std::string(texte(T::LecteurAideListe)));
}

// Wraps an event. Once the session is stopped `f` is not run at all. The follow-ups come after `f`
// because they compare what was last shown with the state it leaves, and most of them send
// something only when there is a difference.
template <typename F>
void Session::evenement(F&& f) {
    if (arretee()) return;
    f();
    suivreCurseur();
    suivreBulle();
    // Acts only when the stopwatch must appear or disappear; the running time itself is refreshed
    // by tic.
    if (chronoVu_ != (chrono_ && modes_->enExercice())) montrerChrono();
    suivreEleve();
    // A write that failed during the event is said once it is handled, not inside the modes' box.
    if (!messageEnAttente_.empty() && !modes_->boiteOuverte()) {
        const std::string m = std::move(messageEnAttente_);
        messageEnAttente_.clear();
        ecran_.MessageBox(m, std::string(texte(T::MenuMesProgres)), MB_OK | MB_ICONINFORMATION);
    }
}

// The map's hint and description, sent again when the mode changes what a press does.
void Session::suivreBulle() {
    const T bulle = modes_->texteBulle();
    if (bulle_ == bulle) return;
    bulle_ = bulle;
    ecran_.nommer(Lecteur::BulleCarte, std::string(texte(bulle)));
    // The default hint has a separate, reader-only description; any other hint serves as its own
    // description.
    ecran_.nommer(Lecteur::AideCarte, std::string(texte(bulle == T::BulleCarte ? T::LecteurAideCarte : bulle)));
}

void Session::presse(std::int32_t x, std::int32_t y) {
    evenement([&] { modes_->FormMouseDown(x, y); });
}
void Session::relache(std::int32_t x, std::int32_t y) {
    evenement([&] { modes_->FormMouseUp(x, y); });
}
void Session::choisir(std::int32_t r) {
    evenement([&] {
        // Checked before selection_ is written, so a dropped choice leaves no trace.
        if (modes_->boiteOuverte()) return;  // dropped, not judged, as the modes drop it
        // A row outside the table becomes -1. The selection is stored before the click is
        // reported, because the modes can read it back through ListBox21Selected.
        selection_ = r >= 0 && r < carte_->table().nombre() ? r : -1;
        modes_->ListBox21Click();
    });
}
void Session::apprentissage() {
    evenement([&] { modes_->Apprentissage1Click(); });
}
void Session::interrogation() {
    evenement([&] { modes_->interrogation1Click(); });
}
void Session::situer() {
    evenement([&] {
        // The open box is tested first, so the pupil chooser never opens on top of a box of the
        // modes. A cancelled chooser leaves the current mode as it is.
        if (modes_->boiteOuverte() || !demanderEleve(false)) return;
        modes_->Situer1Click();
    });
}
void Session::serie() {
    evenement([&] { modes_->Serie1Click(); });
}
void Session::numeros() {
    evenement([&] {
        if (modes_->boiteOuverte() || !demanderEleve(false)) return;
        modes_->Numeros1Click();
    });
}
void Session::changerEleve() {
    evenement([&] {
        // The result is ignored because nothing is to be started: the choice itself is the effect,
        // and evenement then updates the name shown.
        if (!modes_->boiteOuverte()) demanderEleve(true);
    });
}
void Session::reviser(Exercice x) {
    evenement([&] {
        if (modes_->boiteOuverte()) return;
        // Without storage the series is drawn up from an empty Carnet, so a revision can be asked
        // for even when nothing is kept.
        const Carnet c = conservation_ ? conservation_->carnet(edition_, x) : Carnet{};
        modes_->reviser(x, serieRevision(c, carte_->table().nombre()));
    });
}

void Session::curseurMontre(bool visible) {
    evenement([&] { modes_->curseurMontre(visible); });
}
void Session::curseurDeplace(Direction direction) {
    evenement([&] { modes_->curseurDeplace(direction); });
}
void Session::curseurAppuie() {
    evenement([&] { modes_->curseurAppuie(); });
}

void Session::arreter() { modes_->arreter(); }

// Goes straight to the modes: evenement drops everything while the session is stopped, so a call
// wrapped in it would never get through.
void Session::reprendre() { modes_->reprendre(); }

bool Session::changerEdition(Edition e, Bitmap image) {
    if (modes_->boiteOuverte() || arretee()) return false;
    // Asking for the edition already shown succeeds without touching the mode, the score or the
    // panel.
    if (e == edition_) return true;
    const DonneesEdition& d = donneesEdition(e);
    // The new map is built while the old one is still in place, so an exception here leaves the
    // session as it was.
    auto carte = std::make_unique<Carte>(std::move(image), TableWilayas(d.colonnes));

    // A running exercise ends first; the series numbers go on in the new edition.
    modes_->Apprentissage1Click();
    // The series number and the cursor's visibility are read now, because the old modes are about
    // to be destroyed and curseur_ is set to -1 further down.
    const std::int32_t prochaineSerie = modes_->prochaineSerie();
    const bool curseurVisible = curseur_ >= 0;
    // The old modes were built on the old map, so they go before it is replaced; the new ones are
    // then built on the new map.
    modes_.reset();
    carte_ = std::move(carte);
    modes_ = std::make_unique<Modes>(*carte_, *relais_, generateur_);
    modes_->continuerSeries(prochaineSerie);
    // The observer was registered with the modes just destroyed, so the new ones need it again or
    // answers would no longer reach it.
    if (suivi_) modes_->observer(suivi_.get());
    // Must come before remplirListe: nomArabe looks names up by edition_, and the previous value
    // would pair the new table with the other edition's names.
    edition_ = e;

    selection_ = -1;
    curseur_ = -1;
    remplirListe();
    ecran_.nommer(Lecteur::NomCarte, std::string(texte(T::LecteurCarte)));
    modes_->Apprentissage1Click();
    if (curseurVisible) modes_->curseurMontre(true);
    // Emptied through Relais and not directly on the screen, so that nom_, ligneNom_ and code_ are
    // cleared too and the row loses its description.
    relais_->setCaption(Etiquette::Label10, {});
    relais_->setCaption(Etiquette::Label11, {});
    return true;
}

bool Session::changerLangue(std::string_view code, Bitmap image) {
    if (modes_->boiteOuverte() || arretee()) return false;
    const Langue* l = langueDeCode(code);
    if (!l) return false;
    carte_->changerImage(std::move(image));
    // The refusals above come before any change. From here on texte() and langue() answer in the
    // new language, so this must precede all the rewriting below.
    choisirLangue(code);
    ecran_.changerLangue(*l);
    remplirListe();
    // The list has just been filled anew, so the selection kept here is given to it again.
    if (selection_ >= 0) ecran_.ListBox21Select(selection_);
    nommerCarteEtListe();
    nommerScore(Etiquette::Label3);
    nommerScore(Etiquette::Label4);
    // The modes write their labels again; a cursor shown says its place again with them.
    modes_->reecrire();
    if (curseur_ < 0) ecran_.nommer(Lecteur::NomCarte, std::string(texte(T::LecteurCarte)));
    ecrireNom();
    decrireLignes();
    if (chrono_) montrerChrono();
    suivreEleve(true);
    return true;
}

void Session::afficherNomsArabes(bool oui) {
    if (oui == nomsArabes_) return;
    // autreNom depends on this switch, so the list, the panel and the row description are all sent
    // again.
    nomsArabes_ = oui;
    remplirListe();
    if (selection_ >= 0) ecran_.ListBox21Select(selection_);
    ecrireNom();
    decrireLignes();
}

std::string Session::nomArabe(std::int32_t r) const {
    const auto& arabes = donneesEdition(edition_).nomsArabes;
    // A table given to the constructor may not be the edition's own.
    if (r < 0 || r >= carte_->table().nombre() || r >= static_cast<std::int32_t>(arabes.size()) ||
        carte_->table().nombre() != donneesEdition(edition_).nombre)
        return {};
    return arabes[static_cast<std::size_t>(r)];
}

// In Arabic the names are the Arabic ones where the edition has them.
std::string Session::nomAffiche(std::int32_t r) const {
    // A row without an Arabic name falls through to the table's name. Outside the table the result
    // is empty.
    if (langue().code == "ar")
        if (std::string arabe = nomArabe(r); !arabe.empty()) return arabe;
    return r >= 0 && r < carte_->table().nombre() ? carte_->table().nom(r) : std::string();
}

std::string Session::autreNom(std::int32_t r) const {
    if (!nomsArabes_ || r < 0 || r >= carte_->table().nombre()) return {};
    std::string arabe = nomArabe(r);
    // In Arabic the other name is the table's. When the Arabic name is missing, nomAffiche already
    // shows the table's name, so the empty string is returned to avoid showing it twice.
    if (langue().code != "ar" || arabe.empty()) return arabe;
    return carte_->table().nom(r);
}

void Session::remplirListe() {
    std::vector<LigneListe> lignes;
    const std::int32_t n = carte_->table().nombre();
    lignes.reserve(static_cast<std::size_t>(n));
    for (std::int32_t r = 0; r < n; ++r) {
        LigneListe l{nomAffiche(r), autreNom(r), {}};
        // The reader gets one text for the row, holding both names when there are two.
        l.lecteur = l.autre.empty() ? l.nom : formater(T::LecteurDeuxNoms, {l.nom, l.autre});
        lignes.push_back(std::move(l));
    }
    ecran_.remplirListe(lignes);
}

void Session::ecrireNom() { ecran_.montrerNom(nom_, ligneNom_ >= 0 ? autreNom(ligneNom_) : std::string()); }

// In learning the chosen row carries the postal code the panel shows, so a reader hears the
// name and the code together; while a question waits the code is blank and no row says anything.
void Session::decrireLignes() {
    const std::string code = sansEspaces(code_);
    if (code.empty() || ligneNom_ < 0)
        ecran_.decrireLigne(-1, {});
    else
        ecran_.decrireLigne(ligneNom_, formater(T::LecteurCodePostal, {code}));
}

// Any label other than Label3 is taken as the wrong-answer count, so only Label3 and Label4 are to
// be passed.
void Session::nommerScore(Etiquette e) {
    const bool bon = e == Etiquette::Label3;
    ecran_.nommer(bon ? Lecteur::ValeurBon : Lecteur::ValeurFaux,
                  formater(T::LecteurAvecValeur, {texte(bon ? T::PanneauBon : T::PanneauFaux), bon ? bon_ : faux_}));
}

// The map picture itself is the state consulted: a region counts as red when the pixel at its
// reference point is exactly clRed. The range test comes first, so the table is not asked for a
// row it lacks.
bool Session::rouge(std::int32_t ligne) const {
    return ligne >= 0 && ligne < carte_->table().nombre() &&
           carte_->canvas().pixel(carte_->table().pointReference(ligne)) == clRed;
}

// A region that turned red under the cursor (a question, a verdict) gets the cursor as an
// outline only, and the other way round.
void Session::suivreCurseur() {
    // Flipping is enough since both sides are booleans that differ. If the region under a filled
    // cursor turns red, rouge gives true against false, and the cursor is sent again as an
    // outline; at the next event they agree and nothing is sent.
    if (curseur_ >= 0 && rouge(curseur_) != curseurContour_) {
        curseurContour_ = !curseurContour_;
        ecran_.montrerCurseur(curseur_, curseurContour_);
    }
}

// Reads the language at each call, so a label obtained before changerLangue has to be asked for
// again.
T libelleNomsAutres() { return langue().code == "ar" ? T::MenuNomsFrancais : T::MenuNomsArabes; }

}  // namespace zarkane
