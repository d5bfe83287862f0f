#pragma once

#include "progres/Stockage.h"

#include <string>

namespace zarkane {

// The progress kept in the browser's local storage, under one key of the page's origin (so on
// this device and in this browser only). Each read asks the storage again: another tab of the
// same site may have written since, and the core merges before it writes. A text set aside
// goes under a key of its own with the date. The storage refusing (full, turned off) is a
// std::runtime_error carrying the reason in the language in use.
class StockageWeb : public Stockage {
public:
    static constexpr const char* kCle = "zarkane.progres";

    std::string lire() override;
    void ecrire(const std::string& texte) override;
    std::string mettreDeCote() override;
};

}  // namespace zarkane
