#pragma once

#include <string>

namespace zarkane {

// Where the progress text is kept: a file on the desktop, the browser's storage on the page.
// Errors are std::runtime_error carrying a short French reason.
class Stockage {
public:
    virtual ~Stockage() = default;
    // The kept text; empty when nothing was kept yet.
    virtual std::string lire() = 0;
    // Replaces the kept text whole: afterwards the old text or the new one is kept, never a mix.
    virtual void ecrire(const std::string& texte) = 0;
    // Moves the kept text aside, under a name of its own that it returns (for the message), so
    // that an unreadable text is neither lost nor trusted.
    virtual std::string mettreDeCote() = 0;
    // Held from a read to the write that follows it, against another copy of the program
    // doing the same; none by default.
    virtual void verrouiller() {}
    virtual void deverrouiller() {}
    // Where the text is kept, for a message telling where to make room; empty when unsaid.
    virtual std::string lieu() const { return {}; }
};

}  // namespace zarkane
