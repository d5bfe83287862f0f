#pragma once

#include <QImage>

#include <optional>
#include <string>
#include <vector>

namespace zarkane {

// zlib's format, as the page's CompressionStream("deflate") writes and reads it.
std::string deflater(const std::string& octets);
// nullopt for what is not zlib's format or would inflate past `taille` bytes.
std::optional<std::string> inflater(const std::string& deflate, std::size_t taille);

// A QR code of `texte` at error correction M, black on white with its quiet zone, `module`
// pixels a module.
QImage imageCodeQr(const std::string& texte, int module = 4);
// The texts of every QR code in a picture.
std::vector<std::string> lireCodesQr(const QImage& image);

}  // namespace zarkane
