#pragma once

#include "platform/core/Json.h"
#include "tarvel/fiches/Table.h"
#include "tarvel/fiches/Textes.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace tarvel::fiches {

/// A place in a record being parsed. Reading an absent value gives the type's empty value; reading one of the wrong
/// type or out of bounds does too, and notes the fault with the path of its key, so that the parser can be written
/// without an error test at each line. Only the first fault is kept.
class Lecteur {
public:
    /// Small enough that the game's sums and products of record numbers stay within 32 bits.
    static constexpr double LIMITE = 1'000'000;

    Lecteur(const platform::Json& racine, std::string& faute);

    Lecteur operator[](std::string_view cle) const;

    /// False for a missing key and for null, false, 0 and "", which all count as absent.
    bool present() const;
    /// True for any value written, even 0 or false.
    bool ecrit() const;
    bool est_objet() const;
    bool est_texte() const;
    bool est_nombre() const;

    double reel(double minimum = -LIMITE, double maximum = LIMITE) const;
    int entier(double minimum = -LIMITE, double maximum = LIMITE) const;
    int couleur() const;
    std::string texte() const;
    /// A list of texts; a single text is a list of one.
    std::vector<std::string> textes() const;
    Texte traduit() const;
    Paroles paroles() const;
    Formule formule() const;
    Montant montant() const;
    Quantites quantites(double minimum = -LIMITE, double maximum = LIMITE) const;

    std::vector<Lecteur> elements() const;
    Table<Lecteur> membres() const;

    template <typename F, typename T = std::invoke_result_t<F, const Lecteur&>>
    std::optional<T> option(F lire) const
    {
        return present() ? std::optional<T>(std::invoke(lire, *this)) : std::nullopt;
    }

    template <typename F, typename T = std::invoke_result_t<F, const Lecteur&>>
    std::vector<T> liste(F lire) const
    {
        std::vector<T> resultat;
        for (const Lecteur& element : elements()) {
            resultat.push_back(std::invoke(lire, element));
        }
        return resultat;
    }

    template <typename F, typename T = std::invoke_result_t<F, const Lecteur&>>
    Table<T> table(F lire) const
    {
        Table<T> resultat;
        for (const auto& [cle, membre] : membres()) {
            resultat.emplace_back(cle, std::invoke(lire, membre));
        }
        return resultat;
    }

    /// Notes a fault at this place unless the condition holds.
    void exiger(bool condition, std::string_view raison) const;

private:
    Lecteur(const platform::Json* valeur, std::string cle, std::string* faute);

    Lecteur enfant(const platform::Json* valeur, std::string_view cle) const;

    const platform::Json* _valeur;
    std::string _cle;
    std::string* _faute;
};

} // namespace tarvel::fiches
