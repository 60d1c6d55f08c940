// Any text as the file of a mission, played on the first mission's map at the highest difficulty.

#include "Fuzzer.h"
#include "Jouer.h"
#include "tarvel/ecrans/missions/ChargementMissions.h"
#include "tarvel/ecrans/partie/Configurations.h"

namespace tarvel::fuzz {

void essayer(ByteSpan entree)
{
    const std::string chemin = ecrans::ChargementMissions::dossier() + "mission1/";
    const support::TempFolder racine;
    racine.put(chemin + "mission.js", texte(entree));

    VirtualClock horloge;
    EventLoop boucle(horloge);
    for (const ecrans::Mission& mission : ecrans::ChargementMissions::lister(Folder(boucle, racine.path()))) {
        jouer({ecrans::configurer_mission(mission.config, "", headless::Lancement::DIFFICULTE_MAX - 1, ""),
               support::application_folder() / chemin});
    }
}

} // namespace tarvel::fuzz
