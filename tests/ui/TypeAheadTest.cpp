#include "ui/TypeAhead.h"

#include <QTest>

using namespace zarkane;

namespace {

const QStringList kNoms{"Adrar", "Chlef", "Laghouat", "Tamanrasset", "Tébessa", "Tlemcen", "Tiaret", "Alger"};

}  // namespace

class TypeAheadTest : public QObject {
    Q_OBJECT
private slots:
    void frappes_data();
    void frappes();
};

// The rule itself is the core's (tests/quiz/SaisieTest.cpp, and the shared scenarios): here only
// that Qt's strings and the injected clock reach it and its row comes back. Keys as "<ms>:<key>"
// separated by spaces; "⌫" is Backspace. Expected rows per key, -1 for none.
void TypeAheadTest::frappes_data() {
    QTest::addColumn<QString>("touches");
    QTest::addColumn<QList<int>>("lignes");
    QTest::addColumn<QString>("prefixeFinal");

    QTest::newRow("majuscules et accents") << "0:T 10:É" << QList<int>{3, 4} << "TÉ";
    QTest::newRow("l'horloge atteint la regle") << "0:t 500:l" << QList<int>{3, 2} << "l";
    QTest::newRow("retour arriere") << "0:t 10:l 20:⌫" << QList<int>{3, 5, 3} << "t";
    QTest::newRow("sans correspondance rien") << "0:z 10:a" << QList<int>{-1, -1} << "za";
}

void TypeAheadTest::frappes() {
    QFETCH(QString, touches);
    QFETCH(QList<int>, lignes);
    QFETCH(QString, prefixeFinal);

    qint64 maintenant = 0;
    TypeAhead recherche([&] { return maintenant; });
    QList<int> obtenues;
    for (const QString& t : touches.split(' ')) {
        const auto parties = t.split(':');
        maintenant = 10'000 + parties[0].toLongLong();
        obtenues << (parties[1] == "⌫" ? recherche.retourArriere(kNoms) : recherche.caractere(parties[1], kNoms));
    }
    QCOMPARE(obtenues, lignes);
    QCOMPARE(recherche.prefixe(), prefixeFinal);
}

QTEST_APPLESS_MAIN(TypeAheadTest)
#include "TypeAheadTest.moc"
