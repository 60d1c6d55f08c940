#pragma once

#include "platform/core/Bytes.h"
#include "platform/core/Object.h"
#include "platform/core/Result.h"
#include "tarvel/Plateforme.h"

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace platform {
class Bitmap;
class Folder;
class Texture;
} // namespace platform

namespace tarvel::commun {

class Assets;

/// Fills the asset registry with pictures on their first use. Each file is loaded once, however many ask for it
/// meanwhile and whatever becomes of them; every asker still alive is then told, of a failure too. A file that has
/// failed three times is not asked for again. What is already known is answered inside the call.
class ChargementImages : public Object {
public:
    struct Demande {
        /// In the registry.
        std::string nom;
        std::string fichier;
        /// In pixels; the picture keeps its proportions.
        double hauteur = 0;
        bool lisse = true;
    };

    static constexpr int NB_ESSAIS = 3;

    ChargementImages(const Folder& application, Assets& assets) : _application(application), _assets(assets) {}

    /// `fin` gets the null texture after a failure. A compressed texture file is read at once and keeps its size.
    void charger_texture(const Demande& demande, const Object& demandeur, std::function<void(const Texture&)> fin);
    /// For pictures that are composed before they are shown. `fin` gets null after a failure.
    void charger_image(const Demande& demande, const Object& demandeur,
                       std::function<void(std::shared_ptr<const Bitmap>)> fin);

    /// A picture for one user, at its own size, which the registry does not keep. Always answers on a later turn.
    void lire(const std::string& fichier, const Object& demandeur, std::function<void(Result<Bitmap>)> fin,
              int essais = NB_ESSAIS) const;

private:
    using Enregistrer = std::function<void(Bitmap)>;

    void attendre(const Demande& demande, Enregistrer enregistrer, std::function<void()> fin);
    void charger_compressee(const Demande& demande);

    const Folder& _application;
    Assets& _assets;
    /// By name: who waits for each picture being loaded.
    std::map<std::string, std::vector<std::function<void()>>> _chargementEnCoursTextures;
    std::set<std::string> _echecs;
};

} // namespace tarvel::commun
