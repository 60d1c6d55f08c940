/*
 * Builds the home screen in stages. The constructor reads the web addresses and starts a chain of
 * picture loads; when the last picture is placed, `creer_boutons` adds the buttons and, if there
 * is a site address, asks for the news, whose button comes later still. `recadrer` can therefore
 * run with only part of the screen in place, and it tests for what may be absent. Every web button
 * takes its address from `adresse` or from the news, which both let through web addresses only.
 */
#include "tarvel/ecrans/EcranAccueil.h"

#include "platform/controls/Label.h"
#include "platform/display/PushButton.h"
#include "platform/files/Files.h"
#include "platform/net/HttpClient.h"
#include "platform/window/Window.h"
#include "tarvel/commun/Langues.h"
#include "tarvel/ecrans/Actualite.h"
#include "tarvel/ecrans/Images.h"
#include "tarvel/ecrans/PleinEcran.h"
#include "tarvel/sauvegardes/Sauvegardes.h"

namespace tarvel::ecrans {

namespace {

constexpr const char* FICHIER_ADRESSES = "web.js";
constexpr double LARGEUR_BOUTON_PARTIE = 346;
/// The width at which the buttons have their own size.
constexpr double LARGEUR_BOUTONS = 1024;
constexpr double BORD = 16;
constexpr Vec2 TAILLE_VERSION{320, 32};

} // namespace

EcranAccueil::EcranAccueil(const commun::Services& services)
    : Ecran(services, "mainMenu"), _fond(add<Image>()), _titre(add<Image>())
{
    // If the file cannot be read or parsed, `_adresses` keeps its default value and the screen is
    // built all the same.
    if (Result<Json> adresses = json::parse_object(services.files.application.read(FICHIER_ADRESSES)))
        _adresses = *std::move(adresses);
    _titre->set_touchable(false);
    // The order matters for the last two: `_btReseaux` is filled as they arrive, and that is their
    // order from left to right.
    charger_images({
        {"images/intro.jpg", [this](Texture image) { _fond->set_texture(std::move(image)); }},
        {"images/logo" + services.langues.courante + ".png",
         [this](Texture image) { _titre->set_texture(std::move(image)); }},
        {"images/facebook.png", [this](Texture image) { creer_reseau(std::move(image), "facebook"); }},
        {"images/twitter.png", [this](Texture image) { creer_reseau(std::move(image), "twitter"); }},
    });
}

// Each call deals with the first picture and, from its callback, calls itself with the rest. Four
// pictures make five calls, the last with an empty list, which creates the buttons. The
// `invalidate` at the top lays out the picture placed just before.
void EcranAccueil::charger_images(std::vector<ImageACharger> images)
{
    invalidate();
    if (images.empty()) {
        creer_boutons();
        return;
    }
    // The list is captured by value, since this call has returned by the time a later callback
    // runs.
    charger_image(services().files.application, images.front().fichier, *this, [this, images](Bitmap image) {
        images.front().placer(Texture(std::move(image)));
        charger_images({images.begin() + 1, images.end()});
    });
}

void EcranAccueil::creer_boutons()
{
    _btOptions = creer_bouton("optionButton", EcranEvent::OPTIONS);
    _btParties = {creer_bouton("campaign", EcranEvent::CAMPAGNE), creer_bouton("customGame", EcranEvent::PARTIE),
                  creer_bouton("skirmish", EcranEvent::VERSUS), creer_bouton("loadGame", EcranEvent::CHARGER_PARTIE)};
    // `back()` is the "loadGame" button, so that one must stay last in the list above.
    _btParties.back()->set_enabled(sauvegardes().mondes.peut_charger());
    _btCredits = creer_bouton("creditsButton", EcranEvent::CREDITS);
    _btQuitter = creer_bouton("quitButton", EcranEvent::QUITTER);

    _texteVersion = add<Label>(theme(), "V " + std::string(services().version));
    TextFormat format = theme().text_format(24, HAlign::RIGHT);
    format.color = WHITE;
    format.bold = true;
    format.vAlign = VAlign::BOTTOM;
    _texteVersion->set_format(std::move(format));

    const std::string site = adresse("site");
    // Without a site address there is neither a site button nor a request for news.
    if (site.empty())
        return;
    _btSiteWeb = add<Button>(theme(), texte("websiteButton"));
    _btSiteWeb->on(ControlEvent::TRIGGERED, *this, [this, site] { services().window.open_url(site); });
    Actualite::chercher(services(), site, *this, [this](Actualite actualite) {
        _btDivers = creer_lien(Texture(std::move(actualite.image)), std::move(actualite.lien));
        // The news button arrives after the others were laid out; without this it would have no
        // place until the next change of size.
        invalidate();
    });
}

std::shared_ptr<Button> EcranAccueil::creer_bouton(std::string_view cle, const Destination& destination)
{
    auto bouton = add<Button>(theme(), texte(cle));
    relier(*bouton, destination);
    return bouton;
}

// No button is made if the picture is empty or the key has no web address.
void EcranAccueil::creer_reseau(Texture image, std::string_view cle)
{
    if (image && !adresse(cle).empty())
        _btReseaux.push_back(creer_lien(std::move(image), adresse(cle)));
}

std::shared_ptr<PushButton> EcranAccueil::creer_lien(Texture image, std::string adresse)
{
    auto bouton = add<PushButton>(std::move(image));
    bouton->on(PushEvent::TRIGGERED, *this,
               [this, adresse = std::move(adresse)] { services().window.open_url(adresse); });
    return bouton;
}

std::string EcranAccueil::adresse(std::string_view cle) const
{
    std::string adresse = json::text(_adresses, cle);
    // A missing button and a bad address are the same case for the callers: both give an empty
    // string.
    return is_web_address(adresse) ? adresse : "";
}

void EcranAccueil::recadrer()
{
    const Vec2 ecran = size();
    set_clip(local_bounds());
    couvrir(*_fond, ecran);
    _titre->set_scale(echelle());
    _titre->set_position((ecran.x - _titre->width()) / 2, 0.01 * ecran.y);
    // `_btQuitter` stands for the whole set: the buttons and the version text used below are made
    // in the same call of `creer_boutons`. Until then only the two pictures are placed.
    if (!_btQuitter)
        return;

    // These buttons shrink with the window but never grow: half size at a width of 512, their own
    // size from 1024 up.
    const double echelleBoutons = std::min(ecran.x / LARGEUR_BOUTONS, 1.0);
    for (const auto& bouton : {_btOptions, _btCredits, _btQuitter})
        bouton->set_scale(echelleBoutons);
    _btCredits->set_position(BORD, BORD);
    _btOptions->set_position(ecran.x - _btOptions->width() - BORD, BORD);
    _btQuitter->set_position((ecran.x - _btQuitter->width()) / 2, ecran.y - _btQuitter->height() - BORD);
    _texteVersion->place(
        {ecran.x - TAILLE_VERSION.x - BORD, ecran.y - TAILLE_VERSION.y - 12, TAILLE_VERSION.x, TAILLE_VERSION.y});
    placer_parties();
    placer_liens(echelleBoutons);
}

void EcranAccueil::placer_parties()
{
    // Unlike the small buttons, these grow up to 1.5 times, which they reach at a width of 1536.
    const double k = std::min(size().x / LARGEUR_BOUTONS, 1.5);
    const Vec2 taille = Vec2{LARGEUR_BOUTON_PARTIE, Theme::CONTROL_HEIGHT} * k;
    const double pas = 1.25 * taille.y;
    // Starting one step higher puts the second button's top at 0.425 of the height. A step is 1.25
    // button heights, which leaves a quarter of a height between two buttons.
    double y = 0.425 * size().y - pas;
    for (const auto& bouton : _btParties) {
        bouton->place({(size().x - taille.x) / 2, y, taille.x, taille.y}, k);
        y += pas;
    }
}

void EcranAccueil::placer_liens(double echelleBoutons)
{
    // `bas` is the line the links stand on: the top of the site button, or the bottom of the
    // window when there is none.
    double bas = size().y;
    if (_btSiteWeb) {
        _btSiteWeb->set_scale(echelleBoutons);
        bas -= _btSiteWeb->height() + BORD;
        _btSiteWeb->set_position(BORD, bas);
    }
    double x = BORD;
    for (const auto& bouton : _btReseaux) {
        bouton->set_scale(1.5 * echelleBoutons);
        bouton->set_position(x, bas - BORD - bouton->height());
        x += bouton->width() + BORD;
    }
    if (_btDivers) {
        _btDivers->set_scale(echelleBoutons);
        // This leaves the button's own height and two borders free beneath it, which is where the
        // row of network buttons stands.
        _btDivers->set_position(BORD, bas - 2 * (_btDivers->height() + BORD));
    }
}

} // namespace tarvel::ecrans
