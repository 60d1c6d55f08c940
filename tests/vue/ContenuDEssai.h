#pragma once

#include "platform/graphics/Bitmap.h"
#include "support/Folders.h"
#include "tarvel/Plateforme.h"

#include <string>

namespace tarvel::jeuVue {

/// A small application folder: the real fonts, texts and interface, a few records, and pictures of flat colours from
/// which a test can tell what is on the screen. Its one map is 64 x 32 tiles of grass with a site at (10, 5).
class ContenuDEssai : public support::TempFolder {
public:
    static constexpr Rgb EAU = 0x2040C0;
    static constexpr Rgb HERBE = 0x40A040;
    static constexpr Rgb ARBRE = 0x105010;
    static constexpr Rgb MAISON = 0xC04020;
    static constexpr Rgb PONEY = 0x804000;
    static constexpr Rgb NUIT = 0x202040;

    ContenuDEssai();

    /// The colour of a cell of the walking sheets.
    static Rgb cellule(int ligne, int colonne) { return static_cast<Rgb>(0xF0 << 16 | ligne * 60 << 8 | colonne * 80); }
    /// The colour of a frame of the strips.
    static Rgb etape(int no) { return static_cast<Rgb>(no * 20 << 16 | 0x00F0F0); }

    void dessiner(const std::string& fichier, const Bitmap& image) const;
};

} // namespace tarvel::jeuVue
