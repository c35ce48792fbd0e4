// Root of the framework's class tree: everything that can be owned through a
// base pointer and, later, stored on an object stream.
#pragma once

namespace tv {

class TObject {
public:
    TObject() = default;
    TObject(const TObject&) = delete;
    TObject& operator=(const TObject&) = delete;
    virtual ~TObject() = default;
};

}  // namespace tv
