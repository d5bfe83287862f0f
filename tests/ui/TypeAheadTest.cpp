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

// Keys as "<ms>:<key>" separated by spaces; "⌫" is Backspace. Expected rows per key, -1 for none.
void TypeAheadTest::frappes_data() {
    QTest::addColumn<QString>("touches");
    QTest::addColumn<QList<int>>("lignes");
    QTest::addColumn<QString>("prefixeFinal");

    QTest::newRow("t puis l sans pause") << "0:t 100:l" << QList<int>{3, 5} << "tl";
    QTest::newRow("t puis l apres une pause") << "0:t 1000:l" << QList<int>{3, 2} << "l";
    QTest::newRow("pause de 499 ms garde le prefixe") << "0:t 499:l" << QList<int>{3, 5} << "tl";
    QTest::newRow("pause de 500 ms le vide") << "0:t 500:l" << QList<int>{3, 2} << "l";
    QTest::newRow("majuscules et accents") << "0:T 10:É" << QList<int>{3, 4} << "TÉ";
    QTest::newRow("sans correspondance rien") << "0:z 10:a" << QList<int>{-1, -1} << "za";
    QTest::newRow("retour arriere") << "0:t 10:l 20:⌫" << QList<int>{3, 5, 3} << "t";
    QTest::newRow("retour arriere jusqu'au vide choisit la premiere ligne") << "0:c 10:⌫" << QList<int>{1, 0} << "";
    QTest::newRow("retour arriere apres une pause") << "0:t 10:l 900:⌫" << QList<int>{3, 5, 0} << "";
    QTest::newRow("premiere correspondance depuis le debut") << "0:a" << QList<int>{0} << "a";
    QTest::newRow("le prefixe continue apres un echec") << "0:t 10:x 20:⌫ 30:i" << QList<int>{3, -1, 3, 6} << "ti";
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
