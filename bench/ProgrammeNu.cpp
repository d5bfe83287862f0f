// The start-up benchmark's peer: a bare Qt program with what the main window shows at first
// paint (a window with a menu bar, a 48-row list, a label showing the 511×506 map) and no more.

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QMainWindow>
#include <QMenuBar>
#include <QPixmap>

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    QMainWindow fenetre;
    QMenu* fichier = fenetre.menuBar()->addMenu(QStringLiteral("&Fichier"));
    fichier->addAction(QStringLiteral("Apprentissage"));
    fichier->addAction(QStringLiteral("Interrogation"));
    fichier->addAction(QStringLiteral("Quitter"));
    fenetre.menuBar()->addMenu(QStringLiteral("&Aide"))->addAction(QStringLiteral("A propos"));

    auto* centre = new QWidget;
    auto* rangee = new QHBoxLayout(centre);
    auto* image = new QLabel;
    image->setPixmap(QPixmap(QStringLiteral(":/carte/algerie.bmp")));
    rangee->addWidget(image);
    auto* liste = new QListWidget;
    for (int i = 1; i <= 48; ++i) liste->addItem(QStringLiteral("Wilaya %1").arg(i));
    rangee->addWidget(liste);
    fenetre.setCentralWidget(centre);
    fenetre.show();
    return QApplication::exec();
}
