/*
 * Decides whether a run is for the command line, then carries it out: one exercise sheet or one
 * class report written as a PDF. demandeLigneDeCommande() looks at the raw arguments without any
 * Qt object; lancerLigneDeCommande() parses them, checks each value and hands over to
 * ecrireFichePdf(), or through lancerBilan() to ecrireBilanPdf(). A request that can't be accepted
 * travels as a thrown Refus and ends in exit code 2, a failure while producing the file gives 1,
 * success 0. The signal handlers are independent of this path and have to be installed before the
 * writing starts to be of use.
 */
#include "LigneDeCommande.h"

#include "DessinBilan.h"
#include "DessinFiche.h"

#include "bilan/Sources.h"
#include "disque/EcritureSure.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFileInfo>

#include <algorithm>
#include <array>
#include <csignal>
#include <cstdio>
#include <optional>
#include <stdexcept>
#include <string_view>

namespace zarkane {

namespace {

// The size goes along because a string_view need not end in a null byte.
QString q(std::string_view s) { return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())); }

// UTF-8 whatever the locale, and flushed at once so that messages on stdout and stderr come out in
// the order they were written.
void ecrire(std::FILE* flux, const QString& texte) {
    const QByteArray o = texte.toUtf8();
    std::fwrite(o.constData(), 1, static_cast<std::size_t>(o.size()), flux);
    std::fputc('\n', flux);
    std::fflush(flux);
}

// A command line that is refused, with the text to show. It doesn't derive from std::exception, so
// the handlers for failed writing let it through to the catch that returns 2.
struct Refus {
    QString message;
};

// Returns the refusal instead of throwing it, so that `throw` stands at the call and the reader
// sees the branch end there.
Refus refusValeur(const QCommandLineParser& parser, const QCommandLineOption& o, T aideOption) {
    return Refus{q(remplir(texte(T::CliErreurValeur),
                           {o.names().first().toStdString(), parser.value(o).toStdString(), texte(aideOption)}))};
}

// zarkane --bilan FICHIER|DOSSIER… : the files after the first are the command line's other
// arguments (a shell's wildcard gives them so).
int lancerBilan(const QCommandLineParser& parser, const QCommandLineOption& bilan, const QCommandLineOption& carte,
                const QCommandLineOption& exercice, const QCommandLineOption& langue, const QCommandLineOption& sortie,
                const QCommandLineOption& fiche, const QCommandLineOption& noms, const QCommandLineOption& serie) {
    if (parser.isSet(fiche)) throw Refus{q(texte(T::CliErreurBilanEtFiche))};
    // These two have default values, so value() is never empty for them; only isSet() tells
    // whether the user typed them.
    for (const auto* o : {&noms, &serie})
        if (parser.isSet(*o)) throw Refus{q(remplir(texte(T::CliErreurSansFiche), {o->names().first().toStdString()}))};
    // Compared as text with each edition's number: "48" can match, "048" can't. The optional stays
    // empty when none does.
    std::optional<Edition> edition;
    for (Edition e : kEditions)
        if (parser.value(carte) == QString::number(donneesEdition(e).nombre)) edition = e;
    if (!edition) throw refusValeur(parser, carte, T::CliOptionCarte);
    Exercice x;
    if (parser.value(exercice) == QLatin1String("situer"))
        x = Exercice::Situer;
    else if (parser.value(exercice) == QLatin1String("numeros"))
        x = Exercice::Numeros;
    else
        throw refusValeur(parser, exercice, T::CliOptionExercice);
    const Langue* l = langueDeCode(parser.value(langue).toStdString());
    if (!l) throw refusValeur(parser, langue, T::CliOptionLangue);
    if (!parser.isSet(sortie) || parser.value(sortie).isEmpty()) throw Refus{q(texte(T::CliErreurSortie))};

    std::vector<std::string> chemins;
    // `--bilan a b c` gives "a" as the option's value and "b", "c" as positional arguments; a
    // repeated --bilan adds its values ahead of the positional ones.
    for (const QString& c : parser.values(bilan) + parser.positionalArguments()) chemins.push_back(c.toStdString());
    const Classe classe = lireClasseDepuis(chemins);
    // A refused file is reported and the report goes on with the others; the run fails only when
    // no pupil is left.
    for (const FichierRefuse& r : classe.refuses) ecrire(stderr, q(remplir(texte(T::BilanRefuse), {r.nom, r.raison})));
    if (classe.eleves.empty()) {
        ecrire(stderr, q(texte(T::BilanAucunFichier)));
        return 1;
    }
    try {
        ecrireBilanPdf(composerBilan(classe, bilanClasse(classe, {*edition, x}), *l), parser.value(sortie));
    } catch (const std::exception& e) {
        ecrire(stderr, QString::fromUtf8(e.what()));
        return 1;
    }
    ecrire(stdout, q(remplir(texte(T::BilanEcrit), {QFileInfo(parser.value(sortie)).absoluteFilePath().toStdString(),
                                                    std::to_string(classe.eleves.size())})));
    return 0;
}

}  // namespace

