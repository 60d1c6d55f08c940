/*
 * Lists the saved worlds, previews the selected one, and deletes or launches it. The rows and
 * _tempMondes are filled together, so a row's index finds the world's name. Each change of
 * selection drops the old picture and its pending load before asking for the next. Launching first
 * checks the world's configuration, then records the choice in the settings, and the same error is
 * shown whether the file is unreadable or incomplete.
 */
#include "tarvel/ecrans/monde/EcranChargementMonde.h"

#include "platform/core/Log.h"
#include "platform/files/Files.h"
#include "tarvel/ecrans/Erreur.h"
#include "tarvel/ecrans/ImageEncadree.h"
#include "tarvel/ecrans/Images.h"
#include "tarvel/ecrans/partie/Configurations.h"
#include "tarvel/sauvegardes/Fichiers.h"
#include "tarvel/sauvegardes/Sauvegardes.h"

namespace tarvel::ecrans {

EcranChargementMonde::EcranChargementMonde(const commun::Services& services)
    : EcranDepart(services, "loadGame"), _prechargement(services, [this] { construire(); })
{
}

void EcranChargementMonde::construire()
{
    creer_cadre();
    _heros = add<ListRow>(theme(), element_heros());
    relier_heros(*_heros);
    _liste = add<List>(theme());
    _liste->on(ControlEvent::CHANGE, *this, &EcranChargementMonde::afficher_apercu);
    _btEffacer = add<Button>(theme(), texte("deleteButton"), Skin::DANGER_BUTTON);
    _btEffacer->on(ControlEvent::TRIGGERED, *this, &EcranChargementMonde::effacer);

    // The list must have its size before it scrolls to the newest world.
    validate_now();
    lister();
    _prechargement.finir();
}

void EcranChargementMonde::lister()
{
    _liste->clear();
    // Replaces the strings that monde_choisi points into: a pointer obtained earlier must not be
    // used after this.
    _tempMondes = sauvegardes().mondes.lister();
    for (const std::string& monde : _tempMondes)
        _liste->add_choice({.label = monde});
    // Worlds are listed oldest first, so the last row is the newest. An empty list gives -1.
    _liste->select(_liste->count() - 1);
}

// Null when no row is selected. Otherwise the pointer belongs to _tempMondes and lasts until the
// next lister.
const std::string* EcranChargementMonde::monde_choisi() const
{
    return _liste->selected_index() == List::NONE ? nullptr : &_tempMondes[_liste->selected_index()];
}

void EcranChargementMonde::afficher_apercu()
{
    if (_apercu)
        std::exchange(_apercu, nullptr)->remove_from_parent();
    // The load is tied to this object, so replacing it abandons the one in progress, and a slow
    // picture cannot appear under another world's selection. It comes before the early returns, so
    // that a selection with no picture to show cancels it too.
    _chargementApercu = std::make_unique<Object>();
    const std::string* monde = monde_choisi();
    if (!monde)
        return;

    _liste->reveal_row(_liste->selected_index());
    const std::string fichier = sauvegardes::SauvegardeMonde::apercu(*monde);
    if (!sauvegardes().mondes.apercu_valide(*monde)) {
        // A world without a picture is no fault; one newer than its world, left by a save cut short or a link made
        // since, is told even when it cannot be read.
        if (services().files.storage.holds(fichier))
            log::warn("Picture {} refused: newer than its world", fichier);
        return;
    }
    const auto suite = [this](Bitmap image) {
        if (image.empty())
            return;
        _apercu = add<ImageEncadree>(std::move(image));
        // The picture arrives after the last layout; a new one runs recadrer, which gives it its
        // scale and place.
        invalidate();
    };
    charger_image_du_joueur(services().files.storage, fichier, *_chargementApercu, suite);
}

void EcranChargementMonde::effacer()
{
    if (const std::string* monde = monde_choisi()) {
        sauvegardes().mondes.effacer(*monde);
        // Rebuilds the list after the name has served, and selects the newest of the worlds that
        // remain.
        lister();
    } else {
        afficher_erreur("errWorld");
    }
}

void EcranChargementMonde::jouer()
{
    if (!heros_pret())
        return;
    const std::string* monde = monde_choisi();
    if (!monde) {
        afficher_erreur("errWorld");
        return;
    }
    // Reading the configuration checks the file up to the end of its ground, its version first, and says why a file
    // that cannot even be read is refused.
    Result<Json> config = sauvegardes().mondes.charger_config(*monde);
    // Turning an incomplete configuration into an error lets it share the log and the message of
    // an unreadable one.
    if (config && !configuration_complete(*config))
        config = Error{"the world's configuration lacks towns, waves or land"};
    if (!config) {
        log::warn("World {} refused: {}", sauvegardes::SauvegardeMonde::fichier(*monde), config.error().message);
        afficher_erreur("errVersion");
        return;
    }
    // Reached once the world has been accepted, so a refused one does not replace the choice saved
    // before.
    reglages()["world"] = *monde;
    sauvegardes().partie.sauver(Erreur::si_echec(services(), "game.errors.saveSetUp"));
    lancer(configurer_monde(*std::move(config), *monde, nom()));
}

void EcranChargementMonde::recadrer()
{
    // Until construire has run there is nothing to place. The picture has its own test below, as
    // it comes and goes with the selection.
    if (!_liste)
        return;
    placer_colonne(*_heros, _liste.get());
    _btEffacer->set_scale(1.25 * echelle());
    _btEffacer->set_position(24 * echelle(), pied().center().y - _btEffacer->height() / 2);
    if (_apercu) {
        const Rect zone = colonne(PART_LISTE, 1);
        const Rect image = _apercu->local_bounds();
        // The smaller ratio keeps the proportions within a third of the screen's width and the
        // column's height. On a screen 1200 wide with a column 600 high, a picture of 500 by 400
        // gets min(400 / 500, 600 / 400) = 0.8.
        _apercu->set_scale(std::min(size().x / 3 / image.width, zone.height / image.height));
        // Follows set_scale, because the centring needs the bounds at the new scale.
        _apercu->set_position(zone.center() - _apercu->bounds().size() / 2);
    }
}

} // namespace tarvel::ecrans
