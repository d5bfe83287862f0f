#include "Modes.h"

#include "Textes.h"

#include <string>

namespace zarkane {

namespace {

constexpr std::uint32_t kBoiteIntroduction = MB_OK | MB_ICONINFORMATION;
constexpr std::uint32_t kBoiteContinuer = MB_YESNO | MB_ICONQUESTION;

}  // namespace

Modes::Modes(Carte& carte, Fenetre& fenetre, Generateur& generateur)
    : carte_(carte), fenetre_(fenetre), generateur_(generateur) {}

void Modes::demarrer() { ecrire(Etiquette::Label8, kTexteModeApprentissage); }

void Modes::FormMouseDown(std::int32_t x, std::int32_t y) {
    if (boiteOuverte_) return;
    Appui = true;
    PointClic = {x, y};
    carte_.ColorierWilaya(PointClic);
}

// Where the button comes up does not matter: the press has already chosen the wilaya.
void Modes::FormMouseUp(std::int32_t /*x*/, std::int32_t /*y*/) {
    if (boiteOuverte_ || !Appui) return;
    Appui = false;
    afficherWilaya(carte_.Courant);
    fenetre_.ListBox21Select(carte_.Courant);
}

void Modes::ListBox21Click() {
    if (boiteOuverte_) return;  // a choice made while a box is open is dropped, not judged
    std::int32_t choisie = -1;
    const std::int32_t lignes = fenetre_.ListBox21Count();
    for (std::int32_t r = 0; r < lignes; ++r)
        if (fenetre_.ListBox21Selected(r)) choisie = r;
    if (choisie < 0) return;

    const Point reference = carte_.table().pointReference(choisie);
    if (Mode != ModeInterrogation) {
        carte_.ColorierWilaya(reference);
        afficherWilaya(choisie);
        return;
    }

    // Right exactly when the chosen wilaya's reference point lies in the red region.
    if (carte_.canvas().pixel(reference) == clRed) {
        ++NbBon;
        ecrire(Etiquette::Label3, std::to_string(NbBon));
        ecrire(Etiquette::Label8, kTexteBonneReponse);
    } else {
        ++NbFaux;
        ecrire(Etiquette::Label4, std::to_string(NbFaux));
        ecrire(Etiquette::Label8, kTexteReponseFausse);
    }
    afficherWilaya(carte_.Courant);

    if (boite(kTexteContinuer, kBoiteContinuer) == IDYES) {
        PoserQuestion();
        return;
    }
    // The asked wilaya stays red and named.
    Apprentissage1Click();
}

void Modes::Apprentissage1Click() {
    if (boiteOuverte_) return;
    changerDeMode(ModeApprentissage, kTexteModeApprentissage);
}

void Modes::interrogation1Click() {
    if (boiteOuverte_) return;
    changerDeMode(ModeInterrogation, kTexteModeInterrogation);
    // One OK button: however the box is closed, the quiz begins.
    boite(kTexteIntroduction, kBoiteIntroduction);
    PoserQuestion();
}

std::int32_t Modes::boite(std::string_view texte, std::uint32_t flags) {
    struct Ouverte {
        bool& drapeau;
        explicit Ouverte(bool& d) : drapeau(d) { drapeau = true; }
        ~Ouverte() { drapeau = false; }
    } ouverte(boiteOuverte_);
    return fenetre_.MessageBox(std::string(texte), std::string(kTexteModeInterrogation), flags);
}

// Label8 is left alone: from the second question on it still shows the last verdict.
void Modes::PoserQuestion() {
    const std::int32_t i = generateur_.tirer(carte_.table().nombre());
    carte_.ColorierWilaya(carte_.table().pointReference(i));
    carte_.Courant = i;
    ecrire(Etiquette::Label10, kTexteBlanc);
    ecrire(Etiquette::Label11, kTexteBlanc);
}

void Modes::ecrire(Etiquette label, std::string_view texte) {
    fenetre_.setCaption(label, std::string(texte));
}

// Both modes start with the counts at zero, shown as such.
void Modes::changerDeMode(std::int32_t mode, std::string_view ligne) {
    Mode = mode;
    NbBon = 0;
    NbFaux = 0;
    ecrire(Etiquette::Label3, std::to_string(NbBon));
    ecrire(Etiquette::Label4, std::to_string(NbFaux));
    ecrire(Etiquette::Label8, ligne);
}

void Modes::afficherWilaya(std::int32_t r) {
    ecrire(Etiquette::Label10, carte_.table().nom(r));
    ecrire(Etiquette::Label11, carte_.table().codePostal(r));
}

}  // namespace zarkane