// True as soon as one argument is not a Qt window option, false for an empty command line.
// `-platform offscreen` is skipped as a pair and gives false; `--fiche muette` gives true at its
// first word.
bool demandeLigneDeCommande(int argc, char** argv) {
    // Qt's window options, with one dash or two; those of the first list take the next
    // argument as their value.
    static constexpr std::array kAvecValeur{
        "platform",    "platformpluginpath", "platformtheme", "plugin",    "qwindowgeometry",
        "qwindowicon", "qwindowtitle",       "session",       "display",   "name",
        "title",       "geometry",           "style",         "stylesheet"};
    static constexpr std::array kSansValeur{"reverse", "widgetcount", "nograb", "dograb", "sync"};
    for (int i = 1; i < argc; ++i) {
        std::string_view a = argv[i];
        if (a.size() < 2 || a[0] != '-') return true;
        a.remove_prefix(a.starts_with("--") ? 2 : 1);
        const auto egal = a.find('=');
        // Without '=', egal is npos and substr() takes the whole argument.
        const std::string_view nom = a.substr(0, egal);
        const bool avecValeur = std::find(kAvecValeur.begin(), kAvecValeur.end(), nom) != kAvecValeur.end();
        if (avecValeur) {
            // With '=' the value is in the same argument; otherwise ++i steps over the next one,
            // so that a value such as "offscreen" isn't taken for a positional argument.
            if (egal == std::string_view::npos && ++i == argc) return true;  // its value missing
        } else if (egal != std::string_view::npos ||
                   std::find(kSansValeur.begin(), kSansValeur.end(), nom) == kSansValeur.end()) {
            return true;
        }
    }
    return false;
}

namespace {

// Raising the signal again under its default action makes the process end by that signal, which
// the calling shell can see, instead of by an ordinary exit. The signal is blocked while its
// handler runs, so the raised one takes effect on return. Only async-signal-safe calls belong
// here.
extern "C" void finSurSignal(int signal) {
    effacerTemporaireEnCours();
    ::signal(signal, SIG_DFL);
    ::raise(signal);
}

}  // namespace

void attraperSignauxLigneDeCommande() {
    struct sigaction action {};
    action.sa_handler = finSurSignal;
    sigemptyset(&action.sa_mask);
    for (int s : {SIGTERM, SIGINT, SIGHUP}) ::sigaction(s, &action, nullptr);
}

