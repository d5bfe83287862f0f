/*
 * Turns a class's computed figures into the finished strings of its report, in the language passed
 * in rather than the current one. composerBilan looks up each catalogue text, fills its numbered
 * places and keeps the figures in the order it receives them, while nomWilaya supplies names by
 * row. No figure is computed here: counts are only formatted.
 */
#include "Rapport.h"

namespace zarkane {

std::string nomWilaya(Edition e, std::int32_t ligne, const Langue& langue) {
    const DonneesEdition& d = donneesEdition(e);
    const auto i = static_cast<std::size_t>(ligne);
    // Rows count from 0. at() throws for a row outside the edition, a negative one included, since
    // the cast makes it huge.
    return langue.code == "ar" ? d.nomsArabes.at(i) : d.colonnes.ListBox9.at(i);
}

ContenuBilan composerBilan(const Classe& classe, const BilanClasse& b, const Langue& langue) {
    auto t = [&](T id) { return std::string(texte(id, langue)); };
    // The values placed in {1}, {2}, …; in a right-to-left text each is isolated, as formater()
    // does for the current language.
    auto f = [&](T id, std::initializer_list<std::string_view> valeurs) {
        std::string sortie(texte(id, langue));
        std::size_t k = 0;
        for (std::string_view v : valeurs) {
            const std::string place = "{" + std::to_string(++k) + "}";
            // The isolates (U+2068, U+2069) stop a Latin name or a number from reordering the
            // right-to-left text around it.
            const std::string valeur =
                langue.sens == Sens::DroiteAGauche ? "\u2068" + std::string(v) + "\u2069" : std::string(v);
            // A place may occur several times in a text. The search resumes after the inserted
            // value, so a value containing its own place, such as "{1}", cannot loop forever.
            for (std::size_t p = sortie.find(place); p != std::string::npos; p = sortie.find(place, p + valeur.size()))
                sortie.replace(p, place.size(), valeur);
        }
        return sortie;
    };
    const Edition e = b.cle.edition;
    const std::string edition = t(donneesEdition(e).titre);
    ContenuBilan c;
    c.sens = langue.sens;
    c.edition = e;
    c.titre = f(T::BilanTitre, {t(b.cle.exercice == Exercice::Situer ? T::Situer : T::Numeros), edition});
    c.eleves = f(T::BilanEleves, {std::to_string(b.eleves), std::to_string(b.interroges)});
    c.legende = t(T::BilanLegende);
    // Listed in the order of BandeClasse, which indexes them; a band added there needs its name at
    // the same position here.
    c.nomsBandes = {t(T::BilanBandePasDemandee), t(T::BilanBandePersonne), t(T::BilanBandeMoinsMoitie),
                    t(T::BilanBandeMoinsTroisQuarts), t(T::BilanBandeTroisQuarts)};
    for (const WilayaClasse& w : b.wilayas) c.bandes.push_back(w.bande);
    c.titreMoinsConnues = t(T::BilanMoinsConnues);
    for (std::int32_t r : b.moinsConnues) {
        const WilayaClasse& w = b.wilayas[static_cast<std::size_t>(r)];
        // The number shown is the row plus one: row 15 appears as 16.
        c.moinsConnues.push_back(f(T::BilanMoinsConnue, {std::to_string(r + 1), nomWilaya(e, r, langue),
                                                         std::to_string(w.connaissent), std::to_string(w.interroges)}));
    }
    // An empty list gets one sentence saying so, and the section is never blank; the confusions
    // below do the same.
    if (c.moinsConnues.empty()) c.moinsConnues.push_back(t(T::BilanAucuneWilaya));
    c.titreConfusions = t(T::BilanConfusions);
    for (const ConfusionClasse& k : b.confusions)
        c.confusions.push_back(f(T::BilanConfusion, {nomWilaya(e, k.a, langue), nomWilaya(e, k.b, langue),
                                                     std::to_string(k.eleves), std::to_string(k.fois)}));
    if (c.confusions.empty()) c.confusions.push_back(t(T::BilanAucuneConfusion));
    c.colonnes = {t(T::BilanColonneEleve),    t(T::BilanColonneConnues),      t(T::BilanColonneEnCours),
                  t(T::BilanColonneAReviser), t(T::BilanColonnePasDemandees), t(T::BilanColonneReponses)};
    // The cells follow the order of `colonnes` above, so the two must change together. The last
    // one reads right answers over questions asked, such as "7/9".
    for (const LigneEleve& l : b.lignes)
        c.lignes.push_back({l.nom, std::to_string(l.connues), std::to_string(l.enCours), std::to_string(l.aReviser),
                            std::to_string(l.pasDemandees),
                            std::to_string(l.justes) + "/" + std::to_string(l.demandes)});
    for (const auto& noms : classe.homonymes) {
        std::string liste;
        for (const std::string& n : noms) liste += (liste.empty() ? "" : ", ") + n;
        c.remarques.push_back(f(T::BilanHomonymes, {liste}));
    }
    for (const FichierRefuse& r : classe.refuses) c.remarques.push_back(f(T::BilanRefuse, {r.nom, r.raison}));
    c.pied = f(T::BilanPied, {edition});
    // The credit is added only for editions whose data carry the osm mark.
    if (donneesEdition(e).osm) c.pied += "   " + t(T::CreditOsm);
    return c;
}

}  // namespace zarkane
