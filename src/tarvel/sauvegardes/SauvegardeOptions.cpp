/*
 * Loads the settings into `data`, repairs them in place and writes them back on request. `charger`
 * must run before the values are used, as it replaces `data` whole and then fills each group in
 * turn. Several defaults depend on whether this is the computer version.
 */
#include "tarvel/sauvegardes/SauvegardeOptions.h"

#include "platform/core/Utf8.h"
#include "tarvel/sauvegardes/Fichiers.h"

namespace tarvel::sauvegardes {

namespace {

/// Below this a ground tile is less than a pixel; above, a large map's pictures outgrow any graphics memory.
constexpr double QUALITE_MIN = 1.0 / 32;
constexpr double QUALITE_MAX = 4;

bool langue_connue(std::string_view code)
{
    // The test is exact, which is why `charger` puts the file's code in lower case before asking.
    return code == "en" || code == "fr";
}

void completer_qualite(Json& graphismes, const char* cle, double defaut)
{
    const double qualite = json::number(graphismes, cle);
    // A value out of range gives way to the default, not to the nearest bound: a `landQuality` of
    // 8 on a computer becomes 0.5, not 4.
    if (qualite < QUALITE_MIN || qualite > QUALITE_MAX)
        graphismes[cle] = defaut;
}

} // namespace

void SauvegardeOptions::charger(bool versionOrdinateur, std::string_view langueSysteme)
{
    data = lire_preferences(_stockage, FICHIER);

    Json& jeu = json::group(data, "game");
    completer_nombre(jeu, "townsfolkLimit", versionOrdinateur ? 60 : 36);
    completer_nombre(jeu, "monstersLimit", versionOrdinateur ? 100 : 50);
    completer_nombre(jeu, "soldiersLimit", versionOrdinateur ? 50 : 10);
    completer_nombre(jeu, "saveWorld", PERIODE_PAR_DEFAUT);
    // This key gets no default: it ends up either a boolean or absent.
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

    // "FR" in the file is kept as written; "de" becomes the system's language if known, otherwise
    // "en".
    if (!langue_connue(utf8::to_lower(json::text(data, "language"))))
        data["language"] = langue_connue(langueSysteme) ? langueSysteme : "en";
}

void SauvegardeOptions::sauver(StorageFolder::Done fin)
{
    _stockage.write(FICHIER, octets_json(data), std::move(fin));
}

double SauvegardeOptions::periode_sauvegarde() const
{
    const double minutes = json::number(json::get(data, "game"), "saveWorld");
    return minutes >= PERIODE_MIN ? minutes : 0;
}

} // namespace tarvel::sauvegardes
