// Written by tools/mapgen (scripts/make-map.sh) with the pictures of atlas/map: do not edit.
// Names, postal codes and Arabic names from tools/mapgen/donnees/wilayas.csv, rows in number order.
// Reference points: in each region of algerie-58.bmp, the pixel farthest from the other wilayas and the edge.
// Borders: rows a < b sharing a stretch of boundary, however short (km, then its middle x, y in
// map pixels), coastal and frontier rows (at least 2 km of coast, of land frontier), measured on
// the polygons the picture is drawn from.
#include "atlas/Editions.h"

namespace zarkane::generees {

const ColonnesSource& colonnes58() {
    static const ColonnesSource colonnes{
        .ListBox9 = {
            "Adrar",
            "Chlef",
            "Laghouat",
            "Oum El Bouaghi",
            "Batna",
            "Béjaïa",
            "Biskra",
            "Béchar",
            "Blida",
            "Bouira",
            "Tamanrasset",
            "Tébessa",
            "Tlemcen",
            "Tiaret",
            "Tizi Ouzou",
            "Alger",
            "Djelfa",
            "Jijel",
            "Sétif",
            "Saïda",
            "Skikda",
            "Sidi Bel Abbès",
            "Annaba",
            "Guelma",
            "Constantine",
            "Médéa",
            "Mostaganem",
            "M'Sila",
            "Mascara",
            "Ouargla",
            "Oran",
            "El Bayadh",
            "Illizi",
            "Bordj Bou Arreridj",
            "Boumerdès",
            "El Tarf",
            "Tindouf",
            "Tissemsilt",
            "El Oued",
            "Khenchela",
            "Souk Ahras",
            "Tipaza",
            "Mila",
            "Aïn Defla",
            "Naâma",
            "Aïn Témouchent",
            "Ghardaïa",
            "Relizane",
            "Timimoun",
            "Bordj Badji Mokhtar",
            "Ouled Djellal",
            "Béni Abbès",
            "In Salah",
            "In Guezzam",
            "Touggourt",
            "Djanet",
            "El M'Ghair",
            "El Meniaa",
        },
        .ListBox10 = {
            "01000",
            "02000",
            "03000",
            "04000",
            "05000",
            "06000",
            "07000",
            "08000",
            "09000",
            "10000",
            "11000",
            "12000",
            "13000",
            "14000",
            "15000",
            "16000",
            "17000",
            "18000",
            "19000",
            "20000",
            "21000",
            "22000",
            "23000",
            "24000",
            "25000",
            "26000",
            "27000",
            "28000",
            "29000",
            "30000",
            "31000",
            "32000",
            "33000",
            "34000",
            "35000",
            "36000",
            "37000",
            "38000",
            "39000",
            "40000",
            "41000",
            "42000",
            "43000",
            "44000",
            "45000",
            "46000",
            "47000",
            "48000",
            "49000",
            "50000",
            "51000",
            "52000",
            "53000",
            "54000",
            "55000",
            "56000",
            "57000",
            "58000",
        },
        .ListBox11 = {
            "190",
            "239",
            "276",
            "364",
            "349",
            "319",
            "338",
            "163",
            "275",
            "298",
            "323",
            "386",
            "183",
            "245",
            "305",
            "278",
            "280",
            "349",
            "335",
            "219",
            "360",
            "199",
            "380",
            "376",
            "360",
            "281",
            "218",
            "306",
            "215",
            "340",
            "203",
            "237",
            "384",
            "317",
            "295",
            "391",
            "76",
            "249",
            "380",
            "367",
            "391",
            "262",
            "347",
            "254",
            "194",
            "188",
            "301",
            "231",
            "230",
            "214",
            "317",
            "140",
            "282",
            "331",
            "349",
            "403",
            "337",
            "281",
        },
        .ListBox12 = {
            "281",
            "40",
            "111",
            "45",
            "56",
            "26",
            "75",
            "165",
            "32",
            "39",
            "366",
            "69",
            "81",
            "72",
            "27",
            "27",
            "77",
            "24",
            "39",
            "80",
            "23",
            "71",
            "21",
            "31",
            "34",
            "43",
            "48",
            "60",
            "63",
            "167",
            "53",
            "136",
            "247",
            "42",
            "25",
            "25",
            "259",
            "52",
            "129",
            "63",
            "37",
            "32",
            "33",
            "41",
            "115",
            "64",
            "134",
            "51",
            "212",
            "375",
            "88",
            "221",
            "264",
            "448",
            "116",
            "341",
            "99",
            "168",
        },
    };
    return colonnes;
}

const std::vector<std::string>& nomsArabes58() {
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
        "تيميمون",
        "برج باجي مختار",
        "أولاد جلال",
        "بني عباس",
        "عين صالح",
        "عين قزام",
        "تقرت",
        "جانت",
        "المغير",
        "المنيعة",
    };
    return noms;
}

