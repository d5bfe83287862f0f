#pragma once

namespace zarkane {

// The "Carte" menu and what the maps drawn from OpenStreetMap carry. UTF-8.
inline constexpr char kTexteMenuCarte[] = "Carte";
inline constexpr char kTexteNomsArabes[] = "Noms en arabe";
inline constexpr char kTexteCreditOsm[] = "© les contributeurs d'OpenStreetMap";
// The status bar while such a map is shown.
inline constexpr char kTexteBarreCreditOsm[] = "Carte : © les contributeurs d'OpenStreetMap";

}  // namespace zarkane
