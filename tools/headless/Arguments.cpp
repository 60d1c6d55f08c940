/*
 * Turns the command line words into an Arguments value in one pass, starting from the defaults. A
 * word beginning with two dashes takes the next word as its value, and any other word names the
 * configuration. The first failure ends the parse with an error, while a repeated option keeps its
 * last value.
 */
#include "headless/Arguments.h"

#include "headless/Lancement.h"

#include <fmt/core.h>

#include <charconv>
#include <cmath>

namespace tarvel::headless {

namespace {

// Succeeds only if from_chars consumes the whole text, so an empty value fails, and so does "12x",
// although 12 is by then stored in `nombre`.
template <typename Nombre>
bool lire_nombre(std::string_view texte, Nombre& nombre)
{
    const char* const debut = texte.data();
    const char* const fin = debut + texte.size();
    const auto [suite, erreur] = std::from_chars(debut, fin, nombre);
    return erreur == std::errc{} && suite == fin;
}

bool lire_chemin(std::string_view texte, std::filesystem::path& chemin)
{
    chemin = texte;
    return !texte.empty();
}

bool lire_option(std::string_view option, std::string_view valeur, Arguments& arguments)
{
    if (option == "--seed") {
        return lire_nombre(valeur, arguments.graine);
    }
    if (option == "--minutes") {
        // from_chars also reads "inf" and "nan" into a double, hence the finiteness test.
        return lire_nombre(valeur, arguments.minutes) && std::isfinite(arguments.minutes) && arguments.minutes >= 0;
    }
    if (option == "--difficulty") {
        return lire_nombre(valeur, arguments.difficulte) && arguments.difficulte >= 1 &&
               arguments.difficulte <= Lancement::DIFFICULTE_MAX;
    }
    return (option == "--content" && lire_chemin(valeur, arguments.contenu)) ||
           (option == "--load" && lire_chemin(valeur, arguments.aCharger)) ||
           (option == "--save" && lire_chemin(valeur, arguments.aSauver));
}

} // namespace

Result<Arguments> Arguments::lire(std::span<const std::string_view> mots)
{
    Arguments arguments;
    for (std::size_t rang = 0; rang < mots.size(); ++rang) {
        const std::string_view mot = mots[rang];
        if (mot.starts_with("--")) {
            // An option at the very end gets an empty value, which lire_nombre and lire_chemin
            // refuse.
            const std::string_view valeur = ++rang < mots.size() ? mots[rang] : "";
            if (!lire_option(mot, valeur, arguments)) {
                return Error{fmt::format("cannot use {} \"{}\"", mot, valeur)};
            }
        } else if (arguments.config.empty()) {
            arguments.config = mot;
        } else {
            return Error{"only one configuration can be played"};
        }
    }
    if (arguments.config.empty()) {
        return Error{"no configuration was given"};
    }
    return arguments;
}

} // namespace tarvel::headless
