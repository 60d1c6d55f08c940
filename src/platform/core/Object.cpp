/*
 * Lets watches outlive their object: all share one cell, made by the first watch and nulled by the
 * destructor.
 */
#include "platform/core/Object.h"

namespace platform {

Object::Watch::Watch(const Object& object)
{
    if (!object._cell)
        object._cell = std::make_shared<const Object*>(&object);
    _cell = object._cell;
}

Object::~Object()
{
    if (_cell)
        *_cell = nullptr;
}

} // namespace platform
