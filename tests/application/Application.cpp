/*
 * Puts a simulated stage, a temporary storage folder and a recording mixer around the real Main,
 * and steers it by the text on show. Storage and content have to be prepared first, as demarrer
 * hands their folders to Main. After that the tapping methods look a translation key up, tap the
 * matching text and advance the clock, while the waiting methods run until a state is reached or
 * throw.
 */
#include "application/Application.h"

#include "tarvel/jeuVue/iu/BoutonsRonds.h"
#include "tarvel/jeuVue/iu/boutons/BoutonCercle.h"

#include <ranges>
#include <stdexcept>

namespace tarvel::application {

namespace {

constexpr double DUREE_GLISSEMENT = 600;

void exiger(bool condition, std::string_view attendu)
{
    if (!condition)
        throw std::runtime_error("Expected: " + std::string(attendu));
}

} // namespace

Application::Application(SystemInfo systeme) : TestStage(1280, 720, std::move(systeme))
{
    stockage.put("saves/characters/Ada.cha", R"({"race": "valefolk_f", "level": 1})");
    regler("{}");
}

const support::TempFolder& Application::contenu()
{
    // The copy is made on the first call and kept, so later calls return the same folder with the
    // test's changes still in it.
    if (!_contenu)
        std::filesystem::copy(support::application_folder(), _contenu.emplace().path(),
                              std::filesystem::copy_options::recursive);
    return *_contenu;
}

void Application::regler(std::string_view choix)
{
    Json partie = Json::parse(choix);
    partie["characters"] = "Ada";
    for (const char* fichier : {"saves/game.sav", "saves/gameOndrak.sav"})
        stockage.put(fichier, partie.dump());
}

Main& Application::demarrer()
{
    // Without a private copy the program reads the shared application folder, so a test that
    // changes content has to call contenu first.
    const socle::Dossiers dossiers{_contenu ? _contenu->path() : support::application_folder(), stockage.path()};
    _main.emplace(window, mixer, dossiers, std::nullopt);
    advance(DUREE_GLISSEMENT);
    return *_main;
}

const TextField* Application::trouver(std::string_view cle)
{
    const std::string texte = services().langues.texte(cle);
    const std::vector<TextField*> champs = find_all<TextField>();
    // Searched from the end, so that of several fields with the same text the last listed wins.
    for (const TextField* champ : champs | std::views::reverse)
        if (champ->text() == texte)
            return champ;
    return nullptr;
}

void Application::toucher(std::string_view cle)
{
    const TextField* champ = trouver(cle);
    exiger(champ, cle);
    tap(champ->local_to_global(champ->text_bounds().center()));
    advance(DUREE_GLISSEMENT);
}

bool Application::en_jeu()
{
    // Each link is tested before the next is followed, since run_until also asks this while the
    // game is still being set up.
    const jeuVue::Jeu* jeu = _main->racine().jeu();
    return jeu && jeu->scene() && jeu->scene()->iu && jeu->scene()->iu->charge() && !_main->prechargement_affiche();
}

void Application::jouer(std::string_view cle)
{
    toucher(cle);
    exiger(run_until([this] { return en_jeu(); }), "a running game");
}

void Application::choisir_en_pause(std::string_view cle)
{
    tap(*scene().iu->chargee().boutonsRonds->boutonOptions);
    advance(DUREE_GLISSEMENT);
    toucher(cle);
}

void Application::attendre_menus()
{
    exiger(run_until([this] { return !_main->racine().jeu() && !_main->prechargement_affiche(); }), "the menus");
    advance(DUREE_GLISSEMENT);
}

} // namespace tarvel::application
