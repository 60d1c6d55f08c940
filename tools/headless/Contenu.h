#pragma once

#include "platform/core/EventLoop.h"
#include "platform/core/Result.h"
#include "platform/core/VirtualClock.h"
#include "platform/files/Files.h"
#include "tarvel/commun/Chargement.h"
#include "tarvel/commun/Langues.h"

#include <filesystem>

namespace tarvel::headless {

/// An application folder, read by the game's own loader, in English. Any number of games can be played with it.
class Contenu {
public:
    explicit Contenu(const std::filesystem::path& dossier);

    /// Fails when no game could be played with what was found.
    Result<> verifier() const;

    const Folder& dossier() const { return _dossier; }
    const commun::Langues& langues() const { return _langues; }
    const commun::TablesDonnees& tables() const { return _chargement; }

private:
    VirtualClock _horloge;
    EventLoop _boucle{_horloge};
    Folder _dossier;
    commun::Langues _langues;
    commun::Chargement _chargement{_boucle, _dossier};
};

} // namespace tarvel::headless
