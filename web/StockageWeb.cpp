#include "StockageWeb.h"

#include "textes/Catalogue.h"

#include <emscripten.h>

#include <cstdlib>
#include <memory>
#include <stdexcept>

namespace zarkane {

namespace {

// The bodies are JavaScript. Each answers a string of the module's memory (freed by the
// caller): "0" then the value when done, "1" then the error's name, a tab and its message.
// clang-format off
EM_JS(char*, pageStockage, (int operation, const char* cle, const char* texte), {
    const rendre = (s) => {
        const n = lengthBytesUTF8(s) + 1;
        const p = _malloc(n);
        stringToUTF8(s, p, n);
        return p;
    };
    try {
        const stockage = window.localStorage;
        const c = UTF8ToString(cle);
        const garde = stockage.getItem(c);
        if (operation === 0) return rendre('0' + (garde === null ? '' : garde));
        if (operation === 1) {
            stockage.setItem(c, UTF8ToString(texte));
            return rendre('0');
        }
        // Set aside: the text under a new key with the date, then the key emptied.
        const nom = c + '-illisible-' + new Date().toISOString().replace(/[:.]/g, '-');
        stockage.setItem(nom, garde === null ? '' : garde);
        stockage.removeItem(c);
        return rendre('0' + nom);
    } catch (e) {
        // Emscripten's minifier reads no optional chaining.
        return rendre('1' + String(e && e.name ? e.name : '') + '\t' + String(e && e.message ? e.message : e));
    }
});
// clang-format on

enum Operation { Lire = 0, Ecrire = 1, MettreDeCote = 2 };

std::string appeler(Operation operation, const std::string& valeur = {}) {
    const std::unique_ptr<char, decltype(&std::free)> r(pageStockage(operation, StockageWeb::kCle, valeur.c_str()),
                                                        &std::free);
    const std::string reponse = r ? r.get() : "1";
    if (!reponse.empty() && reponse[0] == '0') return reponse.substr(1);
    const std::string erreur = reponse.substr(1);
    const auto tab = erreur.find('\t');
    const std::string nom = erreur.substr(0, tab);
    const std::string message = tab == std::string::npos ? std::string() : erreur.substr(tab + 1);
    if (nom == "QuotaExceededError") throw std::runtime_error(std::string(texte(T::ProgresStockagePlein)));
    if (nom == "SecurityError") throw std::runtime_error(std::string(texte(T::ProgresStockageInterdit)));
    throw std::runtime_error(formater(T::ProgresRaisonStockage, {message.empty() ? nom : message}));
}

}  // namespace

std::string StockageWeb::lire() { return appeler(Lire); }

void StockageWeb::ecrire(const std::string& texte) { appeler(Ecrire, texte); }

std::string StockageWeb::mettreDeCote() { return appeler(MettreDeCote); }

}  // namespace zarkane
