#pragma once

#include "textes/Catalogue.h"

#include <QString>

namespace zarkane {

// A text of the catalogue, in the language in use, for Qt.
inline QString qTexte(T id) {
    const std::string_view t = texte(id);
    return QString::fromUtf8(t.data(), static_cast<qsizetype>(t.size()));
}

}  // namespace zarkane
