// The module's entry points for the class at a glance on the page: a pupil's hand-in ("Mes
// progrès › Remettre à l'enseignant…": its file and its QR codes' texts) and the class view
// ("Mode › Ma classe…"), read and added up by the same bilan/ core as the desktop's. The page
// deflates and inflates (CompressionStream) and draws; the module keeps the class between calls.
#include "Json.h"
#include "Programme.h"

#include "bilan/Classe.h"
#include "bilan/CodesRemise.h"
#include "bilan/Rapport.h"
#include "bilan/Remise.h"

#include <emscripten.h>

#include <string>
#include <vector>

using namespace zarkane;

namespace {

// The class view's files and scanned hand-ins, as given; read again together at each change.
std::vector<SourceClasse> sources;
Classe classe;
AssemblageCodes assemblage;
std::string dernierComplet;  // the deflated bytes of the hand-in the last code completed

std::string tableauTextes(const std::vector<std::string>& v) { return ObjetJson::tableau(v, ObjetJson::chaine); }

CleCarnet cleDe(int numero) {
    return {kEditions.at(static_cast<std::size_t>(numero / 2)), numero % 2 == 1 ? Exercice::Numeros : Exercice::Situer};
}

int numeroDe(CleCarnet k) {
    for (std::size_t i = 0; i < kEditions.size(); ++i)
        if (kEditions[i] == k.edition) return static_cast<int>(i) * 2 + (k.exercice == Exercice::Numeros ? 1 : 0);
    return 0;
}

}  // namespace

