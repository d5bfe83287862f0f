/*
 * Draws the Earth as an orthographic globe, in two ways that share the same coarse coastline
 * rings, colours and view settings. dessinerGlobe works backwards: it turns each sample of the
 * disc into a longitude and latitude, finds the ring that holds it, then lights it.
 * dessinerGlobeVectoriel works forwards: it sends the ring points through projeter and fills the
 * resulting polygons with gradients. The inside test treats longitude and latitude as flat
 * coordinates, so the rings must stay within -180 to 180 degrees and must not cross the 180th
 * meridian.
 */
#include "Globe.h"

#include <QColor>
#include <QLinearGradient>
#include <QPainter>
#include <QPolygonF>
#include <QRadialGradient>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <span>
#include <vector>

namespace zarkane::art {

namespace {

// Longitude comes first, as in all the tables below; east and north are positive.
struct Lieu {
    double lon, lat;  // degrees
};

// Coarse coastlines, (longitude, latitude) good to a degree or two: enough for a globe a
// few hundred pixels across. Each ring closes on its first point.
constexpr Lieu afrique[] = {
    {-5.9, 35.8},  {-2.2, 35.1},  {-0.6, 35.8},  {1.3, 36.5},   {3.0, 36.8},   {5.1, 36.8},   {6.6, 37.1},
    {7.8, 36.9},   {9.0, 37.2},   {10.2, 37.2},  {11.0, 36.8},  {10.5, 36.0},  {11.1, 35.2},  {10.1, 34.0},
    {11.5, 33.1},  {13.2, 32.9},  {15.3, 32.3},  {17.0, 31.0},  {19.0, 30.3},  {20.1, 32.1},  {22.5, 32.8},
    {25.0, 31.6},  {29.9, 31.2},  {32.3, 31.3},  {32.6, 29.9},  {33.6, 27.3},  {35.5, 23.9},  {36.9, 21.8},
    {37.2, 19.6},  {38.6, 17.8},  {39.5, 15.5},  {41.5, 13.8},  {43.3, 12.6},  {43.4, 11.5},  {44.9, 10.4},
    {48.0, 11.2},  {51.3, 11.8},  {50.8, 10.0},  {49.5, 7.0},   {47.8, 4.5},   {45.3, 2.0},   {42.5, -0.5},
    {40.8, -2.5},  {39.3, -6.8},  {39.8, -9.5},  {40.5, -10.5}, {40.7, -15.0}, {39.0, -16.9}, {36.8, -18.5},
    {35.3, -22.0}, {35.5, -24.0}, {32.6, -25.9}, {32.4, -28.6}, {31.0, -29.8}, {29.0, -32.3}, {27.9, -33.0},
    {25.6, -34.0}, {22.5, -34.0}, {20.0, -34.8}, {18.4, -34.3}, {18.2, -32.5}, {17.2, -29.5}, {16.5, -28.6},
    {15.2, -26.5}, {14.5, -22.9}, {13.2, -20.0}, {11.8, -17.2}, {12.2, -14.5}, {13.6, -12.0}, {13.2, -8.8},
    {12.3, -6.0},  {11.8, -4.5},  {9.3, -1.0},   {9.4, 0.4},    {9.6, 2.5},    {9.8, 3.8},    {8.5, 4.5},
    {6.1, 4.3},    {4.5, 6.2},    {3.4, 6.4},    {1.0, 6.0},    {-0.2, 5.6},   {-2.0, 4.8},   {-4.0, 5.3},
    {-7.5, 4.4},   {-9.5, 5.5},   {-10.8, 6.3},  {-13.2, 8.5},  {-14.5, 10.2}, {-15.5, 11.5}, {-16.7, 13.5},
    {-17.5, 14.7}, {-16.5, 16.5}, {-16.2, 19.4}, {-17.0, 21.0}, {-16.0, 23.7}, {-14.5, 26.1}, {-13.0, 27.7},
    {-11.5, 28.3}, {-9.8, 29.9},  {-9.7, 31.5},  {-8.5, 33.3},  {-6.8, 34.0}};
constexpr Lieu madagascar[] = {{49.3, -12.0}, {50.5, -15.5}, {49.4, -18.0}, {48.0, -22.5}, {47.0, -25.0},
                               {45.0, -25.5}, {43.3, -22.0}, {44.3, -18.0}, {44.3, -16.2}, {47.3, -14.5}};
// Shares the points (32.6, 29.9) and (32.3, 31.3) with the African ring, so the two lands join
// there without a gap. The edge along longitude 115 is the cut: nothing east of it is drawn.
constexpr Lieu eurasie[] = {
    // Atlantic coast, from Gibraltar to Denmark
    {-5.6, 36.0},
    {-6.4, 36.8},
    {-7.4, 37.2},
    {-8.9, 37.0},
    {-8.8, 38.5},
    {-9.5, 38.8},
    {-8.9, 40.5},
    {-8.8, 42.0},
    {-9.3, 43.0},
    {-8.0, 43.7},
    {-5.0, 43.5},
    {-1.8, 43.4},
    {-1.2, 45.5},
    {-1.2, 46.2},
    {-2.2, 47.2},
    {-4.5, 47.8},
    {-4.7, 48.5},
    {-3.0, 48.8},
    {-1.6, 48.6},
    {-1.9, 49.7},
    {0.2, 49.5},
    {1.6, 50.2},
    {1.6, 50.9},
    {3.2, 51.3},
    {4.0, 51.9},
    {4.7, 52.9},
    {6.0, 53.4},
    {8.0, 53.6},
    {8.6, 54.0},
    {8.6, 55.5},
    {8.2, 56.7},
    {10.6, 57.7},
    {10.3, 56.5},
    {10.0, 55.0},
    {11.0, 54.2},
    // Baltic south shore, Gulf of Finland, Gulf of Bothnia, Scandinavia
    {12.5, 54.4},
    {14.2, 53.9},
    {18.5, 54.8},
    {21.2, 55.2},
    {21.0, 56.8},
    {22.0, 57.5},
    {24.0, 57.1},
    {23.5, 58.9},
    {24.8, 59.5},
    {28.0, 59.7},
    {30.2, 59.9},
    {28.5, 60.5},
    {25.0, 60.2},
    {22.5, 60.2},
    {21.5, 61.5},
    {21.5, 63.5},
    {25.4, 65.0},
    {22.0, 65.8},
    {19.0, 63.5},
    {17.5, 62.5},
    {17.3, 60.7},
    {18.9, 59.4},
    {16.5, 57.5},
    {15.9, 56.1},
    {12.9, 55.6},
    {12.0, 57.7},
    {11.0, 59.0},
    {10.5, 59.9},
    {9.5, 59.0},
    {8.0, 58.1},
    {5.7, 58.8},
    {5.0, 60.5},
    {5.0, 62.0},
    {7.0, 62.8},
    {10.4, 63.5},
    {12.5, 66.0},
    {14.5, 68.0},
    {16.0, 69.0},
    {19.0, 70.0},
    {25.8, 71.1},
    {28.5, 70.8},
    {31.0, 70.3},
    // Arctic coast, then a cut on the far side of the globe
    {33.0, 69.3},
    {36.0, 69.0},
    {41.0, 67.5},
    {44.0, 68.3},
    {53.0, 68.5},
    {58.0, 68.9},
    {66.0, 69.5},
    {69.0, 73.0},
    {73.0, 72.5},
    {80.0, 73.5},
    {87.0, 75.0},
    {100.0, 77.0},
    {115.0, 76.5},
    {115.0, 22.5},
    // South and south-east Asia
    {110.0, 21.0},
    {108.0, 21.5},
    {106.0, 19.0},
    {108.5, 15.0},
    {109.2, 12.0},
    {107.0, 10.5},
    {105.0, 8.6},
    {104.5, 10.4},
    {102.5, 12.3},
    {100.9, 13.5},
    {99.5, 10.5},
    {100.3, 6.5},
    {103.4, 4.0},
    {103.5, 1.4},
    {101.3, 2.8},
    {100.3, 5.5},
    {98.5, 8.0},
    {98.6, 12.0},
    {97.5, 16.5},
    {94.5, 16.0},
    {94.2, 18.8},
    {92.3, 20.7},
    {90.5, 22.0},
    {88.0, 21.7},
    {86.9, 20.8},
    {84.9, 19.3},
    {82.2, 16.6},
    {80.3, 13.1},
    {79.8, 10.3},
    {77.5, 8.1},
    {76.2, 9.9},
    {74.8, 12.9},
    {73.0, 17.0},
    {72.8, 19.0},
    {72.6, 21.2},
    {70.2, 20.9},
    {68.9, 22.4},
    {67.0, 24.8},
    {61.5, 25.2},
    {57.3, 25.8},
    {56.3, 27.2},
    {54.0, 26.7},
    {51.5, 27.9},
    {50.2, 30.0},
    {48.0, 30.0},
    // Arabia
    {48.5, 28.5},
    {50.2, 26.2},
    {51.6, 25.0},
    {51.6, 24.2},
    {54.4, 24.4},
    {56.3, 26.1},
    {56.5, 24.5},
    {58.6, 23.6},
    {59.8, 22.5},
    {57.8, 19.0},
    {55.0, 17.0},
    {52.2, 15.6},
    {48.7, 14.0},
    {45.0, 12.8},
    {43.5, 12.7},
    {42.7, 15.5},
    {42.6, 16.8},
    {40.0, 20.0},
    {39.1, 21.5},
    {37.2, 24.5},
    {35.2, 28.0},
    {34.9, 29.5},
    {34.2, 27.8},
    {32.6, 29.9},
    {32.3, 31.3},
    // Levant, Anatolia, Greece, the Adriatic, Italy, southern France and Spain
    {34.5, 31.6},
    {35.0, 33.0},
    {35.9, 35.5},
    {36.2, 36.6},
    {34.5, 36.8},
    {32.5, 36.1},
    {30.5, 36.5},
    {28.2, 36.7},
    {27.3, 37.5},
    {26.5, 38.5},
    {26.2, 39.8},
    {26.7, 40.4},
    {29.0, 41.0},
    {26.0, 40.8},
    {24.0, 40.7},
    {22.9, 40.6},
    {22.6, 40.0},
    {23.0, 39.0},
    {24.0, 38.2},
    {23.1, 37.4},
    {22.8, 36.5},
    {21.7, 36.8},
    {21.3, 37.6},
    {21.1, 38.3},
    {20.7, 39.0},
    {20.0, 39.7},
    {19.4, 41.0},
    {19.0, 42.0},
    {18.0, 42.7},
    {16.4, 43.5},
    {15.2, 44.2},
    {14.4, 45.2},
    {13.7, 45.6},
    {12.3, 45.4},
    {12.2, 44.5},
    {13.5, 43.6},
    {14.5, 42.2},
    {16.0, 41.4},
    {18.0, 40.6},
    {18.5, 40.1},
    {17.2, 40.5},
    {16.5, 39.6},
    {17.1, 39.0},
    {16.0, 38.0},
    {15.6, 38.3},
    {16.2, 39.5},
    {15.6, 40.0},
    {14.3, 40.8},
    {12.5, 41.7},
    {11.0, 42.5},
    {10.3, 43.6},
    {8.9, 44.4},
    {7.5, 43.8},
    {6.0, 43.1},
    {4.8, 43.4},
    {3.2, 43.2},
    {3.1, 42.4},
    {3.2, 41.9},
    {2.2, 41.4},
    {0.8, 40.8},
    {-0.3, 39.5},
    {0.2, 38.8},
    {-0.5, 38.3},
    {-0.8, 37.6},
    {-2.1, 36.7},
    {-4.4, 36.7}};
constexpr Lieu grandeBretagne[] = {{-5.7, 50.1}, {-3.5, 50.4}, {-1.0, 50.8}, {1.4, 51.2},  {1.7, 52.6},  {0.3, 53.4},
                                   {-0.2, 54.2}, {-1.5, 55.2}, {-2.0, 56.0}, {-1.8, 57.5}, {-3.0, 58.6}, {-5.0, 58.6},
                                   {-6.2, 57.5}, {-5.6, 56.3}, {-5.0, 55.0}, {-3.0, 54.6}, {-3.0, 53.4}, {-4.6, 53.3},
                                   {-4.2, 52.5}, {-5.2, 51.8}, {-3.2, 51.4}, {-4.5, 51.1}};
constexpr Lieu irlande[] = {{-6.0, 52.2},  {-6.2, 53.4}, {-5.5, 54.6},  {-7.2, 55.3}, {-8.5, 54.5},
                            {-10.0, 53.5}, {-9.5, 52.5}, {-10.4, 51.9}, {-8.5, 51.6}};
constexpr Lieu islande[] = {{-22.0, 64.0}, {-24.0, 65.5}, {-21.0, 66.2}, {-16.0, 66.5},
                            {-13.5, 65.2}, {-15.0, 64.3}, {-18.5, 63.4}};
constexpr Lieu sicile[] = {{12.4, 37.8}, {15.6, 38.3}, {15.1, 36.7}};
constexpr Lieu sardaigne[] = {{8.4, 39.0}, {8.2, 40.9}, {9.2, 41.2}, {9.8, 40.5}, {9.6, 39.1}};
constexpr Lieu corse[] = {{8.6, 41.4}, {8.6, 42.4}, {9.4, 43.0}, {9.5, 42.0}, {9.2, 41.4}};
constexpr Lieu crete[] = {{23.5, 35.3}, {26.3, 35.3}, {26.0, 35.0}, {24.5, 35.0}};
constexpr Lieu chypre[] = {{32.3, 34.7}, {32.4, 35.1}, {34.5, 35.6}, {34.0, 34.9}, {33.0, 34.6}};
constexpr Lieu sriLanka[] = {{79.8, 6.0}, {81.9, 7.5}, {80.2, 9.8}, {79.8, 8.0}};
constexpr Lieu ameriqueSud[] = {
    {-80.0, 8.5},   {-75.5, 10.5},  {-71.5, 12.4},  {-68.0, 10.5},  {-64.0, 10.6},  {-61.0, 10.0},  {-60.0, 8.5},
    {-57.0, 6.0},   {-54.0, 5.8},   {-51.5, 4.3},   {-50.0, 1.8},   {-50.0, -0.5},  {-48.5, -1.3},  {-44.3, -2.5},
    {-41.0, -2.9},  {-38.5, -3.7},  {-35.2, -5.8},  {-34.8, -7.5},  {-35.2, -9.5},  {-37.0, -11.0}, {-38.5, -13.0},
    {-39.0, -17.5}, {-40.0, -20.0}, {-41.0, -22.0}, {-43.2, -23.0}, {-45.5, -23.8}, {-48.5, -26.0}, {-48.8, -28.5},
    {-50.5, -30.5}, {-52.5, -33.0}, {-54.0, -34.8}, {-56.5, -34.9}, {-57.5, -36.0}, {-57.5, -38.0}, {-62.0, -39.0},
    {-65.0, -42.0}, {-67.5, -46.0}, {-69.0, -50.5}, {-68.5, -53.0}, {-70.0, -55.0}, {-74.0, -52.0}, {-75.5, -46.0},
    {-73.5, -42.0}, {-73.5, -37.0}, {-71.5, -32.0}, {-71.3, -28.0}, {-70.3, -18.5}, {-75.0, -15.5}, {-76.5, -13.0},
    {-79.0, -8.0},  {-81.0, -5.0},  {-80.5, -2.0},  {-80.0, 0.5},   {-78.8, 1.8},   {-77.5, 4.0},   {-77.5, 7.0},
    {-79.0, 9.0}};
// Cut along longitude -110, from latitude 70 down to 26; nothing west of that edge is drawn.
constexpr Lieu ameriqueNord[] = {
    {-81.0, 25.2},  {-80.0, 26.8},  {-81.0, 30.0}, {-81.0, 31.5}, {-79.0, 33.5}, {-75.5, 35.2}, {-76.0, 37.0},
    {-74.0, 40.5},  {-70.0, 41.5},  {-70.5, 43.0}, {-67.0, 44.7}, {-64.0, 45.5}, {-61.0, 45.2}, {-60.0, 46.0},
    {-64.5, 48.5},  {-68.0, 49.0},  {-66.0, 50.2}, {-60.0, 50.2}, {-56.0, 51.5}, {-56.0, 53.5}, {-60.0, 55.5},
    {-62.0, 57.5},  {-64.5, 60.3},  {-70.0, 59.0}, {-78.0, 62.3}, {-77.0, 60.0}, {-76.5, 56.5}, {-79.5, 51.5},
    {-82.5, 55.0},  {-88.0, 56.5},  {-93.0, 59.0}, {-94.5, 60.0}, {-90.0, 64.0}, {-87.0, 66.5}, {-90.0, 70.0},
    {-110.0, 70.0}, {-110.0, 26.0}, {-97.2, 25.9}, {-97.4, 27.8}, {-94.0, 29.6}, {-89.2, 29.0}, {-88.0, 30.5},
    {-85.0, 29.7},  {-83.0, 29.0},  {-82.6, 27.5}};
constexpr Lieu terreNeuve[] = {{-59.3, 47.6}, {-56.0, 51.6}, {-55.5, 49.5},
                               {-52.7, 47.5}, {-53.5, 46.7}, {-55.8, 47.0}};
// Both renderers recognise this ring by the address of its array to paint it as ice, so its Anneau
// must keep pointing at this very table.
constexpr Lieu groenland[] = {{-45.0, 60.0}, {-42.0, 62.5}, {-40.0, 65.0}, {-32.0, 68.3}, {-22.0, 70.5}, {-21.0, 74.0},
                              {-18.5, 77.0}, {-12.0, 81.5}, {-30.0, 83.5}, {-60.0, 82.0}, {-72.0, 78.5}, {-66.0, 76.0},
                              {-58.0, 75.5}, {-55.5, 71.0}, {-53.0, 68.0}, {-51.0, 64.0}, {-48.5, 61.0}};
constexpr Lieu cuba[] = {{-85.0, 21.8}, {-82.0, 23.1}, {-77.0, 22.0}, {-74.2, 20.2}, {-77.5, 19.9}, {-80.0, 21.7}};
constexpr Lieu hispaniola[] = {{-74.4, 19.8}, {-69.0, 19.9}, {-68.4, 18.6}, {-71.5, 17.7}, {-74.4, 18.3}};

// This ring and the next two are waters that the coast rings enclose as land. They appear only
// when vue.lacs is set, by being taken out of the land or painted over it.
constexpr Lieu merNoire[] = {{27.5, 42.5}, {28.0, 43.4}, {28.6, 44.3}, {29.7, 45.3}, {30.7, 46.5}, {31.8, 46.6},
                             {33.0, 46.0}, {32.5, 45.4}, {33.5, 44.5}, {35.5, 45.0}, {36.5, 45.3}, {37.5, 44.7},
                             {38.2, 44.4}, {39.8, 43.3}, {41.6, 41.6}, {40.0, 41.0}, {37.0, 41.2}, {35.0, 42.0},
                             {33.0, 41.9}, {31.0, 41.1}, {29.1, 41.2}, {28.0, 41.6}};
constexpr Lieu caspienne[] = {{49.0, 46.6}, {51.0, 47.0}, {53.0, 46.7}, {53.2, 45.0}, {51.3, 44.5}, {52.8, 42.5},
                              {53.0, 40.5}, {53.9, 38.0}, {54.0, 37.3}, {50.5, 37.0}, {49.0, 38.0}, {49.2, 39.8},
                              {50.3, 40.4}, {48.5, 42.0}, {47.5, 43.0}, {47.0, 44.5}, {47.5, 45.6}};
constexpr Lieu victoria[] = {{31.8, -0.3}, {33.0, 0.3},  {34.0, 0.0}, {34.8, -0.4},
                             {33.5, -2.5}, {32.0, -2.8}, {31.6, -1.0}};

// The northern points mostly repeat those of the African ring, so that the red area follows the
// same coast. If that coast is moved, these points have to move with it.
constexpr Lieu algerie[] = {{-2.2, 35.1}, {-0.6, 35.8}, {1.3, 36.5},  {3.0, 36.8},  {5.1, 36.8},
                            {6.6, 37.1},  {7.8, 36.9},  {8.6, 36.9},  {8.3, 34.6},  {7.5, 33.3},
                            {9.5, 30.2},  {9.9, 26.5},  {10.0, 24.5}, {12.0, 23.5}, {5.8, 19.4},
                            {4.2, 19.1},  {-4.8, 25.0}, {-8.7, 27.3}, {-8.7, 28.7}, {-5.0, 29.9},
                            {-3.6, 30.9}, {-2.9, 32.1}, {-1.2, 32.1}, {-1.7, 33.3}, {-1.7, 34.7}};

// The points are borrowed, not copied: the span looks into one of the constant tables above, which
// live as long as the program. The box lets dedans turn down most points without walking the ring.
struct Anneau {
    std::span<const Lieu> points;
    double ouest, est, sud, nord;  // bounding box, degrees
};

// The box starts inside out, beyond any degree value, so the first point replaces all four sides.
// An empty ring keeps the inverted box, and dedans then rejects every point.
Anneau anneau(std::span<const Lieu> p) {
    Anneau a{p, 1e9, -1e9, 1e9, -1e9};
    for (const Lieu& l : p) {
        a.ouest = std::min(a.ouest, l.lon);
        a.est = std::max(a.est, l.lon);
        a.sud = std::min(a.sud, l.lat);
        a.nord = std::max(a.nord, l.lat);
    }
    return a;
}

// Even-odd test: counts the edges that a ray going east from the point crosses, and an odd count
// means inside. For (15, 37.5) in the ring sicile, one edge crosses that latitude at about 13.1,
// to the west, and is ignored; the other crosses at 15.35, to the east, so the point is inside.
bool dedans(const Anneau& a, double lon, double lat) {
    if (lon < a.ouest || lon > a.est || lat < a.sud || lat > a.nord) return false;
    bool in = false;
    const auto& p = a.points;
    // j trails i by one and starts at the last point, which brings in the edge that closes the
    // ring.
    for (std::size_t i = 0, j = p.size() - 1; i < p.size(); j = i++) {
        // Only edges with one end strictly above the latitude and the other not above it count. A
        // corner lying exactly on the ray is therefore not counted twice by a coast passing
        // through it, and level edges are skipped, which keeps the division below from dividing by
        // zero.
        if ((p[i].lat > lat) != (p[j].lat > lat) &&
            lon < (p[j].lon - p[i].lon) * (lat - p[i].lat) / (p[j].lat - p[i].lat) + p[i].lon)
            in = !in;
    }
    return in;
}

// Built once, on the first call, so that the boxes are not computed again for each sample. A ring
// has to be listed here to appear in either rendering.
const std::vector<Anneau>& terres() {
    static const std::vector<Anneau> t{
        anneau(afrique),   anneau(madagascar), anneau(eurasie),     anneau(grandeBretagne), anneau(irlande),
        anneau(islande),   anneau(sicile),     anneau(sardaigne),   anneau(corse),          anneau(crete),
        anneau(chypre),    anneau(sriLanka),   anneau(ameriqueSud), anneau(ameriqueNord),   anneau(terreNeuve),
        anneau(groenland), anneau(cuba),       anneau(hispaniola)};
    return t;
}

// Kept apart from the lands because a hit here undoes a hit there.
const std::vector<Anneau>& eaux() {
    static const std::vector<Anneau> e{anneau(merNoire), anneau(caspienne), anneau(victoria)};
    return e;
}

const Anneau& anneauAlgerie() {
    static const Anneau a = anneau(algerie);
    return a;
}

// Smooth step: 0 up to a, 1 from b on, and level at both ends so that no edge shows where a fade
// begins. Halfway, t = 0.5 gives 0.25 * 2 = 0.5. a and b must differ.
double lisse(double a, double b, double x) {
    const double t = std::clamp((x - a) / (b - a), 0.0, 1.0);
    return t * t * (3 - 2 * t);
}

// A soft blob around (lon, lat) with half-widths (dLon, dLat), in degrees: 1 at its
// centre, fading to 0 at about twice the half-widths.
double tache(double lon, double lat, double cLon, double cLat, double dLon, double dLat) {
    // Distance is counted in half-widths, which makes the blob an ellipse: full strength up to
    // 0.6, nothing from 1.9. A point 12 degrees east of a blob 12 wide has u = 1 and v = 0, and
    // gets about 0.77.
    const double u = (lon - cLon) / dLon, v = (lat - cLat) / dLat;
    return 1.0 - lisse(0.6, 1.9, std::sqrt(u * u + v * v));
}

// How dry the land is, 0 (green) to 1 (sand): the great deserts, roughly. The wobble
// keeps their edges from looking ruled.
double aridite(double lon, double lat) {
    // Shifts the latitude by up to 1.6 degrees either way, in a wave that repeats about every 31
    // degrees of longitude.
    const double l = lat + 1.6 * std::sin(lon * 0.2 + 0.7);
    // The strongest blob wins instead of the sum, so overlapping deserts do not build up a
    // brighter patch where they meet. The factors below 1 keep the milder regions from turning
    // fully to sand.
    const double d = std::max({tache(lon, l, -7, 23.5, 12, 6), tache(lon, l, 7, 24, 11, 7),
                               tache(lon, l, 22, 25, 10, 6), tache(lon, l, 30, 24, 5, 6), tache(lon, l, 46, 23, 10, 7),
                               0.7 * tache(lon, l, 58, 31, 8, 4), 0.5 * tache(lon, l, 71, 27, 3, 3),
                               0.7 * tache(lon, l, 18, -24, 5, 5), 0.6 * tache(lon, l, 86, 41, 12, 5)});
    return std::clamp(d, 0.0, 1.0);
}

// How wooded, 0 to 1: the equatorial forests.
double foret(double lon, double lat) {
    // As in aridite, the strongest blob wins; the last one reaches 0.6 at most, a mix of both
    // greens.
    return std::max(
        {tache(lon, lat, 20, 0, 10, 6), tache(lon, lat, -60, -5, 14, 7), 0.6 * tache(lon, lat, 100, 10, 8, 8)});
}

// Plain numbers that lighting may push above 1; the cap is applied where they are turned into a
// pixel or a QColor.
struct Rvb {
    double r, g, b;  // 0..1
};

// t = 0 gives a and t = 1 gives b. t is not clamped, so callers must keep it between 0 and 1.
Rvb melange(Rvb a, Rvb b, double t) { return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t}; }

constexpr Rvb mer{0.10, 0.38, 0.72}, merProfonde{0.05, 0.22, 0.50};
constexpr Rvb vert{0.33, 0.62, 0.25}, sombre{0.16, 0.44, 0.17}, sable{0.88, 0.74, 0.45};
constexpr Rvb rouge{0.86, 0.10, 0.12}, glace{0.84, 0.89, 0.94};
constexpr Rvb reseau{0.85, 0.92, 1.0};

// Multiply by it to go from degrees to radians, divide to come back. The tables are in degrees,
// the trigonometry in radians.
constexpr double degre = std::numbers::pi / 180.0;

// lumiere scales the three channels but not alpha. A value above 1 brightens, hence the cap on
// each channel.
QColor couleur(Rvb c, double lumiere = 1.0, double alpha = 1.0) {
    return QColor::fromRgbF(float(std::min(1.0, c.r * lumiere)), float(std::min(1.0, c.g * lumiere)),
                            float(std::min(1.0, c.b * lumiere)), float(alpha));
}

}  // namespace

