#include "ecrans/Menus.h"
#include "platform/display/PushButton.h"
#include "platform/display/TextField.h"
#include "platform/net/TcpServer.h"
#include "tarvel/commun/MainEvent.h"
#include "tarvel/ecrans/options/EcranOptions.h"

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
    EXPECT_FALSE(m.bouton("Load a world")->enabled());
    EXPECT_FALSE(m.bouton("Web site"));
    m.toucher("Campaign");
    EXPECT_EQ(m.ecran(), "creationPerso");
    m.retour();
    EXPECT_EQ(m.ecran(), "creationPerso");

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
                if (!dynamic_cast<const Control*>(controle.get()) || !controle->visible())
                    continue;
                const Rect place = controle->bounds_in(m.stage).inflated(-0.5, -0.5);
                EXPECT_EQ(place.united(m.stage.local_bounds()), m.stage.local_bounds());
                for (const Rect& autre : places)
                    EXPECT_FALSE(place.intersects(autre));
                places.push_back(place);
            }
        });
    }
}

/// Whether the field's text, at the size its format asks, fits the field's box: a label shrinks its text otherwise.
bool a_sa_taille(const Stage& stage, const TextField& champ)
{
    const Rect boite = champ.local_bounds();
    const TextField pleine(stage.fonts(), boite.width, boite.height, champ.text(), champ.format());
    const Rect texte = pleine.text_bounds();
    return texte.width <= boite.width && texte.height <= boite.height;
}

TEST(Accueil, TheTownsTableTitlesAndTheNotesOfTheMenusFitAtTheirOwnSize)
{
    for (const auto& [largeur, hauteur] : {std::pair{1280, 720}, {640, 400}}) {
        for (const std::string langue : {"en", "fr"}) {
            Menus m;
            demarrer_pour_visiter(m, langue, largeur, hauteur);
            // Each screen's texts that stand in boxes too small for their longer translations.
            std::map<std::string, std::vector<std::string>> surveilles{
                {"creation", {m.texte("screens.createCharacter.notifications")}},
                {"options-game", {"* " + m.texte("options.notifications")}}};
            for (const char* colonne :
                 {"townsfolk", "nation", "equip", "startingRessources", "startingAge", "endingAge", "speedAge"})
                surveilles["villes"].push_back(m.texte(std::string("screens.settingTowns.") + colonne));

            std::set<std::string> vus;
            m.visiter([&](const std::string& ecran) {
                for (const TextField* champ : m.find_all<TextField>()) {
                    if (std::ranges::count(surveilles[ecran], champ->text()) == 0)
                        continue;
                    vus.insert(champ->text());
                    EXPECT_TRUE(a_sa_taille(m.stage, *champ))
                        << largeur << "x" << hauteur << ' ' << langue << ' ' << ecran << ": " << champ->text();
                }
            });
            EXPECT_EQ(vus.size(), 9U) << langue;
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
    void ouvrir(const std::string& lien)
    {
        serveur.on(TcpEvent::DATA, serveur, [this, lien](const TcpEvent& requete) {
            const std::string_view texte = as_text(requete.data);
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
    TcpServer serveur{m.loop};
    std::string site;
    std::vector<std::string> chemins;
};

TEST_F(ActualiteThreads, TheNewsBecomesAButtonThatOpensItsAddress)
{
    ouvrir("https://example.org/news\n");
    ASSERT_TRUE(attendre([&] { return !m.find_all<PushButton>().empty(); }));
    EXPECT_EQ(chemins, (std::vector<std::string>{"/infos/demo/linkEN.txt", "/infos/demo/imageEN.png"}));
    m.tap(*m.find_all<PushButton>().front());
    m.toucher("Web site");
    EXPECT_EQ(m.window.opened_urls(), (std::vector<std::string>{"https://example.org/news", site}));
}

TEST_F(ActualiteThreads, NewsThatIsNoWebAddressGoesNoFurther)
{
    ouvrir("file:///etc/passwd");
    ASSERT_TRUE(attendre([&] { return !chemins.empty(); }));
    EXPECT_FALSE(attendre([&] { return chemins.size() > 1; }, 300));
    EXPECT_TRUE(m.find_all<PushButton>().empty());
}

} // namespace
} // namespace tarvel::ecrans
