#include "tarvel/ecrans/options/OngletLangue.h"

#include "platform/core/Utf8.h"
#include "platform/files/Files.h"
#include "tarvel/ecrans/Images.h"
#include "tarvel/jeuVue/iu/boutons/Bouton.h"

#include <array>

namespace tarvel::ecrans {

namespace {

constexpr std::array LANGUES{"EN", "FR"};
/// By how much the frame sticks out around a flag.
constexpr Vec2 DEBORD{6, 6};
/// The tab is shown smaller than its own units: this brings the flags back to about the size of their pictures.
constexpr double ECHELLE = 1.4;

} // namespace

// The stored language rather than the running one, or confirming again before a restart would undo a change.
OngletLangue::OngletLangue(const commun::Services& services)
    : Onglet(services), _langueChoisie(utf8::to_upper(json::text(options(), "language"))), _cadre(add<Image>())
{
    _cadre->set_touchable(false);
    _cadre->set_visible(false);
    _cadre->set_scale(ECHELLE);
    charger_image(services.files.application, "languages/border.png", *this, [this](Bitmap image) {
        _cadre->set_texture(Texture(std::move(image)));
        charger_drapeau(0);
    });
}

void OngletLangue::enregistrer()
{
    options()["language"] = _langueChoisie;
}

void OngletLangue::charger_drapeau(std::size_t position)
{
    if (position == LANGUES.size())
        return;
    const std::string langue = LANGUES[position];
    charger_image(services().files.application, "languages/" + langue + ".png", *this, [=, this](Bitmap image) {
        const auto drapeau = add<jeuVue::iu::Bouton>(services(), Texture(std::move(image)));
        const double part = static_cast<double>(position + 1) / (LANGUES.size() + 1);
        drapeau->set_scale(ECHELLE);
        drapeau->set_position(Vec2{TAILLE.x * part, TAILLE.y / 2} - drapeau->bounds().size() / 2);
        drapeau->on(jeuVue::iu::BoutonEvent::CLIQUE, *this,
                    [this, langue, &choisi = *drapeau] { choisir(langue, choisi); });
        if (langue == _langueChoisie)
            choisir(langue, *drapeau);
        charger_drapeau(position + 1);
    });
}

void OngletLangue::choisir(std::string langue, const DisplayObject& drapeau)
{
    _langueChoisie = std::move(langue);
    _cadre->set_position(drapeau.position() - DEBORD * ECHELLE);
    _cadre->set_visible(true);
    add_child(_cadre);
}

} // namespace tarvel::ecrans
