/*
 * Chooses and loads a map, cuts it into large pictures made of small squares, and paints those
 * squares over successive frames. `charger` yields the map, the constructor fills the queue
 * `_pieces` and subscribes to the frame event, and `dessiner_pieces` then takes squares from the
 * queue until it is empty. `viser` may change the order at any moment, because the next square is
 * chosen afresh each time. The painter `_dessin` lives only from the first frame to the last
 * square.
 */
#include "tarvel/jeuVue/terrain/Terrain.h"

#include "platform/core/EventLoop.h"
#include "platform/core/Log.h"
#include "platform/core/Numbers.h"
#include "platform/display/Image.h"
#include "platform/files/Files.h"
#include "tarvel/commun/Chargement.h"
#include "tarvel/commun/Services.h"
#include "tarvel/jeuVue/terrain/DessinCarte.h"
#include "tarvel/sauvegardes/Sauvegardes.h"

#include <algorithm>
#include <utility>

namespace tarvel::jeuVue {

namespace {

Result<Bitmap> lire_image(const Folder& dossier, const std::string& fichier)
{
    // A file that cannot be read and one that cannot be decoded both come out as an error, so
    // callers have a single case to handle.
    const Result<Bytes> contenu = dossier.read(fichier);
    return contenu ? Bitmap::decode(*contenu) : contenu.error();
}

std::string chemin_du_masque(std::string fichierCarte)
{
    const std::size_t separateur = fichierCarte.rfind('/');
    // The folder goes just before the file name: "a/b.png" becomes "a/masks/b.png", and a bare
    // "b.png" becomes "masks/b.png".
    return fichierCarte.insert(separateur == std::string::npos ? 0 : separateur + 1, "masks/");
}

Result<std::string> fichier_de_la_carte(const commun::Services& services, const Json& config)
{
    // A campaign takes its map from the configuration. Otherwise the name comes from the saved
    // game, and `choisir_carte` settles the file from it and the number of towns.
    if (services.sauvegardes.mode.campagne)
        return json::text(json::get(config, "land"), "map");
    const std::string nom = json::text(json::get(services.sauvegardes.partie.data, "land"), "map");
    return Carte::choisir_carte(services.files.application, nom, json::get(config, "towns").size(),
                                services.loop.random());
}

} // namespace

Result<std::shared_ptr<Terrain>> Terrain::charger(const commun::Services& services, const Json& config)
{
    // `preparer_dessin` passes this same list to the painter, which uses the map's ground numbers
    // as positions in it.
    const Carte::Terrains terrains = services.chargement.donneesTerrains;
    if (const std::string monde = json::text(config, "world"); !monde.empty()) {
        Result<messages::GrilleTerrain> grille = services.sauvegardes.mondes.charger_carte(monde);
        Result<Carte> carte = grille ? Carte::depuis_donnees(*std::move(grille), terrains) : grille.error();
        if (!carte)
            return carte.error();
        // No map file is given, so there is no mask to look for and the brightness will vary at
        // random.
        return std::make_shared<Terrain>(services, *std::move(carte));
    }

    const Result<std::string> fichier = fichier_de_la_carte(services, config);
    if (!fichier)
        return fichier.error();
    Result<Carte> carte = Carte::depuis_fichier(services.files.application, *fichier, terrains, services.loop.random());
    if (!carte)
        return carte.error();
    return std::make_shared<Terrain>(services, *std::move(carte), *fichier);
}

Terrain::Terrain(const commun::Services& services, Carte carte, std::string fichierCarte)
    : _services(services), _carte(std::move(carte)), _fichierCarte(std::move(fichierCarte))
{
    const int cote = DessinCarte::cote_des_cases(services.graphismes.qualiteTerrain);
    // The land is painted at `cote` pixels a tile and stretched back to world size: tiles of 64
    // painted at 32 get scale 2. Using the whole-pixel side rather than the quality itself keeps
    // tiles aligned with world positions.
    set_scale(static_cast<double>(Carte::LARGEUR_CASE) / cote);
    set_blend_mode(BlendMode::NONE);

    const Rect tout{0, 0, 1.0 * _carte.nbCasesLargeur() * cote, 1.0 * _carte.nbCasesHauteur() * cote};
    // Land 5000 wide gives pictures at 0, 2048 and 4096, the last cut to 904. That one is divided
    // into squares at 0, 256, 512 and 768, the last 136 wide.
    for (int x = 0; x < tout.width; x += TAILLE_LIMITE) {
        for (int y = 0; y < tout.height; y += TAILLE_LIMITE) {
            Morceau& morceau = _morceaux.emplace_back();
            morceau.zone = tout.intersection({1.0 * x, 1.0 * y, TAILLE_LIMITE, TAILLE_LIMITE});
            for (int px = 0; px < morceau.zone.width; px += COTE_PIECE) {
                for (int py = 0; py < morceau.zone.height; py += COTE_PIECE) {
                    const Rect carre{morceau.zone.x + px, morceau.zone.y + py, COTE_PIECE, COTE_PIECE};
                    // The square keeps its picture's index rather than its address, since
                    // `_morceaux` may move its elements as it grows.
                    _pieces.push_back({morceau.zone.intersection(carre), _morceaux.size() - 1});
                    ++morceau.restantes;
                }
            }
        }
    }
    // Until someone says where the camera looks, it looks at the top left.
    _montree = _visee = {0, 0, 1.0 * TAILLE_LIMITE, 1.0 * TAILLE_LIMITE};
    _horloge = [&loop = services.loop] { return loop.now(); };
    services.loop.on(FrameEvent::FRAME, *this, &Terrain::dessiner_pieces);
}

// Defined here, where `DessinCarte` is complete, as `std::unique_ptr` needs in order to delete it.
Terrain::~Terrain() = default;

void Terrain::viser(const Rect& montree, const Rect& visee)
{
    // The scale turns picture pixels into world pixels, so its inverse goes the other way: at
    // scale 2, world x 640 is picture x 320.
    const double echelle = 1 / scale_x();
    const auto en_pixels = [echelle](const Rect& zone) {
        return Rect{zone.x * echelle, zone.y * echelle, zone.width * echelle, zone.height * echelle};
    };
    _montree = en_pixels(montree);
    _visee = en_pixels(visee);
}

void Terrain::preparer_dessin()
{
    const Folder& dossier = _services.files.application;
    // A map may go without its mask; one that is there and cannot be read is told of.
    const std::string fichierMasque = _fichierCarte.empty() ? std::string() : chemin_du_masque(_fichierCarte);
    Result<Bitmap> masque = fichierMasque.empty() ? Bitmap() : lire_image(dossier, fichierMasque);
    // Without a mask file name, `masque` holds an empty picture and not an error, so this test is
    // passed over.
    if (!masque && dossier.exists(fichierMasque))
        log::warn("Mask {} refused: {}", fichierMasque, masque.error().message);
    // A lost picture is logged and comes back empty, which lets `creer_bloc` fall back on the
    // ground's colour.
    const auto source = [&dossier](const std::string& fichier) {
        Result<Bitmap> image = lire_image(dossier, fichier);
        if (image)
            return *std::move(image);
        log::warn("Ground picture {}: {}", fichier, image.error().message);
        return Bitmap();
    };
    // The painter uses the source and the mask only while it is being built, so both may be local.
    // It keeps a reference to `_carte`, which is declared before `_dessin` and so is destroyed
    // after it.
    _dessin =
        std::make_unique<DessinCarte>(_carte, _services.chargement.donneesTerrains, _services.graphismes.qualiteTerrain,
                                      source, masque ? *std::move(masque) : Bitmap(), _services.loop.random());
}

void Terrain::dessiner_pieces()
{
    // Read before the preparation, whose time therefore counts: if it uses up the whole allowance,
    // this frame paints no square.
    const double debut = _horloge();
    if (!_dessin)
        preparer_dessin();
    const double duree = _cache ? TEMPS_PAR_IMAGE_CACHEE : TEMPS_PAR_IMAGE;
    // The time is checked between squares, never during one. With 12 ms allowed and squares of 5
    // ms, squares start at 0, 5 and 10, and the frame ends at 15.
    while (!dessine() && _horloge() - debut < duree) {
        const auto suivante = prochaine_piece();
        // Copied, because erasing the element invalidates the iterator.
        const Piece piece = *suivante;
        _pieces.erase(suivante);
        dessiner_piece(piece);
    }
    if (dessine()) {
        // Nothing is left to paint: the frame event is dropped first, as another call would build
        // the painter again.
        _services.loop.off(FrameEvent::FRAME, *this);
        _dessin.reset();
    }
}

bool Terrain::vue_peinte() const
{
    return std::ranges::none_of(_pieces, [this](const Piece& piece) { return piece.zone.intersects(_montree); });
}

std::vector<Terrain::Piece>::iterator Terrain::prochaine_piece()
{
    // Pairs compare by group first, then by distance, for which the square is enough. The queue
    // must not be empty, or the caller would dereference the end; `dessiner_pieces` checks this
    // through `dessine()`.
    const auto rang = [this](const Piece& piece) {
        const int groupe = piece.zone.intersects(_montree) ? 0 : piece.zone.intersects(_visee) ? 1 : 2;
        return std::pair{groupe, (piece.zone.center() - _visee.center()).length_squared()};
    };
    return std::ranges::min_element(_pieces, {}, rang);
}

void Terrain::dessiner_piece(const Piece& piece)
{
    Morceau& morceau = _morceaux[piece.morceau];
    if (!morceau.texture)
        morceau.texture = Texture::in_parts(to_int(morceau.zone.width), to_int(morceau.zone.height));
    // From the land's coordinates to the picture's own: a square at 2304 in the picture that
    // starts at 2048 goes to 256.
    const Rect dedans{piece.zone.x - morceau.zone.x, piece.zone.y - morceau.zone.y, piece.zone.width,
                      piece.zone.height};
    morceau.texture.replace_part(to_int(dedans.x), to_int(dedans.y),
                                 _dessin->dessiner(to_int(piece.zone.x), to_int(piece.zone.y), to_int(piece.zone.width),
                                                   to_int(piece.zone.height)));
    // A square shows from the next drawing on; once the last one has come, the whole picture shows as one image.
    if (--morceau.restantes > 0) {
        // The squares shown are views on the shared texture. Their addresses are kept so that they
        // can be removed when the whole picture takes over.
        Image& carre = *add<Image>(morceau.texture.region(dedans));
        carre.set_position(piece.zone.position());
        morceau.pieces.push_back(&carre);
        return;
    }
    // The list is emptied before the squares are removed, so it keeps no pointer to an image that
    // is gone.
    for (Image* carre : std::exchange(morceau.pieces, {}))
        carre->remove_from_parent();
    add<Image>(morceau.texture)->set_position(morceau.zone.position());
}

} // namespace tarvel::jeuVue
