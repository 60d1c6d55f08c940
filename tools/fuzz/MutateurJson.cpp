// Changing bytes at random seldom leaves a text that parses. The fuzzers of JSON files link this mutator, which mostly
// changes whole values, so that their time is spent in the code behind the parser.

#include "platform/core/Json.h"

#include <algorithm>
#include <cstdint>
#include <random>
#include <vector>

extern "C" std::size_t LLVMFuzzerMutate(std::uint8_t* octets, std::size_t taille, std::size_t tailleMax);

namespace {

using platform::Json;

void recenser(Json& valeur, std::vector<Json*>& valeurs)
{
    valeurs.push_back(&valeur);
    if (valeur.is_structured()) {
        for (Json& enfant : valeur) {
            recenser(enfant, valeurs);
        }
    }
}

void muter(Json& racine, std::minstd_rand& hasard)
{
    static const Json PIEGES = Json::parse(R"([0, -1, 1, 2, 7, 0.5, 1e-300, 200, 40000, 2147483647, -2147483648, 1e18,
        1e308, -1e308, null, true, "", "../x", [], {}, [null], [{}]])");
    std::vector<Json*> valeurs;
    recenser(racine, valeurs);
    Json& cible = *valeurs[hasard() % valeurs.size()];
    const Json autre = *valeurs[hasard() % valeurs.size()];

    const bool garni = cible.is_structured() && !cible.empty();
    if (garni && hasard() % 2 == 0) {
        cible.erase(std::next(cible.begin(), static_cast<std::ptrdiff_t>(hasard() % cible.size())));
    } else if (cible.is_object() && autre.is_object()) {
        cible.update(autre);
    } else if (cible.is_array() && hasard() % 2 == 0) {
        cible.push_back(autre);
    } else if (cible.type() == autre.type() && hasard() % 2 == 0) {
        cible = autre;
    } else {
        cible = PIEGES[hasard() % PIEGES.size()];
    }
}

} // namespace

extern "C" std::size_t LLVMFuzzerCustomMutator(std::uint8_t* octets, std::size_t taille, std::size_t tailleMax,
                                               unsigned graine)
{
    std::minstd_rand hasard(graine);
    auto valeur = platform::json::parse({reinterpret_cast<const char*>(octets), taille});
    if (valeur && hasard() % 16 != 0) {
        // Playing one input is slow, so each carries several changes, and a long text more than a short one.
        constexpr std::size_t OCTETS_PAR_CHANGEMENT = 200;
        for (auto reste = 1 + hasard() % (2 + taille / OCTETS_PAR_CHANGEMENT); reste > 0; --reste) {
            muter(*valeur, hasard);
        }
        if (const std::string texte = platform::json::dump(*valeur); texte.size() <= tailleMax) {
            std::ranges::copy(texte, octets);
            return texte.size();
        }
    }
    return LLVMFuzzerMutate(octets, taille, tailleMax);
}
