// Object streams: a sequence of bytes with a position, read and written in
// little-endian order on every machine, and the framework's error rule: once
// a stream has an error its reads deliver zeros and its seeks and writes are
// ignored, until the owner resets it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "tv/streams/stream_registry.h"

namespace tv {

// Status codes.
constexpr int16_t stOk = 0;
constexpr int16_t stError = -1;       // access error (bad seek, operation not possible)
constexpr int16_t stInitError = -2;   // the stream could not be opened
constexpr int16_t stReadError = -3;   // read beyond the end of the stream
constexpr int16_t stWriteError = -4;  // the stream cannot grow or be written
constexpr int16_t stGetError = -5;    // Get met an unregistered type number
constexpr int16_t stPutError = -6;    // Put of an object of an unregistered class

// Open modes of the file streams.
constexpr uint16_t stCreate = 0x3C00;
constexpr uint16_t stOpenRead = 0x3D00;
constexpr uint16_t stOpenWrite = 0x3D01;
constexpr uint16_t stOpen = 0x3D02;

class TStream : public TObject {
public:
    int16_t Status = stOk;
    int16_t ErrorInfo = 0;

    // Sets the error state; the first error is kept.
    void Error(int16_t code, int16_t info);
    void Reset();

    // Position and size, -1 while the stream is in its error state.
    virtual int32_t GetPos() = 0;
    virtual int32_t GetSize() = 0;
    virtual void Seek(int32_t position) = 0;
    virtual void Read(void* buffer, std::size_t count) = 0;
    virtual void Write(const void* buffer, std::size_t count) = 0;
    virtual void Flush() {}

    // Bytes between the position and the end; 0 in the error state.
    int32_t Remaining();
    // True when count more bytes can still be read. Otherwise the stream
    // takes stReadError, so that a damaged count never leads to allocating
    // more than the stream holds.
    bool CanRead(std::size_t count);

    uint8_t ReadU8();
    uint16_t ReadU16();
    int16_t ReadI16() { return int16_t(ReadU16()); }
    uint32_t ReadU32();
    int32_t ReadI32() { return int32_t(ReadU32()); }
    void WriteU8(uint8_t v);
    void WriteU16(uint16_t v);
    void WriteI16(int16_t v) { WriteU16(uint16_t(v)); }
    void WriteU32(uint32_t v);
    void WriteI32(int32_t v) { WriteU32(uint32_t(v)); }

    // A length byte, then the bytes (CP866). Strings longer than 255 bytes
    // are written cut to 255.
    std::string ReadStr();
    void WriteStr(std::string_view s);

    // A stored object: its 16-bit type number, then its record. Type number
    // 0 is no object. Get gives nothing back for 0, for an unregistered
    // number (stGetError) and in the error state.
    std::unique_ptr<TStreamable> Get();
    void Put(const TStreamable* object);

    // Get, keeping the object only when it is a T.
    template <class T>
    std::unique_ptr<T> GetAs() {
        std::unique_ptr<TStreamable> object = Get();
        if (auto* typed = dynamic_cast<T*>(object.get())) {
            object.release();
            return std::unique_ptr<T>(typed);
        }
        return nullptr;
    }
};

}  // namespace tv
