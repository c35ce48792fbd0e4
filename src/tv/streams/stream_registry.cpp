/*
 * Keeps the records by type number and the numbers by class, so that Get can look up one way and
 * Put the other.
 */
#include "tv/streams/stream_registry.h"

#include <map>

namespace tv {
namespace {

struct Registry {
    std::map<uint16_t, TStreamRec> byNumber;
    std::map<std::type_index, uint16_t> byType;
};

// Built on the first call, so static initializers in other source files can already register
// types.
Registry& TheRegistry() {
    static Registry registry;
    return registry;
}

}  // namespace

bool RegisterType(const TStreamRec& rec) {
    if (rec.ObjType == 0 || rec.Load == nullptr) return false;
    Registry& r = TheRegistry();
    auto number = r.byNumber.find(rec.ObjType);
    auto type = r.byType.find(rec.Type);
    if (number != r.byNumber.end() || type != r.byType.end()) {
        // A repeat passes only if the class already has this very number; a class stored under 7
        // is refused under 8.
        return number != r.byNumber.end() && type != r.byType.end() && type->second == rec.ObjType;
    }
    r.byNumber.emplace(rec.ObjType, rec);
    r.byType.emplace(rec.Type, rec.ObjType);
    return true;
}

const TStreamRec* FindStreamRec(uint16_t objType) {
    Registry& r = TheRegistry();
    auto it = r.byNumber.find(objType);
    // Map nodes don't move, so the pointer stays valid as more types are registered.
    return it == r.byNumber.end() ? nullptr : &it->second;
}

const TStreamRec* FindStreamRec(std::type_index type) {
    Registry& r = TheRegistry();
    auto it = r.byType.find(type);
    return it == r.byType.end() ? nullptr : FindStreamRec(it->second);
}

}  // namespace tv
