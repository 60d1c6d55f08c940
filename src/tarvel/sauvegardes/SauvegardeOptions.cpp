#include "tarvel/sauvegardes/SauvegardeOptions.h"

#include "platform/core/Utf8.h"
#include "tarvel/sauvegardes/Fichiers.h"

#include <algorithm>

namespace tarvel::sauvegardes {

namespace {

/// Below this a ground tile is less than a pixel; above, a large map's pictures outgrow any graphics memory.
constexpr double QUALITE_MIN = 1.0 / 32;
constexpr double QUALITE_MAX = 4;

bool langue_connue(std::string_view code)
{
    return code == "en" || code == "fr";
}

void completer_qualite(Json& graphismes, const char* cle, double defaut)
{
    const double qualite = json::number(graphismes, cle);
    if (qualite < QUALITE_MIN || qualite > QUALITE_MAX)
        graphismes[cle] = defaut;
}

/// A number that the settings do not offer is shown there as none, and so taken as none.
int periode_offerte(const Json& minutes)
{
    const std::optional<double> valeur = json::as_number(minutes);
    if (!valeur)
        return SauvegardeOptions::PERIODE_PAR_DEFAUT;
    const auto offerte = std::ranges::find(SauvegardeOptions::PERIODES_SAUVEGARDE, *valeur);
    return offerte == SauvegardeOptions::PERIODES_SAUVEGARDE.end() ? 0 : *offerte;
}

} // namespace

void SauvegardeOptions::charger(bool versionOrdinateur, std::string_view langueSysteme)
{
    data = lire_preferences(_stockage, FICHIER);

    Json& jeu = json::group(data, "game");
    completer_nombre(jeu, "townsfolkLimit", versionOrdinateur ? 60 : 36);
    completer_nombre(jeu, "monstersLimit", versionOrdinateur ? 100 : 50);
    completer_nombre(jeu, "soldiersLimit", versionOrdinateur ? 50 : 10);
    // The game would save without pause at a tiny period, while the settings showed none.
    jeu["saveWorld"] = periode_offerte(json::get(jeu, "saveWorld"));
    if (!json::get(jeu, "unlockLimit").is_boolean())
        jeu.erase("unlockLimit");

    Json& graphismes = json::group(data, "graphics");
    completer_qualite(graphismes, "characterQuality", 1);
    completer_qualite(graphismes, "landQuality", versionOrdinateur ? 0.5 : 0.25);
    completer_nombre(graphismes, "night", 1);
    completer_nombre(graphismes, "fullScreen", 1);

    Json& sons = json::group(data, "audio");
    completer_nombre(sons, "soundEffects", 1);
    completer_nombre(sons, "musics", 0.2);

    if (!langue_connue(utf8::to_lower(json::text(data, "language"))))
        data["language"] = langue_connue(langueSysteme) ? langueSysteme : "en";
}

void SauvegardeOptions::sauver(StorageFolder::Done fin)
{
    _stockage.write(FICHIER, octets_json(data), std::move(fin));
}

int SauvegardeOptions::periode_sauvegarde() const
{
    return periode_offerte(json::get(json::get(data, "game"), "saveWorld"));
}

} // namespace tarvel::sauvegardes
