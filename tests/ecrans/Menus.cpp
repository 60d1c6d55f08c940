/*
 * Prepares a storage folder, starts the real menus on a test stage and works them by label, as a
 * player would. Heroes, worlds and changes to the content come first, then `demarrer`, which
 * starts the services and opens the navigator; `ouvrir` can replace that navigator afterwards.
 * Controls are looked up on the stage at each call rather than kept, so a screen may be rebuilt
 * between two taps. The methods that change screen let simulated time pass before they return.
 */
#include "ecrans/Menus.h"

#include "platform/display/TextField.h"
#include "tarvel/commun/MainEvent.h"
#include "tarvel/ecrans/Erreur.h"
#include "tarvel/ecrans/options/EcranOptions.h"
#include "tarvel/messages/EnTeteMonde.h"

#include <algorithm>
#include <ranges>

namespace tarvel::ecrans {

namespace fs = std::filesystem;
using commun::MainEvent;

Menus::~Menus()
{
    // Objects taken off the stage live to the end of the turn, so the loop runs once more here,
    // while the theme and the services they may use still exist.
    stage.remove_children();
    _principal.reset();
    loop.run_pending();
}

// The first call makes the copy, and later ones return the same. It has to come before `demarrer`,
// which chooses between this copy and the real folder by whether the copy exists.
const support::TempFolder& Menus::contenu()
{
    if (_contenu)
        return *_contenu;
    _contenu.emplace();
    for (const char* dossier : {"fonts", "languages", "data", "maps", "missions"})
        fs::copy(support::application_folder() / dossier, _contenu->path() / dossier, fs::copy_options::recursive);
    return *_contenu;
}

void Menus::ajouter_heros(const std::string& nom, Json fiche)
{
    // `emplace` leaves a race already given in the sheet as it is.
    fiche.emplace("race", "valefolk_f");
    storage.put("saves/characters/" + nom + ".cha", fiche.dump());
}

void Menus::preparer_heros(Json fiche, Json reglages)
{
    ajouter_heros("Aude", std::move(fiche));
    reglages["characters"] = "Aude";
    for (const char* edition : {"saves/game.sav", "saves/gameOndrak.sav"})
        storage.put(edition, reglages.dump());
}

void Menus::ajouter_monde(const std::string& nom, const Json& configuration, messages::GrilleTerrain terrain)
{
    if (terrain.cases.empty())
        terrain.cases.resize(static_cast<std::size_t>(terrain.largeur) * static_cast<std::size_t>(terrain.hauteur));
    ByteWriter octets;
    const messages::EnTeteMonde enTete{configuration, std::move(terrain)};
    ASSERT_TRUE(enTete.ecrire(octets));
    const std::string chemin = sauvegardes::SauvegardeMonde::fichier(nom);
    storage.put(chemin, as_text(octets.bytes()));
    // Each world is dated one minute later than the one before, the first a minute from now, so
    // their order does not hang on the precision of the file system's clock.
    fs::last_write_time(storage.path() / chemin, fs::file_time_type::clock::now() + std::chrono::minutes(++_nbMondes));
}

void Menus::reprendre_fichiers(Menus& precedent)
{
    // What the earlier menus have yet to write must reach the disk before the copy. The copy does
    // not overwrite: a file already present here under the same name makes it throw.
    precedent.services().files.storage.flush();
    fs::copy(precedent.storage.path(), storage.path(), fs::copy_options::recursive);
}

void Menus::demarrer()
{
    EventDispatcher& bus = start(_theme, _contenu ? _contenu->path() : support::application_folder()).bus;
    stage.on(StageEvent::RESIZE, _coque, [&bus] { bus.emit(MainEvent::REDIMENSIONNER); });
    // Subscribed before `ouvrir`, so that the loading of the first screen is seen too.
    bus.on(MainEvent::AFFICHER_PRECHARGEMENT, _coque, [this] { prechargement = true; });
    bus.on(MainEvent::EFFACER_PRECHARGEMENT, _coque, [this] { prechargement = false; });
    ouvrir();
}

void Menus::ouvrir()
{
    if (_principal)
        _principal->remove_from_parent();
    // Forgets the last game, so that a configuration found later can only come from this
    // navigator.
    config.reset();
    _principal = stage.add<EcranPrincipal>(services());
    _principal->on(commun::ConfigEvent::JEU, _coque, [this](const commun::ConfigEvent& jeu) { config = jeu.config; });
    _principal->on(EcranEvent::OPTIONS, _coque, [this] { stage.add<EcranOptions>(services()); });
    attendre();
}

void Menus::toucher(std::string_view libelle)
{
    const Button* cible = bouton(libelle);
    if (!cible)
        throw std::runtime_error("No button " + std::string(libelle) + " on the screen " + std::string(ecran()));
    // Off centre: a row's control may reach its middle.
    const Rect cadre = cible->bounds_in(stage);
    // A fifth of the way along, at mid-height: a button from 100 to 300 is tapped at 140.
    tap(Vec2{cadre.x + cadre.width / 5, cadre.center().y});
    attendre();
}

void Menus::retour()
{
    key(Key::BACK);
    attendre();
}

void Menus::choisir(Picker& choix, std::string_view libelle)
{
    tap(choix);
    const auto position = std::ranges::find(choix.items(), libelle, &PickerItem::label) - choix.items().begin();
    // The picker's own list is the last one opened. Its row is scrolled into view because
    // `toucher` taps at the place where the button stands.
    find_all<List>().back()->scroll_to_row(static_cast<int>(position));
    toucher(libelle);
}

void Menus::compter(Stepper& compteur, int fois)
{
    const Rect cadre = compteur.bounds_in(stage);
    // The two buttons are taken as squares at the ends: in a stepper 40 high from 10 to 130, plus
    // is tapped at 110 and minus at 30.
    for (int i = 0; i < std::abs(fois); ++i)
        tap(Vec2{fois > 0 ? cadre.right() - cadre.height / 2 : cadre.x + cadre.height / 2, cadre.center().y});
}

Button* Menus::bouton(std::string_view libelle)
{
    const std::vector<Button*> boutons = find_all<Button>();
    const auto trouve = std::ranges::find(boutons | std::views::reverse, libelle, &Button::label);
    // The search runs from the last button, the topmost, back to the first. When nothing matches,
    // the reverse iterator is at its end, whose base is `begin()`. The label alone decides, so a
    // disabled button is returned as well.
    return trouve.base() == boutons.begin() ? nullptr : *trouve;
}

bool Menus::affiche(std::string_view contenuCherche)
{
    // The whole text of a field must match, not a part of it.
    return std::ranges::count(find_all<TextField>(), contenuCherche, &TextField::text) > 0;
}

std::string Menus::message()
{
    const std::vector<Erreur*> boites = find_all<Erreur>();
    if (boites.empty())
        return {};
    // The text is copied before the tap, which closes the box it comes from.
    std::string lu = boites.back()->texte();
    tap(stage.size() / 2);
    return lu;
}

Json Menus::fichier(std::string_view chemin)
{
    Result<Json> lu = json::parse_object(services().files.storage.read(chemin));
    // Text that does not parse gives null as well.
    return lu ? *std::move(lu) : Json();
}

void Menus::visiter(const std::function<void(const std::string&)>& voir)
{
    // Labels are looked up by key, so the same walk works in any language. `aller` stays on the
    // screen it opens, for the steps that start from there, while `passer` comes back.
    const auto aller = [&](const std::string& cle, const std::string& nom) {
        toucher(texte("screens." + cle));
        voir(nom);
    };
    const auto passer = [&](const std::string& cle, const std::string& nom) {
        aller(cle, nom);
        retour();
    };
    voir("accueil");
    visiter_options(voir);
    passer("mainMenu.creditsButton", "credits");
    passer("mainMenu.campaign", "campagne");
    passer("mainMenu.loadGame", "mondes");

    aller("mainMenu.skirmish", "versus");
    passer("skirmish.settingTowns", "villes");
    aller("customGame.settingLand", "terrain");
    passer("settingLand.selectMap", "cartes");
    retour();

    aller("mainMenu.customGame", "partie");
    passer("customGame.settingWaves", "vagues");
    passer("customGame.settingTown", "ville");
    aller("customGame.selectCharacter", "heros");
    passer("selectCharacter.createButton", "creation");
    passer("selectCharacter.customizeButton", "apparence");
    toucher(texte("screens.selectCharacter.deleteButton"));
    toucher(sauvegardes().persos.persoCourant());
    // The walk ends on this question, without going back, so it starts from the home screen but
    // does not return to it.
    voir("effacer");
}

void Menus::visiter_options(const std::function<void(const std::string&)>& voir)
{
    toucher(texte("screens.mainMenu.optionButton"));
    for (const std::string onglet : {"game", "graphics", "audio", "language"}) {
        // Labels are compared whole, so the mark after the tab's name must be included; the audio
        // tab has none. The tabs share one window, which a single `retour` closes.
        toucher(texte("options." + onglet) + (onglet == "audio" ? " " : " * "));
        voir("options-" + onglet);
    }
    retour();
}

} // namespace tarvel::ecrans
