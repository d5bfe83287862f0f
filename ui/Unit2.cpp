#include "Unit2.h"

#include "PixelsNets.h"
#include "ui_Unit2.h"

namespace zarkane {

TForm2::TForm2(QWidget* parent)
    : DialogueOk(parent, {}), ui(std::make_unique<Ui::TForm2>())
{
    ui->setupUi(this);
    preparerBoutonOk(ui->BitBtn1);
    peindreSansLissage(ui->Image1);
}

TForm2::~TForm2() = default;

}  // namespace zarkane
