#pragma once

#include "bilan/Rapport.h"
#include "fiches/CarteVectorielle.h"

#include <QColor>
#include <QRectF>
#include <QString>

class QPainter;
class QPagedPaintDevice;

namespace zarkane {

// How a class band is filled, on paper and on screen: greys from dark (nobody knows it) to
// white (three quarters and more), "asked of nobody" hatched, so that a black-and-white copy
// keeps them apart.
QColor couleurBandeClasse(BandeClasse b);
Qt::BrushStyle motifBandeClasse(BandeClasse b);

// The class map: each wilaya filled by its band, outlined, numbered; `cadre` in device pixels.
void dessinerCarteClasse(QPainter& p, const CarteVectorielle& carte, const std::vector<BandeClasse>& bandes,
                         const QRectF& cadre, double pxParMm);

// The report on A4 pages of `device` (a PDF or a printer), the painter begun on it, at
// `pxParMm` device pixels per millimetre; as many pages as the pupils' table needs.
void dessinerBilan(QPainter& p, QPagedPaintDevice& device, const ContenuBilan& bilan, double pxParMm);

// The report as a PDF. Throws std::runtime_error (current language) when it cannot be written.
void ecrireBilanPdf(const ContenuBilan& bilan, const QString& chemin);

}  // namespace zarkane
