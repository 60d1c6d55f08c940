#pragma once

#include "platform/display/Container.h"
#include "platform/graphics/Bitmap.h"
#include "tarvel/commun/Services.h"

#include <memory>
#include <optional>
#include <string>

namespace tarvel::ecrans {

struct ApercuCarteEvent {
    static constexpr EventType<ApercuCarteEvent> FINIR_CHARGEMENT{"finirChargement"};
    static constexpr EventType<ApercuCarteEvent> CHOISIR_CARTE{"choisirCarte"};
};

/// A map's picture at a fixed height, with its town sites numbered in a skirmish. It can be tapped.
class ApercuCarte : public Container {
public:
    explicit ApercuCarte(const commun::Services& services, int dimensions = 256);

    /// `nom` is relative to the folder "maps". A map that cannot be loaded shows as the random one. Whatever happens,
    /// `FINIR_CHARGEMENT` follows on a later turn, unless another map is asked for first.
    void afficher(std::string nom);
    bool en_chargement() const { return _chargement != nullptr; }

    const std::string& nom() const { return _nom; }
    /// In tiles, of the last picture loaded.
    int surface() const { return _surface; }

    /// The picture: numbers near its edges may stick out.
    Rect local_bounds() const override { return _cadre; }

private:
    void finir_chargement(const Bitmap& carte);
    void numeroter(const Bitmap& carte, double echelle);
    void toucher(const TouchEvent& evenement);

    const commun::Services& _services;
    int _dimensions;
    std::string _nom;
    int _surface = 0;
    Rect _cadre;
    /// Asks for the picture: dropping it abandons the load.
    std::unique_ptr<Object> _chargement;
    Vec2 _debutToucher;
};

} // namespace tarvel::ecrans