const LimitesEdition& limites58() {
    static const LimitesEdition limites{
        .bordures = {
            {0, 10, 72.1, 244.4, 345.5},  // Adrar – Tamanrasset
            {0, 36, 374.6, 120.8, 299.9},  // Adrar – Tindouf
            {0, 48, 321.8, 224.2, 241.1},  // Adrar – Timimoun
            {0, 49, 654.8, 174.9, 335.9},  // Adrar – Bordj Badji Mokhtar
            {0, 51, 310.8, 161.9, 241.5},  // Adrar – Béni Abbès
            {0, 52, 504.9, 242.1, 285.8},  // Adrar – In Salah
            {1, 26, 15.1, 228.4, 39.7},  // Chlef – Mostaganem
            {1, 37, 57.9, 246.3, 46.6},  // Chlef – Tissemsilt
            {1, 41, 13.2, 249.5, 33.4},  // Chlef – Tipaza
            {1, 43, 104.3, 248.4, 41.1},  // Chlef – Aïn Defla
            {1, 47, 117.8, 234.0, 46.1},  // Chlef – Relizane
            {2, 13, 139.4, 251.1, 86.8},  // Laghouat – Tiaret
            {2, 16, 341.9, 282.5, 98.2},  // Laghouat – Djelfa
            {2, 31, 243.6, 254.8, 112.2},  // Laghouat – El Bayadh
            {2, 46, 270.2, 285.1, 122.4},  // Laghouat – Ghardaïa
            {3, 4, 82.3, 356.2, 48.8},  // Oum El Bouaghi – Batna
            {3, 11, 83.1, 386.8, 52.9},  // Oum El Bouaghi – Tébessa
            {3, 23, 49.1, 370.5, 42.2},  // Oum El Bouaghi – Guelma
            {3, 24, 75.4, 361.8, 39.9},  // Oum El Bouaghi – Constantine
            {3, 39, 124.5, 373.2, 52.9},  // Oum El Bouaghi – Khenchela
            {3, 40, 79.5, 379.1, 45.9},  // Oum El Bouaghi – Souk Ahras
            {3, 42, 62.0, 353.6, 44.1},  // Oum El Bouaghi – Mila
            {4, 6, 298.4, 343.1, 65.8},  // Batna – Biskra
            {4, 18, 110.1, 339.6, 49.3},  // Batna – Sétif
            {4, 27, 142.0, 320.5, 57.4},  // Batna – M'Sila
            {4, 39, 142.1, 358.2, 62.4},  // Batna – Khenchela
            {4, 42, 20.0, 347.0, 46.8},  // Batna – Mila
            {5, 9, 27.2, 309.8, 35.3},  // Béjaïa – Bouira
            {5, 14, 80.1, 313.8, 26.7},  // Béjaïa – Tizi Ouzou
            {5, 17, 12.0, 333.0, 28.4},  // Béjaïa – Jijel
            {5, 18, 143.2, 327.4, 31.8},  // Béjaïa – Sétif
            {5, 33, 58.0, 314.6, 38.0},  // Béjaïa – Bordj Bou Arreridj
            {6, 27, 34.4, 323.7, 71.4},  // Biskra – M'Sila
            {6, 38, 79.0, 353.7, 85.5},  // Biskra – El Oued
            {6, 39, 81.5, 362.6, 76.1},  // Biskra – Khenchela
            {6, 50, 66.5, 326.9, 76.4},  // Biskra – Ouled Djellal
            {6, 56, 63.6, 337.1, 84.4},  // Biskra – El M'Ghair
            {7, 31, 251.2, 203.4, 162.6},  // Béchar – El Bayadh
            {7, 44, 134.2, 195.5, 143.3},  // Béchar – Naâma
            {7, 51, 436.7, 171.8, 181.6},  // Béchar – Béni Abbès
            {8, 9, 6.3, 285.9, 31.7},  // Blida – Bouira
            {8, 15, 61.8, 280.2, 29.5},  // Blida – Alger
            {8, 25, 99.0, 279.6, 36.1},  // Blida – Médéa
            {8, 34, 25.2, 285.7, 29.2},  // Blida – Boumerdès
            {8, 41, 54.9, 271.0, 32.4},  // Blida – Tipaza
            {8, 43, 23.6, 269.5, 36.1},  // Blida – Aïn Defla
            {9, 14, 68.9, 301.7, 33.2},  // Bouira – Tizi Ouzou
            {9, 25, 130.1, 291.4, 38.5},  // Bouira – Médéa
            {9, 27, 73.3, 299.0, 48.2},  // Bouira – M'Sila
            {9, 33, 47.5, 305.3, 40.0},  // Bouira – Bordj Bou Arreridj
            {9, 34, 43.0, 290.1, 29.6},  // Bouira – Boumerdès
            {10, 32, 257.0, 351.4, 287.3},  // Tamanrasset – Illizi
            {10, 49, 280.3, 244.0, 386.0},  // Tamanrasset – Bordj Badji Mokhtar
            {10, 52, 792.2, 298.5, 308.7},  // Tamanrasset – In Salah
            {10, 53, 926.9, 316.8, 431.7},  // Tamanrasset – In Guezzam
            {10, 55, 689.4, 390.1, 373.0},  // Tamanrasset – Djanet
            {11, 38, 54.8, 379.3, 87.4},  // Tébessa – El Oued
            {11, 39, 193.5, 374.0, 72.2},  // Tébessa – Khenchela
            {11, 40, 77.4, 389.7, 44.5},  // Tébessa – Souk Ahras
            {12, 21, 151.0, 195.4, 79.8},  // Tlemcen – Sidi Bel Abbès
            {12, 44, 57.0, 181.6, 93.6},  // Tlemcen – Naâma
            {12, 45, 79.0, 183.4, 68.3},  // Tlemcen – Aïn Témouchent
            {13, 16, 175.8, 270.8, 65.0},  // Tiaret – Djelfa
            {13, 19, 128.0, 227.2, 77.5},  // Tiaret – Saïda
            {13, 28, 77.9, 228.0, 64.3},  // Tiaret – Mascara
            {13, 31, 79.4, 235.2, 92.7},  // Tiaret – El Bayadh
            {13, 37, 127.1, 248.7, 57.4},  // Tiaret – Tissemsilt
            {13, 47, 62.1, 235.1, 56.7},  // Tiaret – Relizane
            {14, 34, 75.8, 297.9, 26.9},  // Tizi Ouzou – Boumerdès
            {15, 34, 29.9, 286.4, 26.8},  // Alger – Boumerdès
            {15, 41, 8.8, 275.1, 28.4},  // Alger – Tipaza
            {16, 25, 189.6, 276.6, 53.0},  // Djelfa – Médéa
            {16, 27, 259.8, 291.9, 71.4},  // Djelfa – M'Sila
            {16, 29, 74.8, 322.4, 116.5},  // Djelfa – Ouargla
            {16, 37, 16.1, 260.6, 57.2},  // Djelfa – Tissemsilt
            {16, 46, 53.1, 318.0, 123.3},  // Djelfa – Ghardaïa
            {16, 50, 173.2, 310.6, 99.6},  // Djelfa – Ouled Djellal
            {17, 18, 36.6, 336.5, 30.5},  // Jijel – Sétif
            {17, 20, 62.4, 354.0, 25.0},  // Jijel – Skikda
            {17, 42, 80.0, 347.9, 28.4},  // Jijel – Mila
            {18, 27, 43.8, 326.9, 52.0},  // Sétif – M'Sila
            {18, 33, 136.5, 327.0, 39.3},  // Sétif – Bordj Bou Arreridj
            {18, 42, 104.8, 344.6, 38.4},  // Sétif – Mila
            {19, 21, 172.8, 210.2, 80.5},  // Saïda – Sidi Bel Abbès
            {19, 28, 87.8, 215.9, 70.7},  // Saïda – Mascara
            {19, 31, 98.1, 222.0, 87.6},  // Saïda – El Bayadh
            {20, 22, 61.6, 376.4, 20.4},  // Skikda – Annaba
            {20, 23, 58.8, 369.8, 28.8},  // Skikda – Guelma
            {20, 24, 74.2, 363.6, 29.3},  // Skikda – Constantine
            {20, 42, 4.2, 356.5, 28.8},  // Skikda – Mila
            {21, 28, 102.4, 208.8, 63.9},  // Sidi Bel Abbès – Mascara
            {21, 30, 21.0, 200.3, 63.5},  // Sidi Bel Abbès – Oran
            {21, 31, 44.9, 213.2, 91.7},  // Sidi Bel Abbès – El Bayadh
            {21, 44, 158.0, 201.7, 92.6},  // Sidi Bel Abbès – Naâma
            {21, 45, 61.9, 193.1, 66.2},  // Sidi Bel Abbès – Aïn Témouchent
            {22, 23, 43.3, 378.9, 26.7},  // Annaba – Guelma
            {22, 35, 38.1, 384.0, 23.2},  // Annaba – El Tarf
            {23, 24, 44.0, 368.1, 35.6},  // Guelma – Constantine
            {23, 35, 53.8, 386.0, 29.0},  // Guelma – El Tarf
            {23, 40, 99.7, 382.8, 36.4},  // Guelma – Souk Ahras
            {24, 42, 84.7, 352.8, 35.0},  // Constantine – Mila
            {25, 27, 79.7, 291.0, 52.8},  // Médéa – M'Sila
            {25, 37, 60.3, 260.3, 52.9},  // Médéa – Tissemsilt
            {25, 43, 97.7, 269.6, 43.2},  // Médéa – Aïn Defla
            {26, 28, 46.7, 214.1, 53.9},  // Mostaganem – Mascara
            {26, 30, 0.5, 209.9, 52.5},  // Mostaganem – Oran
            {26, 47, 116.4, 222.7, 47.0},  // Mostaganem – Relizane
            {27, 33, 171.5, 311.0, 49.2},  // M'Sila – Bordj Bou Arreridj
            {27, 50, 162.7, 308.1, 79.2},  // M'Sila – Ouled Djellal
            {28, 30, 75.9, 205.4, 56.3},  // Mascara – Oran
            {28, 47, 82.9, 222.9, 58.1},  // Mascara – Relizane
            {29, 32, 376.1, 380.2, 190.9},  // Ouargla – Illizi
            {29, 38, 173.4, 393.5, 143.8},  // Ouargla – El Oued
            {29, 46, 134.8, 315.2, 138.0},  // Ouargla – Ghardaïa
            {29, 50, 32.4, 327.5, 110.7},  // Ouargla – Ouled Djellal
            {29, 52, 335.9, 308.4, 227.3},  // Ouargla – In Salah
            {29, 54, 251.1, 348.7, 131.6},  // Ouargla – Touggourt
            {29, 56, 41.4, 334.5, 110.4},  // Ouargla – El M'Ghair
            {29, 57, 345.5, 299.7, 190.8},  // Ouargla – El Meniaa
            {30, 45, 108.7, 192.2, 60.8},  // Oran – Aïn Témouchent
            {31, 44, 240.3, 212.8, 116.9},  // El Bayadh – Naâma
            {31, 46, 28.3, 262.6, 130.9},  // El Bayadh – Ghardaïa
            {31, 48, 191.6, 239.2, 169.2},  // El Bayadh – Timimoun
            {31, 57, 113.4, 262.5, 145.6},  // El Bayadh – El Meniaa
            {32, 52, 261.7, 339.7, 234.1},  // Illizi – In Salah
            {32, 55, 413.1, 398.0, 311.3},  // Illizi – Djanet
            {35, 40, 31.8, 391.1, 32.8},  // El Tarf – Souk Ahras
            {36, 51, 398.5, 117.8, 243.7},  // Tindouf – Béni Abbès
            {37, 43, 80.6, 256.7, 46.8},  // Tissemsilt – Aïn Defla
            {37, 47, 42.2, 242.0, 51.2},  // Tissemsilt – Relizane
            {38, 39, 81.6, 367.7, 90.5},  // El Oued – Khenchela
            {38, 54, 257.4, 358.3, 120.3},  // El Oued – Touggourt
            {38, 56, 57.8, 347.3, 90.9},  // El Oued – El M'Ghair
            {41, 43, 96.1, 256.8, 35.4},  // Tipaza – Aïn Defla
            {46, 57, 231.6, 286.8, 145.2},  // Ghardaïa – El Meniaa
            {48, 51, 243.4, 202.8, 203.9},  // Timimoun – Béni Abbès
            {48, 52, 46.9, 257.2, 233.1},  // Timimoun – In Salah
            {48, 57, 308.7, 256.3, 192.7},  // Timimoun – El Meniaa
            {49, 53, 213.2, 262.0, 430.4},  // Bordj Badji Mokhtar – In Guezzam
            {50, 56, 146.5, 330.5, 94.5},  // Ouled Djellal – El M'Ghair
            {52, 57, 96.1, 268.1, 223.7},  // In Salah – El Meniaa
            {54, 56, 115.4, 345.9, 105.3},  // Touggourt – El M'Ghair
        },
        .cotieres = {1, 5, 12, 14, 15, 17, 20, 22, 26, 30, 34, 35, 41, 45},
        .frontalieres = {0, 7, 10, 11, 12, 29, 32, 35, 36, 38, 40, 44, 49, 51, 53, 55},
    };
    return limites;
}

}  // namespace zarkane::generees
