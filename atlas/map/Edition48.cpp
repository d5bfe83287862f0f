// Written by tools/mapgen (scripts/make-map.sh) with the pictures of atlas/map: do not edit.
// Names, postal codes and Arabic names from tools/mapgen/donnees/wilayas.csv, rows in number order.
// The 48 edition keeps the program's own table (atlas/TableWilayas.cpp); these are its
// rows' Arabic names, and its borders measured on Natural Earth's wilayas.
// Borders: rows a < b sharing at least 2 km of boundary (km, then its middle x, y in map pixels),
// coastal and frontier rows (at least 2 km of coast, of land frontier), measured on the polygons
// the picture is drawn from.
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

const LimitesEdition& limites48() {
    static const LimitesEdition limites{
        .bordures = {
            {0, 7, 535.9, 184.6, 230.0},  // Adrar – Béchar
            {0, 10, 1340.2, 241.4, 357.3},  // Adrar – Tamanrasset
            {0, 31, 193.9, 238.6, 167.6},  // Adrar – El - Bayadh
            {0, 36, 496.1, 132.0, 284.5},  // Adrar – Tindouf
            {0, 46, 291.6, 256.6, 190.7},  // Adrar – Ghardaia
            {1, 26, 17.3, 228.6, 39.9},  // Chlef – Mostaganem
            {1, 37, 44.0, 246.5, 46.6},  // Chlef – Tissemsilt
            {1, 41, 12.6, 249.7, 33.5},  // Chlef – Tipaza
            {1, 43, 70.8, 248.6, 41.4},  // Chlef – Ain - Defla
            {1, 47, 91.2, 235.4, 45.8},  // Chlef – Relizane
            {2, 13, 120.9, 252.4, 85.9},  // Laghouat – Tiaret
            {2, 16, 348.6, 280.4, 90.3},  // Laghouat – Djelfa
            {2, 31, 192.3, 257.5, 110.4},  // Laghouat – El - Bayadh
            {2, 46, 187.9, 285.0, 127.7},  // Laghouat – Ghardaia
            {3, 4, 71.2, 356.4, 48.4},  // Oum El-Bouaghi – Batna
            {3, 11, 60.9, 386.1, 53.1},  // Oum El-Bouaghi – Tébessa
            {3, 23, 43.6, 371.4, 41.7},  // Oum El-Bouaghi – Guelma
            {3, 24, 56.9, 362.8, 38.6},  // Oum El-Bouaghi – Constantine
            {3, 39, 96.8, 372.6, 53.2},  // Oum El-Bouaghi – Khenchela
            {3, 40, 78.4, 380.3, 46.8},  // Oum El-Bouaghi – Souk - Ahras
            {3, 42, 50.1, 353.8, 43.6},  // Oum El-Bouaghi – Mila
            {4, 6, 240.6, 345.0, 65.0},  // Batna – Biskra
            {4, 18, 91.3, 339.7, 49.9},  // Batna – Sétif
            {4, 27, 123.4, 321.2, 58.5},  // Batna – M'Sila
            {4, 39, 118.5, 358.8, 62.1},  // Batna – Khenchela
            {4, 42, 16.0, 347.1, 46.6},  // Batna – Mila
            {5, 9, 17.5, 310.1, 34.4},  // Béjaïa – Bouira
            {5, 14, 68.1, 314.5, 26.8},  // Béjaïa – Tizi-Ouzou
            {5, 17, 10.9, 333.0, 28.4},  // Béjaïa – Jijel
            {5, 18, 113.7, 327.8, 31.0},  // Béjaïa – Sétif
            {5, 33, 64.7, 315.1, 38.3},  // Béjaïa – Bordj Bou - Arreridj
            {6, 16, 119.1, 313.9, 99.7},  // Biskra – Djelfa
            {6, 27, 157.8, 310.9, 76.2},  // Biskra – M'Sila
            {6, 38, 254.6, 332.0, 83.2},  // Biskra – El - Oued
            {6, 39, 59.0, 362.1, 78.4},  // Biskra – Khenchela
            {7, 31, 217.2, 203.6, 165.0},  // Béchar – El - Bayadh
            {7, 36, 321.4, 94.8, 247.7},  // Béchar – Tindouf
            {7, 44, 128.2, 197.2, 145.8},  // Béchar – Naâma
            {8, 9, 35.1, 288.6, 30.6},  // Blida – Bouira
            {8, 15, 23.0, 281.5, 28.7},  // Blida – Alger
            {8, 25, 66.5, 278.5, 36.3},  // Blida – Médéa
            {8, 34, 24.4, 287.1, 27.0},  // Blida – Boumerdès
            {8, 41, 68.6, 273.5, 30.7},  // Blida – Tipaza
            {8, 43, 23.7, 269.4, 36.1},  // Blida – Ain - Defla
            {9, 14, 63.6, 301.8, 32.8},  // Bouira – Tizi-Ouzou
            {9, 25, 87.8, 291.4, 37.3},  // Bouira – Médéa
            {9, 27, 59.2, 299.5, 48.0},  // Bouira – M'Sila
            {9, 33, 42.9, 305.9, 40.0},  // Bouira – Bordj Bou - Arreridj
            {9, 34, 37.0, 294.1, 27.7},  // Bouira – Boumerdès
            {10, 29, 312.7, 309.2, 236.8},  // Tamanrasset – Ouargla
            {10, 32, 1039.9, 369.8, 324.2},  // Tamanrasset – Illizi
            {10, 46, 88.7, 268.7, 222.8},  // Tamanrasset – Ghardaia
            {11, 38, 38.3, 375.3, 91.6},  // Tébessa – El - Oued
            {11, 39, 202.2, 374.6, 69.5},  // Tébessa – Khenchela
            {11, 40, 43.8, 391.1, 43.4},  // Tébessa – Souk - Ahras
            {12, 21, 128.7, 195.6, 80.5},  // Tlemcen – Sidi Bel-Abbès
            {12, 44, 56.2, 181.4, 93.8},  // Tlemcen – Naâma
            {12, 45, 51.6, 184.6, 68.4},  // Tlemcen – Ain - Temouchent
            {13, 16, 107.4, 269.8, 69.4},  // Tiaret – Djelfa
            {13, 19, 106.1, 227.3, 76.5},  // Tiaret – Saida
            {13, 25, 13.7, 262.8, 58.6},  // Tiaret – Médéa
            {13, 28, 64.2, 228.0, 64.6},  // Tiaret – Mascara
            {13, 31, 80.7, 235.1, 91.8},  // Tiaret – El - Bayadh
            {13, 37, 111.5, 249.9, 57.0},  // Tiaret – Tissemsilt
            {13, 47, 52.7, 235.2, 58.0},  // Tiaret – Relizane
            {14, 34, 56.0, 300.2, 27.1},  // Tizi-Ouzou – Boumerdès
            {15, 34, 8.1, 283.6, 27.1},  // Alger – Boumerdès
            {15, 41, 16.3, 278.4, 26.4},  // Alger – Tipaza
            {16, 25, 149.8, 276.8, 53.3},  // Djelfa – Médéa
            {16, 27, 232.1, 291.9, 71.0},  // Djelfa – M'Sila
            {16, 29, 67.1, 322.6, 117.5},  // Djelfa – Ouargla
            {16, 38, 17.9, 325.0, 108.2},  // Djelfa – El - Oued
            {16, 46, 77.8, 314.1, 123.1},  // Djelfa – Ghardaia
            {17, 18, 30.2, 336.5, 30.3},  // Jijel – Sétif
            {17, 20, 49.8, 353.7, 24.3},  // Jijel – Skikda
            {17, 42, 70.9, 347.9, 28.6},  // Jijel – Mila
            {18, 27, 35.2, 327.9, 52.5},  // Sétif – M'Sila
            {18, 33, 115.0, 329.0, 39.1},  // Sétif – Bordj Bou - Arreridj
            {18, 42, 86.5, 343.1, 37.8},  // Sétif – Mila
            {19, 21, 149.5, 209.0, 79.9},  // Saida – Sidi Bel-Abbès
            {19, 28, 76.5, 215.4, 70.4},  // Saida – Mascara
            {19, 31, 79.2, 221.1, 91.3},  // Saida – El - Bayadh
            {19, 44, 100.7, 206.0, 98.7},  // Saida – Naâma
            {20, 22, 42.0, 375.5, 20.1},  // Skikda – Annaba
            {20, 23, 56.3, 371.1, 28.1},  // Skikda – Guelma
            {20, 24, 69.7, 364.7, 29.1},  // Skikda – Constantine
            {20, 42, 4.2, 356.4, 28.8},  // Skikda – Mila
            {21, 28, 66.5, 205.7, 64.0},  // Sidi Bel-Abbès – Mascara
            {21, 30, 22.7, 199.2, 64.5},  // Sidi Bel-Abbès – Oran
            {21, 44, 68.1, 195.3, 92.8},  // Sidi Bel-Abbès – Naâma
            {21, 45, 46.8, 192.8, 66.8},  // Sidi Bel-Abbès – Ain - Temouchent
            {22, 23, 32.6, 379.0, 27.0},  // Annaba – Guelma
            {22, 35, 29.5, 384.5, 23.4},  // Annaba – El - Taref
            {23, 24, 35.4, 368.3, 35.8},  // Guelma – Constantine
            {23, 35, 38.1, 385.9, 28.5},  // Guelma – El - Taref
            {23, 40, 85.4, 384.3, 35.6},  // Guelma – Souk - Ahras
            {24, 42, 66.5, 352.9, 34.0},  // Constantine – Mila
            {25, 27, 58.9, 291.5, 52.9},  // Médéa – M'Sila
            {25, 37, 44.4, 260.7, 53.1},  // Médéa – Tissemsilt
            {25, 43, 90.6, 270.8, 41.2},  // Médéa – Ain - Defla
            {26, 28, 42.4, 213.9, 53.7},  // Mostaganem – Mascara
            {26, 47, 78.1, 222.4, 48.1},  // Mostaganem – Relizane
            {27, 33, 127.1, 311.4, 47.9},  // M'Sila – Bordj Bou - Arreridj
            {28, 30, 60.6, 204.7, 57.1},  // Mascara – Oran
            {28, 47, 68.2, 223.3, 58.5},  // Mascara – Relizane
            {29, 32, 379.1, 383.4, 218.8},  // Ouargla – Illizi
            {29, 38, 475.9, 362.5, 136.0},  // Ouargla – El - Oued
            {29, 46, 476.1, 300.3, 174.0},  // Ouargla – Ghardaia
            {30, 45, 87.5, 191.5, 61.8},  // Oran – Ain - Temouchent
            {31, 44, 199.0, 212.8, 119.8},  // El - Bayadh – Naâma
            {31, 46, 125.7, 264.5, 144.8},  // El - Bayadh – Ghardaia
            {35, 40, 26.8, 391.4, 32.3},  // El - Taref – Souk - Ahras
            {37, 43, 61.4, 256.6, 48.2},  // Tissemsilt – Ain - Defla
            {37, 47, 31.6, 241.1, 52.0},  // Tissemsilt – Relizane
            {38, 39, 49.4, 365.4, 88.7},  // El - Oued – Khenchela
            {41, 43, 83.6, 257.3, 35.4},  // Tipaza – Ain - Defla
        },
        .cotieres = {1, 5, 12, 14, 15, 17, 20, 22, 26, 30, 34, 35, 41, 45},
        .frontalieres = {0, 7, 10, 11, 12, 29, 32, 35, 36, 38, 40, 44},
    };
    return limites;
}

}  // namespace zarkane::generees
