#pragma once

#include "platform/core/EventLoop.h"
#include "tarvel/Plateforme.h"
#include "tarvel/commun/Assets.h"
#include "tarvel/commun/ChargementImages.h"
#include "tarvel/commun/TablesDonnees.h"

#include <memory>
#include <string>
#include <string_view>

namespace platform {
class Folder;
}

namespace tarvel::commun {

class ChargementTextureAtlas;
class FusionDonnees;

/// Loads the game-data records once, at start-up, and then holds them and the shared assets for the whole run. It needs
/// no window.
class Chargement : public EventDispatcher, public TablesDonnees {
public:
    Chargement(EventLoop& loop, const Folder& application);
    ~Chargement() override;

    /// The full edition's folder exists.
    bool ondrak = false;
    Assets assets;
    ChargementImages images;

    /// Requests every record file of "data", "ondrak" and "mods". `ChargementEvent::COMPLETE` follows on a later turn,
    /// whatever was found. `langue` orders the skills and the items.
    void charger(std::string langue);
    bool complet() const { return _complet; }

private:
    /// False when the folder does not exist.
    bool charger_dossier(std::string_view dossier, std::string_view extension = "js");
    void ajouter_fichier(const std::string& fichier);
    void finir_chargement();
    void finaliser();
    void charger_icones();

    EventLoop& _loop;
    const Folder& _application;
    std::string _langue;
    int _nbFichiersAttendus = 0;
    bool _complet = false;
    std::unique_ptr<FusionDonnees> _fusion;
    std::unique_ptr<ChargementTextureAtlas> _icones;
};

} // namespace tarvel::commun
