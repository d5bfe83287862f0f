#pragma once

#include "fiches/CarteVectorielle.h"
#include "fiches/Fiche.h"
#include "fiches/MiseEnPage.h"

#include <QImage>
#include <QString>

#include <functional>
#include <string>

class QPainter;
class QPdfWriter;

namespace zarkane {

// The edition's outlines, read once from the program's resources. Throws std::runtime_error
// (French) when they cannot be read.
const CarteVectorielle& carteVectorielle(Edition edition);

// Paints the page mettreEnPage() lays out, measured with this device's fonts, on a device whose
// origin is the paper's top-left corner, at `pxParMm` device pixels per millimetre; point sizes
// assume the device's dpi is 25.4·pxParMm. A second page (a key's table) goes on the device's next
// page when it has pages (a printer, a PDF), else is left out.
void dessinerFiche(QPainter& p, const ContenuFiche& fiche, const CarteVectorielle& carte, double pxParMm);

// A4 pages (one, or two for a key whose table is not under its map), vectors and embedded fonts. Throws
// std::runtime_error (French) when the file cannot be written, std::invalid_argument for a request composerFiche()
// refuses.
void ecrireFichePdf(const DemandeFiche& demande, const QString& chemin);
// An A4 PDF painted by `dessiner` (painter, writer, device units per mm), written whole or not
// at all; throws with the catalogue's message.
void ecrirePdf(const QString& chemin, const std::string& titre,
               const std::function<void(QPainter&, QPdfWriter&, double)>& dessiner);

// The page as a picture `largeur` pixels wide, white paper.
QImage apercuFiche(const DemandeFiche& demande, int largeur);

// A file name for the sheet, e.g. "fiche-58-placer-20-serie-3-ar.pdf".
QString nomDeFichier(const DemandeFiche& demande);

}  // namespace zarkane
