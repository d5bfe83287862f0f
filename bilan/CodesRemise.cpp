/*
 * Splits deflated bytes into short texts and rebuilds them from codes read in any order.
 * codesDeRemise hashes the whole, cuts it at even byte offsets and writes each piece in base 45;
 * ajouter undoes this and keeps the pieces by id until all have come. The hash serves twice, as
 * the key that groups parts and as the check on the rejoined bytes. An id moves from debutees_ to
 * completes_ once that check passes, and later codes bearing it are only reported as read before.
 */
#include "CodesRemise.h"

#include <algorithm>
#include <charconv>

namespace zarkane {

namespace {

// A character's position is its digit, so the order is part of the format: with another order,
// codes already shown would decode to other bytes.
constexpr std::string_view kAlphabet = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ $%*+-./:";
constexpr std::string_view kEntete = "ZK1:";

int valeur45(char c) {
    const auto i = kAlphabet.find(c);
    return i == std::string_view::npos ? -1 : static_cast<int>(i);
}

std::string empreinte(std::string_view octets) {
    // FNV-1a, 32 bits: tells hand-ins apart, not a guard against forgery.
    std::uint32_t h = 2166136261u;
    // The bytes are taken unsigned because a sign-extended one would change the hash; the product
    // wraps modulo 2^32, as FNV-1a expects.
    for (unsigned char c : octets) h = (h ^ c) * 16777619u;
    constexpr std::string_view hex = "0123456789ABCDEF";
    std::string s(8, '0');
    // Filled from the right with zeros kept in front, so an id has eight digits, the length
    // ajouter requires.
    for (int i = 7; i >= 0; --i, h >>= 4) s[static_cast<std::size_t>(i)] = hex[h & 15];
    return s;
}

std::optional<int> entier(std::string_view s) {
    int v = 0;
    // Three characters cannot overflow an int. A minus sign still passes here ("-1" gives -1), so
    // the caller must check the range.
    if (s.empty() || s.size() > 3) return std::nullopt;
    const auto [fin, err] = std::from_chars(s.data(), s.data() + s.size(), v);
    if (err != std::errc() || fin != s.data() + s.size()) return std::nullopt;
    return v;
}

}  // namespace

std::string base45(std::string_view octets) {
    std::string s;
    s.reserve(octets.size() / 2 * 3 + 2);
    std::size_t i = 0;
    for (; i + 1 < octets.size(); i += 2) {
        unsigned n = static_cast<unsigned char>(octets[i]) * 256u + static_cast<unsigned char>(octets[i + 1]);
        // Least significant digit first: "AB" is 65 * 256 + 66 = 16706, digits 11, 11 and 8,
        // written "BB8".
        for (int k = 0; k < 3; ++k, n /= 45) s += kAlphabet[n % 45];
    }
    if (i < octets.size()) {
        const unsigned n = static_cast<unsigned char>(octets[i]);
        s += kAlphabet[n % 45];
        s += kAlphabet[n / 45];
    }
    return s;
}

std::optional<std::string> depuisBase45(std::string_view texte) {
    // Pairs give three characters and a last odd byte two, so a remainder of one matches no bytes.
    if (texte.size() % 3 == 1) return std::nullopt;
    std::string o;
    o.reserve(texte.size() / 3 * 2 + 1);
    for (std::size_t i = 0; i < texte.size(); i += 3) {
        const std::size_t k = std::min<std::size_t>(3, texte.size() - i);
        unsigned n = 0, poids = 1;
        for (std::size_t j = 0; j < k; ++j, poids *= 45) {
            const int v = valeur45(texte[i + j]);
            if (v < 0) return std::nullopt;
            n += static_cast<unsigned>(v) * poids;
        }
        if (k == 3) {
            // Three digits reach 91124 and two reach 2024, more than two bytes or one can hold;
            // such groups are refused, not truncated.
            if (n > 0xFFFF) return std::nullopt;
            o += static_cast<char>(n >> 8);
            o += static_cast<char>(n & 0xFF);
        } else {
            if (n > 0xFF) return std::nullopt;
            o += static_cast<char>(n);
        }
    }
    return o;
}

std::vector<std::string> codesDeRemise(std::string_view deflate) {
    const std::string id = empreinte(deflate);
    // Cut between whole pairs of bytes (three characters), the parts as even as that allows.
    const std::size_t paires = (deflate.size() + 1) / 2;
    const std::size_t paireParCode = kCaracteresParCode / 3;
    // 4,200 bytes are 2,100 pairs; at 530 pairs a code that takes 4 codes of 525 pairs, or 1,575
    // characters. Empty input still gives one code.
    const std::size_t n = std::max<std::size_t>(1, (paires + paireParCode - 1) / paireParCode);
    const std::size_t parPart = (paires + n - 1) / n;
    std::vector<std::string> codes;
    for (std::size_t i = 0; i < n; ++i) {
        // Rounding the share up can put a late start past the end, where substr would throw.
        const std::size_t debut = std::min(deflate.size(), i * parPart * 2);
        const std::string_view morceau = deflate.substr(debut, parPart * 2);
        codes.push_back(std::string(kEntete) + id + ':' + std::to_string(i + 1) + '/' + std::to_string(n) + ':' +
                        base45(morceau));
    }
    return codes;
}

AssemblageCodes::Resultat AssemblageCodes::ajouter(std::string_view code) {
    Resultat r;
    if (!code.starts_with(kEntete)) return r;
    code.remove_prefix(kEntete.size());
    const auto deux = code.find(':');
    if (deux != 8) return r;
    const std::string id(code.substr(0, 8));
    if (!std::all_of(id.begin(), id.end(), [](char c) { return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'F'); }))
        return r;
    code.remove_prefix(9);
    // Base 45 data may itself hold '/' and ':', so only the first of each counts, and the slash
    // must come before the colon.
    const auto barre = code.find('/'), trois = code.find(':');
    if (barre == std::string_view::npos || trois == std::string_view::npos || barre > trois) return r;
    const auto partie = entier(code.substr(0, barre)), parties = entier(code.substr(barre + 1, trois - barre - 1));
    if (!partie || !parties || *parties < 1 || *parties > kPartiesMax || *partie < 1 || *partie > *parties) return r;
    const auto octets = depuisBase45(code.substr(trois + 1));
    if (!octets) return r;
    r.id = id;
    r.partie = *partie;
    r.parties = *parties;
    if (completes_.contains(id)) {
        r.lu = Lu::DejaLu;
        return r;
    }
    // A new entry is created with parties at 0, which marks it as not yet sized; its first code
    // sets the count.
    Parts& p = debutees_[id];
    if (p.parties == 0) p.parties = *parties;
    if (p.parties != *parties) {
        // Two hand-ins with one id cannot be told apart: this code is not trusted.
        if (p.lues.empty()) debutees_.erase(id);
        r.lu = Lu::Etranger;
        return r;
    }
    if (!p.lues.emplace(*partie, *octets).second) {
        r.lu = Lu::DejaLu;
        return r;
    }
    if (static_cast<int>(p.lues.size()) < p.parties) {
        r.lu = Lu::Partie;
        return r;
    }
    // The map is ordered by part number, so the bytes join correctly whatever the reading order.
    for (auto& [i, o] : p.lues) r.deflate += o;
    if (empreinte(r.deflate) != id) {
        // A part spoilt, or of another hand-in: the last one is not kept, the others wait.
        p.lues.erase(*partie);
        return Resultat{};
    }
    // This ends the life of `p`, a reference into debutees_; nothing after it may use `p`.
    debutees_.erase(id);
    completes_.insert(id);
    r.lu = Lu::Complet;
    return r;
}

std::vector<AssemblageCodes::Attente> AssemblageCodes::enAttente() const {
    std::vector<Attente> a;
    for (const auto& [id, p] : debutees_) {
        Attente e{id, p.parties, {}};
        for (int i = 1; i <= p.parties; ++i)
            if (!p.lues.contains(i)) e.manquantes.push_back(i);
        a.push_back(std::move(e));
    }
    return a;
}

}  // namespace zarkane
