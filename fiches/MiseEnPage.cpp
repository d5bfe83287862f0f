#include "MiseEnPage.h"

#include "PlacementCarte.h"

#include <algorithm>
#include <cmath>

namespace zarkane {

namespace {

// Lays out texts on a page, mirrored for a right-to-left sheet; the map never is.
class Mise {
public:
    Mise(PageFiche& page, const MesureTexte& mesure) : page_(page), mesure_(mesure) {}

    bool rtl() const { return page_.sens == Sens::DroiteAGauche; }
    // The paper's x of a box at `x` from the line's start (the left, or the right on an Arabic sheet).
    double logique(double x, double l) const { return rtl() ? kLargeurA4 - kMargeFiche - x - l : kMargeFiche + x; }
    Alignement debut() const { return rtl() ? Alignement::Droite : Alignement::Gauche; }

    void ecrire(RoleTexte role, std::string texte, double x, double y, double l, double h, Police police, Alignement a,
                std::int32_t colonne = 0) {
        while (mesure_.largeur(texte, police) > l && police.points > kPointsMin) police.points -= 0.25;
        ElementFiche e;
        e.page = page;
        e.texte = TexteFiche{role, std::move(texte), x, y, l, h, police, a, colonne};
        page_.elements.push_back(std::move(e));
    }
    // At `x` from the line's start.
    void ecrireLogique(RoleTexte role, std::string texte, double x, double y, double l, double h, Police police,
                       Alignement a, std::int32_t colonne = 0) {
        ecrire(role, std::move(texte), logique(x, l), y, l, h, police, a, colonne);
    }
    void trait(double x, double y, double l, double epaisseur, bool gris = true) {
        ElementFiche e;
        e.genre = ElementFiche::Genre::Trait;
        e.page = page;
        e.trait = TraitFiche{logique(x, l), y, l, epaisseur, gris};
        page_.elements.push_back(std::move(e));
    }

