// Written by tools/mapgen (scripts/make-map.sh) with the pictures of atlas/map: do not edit.
// Names, postal codes and Arabic names from tools/mapgen/donnees/wilayas.csv, rows in number order.
// The 48 edition keeps the program's own table (atlas/TableWilayas.cpp); these are its
// rows' Arabic names.
#include "atlas/Editions.h"

namespace zarkane::generees {

const std::vector<std::string>& nomsArabes48() {
    static const std::vector<std::string> noms{
        "أدرار",
        "الشلف",
        "الأغواط",
        "أم البواقي",
        "باتنة",
        "بجاية",
        "بسكرة",
        "بشار",
        "البليدة",
        "البويرة",
        "تمنراست",
        "تبسة",
        "تلمسان",
        "تيارت",
        "تيزي وزو",
        "الجزائر",
        "الجلفة",
        "جيجل",
        "سطيف",
        "سعيدة",
        "سكيكدة",
        "سيدي بلعباس",
        "عنابة",
        "قالمة",
        "قسنطينة",
        "المدية",
        "مستغانم",
        "المسيلة",
        "معسكر",
        "ورقلة",
        "وهران",
        "البيض",
        "إليزي",
        "برج بوعريريج",
        "بومرداس",
        "الطارف",
        "تندوف",
        "تيسمسيلت",
        "الوادي",
        "خنشلة",
        "سوق أهراس",
        "تيبازة",
        "ميلة",
        "عين الدفلى",
        "النعامة",
        "عين تموشنت",
        "غرداية",
        "غليزان",
    };
    return noms;
}

}  // namespace zarkane::generees
