/*
 * Draws the loading picture and its title on a board laid out for a width of 1280, which
 * `redimensionner` scales and centres as a whole, so nothing on it is placed again when the window
 * changes.
 */
#include "tarvel/application/Prechargement.h"

#include "platform/core/Log.h"
#include "platform/display/Image.h"
#include "platform/display/Quad.h"
#include "platform/display/TextField.h"
#include "platform/files/Files.h"
#include "platform/graphics/Bitmap.h"
#include "tarvel/commun/Polices.h"

#include <numbers>

namespace tarvel::application {

namespace {

constexpr const char* FICHIER = "images/loading.jpg";
constexpr Vec2 TAILLE{1280, 800};
constexpr Rect CADRE_TITRE{400, 640, 1024, 160};
constexpr double TAILLE_TITRE = 128;
constexpr double INCLINAISON_TITRE = -10 * std::numbers::pi / 180;

} // namespace

// The backdrop is added before the board. If the picture cannot be read or decoded, the black
// backdrop remains and `_hauteur` keeps 800, so resizing and the title still work.
Prechargement::Prechargement(const Folder& application)
    : _fond(add<Quad>(TAILLE.x, TAILLE.y, BLACK)), _tableau(add<Container>()), _hauteur(TAILLE.y)
{
    const Result<Bytes> octets = application.read(FICHIER);
    Result<Bitmap> image = octets ? Bitmap::decode(*octets) : octets.error();
    if (!image) {
        log::warn("{}: {}", FICHIER, image.error().message);
        return;
    }
    const auto dessin = _tableau->add<Image>(Texture(std::move(*image)));
    dessin->set_scale(TAILLE.x / dessin->width());
    _hauteur = dessin->height();
}

void Prechargement::redimensionner(Vec2 fenetre)
{
    const double echelle = fenetre.x / TAILLE.x;
    _fond->set_size(fenetre.x, fenetre.y);
    _tableau->set_scale(echelle);
    // `_hauteur` is in board units, hence the product. With a height of 800, a window of 2560 ×
    // 1200 gives a scale of 2 and y = (1200 - 1600) / 2 = -200: top and bottom are cropped
    // equally.
    _tableau->set_y((fenetre.y - _hauteur * echelle) / 2);
}

void Prechargement::editer(const Fonts& polices, const std::string& titre)
{
    if (std::exchange(_titre, true))
        return;
    const TextFormat format{.font = commun::Polices::MENUS, .size = TAILLE_TITRE, .bold = true, .vAlign = VAlign::TOP};
    const auto texte = _tableau->add<TextField>(polices, CADRE_TITRE.width, CADRE_TITRE.height, titre, format);
    texte->set_position(CADRE_TITRE.position());
    texte->set_rotation(INCLINAISON_TITRE);
}

} // namespace tarvel::application
