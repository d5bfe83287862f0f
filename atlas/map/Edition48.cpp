// Written by tools/mapgen (scripts/make-map.sh) with the pictures of atlas/map: do not edit.
// Names, postal codes and Arabic names from tools/mapgen/donnees/wilayas.csv, rows in number order.
// The 48 edition keeps the program's own table (atlas/TableWilayas.cpp); these are its
// rows' Arabic names, and its borders measured on today's wilayas merged back into the 48.
// Borders: rows a < b sharing a stretch of boundary, however short (km, then its middle x, y in
// map pixels), coastal and frontier rows (at least 2 km of coast, of land frontier), measured on
// the polygons the picture is drawn from.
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
            {0, 7, 554.2, 184.4, 227.8},  // Adrar – Béchar
            {0, 10, 1117.4, 244.4, 338.7},  // Adrar – Tamanrasset
            {0, 31, 191.6, 239.2, 169.2},  // Adrar – El - Bayadh
            {0, 36, 374.6, 120.8, 299.9},  // Adrar – Tindouf
            {0, 46, 308.7, 256.3, 192.7},  // Adrar – Ghardaia
            {1, 26, 15.1, 228.4, 39.7},  // Chlef – Mostaganem
            {1, 37, 57.9, 246.3, 46.6},  // Chlef – Tissemsilt
            {1, 41, 13.2, 249.5, 33.4},  // Chlef – Tipaza
            {1, 43, 104.3, 248.4, 41.1},  // Chlef – Ain - Defla
            {1, 47, 117.8, 234.0, 46.1},  // Chlef – Relizane
            {2, 13, 139.4, 251.1, 86.8},  // Laghouat – Tiaret
            {2, 16, 341.9, 282.5, 98.2},  // Laghouat – Djelfa
            {2, 31, 243.6, 254.8, 112.2},  // Laghouat – El - Bayadh
            {2, 46, 270.2, 285.1, 122.4},  // Laghouat – Ghardaia
            {3, 4, 82.3, 356.2, 48.8},  // Oum El-Bouaghi – Batna
            {3, 11, 83.1, 386.8, 52.9},  // Oum El-Bouaghi – Tébessa
            {3, 23, 49.1, 370.5, 42.2},  // Oum El-Bouaghi – Guelma
            {3, 24, 75.4, 361.8, 39.9},  // Oum El-Bouaghi – Constantine
            {3, 39, 124.5, 373.2, 52.9},  // Oum El-Bouaghi – Khenchela
            {3, 40, 79.5, 379.1, 45.9},  // Oum El-Bouaghi – Souk - Ahras
            {3, 42, 62.0, 353.6, 44.1},  // Oum El-Bouaghi – Mila
            {4, 6, 298.4, 343.1, 65.8},  // Batna – Biskra
            {4, 18, 110.1, 339.6, 49.3},  // Batna – Sétif
            {4, 27, 142.0, 320.5, 57.4},  // Batna – M'Sila
            {4, 39, 142.1, 358.2, 62.4},  // Batna – Khenchela
            {4, 42, 20.0, 347.0, 46.8},  // Batna – Mila
            {5, 9, 27.2, 309.8, 35.3},  // Béjaïa – Bouira
            {5, 14, 80.1, 313.8, 26.7},  // Béjaïa – Tizi-Ouzou
            {5, 17, 12.0, 333.0, 28.4},  // Béjaïa – Jijel
            {5, 18, 143.2, 327.4, 31.8},  // Béjaïa – Sétif
            {5, 33, 58.0, 314.6, 38.0},  // Béjaïa – Bordj Bou - Arreridj
            {6, 16, 173.2, 310.6, 99.6},  // Biskra – Djelfa
            {6, 27, 197.0, 312.2, 78.8},  // Biskra – M'Sila
            {6, 29, 32.4, 327.5, 110.7},  // Biskra – Ouargla
            {6, 38, 289.1, 329.6, 82.6},  // Biskra – El - Oued
            {6, 39, 81.5, 362.6, 76.1},  // Biskra – Khenchela
            {7, 31, 251.2, 203.4, 162.6},  // Béchar – El - Bayadh
            {7, 36, 398.5, 117.8, 243.7},  // Béchar – Tindouf
            {7, 44, 134.2, 195.5, 143.3},  // Béchar – Naâma
            {8, 9, 6.3, 285.9, 31.7},  // Blida – Bouira
            {8, 15, 61.8, 280.2, 29.5},  // Blida – Alger
            {8, 25, 99.0, 279.6, 36.1},  // Blida – Médéa
            {8, 34, 25.2, 285.7, 29.2},  // Blida – Boumerdès
            {8, 41, 54.9, 271.0, 32.4},  // Blida – Tipaza
            {8, 43, 23.6, 269.5, 36.1},  // Blida – Ain - Defla
            {9, 14, 68.9, 301.7, 33.2},  // Bouira – Tizi-Ouzou
            {9, 25, 130.1, 291.4, 38.5},  // Bouira – Médéa
            {9, 27, 73.3, 299.0, 48.2},  // Bouira – M'Sila
            {9, 33, 47.5, 305.3, 40.0},  // Bouira – Bordj Bou - Arreridj
            {9, 34, 43.0, 290.1, 29.6},  // Bouira – Boumerdès
            {10, 29, 335.9, 308.4, 227.3},  // Tamanrasset – Ouargla
            {10, 32, 1208.0, 367.6, 327.9},  // Tamanrasset – Illizi
            {10, 46, 96.1, 268.1, 223.7},  // Tamanrasset – Ghardaia
            {11, 38, 54.8, 379.3, 87.4},  // Tébessa – El - Oued
            {11, 39, 193.5, 374.0, 72.2},  // Tébessa – Khenchela
            {11, 40, 77.4, 389.7, 44.5},  // Tébessa – Souk - Ahras
            {12, 21, 151.0, 195.4, 79.8},  // Tlemcen – Sidi Bel-Abbès
            {12, 44, 57.0, 181.6, 93.6},  // Tlemcen – Naâma
            {12, 45, 79.0, 183.4, 68.3},  // Tlemcen – Ain - Temouchent
            {13, 16, 175.8, 270.8, 65.0},  // Tiaret – Djelfa
            {13, 19, 128.0, 227.2, 77.5},  // Tiaret – Saida
            {13, 28, 77.9, 228.0, 64.3},  // Tiaret – Mascara
            {13, 31, 79.4, 235.2, 92.7},  // Tiaret – El - Bayadh
            {13, 37, 127.1, 248.7, 57.4},  // Tiaret – Tissemsilt
            {13, 47, 62.1, 235.1, 56.7},  // Tiaret – Relizane
            {14, 34, 75.8, 297.9, 26.9},  // Tizi-Ouzou – Boumerdès
            {15, 34, 29.9, 286.4, 26.8},  // Alger – Boumerdès
            {15, 41, 8.8, 275.1, 28.4},  // Alger – Tipaza
            {16, 25, 189.6, 276.6, 53.0},  // Djelfa – Médéa
            {16, 27, 259.8, 291.9, 71.4},  // Djelfa – M'Sila
            {16, 29, 74.8, 322.4, 116.5},  // Djelfa – Ouargla
            {16, 37, 16.1, 260.6, 57.2},  // Djelfa – Tissemsilt
            {16, 46, 53.1, 318.0, 123.3},  // Djelfa – Ghardaia
            {17, 18, 36.6, 336.5, 30.5},  // Jijel – Sétif
            {17, 20, 62.4, 354.0, 25.0},  // Jijel – Skikda
            {17, 42, 80.0, 347.9, 28.4},  // Jijel – Mila
            {18, 27, 43.8, 326.9, 52.0},  // Sétif – M'Sila
            {18, 33, 136.5, 327.0, 39.3},  // Sétif – Bordj Bou - Arreridj
            {18, 42, 104.8, 344.6, 38.4},  // Sétif – Mila
            {19, 21, 172.8, 210.2, 80.5},  // Saida – Sidi Bel-Abbès
            {19, 28, 87.8, 215.9, 70.7},  // Saida – Mascara
            {19, 31, 98.1, 222.0, 87.6},  // Saida – El - Bayadh
            {20, 22, 61.6, 376.4, 20.4},  // Skikda – Annaba
            {20, 23, 58.8, 369.8, 28.8},  // Skikda – Guelma
            {20, 24, 74.2, 363.6, 29.3},  // Skikda – Constantine
            {20, 42, 4.2, 356.5, 28.8},  // Skikda – Mila
            {21, 28, 102.4, 208.8, 63.9},  // Sidi Bel-Abbès – Mascara
            {21, 30, 21.0, 200.3, 63.5},  // Sidi Bel-Abbès – Oran
            {21, 31, 44.9, 213.2, 91.7},  // Sidi Bel-Abbès – El - Bayadh
            {21, 44, 158.0, 201.7, 92.6},  // Sidi Bel-Abbès – Naâma
            {21, 45, 61.9, 193.1, 66.2},  // Sidi Bel-Abbès – Ain - Temouchent
            {22, 23, 43.3, 378.9, 26.7},  // Annaba – Guelma
            {22, 35, 38.1, 384.0, 23.2},  // Annaba – El - Taref
            {23, 24, 44.0, 368.1, 35.6},  // Guelma – Constantine
            {23, 35, 53.8, 386.0, 29.0},  // Guelma – El - Taref
            {23, 40, 99.7, 382.8, 36.4},  // Guelma – Souk - Ahras
            {24, 42, 84.7, 352.8, 35.0},  // Constantine – Mila
            {25, 27, 79.7, 291.0, 52.8},  // Médéa – M'Sila
            {25, 37, 60.3, 260.3, 52.9},  // Médéa – Tissemsilt
            {25, 43, 97.7, 269.6, 43.2},  // Médéa – Ain - Defla
            {26, 28, 46.7, 214.1, 53.9},  // Mostaganem – Mascara
            {26, 30, 0.5, 209.9, 52.5},  // Mostaganem – Oran
            {26, 47, 116.4, 222.7, 47.0},  // Mostaganem – Relizane
            {27, 33, 171.5, 311.0, 49.2},  // M'Sila – Bordj Bou - Arreridj
            {28, 30, 75.9, 205.4, 56.3},  // Mascara – Oran
            {28, 47, 82.9, 222.9, 58.1},  // Mascara – Relizane
            {29, 32, 376.1, 380.2, 190.9},  // Ouargla – Illizi
            {29, 38, 587.7, 358.8, 122.1},  // Ouargla – El - Oued
            {29, 46, 480.3, 304.3, 175.7},  // Ouargla – Ghardaia
            {30, 45, 108.7, 192.2, 60.8},  // Oran – Ain - Temouchent
            {31, 44, 240.3, 212.8, 116.9},  // El - Bayadh – Naâma
            {31, 46, 141.7, 263.0, 142.7},  // El - Bayadh – Ghardaia
            {35, 40, 31.8, 391.1, 32.8},  // El - Taref – Souk - Ahras
            {37, 43, 80.6, 256.7, 46.8},  // Tissemsilt – Ain - Defla
            {37, 47, 42.2, 242.0, 51.2},  // Tissemsilt – Relizane
            {38, 39, 81.6, 367.7, 90.5},  // El - Oued – Khenchela
            {41, 43, 96.1, 256.8, 35.4},  // Tipaza – Ain - Defla
        },
        .cotieres = {1, 5, 12, 14, 15, 17, 20, 22, 26, 30, 34, 35, 41, 45},
        .frontalieres = {0, 7, 10, 11, 12, 29, 32, 35, 36, 38, 40, 44},
    };
    return limites;
}

}  // namespace zarkane::generees
