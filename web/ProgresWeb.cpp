// The module's entry points for the progress kept in the browser ("Mes progrès", the
// stopwatch): the session decides what the view shows and which of its buttons act.
#include "Json.h"
#include "Programme.h"
#include "StockageWeb.h"

#include "progres/Bandes.h"
#include "quiz/Geographie.h"

#include <emscripten.h>

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

using namespace zarkane;

namespace {

Exercice exerciceDe(int numero) { return numero == 1 ? Exercice::Numeros : Exercice::Situer; }

// Band b's colour at display pixel (x, y), `pas` display pixels a map pixel, into RGBA `pixel`.
void pixelBande(Bande b, int x, int y, int pas, std::uint8_t* pixel) {
    const std::uint32_t rgb = rgbPixelBande(b, x, y, pas);
    pixel[0] = static_cast<std::uint8_t>(rgb >> 16);
    pixel[1] = static_cast<std::uint8_t>(rgb >> 8);
    pixel[2] = static_cast<std::uint8_t>(rgb);
    pixel[3] = 255;
}

// The page numbers a band by its value: 0 not asked, 1 to revise, 2 known, 3 being learnt.
int numeroBande(Bande b) { return static_cast<int>(b); }

Bande bandeDe(int n) { return n >= 1 && n <= 3 ? static_cast<Bande>(n) : Bande::PasDemandee; }

}  // namespace

