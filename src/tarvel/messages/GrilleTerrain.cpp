/*
 * Checks, writes and reads the ground grid. The three share one rule: the two sides alone decide
 * how many tiles there must be, so the stored form has no tile count, and `lire` trusts a grid
 * only once `coherente` accepts it.
 */
#include "tarvel/messages/GrilleTerrain.h"

#include "tarvel/Plateforme.h"

namespace tarvel::messages {

namespace {

/// 0 for a size that no map can have.
std::size_t nombre_de_cases(int largeur, int hauteur)
{
    const auto utilisable = [](int cote) { return cote > 0 && cote <= GrilleTerrain::COTE_MAX; };
    // Both sides are bounded before they are multiplied, which keeps the int product from
    // overflowing: at most 512 * 512 = 262144.
    return utilisable(largeur) && utilisable(hauteur) ? static_cast<std::size_t>(largeur * hauteur) : 0;
}

} // namespace

bool GrilleTerrain::coherente() const
{
    // The test for emptiness is needed because an impossible size counts 0 tiles, which an empty
    // `cases` would match.
    return !cases.empty() && cases.size() == nombre_de_cases(largeur, hauteur);
}

// Writes `cases` as it stands, without a check, so the grid must already be coherent: a 3 by 2
// grid needs six entries, or `lire` will misjudge where the ground ends.
void GrilleTerrain::ecrire(ByteWriter& octets) const
{
    octets.write_i32(largeur);
    octets.write_i32(hauteur);
    for (const std::int8_t sol : cases) {
        octets.write_i8(sol);
    }
}

Result<GrilleTerrain> GrilleTerrain::lire(ByteReader& octets)
{
    GrilleTerrain grille;
    grille.largeur = octets.read_i32();
    grille.hauteur = octets.read_i32();
    // An impossible size asks for 0 bytes, so a huge side in the file never leads to a huge
    // allocation; the check below then refuses the grid.
    const ByteSpan sols = octets.read_bytes(nombre_de_cases(grille.largeur, grille.hauteur));
    grille.cases.assign(sols.begin(), sols.end());
    if (!grille.coherente()) {
        return Error{"the ground grid is cut short or has an impossible size"};
    }
    return grille;
}

} // namespace tarvel::messages
