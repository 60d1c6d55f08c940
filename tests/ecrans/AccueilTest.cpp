/*
 * Plays the home screen and the menus it leads to as a player would, through `Menus`, and checks
 * navigation, layout, text sizes and the news button. The layout tests hand `visiter` a callback
 * that measures whatever stands on the stage at each stop, in two languages and several window
 * sizes. The news tests run a real HTTP server on loopback that shares the menus' event loop, so
 * they wait in real time instead of advancing a clock.
 */
#include "ecrans/Menus.h"
#include "platform/display/PushButton.h"
#include "platform/display/TextField.h"
#include "platform/net/TcpServer.h"
#include "tarvel/commun/MainEvent.h"
#include "tarvel/ecrans/options/EcranOptions.h"
#include "tarvel/ecrans/villes/LigneVille.h"

#include <algorithm>
#include <map>
#include <set>
#include <thread>

namespace tarvel::ecrans {
namespace {

TEST(Accueil, EachKindOfGameFirstSeesToItThatThereIsAHero)
{
    Menus m;
    m.demarrer();
    // With no hero and no world saved, Campaign leads to the creation of a hero, and going back
    // does not get round it.
    EXPECT_FALSE(m.bouton("Load a world")->enabled());
    EXPECT_FALSE(m.bouton("Web site"));
    m.toucher("Campaign");
    EXPECT_EQ(m.ecran(), "creationPerso");
    m.retour();
    EXPECT_EQ(m.ecran(), "creationPerso");

    // This saves a hero without making it the current one, so Campaign now asks for a choice. The
    // Confirm further down makes it, and from then on each kind of game opens directly.
    m.ajouter_heros("Aude");
    m.ajouter_monde("w", CONFIG_MINIMALE);
    m.sauvegardes().mode = {};
    m.ouvrir();
    m.toucher("Campaign");
    EXPECT_EQ(m.ecran(), "choixPerso");
    m.retour();
    m.toucher("Skirmish");
    m.toucher("Confirm");
    EXPECT_TRUE(m.bouton("Number of towns"));

    for (const auto& [bouton, ecran] :
         {std::pair{"Campaign", "campagne"}, {"Custom game", "partie"}, {"Load a world", "chargerPartie"}}) {
        m.retour();
        m.toucher(bouton);
        EXPECT_EQ(m.ecran(), ecran);
        // A new navigator stands for the return from a game: it must reopen the screen that the
        // game was started from, not the home screen.
        m.ouvrir();
        EXPECT_EQ(m.ecran(), ecran) << "after a game";
    }

    bool quitte = false;
    const Object coque;
    m.services().bus.on(commun::MainEvent::QUITTER, coque, [&] { quitte = true; });
    m.retour();
    m.toucher("Quit");
    EXPECT_TRUE(quitte);
}

/// In that language and window, with a hero and a world, so that every screen opens.
void demarrer_pour_visiter(Menus& m, const std::string& langue, int largeur, int hauteur)
{
    m.storage.put("saves/options.sav", Json{{"language", langue}}.dump());
    m.preparer_heros();
    m.ajouter_monde("w", CONFIG_MINIMALE);
    m.demarrer();
    // The resize comes after `demarrer`, because that is where stage resizes start to be relayed
    // to the bus.
    m.resize(largeur, hauteur);
}

TEST(Accueil, EveryScreenHasItsTextsAndFitsASmallWindowInBothLanguages)
{
    for (const std::string langue : {"en", "fr"}) {
        Menus m;
        demarrer_pour_visiter(m, langue, 640, 400);
        m.visiter([&](const std::string& ecran) {
            SCOPED_TRACE(testing::Message() << langue << ' ' << ecran);
            EXPECT_FALSE(m.prechargement);
            // A missing text shows as its key.
            for (const TextField* champ : m.find_all<TextField>())
                EXPECT_FALSE(champ->text().starts_with("screens.") || champ->text().starts_with("options."))
                    << champ->text();

            // The settings window stands over the home screen: it is what must fit.
            const std::vector<EcranOptions*> fenetres = m.find_all<EcranOptions>();
            const Container& vue = fenetres.empty() ? *m.find_all<Screen>().at(0) : fenetres.at(0)->fenetre();
            EXPECT_EQ(ecran.starts_with("options-"), !fenetres.empty());
            std::vector<Rect> places;
            for (const auto& controle : vue.children()) {
                // Only visible controls that are direct children of the view are compared; what is
                // nested in a control moves with it and may overlap it.
                if (!dynamic_cast<const Control*>(controle.get()) || !controle->visible())
                    continue;
                // Half a unit is taken off each side, so that controls sharing an edge, or rounded
                // slightly over it, do not count as overlapping.
                const Rect place = controle->bounds_in(m.stage).inflated(-0.5, -0.5);
                // The union with the stage equals the stage only when the control lies wholly
                // inside it.
                EXPECT_EQ(place.united(m.stage.local_bounds()), m.stage.local_bounds());
                for (const Rect& autre : places)
                    EXPECT_FALSE(place.intersects(autre));
                places.push_back(place);
            }
        });
    }
}

/// The room that the field's text takes, at the size its format asks, within the field's own box.
Rect texte_plein(const Stage& stage, const TextField& champ)
{
    const Rect boite = champ.local_bounds();
    // A new field is laid out from the text, format and box alone, so a shrink applied to the
    // field on show does not reach the measure.
    return TextField(stage.fonts(), boite.width, boite.height, champ.text(), champ.format()).text_bounds();
}

/// Whether the field's text, at the size its format asks, fits the field's box: a label shrinks its text otherwise.
bool a_sa_taille(const Stage& stage, const TextField& champ)
{
    const Rect texte = texte_plein(stage, champ);
    return texte.width <= champ.local_bounds().width && texte.height <= champ.local_bounds().height;
}

// Appends the fields of one subtree, each parent before its children. It serves to look inside a
// single picker, where `find_all` would bring in the whole stage. The pointers hold only as long
// as the tree is left as it is.
void champs_de(const DisplayObject& objet, std::vector<const TextField*>& champs)
{
    if (const auto* champ = dynamic_cast<const TextField*>(&objet))
        champs.push_back(champ);
    if (const auto* conteneur = dynamic_cast<const Container*>(&objet)) {
        for (const auto& enfant : conteneur->children())
            champs_de(*enfant, champs);
    }
}

TEST(Accueil, TheTownsTableTitlesAndTheNotesOfTheMenusFitAtTheirOwnSize)
{
    for (const auto& [largeur, hauteur] : {std::pair{1280, 720}, {640, 400}}) {
        for (const std::string langue : {"en", "fr"}) {
            Menus m;
            demarrer_pour_visiter(m, langue, largeur, hauteur);
            const std::string ou = std::to_string(largeur) + "x" + std::to_string(hauteur) + ' ' + langue + ' ';
            // Each screen's texts that stand in boxes too small for their longer translations.
            std::map<std::string, std::vector<std::string>> surveilles{
                {"creation", {m.texte("screens.createCharacter.notifications")}},
                {"options-game", {"* " + m.texte("options.notifications")}}};
            // The table's titles stand side by side, each over its column.
            std::vector<std::string> titres;
            for (const ecrans::LigneVille::Colonne& colonne : ecrans::LigneVille::COLONNES)
                titres.push_back(m.texte(std::string("screens.settingTowns.") + colonne.cle));

            std::set<std::string> vus;
            std::set<std::string> choix;
            m.visiter([&](const std::string& ecran) {
                // Where each title's text stands on the stage, in the order of the columns, and the table's scale.
                std::vector<std::optional<Rect>> places(titres.size());
                double echelle = 1;
                for (const TextField* champ : m.find_all<TextField>()) {
                    const auto titre = std::ranges::find(titres, champ->text());
                    const bool enTete = ecran == "villes" && titre != titres.end();
                    // On a screen that is not watched, the lookup adds an empty list, so the count
                    // is 0 and the field is skipped. Titles count on "villes" only, since the same
                    // word may stand elsewhere.
                    if (!enTete && std::ranges::count(surveilles[ecran], champ->text()) == 0)
                        continue;
                    vus.insert(champ->text());
                    EXPECT_TRUE(a_sa_taille(m.stage, *champ)) << ou << ecran << ": " << champ->text();
                    if (enTete) {
                        const Rect boite = champ->bounds_in(m.stage);
                        // Width on the stage over local width: a box 100 wide shown over 150 gives
                        // 1.5, which turns both the text's width and the gutter into stage units.
                        echelle = boite.width / champ->local_bounds().width;
                        const double largeurTexte = texte_plein(m.stage, *champ).width * echelle;
                        // The box is wider than its text, so the gap is measured from the text,
                        // taken as centred: 40 wide about a centre of 100, it runs from 80 to 120.
                        places[titre - titres.begin()] =
                            Rect{boite.center().x - largeurTexte / 2, boite.y, largeurTexte, boite.height};
                    }
                }
                // Neighbouring titles that nearly touch read as one: two gutters of the table apart at least.
                for (std::size_t i = 0; ecran == "villes" && i + 1 < places.size(); ++i) {
                    // A title that was not found leaves its place empty and stops here, before it
                    // is dereferenced. The assertion leaves this callback only, so the visit goes
                    // on to the next screen.
                    ASSERT_TRUE(places[i] && places[i + 1]) << ou << titres[i];
                    EXPECT_GE(places[i + 1]->x - places[i]->right(), 2 * ecrans::LigneVille::GOUTTIERE * echelle)
                        << ou << titres[i] << " / " << titres[i + 1];
                }
                // Every item of the towns' pickers, epochs and nations among them, at the size of its neighbours.
                if (ecran != "villes" && ecran != "ville")
                    return;
                for (Picker* picker : m.find_all<Picker>()) {
                    for (int i = 0; i < std::ssize(picker->items()); ++i) {
                        // Selecting an item puts its text in the picker itself, so each one is
                        // measured there without opening the list.
                        picker->select(i);
                        std::vector<const TextField*> champs;
                        champs_de(*picker, champs);
                        for (const TextField* champ : champs) {
                            choix.insert(champ->text());
                            EXPECT_TRUE(a_sa_taille(m.stage, *champ)) << ou << ecran << ": " << champ->text();
                        }
                    }
                }
            });
            // The two watched notes and all the titles must have been met; otherwise the size
            // checks above could pass by never running.
            EXPECT_EQ(vus.size(), 2 + titres.size()) << langue;
            // Four epochs, three nations and the random one, two teams and six speeds.
            EXPECT_GE(choix.size(), 16U) << langue;
        }
    }
}

TEST(Accueil, APlayButtonStandsHigherThanTheWindowsFoot)
{
    for (const auto& [largeur, hauteur] : {std::pair{1280, 720}, {640, 400}, {1920, 1080}}) {
        Menus m;
        m.preparer_heros();
        m.ajouter_monde("w", CONFIG_MINIMALE);
        m.demarrer();
        m.resize(largeur, hauteur);
        // The scale follows the width but does not go below 1: 1280 gives 1.5, 640 gives 0.75 and
        // so 1, 1920 gives 2.25. The button's top is then expected at 720 - 96 - 88 = 536, 400 -
        // 64 - 88 = 248 and 1080 - 144 - 88 = 848.
        const double echelle = std::max(1.5 * largeur / 1280, 1.0);
        for (const std::string bouton : {"Custom game", "Campaign", "Load a world"}) {
            m.toucher(bouton);
            const Rect jouer = m.bouton("Play")->bounds_in(m.stage);
            EXPECT_DOUBLE_EQ(jouer.y, hauteur - 64 * echelle - 88) << largeur << ' ' << bouton;
            m.retour();
        }
    }
}

/// The home screen of an application whose web site is a server on loopback.
class ActualiteThreads : public testing::Test {
protected:
    // Answers a path ending in ".txt" with the link and any other with a small PNG, and notes each
    // path in order. The server must listen before `web.js` is written, since the system picks the
    // port, and `web.js` must be in the private copy before `demarrer`.
    void ouvrir(const std::string& lien)
    {
        serveur.on(TcpEvent::DATA, serveur, [this, lien](const TcpEvent& requete) {
            const std::string_view texte = as_text(requete.data);
            // Skips the four characters of "GET " and stops at the next space: "GET
            // /infos/demo/linkEN.txt HTTP/1.1" gives "/infos/demo/linkEN.txt".
            chemins.emplace_back(texte.substr(4, texte.find(' ', 4) - 4));
            const Bytes image = *Bitmap(80, 40, opaque(WHITE)).encode_png();
            const std::string corps = chemins.back().ends_with(".txt") ? lien : std::string(as_text(image));
            const std::string reponse =
                "HTTP/1.1 200 OK\r\nContent-Length: " + std::to_string(corps.size()) + "\r\n\r\n" + corps;
            serveur.send(requete.connection, Bytes(reponse.begin(), reponse.end()));
        });
        site = "http://127.0.0.1:" + std::to_string(*serveur.listen(0));
        m.contenu().put("web.js", Json{{"site", site}}.dump());
        m.demarrer();
    }

