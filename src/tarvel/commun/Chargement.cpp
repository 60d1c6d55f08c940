/*
 * Gathers the record files into `_fusion` as they arrive, counting those still awaited. When the
 * count returns to zero, the records are merged, linked and sorted into the inherited tables; the
 * icon atlas is then built from those tables, and its end emits COMPLETE.
 */
#include "tarvel/commun/Chargement.h"

#include "platform/core/Log.h"
#include "platform/files/Files.h"
#include "tarvel/commun/ChargementTextureAtlas.h"
#include "tarvel/commun/FusionDonnees.h"
#include "tarvel/commun/LiaisonDonnees.h"
#include "tarvel/commun/MainEvent.h"

namespace tarvel::commun {

Chargement::Chargement(EventLoop& loop, const Folder& application)
    : images(application, assets), _loop(loop), _application(application)
{
}

// Defined here because the header only declares the types held by the two `unique_ptr`, and
// destroying them needs the full types.
Chargement::~Chargement() = default;

void Chargement::charger(std::string langue)
{
    _langue = std::move(langue);
    _fusion = std::make_unique<FusionDonnees>(_application);
    charger_dossier("data");
    ondrak = charger_dossier("ondrak");
    charger_dossier("mods");
    // With no file, no answer would ever bring the count to zero. Posting keeps COMPLETE from
    // being emitted inside this call.
    if (_nbFichiersAttendus == 0)
        _loop.post(*this, [this] { finaliser(); });
}

bool Chargement::charger_dossier(std::string_view dossier, std::string_view extension)
{
    for (const FileEntry& entree : _application.walk(dossier))
        if (entree.extension() == extension)
            ajouter_fichier(entree.path);
    // A folder that exists but holds no matching file still gives true.
    return _application.is_folder(dossier);
}

void Chargement::ajouter_fichier(const std::string& fichier)
{
    ++_nbFichiersAttendus;
    _application.load(fichier, *this, [this, fichier](const Result<Bytes>& octets) {
        Result<Json> contenu = json::parse_object(octets);
        if (contenu)
            _fusion->ajouter(fichier, std::move(*contenu));
        else
            log::warn("{}: file skipped: {}", fichier, contenu.error().message);
        // Reached for a skipped file too, or the count would stay above zero and the loading would
        // not end.
        finir_chargement();
    });
}

void Chargement::finir_chargement()
{
    if (--_nbFichiersAttendus == 0)
        finaliser();
}

void Chargement::finaliser()
{
    std::vector<fiches::Fiche> fiches = _fusion->terminer();
    _fusion.reset();
    // Linking comes before `classer`, which takes the records over.
    lier_donnees(fiches, _application);
    // The cast assigns the tables alone, leaving the assets and the loading state as they are.
    static_cast<TablesDonnees&>(*this) = classer(std::move(fiches), _langue);
    charger_icones();
}

void Chargement::charger_icones()
{
    Liste liste = donneesCaracteristiquesPrimaires;
    liste.insert(liste.end(), donneesRessources.begin(), donneesRessources.end());

    _icones = std::make_unique<ChargementTextureAtlas>(_application, std::move(liste), Assets::COTE_ICONE);
    _icones->on(ChargementTextureAtlasEvent::FINIR, *this, [this](const ChargementTextureAtlasEvent& fin) {
        // The atlas is registered before COMPLETE, because `textureAtlasIcones` throws while it is
        // absent.
        assets.enregistrer_textureAtlas(Assets::ATLAS_ICONES, fin.textureAtlas);
        _complet = true;
        emit(ChargementEvent::COMPLETE);
    });
    _icones->charger();
}

} // namespace tarvel::commun