extern "C" {

// The chosen pupil's hand-in: {fichier (a name for it), texte}, or {} when the progress keeps
// no pupil.
EMSCRIPTEN_KEEPALIVE const char* zk_remise() {
    ObjetJson j;
    garde([&] {
        Conservation* c = programme.session->conservation();
        const auto& eleve = c ? c->eleve() : std::optional<std::string>();
        const auto t = eleve ? remise(c->progres(), *eleve) : std::nullopt;
        if (!t) return;
        j.texte("fichier", nomDeRemise(*eleve)).texte("texte", *t);
        j.texte("explication", formater(T::ProgresCodeExplication, {Session::nomEleve(*eleve)}));
    });
    return repondre(j.fin());
}

// The QR codes' texts of `taille` deflated bytes at `octets` (bilan/CodesRemise.h).
EMSCRIPTEN_KEEPALIVE const char* zk_codes_remise(const char* octets, int taille) {
    std::string r = "[]";
    garde([&] { r = tableauTextes(codesDeRemise(std::string_view(octets, static_cast<std::size_t>(taille)))); });
    return repondre(r);
}

// The class view opened afresh: no file, no code.
EMSCRIPTEN_KEEPALIVE void zk_classe_vider() {
    sources.clear();
    classe = {};
    assemblage = {};
}

// A file of the class (a hand-in, a shared device's progress), named as the teacher knows it.
EMSCRIPTEN_KEEPALIVE int zk_classe_ajouter(const char* nom, const char* texte) {
    return garde([&] {
        sources.push_back({nom, texte});
        classe = lireClasse(sources);
    });
}

// A code the camera read: {lu: 0 not a hand-in's, 1 a part, 2 read before, 3 the last part,
// partie, parties, nom (for a complete hand-in, as its file would be named), attente (the
// hand-ins still awaiting parts, as sentences)}. On 3 the deflated hand-in is at
// zk_code_octets() for zk_code_taille() bytes, for the page to inflate and add.
EMSCRIPTEN_KEEPALIVE const char* zk_code_lu(const char* code) {
    ObjetJson j;
    garde([&] {
        const AssemblageCodes::Resultat r = assemblage.ajouter(code);
        dernierComplet = r.deflate;
        j.nombre("lu", static_cast<int>(r.lu)).nombre("partie", r.partie).nombre("parties", r.parties);
        j.texte("nom", formater(T::MaClasseSourceCode, {r.id}));
        std::vector<std::string> attente;
        for (const auto& a : assemblage.enAttente()) {
            std::string m;
            for (int i : a.manquantes) m += (m.empty() ? "" : ", ") + std::to_string(i);
            attente.push_back(formater(T::MaClasseCodeManque, {m, std::to_string(a.parties)}));
        }
        j.brut("attente", tableauTextes(attente));
    });
    return repondre(j.fin());
}
EMSCRIPTEN_KEEPALIVE const char* zk_code_octets() { return dernierComplet.data(); }
EMSCRIPTEN_KEEPALIVE int zk_code_taille() { return static_cast<int>(dernierComplet.size()); }

// The class for exercise `numero` (edition × 2 + 0 Situer, 1 Numéros; -1: the first the class
// has answers in) in the language in use: {eleves (pupils read), carnets [{numero, nom}],
// numero, titre, resume, legende, nomsBandes, bandes (by row: 0 not asked, 1 nobody, 2 under
// half, 3 under three quarters, 4 three quarters and more), titreMoins, moins, titreConfusions,
// confusions, colonnes, lignes, remarques}.
EMSCRIPTEN_KEEPALIVE const char* zk_classe_vue(int numero) {
    ObjetJson j;
    garde([&] {
        std::vector<CleCarnet> cles = carnetsDeLaClasse(classe);
        j.nombre("eleves", static_cast<long long>(classe.eleves.size()));
        std::vector<std::string> carnets;
        for (CleCarnet k : cles)
            carnets.push_back(ObjetJson()
                                  .nombre("numero", numeroDe(k))
                                  .texte("nom", chaine(k.exercice == Exercice::Situer ? T::Situer : T::Numeros) +
                                                    " — " + std::string(texte(donneesEdition(k.edition).titre)))
                                  .fin());
        j.brut("carnets", ObjetJson::tableau(carnets, [](const std::string& c) { return c; }));
        std::vector<std::string> refus;
        for (const FichierRefuse& f : classe.refuses) refus.push_back(formater(T::BilanRefuse, {f.nom, f.raison}));
        if (classe.eleves.empty()) {
            j.brut("remarques", tableauTextes(refus));
            return;
        }
        bool connu = false;
        for (CleCarnet k : cles) connu = connu || numeroDe(k) == numero;
        const CleCarnet cle = connu ? cleDe(numero) : cles.front();
        const ContenuBilan c = composerBilan(classe, bilanClasse(classe, cle), langue());
        j.nombre("numero", numeroDe(cle)).nombre("wilayas", donneesEdition(cle.edition).nombre);
        j.texte("titre", c.titre).texte("resume", c.eleves).texte("legende", c.legende);
        j.brut("nomsBandes", tableauTextes(c.nomsBandes));
        j.brut("bandes",
               ObjetJson::tableau(c.bandes, [](BandeClasse b) { return std::to_string(static_cast<int>(b)); }));
        j.texte("titreMoins", c.titreMoinsConnues).brut("moins", tableauTextes(c.moinsConnues));
        j.texte("titreConfusions", c.titreConfusions).brut("confusions", tableauTextes(c.confusions));
        j.brut("colonnes", tableauTextes(c.colonnes));
        j.brut("lignes", ObjetJson::tableau(c.lignes, tableauTextes));
        j.brut("remarques", tableauTextes(c.remarques));
    });
    return repondre(j.fin());
}

// Who knows wilaya `ligne` of exercise `numero`, who is at it, what the class takes it for.
EMSCRIPTEN_KEEPALIVE const char* zk_classe_detail(int numero, int ligne) {
    std::string t;
    garde([&] {
        const CleCarnet cle = cleDe(numero);
        if (ligne < 0 || ligne >= donneesEdition(cle.edition).nombre) return;
        const DetailWilaya d = detailWilaya(classe, cle, ligne);
        auto liste = [](const std::vector<std::string>& noms) {
            if (noms.empty()) return chaine(T::MaClassePersonne);
            std::string s;
            for (const auto& n : noms) s += (s.empty() ? "" : ", ") + n;
            return s;
        };
        t = formater(T::MaClasseDetail, {std::to_string(ligne + 1), nomWilaya(cle.edition, ligne, langue()),
                                         liste(d.connaissent), liste(d.aReviser), liste(d.enCours), liste(d.jamais)});
        if (!d.prisePour.empty()) {
            std::string prises;
            for (const auto& p : d.prisePour)
                prises +=
                    (prises.empty() ? "" : ", ") +
                    formater(T::MaClassePrise, {nomWilaya(cle.edition, p.ligne, langue()), std::to_string(p.eleves)});
            t += ' ' + formater(T::MaClassePrisePour, {prises});
        }
    });
    return repondre(t);
}

}  // extern "C"