extern "C" {

// Keeps the exercises' answers in the browser's local storage, read now (nothing is written
// before an answer); may open a box saying that what was kept had to be set aside.
EMSCRIPTEN_KEEPALIVE int zk_conserver() {
    return garde([] {
        Programme& p = programme;
        // Milliseconds of a steady clock: a change of the system's time does not change a round's.
        p.session->horloge = [] { return static_cast<std::int64_t>(emscripten_get_now()); };
        p.session->conserver(p.stockage);
    });
}

// The exercise "Mes progrès" opens on (0 Situer, 1 Numéros).
EMSCRIPTEN_KEEPALIVE int zk_progres_exercice() {
    return programme.session->exerciceProgres() == Exercice::Numeros ? 1 : 0;
}

// What "Mes progrès" shows of exercise `exercice` (0 Situer, 1 Numéros): {rienGarde (nothing
// kept: "Anonyme"), effacer ("Effacer…" acts), reponses, comptes, record, bandes (one a row: 0
// not asked, 1 to revise, 2 known), confusions, fiches (each row's figures)}.
EMSCRIPTEN_KEEPALIVE const char* zk_vue_progres(int exercice) {
    ObjetJson j;
    garde([&] {
        const Session::VueProgres v = programme.session->vueProgres(exerciceDe(exercice));
        j.oui("rienGarde", v.rienGarde).oui("effacer", v.effacer);
        j.texte("reponses", v.reponses).texte("comptes", v.comptes).texte("record", v.record);
        j.brut("bandes", ObjetJson::tableau(v.bandes, [](Bande b) { return std::to_string(numeroBande(b)); }));
        j.brut("confusions", ObjetJson::tableau(v.confusions, ObjetJson::chaine));
        j.brut("fiches", ObjetJson::tableau(v.fiches, ObjetJson::chaine));
    });
    return repondre(j.fin());
}

// The map of "Mes progrès" for exercise `exercice` at the scale the page's map is shown, each
// region filled by its band: {largeur, hauteur, adresse} (that of its RGBA).
EMSCRIPTEN_KEEPALIVE const char* zk_carte_progres(int exercice) {
    Programme& p = programme;
    ObjetJson j;
    garde([&] {
        const std::vector<Bande> bandes = p.session->vueProgres(exerciceDe(exercice)).bandes;
        const int echelle = p.vue->echelle();
        p.vue->peindreRegions(
            p.session->modes().geographie().lignes(),
            [&](std::int32_t ligne, int x, int y, std::uint8_t* pixel) {
                pixelBande(ligne < static_cast<int>(bandes.size()) ? bandes[static_cast<std::size_t>(ligne)]
                                                                   : Bande::PasDemandee,
                           x, y, echelle, pixel);
            },
            p.carteProgres);
        j.nombre("largeur", p.vue->largeur()).nombre("hauteur", p.vue->hauteur());
        j.nombre("adresse", static_cast<long long>(reinterpret_cast<std::uintptr_t>(p.carteProgres.data())));
    });
    return repondre(j.fin());
}

// A legend's sample of band `bande` (0, 1, 2 as above): `cote` × `cote` pixels at `echelle`
// display pixels each, RGBA; its address.
EMSCRIPTEN_KEEPALIVE const std::uint8_t* zk_echantillon(int bande, int cote, int echelle) {
    static std::vector<std::uint8_t> rgba;
    const int n = cote * echelle;
    rgba.assign(static_cast<std::size_t>(n) * n * 4, 0);
    for (int y = 0; y < n; ++y)
        for (int x = 0; x < n; ++x)
            pixelBande(bandeDe(bande), x, y, echelle, rgba.data() + (static_cast<std::size_t>(y) * n + x) * 4);
    return rgba.data();
}

// The table row of the region at 1× point (x, y); -1 for none.
EMSCRIPTEN_KEEPALIVE int zk_progres_ligne(int x, int y) {
    return programme.session->modes().geographie().ligne({x, y});
}

// The pupils the view offers, in its order ("Anonyme" after them): {eleves: [{nom (as kept),
// affiche (as shown)}], choisi (the chosen one's place, -1 for "Anonyme"), retirer ("Retirer ce
// nom…" acts)}.
EMSCRIPTEN_KEEPALIVE const char* zk_eleves() {
    const Session::ElevesProgres e = programme.session->elevesProgres();
    return repondre(
        ObjetJson()
            .brut("eleves", ObjetJson::tableau(
                                e.noms,
                                [](const std::string& n) {
                                    return ObjetJson().texte("nom", n).texte("affiche", Session::nomEleve(n)).fin();
                                }))
            .nombre("choisi", e.choisi ? static_cast<long long>(*e.choisi) : -1)
            .oui("retirer", e.retirer)
            .fin());
}

// The pupil answers are kept for (`anonyme` 1: "Anonyme", who keeps nothing); 1 when chosen.
EMSCRIPTEN_KEEPALIVE int zk_choisir_eleve(const char* nom, int anonyme) {
    bool fait = false;
    garde([&] { fait = programme.session->choisirEleve(anonyme ? std::nullopt : std::optional<std::string>(nom)); });
    return fait ? 1 : 0;
}

// A new pupil, chosen; 1 when the name can be kept.
EMSCRIPTEN_KEEPALIVE int zk_ajouter_eleve(const char* nom) {
    bool fait = false;
    garde([&] { fait = programme.session->ajouterEleve(nom); });
    return fait ? 1 : 0;
}

// A named pupil removed with all her progress (the page has asked first); may open a box saying
// why it could not be written.
EMSCRIPTEN_KEEPALIVE int zk_retirer_eleve(const char* nom) {
    return garde([&] { programme.session->retirerEleve(nom); });
}

// "Mode › Changer d'élève…": the pupil chooser; may open a box saying why a write failed.
EMSCRIPTEN_KEEPALIVE int zk_changer_eleve() {
    return garde([] { programme.session->changerEleve(); });
}

// The browser's storage event for key `cle` ("" when the storage was cleared): the kept progress
// read again when it is the module's; 1 when it was.
EMSCRIPTEN_KEEPALIVE int zk_actualiser_progres(const char* cle) {
    if (*cle && std::string_view(cle) != StockageWeb::kCle) return 0;
    garde([] { programme.session->actualiserProgres(); });
    return 1;
}

// 1 when the pupil chooser's field `filtre` keeps the name `nom` (Session::eleveTrouve). Called
// while the chooser waits: it opens nothing.
EMSCRIPTEN_KEEPALIVE int zk_eleve_trouve(const char* nom, const char* filtre) {
    return Session::eleveTrouve(nom, filtre) ? 1 : 0;
}

// A revision series of exercise `exercice` (0, 1); its boxes open as the exercises' do.
EMSCRIPTEN_KEEPALIVE int zk_reviser(int exercice) {
    return garde([&] { programme.session->reviser(exerciceDe(exercice)); });
}

// The chosen pupil's progress erased (the page has asked first); may open a box saying why it
// could not be written.
EMSCRIPTEN_KEEPALIVE int zk_effacer_progres() {
    return garde([] { programme.session->effacerProgres(); });
}

EMSCRIPTEN_KEEPALIVE int zk_chronometre(int actif) {
    return garde([&] { programme.session->chronometre(actif != 0); });
}

// The page's timer: the running round's time shown again.
EMSCRIPTEN_KEEPALIVE int zk_tic() {
    return garde([] { programme.session->tic(); });
}

}  // extern "C"
