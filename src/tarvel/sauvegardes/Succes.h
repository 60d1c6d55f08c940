#pragma once

#include "platform/files/Files.h"
#include "tarvel/Plateforme.h"

namespace tarvel::sauvegardes {

/// The player's achievements: a count byte, then one byte for each. The only one is the finished campaign.
class Succes {
public:
    static constexpr const char* NOM_FICHIER = "saves/achievements.sav";
    static constexpr int NOMBRE_SUCCES = 1;

    explicit Succes(StorageFolder& stockage) : _stockage(stockage) {}

    void charger();

    bool campagneTerminee() const { return _campagneTerminee; }
    /// A change is saved at once.
    void definir_campagneTerminee(bool terminee);

private:
    void sauver();

    StorageFolder& _stockage;
    bool _campagneTerminee = false;
};

} // namespace tarvel::sauvegardes