// Gives the position in pixels from the top-left corner of the globe's square, y downwards, and
// returns whether the place is on the near side. point is written even for a hidden place:
// anneauVu relies on it to find the way to the rim. With the view centred on (0, 0) and a diameter
// of 200, longitude 60 on the equator lands at about (186.6, 100).
bool projeter(double lon, double lat, const Vue& vue, double diametre, QPointF& point) {
    const double phi = lat * degre, lam = (lon - vue.lon0) * degre, phi0 = vue.lat0 * degre;
    // Cosine of the angle between the place and the centre of the view: 1 in the middle, 0 on the
    // rim, negative behind.
    const double cosc = std::sin(phi0) * std::sin(phi) + std::cos(phi0) * std::cos(phi) * std::cos(lam);
    const double x = std::cos(phi) * std::sin(lam);
    const double y = std::cos(phi0) * std::sin(phi) - std::sin(phi0) * std::cos(phi) * std::cos(lam);
    const double r = diametre / 2.0;
    point = QPointF(r + x * r, r - y * r);
    return cosc > 0;
}

// Each pixel averages sur × sur samples, which smooths coasts, graticule and rim alike. The cost
// grows with the square of sur, which must be at least 1 because the sums are divided by its
// square.
QImage dessinerGlobe(int diametre, const Vue& vue, int sur) {
    // Light from the upper left and in front; the viewer looks along -z.
    const double lx = -0.5, ly = 0.6, lz = 0.62;
    // The light vector is not quite of length 1; dividing by this keeps the diffuse term a true
    // cosine.
    const double ln = std::sqrt(lx * lx + ly * ly + lz * lz);

    const double r = diametre / 2.0;
    const double phi0 = vue.lat0 * degre;
    // At the centre of the disc one pixel spans 1 / r radians. For a diameter of 200 the line
    // comes to about 0.52 degrees.
    const double largeurTrait = 0.9 / (r * degre);  // graticule line, ~1 pixel, in degrees

    // The new image holds undefined pixels; the loops below write every one, the corners outside
    // the disc included.
    QImage image(diametre, diametre, QImage::Format_ARGB32_Premultiplied);
    for (int py = 0; py < diametre; ++py) {
        auto* ligne = reinterpret_cast<QRgb*>(image.scanLine(py));
        for (int px = 0; px < diametre; ++px) {
            double sr = 0, sg = 0, sb = 0, sa = 0;
            for (int j = 0; j < sur; ++j) {
                for (int i = 0; i < sur; ++i) {
                    // Samples sit in the middle of their cells, at 0.25 and 0.75 of the pixel when
                    // sur is 2. Coordinates are then in radii from the centre, with y upwards.
                    const double x = (px + (i + 0.5) / sur - r) / r;
                    const double y = (r - (py + (j + 0.5) / sur)) / r;
                    const double rho2 = x * x + y * y;
                    // A sample off the disc adds neither colour nor coverage, which is what makes
                    // the rim pixels partly transparent.
                    if (rho2 >= 1.0) continue;
                    // Height of the sphere toward the viewer. (x, y, z) has length 1 and so serves
                    // as the surface normal in the lighting below.
                    const double z = std::sqrt(1.0 - rho2);
                    // Inverse orthographic projection.
                    const double lat = std::asin(std::clamp(z * std::sin(phi0) + y * std::cos(phi0), -1.0, 1.0));
                    // atan2 keeps the right quadrant when the view looks over a pole. At the
                    // centre of the disc x and y are 0, and the result is lon0 itself.
                    const double lon = vue.lon0 * degre + std::atan2(x, z * std::cos(phi0) - y * std::sin(phi0));
                    double lonD = lon / degre, latD = lat / degre;
                    // Brings the longitude back into the range of the tables: with lon0 = 170, a
                    // sample 20 degrees further east gives 190, which becomes -170. One turn is
                    // enough while lon0 itself lies between -180 and 180.
                    if (lonD > 180) lonD -= 360;
                    if (lonD < -180) lonD += 360;

                    const Anneau* terre = nullptr;
                    for (const Anneau& a : terres())
                        if (dedans(a, lonD, latD)) {
                            terre = &a;
                            break;
                        }
                    // Waters are searched only under a land. A hit clears terre, so the sample
                    // takes the sea's colour and shine as well.
                    if (terre && vue.lacs)
                        for (const Anneau& a : eaux())
                            if (dedans(a, lonD, latD)) {
                                terre = nullptr;
                                break;
                            }
                    Rvb c;
                    bool brillant = false;
                    // The order decides the colour: red comes before the ordinary land colours.
                    // Requiring terre keeps the red off the sea and the lakes even where the two
                    // outlines do not quite agree.
                    if (terre && vue.algerie && dedans(anneauAlgerie(), lonD, latD))
                        c = rouge;
                    else if (terre && terre->points.data() == groenland)
                        c = glace;
                    else if (terre)
                        c = melange(melange(vert, sombre, foret(lonD, latD)), sable, aridite(lonD, latD));
                    else {
                        // z falls from 1 in the middle to 0 at the rim, so the sea darkens
                        // outwards before any lighting.
                        c = melange(merProfonde, mer, z);
                        brillant = true;
                    }
                    if (vue.graticule) {
                        // remainder gives the signed distance to the nearest multiple of 30, so
                        // both sides of a line count: 29.8 gives -0.2, where a plain modulo would
                        // give 29.8.
                        const double dLat = std::abs(std::remainder(latD, 30.0));
                        // A degree of longitude narrows toward the poles. The cosine turns it into
                        // a width on the sphere, so meridians keep an even thickness instead of
                        // covering more and more longitude as they are followed north.
                        const double dLon = std::abs(std::remainder(lonD, 30.0)) * std::cos(lat);
                        // Within a degree of the poles the cosine is close to 0 and nearly any
                        // longitude would pass as a line, so the graticule stops there.
                        if ((dLat < largeurTrait / 2 || dLon < largeurTrait / 2) && std::abs(latD) < 89)
                            c = melange(c, reseau, terre ? 0.18 : 0.28);
                    }
                    // Sides turned away from the light get 0 rather than a negative value; the
                    // constant 0.38 below still lights them, so the shade never goes black.
                    const double diffus = std::max(0.0, (x * lx + y * ly + z * lz) / ln);
                    double lumiere = 0.38 + 0.72 * diffus;
                    double reflet = 0;
                    if (brillant) {
                        // Highlight: light reflected toward the viewer (0, 0, 1).
                        const double hx = lx / ln, hy = ly / ln, hz = lz / ln + 1.0;
                        const double hn = std::sqrt(hx * hx + hy * hy + hz * hz);
                        const double nh = std::max(0.0, (x * hx + y * hy + z * hz) / hn);
                        // The high power keeps the spot small: at nh = 0.9 it has already dropped
                        // from 0.45 to less than 0.01.
                        reflet = 0.45 * std::pow(nh, 40.0);
                    }
                    // Capped sample by sample, before averaging, so that one overlit sample cannot
                    // brighten the whole pixel. It also keeps each colour sum no greater than sa,
                    // as a premultiplied pixel requires.
                    sr += std::min(1.0, c.r * lumiere + reflet);
                    sg += std::min(1.0, c.g * lumiere + reflet);
                    sb += std::min(1.0, c.b * lumiere + reflet);
                    sa += 1.0;
                }
            }
            // Divides by all the samples, those off the disc included: with sur = 2 and three
            // samples on the disc, alpha is 191.
            const double n = sur * sur;
            // Premultiplied: the colour sums already carry the coverage.
            ligne[px] = qRgba(int(std::lround(255 * sr / n)), int(std::lround(255 * sg / n)),
                              int(std::lround(255 * sb / n)), int(std::lround(255 * sa / n)));
        }
    }
    return image;
}

