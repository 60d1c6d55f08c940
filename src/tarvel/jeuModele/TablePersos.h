#pragma once

#include <algorithm>
#include <cstddef>
#include <iterator>
#include <vector>

namespace tarvel::jeuModele {

/// Entities keyed by id and walked in id order. The table owns nothing.
///
/// Entities may join and leave during a walk: one that leaves before its turn is not visited, and neither is one
/// whose id is above the last id that the table held when the walk began.
template <class T>
class TablePersos {
    struct Entree {
        int id;
        T* valeur; ///< Null once removed: holes are swept in batches, so that a removal shifts nothing.
    };

public:
    class Iterateur {
    public:
        using value_type = T;
        using difference_type = std::ptrdiff_t;

        Iterateur() = default;

        T& operator*() const { return *_courant; }
        T* operator->() const { return _courant; }
        bool operator==(std::default_sentinel_t) const { return _courant == nullptr; }
        void operator++(int) { ++*this; }

        Iterateur& operator++()
        {
            const auto& entrees = _table->_entrees;
            const bool enPlace = _rang < entrees.size() && entrees[_rang].id == _id;
            avancer_jusqu_a(enPlace ? _rang + 1 : _table->rang_de(_id + 1));
            return *this;
        }

    private:
        friend TablePersos;

        explicit Iterateur(const TablePersos& table)
            : _table(&table), _dernierId(table._entrees.empty() ? 0 : table._entrees.back().id)
        {
            avancer_jusqu_a(0);
        }

        void avancer_jusqu_a(std::size_t rang)
        {
            const auto& entrees = _table->_entrees;
            while (rang < entrees.size() && !entrees[rang].valeur) {
                ++rang;
            }
            if (rang == entrees.size() || entrees[rang].id > _dernierId) {
                _courant = nullptr;
                return;
            }
            _rang = rang;
            _id = entrees[rang].id;
            _courant = entrees[rang].valeur;
        }

        const TablePersos* _table = nullptr;
        int _dernierId = 0;
        std::size_t _rang = 0;
        int _id = 0;
        T* _courant = nullptr;
    };

    Iterateur begin() const { return Iterateur(*this); }
    std::default_sentinel_t end() const { return {}; }
    std::size_t size() const { return _nombre; }
    bool empty() const { return _nombre == 0; }

    /// The entity of that id, or null.
    T* trouver(int id) const
    {
        const std::size_t rang = rang_de(id);
        return porte(rang, id) ? _entrees[rang].valeur : nullptr;
    }

    bool contient(int id) const { return trouver(id) != nullptr; }

    void ajouter(int id, T& valeur)
    {
        const std::size_t rang = rang_de(id);
        if (!porte(rang, id)) {
            _entrees.insert(_entrees.begin() + static_cast<std::ptrdiff_t>(rang), Entree{id, nullptr});
        }
        if (!_entrees[rang].valeur) {
            ++_nombre;
        }
        _entrees[rang].valeur = &valeur;
    }

    /// Does nothing when the table does not hold that id.
    void retirer(int id)
    {
        const std::size_t rang = rang_de(id);
        if (!porte(rang, id) || !_entrees[rang].valeur) {
            return;
        }
        _entrees[rang].valeur = nullptr;
        --_nombre;
        if (_entrees.size() > 2 * _nombre) {
            std::erase_if(_entrees, [](const Entree& entree) { return !entree.valeur; });
        }
    }

private:
    std::size_t rang_de(int id) const
    {
        const auto place = std::partition_point(_entrees.begin(), _entrees.end(),
                                                [id](const Entree& entree) { return entree.id < id; });
        return static_cast<std::size_t>(place - _entrees.begin());
    }

    bool porte(std::size_t rang, int id) const { return rang < _entrees.size() && _entrees[rang].id == id; }

    std::vector<Entree> _entrees;
    std::size_t _nombre = 0;
};

} // namespace tarvel::jeuModele