    std::int32_t page = 0;  // where the next texts and rules go

private:
    PageFiche& page_;
    const MesureTexte& mesure_;
};

}  // namespace

PageFiche mettreEnPage(const ContenuFiche& fiche, const CarteVectorielle& carte, const MesureTexte& mesure) {
    PageFiche page;
    page.sens = fiche.sens;
    Mise m(page, mesure);
    const bool rtl = m.rtl();
    const double largeur = kLargeurA4 - 2 * kMargeFiche;
    double y = kMargeFiche;

    m.ecrireLogique(RoleTexte::Titre, fiche.titre, 0, y, largeur, 9, {15, true}, m.debut());
    y += 10;
    if (!fiche.nomClasse.empty()) {
        m.ecrireLogique(RoleTexte::NomClasse, fiche.nomClasse, 0, y, largeur, 8, {11}, m.debut());
        y += 9;
    }
    // Arabic is not slanted.
    m.ecrireLogique(RoleTexte::Consigne, fiche.consigne, 0, y, largeur, 6, {10, false, !rtl}, m.debut());
    y += 9;
    // A key keeps the name line's room: its map stands where its pupil's sheet has it.
    if (fiche.nomClasse.empty() && fiche.corrige) y += 9;

    // The list below the map: its columns and rows.
    const int n = static_cast<int>(fiche.liste.size());
    int colonnes = 0, lignes = 0;
    double hauteurLigne = 0, taille = 0;
    // The blank map's answers: a line to write on for each number, in the room below the map.
    const int reponses = fiche.lignesReponse ? static_cast<int>(fiche.numerosSurCarte.size()) : 0;
    if (reponses > 0) {
        colonnes = reponses <= 48 ? 4 : 5;
        lignes = (reponses + colonnes - 1) / colonnes;
        hauteurLigne = 5;
        taille = 9.5;
    } else if (n > 0) {
        colonnes = fiche.corrige ? (n <= 20 ? 2 : 3) : (n <= 10 ? 2 : n <= 20 ? 3 : 4);
        lignes = (n + colonnes - 1) / colonnes + (fiche.corrige ? 1 : 0);
        const bool serre = n > 20;
        hauteurLigne = serre ? 4.5 : 6.5;
        taille = serre ? (fiche.corrige ? 8 : 9.5) : 11;
    }
    const double basListe = kHauteurA4 - kMargeFiche - 8;
    // The room under the map: its list's; on a key, its pupil's sheet's (the names to place of
    // the series, or the blank map's answer lines for all names).
    auto sousPlacer = [](int noms) {
        if (noms == 0) return 0.0;
        const int c = noms <= 10 ? 2 : noms <= 20 ? 3 : 4;
        return (noms + c - 1) / c * (noms > 20 ? 4.5 : 6.5) + 4;
    };
    auto sousReponses = [](int numeros) {
        if (numeros == 0) return 0.0;
        const int c = numeros <= 48 ? 4 : 5;
        return (numeros + c - 1) / c * 5.0 + 4;
    };
    const int demandes = fiche.lignesReponse ? static_cast<int>(fiche.numerosSurCarte.size()) : n;
    const double hauteurListe =
        fiche.lignesReponse || (fiche.corrige && fiche.tousLesNoms) ? sousReponses(demandes) : sousPlacer(demandes);
    placerCarte(page.carte, carte, kMargeFiche, y, largeur, basListe - hauteurListe - y, fiche.numerosSurCarte);
    page.elements.push_back(ElementFiche{ElementFiche::Genre::Carte, 0, {}, {}});
    y = page.carte.bas() + 4;
    // A key's table too tall for the room under its map: in its tight rows if they fit, else on a
    // second page, under the title.
    if (fiche.corrige && y + lignes * hauteurLigne > basListe && y + lignes * 4.5 <= basListe) {
        hauteurLigne = 4.5;
        taille = 8;
    }
    if (fiche.corrige && y + lignes * hauteurLigne > basListe) {
        m.ecrire(RoleTexte::Pied, fiche.pied, kMargeFiche, kHauteurA4 - kMargeFiche - 5, largeur, 5, {8},
                 Alignement::Centre);
        m.page = 1;
        page.pages = 2;
        y = kMargeFiche;
        m.ecrireLogique(RoleTexte::Titre, fiche.titre, 0, y, largeur, 9, {15, true}, m.debut());
        y += 14;
    }

    if (reponses > 0) {
        // By number, column after column, as the key reads.
        const double lc = largeur / colonnes;
        std::vector<std::int32_t> numeros;
        for (std::int32_t r : fiche.numerosSurCarte) numeros.push_back(r + 1);
        std::sort(numeros.begin(), numeros.end());
        for (int i = 0; i < reponses; ++i) {
            const int c = i / lignes;
            const double x = c * lc, yl = y + (i % lignes) * hauteurLigne;
            m.ecrireLogique(RoleTexte::Numero, std::to_string(numeros[static_cast<std::size_t>(i)]), x, yl, 8,
                            hauteurLigne, {taille, true}, m.debut(), c);
            m.trait(x + 8, yl + hauteurLigne - 0.8, lc - 8 - 3, 0.15, false);
        }
    } else if (n > 0 && !fiche.corrige) {
        // Names to place: row after row, in the series' order as one reads.
        const double lc = largeur / colonnes;
        for (int i = 0; i < n; ++i) {
            const LigneFiche& l = fiche.liste[static_cast<std::size_t>(i)];
            const double x = (i % colonnes) * lc, yl = y + (i / colonnes) * hauteurLigne;
            m.ecrireLogique(RoleTexte::Numero, std::to_string(l.numero), x, yl, 9, hauteurLigne, {taille, true},
                            m.debut(), i % colonnes);
            m.ecrireLogique(RoleTexte::Nom, l.nom, x + 9, yl, lc - 11, hauteurLigne, {taille}, m.debut(), i % colonnes);
        }
    } else if (n > 0) {
        // The key: by number, column after column. Each group: the number, the sheet's script,
        // then the other one; clear gaps between the three and wider ones between groups, so
        // that no name reads as the next column's.
        const double ecartGroupes = 6, ecartNumero = 2, ecartNoms = 3, ln = 8;
        const double lc = (largeur - ecartGroupes * (colonnes - 1)) / colonnes;
        const int parColonne = (n + colonnes - 1) / colonnes;
        const double lf = (lc - ln - ecartNumero - ecartNoms) * 0.55;
        const double la = lc - ln - ecartNumero - ecartNoms - lf;
        // From the group's start: the French and the Arabic columns.
        const double xf = ln + ecartNumero + (rtl ? la + ecartNoms : 0);
        const double xa = ln + ecartNumero + (rtl ? 0 : lf + ecartNoms);
        for (int c = 0; c < colonnes; ++c) {
            const double x = c * (lc + ecartGroupes);
            double yl = y;
            const Police g{taille, true};
            // Each heading over its column, aligned as the column is.
            m.ecrireLogique(RoleTexte::Tete, fiche.colonneNumero, x, yl, ln, hauteurLigne, g, m.debut(), c);
            m.ecrireLogique(RoleTexte::Tete, fiche.colonneFrancais, x + xf, yl, lf, hauteurLigne, g, Alignement::Gauche,
                            c);
            m.ecrireLogique(RoleTexte::Tete, fiche.colonneArabe, x + xa, yl, la, hauteurLigne, g, Alignement::Droite,
                            c);
            yl += hauteurLigne;
            for (int i = c * parColonne; i < std::min(n, (c + 1) * parColonne); ++i) {
                const LigneFiche& l = fiche.liste[static_cast<std::size_t>(i)];
                m.ecrireLogique(RoleTexte::Numero, std::to_string(l.numero), x, yl, ln, hauteurLigne, g, m.debut(), c);
                // Each script aligned as it is read.
                m.ecrireLogique(RoleTexte::Francais, l.francais, x + xf, yl, lf, hauteurLigne, {taille},
                                Alignement::Gauche, c);
                m.ecrireLogique(RoleTexte::Arabe, l.arabe, x + xa, yl, la, hauteurLigne, {taille}, Alignement::Droite,
                                c);
                if (i % 2 == 1) m.trait(x, yl + hauteurLigne, lc, 0.1);
                yl += hauteurLigne;
            }
        }
    }
    m.ecrire(RoleTexte::Pied, fiche.pied, kMargeFiche, kHauteurA4 - kMargeFiche - 5, largeur, 5, {8},
             Alignement::Centre);
    return page;
}

}  // namespace zarkane
