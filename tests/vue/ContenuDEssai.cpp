/*
 * Builds a throwaway application folder that the view can load as if it were the real one. The
 * constructor copies the real fonts, languages and interface, writes the records, then draws the
 * pictures that those records name, so a record and its picture must agree on file name and cell
 * size. Pictures are flat colours or grids with one colour per cell, which lets a test recognise a
 * frame from a single pixel. Some files are missing or damaged on purpose, to exercise failed
 * loading.
 */
#include "ContenuDEssai.h"

#include "platform/core/Bytes.h"

namespace tarvel::jeuVue {

namespace {

// The ground colours are the decimal forms of EAU and HERBE (2113728 is 0x2040C0), and the map
// picture is matched to grounds through them. The records "lost" and "dud" name missing.png, which
// the constructor does not draw. Tests also rely on details such as the hut's size and the order
// of the hat's colours, so a change here can move expected values elsewhere.
constexpr const char* FICHES = R"({
  "dawn": {"type": "age", "no": 0, "label": "I", "name": "dawn"},
  "folk": {"type": "faction", "no": 0, "playableCharacters": true},
  "water": {"type": "ground", "no": 0, "color": 2113728, "speed": 1, "picture": {"file": "water.png"}},
  "grass": {"type": "ground", "no": 1, "color": 4235328, "speed": 1, "picture": {"file": "grass.png"}},
  "health": {"type": "primaryCharacteristic", "no": 0, "name": "health", "autoRecovery": 0.5,
             "picture": {"file": "tree.png"}},
  "wits": {"type": "secondaryCharacteristic", "no": 0, "name": "wits"},
  "cooking": {"type": "skill", "name": {"EN": "cooking", "FR": "cuisine"}, "defaultScore": "wits"},
  "wood": {"type": "ressource", "no": 0, "name": "wood", "picture": {"file": "tree.png"}},
  "human": {"type": "playable", "no": 0, "sex": "M", "name": "human", "width": 32, "height": 48,
            "pictures": [{"body": {"folder": "body/"}}, {"cape": {}},
                         {"hat": {"folder": "hat/", "colors": [16711680, 65280]}}]},
  "pony": {"type": "item", "name": {"EN": "pony", "FR": "poney"}, "picture": {"file": "tree.png"},
           "mount": {"file": "pony.png", "width": 48, "height": 32, "y": -20, "stepY": -2,
                     "plans": [true, false, false, false]}},
  "stick": {"type": "item", "name": {"EN": "stick", "FR": "bâton"}, "picture": {"file": "tree.png"},
            "mount": {"file": "pony.png", "width": 48, "height": 32, "y": -2, "stepY": -2,
                      "plans": [false, false, false, false]}},
  "guard": {"type": "monster", "name": "guard", "picture": {"file": "walker.png"}},
  "tree": {"type": "landRessource", "no": 0, "name": "tree", "picture": {"file": "tree.png"}},
  "lost": {"type": "landRessource", "no": 1, "picture": {"file": "missing.png"}},
  "hut": {"type": "house", "no": 0, "name": "hut", "width": 32, "height": 32, "picture": {"file": "hut.png"},
          "build": {"buildable": true, "chooseLocation": true}},
  "site": {"type": "prebuild", "steps": 12, "picture": {"file": "strip.png"}},
  "mill": {"type": "workshop", "no": 0, "frames": 12, "title": "Mill", "produce": [], "build": {},
           "picture": {"file": "strip.png"}},
  "camp": {"type": "barrack", "no": 1, "title": "Camp", "produce": [], "build": {}, "picture": {"file": "hut.png"}},
  "cannon": {"type": "defenseTower", "no": 2, "build": {}, "picture": {"file": "hut.png"},
             "rotateTower": {"file": "turret.png", "steps": 2, "width": 40, "height": 8, "pivotY": 4, "y": -16}},
  "arrow": {"type": "missile", "speed": 10, "picture": {"file": "arrow.png"}},
  "axe": {"type": "missile", "speed": 10, "rotate": 0.5, "picture": {"file": "arrow.png"}},
  "spark": {"type": "effect", "width": 16, "height": 16, "frames": 12, "sound": "spark.mp3",
            "picture": {"file": "strip.png"}},
  "dud": {"type": "effect", "width": 16, "height": 16, "frames": 2, "picture": {"file": "missing.png"}}
})";