// Returns the process's exit code. The order of the checks decides which message wins: syntax
// errors, then help and version, then --bilan, then the sheet.
int lancerLigneDeCommande(const QStringList& arguments) {
    QCommandLineParser parser;
    parser.setApplicationDescription(q(texte(T::CliDescription)));
    // Qt's own help and version options would describe themselves in English.
    const QCommandLineOption aide({QStringLiteral("h"), QStringLiteral("help")}, q(texte(T::CliOptionAide)));
    const QCommandLineOption version({QStringLiteral("v"), QStringLiteral("version")}, q(texte(T::CliOptionVersion)));
    parser.addOption(aide);
    parser.addOption(version);
    const QCommandLineOption fiche(QStringLiteral("fiche"), q(texte(T::CliOptionFiche)), q(texte(T::CliValeurFiche)));
    // A default is what value() returns when the option is absent; isSet() stays false then, which
    // the checks on misplaced options rely on.
    const QCommandLineOption carte(QStringLiteral("carte"), q(texte(T::CliOptionCarte)), q(texte(T::CliValeurCarte)),
                                   QStringLiteral("48"));
    const QCommandLineOption noms(QStringLiteral("noms"), q(texte(T::CliOptionNoms)), q(texte(T::CliValeurNoms)),
                                  QStringLiteral("10"));
    const QCommandLineOption serie(QStringLiteral("serie"), q(texte(T::CliOptionSerie)), q(texte(T::CliValeurSerie)),
                                   QStringLiteral("1"));
    const QCommandLineOption langue(QStringLiteral("langue"), q(texte(T::CliOptionLangue)),
                                    q(texte(T::CliValeurLangue)), QStringLiteral("fr"));
    const QCommandLineOption sortie(QStringLiteral("sortie"), q(texte(T::CliOptionSortie)),
                                    q(texte(T::CliValeurSortie)));
    const QCommandLineOption bilan(QStringLiteral("bilan"), q(texte(T::CliOptionBilan)), q(texte(T::CliValeurBilan)));
    const QCommandLineOption exercice(QStringLiteral("exercice"), q(texte(T::CliOptionExercice)),
                                      q(texte(T::CliValeurExercice)), QStringLiteral("situer"));
    for (const auto* o : {&fiche, &carte, &noms, &serie, &langue, &sortie, &bilan, &exercice}) parser.addOption(*o);

    const QString voirAide = q(texte(T::CliVoirAide));
    // parse() reports failure by its result, where process() would print Qt's own message and
    // exit.
    if (!parser.parse(arguments)) {
        ecrire(stderr,
               q(remplir(texte(T::CliErreurLigne), {parser.errorText().toStdString()})) + QLatin1Char('\n') + voirAide);
        return 2;
    }
    if (parser.isSet(aide)) {
        ecrire(stdout, parser.helpText() + QLatin1Char('\n') + q(texte(T::CliExemple)) + QLatin1Char('\n') +
                           q(texte(T::CliExempleBilan)));
        return 0;
    }
    if (parser.isSet(version)) {
        ecrire(stdout, QCoreApplication::applicationName() + QLatin1Char(' ') + QCoreApplication::applicationVersion());
        return 0;
    }
    try {
        if (parser.isSet(bilan)) return lancerBilan(parser, bilan, carte, exercice, langue, sortie, fiche, noms, serie);
        if (parser.isSet(exercice))
            throw Refus{q(remplir(texte(T::CliErreurSansBilan), {exercice.names().first().toStdString()}))};
        // Only --bilan takes further file names.
        if (!parser.positionalArguments().isEmpty())
            throw Refus{q(remplir(texte(T::CliErreurLigne), {parser.positionalArguments().join(' ').toStdString()}))};
        // `--carte 58` alone is answered with "carte" named as the option lacking its sheet. With
        // none of these options set, the empty genre below is refused instead.
        if (!parser.isSet(fiche)) {
            for (const auto* o : {&carte, &noms, &serie, &langue, &sortie})
                if (parser.isSet(*o))
                    throw Refus{q(remplir(texte(T::CliErreurSansFiche), {o->names().first().toStdString()}))};
        }
        auto refuser = [&](const QCommandLineOption& o, T aideOption) {
            return Refus{q(remplir(texte(T::CliErreurValeur), {o.names().first().toStdString(),
                                                               parser.value(o).toStdString(), texte(aideOption)}))};
        };
        DemandeFiche d;
        const QString genre = parser.value(fiche);
        if (genre == QLatin1String("muette"))
            d.genre = GenreFiche::CarteMuette;
        else if (genre == QLatin1String("placer"))
            d.genre = GenreFiche::PlacerWilayas;
        else if (genre == QLatin1String("corrige"))
            d.genre = GenreFiche::Corrige;
        else
            throw refuser(fiche, T::CliOptionFiche);
        std::optional<Edition> edition;
        for (Edition e : kEditions)
            if (parser.value(carte) == QString::number(donneesEdition(e).nombre)) edition = e;
        if (!edition) throw refuser(carte, T::CliOptionCarte);
        d.edition = *edition;
        const QString n = parser.value(noms);
        if (n == QLatin1String("tous"))
            d.noms = kTousLesNoms;
        else if (n == QLatin1String("10") || n == QLatin1String("20"))
            d.noms = n.toInt();
        else
            throw refuser(noms, T::CliOptionNoms);
        // toInt() gives 0 for text that isn't a number, so ok is tested along with the range.
        bool ok = false;
        d.serie = parser.value(serie).toInt(&ok);
        if (!ok || d.serie < kPremiereSerie || d.serie > kDerniereSerie) throw refuser(serie, T::CliOptionSerie);
        const std::string code = parser.value(langue).toStdString();
        if (code != "fr" && code != "ar") throw refuser(langue, T::CliOptionLangue);
        d.langue = code;
        if (!parser.isSet(sortie) || parser.value(sortie).isEmpty()) throw Refus{q(texte(T::CliErreurSortie))};
        // Caught here, a failure to compose or write the sheet returns 1 without the hint to the
        // help, since the command line itself was accepted.
        try {
            ecrireFichePdf(d, parser.value(sortie));
        } catch (const std::exception& e) {
            ecrire(stderr, QString::fromUtf8(e.what()));
            return 1;
        }
        ecrire(stdout, q(remplir(texte(T::CliFicheEcrite),
                                 {QFileInfo(parser.value(sortie)).absoluteFilePath().toStdString()})));
        return 0;
    } catch (const Refus& r) {
        ecrire(stderr, r.message + QLatin1Char('\n') + voirAide);
        return 2;
    }
}

}  // namespace zarkane
