#pragma once

#include <functional>

namespace zarkane {

// A label too wide for the room left before the label to its right is narrowed by its face's
// stretch, in percent of the normal width, from 100 down to kEtirementMin and no further.
inline constexpr int kEtirementMin = 50;

// The stretch for a label `largeur` wide at 100 % in `place` (both in the same pixels): 100
// when it fits, else the stretch that makes it at most `place` wide if widths follow the
// stretch exactly (as a scale does), never under kEtirementMin.
int etirementPour(int largeur, int place);

// The same for a face whose width does not follow its stretch exactly: `largeurA(etirement)`
// measures the label at a stretch. From 100, then from etirementPour's stretch down one by
// one, the first that fits; kEtirementMin when none does.
int etirementMesure(int place, const std::function<int(int etirement)>& largeurA);

}  // namespace zarkane
