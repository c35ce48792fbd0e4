/*
 * Turns numbers, strings and whole objects into bytes and back, on top of the Read, Write, GetPos
 * and GetSize that a concrete stream supplies. Put writes a type number and lets the object store
 * its record; Get reads the number and hands the stream to the registered loader. Failures land in
 * Status, where the first one stays until Reset.
 */
#include "tv/streams/stream.h"

#include <typeinfo>

namespace tv {

void TStream::Error(int16_t code, int16_t info) {
    if (Status != stOk) return;
    Status = code;
    ErrorInfo = info;
}

void TStream::Reset() {
    Status = stOk;
    ErrorInfo = 0;
}

int32_t TStream::Remaining() {
    int32_t size = GetSize();
    int32_t pos = GetPos();
    if (size < 0 || pos < 0 || pos >= size) return 0;
    return size - pos;
}

bool TStream::CanRead(std::size_t count) {
    if (Status != stOk) return false;
    if (count <= std::size_t(Remaining())) return true;
    Error(stReadError, 0);
    return false;
}

uint8_t TStream::ReadU8() {
    uint8_t b = 0;
    Read(&b, 1);
    return b;
}

uint16_t TStream::ReadU16() {
    uint8_t b[2] = {};
    Read(b, 2);
    return uint16_t(b[0] | b[1] << 8);
}

uint32_t TStream::ReadU32() {
    uint8_t b[4] = {};
    Read(b, 4);
    // Widened before shifting: a top byte of 0x80 or more, promoted to int, would not fit after <<
    // 24.
    return uint32_t(b[0]) | uint32_t(b[1]) << 8 | uint32_t(b[2]) << 16 | uint32_t(b[3]) << 24;
}

void TStream::WriteU8(uint8_t v) { Write(&v, 1); }

void TStream::WriteU16(uint16_t v) {
    const uint8_t b[2] = {uint8_t(v), uint8_t(v >> 8)};
    Write(b, 2);
}

void TStream::WriteU32(uint32_t v) {
    const uint8_t b[4] = {uint8_t(v), uint8_t(v >> 8), uint8_t(v >> 16), uint8_t(v >> 24)};
    Write(b, 4);
}

std::string TStream::ReadStr() {
    uint8_t length = ReadU8();
    // A length byte of 5 with 3 bytes left gives an empty string and stReadError, before anything
    // is allocated.
    if (length == 0 || !CanRead(length)) return {};
    std::string s(length, '\0');
    Read(s.data(), length);
    return s;
}

void TStream::WriteStr(std::string_view s) {
    if (s.size() > 255) s = s.substr(0, 255);
    WriteU8(uint8_t(s.size()));
    Write(s.data(), s.size());
}

std::unique_ptr<TStreamable> TStream::Get() {
    uint16_t type = ReadU16();
    if (type == 0 || Status != stOk) return nullptr;
    const TStreamRec* rec = FindStreamRec(type);
    if (rec == nullptr) {
        // ErrorInfo is signed, so type number 40000 shows up as -25536.
        Error(stGetError, int16_t(type));
        return nullptr;
    }
    return rec->Load(*this);
}

void TStream::Put(const TStreamable* object) {
    if (object == nullptr) {
        WriteU16(0);
        return;
    }
    // typeid sees the object's dynamic class, so a derived class needs its own record.
    const TStreamRec* rec = FindStreamRec(std::type_index(typeid(*object)));
    if (rec == nullptr) {
        Error(stPutError, 0);
        return;
    }
    WriteU16(rec->ObjType);
    object->Store(*this);
}

}  // namespace tv
