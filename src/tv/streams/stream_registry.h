// Stored objects: the interface of everything that can be written to and read
// back from an object stream, and the registry that maps 16-bit type numbers
// to loaders.
#pragma once

#include <cstdint>
#include <memory>
#include <type_traits>
#include <typeindex>

#include "tv/base/object.h"

namespace tv {

class TStream;

class TStreamable : public TObject {
public:
    // Writes the object's record (not its type number; Put does that).
    virtual void Store(TStream& s) const = 0;
};

using StreamLoader = std::unique_ptr<TStreamable> (*)(TStream& s);

struct TStreamRec {
    uint16_t ObjType;    // never 0: 0 stands for no object
    std::type_index Type;  // the C++ class whose objects Put writes under ObjType
    StreamLoader Load;
};

// A record for class T, built by its loading constructor T(TStream&) or,
// where it has none, by its static T::Load(TStream&).
template <class T>
TStreamRec MakeStreamRec(uint16_t objType) {
    return {objType, std::type_index(typeid(T)), [](TStream& s) -> std::unique_ptr<TStreamable> {
                if constexpr (std::is_constructible_v<T, TStream&>)
                    return std::make_unique<T>(s);
                else
                    return T::Load(s);
            }};
}

// Registers a record. Registering the same record again is harmless; a type
// number or class already registered differently, or type number 0, is
// refused (false).
bool RegisterType(const TStreamRec& rec);

const TStreamRec* FindStreamRec(uint16_t objType);
const TStreamRec* FindStreamRec(std::type_index type);

}  // namespace tv
