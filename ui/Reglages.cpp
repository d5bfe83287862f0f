/*
 * Reads three interface settings from an INI file through QSettings, but saves them by editing the
 * file's text. A save goes through enregistrer, which reads the whole file, has avecValeur change
 * one key, and writes the whole text back. The savers pass a bare key such as "taille" and the
 * readers ask for "interface/taille", so the two spellings must stay in step.
 */
#include "Reglages.h"

#include "TexteQt.h"

#include "disque/EcritureSure.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>

#include <algorithm>
#include <cerrno>
#include <stdexcept>
#include <vector>

namespace zarkane {

namespace {

QString fichier() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QStringLiteral("/Zarkane/zarkane.ini");
}

const QString kCleLangue = QStringLiteral("interface/langue");
const QString kCleTaille = QStringLiteral("interface/taille");
const QString kCleContraste = QStringLiteral("interface/contraste");

std::string natif(const QString& chemin) { return QDir::toNativeSeparators(chemin).toStdString(); }

// `ancien` (an INI text) with `cle`=`valeur` in its [interface] section, every other line kept.
std::string avecValeur(const std::string& ancien, std::string_view cle, std::string_view valeur) {
    const std::string ligneLangue = std::string(cle) + "=" + std::string(valeur);
    std::vector<std::string> lignes;
    for (std::size_t i = 0; i < ancien.size();) {
        // A last line without a newline makes find return npos; min turns that into the text's
        // end, so the line is kept and the loop stops.
        const std::size_t fin = std::min(ancien.find('\n', i), ancien.size());
        lignes.push_back(ancien.substr(i, fin - i));
        i = fin + 1;
    }
    // For comparisons only: "  [interface] \r" compares as "[interface]", while the stored line
    // keeps its blanks and carriage return.
    auto nu = [](std::string s) {
        if (!s.empty() && s.back() == '\r') s.pop_back();
        const auto debut = s.find_first_not_of(" \t");
        if (debut == std::string::npos) return std::string();
        return s.substr(debut, s.find_last_not_of(" \t") - debut + 1);
    };
    // lignes.size() stands for "no such section"; if the header appears more than once, the last
    // one is edited.
    std::size_t section = lignes.size();
    for (std::size_t i = 0; i < lignes.size(); ++i)
        if (nu(lignes[i]) == "[interface]") section = i;
    if (section == lignes.size()) {
        if (!lignes.empty() && !nu(lignes.back()).empty()) lignes.emplace_back();
        lignes.emplace_back("[interface]");
        lignes.push_back(ligneLangue);
    } else {
        std::size_t i = section + 1;
        bool remplacee = false;
        // The scan ends at the next header and does not stop at a match, so duplicates of the key
        // within this section all take the new value.
        for (; i < lignes.size() && !nu(lignes[i]).starts_with('['); ++i) {
            const std::string l = nu(lignes[i]);
            const auto egal = l.find('=');
            if (egal != std::string::npos && nu(l.substr(0, egal)) == cle) {
                lignes[i] = ligneLangue;
                remplacee = true;
            }
        }
        // Placed right under the header, the new line cannot fall into the section that follows.
        if (!remplacee) lignes.insert(lignes.begin() + static_cast<std::ptrdiff_t>(section) + 1, ligneLangue);
    }
    std::string texte;
    // Comparing addresses singles out the last element: if it is empty it is dropped, so
    // "[interface]\ntaille=125\n\n" set to 150 becomes "[interface]\ntaille=150\n".
    for (const std::string& l : lignes)
        if (&l != &lignes.back() || !l.empty()) texte += l + '\n';
    return texte;
}

// The file keeps its other lines; one that does not read as settings is left as it is.
void enregistrer(std::string_view cle, std::string_view valeur) {
    const QString chemin = fichier();
    const std::string c = QFile::encodeName(chemin).toStdString();
    std::string ancien;
    try {
        ancien = lireFichierEntier(c);
    } catch (const ErreurFichier& e) {
        // With no file yet, ancien stays empty and the save starts a new text. Other read errors
        // must stop here, or the write below would replace contents that were never read.
        if (e.erreur() != ENOENT && e.erreur() != ENOTDIR)
            throw std::runtime_error(formater(T::ProgresRaisonLecture, {natif(chemin), e.what()}));
    }
    if (!ancien.empty() && QSettings(chemin, QSettings::IniFormat).status() != QSettings::NoError)
        throw std::runtime_error(formater(T::ReglagesIllisibles, {natif(chemin)}));
    try {
        creerDossiers(QFile::encodeName(QFileInfo(chemin).absolutePath()).toStdString());
        ecrireFichierEntier(c, avecValeur(ancien, cle, valeur));
    } catch (const ErreurFichier& e) {
        throw std::runtime_error(formater(T::ProgresRaisonEcriture, {natif(chemin), e.what()}));
    }
}

}  // namespace

std::optional<std::string> langueEnregistree() {
    const QString chemin = fichier();
    if (!QFileInfo::exists(chemin)) return std::nullopt;
    const QSettings reglages(chemin, QSettings::IniFormat);
    const QString code = reglages.value(kCleLangue).toString();
    if (code.isEmpty()) return std::nullopt;
    return code.toStdString();
}

void enregistrerLangue(std::string_view code) { enregistrer("langue", code); }

std::optional<int> tailleEnregistree() {
    const QString chemin = fichier();
    if (!QFileInfo::exists(chemin)) return std::nullopt;
    const QSettings reglages(chemin, QSettings::IniFormat);
    bool nombre = false;
    // The flag tells a stored 0 from a missing key or a word, which both convert to 0. The range
    // is not checked: 130 is returned as it stands.
    const int taille = reglages.value(kCleTaille).toString().trimmed().toInt(&nombre);
    if (!nombre) return std::nullopt;
    return taille;
}

void enregistrerTaille(int pourcent) { enregistrer("taille", std::to_string(pourcent)); }

bool contrasteEnregistre() {
    const QString chemin = fichier();
    if (!QFileInfo::exists(chemin)) return false;
    const QSettings reglages(chemin, QSettings::IniFormat);
    // Only "1", the value enregistrerContraste writes for true, counts; "true" or a missing key
    // reads as false.
    return reglages.value(kCleContraste).toString().trimmed() == QLatin1String("1");
}

void enregistrerContraste(bool eleve) { enregistrer("contraste", eleve ? "1" : "0"); }

}  // namespace zarkane