namespace {

// A ring as seen on the disc whose top-left corner is `coin`: its edges cut into steps of
// at most two degrees, each point on the far side moved out to the rim along its direction
// from the centre, so that a land crossing the rim follows it. Empty when the whole ring is
// on the far side.
QPolygonF anneauVu(std::span<const Lieu> points, const Vue& vue, QPointF coin, double diametre) {
    const double r = diametre / 2.0;
    const QPointF centre = coin + QPointF(r, r);
    QPolygonF vu;
    bool visible = false;
    for (std::size_t i = 0; i < points.size(); ++i) {
        // The modulo joins the last point back to the first.
        const Lieu a = points[i], b = points[(i + 1) % points.size()];
        // Without the steps a long edge would be a straight chord on the disc instead of a curve.
        // The 54-degree cut of the Eurasian ring becomes 27 steps; the minimum of 1 keeps the
        // first point of an edge whose ends coincide.
        const int pas = std::max(1, int(std::ceil(std::max(std::abs(b.lon - a.lon), std::abs(b.lat - a.lat)) / 2.0)));
        // Stops short of b, which the next edge adds as its own first point.
        for (int k = 0; k < pas; ++k) {
            const double t = double(k) / pas;
            QPointF q;
            const bool devant = projeter(a.lon + (b.lon - a.lon) * t, a.lat + (b.lat - a.lat) * t, vue, diametre, q);
            q += coin;
            if (devant) {
                visible = true;
            } else {
                // A hidden place projects inside the disc, on top of the near side, so it has to
                // be moved outwards to the rim or the land would fold back over the visible face.
                const QPointF v = q - centre;
                const double n = std::hypot(v.x(), v.y());
                // The point exactly opposite the view's centre has no direction to follow and
                // stays where it is.
                if (n > 0) q = centre + v * (r / n);
            }
            vu << q;
        }
    }
    // With all its points pushed to the rim, a wholly hidden ring would still enclose an area and
    // be painted, hence the empty polygon.
    return visible ? vu : QPolygonF();
}

// The near side of a line of (lon, lat) points, as runs of points on the disc.
void tracerVu(QPainter& p, const std::vector<Lieu>& ligne, const Vue& vue, QPointF coin, double diametre) {
    // The current run of visible points. A hidden point ends it, so that no line is drawn straight
    // across the disc between two visible stretches.
    QPolygonF morceau;
    for (const Lieu& l : ligne) {
        QPointF q;
        if (projeter(l.lon, l.lat, vue, diametre, q)) {
            morceau << coin + q;
            continue;
        }
        // A run of one point has no segment to draw and is dropped.
        if (morceau.size() > 1) p.drawPolyline(morceau);
        morceau.clear();
    }
    // The loop draws a run only on meeting a hidden point, so one that lasts to the end is drawn
    // here.
    if (morceau.size() > 1) p.drawPolyline(morceau);
}

}  // namespace

