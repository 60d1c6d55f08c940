/*
 * Draws a gauge from stacked images, two of them discs clipped to the score and to the expected
 * recovery. A short press and a low score in automatic mode both end in `recuperer`, which limits
 * how often a request goes out. The visibility of the automatic mark is the mode itself; no other
 * flag stores it.
 */
#include "tarvel/jeuVue/iu/caracteristiques/JaugeCaracteristiqueCercle.h"

#include "tarvel/fiches/Fiche.h"
#include "tarvel/jeuVue/iu/caracteristiques/CaracteristiqueEvent.h"

#include <algorithm>

namespace tarvel::jeuVue::iu {

namespace {

constexpr double PAUSE_RECUPERATION = 1000;
constexpr double DUREE_APPUI_LONG = 1250;
/// Keeps a number of four digits inside the ring.
constexpr double MARGE_TEXTE = 16;

} // namespace

JaugeCaracteristiqueCercle::JaugeCaracteristiqueCercle(const Contexte& contexte, const fiches::Fiche& caracteristique)
    : id(caracteristique.id), _seuilAuto(caracteristique.autoRecovery),
      _txtScore(contexte.ligne({MARGE_TEXTE, 26, COTE - 2 * MARGE_TEXTE, COTE / 2}, 40)),
      _txtScoreMax(contexte.ligne({MARGE_TEXTE, 60, COTE - 2 * MARGE_TEXTE, COTE / 2}, 28)),
      _pause(contexte.loop(), *this, PAUSE_RECUPERATION, 1),
      _appui(contexte.loop(), *this, DUREE_APPUI_LONG, 1, [this] { activer_auto(); })
{
    idFiche = id;
    // Children are added from back to front: the recovery disc lies under the score disc, so it
    // shows just where it rises above the score.
    add<Image>(contexte.region("gaugeBack"));
    _disqueRecuperation = add<Image>(contexte.region("gaugeColor"));
    _disqueScore = add<Image>(contexte.region("gaugeColor"));
    _disqueScore->set_color(caracteristique.color);
    add<Image>(contexte.region("gaugeFront"));
    _marqueAuto = add<Image>(contexte.region("gaugeAuto"));
    _marqueAuto->set_visible(false);
    add<Image>(contexte.icone(id))->set_scale(0.625);
    add_child(_txtScore);
    add_child(_txtScoreMax);

    remplir(*_disqueRecuperation, 0);
    remplir(*_disqueScore, 0);
    set_cursor(Cursor::HAND);
    on(TouchEvent::TOUCH, *this, &JaugeCaracteristiqueCercle::toucher);
    // A press still held when the gauge leaves the stage must not switch the mode later.
    on(StageEvent::REMOVED_FROM_STAGE, *this, [this] { _appui.stop(); });
}

void JaugeCaracteristiqueCercle::actualiser_score(int score)
{
    _score = score;
    _txtScore->set_text(std::to_string(score));
    remplir(*_disqueScore, score);
    // The larger of score and recovery counts, so a recovery already under way holds back a new
    // request. With a threshold of 0.3 and a maximum of 200, a score of 50 gives 0.25 and asks,
    // but a recovery of 120 gives 0.6 and does not. The test on the maximum comes first to avoid
    // dividing by zero.
    if (automatique() && _scoreMax > 0 && _seuilAuto > static_cast<double>(std::max(score, _recuperation)) / _scoreMax)
        recuperer();
}

void JaugeCaracteristiqueCercle::actualiser_recuperation(int score)
{
    _recuperation = score;
    remplir(*_disqueRecuperation, score);
}

void JaugeCaracteristiqueCercle::actualiser_scoreMax(int maximum)
{
    _scoreMax = maximum;
    _txtScoreMax->set_text(std::to_string(maximum));
    remplir(*_disqueScore, _score);
}

void JaugeCaracteristiqueCercle::activer_auto(bool annoncer)
{
    // Flips the mark first; the tests below therefore read the new mode. `annoncer` silences
    // switching on, not switching off.
    _marqueAuto->set_visible(!automatique());
    if (!automatique())
        emit(CaracteristiqueEvent::AUTO_OFF, {id});
    else if (annoncer)
        emit(CaracteristiqueEvent::AUTO_ON, {id});
}

void JaugeCaracteristiqueCercle::toucher(const TouchEvent& evenement)
{
    const Touch* toucher = evenement.touch(*this);
    if (!toucher || toucher->phase == TouchPhase::CANCELLED) {
        _appui.stop();
    } else if (toucher->phase == TouchPhase::BEGAN) {
        // If this timer runs out before the release, it switches the mode, and the release then
        // finds it stopped and asks for nothing.
        _appui.restart();
    } else if (toucher->phase == TouchPhase::ENDED && _appui.running()) {
        _appui.stop();
        recuperer();
    }
}

void JaugeCaracteristiqueCercle::recuperer()
{
    // Requests made during the pause are dropped, not queued.
    if (_pause.running())
        return;
    _pause.restart();
    emit(CaracteristiqueEvent::RECUPERER, {id});
}

void JaugeCaracteristiqueCercle::remplir(Image& disque, int niveau) const
{
    // The disc fills from the bottom: a fraction of 0.25 gives a height of 32 and a clip that
    // starts at y 96.
    const double hauteur = fraction(niveau, _scoreMax) * COTE;
    disque.set_clip(Rect{0, COTE - hauteur, COTE, hauteur});
}

} // namespace tarvel::jeuVue::iu
