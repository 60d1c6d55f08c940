#pragma once

#include <cstdint>

namespace tarvel::jeuModele {

/// Experience and the levels that it earns. Each level costs the first one's price plus a little more.
class Niveaux {
public:
    static constexpr int xpNivSup = 5;

    explicit Niveaux(int xpPremierNivSuivant = 100, int niveau = 0);

    int niveau() const { return _niveau; }
    double xp() const { return _xp; }
    std::int64_t xpNivPrecedent() const { return _xpNivPrecedent; }
    std::int64_t xpNivSuivant() const { return _xpNivSuivant; }

    /// Experience comes from files and from the network: a value that is not finite is dropped, and any other is kept
    /// within bounds that play never reaches, so that climbing the levels always ends.
    void definir_xp(double xp);

    /// Climbs one level when the experience allows it.
    bool monter();

private:
    int _xpPremierNivSuivant;
    int _niveau;
    double _xp = 0;
    std::int64_t _xpNivPrecedent = 0;
    std::int64_t _xpNivSuivant;
};

} // namespace tarvel::jeuModele
