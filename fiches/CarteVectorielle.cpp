/*
 * Reads an SVG map by searching its text, without an XML parser, so it depends on the generator's
 * exact layout. lireCarteVectorielle takes the frame, then the outlines, then the numbers; the
 * count of outlines fixes how many numbers must follow. Values pass through attribut and nombre,
 * and outlines through lireChemin. What does not fit ends in echec, which throws, so a caller gets
 * a complete map or none.
 */
#include "CarteVectorielle.h"

#include <charconv>
#include <cstdlib>
#include <stdexcept>
#include <string>

namespace zarkane {

namespace {

[[noreturn]] void echec(const std::string& pourquoi) {
    throw std::runtime_error("Carte vectorielle illisible : " + pourquoi + ".");
}

// The value of attribute `nom` in the tag starting at `debut`, or empty when the tag lacks it.
std::string_view attribut(std::string_view svg, std::size_t debut, std::string_view nom) {
    const std::size_t fin = svg.find('>', debut);
    const std::string_view balise = svg.substr(debut, fin == std::string_view::npos ? svg.size() - debut : fin - debut);
    // The leading space and the `="` keep "x" from matching in "cx", and "d" in "id".
    const std::string cle = " " + std::string(nom) + "=\"";
    const std::size_t a = balise.find(cle);
    if (a == std::string_view::npos) return {};
    const std::size_t b = balise.find('"', a + cle.size());
    if (b == std::string_view::npos) return {};
    // The result is a view into `svg`, whose text must outlive it.
    return balise.substr(a + cle.size(), b - a - cle.size());
}

double nombre(std::string_view s, const char* quoi) {
    // strtod needs a terminated string; the values are short.
    const std::string t(s);
    char* fin = nullptr;
    const double v = std::strtod(t.c_str(), &fin);
    // The whole value must be consumed: "12px" is refused rather than read as 12.
    if (t.empty() || fin != t.c_str() + t.size()) echec(std::string("valeur ") + quoi + " « " + t + " »");
    return v;
}

int rangDe(std::string_view id, char prefixe, int n) {
    int v = 0;
    // With prefix 'w', "w16" gives rank 15; "w0", "w16a" and numbers above `n` give -1.
    if (id.size() < 2 || id[0] != prefixe) return -1;
    const auto r = std::from_chars(id.data() + 1, id.data() + id.size(), v);
    if (r.ec != std::errc{} || r.ptr != id.data() + id.size() || v < 1 || v > n) return -1;
    return v - 1;
}

// "M x y L x y x y …Z M …": the generator's path data, absolute coordinates only.
TraceWilaya lireChemin(std::string_view d) {
    TraceWilaya t;
    std::vector<PointCarte> courant;
    auto clore = [&](bool ferme) {
        // A single point draws nothing and is dropped. The clear below makes the moved-from vector
        // usable for the next line.
        if (courant.size() >= 2) (ferme ? t.boucles : t.ouverts).push_back(std::move(courant));
        courant.clear();
    };
    std::size_t i = 0;
    // Takes a run of digits, signs and dots as one number, so values need a space or comma between
    // them: "10-5" is refused by nombre.
    auto valeur = [&]() {
        while (i < d.size() && (d[i] == ' ' || d[i] == ',')) ++i;
        std::size_t j = i;
        while (j < d.size() && (d[j] == '-' || d[j] == '.' || (d[j] >= '0' && d[j] <= '9'))) ++j;
        if (j == i) echec("chemin mal formé");
        const double v = nombre(d.substr(i, j - i), "de chemin");
        i = j;
        return v;
    };
    while (i < d.size()) {
        const char c = d[i];
        if (c == 'M') {
            // A new start ends the line before it as open. After a Z there are no points left, so
            // this adds nothing.
            clore(false);
            ++i;
        } else if (c == 'L' || c == ' ') {
            // L is merely skipped, since any pair of numbers extends the current line.
            ++i;
            continue;
        } else if (c == 'Z') {
            clore(true);
            ++i;
            continue;
        } else if (!(c == '-' || c == '.' || (c >= '0' && c <= '9'))) {
            echec(std::string("commande de chemin « ") + c + " »");
        }
        // "M 0 0 L 4 0 4 3 Z" yields one loop of three points; the closing point is not repeated.
        const double x = valeur();
        const double y = valeur();
        courant.push_back({x, y});
    }
    clore(false);
    return t;
}

}  // namespace

CarteVectorielle lireCarteVectorielle(std::string_view svg) {
    CarteVectorielle c;
    const std::size_t racine = svg.find("<svg");
    if (racine == std::string_view::npos) echec("pas de balise svg");
    {
        const std::string vb(attribut(svg, racine, "viewBox"));
        double x0 = 0, y0 = 0;
        char* p = nullptr;
        x0 = std::strtod(vb.c_str(), &p);
        // Each call resumes where the last one stopped. A missing number reads as 0, which the
        // test on width and height then refuses.
        y0 = std::strtod(p, &p);
        c.largeur = std::strtod(p, &p);
        c.hauteur = std::strtod(p, &p);
        if (vb.empty() || x0 != 0 || y0 != 0 || c.largeur <= 0 || c.hauteur <= 0) echec("cadre (viewBox) absent");
    }
    // The rows: one path each, in number order.
    std::vector<std::string_view> chemins;
    // The search covers the whole document, so a path that is not a wilaya's, wherever it stands,
    // makes the map fail.
    for (std::size_t at = svg.find("<path"); at != std::string_view::npos; at = svg.find("<path", at + 1)) {
        const int r = rangDe(attribut(svg, at, "id"), 'w', 1000);
        // The rank must equal the number of paths already taken, which rules out gaps, repeats and
        // disorder at once.
        if (r != static_cast<int>(chemins.size())) echec("chemins des wilayas hors d'ordre");
        chemins.push_back(attribut(svg, at, "d"));
    }
    if (chemins.empty()) echec("aucun chemin de wilaya");
    const int n = static_cast<int>(chemins.size());
    for (std::string_view d : chemins) c.wilayas.push_back(lireChemin(d));

    const std::size_t groupe = svg.find("<g id=\"numeros\"");
    if (groupe == std::string_view::npos) echec("numéros absents");
    c.tailleNumero = nombre(attribut(svg, groupe, "font-size"), "de taille");
    c.numeros.resize(static_cast<std::size_t>(n));
    std::vector<bool> vus(static_cast<std::size_t>(n), false);
    // Starts one character past the group's tag because "numeros" also begins with n and would
    // match.
    for (std::size_t at = svg.find("<g id=\"n", groupe + 1); at != std::string_view::npos;
         at = svg.find("<g id=\"n", at + 1)) {
        const int r = rangDe(attribut(svg, at, "id"), 'n', n);
        if (r < 0 || vus[static_cast<std::size_t>(r)]) echec("numéro de wilaya inconnu ou répété");
        vus[static_cast<std::size_t>(r)] = true;
        const std::size_t fin = svg.find("</g>", at);
        const std::size_t texte = svg.find("<text", at);
        // Past the closing tag, the text would belong to the next number.
        if (texte == std::string_view::npos || texte > fin) echec("numéro sans texte");
        NumeroCarte& num = c.numeros[static_cast<std::size_t>(r)];
        num.etiquette = {nombre(attribut(svg, texte, "x"), "x"), nombre(attribut(svg, texte, "y"), "y")};
        // Without a circle, the point is the label's own position; with one, the label stands
        // apart and the circle marks the point.
        num.point = num.etiquette;
        const std::size_t cercle = svg.find("<circle", at);
        if (cercle != std::string_view::npos && cercle < fin) {
            num.renvoi = true;
            num.point = {nombre(attribut(svg, cercle, "cx"), "cx"), nombre(attribut(svg, cercle, "cy"), "cy")};
        }
    }
    // Repeats were refused above, so this leaves exactly one number for each outline.
    for (bool v : vus)
        if (!v) echec("une wilaya n'a pas de numéro");
    return c;
}

}  // namespace zarkane