// The callback receives the row first, then the column, both found by integer division. In a sheet
// of 3 columns and 4 rows of 32 x 48 cells, pixel (40, 100) lies in row 2, column 1, and cellule
// gives it 0xF07850.
template <class Couleur>
Bitmap damier(int colonnes, int lignes, int largeur, int hauteur, Couleur couleur)
{
    Bitmap image(colonnes * largeur, lignes * hauteur);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            image.set_pixel(x, y, opaque(couleur(y / hauteur, x / largeur)));
    }
    return image;
}

// The frame number goes into the red channel as no * 20. Twelve frames reach 220; a frame 13 would
// give 260 and spill out of the channel.
Bitmap bande(int nombre, int largeur, int hauteur)
{
    return damier(nombre, 1, largeur, hauteur, [](int, int no) { return ContenuDEssai::etape(no); });
}

} // namespace

ContenuDEssai::ContenuDEssai()
{
    // The copy throws if one of these folders is absent from the real application folder, so the
    // fixture then fails at once.
    for (const char* dossier : {"fonts", "languages", "interface"})
        std::filesystem::copy(support::application_folder() / dossier, path() / dossier,
                              std::filesystem::copy_options::recursive);
    put("data/records.js", FICHES);
    // Plain text under a sound's name: the file exists but holds no audio.
    put("data/spark.mp3", "sound");

    dessiner("data/water.png", Bitmap(8, 8, opaque(EAU)));
    dessiner("data/grass.png", Bitmap(8, 8, opaque(HERBE)));
    dessiner("data/tree.png", Bitmap(32, 48, opaque(ARBRE)));
    dessiner("data/hut.png", Bitmap(32, 48, opaque(MAISON)));
    dessiner("data/arrow.png", Bitmap(32, 48, opaque(WHITE)));
    // Three columns and four rows of the 48 x 32 cells that the pony's record declares.
    dessiner("data/pony.png", Bitmap(144, 128, opaque(PONEY)));
    dessiner("data/strip.png", bande(12, 16, 16));
    dessiner("data/turret.png", bande(2, 40, 8));
    dessiner("images/night.png", Bitmap(320, 320, opaque(NUIT)));
    dessiner("missions/images/chief.png", Bitmap(400, 600, opaque(MAISON)));

    // The body uses the same sheet as the walking monster, so cellule describes the cells of both.
    const Bitmap planche = damier(3, 4, 32, 48, cellule);
    dessiner("data/walker.png", planche);
    dessiner("data/body/a.png", planche);
    // A white hat on the first cell's top 8 rows.
    Bitmap chapeau(96, 192);
    // The hat sheet has the 96 x 192 size of the body sheet, so their cells line up.
    chapeau.draw(Bitmap(32, 8, opaque(WHITE)));
    dessiner("data/hat/a.png", chapeau);
    // The file is listed as the second hat but cannot be decoded.
    put("data/hat/b.png", "damaged");

    // One pixel stands for one tile of 32 x 32 points, which makes a world of 2048 x 1024. The
    // black pixel is the town's site.
    Bitmap carte(64, 32, opaque(HERBE));
    carte.set_pixel(10, 5, opaque(BLACK));
    for (const char* dossier : {"maps/1/", "maps/2/"}) {
        dessiner(std::string(dossier) + "plain.png", carte);
        dessiner(std::string(dossier) + "masks/plain.png", Bitmap(64, 32, opaque(0x808080)));
    }
}

void ContenuDEssai::dessiner(const std::string& fichier, const Bitmap& image) const
{
    put(fichier, as_text(*image.encode_png()));
}

} // namespace tarvel::jeuVue
