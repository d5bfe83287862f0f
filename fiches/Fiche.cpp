/*
 * Turns a request for a printed sheet into its texts and rows, with no drawing. composerFiche
 * checks the request, takes every row for the blank map or those nomsDeLaFiche draws for the other
 * sheets, then fills a ContenuFiche according to the genre. mettreEnPage lays out that result and
 * uses its empty texts and flags to decide what to leave out.
 */
#include "Fiche.h"

#include <algorithm>
#include <stdexcept>

namespace zarkane {

std::vector<std::int32_t> nomsDeLaFiche(std::int32_t serie, std::int32_t noms, std::int32_t n) {
    if (n <= 0) return {};
    // Capped at n: no row is taken twice, so asking for more than n would never end the loop
    // below.
    const std::int32_t voulus = noms == kTousLesNoms ? n : std::min(noms, n);
    const std::int32_t k = (voulus + kQuestionsParSerie - 1) / kQuestionsParSerie;
    std::vector<std::int32_t> rangs;
    std::vector<bool> pris(static_cast<std::size_t>(n), false);
    // With 20 names k is 2, so sheet 3 starts at exercise series 2·2 + 1 = 5, goes on to 6, and
    // reads 7 and beyond only while repeats leave it short. The product is made in 64 bits so that
    // it cannot overflow.
    for (std::int64_t s = static_cast<std::int64_t>(k) * (serie - 1) + 1;
         static_cast<std::int32_t>(rangs.size()) < voulus; ++s)
        for (std::int32_t r : ordreSerie(static_cast<std::int32_t>(s), n))
            if (!pris[static_cast<std::size_t>(r)] && static_cast<std::int32_t>(rangs.size()) < voulus) {
                pris[static_cast<std::size_t>(r)] = true;
                rangs.push_back(r);
            }
    return rangs;
}

ContenuFiche composerFiche(const DemandeFiche& d) {
    const Langue* langue = langueDeCode(d.langue);
    if (!langue) throw std::invalid_argument("Langue inconnue : « " + std::string(d.langue) + " ».");
    // Checked for the blank map too, though its content depends on neither the number of names nor
    // the series.
    if (d.noms != 10 && d.noms != 20 && d.noms != kTousLesNoms)
        throw std::invalid_argument("Le nombre de noms doit être 10, 20 ou tous.");
    if (d.serie < kPremiereSerie || d.serie > kDerniereSerie)
        throw std::invalid_argument("Le numéro de série doit aller de " + std::to_string(kPremiereSerie) + " à " +
                                    std::to_string(kDerniereSerie) + ".");
    const DonneesEdition& e = donneesEdition(d.edition);
    auto t = [&](T id) { return std::string(texte(id, *langue)); };
    // Rows count from 0 and numbers from 1: row 15 is wilaya 16. A sheet in any language but
    // Arabic shows the French name.
    auto ligne = [&](std::int32_t r) {
        const auto i = static_cast<std::size_t>(r);
        const std::string& fr = e.colonnes.ListBox9.at(i);
        const std::string& ar = e.nomsArabes.at(i);
        return LigneFiche{r + 1, langue->code == "ar" ? ar : fr, fr, ar};
    };

    ContenuFiche c;
    // Set before `valeur` is first called, since that lambda reads it.
    c.sens = langue->sens;
    // On a right-to-left sheet a value keeps its own direction: "48 ولاية (1984)" is not read
    // into the Latin words around it (first strong isolate … pop directional isolate).
    auto valeur = [&](std::string v) { return c.sens == Sens::DroiteAGauche ? "\u2068" + v + "\u2069" : v; };
    const std::string edition = valeur(t(e.titre));
    std::vector<std::int32_t> rangs;
    if (d.genre == GenreFiche::CarteMuette)
        for (std::int32_t r = 0; r < e.nombre; ++r) rangs.push_back(r);
    else
        rangs = nomsDeLaFiche(d.serie, d.noms, e.nombre);

    switch (d.genre) {
    case GenreFiche::CarteMuette:
        c.titre = remplir(t(T::FicheTitre), {valeur(t(T::FicheCarteMuette)), edition});
        c.consigne = t(T::FicheConsigneMuette);
        c.numerosSurCarte = rangs;
        c.lignesReponse = true;
        break;
    case GenreFiche::PlacerWilayas:
        c.titre = remplir(t(T::FicheTitre), {valeur(t(T::FichePlacer)), edition});
        c.consigne = t(T::FicheConsignePlacer);
        for (std::int32_t r : rangs) c.liste.push_back(ligne(r));
        break;
    // The same series and number of names give the same rows as the sheet to place, so the key
    // matches it; only the order differs.
    case GenreFiche::Corrige:
        c.titre = remplir(t(T::FicheTitre), {valeur(t(T::FicheCorrige)), edition});
        c.consigne = t(T::FicheConsigneCorrige);
        std::sort(rangs.begin(), rangs.end());  // a key reads by number
        c.numerosSurCarte = rangs;
        c.corrige = true;
        for (std::int32_t r : rangs) c.liste.push_back(ligne(r));
        c.colonneNumero = t(T::FicheColonneNumero);
        c.colonneFrancais = t(T::FicheColonneFrancais);
        c.colonneArabe = t(T::FicheColonneArabe);
        break;
    }
    // Left empty on a key, where mettreEnPage skips the line but keeps its room.
    if (d.genre != GenreFiche::Corrige) c.nomClasse = t(T::FicheNomClasse);
    c.tousLesNoms = d.genre == GenreFiche::CarteMuette || d.noms == kTousLesNoms;
    const std::string serie = valeur(std::to_string(d.serie));
    c.pied = d.genre == GenreFiche::CarteMuette ? remplir(t(T::FichePied), {edition})
                                                : remplir(t(T::FichePiedSerie), {edition, serie});
    if (e.osm) c.pied += "   " + t(T::CreditOsm);
    return c;
}

}  // namespace zarkane
