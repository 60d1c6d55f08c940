#pragma once

#include "platform/core/Timer.h"
#include "platform/display/Container.h"
#include "platform/display/Image.h"
#include "tarvel/jeuVue/iu/Contexte.h"
#include "tarvel/jeuVue/iu/Legende.h"

#include <memory>
#include <string>

namespace tarvel::jeuVue::iu {

/// The round gauge of one primary characteristic. A short press asks for a recovery; a long one switches the mode in
/// which it asks by itself whenever it runs low. It raises `CaracteristiqueEvent`.
class JaugeCaracteristiqueCercle : public Container, public Legende {
public:
    static constexpr double COTE = 128;

    JaugeCaracteristiqueCercle(const Contexte& contexte, const fiches::Fiche& caracteristique);

    void actualiser_score(int score);
    /// The level that the recovery under way will reach; 0 when there is none.
    void actualiser_recuperation(int score);
    void actualiser_scoreMax(int maximum);
    /// Inverts the automatic mode.
    void activer_auto(bool annoncer = true);

    int score() const { return _score; }
    bool automatique() const { return _marqueAuto->visible(); }

    const std::string id;

private:
    void toucher(const TouchEvent& evenement);
    void recuperer();
    void remplir(Image& disque, int niveau) const;

    double _seuilAuto;
    int _score = 0;
    int _recuperation = 0;
    int _scoreMax = 0;
    std::shared_ptr<Image> _disqueRecuperation;
    std::shared_ptr<Image> _disqueScore;
    std::shared_ptr<Image> _marqueAuto;
    std::shared_ptr<TextField> _txtScore;
    std::shared_ptr<TextField> _txtScoreMax;
    Timer _pause;
    Timer _appui;
};

} // namespace tarvel::jeuVue::iu
