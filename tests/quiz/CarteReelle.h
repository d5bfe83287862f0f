#pragma once

// The mode logic on the shipped map picture and table, through the scripted window: the set-up
// of the cases that need real geography.
#include "FenetreScriptee.h"

#include "atlas/Bitmap.h"
#include "atlas/Carte.h"
#include "quiz/Modes.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

namespace zarkane::test {

// A map picture read from its file.
inline Bitmap lireCarte(const std::filesystem::path& chemin) {
    std::ifstream flux(chemin, std::ios::binary);
    const std::vector<std::uint8_t> octets{std::istreambuf_iterator<char>(flux), std::istreambuf_iterator<char>()};
    return lireBmp(octets);
}

inline std::size_t compterRouges(const Bitmap& image) {
    std::size_t n = 0;
    for (int y = 0; y < image.hauteur(); ++y)
        for (int x = 0; x < image.largeur(); ++x)
            if (image.pixel(x, y) == clRed) ++n;
    return n;
}

// The modes started on the 48 wilayas' picture, the window's journal emptied. Skipped while the
// picture is missing (these cases run once it is generated); every box scripted for a case must
// have come by its end.
class ModesSurCarteReelle : public ::testing::Test {
protected:
    void SetUp() override {
        const std::filesystem::path chemin = ZARKANE_MAP_BMP;
        if (!std::filesystem::exists(chemin)) {
            GTEST_SKIP() << "map picture missing: " << chemin.string() << " (these cases run once it is generated)";
        }
        carte = std::make_unique<Carte>(lireCarte(chemin), TableWilayas());
        fenetre = std::make_unique<FenetreScriptee>(carte->table().ListBox21);
        modes = std::make_unique<Modes>(*carte, *fenetre, generateur);
        modes->demarrer();
        fenetre->vider();
    }

    void TearDown() override {
        if (fenetre) {
            EXPECT_TRUE(fenetre->scriptEpuise()) << "a scripted box never came";
        }
    }

    // A press and its release at p, map pixels.
    void presser(Point p) {
        modes->FormMouseDown(p.x, p.y);
        modes->FormMouseUp(p.x, p.y);
    }
    void cliquer(std::int32_t ligne) {
        fenetre->choisir(ligne);
        modes->ListBox21Click();
    }
    std::string caption(Etiquette e) const { return fenetre->caption(e); }

    Generateur generateur;
    std::unique_ptr<Carte> carte;
    std::unique_ptr<FenetreScriptee> fenetre;
    std::unique_ptr<Modes> modes;
};

}  // namespace zarkane::test
