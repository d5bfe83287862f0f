// What a sheet lists, one line per name: number, French, Arabic (tab-separated), in the
// sheet's order; the command line's test compares its PDF's text with it.
// Usage: fiches_noms <48|58|69> <muette|placer|corrige> <10|20|tous> <série> <fr|ar>
#include "fiches/Fiche.h"

#include <cstdio>
#include <cstdlib>
#include <string>

using namespace zarkane;

int main(int argc, char** argv) {
    if (argc != 6) return 2;
    DemandeFiche d;
    const std::string carte = argv[1], genre = argv[2], noms = argv[3];
    for (Edition e : kEditions)
        if (std::to_string(donneesEdition(e).nombre) == carte) d.edition = e;
    d.genre = genre == "muette"   ? GenreFiche::CarteMuette
              : genre == "placer" ? GenreFiche::PlacerWilayas
                                  : GenreFiche::Corrige;
    d.noms = noms == "tous" ? kTousLesNoms : std::atoi(noms.c_str());
    d.serie = std::atoi(argv[4]);
    d.langue = argv[5];
    const ContenuFiche f = composerFiche(d);
    for (const LigneFiche& l : f.liste) std::printf("%d\t%s\t%s\n", l.numero, l.francais.c_str(), l.arabe.c_str());
    return 0;
}