    /// The network runs in real time.
    bool attendre(const std::function<bool()>& fini, int millisecondes = 10'000)
    {
        for (int i = 0; i < millisecondes && !fini(); ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            m.step();
        }
        return fini();
    }

    Menus m;
    // The server runs on the loop inside `m`, so it must be declared after it: it is then built
    // later and destroyed first.
    TcpServer serveur{m.loop};
    std::string site;
    std::vector<std::string> chemins;
};

TEST_F(ActualiteThreads, TheNewsBecomesAButtonThatOpensItsAddress)
{
    ouvrir("https://example.org/news\n");
    ASSERT_TRUE(attendre([&] { return !m.find_all<PushButton>().empty(); }));
    // The link is asked for first and the picture second; the button appears once both have come.
    // The link's final line break must be gone from the address that is opened.
    EXPECT_EQ(chemins, (std::vector<std::string>{"/infos/demo/linkEN.txt", "/infos/demo/imageEN.png"}));
    m.tap(*m.find_all<PushButton>().front());
    m.toucher("Web site");
    EXPECT_EQ(m.window.opened_urls(), (std::vector<std::string>{"https://example.org/news", site}));
}

TEST_F(ActualiteThreads, NewsThatIsNoWebAddressGoesNoFurther)
{
    ouvrir("file:///etc/passwd");
    ASSERT_TRUE(attendre([&] { return !chemins.empty(); }));
    // This wait is expected to run out: 300 more turns in which no request for the picture may
    // follow the link.
    EXPECT_FALSE(attendre([&] { return chemins.size() > 1; }, 300));
    EXPECT_TRUE(m.find_all<PushButton>().empty());
}

} // namespace
} // namespace tarvel::ecrans