// Paints in layers, each over the last: sea, lands, lakes, Algeria, graticule, shading, shine. The
// order matters, since nothing is cut out: lakes simply cover the land, and the shading must come
// last to darken everything alike. No render hint is set here, so smooth edges depend on the
// painter that is passed in.
void dessinerGlobeVectoriel(QPainter& p, QPointF coin, double diametre, const Vue& vue) {
    const double r = diametre / 2.0;
    const QPointF centre = coin + QPointF(r, r);
    // Focal point of the sea and shading gradients, about 0.67 r from the centre and so inside the
    // disc.
    const QPointF lumiere = centre + QPointF(-0.45 * r, -0.5 * r);  // from the upper left
    p.save();
    p.setPen(Qt::NoPen);

    // The sea, darker toward the rim away from the light.
    QRadialGradient eau(centre, r, lumiere);
    eau.setColorAt(0, couleur(mer, 1.1));
    eau.setColorAt(0.75, couleur(melange(merProfonde, mer, 0.5), 0.85));
    eau.setColorAt(1, couleur(merProfonde, 0.5));
    p.setBrush(eau);
    p.drawEllipse(centre, r, r);

    // The lands by latitude along the middle meridian: green to the north, sand across the
    // deserts' belt, forest at the equator.
    const auto yDe = [&](double lat) {
        // Only the height matters, so the near-side answer of projeter is ignored.
        QPointF q;
        projeter(vue.lon0, lat, vue, diametre, q);
        return coin.y() + q.y();
    };
    // The gradient runs between these two heights; beyond them the end colours carry on, green to
    // the north and a green and sand mix to the south.
    const double haut = yDe(55), bas = yDe(-15);
    QLinearGradient terre(0, haut, 0, bas);
    // Stops are placed by projected height, not by latitude, so that the belts stay on the right
    // lands. With lat0 = 0, latitude 30 falls at about 0.30 of the way, where counting degrees
    // would give 0.36. The stops stay in order for lat0 between -35 and 75.
    const auto arret = [&](double lat, Rvb c) { terre.setColorAt((yDe(lat) - haut) / (bas - haut), couleur(c)); };
    arret(55, vert);
    arret(38, melange(vert, sable, 0.3));
    arret(30, sable);
    arret(16, sable);
    arret(6, sombre);
    arret(-15, melange(vert, sable, 0.4));
    for (const Anneau& a : terres()) {
        const QPolygonF vu = anneauVu(a.points, vue, coin, diametre);
        if (vu.isEmpty()) continue;
        // Same test by address as in dessinerGlobe: the ice takes a flat colour instead of the
        // gradient by latitude.
        if (a.points.data() == groenland)
            p.setBrush(couleur(glace));
        else
            p.setBrush(terre);
        p.drawPolygon(vu);
    }
    if (vue.lacs) {
        p.setBrush(couleur(mer, 0.9));
        for (const Anneau& a : eaux())
            if (const QPolygonF vu = anneauVu(a.points, vue, coin, diametre); !vu.isEmpty()) p.drawPolygon(vu);
    }
    // Painted after the lands, which would otherwise cover it. Here the red is not limited to the
    // land beneath, so the outline itself has to stay within the coast.
    if (vue.algerie) {
        p.setBrush(couleur(rouge));
        if (const QPolygonF vu = anneauVu(anneauAlgerie().points, vue, coin, diametre); !vu.isEmpty())
            p.drawPolygon(vu);
    }

    // Meridians and parallels every 30 degrees.
    if (vue.graticule) {
        // One pixel wide at a diameter of 200, in proportion above that, and never thinner than
        // half a pixel so that small globes keep their lines.
        p.setPen(QPen(couleur(reseau, 1.0, 0.35), std::max(0.5, diametre / 200.0)));
        p.setBrush(Qt::NoBrush);
        // Stops before 180, which is the same meridian as -180; drawn twice, the half-transparent
        // line would look darker than the others.
        for (int lon = -180; lon < 180; lon += 30) {
            std::vector<Lieu> meridien;
            // Ends two degrees short of the poles, so that the meridians do not all run into one
            // point.
            for (int lat = -88; lat <= 88; lat += 2) meridien.push_back({double(lon), double(lat)});
            tracerVu(p, meridien, vue, coin, diametre);
        }
        for (int lat = -60; lat <= 60; lat += 30) {
            std::vector<Lieu> parallele;
            // Includes both -180 and 180, the same place, so that the circle closes.
            for (int lon = -180; lon <= 180; lon += 2) parallele.push_back({double(lon), double(lat)});
            tracerVu(p, parallele, vue, coin, diametre);
        }
        // Without this the two ellipses below would be outlined in the graticule's colour.
        p.setPen(Qt::NoPen);
    }

    // Light and shade over the whole disc, and the sea's shine toward the light.
    QRadialGradient ombre(centre, r, lumiere);
    // A faint white at the light fades to nothing at 0.45, then to a half-transparent black at the
    // rim, so the colours beneath show through.
    ombre.setColorAt(0, QColor(255, 255, 255, 40));
    ombre.setColorAt(0.45, QColor(0, 0, 0, 0));
    ombre.setColorAt(1, QColor(0, 0, 0, 130));
    p.setBrush(ombre);
    p.drawEllipse(centre, r, r);
    // Centred four fifths of the way to the light, about 0.54 r out. With its radius of 0.3 r it
    // reaches 0.84 r, so the shine never spills over the rim.
    QRadialGradient reflet(centre + (lumiere - centre) * 0.8, r * 0.3);
    reflet.setColorAt(0, QColor(255, 255, 255, 90));
    reflet.setColorAt(1, QColor(255, 255, 255, 0));
    p.setBrush(reflet);
    p.drawEllipse(centre + (lumiere - centre) * 0.8, r * 0.3, r * 0.3);
    // Gives the caller back its own pen and brush.
    p.restore();
}

}  // namespace zarkane::art
