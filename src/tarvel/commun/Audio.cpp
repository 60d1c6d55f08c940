/*
 * Plays sound effects, reading and decoding each file within the first call that needs it and
 * finding it by its path among the shared assets after that.
 */
#include "tarvel/commun/Audio.h"

#include "platform/audio/Mixer.h"
#include "platform/core/Log.h"
#include "platform/files/Files.h"
#include "tarvel/commun/Assets.h"

namespace tarvel::commun {

void Audio::jouer(const std::string& fichier, double niveau)
{
    // Tested before the load, so with the effects muted a file is neither read nor logged.
    if (volumeBruitages <= 0 || _illisibles.contains(fichier))
        return;
    if (!_assets.charger_son(fichier)) {
        const Result<Bytes> octets = _application.read(fichier);
        const auto son = octets ? _sortie.decode(*octets) : octets.error();
        if (!son) {
            log::warn("{}: {}", fichier, son.error().message);
            _illisibles.insert(fichier);
            return;
        }
        _assets.enregistrer_son(fichier, *son);
    }
    _sortie.play(_assets.charger_son(fichier), niveau * volumeBruitages);
}

} // namespace tarvel::commun
